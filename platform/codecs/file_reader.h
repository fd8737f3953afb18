// The bounded, buffered block reader the picture readers share: part of a picture file, read in
// large blocks, every read checked against the bytes left in that part; and the numbers the
// headers hold, little-endian in bitmaps, icons and TGA files, big-endian in PNG files.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/codecs/picture_file.h"

namespace platform {

inline std::uint32_t readU16(const std::uint8_t* bytes) { return bytes[0] | bytes[1] << 8; }

inline std::uint32_t readU32(const std::uint8_t* bytes) {
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

// Big-endian, as PNG holds its numbers (an icon's PNG entry too).
inline std::uint32_t readBigU32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

class FileReader {
 public:
  static constexpr std::size_t blockSize = 1 << 18;  // holds the widest row of any reader

  // Reads `length` bytes of the file from `offset` on; fewer where the file ends sooner.
  FileReader(const PictureFile& file, std::uint64_t offset, std::uint64_t length);

  // Makes up to `wanted` bytes (at most blockSize) available at data(); fewer only where the part
  // ends or the file cannot be read further. Inline, as the run-length bitmap reader calls it
  // (and consume) for every two bytes.
  std::size_t ensure(std::size_t wanted) {
    assert(wanted <= blockSize && "a read larger than the block");
    if (end_ - start_ < wanted && left_ > 0) refill();
    return std::min(wanted, end_ - start_);
  }
  const std::uint8_t* data() const { return block_.get() + start_; }
  // Consumes `count` of the bytes ensure made available.
  void consume(std::size_t count) {
    assert(count <= end_ - start_ && "consumed more than was made available");
    start_ += count;
    position_ += count;
  }

  // Copies up to the next `count` bytes out: the number copied, fewer only where the part ends.
  std::size_t readUpTo(std::uint8_t* out, std::size_t count);
  // Copies the next `count` bytes out; false when fewer are left.
  bool read(std::uint8_t* out, std::size_t count) { return readUpTo(out, count) == count; }
  // Passes over the next `count` bytes; false when fewer are left (all of them then consumed).
  bool skip(std::uint64_t count);
  // The bytes consumed since the start of the part.
  std::uint64_t position() const { return position_; }
  // The bytes of the part not yet consumed (fewer can be read if the file cannot be read further).
  std::uint64_t bytesLeft() const { return left_ + (end_ - start_); }

 private:
  void refill();

  const PictureFile& file_;
  std::uint64_t fileOffset_;  // where the next read from the file starts
  std::uint64_t left_;        // bytes of the part not yet in the block
  std::size_t capacity_;
  std::unique_ptr<std::uint8_t[]> block_;  // only the bytes read are used
  std::size_t start_ = 0, end_ = 0;
  std::uint64_t position_ = 0;
};

// Reads the whole file into `bytes`, for the readers whose libraries take a document in memory
// (librsvg, libwebp's demuxer). fileTooLarge past `maxBytes`, outOfMemory when it cannot be held;
// a read that fails part way keeps the bytes before it, as a file cut short there.
PictureError readWholeFile(const PictureFile& file, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes);

}  // namespace platform
