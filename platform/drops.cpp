// Drops on the main window: the local files of a drag (file URLs; anything else is refused) and
// where it was let go, in frame pixels, kept in order until the frame loop takes them.
#include "platform/drops.h"

#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>
#include <deque>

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

std::vector<std::string> localFilesOf(const QMimeData* data) {
  std::vector<std::string> paths;
  if (!data) return paths;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) paths.push_back(QFile::encodeName(url.toLocalFile()).toStdString());
  return paths;
}

}  // namespace

void takeDragOver(QDragMoveEvent& event) {
  if (localFilesOf(event.mimeData()).empty()) return event.ignore();
  event.acceptProposedAction();
}

bool takeDrop(QDropEvent& event) {
  std::vector<std::string> paths = localFilesOf(event.mimeData());
  if (paths.empty()) {
    event.ignore();
    return false;
  }
  event.acceptProposedAction();
  const QPointF at = event.position();
  state().drops.push_back({framePixelOf(at.x()), framePixelOf(at.y()), std::move(paths)});
  return true;
}

bool takeDroppedFiles(DroppedFiles& drop) {
  if (state().drops.empty()) return false;
  drop = std::move(state().drops.front());
  state().drops.pop_front();
  return true;
}

}  // namespace platform
