// The drawing pass's state and its picture half: passes on a picture, which are only sampled, and
// sampling whatever the open pass is on. Free of Qt, so that a picture file reaches a slot's
// samples without loading it.
#include "platform/codecs/stored_picture.h"
#include "platform/drawing.h"
#include "platform/internal/drawing_pass.h"

namespace platform {
namespace {

RgbColor samplePicturePixel(int x, int y) {
  const StoredPicture* picture = pictureForDrawing(drawingPass().picture);
  if (!picture || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return noColour;
  const std::uint8_t* p = &picture->rgb[(static_cast<std::size_t>(y) * picture->width + x) * 3];
  return p[0] | p[1] << 8 | p[2] << 16;
}

std::uint8_t samplePictureAlpha(int x, int y) {
  const StoredPicture* picture = pictureForDrawing(drawingPass().picture);
  if (!picture || picture->alpha.empty() || x < 0 || y < 0 || x >= picture->width || y >= picture->height) return 255;
  return picture->alpha[static_cast<std::size_t>(y) * picture->width + x];
}

}  // namespace

DrawingPass& drawingPass() {
  static DrawingPass pass;
  return pass;
}

// Text, boxes and plots on a picture do nothing: they find no image.
void beginPictureDrawing(int pictureNumber) {
  endDrawing();
  if (pictureForDrawing(pictureNumber))
    drawingPass() = DrawingPass{.picture = pictureNumber, .sample = samplePicturePixel, .sampleAlpha = samplePictureAlpha};
}

void endDrawing() { drawingPass() = DrawingPass{}; }

RgbColor samplePixel(int x, int y) {
  const auto sample = drawingPass().sample;
  return sample ? sample(x, y) : noColour;
}

std::uint8_t sampleAlpha(int x, int y) {
  const auto sample = drawingPass().sampleAlpha;
  return sample ? sample(x, y) : 255;
}

}  // namespace platform
