// The picture file the readers read: open for reading, with its size and first bytes, and the
// reason in the user's terms when it cannot be opened.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/codecs/picture_errors.h"

namespace platform {

// The picture file, open for reading, positioned anywhere; readers seek as they need.
struct PictureFile {
  std::FILE* file = nullptr;
  std::uint64_t size = 0;
  std::uint8_t head[32] = {};  // the first bytes, zero past the end of a shorter file
  std::size_t headLength = 0;

  PictureFile() = default;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  ~PictureFile();
};

// Opens the file for reading, without waiting on a FIFO or a device, and fills in its size and
// first bytes. fileMissing, accessDenied, notRegularFile, unreadable or outOfMemory when it cannot.
PictureError openPictureFile(const std::string& path, PictureFile& picture);

// Fills in the first bytes from the start of the open stream, then rewinds it. False when the
// read failed, errno then saying why.
bool readPictureHead(PictureFile& picture);

}  // namespace platform
