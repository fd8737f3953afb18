// Turning stored pixels into the 8-bit red, green, blue rows the sinks take: shared by the readers
// whose files (TGA, BMP) keep blue first or hold palette indexes, and by the sinks that take such
// rows as they are.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {

// Blue, green, red and, with 4 bytes per pixel, a fourth byte that plays no part (TGA alpha, where
// transparency is not kept: a transparent pixel keeps its stored colour). Each pixel but the last is one 4-byte load and store,
// the byte past it rewritten by the next pixel: a third less work than moving bytes, and nothing
// outside either buffer is touched.
template <int bytesPerPixel>
void convertBlueGreenRed(const std::uint8_t* in, std::uint8_t* rgb, int count) {
  static_assert(std::endian::native == std::endian::little,
                "the 4-byte moves assume little-endian");
  if (count <= 0) return;
  for (int i = 1; i < count; ++i, in += bytesPerPixel, rgb += 3) {
    std::uint32_t value;
    std::memcpy(&value, in, 4);
    value = __builtin_bswap32(value) >> 8;  // blue, green, red, x -> red, green, blue, 0
    std::memcpy(rgb, &value, 4);
  }
  rgb[0] = in[2];
  rgb[1] = in[1];
  rgb[2] = in[0];
}

// `palette` holds 256 red, green, blue entries.
inline void expandIndexes(const std::uint8_t* indexes, const std::uint8_t* palette, std::uint8_t* rgb, int count) {
  for (int i = 0; i < count; ++i, rgb += 3) std::memcpy(rgb, palette + 3 * indexes[i], 3);
}

}  // namespace platform
