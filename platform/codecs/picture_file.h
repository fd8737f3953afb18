// The picture file the readers read: a window onto one open file (where it starts, how long it
// is, its first bytes), read with pread so that no reader's position disturbs another's; and the
// reason in the user's terms when a file cannot be opened.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/picture_errors.h"

namespace platform {

// `size` bytes of the open file `descriptor` from `offset` on. A whole file owns its descriptor;
// a part of one (an icon's entry) borrows the whole file's, and lives no longer than it.
struct PictureFile {
  int descriptor = -1;
  bool ownsDescriptor = false;
  std::uint64_t offset = 0;
  std::uint64_t size = 0;
  std::uint8_t head[32] = {};  // the first bytes, zero past the end of a shorter file
  std::size_t headLength = 0;

  PictureFile() = default;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  ~PictureFile();
};

// Opens the file for reading, without waiting on a FIFO or a device, and fills in its size and
// first bytes. fileMissing, nameTooLong, tooManyLinks, accessDenied, notRegularFile, unreadable or
// outOfMemory when it cannot.
PictureError openPictureFile(const std::string& path, PictureFile& picture);

// `length` bytes of `whole` from `offset` on as a picture file of its own, which ends there or
// at the end of `whole`, if sooner. An unreadable part fails in the reader that reads it.
void openPicturePart(const PictureFile& whole, std::uint64_t offset, std::uint64_t length, PictureFile& part);

// Copies up to `count` bytes from `at` on (counted from the picture file's start) out: the number
// copied, fewer only where the picture file ends or cannot be read further (errno then says why).
std::size_t readPictureBytes(const PictureFile& picture, std::uint64_t at, std::uint8_t* out, std::size_t count);

}  // namespace platform
