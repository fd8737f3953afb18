// Writing the strip file through libpng: the fixed chunk layout and compression settings, a write
// callback that stops at the first failed write, and the temporary file that only replaces the
// target once it is complete and synced.
#include "platform/codecs/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>

namespace platform {
namespace {

struct WriterState {
  WriteFunction write = ::write;
};

WriterState& writerState() {
  static WriterState state;
  return state;
}

// Where libpng's bytes go, and the errno of the write that failed.
struct Output {
  int fd = -1;
  int error = 0;
};

SaveError errorForErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
      return SaveError::diskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveError::accessDenied;
    case ENOENT:
    case ENOTDIR:
      return SaveError::folderMissing;
    case ENAMETOOLONG:
      return SaveError::pathTooLong;
    default:
      return SaveError::writeFailed;
  }
}

// A short write is continued; a write that fails or writes nothing ends the encode.
void writeBytes(png_structp png, png_bytep data, png_size_t size) {
  Output& out = *static_cast<Output*>(png_get_io_ptr(png));
  while (size > 0) {
    ssize_t written = writerState().write(out.fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      out.error = written < 0 ? errno : ENOSPC;
      png_error(png, "write failed");
    }
    data += written;
    size -= static_cast<png_size_t>(written);
  }
}

void flushNothing(png_structp) {}  // the file is synced once, after the last byte

[[noreturn]] void stopEncoding(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

void setLayout(png_structp png, png_infop info, int width, int height) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_set_compression_window_bits(png, 15);
  png_set_compression_mem_level(png, 8);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_compression_buffer_size(png, 8192);  // the size of every IDAT chunk but the last
}

// The only setjmp for the writer; nothing alive across it owns memory.
bool encode(png_structp png, png_infop info, Output& out, const std::uint8_t* rgb, int width, int height) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, writeBytes, flushNothing);
  setLayout(png, info, width, height);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, rgb + static_cast<std::size_t>(y) * width * 3);
  png_write_end(png, nullptr);
  return true;
}

SaveError encodeInto(int fd, const std::uint8_t* rgb, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopEncoding, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Output out{fd, 0};
  bool encoded = info && encode(png, info, out, rgb, width, height);
  png_destroy_write_struct(&png, &info);
  if (encoded) return SaveError::none;
  return out.error ? errorForErrno(out.error) : SaveError::writeFailed;
}

// A new file beside the target, named so that it cannot be taken for a skin, created with the
// usual permissions (0666 less the umask) as the target would be.
int createTemporaryBeside(const std::string& target, std::string& temporary) {
  std::size_t slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = folder + ".vantrel-save-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

SaveError encodeAndSync(int fd, const std::uint8_t* rgb, int width, int height) {
  SaveError error = encodeInto(fd, rgb, width, height);
  if (error == SaveError::none && fsync(fd) != 0) error = errorForErrno(errno);
  if (close(fd) != 0 && error == SaveError::none) error = errorForErrno(errno);
  return error;
}

}  // namespace

SaveError writePngFile(const std::string& path, const std::uint8_t* rgb, int width, int height) {
  std::string temporary;
  int fd = createTemporaryBeside(path, temporary);
  if (fd < 0) return errno == EEXIST ? SaveError::writeFailed : errorForErrno(errno);
  SaveError error = encodeAndSync(fd, rgb, width, height);
  if (error == SaveError::none && std::rename(temporary.c_str(), path.c_str()) != 0) error = errorForErrno(errno);
  if (error != SaveError::none) unlink(temporary.c_str());
  return error;
}

void useWriteFunctionForTesting(WriteFunction write) { writerState().write = write ? write : ::write; }

}  // namespace platform
