// The platform's half of the picture store, which the program never sees: a decoded picture as
// the library holds and hands it on (8-bit red, green, blue pixels, rows top first, and their
// alpha when transparency was kept; the store holds one, the scaler makes one), and the store's
// pictures for the drawing passes.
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

// For the platform's drawing passes: the picture's pixels, decoding a picture that was loaded but
// not yet decoded at its full size. Null when the number holds no picture or its decode fails (the
// number is then freed).
const StoredPicture* pictureForDrawing(int number);

}  // namespace platform
