// Importing a picture file into a slot: the working picture scaled to one slot and sampled, and
// the slot overwritten. Nothing is overwritten unless the picture loaded and scaled: a cancel or
// a failed load keeps the slot, and the user is told why the load failed.
#include "strip/import.h"

#include <algorithm>
#include <cassert>

#include "platform/dialogs.h"
#include "platform/drawing.h"

namespace {

constexpr char dialogTitle[] = "Open picture";
// One constant: the open dialog offers exactly the formats the readers take.
constexpr char pictureFilter[] = "Images|*.png;*.jpeg;*.tga;*.bmp;*.jpg;*.gif;*.ico;*.cur";

void reportLoadFailure(const std::string& path, const std::string& why) {
  platform::showMessage(dialogTitle, "Could not load \"" + path + "\".\n" + why);
}

[[maybe_unused]] bool allRealColours(const SampleTable& samples) {  // for the assertion only
  return std::none_of(samples.begin(), samples.end(), [](RgbColor c) { return c == platform::noColour; });
}

}  // namespace

void sampleSquares(SampleTable* tables, int count) {
  for (int n = 0; n < count; ++n)
    for (int y = 0; y < slotSize; ++y)
      for (int x = 0; x < slotSize; ++x) tables[n][y * slotSize + x] = platform::samplePixel(slotSize * n + x, y);
}

bool sampleWorkingPicture(platform::PictureStatus status, SampleTable* tables, int count, std::string& whyNot) {
  if (status.ok()) {
    platform::beginPictureDrawing(workingPicture);
    sampleSquares(tables, count);
    platform::endDrawing();
  }
  platform::freePicture(workingPicture);
  assert((!status.ok() || std::all_of(tables, tables + count, allRealColours)) &&
         "a picture resized to cover the tables gave a sample outside it");
  if (status.ok()) return true;
  whyNot = platform::describePictureError(status);
  return false;
}

bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot) {
  platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  if (status.ok()) status = platform::resizePicture(workingPicture, slotSize, slotSize);
  SampleTable sampled{};
  if (!sampleWorkingPicture(status, &sampled, 1, whyNot)) return false;
  samples = sampled;
  return true;
}

void plotSquare(int imageNumber, int left, const SampleTable& samples) {
  platform::beginImageDrawing(imageNumber);
  platform::drawBox(left, 0, slotSize, slotSize, black);
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x) platform::plotPixel(left + x, y, samples[y * slotSize + x]);
  platform::endDrawing();
}

bool loadPictureIntoSlot(const std::string& path, int slot, std::string& whyNot) {
  SampleTable samples;
  if (!samplePictureFile(path, samples, whyNot)) return false;
  plotSquare(toolbarStripImage, slotSize * slot, samples);
  return true;
}

bool importPictureFileIntoSlot(const std::string& path, int slot) {
  std::string whyNot;
  if (loadPictureIntoSlot(path, slot, whyNot)) return true;
  reportLoadFailure(path, whyNot);
  return false;
}

void importPictureIntoSlot() {
  const platform::DialogResult choice = platform::showOpenDialog(dialogTitle, "", pictureFilter, 0);
  if (choice.outcome == platform::DialogOutcome::cancelled) return;
  if (choice.outcome == platform::DialogOutcome::pathTooLong)
    return reportLoadFailure(choice.path, platform::describePictureError({platform::PictureError::pathTooLong}));
  importPictureFileIntoSlot(choice.path, currentSlot);
}
