// Dropped files and the files named on the command line: a skin replaces the whole strip, and every
// other file goes through the same import as Return, with the same messages; where a drop landed
// picks its first slot.
#include "strip/drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/drops.h"
#include "strip/editor.h"
#include "strip/import.h"
#include "strip/skin.h"
#include "strip/toolbar.h"

namespace {

// Opens the first skin among the paths and takes it out of them.
void openFirstSkin(std::vector<std::string>& paths, SkinTest isSkin) {
  auto skin = std::find_if(paths.begin(), paths.end(), isSkin);
  if (skin == paths.end()) return;
  openSkin(*skin);
  paths.erase(skin);
}

void reportLeftOver(std::size_t count) {
  const std::string files = count == 1 ? "1 file was" : std::to_string(count) + " files were";
  platform::showMessage(openPictureTitle, files + " left out: the strip has no slot after the last one.");
}

void reportNotLocal(std::size_t count) {
  const std::string entries = count == 1 ? "1 entry was" : std::to_string(count) + " entries were";
  platform::showMessage(openPictureTitle, entries + " left out: only local files are taken.");
}

}  // namespace

void importFilesIntoSlots(std::vector<std::string> paths, int first, SkinTest isSkin) {
  openFirstSkin(paths, isSkin);
  if (paths.empty()) return;
  currentSlot = first;
  const std::size_t room = static_cast<std::size_t>(slotCount - first);
  for (std::size_t i = 0; i < std::min(room, paths.size()); ++i)
    importPictureFileIntoSlot(paths[i], first + static_cast<int>(i));
  if (paths.size() > room) reportLeftOver(paths.size() - room);
}

void importDroppedFiles() {
  platform::DroppedFiles drop;
  if (!platform::takeDroppedFiles(drop)) return;
  const int under = slotShownAt(drop.x, drop.y);
  importFilesIntoSlots(std::move(drop.paths), under < 0 ? currentSlot : under, isSkinFile);
  if (drop.leftOut > 0) reportNotLocal(static_cast<std::size_t>(drop.leftOut));
}
