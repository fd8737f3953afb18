// Inside the platform layer: what the main window's drag and drop handlers hand to the drops.
#pragma once

class QDragMoveEvent;
class QDropEvent;

namespace platform {

// Accepts a drag that carries at least one local file, refuses any other.
void takeDragOver(QDragMoveEvent& event);

// Keeps the drop's local files; true when there was one, and the drop is to be queued as an event.
bool takeDrop(QDropEvent& event);

}  // namespace platform
