// Drops on the main window: the local files of a drag, read from its URI list byte for byte so
// that a file name in any encoding reaches the file system as it is, and where it was let go, in
// frame pixels, kept in order until the frame loop takes them.
#include "platform/drops.h"

#include <QDropEvent>
#include <QMimeData>
#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

#include "platform/internal/screen_scale.h"
#include "platform/internal/window_drops.h"

namespace platform {
namespace {

struct DropState {
  std::deque<DroppedFiles> drops;
};

DropState& state() {
  static DropState dropState;
  return dropState;
}

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

bool isControlByte(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The path's bytes with every escape decoded; nothing for a broken escape, for a %00 (the system
// would end the name there and open another file than the one named), and for what a URI holds
// only escaped: a control byte, or a query or fragment. Any other escaped byte, a newline
// included, is a byte a file name may hold.
std::optional<std::string> decodedPath(std::string_view encoded) {
  std::string path;
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    int byte = static_cast<unsigned char>(encoded[at]);
    if (byte == '?' || byte == '#' || isControlByte(static_cast<unsigned char>(byte))) return std::nullopt;
    if (byte == '%') {
      const int high = at + 2 < encoded.size() ? hexValue(encoded[at + 1]) : -1;
      const int low = high >= 0 ? hexValue(encoded[at + 2]) : -1;
      if (low < 0) return std::nullopt;
      byte = high * 16 + low;
      at += 2;
    }
    if (byte == 0) return std::nullopt;
    path.push_back(static_cast<char>(byte));
  }
  return path;
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  if (text.size() != lowerCase.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at)
    if (std::tolower(static_cast<unsigned char>(text[at])) != lowerCase[at]) return false;
  return true;
}

// "file:" then "//" and an empty host or "localhost" before the absolute path, or the path alone
// ("file:/path"). A path that starts with "//" after the host is a Windows share on another host.
std::optional<std::string> localPathOf(std::string_view uri) {
  if (uri.size() < 5 || !equalsIgnoringCase(uri.substr(0, 5), "file:")) return std::nullopt;
  std::string_view rest = uri.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t pathStart = rest.find('/');
    if (pathStart == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, pathStart);
    if (!host.empty() && !equalsIgnoringCase(host, "localhost")) return std::nullopt;
    rest.remove_prefix(pathStart);
  }
  if (!rest.starts_with('/') || rest.starts_with("//")) return std::nullopt;
  return decodedPath(rest);
}

DroppedFiles localFilesOf(const QMimeData* data) {
  static const QString uriList = QStringLiteral("text/uri-list");
  if (!data || !data->hasFormat(uriList)) return {};
  const QByteArray list = data->data(uriList);
  return localFilesOfUriList(std::string_view(list.constData(), static_cast<std::size_t>(list.size())));
}

}  // namespace

DroppedFiles localFilesOfUriList(std::string_view uriList) {
  // Some senders end the list with a NUL, as C strings end.
  while (uriList.ends_with('\0')) uriList.remove_suffix(1);
  DroppedFiles files;
  while (!uriList.empty()) {
    const std::size_t end = std::min(uriList.find('\n'), uriList.size());
    std::string_view line = uriList.substr(0, end);
    uriList.remove_prefix(std::min(end + 1, uriList.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;  // RFC 2483's comment lines
    if (std::optional<std::string> path = localPathOf(line))
      files.paths.push_back(std::move(*path));
    else
      ++files.leftOut;
  }
  return files;
}

// A drag with no local file at all is refused, as the window takes nothing from it.
void takeDragOver(QDragMoveEvent& event) {
  if (localFilesOf(event.mimeData()).paths.empty()) return event.ignore();
  event.acceptProposedAction();
}

bool takeDrop(QDropEvent& event) {
  DroppedFiles files = localFilesOf(event.mimeData());
  if (files.paths.empty()) {
    event.ignore();
    return false;
  }
  event.acceptProposedAction();
  const QPointF at = event.position();
  files.x = framePixelOf(at.x());
  files.y = framePixelOf(at.y());
  state().drops.push_back(std::move(files));
  return true;
}

bool takeDroppedFiles(DroppedFiles& drop) {
  if (state().drops.empty()) return false;
  drop = std::move(state().drops.front());
  state().drops.pop_front();
  return true;
}

}  // namespace platform
