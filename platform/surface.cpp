// The drawing surface: a back buffer in the screen's pixel format that the main window paints on
// every expose, enlarged by the window scale with whole pixels, the images shown on it, and the
// paced present. The buffer and the images are plain samples (images.cpp); Qt paints from and into
// them where they lie.
#include "platform/surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <chrono>
#include <optional>

#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/internal/qt_images.h"
#include "platform/internal/screen_scale.h"
#include "platform/internal/surface_images.h"
#include "platform/internal/window_events.h"
#include "platform/internal/window_widgets.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Just over the 60 Hz frame time, so a 60 Hz display never sees two presents in one refresh.
constexpr std::chrono::duration<double> presentInterval(1.0 / 61.0);

struct SurfaceState {
  int window = -1;
  int depthForTesting = 0;
  std::optional<Clock::time_point> lastWaitEnd;
  bool presenting = false;
};

SurfaceState& state() {
  static SurfaceState surfaceState;
  return surfaceState;
}

int screenDepth() {
  int depth = state().depthForTesting;
  if (depth == 0 && QGuiApplication::primaryScreen()) depth = QGuiApplication::primaryScreen()->depth();
  return depth == 16 ? 16 : 32;
}

// Over a checkerboard, the colour mixed with the square's grey by the alpha, rounded.
RgbColor overCheckerboard(RgbColor rgb, int x, int y, std::uint32_t alpha) {
  const std::uint32_t grey = (x / 4 + y / 4) % 2 == 0 ? 192 : 128;
  RgbColor mixed = 0;
  for (int shift = 0; shift < 24; shift += 8)
    mixed |= (((rgb >> shift & 0xFF) * alpha + grey * (255 - alpha) + 127) / 255) << shift;
  return mixed;
}

PlainImage withCheckerboard(const PlainImage& image) {
  PlainImage shown = image;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t a = image.alpha[static_cast<std::size_t>(y) * image.width + x];
      if (a < 255) setPixel(shown, x, y, overCheckerboard(pixelAsRgb(image, x, y), x, y, a));
    }
  return shown;
}

// Spins: the frame loop never sleeps. The first present waits one interval from its own start.
void waitForPresentTime() {
  const Clock::time_point from = state().lastWaitEnd.value_or(Clock::now());
  Clock::time_point now = Clock::now();
  while (now - from <= presentInterval) now = Clock::now();
  state().lastWaitEnd = now;
}

}  // namespace

void openSurface(int windowNumber, int, int, int width, int height, bool, int, int) {
  state().window = windowNumber;
  makeSurfaceBuffer(width, height, screenDepth());
  if (QWidget* window = windowWidget(windowNumber)) window->update();
}

int surfaceDepthForTesting() { return surfaceBuffer() ? surfaceBuffer()->depth : screenDepth(); }

void clearSurface(RgbColor rgb) {
  if (PlainImage* buffer = surfaceBuffer()) fillImage(*buffer, rgb);
}

// Without smoothing, a whole scale repeats each pixel exactly.
void showImage(int number, int x, int y, int scale) {
  PlainImage* buffer = surfaceBuffer();
  const PlainImage* image = surfaceImage(number);
  if (!buffer || !image) return;
  QImage target = paintableImage(*buffer);
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect shown(x, y, image->width * scale, image->height * scale);
  if (imageHoldsTransparency(number)) {
    const PlainImage checkered = withCheckerboard(*image);
    painter.drawImage(shown, shownImage(checkered));
  } else {
    painter.drawImage(shown, shownImage(*image));
  }
}

void presentFrame() {
  endDrawing();
  waitForPresentTime();
  // X11 and Wayland give no scan line to wait for, so the copy follows at once.
  QWidget* window = windowWidget(state().window);
  if (!window || !surfaceBuffer()) return;
  state().presenting = true;
  window->repaint();
  state().presenting = false;
}

bool presentingFrame() { return state().presenting; }

// Without smoothing, a whole factor repeats each pixel: the enlarged frame is the frame, pixel for
// pixel. The painter's logical pixels are Qt's; scaled to program pixels, a program pixel covers
// exactly the window scale's square of screen pixels.
void paintSurface(int windowNumber, QPainter& painter) {
  const PlainImage* buffer = surfaceBuffer();
  if (windowNumber != state().window || !buffer) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.scale(logicalPixelsPerProgramPixel(), logicalPixelsPerProgramPixel());
  painter.drawImage(QPoint(0, 0), shownImage(*buffer));
}

void releaseSurface() {
  releaseImages();
  state().window = -1;
}

void useScreenDepthForTesting(int depth) { state().depthForTesting = depth; }

}  // namespace platform
