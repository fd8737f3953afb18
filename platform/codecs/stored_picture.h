// A decoded picture as the picture library holds and hands it on: 8-bit red, green, blue pixels,
// rows top first, and their alpha when transparency was kept, in a header of its own: the store
// holds one, the scaler makes one.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct StoredPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3, rows top first
  std::vector<std::uint8_t> alpha = {};  // width * height, or empty: every pixel opaque
};

}  // namespace platform
