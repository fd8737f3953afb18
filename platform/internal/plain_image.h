// Inside the platform layer: an image as plain samples in one of the two pixel formats the surface
// can hold, and colours in and out of them. 16-bit keeps the top 5/6/5 bits without rounding and
// reads back with the low bits zero. The rows are laid out as Qt lays out its RGB32 and RGB16
// images (native 32-bit words, each row padded to a whole word), so that the window paints an
// image where it lies, without a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/terms.h"

namespace platform {

// A pixel as an image stores it: 0xFFRRGGBB, or 5-6-5 in the low 16 bits. A type of its own, so
// that it is never taken for an RgbColor, whose red is in the low byte.
struct StoredPixel {
  std::uint32_t bits;
};

struct PlainImage {
  int width = 0, height = 0;
  int depth = 32;                      // bits per pixel: 32 or 16
  std::vector<std::uint32_t> words;    // rows top first, wordsPerRow() each
  std::vector<std::uint8_t> alpha;     // width x height, or empty while every pixel is opaque

  std::size_t wordsPerRow() const { return depth == 16 ? (static_cast<std::size_t>(width) + 1) / 2 : width; }
  std::size_t bytesPerRow() const { return wordsPerRow() * 4; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t* row(int y) { return words.data() + y * wordsPerRow(); }
  const std::uint32_t* row(int y) const { return words.data() + y * wordsPerRow(); }
};

// All black and opaque.
inline PlainImage blackImage(int width, int height, int depth) {
  PlainImage image;
  image.width = width;
  image.height = height;
  image.depth = depth;
  image.words.assign(image.wordsPerRow() * height, 0);
  return image;
}

// All bits set stays all bits set.
inline StoredPixel pixelInFormat(RgbColor rgb, int depth) {
  const std::uint32_t red = rgb & 0xFF, green = (rgb >> 8) & 0xFF, blue = (rgb >> 16) & 0xFF;
  if (depth == 16) return {(red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3)};
  return {0xFF000000u | red << 16 | green << 8 | blue};
}

inline void setPixel(PlainImage& image, int x, int y, RgbColor rgb) {
  const StoredPixel stored = pixelInFormat(rgb, image.depth);
  if (image.depth == 16) reinterpret_cast<std::uint16_t*>(image.row(y))[x] = static_cast<std::uint16_t>(stored.bits);
  else image.row(y)[x] = stored.bits;
}

// Back at 8 bits per channel.
inline RgbColor pixelAsRgb(const PlainImage& image, int x, int y) {
  if (image.depth == 16) {
    const std::uint32_t p = reinterpret_cast<const std::uint16_t*>(image.row(y))[x];
    return ((p >> 11) & 0x1F) << 3 | ((p >> 5) & 0x3F) << 2 << 8 | (p & 0x1F) << 3 << 16;
  }
  const std::uint32_t p = image.row(y)[x];
  return (p >> 16 & 0xFF) | (p >> 8 & 0xFF) << 8 | (p & 0xFF) << 16;
}

// Every pixel that colour, as a fill of the whole rows (padding included) would leave them.
inline void fillImage(PlainImage& image, RgbColor rgb) {
  const std::uint32_t bits = pixelInFormat(rgb, image.depth).bits;
  image.words.assign(image.words.size(), image.depth == 16 ? bits | bits << 16 : bits);
}

}  // namespace platform
