// Inside the platform layer: colours in and out of the two pixel formats the surface can hold.
// 16-bit keeps the top 5/6/5 bits without rounding and reads back with the low bits zero.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

#include "platform/terms.h"

namespace platform {

// A pixel as an image of the surface's format stores it: 0xFFRRGGBB, or 5-6-5 in the low 16 bits.
// A type of its own, so that it is never taken for an RgbColor, whose red is in the low byte.
struct StoredPixel {
  std::uint32_t bits;
};

// All bits set stays all bits set.
inline StoredPixel pixelInFormat(RgbColor rgb, QImage::Format format) {
  const std::uint32_t red = rgb & 0xFF, green = (rgb >> 8) & 0xFF, blue = (rgb >> 16) & 0xFF;
  if (format == QImage::Format_RGB16) return {(red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3)};
  return {0xFF000000u | red << 16 | green << 8 | blue};
}

// The same colour for Qt's palettes and painters.
inline QColor colourOf(RgbColor rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

inline void setPixel(QImage& image, int x, int y, RgbColor rgb) {
  const StoredPixel stored = pixelInFormat(rgb, image.format());
  if (image.format() == QImage::Format_RGB16)
    reinterpret_cast<std::uint16_t*>(image.scanLine(y))[x] = static_cast<std::uint16_t>(stored.bits);
  else
    reinterpret_cast<std::uint32_t*>(image.scanLine(y))[x] = stored.bits;
}

// Back at 8 bits per channel.
inline RgbColor pixelAsRgb(const QImage& image, int x, int y) {
  if (image.format() == QImage::Format_RGB16) {
    const std::uint32_t p = reinterpret_cast<const std::uint16_t*>(image.constScanLine(y))[x];
    return ((p >> 11) & 0x1F) << 3 | ((p >> 5) & 0x3F) << 2 << 8 | (p & 0x1F) << 3 << 16;
  }
  const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y))[x];
  return (p >> 16 & 0xFF) | (p >> 8 & 0xFF) << 8 | (p & 0xFF) << 16;
}

}  // namespace platform
