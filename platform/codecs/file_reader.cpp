// The bounded block reader: blocks read at the reader's own offset in the picture file, so that
// readers of the same file (the icon reader's directory and its entry's) never disturb each other.
#include "platform/codecs/file_reader.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {

FileReader::FileReader(const PictureFile& file, std::uint64_t offset, std::uint64_t length)
    : file_(file),
      fileOffset_(offset),
      left_(offset >= file.size ? 0 : std::min(length, file.size - offset)),
      // A small part gets a block of its own size: a whole block costs more than a small picture.
      capacity_(static_cast<std::size_t>(std::min<std::uint64_t>(left_, blockSize))),
      block_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity_)) {}

std::size_t FileReader::readUpTo(std::uint8_t* out, std::size_t count) {
  std::size_t copied = 0;
  while (copied < count) {
    const std::size_t now = ensure(std::min(count - copied, blockSize));
    if (now == 0) break;
    std::memcpy(out + copied, data(), now);
    consume(now);
    copied += now;
  }
  return copied;
}

bool FileReader::skip(std::uint64_t count) {
  const std::size_t buffered = static_cast<std::size_t>(std::min<std::uint64_t>(count, end_ - start_));
  consume(buffered);
  count -= buffered;
  if (count == 0) return true;
  const std::uint64_t skipped = std::min(count, left_);
  fileOffset_ += skipped;
  left_ -= skipped;
  position_ += skipped;
  return skipped == count;
}

void FileReader::refill() {
  std::memmove(block_.get(), block_.get() + start_, end_ - start_);
  end_ -= start_;
  start_ = 0;
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_ - end_, left_));
  const std::size_t got = readPictureBytes(file_, fileOffset_, block_.get() + end_, wanted);
  end_ += got;
  fileOffset_ += got;
  left_ = got < wanted ? 0 : left_ - got;  // a short read: the file ended or failed
}

PictureError readWholeFile(const PictureFile& file, std::uint64_t maxBytes, std::vector<std::uint8_t>& bytes) {
  if (file.size > maxBytes) return PictureError::fileTooLarge;
  try {
    bytes.resize(static_cast<std::size_t>(file.size));
  } catch (const std::bad_alloc&) {
    return PictureError::outOfMemory;
  }
  bytes.resize(FileReader(file, 0, file.size).readUpTo(bytes.data(), bytes.size()));
  return PictureError::none;
}

}  // namespace platform
