// Importing a picture file into the current slot: the open dialog, the working picture scaled to
// one slot and sampled, and the slot overwritten. Nothing is overwritten unless every sample is a
// real colour: a cancel or a failed load keeps the slot and the user is told why the load failed.
#include "strip/import.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/pictures.h"

namespace {

constexpr char dialogTitle[] = "Open picture";
constexpr char pictureFilter[] = "Images|*.png;*.jpeg;*.tga;*.bmp;*.jpg;*.gif;*.ico;*.cur";

void reportLoadFailure(const std::string& path, const std::string& why) {
  platform::showMessage(dialogTitle, "Could not load \"" + path + "\".\n" + why);
}

void sampleWorkingPicture(SampleTable& samples) {
  platform::beginPictureDrawing(workingPicture);
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x) samples[y * slotSize + x] = platform::samplePixel(x, y);
  platform::endDrawing();
}

void plotIntoCurrentSlot(const SampleTable& samples) {
  const int left = slotSize * currentSlot;
  platform::beginImageDrawing(toolbarStripImage);
  platform::drawBox(left, 0, slotSize, slotSize, black);
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x) platform::plotPixel(left + x, y, samples[y * slotSize + x]);
  platform::endDrawing();
}

}  // namespace

bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot) {
  platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  if (status.ok()) status = platform::resizePicture(workingPicture, slotSize, slotSize);
  SampleTable sampled{};
  if (status.ok()) sampleWorkingPicture(sampled);
  platform::freePicture(workingPicture);
  const bool sampledAll =
      std::none_of(sampled.begin(), sampled.end(), [](RgbColor c) { return c == platform::noColour; });
  if (status.ok() && !sampledAll) status.error = platform::PictureError::outOfMemory;
  if (!status.ok()) {
    whyNot = platform::describePictureError(status);
    return false;
  }
  samples = sampled;
  return true;
}

void importPictureIntoSlot() {
  const platform::DialogResult choice = platform::showOpenDialog(dialogTitle, "", pictureFilter, 0);
  if (choice.outcome == platform::DialogOutcome::cancelled) return;
  if (choice.outcome == platform::DialogOutcome::pathTooLong)
    return reportLoadFailure(choice.path, "The path is longer than 259 characters.");
  SampleTable samples;
  std::string whyNot;
  if (!samplePictureFile(choice.path, samples, whyNot)) return reportLoadFailure(choice.path, whyNot);
  plotIntoCurrentSlot(samples);
}
