// The surface's buffer and the off-screen images, held as plain samples: made, read back for
// saving, and freed. The window paints them through surface.cpp.
#include "platform/images.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/drawing.h"
#include "platform/internal/surface_images.h"

namespace platform {
namespace {

// Keeps one optional surface buffer and a map of numbered images in a single static state. The
// buffer's depth decides the format of images created afterwards, so it has to be made before
// them; images already there keep theirs. Drawing and read-back reach the samples through pointers
// into this state.
struct ImageState {
  std::optional<PlainImage> buffer;
  std::map<int, PlainImage> images;
};

ImageState& state() {
  static ImageState imageState;
  return imageState;
}

int imageDepth() { return state().buffer ? state().buffer->depth : 32; }

}  // namespace

PlainImage* surfaceBuffer() { return state().buffer ? &*state().buffer : nullptr; }

// The pointer stays good while other numbers are added, since map entries do not move, but dangles
// after releaseImages.
PlainImage* surfaceImage(int number) {
  auto found = state().images.find(number);
  return found == state().images.end() ? nullptr : &found->second;
}

void makeSurfaceBuffer(int width, int height, int depth) { state().buffer = blackImage(width, height, depth); }

void createImage(int number, int width, int height) {
  state().images[number] = blackImage(width, height, imageDepth());
}

bool imageHoldsTransparency(int number) {
  const PlainImage* image = surfaceImage(number);
  // An empty alpha counts as opaque, and a missing number also gives false.
  return image && std::any_of(image->alpha.begin(), image->alpha.end(), [](std::uint8_t a) { return a < 255; });
}

bool readImagePixels(int number, std::vector<std::uint8_t>& rgb, int& width, int& height) {
  const PlainImage* image = surfaceImage(number);
  if (!image) return false;
  width = image->width;
  height = image->height;
  // Widened before multiplying, so the byte count is not computed in int.
  rgb.resize(static_cast<std::size_t>(width) * height * 3);
  std::uint8_t* out = rgb.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Red sits in the low byte: 0x336699 is stored as 0x99, 0x66, 0x33.
      const RgbColor colour = pixelAsRgb(*image, x, y);
      *out++ = colour & 0xFF;
      *out++ = (colour >> 8) & 0xFF;
      *out++ = (colour >> 16) & 0xFF;
    }
  }
  return true;
}

bool readImageAlpha(int number, std::vector<std::uint8_t>& alpha) {
  const PlainImage* image = surfaceImage(number);
  if (!image) return false;
  if (image->alpha.empty()) alpha.assign(static_cast<std::size_t>(image->width) * image->height, 255);
  else alpha = image->alpha;
  return true;
}

// A pass left open on an image must not outlive it.
void releaseImages() {
  // Comes first because the pass holds a bare pointer to its image.
  endDrawing();
  state().images.clear();
  state().buffer.reset();
}

}  // namespace platform
