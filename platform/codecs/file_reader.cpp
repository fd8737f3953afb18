// The bounded block reader and picture-file parts. A part is a stdio stream of its own over the
// same open file (glibc's fopencookie), reading with pread so that the whole file's position and
// the part's never disturb each other.
#include "platform/codecs/file_reader.h"

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <new>

namespace platform {

FileReader::FileReader(const PictureFile& file, std::uint64_t offset, std::uint64_t length)
    : file_(file.file),
      fileOffset_(offset),
      left_(offset >= file.size ? 0 : std::min(length, file.size - offset)),
      // A small part gets a block of its own size: a whole block costs more than a small picture.
      capacity_(static_cast<std::size_t>(std::min<std::uint64_t>(left_, blockSize))),
      block_(std::make_unique_for_overwrite<std::uint8_t[]>(capacity_)) {}

std::size_t FileReader::ensure(std::size_t wanted) {
  assert(wanted <= blockSize && "a read larger than the block");
  if (end_ - start_ < wanted && left_ > 0) refill();
  return std::min(wanted, end_ - start_);
}

void FileReader::consume(std::size_t count) {
  assert(count <= end_ - start_ && "consumed more than was made available");
  start_ += count;
  position_ += count;
}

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

// Every refill seeks: other readers of the same file (the icon reader reads its directory with
// one and each entry's start with another) move the stream's position between two refills.
void FileReader::refill() {
  std::memmove(block_.get(), block_.get() + start_, end_ - start_);
  end_ -= start_;
  start_ = 0;
  if (fseeko(file_, static_cast<off_t>(fileOffset_), SEEK_SET) != 0) {
    left_ = 0;
    return;
  }
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(capacity_ - end_, left_));
  const std::size_t got = std::fread(block_.get() + end_, 1, wanted, file_);
  end_ += got;
  fileOffset_ += got;
  left_ = got < wanted ? 0 : left_ - got;  // a short read: the file ended or failed
}

namespace {

struct PartStream {
  int descriptor;
  std::uint64_t start, length;
  std::uint64_t position = 0;
};

ssize_t readPart(void* cookie, char* out, std::size_t count) {
  auto* part = static_cast<PartStream*>(cookie);
  const std::uint64_t left = part->length - std::min(part->position, part->length);
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count, left));
  if (wanted == 0) return 0;
  const ssize_t got = pread(part->descriptor, out, wanted, static_cast<off_t>(part->start + part->position));
  if (got > 0) part->position += static_cast<std::uint64_t>(got);
  return got;
}

int seekPart(void* cookie, off64_t* offset, int whence) {
  auto* part = static_cast<PartStream*>(cookie);
  const std::int64_t base = whence == SEEK_SET ? 0
                            : whence == SEEK_CUR ? static_cast<std::int64_t>(part->position)
                                                 : static_cast<std::int64_t>(part->length);
  if (*offset < -base) {
    errno = EINVAL;
    return -1;
  }
  part->position = static_cast<std::uint64_t>(base + *offset);
  *offset = static_cast<off64_t>(part->position);
  return 0;
}

int closePart(void* cookie) {
  delete static_cast<PartStream*>(cookie);
  return 0;
}

}  // namespace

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

bool openPicturePart(const PictureFile& whole, std::uint64_t offset, std::uint64_t length,
                     PictureFile& part) {
  const std::uint64_t size = offset >= whole.size ? 0 : std::min(length, whole.size - offset);
  auto stream = std::make_unique<PartStream>(PartStream{fileno(whole.file), offset, size});
  part.file = fopencookie(stream.get(), "rb", {readPart, nullptr, seekPart, closePart});
  if (!part.file) return false;
  stream.release();  // closePart frees it with the stream
  part.size = size;
  readPictureHead(part);  // an unreadable part fails again in the reader that reads it
  return true;
}

}  // namespace platform
