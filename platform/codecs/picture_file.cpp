// Opening a picture file for the readers: its size and first bytes, with the reason in the
// user's terms when it cannot be opened. Only regular files are read, and the open never waits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/codecs/picture_file.h"

namespace platform {

PictureFile::~PictureFile() {
  if (file) std::fclose(file);
}

static PictureError pictureErrorForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return PictureError::fileMissing;
    case ENAMETOOLONG:
      return PictureError::nameTooLong;
    case ELOOP:
      return PictureError::tooManyLinks;
    case EACCES:
    case EPERM:
      return PictureError::accessDenied;
    case ENOMEM:
      return PictureError::outOfMemory;
    case ENXIO:  // a socket, or a device with nothing behind it
    case ENODEV:
      return PictureError::notRegularFile;
    default:
      return PictureError::unreadable;
  }
}

// O_NONBLOCK: opening a FIFO would otherwise wait for a writer, and some devices wait too.
// It does nothing to the reads of a regular file.
static PictureError openRegularFile(const std::string& path, PictureFile& picture) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return pictureErrorForErrno(errno);
  struct stat info {};
  PictureError error = PictureError::none;
  if (fstat(fd, &info) != 0)
    error = pictureErrorForErrno(errno);
  else if (!S_ISREG(info.st_mode))
    error = PictureError::notRegularFile;
  else if (!(picture.file = fdopen(fd, "rb")))
    error = pictureErrorForErrno(errno);
  if (error != PictureError::none) {
    close(fd);
    return error;
  }
  picture.size = static_cast<std::uint64_t>(info.st_size);
  return PictureError::none;
}

PictureError openPictureFile(const std::string& path, PictureFile& picture) {
  if (path.empty()) return PictureError::fileMissing;
  if (PictureError error = openRegularFile(path, picture); error != PictureError::none) return error;
  if (!readPictureHead(picture)) return pictureErrorForErrno(errno);
  return PictureError::none;
}

bool readPictureHead(PictureFile& picture) {
  picture.headLength = std::fread(picture.head, 1, sizeof picture.head, picture.file);
  const bool read = !std::ferror(picture.file);
  const int error = errno;
  std::rewind(picture.file);  // which clears a read error too
  errno = error;
  return read;
}

}  // namespace platform
