// Importing a picture file into a slot: the slot overwritten with the file's samples
// (slots.cpp). Nothing is overwritten unless the picture loaded and scaled: a cancel or
// a failed load keeps the slot, and the user is told why the load failed.
#include "strip/import.h"

#include "platform/codecs/sentences.h"
#include "platform/dialogs.h"
#include "strip/slots.h"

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

bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot) {
  SampleTable samples;
  const auto transparency =
      importsKeepTransparency ? platform::Transparency::keptAndKeyed : platform::Transparency::ignored;
  if (!samplePictureFile(path, samples, whyNot, transparency)) return false;
  plotSquare(toolbarStripImage, slotSize * slot, samples);
  slotHoldsPicture[slot] = true;
  return true;
}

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
