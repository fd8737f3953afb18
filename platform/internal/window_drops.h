// Inside the platform layer: what the main window's drag and drop handlers hand to the drops.
#pragma once

#include <string_view>

#include "platform/drops.h"

class QDragMoveEvent;
class QDropEvent;

namespace platform {

// The entries of a text/uri-list (RFC 2483) read by RFC 8089: file:///path, file://localhost/path
// and file:/path are local files, their percent escapes decoded to the file name's bytes. Any
// other host, a relative file: URI, another scheme, or a path holding a %00, an unescaped control
// byte or a query or fragment is left out and counted. The drop's place is not set.
DroppedFiles localFilesOfUriList(std::string_view uriList);

// Accepts a drag that carries at least one local file, refuses any other.
void takeDragOver(QDragMoveEvent& event);

// Keeps the drop's local files; true when there was one, and the drop is to be queued as an event.
bool takeDrop(QDropEvent& event);

}  // namespace platform
