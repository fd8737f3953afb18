// Dropped files and the files named on the command line: a skin replaces the whole strip, and every
// other file goes through the same import as Return, with the same messages; where a drop landed
// picks its first slot.
#include "strip/drop.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "platform/drops.h"
#include "strip/editor.h"
#include "strip/import_dialog.h"
#include "strip/opened_skin.h"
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

void reportLeftOver(int count) {
  platform::showMessage(
      openPictureTitle(),
      platform::sentenceForCount("drop", "%n files were left out: the strip has no slot after the last one.",
                                 "1 file was left out: the strip has no slot after the last one.", count));
}

void reportNotLocal(int count) {
  platform::showMessage(openPictureTitle(),
                        platform::sentenceForCount("drop", "%n entries were left out: only local files are taken.",
                                                   "1 entry was left out: only local files are taken.", count));
}

}  // namespace

void importFilesIntoSlots(std::vector<std::string> paths, int first, SkinTest isSkin) {
  openFirstSkin(paths, isSkin);
  if (paths.empty()) return;
  currentSlot = first;
  const std::size_t room = static_cast<std::size_t>(slotCount - first);
  for (std::size_t i = 0; i < std::min(room, paths.size()); ++i)
    importPictureFileIntoSlot(paths[i], first + static_cast<int>(i));
  if (paths.size() > room) reportLeftOver(static_cast<int>(paths.size() - room));
}

void importDroppedFiles() {
  platform::DroppedFiles drop;
  if (!platform::takeDroppedFiles(drop)) return;
  const int under = slotShownAt(drop.x, drop.y);
  importFilesIntoSlots(std::move(drop.paths), under < 0 ? currentSlot : under, isSkinFile);
  if (drop.leftOut > 0) reportNotLocal(drop.leftOut);
}
