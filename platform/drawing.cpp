// Drawing passes over the surface or an off-screen image (the picture half is picture_drawing.cpp,
// text is text_drawing.cpp): boxes, plots and samples touch the plain samples directly in the
// target's format.
#include "platform/drawing.h"

#include <algorithm>
#include <vector>

#include "platform/internal/drawing_pass.h"
#include "platform/internal/plain_image.h"
#include "platform/internal/surface_images.h"

namespace platform {
namespace {

RgbColor sampleImagePixel(int x, int y) {
  const PlainImage& image = *drawingPass().image;
  return image.contains(x, y) ? pixelAsRgb(image, x, y) : noColour;
}

// The surface's alpha plane stays empty: it is always opaque.
std::uint8_t sampleImageAlpha(int x, int y) {
  const PlainImage& image = *drawingPass().image;
  if (image.alpha.empty() || !image.contains(x, y)) return 255;
  return image.alpha[static_cast<std::size_t>(y) * image.width + x];
}

// Sets the alpha of a pixel inside the target; an image takes an alpha plane at its first pixel
// that is not opaque.
void setAlpha(int x, int y, std::uint8_t alpha) {
  const DrawingPass& pass = drawingPass();
  std::vector<std::uint8_t>& plane = pass.image->alpha;
  if (!pass.withAlpha || (plane.empty() && alpha == 255)) return;
  if (plane.empty()) plane.assign(static_cast<std::size_t>(pass.image->width) * pass.image->height, 255);
  plane[static_cast<std::size_t>(y) * pass.image->width + x] = alpha;
}

void fillRows(PlainImage& image, int left, int right, int top, int bottom, RgbColor rgb) {
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, image.width - 1); ++x) {
      setPixel(image, x, y, rgb);
      setAlpha(x, y, 255);
    }
}

// A target that does not exist leaves no pass open. The surface has no alpha plane.
void beginImagePass(PlainImage* image, bool withAlpha) {
  drawingPass() = image ? DrawingPass{.image = image, .withAlpha = withAlpha,
                                      .sample = sampleImagePixel, .sampleAlpha = sampleImageAlpha}
                        : DrawingPass{};
}

}  // namespace

void beginSurfaceDrawing() { beginImagePass(surfaceBuffer(), false); }
void beginImageDrawing(int imageNumber) { beginImagePass(surfaceImage(imageNumber), true); }

void setOutlined() { drawingPass().outlined = true; }

void drawBox(int x, int y, int width, int height, RgbColor rgb) {
  PlainImage* image = drawingPass().image;
  if (!image || width <= 0 || height <= 0) return;
  const int right = x + width - 1, bottom = y + height - 1;
  if (!drawingPass().outlined) return fillRows(*image, x, right, y, bottom, rgb);
  fillRows(*image, x, right, y, y, rgb);
  fillRows(*image, x, right, bottom, bottom, rgb);
  fillRows(*image, x, x, y, bottom, rgb);
  fillRows(*image, right, right, y, bottom, rgb);
}

void plotPixel(int x, int y, RgbColor rgb) { plotPixelWithAlpha(x, y, rgb, 255); }

void plotPixelWithAlpha(int x, int y, RgbColor rgb, std::uint8_t alpha) {
  PlainImage* image = drawingPass().image;
  if (!image || !image->contains(x, y)) return;
  setPixel(*image, x, y, alpha == 0 ? 0 : rgb);
  setAlpha(x, y, alpha);
}

}  // namespace platform
