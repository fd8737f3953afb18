// Inside the platform layer: the pixels of a stored picture, for drawing passes on it.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct StoredPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3, rows top first
};

// The picture's pixels, decoding a picture that was loaded but not yet decoded at its full size.
// Null when the number holds no picture or its decode fails (the number is then freed).
const StoredPicture* pictureForDrawing(int number);

}  // namespace platform
