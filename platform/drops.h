// Files dropped on the main window: each drop of local files is kept until the frame loop takes
// it, and queues one event (eventDrop), so drops are taken in the event poll like every other
// window event.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct DroppedFiles {
  int x = 0;  // where the drop happened, in pixels of the 545 x 79 frame
  int y = 0;
  std::vector<std::string> paths;  // local files only, as raw bytes, in the order the drag gave them
  int leftOut = 0;                 // entries that name no local file
};

// Takes the oldest drop not yet taken; false when there is none.
bool takeDroppedFiles(DroppedFiles& drop);

}  // namespace platform
