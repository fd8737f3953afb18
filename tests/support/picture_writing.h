// Pictures written for the program-level tests through Qt's own PNG writer, independent of the
// program's readers.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>

namespace testing_support {

// colourAt gives red + 256 green + 65536 blue for each pixel.
inline void writePngPicture(const std::string& path, int width, int height, std::uint32_t (*colourAt)(int, int)) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t c = colourAt(x, y);
      image.setPixel(x, y, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    }
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
}

}  // namespace testing_support
