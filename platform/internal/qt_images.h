// Inside the platform layer: the program's colours and plain images as Qt takes them. An image is
// wrapped, not copied: the QImage paints from, or into, the plain samples where they lie, and must
// not outlive them.
#pragma once

#include <QColor>
#include <QImage>

#include "platform/internal/plain_image.h"
#include "platform/terms.h"

namespace platform {

// The same colour for Qt's palettes and painters.
inline QColor colourOf(RgbColor rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

inline QImage::Format qtFormatOf(const PlainImage& image) {
  return image.depth == 16 ? QImage::Format_RGB16 : QImage::Format_RGB32;
}

// For painting into the image.
inline QImage paintableImage(PlainImage& image) {
  return QImage(reinterpret_cast<uchar*>(image.words.data()), image.width, image.height,
                static_cast<qsizetype>(image.bytesPerRow()), qtFormatOf(image));
}

// For painting from the image.
inline QImage shownImage(const PlainImage& image) {
  return QImage(reinterpret_cast<const uchar*>(image.words.data()), image.width, image.height,
                static_cast<qsizetype>(image.bytesPerRow()), qtFormatOf(image));
}

}  // namespace platform
