// The picture library's face, the picture store: pictures by number, loaded from files recognised
// by their content, resized with exact area averaging and freed, and why a load failed. Large
// pictures are not held whole: a load checks the header and the resize decodes the file straight
// into the smaller size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codecs/picture_errors.h"
#include "platform/codecs/transparency.h"

namespace platform {

// Replaces any picture of that number. On failure the number holds no picture.
PictureStatus loadPicture(int number, const std::string& path);

// Replaces the picture by a copy of exactly width x height, each pixel the coverage-weighted mean
// of the source area it covers. A picture already of that size is unchanged. Nothing happens, and
// the result is ok, when the number holds no picture; on failure the number holds no picture.
// With transparency kept, a pixel of alpha 0 is (0, 0, 0, 0).
PictureStatus resizePicture(int number, int width, int height, Transparency transparency = Transparency::ignored);

void freePicture(int number);
void releasePictures();

// Offers files to this reader after every reader of the library's own, for the store's tests.
struct PictureReader;
void addPictureReaderForTesting(const PictureReader& reader);

}  // namespace platform
