// Opening a picture file for the readers: its size and first bytes, with the reason in the
// user's terms when it cannot be opened.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "platform/codecs/picture_decoding.h"

namespace platform {

PictureFile::~PictureFile() {
  if (file) std::fclose(file);
}

static PictureError errorForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return PictureError::fileMissing;
    case EACCES:
    case EPERM:
      return PictureError::accessDenied;
    case ENOMEM:
      return PictureError::outOfMemory;
    default:
      return PictureError::unreadable;
  }
}

PictureError openPictureFile(const std::string& path, PictureFile& picture) {
  if (path.empty()) return PictureError::fileMissing;
  picture.file = std::fopen(path.c_str(), "rb");
  if (!picture.file) return errorForErrno(errno);
  struct stat info {};
  if (fstat(fileno(picture.file), &info) != 0) return errorForErrno(errno);
  if (!S_ISREG(info.st_mode)) return PictureError::unreadable;  // a folder, a pipe, a device
  picture.size = static_cast<std::uint64_t>(info.st_size);
  picture.headLength = std::fread(picture.head, 1, sizeof picture.head, picture.file);
  if (std::ferror(picture.file)) return errorForErrno(errno);
  std::rewind(picture.file);
  return PictureError::none;
}

}  // namespace platform
