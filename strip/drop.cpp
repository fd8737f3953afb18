// Dropped files: where the drop landed picks the first slot, a skin replaces the whole strip, and
// every other file goes through the same import as Return, with the same messages.
#include "strip/drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "platform/drops.h"
#include "strip/import.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

namespace {

// The slot under a point of the frame, or the current slot off the strip.
int slotAt(int x, int y) {
  const bool onStrip = x >= 0 && x < stripWidth && y >= stripTop && y < stripTop + stripHeight;
  return onStrip ? x / slotSize : currentSlot;
}

// Opens the first skin among the paths and takes it out of them.
void openFirstSkin(std::vector<std::string>& paths) {
  auto skin = std::find_if(paths.begin(), paths.end(), isSkinFile);
  if (skin == paths.end()) return;
  openSkin(*skin);
  paths.erase(skin);
}

void reportLeftOver(int count) {
  platform::showMessage(
      openPictureTitle(),
      platform::sentenceForCount("drop", "%n files were left out: the strip has no slot after the last one.",
                                 "1 file was left out: the strip has no slot after the last one.", count));
}

}  // namespace

void importDroppedFiles() {
  platform::DroppedFiles drop;
  if (!platform::takeDroppedFiles(drop)) return;
  openFirstSkin(drop.paths);
  if (drop.paths.empty()) return;
  const int first = slotAt(drop.x, drop.y);
  currentSlot = first;
  const std::size_t room = static_cast<std::size_t>(slotCount - first);
  for (std::size_t i = 0; i < std::min(room, drop.paths.size()); ++i)
    importPictureFileIntoSlot(drop.paths[i], first + static_cast<int>(i));
  if (drop.paths.size() > room) reportLeftOver(static_cast<int>(drop.paths.size() - room));
}
