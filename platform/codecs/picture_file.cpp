// Opening a picture file for the readers: its size and first bytes, with the reason in the
// user's terms when it cannot be opened; parts of it; and every read from it, with pread at the
// file's own offsets. Only regular files are read, and the open never waits.
#include "platform/codecs/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// O_NONBLOCK: opening a FIFO would otherwise wait for a writer, and some devices wait too.
// It does nothing to the reads of a regular file.
PictureError openRegularFile(const std::string& path, PictureFile& picture) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return pictureErrorForErrno(errno);
  struct stat info {};
  PictureError error = PictureError::none;
  if (fstat(fd, &info) != 0)
    error = pictureErrorForErrno(errno);
  else if (!S_ISREG(info.st_mode))
    error = PictureError::notRegularFile;
  if (error != PictureError::none) {
    close(fd);
    return error;
  }
  picture.descriptor = fd;
  picture.ownsDescriptor = true;
  picture.size = static_cast<std::uint64_t>(info.st_size);
  return PictureError::none;
}

// False when the read failed, errno then saying why.
bool readPictureHead(PictureFile& picture) {
  const std::size_t wanted = static_cast<std::size_t>(std::min<std::uint64_t>(sizeof picture.head, picture.size));
  errno = 0;
  picture.headLength = readPictureBytes(picture, 0, picture.head, wanted);
  return picture.headLength == wanted || errno == 0;
}

}  // namespace

PictureFile::~PictureFile() {
  if (ownsDescriptor) close(descriptor);
}

PictureError openPictureFile(const std::string& path, PictureFile& picture) {
  if (path.empty()) return PictureError::fileMissing;
  if (PictureError error = openRegularFile(path, picture); error != PictureError::none) return error;
  if (!readPictureHead(picture)) return pictureErrorForErrno(errno);
  return PictureError::none;
}

void openPicturePart(const PictureFile& whole, std::uint64_t offset, std::uint64_t length, PictureFile& part) {
  part.descriptor = whole.descriptor;
  part.offset = whole.offset + std::min(offset, whole.size);
  part.size = offset >= whole.size ? 0 : std::min(length, whole.size - offset);
  readPictureHead(part);
}

std::size_t readPictureBytes(const PictureFile& picture, std::uint64_t at, std::uint8_t* out, std::size_t count) {
  if (at >= picture.size) return 0;
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, picture.size - at));
  std::size_t copied = 0;
  while (copied < count) {
    const ssize_t got = pread(picture.descriptor, out + copied, count - copied,
                              static_cast<off_t>(picture.offset + at + copied));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;  // the file ended early (it shrank), or failed
    copied += static_cast<std::size_t>(got);
  }
  return copied;
}

}  // namespace platform
