// The drawing surface: a back buffer in the screen's pixel format that the main window paints on
// every expose, enlarged by the window scale with whole pixels, the off-screen images of the same
// format, and the paced present.
#include "platform/surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "platform/drawing.h"
#include "platform/internal/pixel_format.h"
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
  std::optional<QImage> buffer;
  std::map<int, QImage> images;
  std::map<int, std::vector<std::uint8_t>> alphas;  // each image's, empty while it is opaque
  int depthForTesting = 0;
  std::optional<Clock::time_point> lastWaitEnd;
  bool presenting = false;
};

// Never destroyed: Qt objects must not outlive the application in static destructors at exit.
SurfaceState& state() {
  static SurfaceState* surfaceState = new SurfaceState;
  return *surfaceState;
}

QImage::Format screenFormat() {
  int depth = state().depthForTesting;
  if (depth == 0 && QGuiApplication::primaryScreen()) depth = QGuiApplication::primaryScreen()->depth();
  return depth == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32;
}

QImage blackImage(int width, int height) {
  QImage image(width, height, state().buffer ? state().buffer->format() : screenFormat());
  image.fill(0);
  return image;
}

// Over a checkerboard, the colour mixed with the square's grey by the alpha, rounded.
RgbColor overCheckerboard(RgbColor rgb, int x, int y, std::uint32_t alpha) {
  const std::uint32_t grey = (x / 4 + y / 4) % 2 == 0 ? 192 : 128;
  RgbColor mixed = 0;
  for (int shift = 0; shift < 24; shift += 8)
    mixed |= (((rgb >> shift & 0xFF) * alpha + grey * (255 - alpha) + 127) / 255) << shift;
  return mixed;
}

QImage withCheckerboard(const QImage& image, const std::vector<std::uint8_t>& alpha) {
  QImage shown = image.copy();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const std::uint8_t a = alpha[static_cast<std::size_t>(y) * image.width() + x];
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
  SurfaceState& surface = state();
  surface.window = windowNumber;
  surface.buffer.reset();
  surface.buffer = blackImage(width, height);
  if (QWidget* window = windowWidget(windowNumber)) window->update();
}

int surfaceDepthForTesting() { return (state().buffer ? state().buffer->format() : screenFormat()) == QImage::Format_RGB16 ? 16 : 32; }

QImage* surfaceBuffer() { return state().buffer ? &*state().buffer : nullptr; }

QImage* surfaceImage(int number) {
  auto found = state().images.find(number);
  return found == state().images.end() ? nullptr : &found->second;
}

std::vector<std::uint8_t>* surfaceImageAlpha(int number) {
  auto found = state().alphas.find(number);
  return found == state().alphas.end() ? nullptr : &found->second;
}

bool imageHoldsTransparency(int number) {
  const std::vector<std::uint8_t>* alpha = surfaceImageAlpha(number);
  return alpha && std::any_of(alpha->begin(), alpha->end(), [](std::uint8_t a) { return a < 255; });
}

void clearSurface(RgbColor rgb) {
  if (QImage* buffer = surfaceBuffer()) buffer->fill(pixelInFormat(rgb, buffer->format()).bits);
}

void createImage(int number, int width, int height) {
  if (!surfaceBuffer()) return;
  state().images[number] = blackImage(width, height);
  state().alphas[number].clear();
}

// Without smoothing, a whole scale repeats each pixel exactly.
void showImage(int number, int x, int y, int scale) {
  QImage* buffer = surfaceBuffer();
  QImage* image = surfaceImage(number);
  if (!buffer || !image) return;
  QPainter painter(buffer);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QRect shown(x, y, image->width() * scale, image->height() * scale);
  if (imageHoldsTransparency(number)) painter.drawImage(shown, withCheckerboard(*image, *surfaceImageAlpha(number)));
  else painter.drawImage(shown, *image);
}

bool readImagePixels(int number, std::vector<std::uint8_t>& rgb, int& width, int& height) {
  const QImage* image = surfaceImage(number);
  if (!image) return false;
  width = image->width();
  height = image->height();
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  std::uint8_t* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const RgbColor colour = pixelAsRgb(*image, x, y);
      *out++ = colour & 0xFF;
      *out++ = (colour >> 8) & 0xFF;
      *out++ = (colour >> 16) & 0xFF;
    }
  }
  return true;
}

bool readImageAlpha(int number, std::vector<std::uint8_t>& alpha) {
  const QImage* image = surfaceImage(number);
  if (!image) return false;
  const std::vector<std::uint8_t>& held = *surfaceImageAlpha(number);
  if (held.empty()) alpha.assign(static_cast<std::size_t>(image->width()) * image->height(), 255);
  else alpha = held;
  return true;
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
  const QImage* buffer = surfaceBuffer();
  if (windowNumber != state().window || !buffer) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.scale(logicalPixelsPerProgramPixel(), logicalPixelsPerProgramPixel());
  painter.drawImage(QPoint(0, 0), *buffer);
}

void releaseSurface() {
  endDrawing();
  state().images.clear();
  state().alphas.clear();
  state().buffer.reset();
  state().window = -1;
}

void useScreenDepthForTesting(int depth) { state().depthForTesting = depth; }

}  // namespace platform
