// The size checks every reader makes before it decodes.
#include "platform/codecs/picture_decoding.h"

#include <algorithm>
#include <climits>

namespace platform {
namespace {

// Compares sizes in 64 bits and reports them as ints held at INT_MAX, so an oversized width never
// turns negative in the status. The held check only tightens the general one's verdict.
int clampToInt(std::uint64_t value) {
  return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

}  // namespace

PictureStatus checkPictureSize(std::uint64_t width, std::uint64_t height) {
  PictureStatus status{PictureError::none, clampToInt(width), clampToInt(height)};
  if (width == 0 || height == 0)
    status.error = PictureError::emptyPicture;
  else if (width > maxPictureSide || height > maxPictureSide || width * height > maxPixels)
    status.error = PictureError::tooLarge;
  return status;
}

PictureStatus checkHeldPictureSize(std::uint64_t width, std::uint64_t height) {
  PictureStatus status = checkPictureSize(width, height);
  // ok() comes first: with both sides at most 65535 the product cannot wrap. 10000 x 10000 passes
  // the general check but not this one.
  if (status.ok() && width * height > maxHeldPixels) status.error = PictureError::tooLarge;
  return status;
}

}  // namespace platform
