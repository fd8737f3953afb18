// Drawing passes over the surface or an off-screen image (the picture half is picture_drawing.cpp).
// Boxes, plots and samples touch the pixels directly in the target's format; only text goes
// through QPainter.
#include "platform/drawing.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/internal/drawing_pass.h"
#include "platform/internal/frame_fonts.h"
#include "platform/internal/pixel_format.h"
#include "platform/internal/surface_images.h"

namespace platform {
namespace {

RgbColor sampleImagePixel(int x, int y) {
  const QImage& image = *drawingPass().image;
  return image.rect().contains(x, y) ? pixelAsRgb(image, x, y) : noColour;
}

std::uint8_t sampleImageAlpha(int x, int y) {
  const DrawingPass& pass = drawingPass();
  if (!pass.alpha || pass.alpha->empty() || !pass.image->rect().contains(x, y)) return 255;
  return (*pass.alpha)[static_cast<std::size_t>(y) * pass.image->width() + x];
}

// Sets the alpha of a pixel inside the target; an image takes an alpha plane at its first pixel
// that is not opaque.
void setAlpha(int x, int y, std::uint8_t alpha) {
  const DrawingPass& pass = drawingPass();
  if (!pass.alpha || (pass.alpha->empty() && alpha == 255)) return;
  if (pass.alpha->empty()) pass.alpha->assign(static_cast<std::size_t>(pass.image->width()) * pass.image->height(), 255);
  (*pass.alpha)[static_cast<std::size_t>(y) * pass.image->width() + x] = alpha;
}

void fillRows(QImage& image, int left, int right, int top, int bottom, RgbColor rgb) {
  for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y)
    for (int x = std::max(left, 0); x <= std::min(right, image.width() - 1); ++x) {
      setPixel(image, x, y, rgb);
      setAlpha(x, y, 255);
    }
}

// A target that does not exist leaves no pass open.
void beginImagePass(QImage* image, std::vector<std::uint8_t>* alpha) {
  drawingPass() = image ? DrawingPass{.image = image, .alpha = alpha, .sample = sampleImagePixel,
                                      .sampleAlpha = sampleImageAlpha}
                        : DrawingPass{};
}

}  // namespace

void beginSurfaceDrawing() { beginImagePass(surfaceBuffer(), nullptr); }
void beginImageDrawing(int imageNumber) { beginImagePass(surfaceImage(imageNumber), surfaceImageAlpha(imageNumber)); }

void drawText(int x, int y, const std::string& text) {
  QImage* image = drawingPass().image;
  if (!image) return;
  const QString line = QString::fromStdString(text);
  const QFont font = frameTextFont();
  const QFontMetrics metrics(font);
  QPainter painter(image);
  painter.setFont(font);
  painter.fillRect(x, y, metrics.horizontalAdvance(line), metrics.height(), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(x, y + metrics.ascent(), line);
}

void setOutlined() { drawingPass().outlined = true; }

void drawBox(int x, int y, int width, int height, RgbColor rgb) {
  QImage* image = drawingPass().image;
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
  QImage* image = drawingPass().image;
  if (!image || !image->rect().contains(x, y)) return;
  setPixel(*image, x, y, alpha == 0 ? 0 : rgb);
  setAlpha(x, y, alpha);
}

}  // namespace platform
