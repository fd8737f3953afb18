// Sampling the working picture into slot tables, a picture file into one slot's table, and the
// tables plotted into an image. Only drawing passes and the picture store: nothing here opens a
// window or loads the toolkit.
#include "strip/slots.h"

#include <algorithm>
#include <cassert>

#include "platform/drawing.h"

namespace {

// An empty table passes too, since none_of over no elements is true.
[[maybe_unused]] bool allRealColours(const SampleTable& samples) {  // for the assertion only
  return std::none_of(samples.colours.begin(), samples.colours.end(),
                      [](RgbColor c) { return c == platform::noColour; });
}

}  // namespace

void sampleSquares(SampleTable* tables, int count, int side) {
  const std::size_t pixels = static_cast<std::size_t>(side) * side;
  for (int n = 0; n < count; ++n) {
    tables[n].colours.resize(pixels);
    tables[n].alpha.resize(pixels);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // Square n starts at column side * n: with side 16, n 2, x 3 and y 1, column 35 of row 1
        // goes to index 19.
        tables[n].colours[y * side + x] = platform::samplePixel(side * n + x, y);
        tables[n].alpha[y * side + x] = platform::sampleAlpha(side * n + x, y);
      }
  }
}

bool sampleWorkingPicture(platform::PictureStatus status, SampleTable* tables, int count, int side,
                          std::string& whyNot) {
  // After a failure no pass is opened and the tables keep what they held.
  if (status.ok()) {
    platform::beginPictureDrawing(workingPicture);
    sampleSquares(tables, count, side);
    platform::endDrawing();
  }
  // Reached on success and failure alike, and only after the pass that reads the picture has
  // ended.
  platform::freePicture(workingPicture);
  // The status is tested first because after a failure the tables may hold anything.
  assert((!status.ok() || std::all_of(tables, tables + count, allRealColours)) &&
         "a picture resized to cover the tables gave a sample outside it");
  if (status.ok()) return true;
  whyNot = platform::describePictureError(status);
  return false;
}

void plotSquare(int imageNumber, int left, const SampleTable& samples) {
  platform::beginImageDrawing(imageNumber);
  platform::drawBox(left, 0, slotSize, slotSize, black);
  // The table must have been sampled at the present slotSize: one of side 16 has 256 entries, but
  // side 32 reads up to index 1023.
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x)
      platform::plotPixelWithAlpha(left + x, y, samples.colours[y * slotSize + x], samples.alpha[y * slotSize + x]);
  platform::endDrawing();
}

bool samplePictureFile(const std::string& path, SampleTable& samples, std::string& whyNot,
                       platform::Transparency transparency) {
  platform::PictureStatus status = platform::loadPicture(workingPicture, path);
  // A failed load skips the resize, and either failure travels on in status, so the call below
  // frees the picture and fills whyNot.
  if (status.ok()) status = platform::resizePicture(workingPicture, slotSize, slotSize, transparency);
  return sampleWorkingPicture(status, &samples, 1, slotSize, whyNot);
}
