// What a sink does with a row in a stored form by default: turns it into red, green, blue and
// hands it to putRow; and with a reduced picture: takes it as a picture of that size. Only sinks
// that add rows up (the scaler) gain by taking the forms as they are and weighting the pixels.
#include <cstring>
#include <vector>

#include "platform/codecs/picture_sink.h"
#include "platform/codecs/pixel_conversion.h"

namespace platform {

bool PictureSink::beginReduced(int fullWidth, int fullHeight, int scale) {
  return begin(reducedSide(fullWidth, scale), reducedSide(fullHeight, scale));
}

void PictureSink::putBlueGreenRedRow(int y, const std::uint8_t* bgr, int width) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
  convertBlueGreenRed<3>(bgr, rgb.data(), width);
  putRow(y, rgb.data());
}

void PictureSink::putIndexedRow(int y, const std::uint8_t* indexes, int width, const PaletteColours& palette) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
  expandIndexes(indexes, palette.data(), rgb.data(), width);
  putRow(y, rgb.data());
}

void PictureSink::putRunRow(int y, const ColourRun* runs, std::size_t count, const std::uint8_t* indexes, int width,
                            const PaletteColours& palette) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3, 0);
  std::size_t x = 0;
  for (std::size_t i = 0; i < count; ++i)
    for (std::uint32_t n = 0; n < runs[i].length && x < static_cast<std::size_t>(width); ++n, ++x)
      std::memcpy(&rgb[3 * x], runs[i].fromIndexes ? &palette[3 * indexes[x]] : runs[i].rgb, 3);
  putRow(y, rgb.data());
}

void PictureSink::putRgbaRow(int y, const std::uint8_t* rgba, int width) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * 3);
  for (int i = 0; i < width; ++i) std::memcpy(&rgb[3 * i], rgba + 4 * i, 3);
  putRow(y, rgb.data());
}

}  // namespace platform
