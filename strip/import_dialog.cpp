// The open dialog and the box about a picture that did not load, around the import of a file into a
// slot (import.cpp): a cancel or a failed load keeps the slot, and the user is told why it failed.
#include "strip/import_dialog.h"

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "strip/import.h"
#include "strip/toolbar.h"

namespace {

// One constant: the open dialog offers exactly the formats the readers take.
constexpr char picturePatterns[] = "|*.png;*.jpeg;*.tga;*.bmp;*.jpg;*.gif;*.webp;*.svg;*.svgz;*.ico;*.cur";

std::string pictureFilter() { return platform::sentence("import", "Images") + picturePatterns; }

void reportLoadFailure(const std::string& path, const std::string& why) {
  const std::string message = platform::sentence("import", "Could not load \"%1\".\n%2");
  platform::showMessage(openPictureTitle(), platform::fillIn(message, {path, why}));
}

}  // namespace

std::string openPictureTitle() { return platform::sentence("import", "Open picture"); }

bool importPictureFileIntoSlot(const std::string& path, int slot) {
  std::string whyNot;
  if (loadPictureIntoSlot(path, slot, whyNot)) return true;
  reportLoadFailure(path, whyNot);
  return false;
}

void importPictureIntoSlot() {
  const platform::DialogResult choice = platform::showOpenDialog(openPictureTitle(), "", pictureFilter(), 0);
  if (choice.outcome == platform::DialogOutcome::cancelled) return;
  importPictureFileIntoSlot(choice.path, currentSlot);
}
