// Dropped files: where the drop landed picks the first slot, a skin replaces the whole strip, and
// every other file goes through the same import as Return, with the same messages.
#include "strip/drop.h"

#include <algorithm>
#include <string>
#include <vector>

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

std::string countOf(std::size_t count, const std::string& one, const std::string& many) {
  return count == 1 ? "1 " + one + " was" : std::to_string(count) + " " + many + " were";
}

// One box for both reasons a dropped entry is not loaded.
void reportLeftOut(std::size_t notLocal, std::size_t pastTheLastSlot) {
  std::string text;
  if (notLocal > 0) text = countOf(notLocal, "entry", "entries") + " left out: only local files are taken.";
  if (notLocal > 0 && pastTheLastSlot > 0) text += "\n";
  if (pastTheLastSlot > 0)
    text += countOf(pastTheLastSlot, "file", "files") + " left out: the strip has no slot after the last one.";
  if (!text.empty()) platform::showMessage(openPictureTitle, text);
}

}  // namespace

void importDroppedFiles() {
  platform::DroppedFiles drop;
  if (!platform::takeDroppedFiles(drop)) return;
  const std::size_t notLocal = static_cast<std::size_t>(drop.leftOut);
  openFirstSkin(drop.paths);
  if (drop.paths.empty()) return reportLeftOut(notLocal, 0);
  const int first = slotAt(drop.x, drop.y);
  currentSlot = first;
  const std::size_t room = static_cast<std::size_t>(slotCount - first);
  for (std::size_t i = 0; i < std::min(room, drop.paths.size()); ++i)
    importPictureFileIntoSlot(drop.paths[i], first + static_cast<int>(i));
  reportLeftOut(notLocal, drop.paths.size() > room ? drop.paths.size() - room : 0);
}
