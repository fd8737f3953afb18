// Writing the strip file through libpng: the fixed chunk layout and compression settings, a write
// callback that stops at the first failed write, and the temporary file that only replaces the
// target (or the file a link target leads to) once it is complete and synced, with its permissions.
// Only a regular file is replaced, and links are followed only where the kernel would follow them.
#include "platform/codecs/png_writer.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/codecs/temporary_files.h"

namespace platform {
namespace {

struct WriterState {
  WriteFunction write = ::write;
  bool unnamedAllowed = true;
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

void setLayout(png_structp png, png_infop info, int width, int height, bool withAlpha) {
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, 9);
  png_set_compression_window_bits(png, 15);
  png_set_compression_mem_level(png, 8);
  png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
  png_set_compression_buffer_size(png, 8192);  // the size of every IDAT chunk but the last
}

// The only setjmp for the writer; nothing alive across it owns memory.
bool encode(png_structp png, png_infop info, Output& out, const std::uint8_t* rgb, int width, int height,
            bool withAlpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, writeBytes, flushNothing);
  setLayout(png, info, width, height, withAlpha);
  png_write_info(png, info);
  const std::size_t rowBytes = static_cast<std::size_t>(width) * (withAlpha ? 4 : 3);
  for (int y = 0; y < height; ++y) png_write_row(png, rgb + y * rowBytes);
  png_write_end(png, nullptr);
  return true;
}

SaveError encodeInto(int fd, const std::uint8_t* rgb, int width, int height, bool withAlpha) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, stopEncoding, ignoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  Output out{fd, 0};
  bool encoded = info && encode(png, info, out, rgb, width, height, withAlpha);
  png_destroy_write_struct(&png, &info);
  if (encoded) return SaveError::none;
  return out.error ? saveErrorForErrno(out.error) : SaveError::writeFailed;
}

// The file a save writes: the target, or the end of the chain of links it names, which need not
// exist yet. Its old permission bits, owner and group go to the new file.
struct Destination {
  std::string path;
  bool exists = false;
  struct stat info {};
};

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

const char* folderOrCurrent(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

// A relative link is relative to the folder that holds it. False with errno set when the link
// cannot be read; readlink itself sets none for a destination that fills the whole buffer.
bool readLinkDestination(std::string& path) {
  std::string destination(PATH_MAX, '\0');
  const ssize_t length = readlink(path.c_str(), destination.data(), destination.size());
  if (length < 0) return false;
  if (static_cast<std::size_t>(length) == destination.size()) {
    errno = ENAMETOOLONG;
    return false;
  }
  destination.resize(static_cast<std::size_t>(length));
  path = destination.starts_with('/') ? destination : folderOf(path) + destination;
  return true;
}

// The links are read here, not by the kernel, so its protection for sticky folders anyone may write
// to (fs.protected_symlinks) is applied here too: there a link is followed only when it belongs
// to the user or to the folder's owner, else another user could point the save at any file.
SaveError checkLinkMayBeFollowed(const std::string& link, const struct stat& linkInfo) {
  if (linkInfo.st_uid == geteuid()) return SaveError::none;
  struct stat folder {};
  if (stat(folderOrCurrent(folderOf(link)), &folder) != 0) return saveErrorForErrno(errno);
  const bool anyoneMayWrite = (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
  return !anyoneMayWrite || folder.st_uid == linkInfo.st_uid ? SaveError::none : SaveError::linkOfAnotherUser;
}

SaveError findDestination(const std::string& target, Destination& destination) {
  destination.path = target;
  for (int links = 0; links <= 40; ++links) {  // the kernel's own limit on a chain of links
    if (lstat(destination.path.c_str(), &destination.info) != 0)
      return errno == ENOENT ? SaveError::none : saveErrorForErrno(errno);
    if (!S_ISLNK(destination.info.st_mode)) {
      destination.exists = true;
      return SaveError::none;
    }
    if (SaveError error = checkLinkMayBeFollowed(destination.path, destination.info); error != SaveError::none)
      return error;
    if (!readLinkDestination(destination.path)) return saveErrorForErrno(errno);
  }
  return SaveError::tooManyLinks;
}

// Renaming over a file needs only the folder's permission; a plain open for writing would refuse
// a file the user may not write, and so does the save. A rename over a device, a FIFO or a socket
// would take its name away from it.
SaveError checkReplaceable(const Destination& destination) {
  if (!destination.exists) return SaveError::none;
  if (S_ISDIR(destination.info.st_mode)) return SaveError::folderHasName;
  if (!S_ISREG(destination.info.st_mode)) return SaveError::notRegularFile;
  if (access(destination.path.c_str(), W_OK) == 0) return SaveError::none;
  return errno == EACCES ? SaveError::readOnly : saveErrorForErrno(errno);
}

struct Temporary {
  int fd = -1;
  bool unnamed = false;  // no name until it is complete
  std::string name;
};

// An unnamed file (O_TMPFILE) leaves nothing behind when the program dies while writing it; it is
// named by linking its /proc entry, so without /proc, or on a file system without O_TMPFILE, the
// temporary file is a named one, created as the target would be (0666 less the umask).
bool createUnnamed(const std::string& folder, Temporary& temporary) {
  if (!writerState().unnamedAllowed || access("/proc/self/fd", X_OK) != 0) return false;
  temporary.fd = open(folderOrCurrent(folder), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  temporary.unnamed = temporary.fd >= 0;
  return temporary.unnamed;
}

std::string temporaryName(const std::string& folder, int attempt) {
  return folder + ".vantrel-save-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

// A name that cannot be taken for a skin, in the destination's folder, for the file or its link.
// It is recorded before the file takes it: a name taken already holds this process's number, so
// it is a leftover of an earlier process by that number that a signal meanwhile may remove.
bool nameTemporary(const std::string& folder, Temporary& temporary) {
  const std::string procEntry = "/proc/self/fd/" + std::to_string(temporary.fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary.name = temporaryName(folder, attempt);
    rememberTemporaryFile(temporary.name);
    const bool named = temporary.unnamed
                           ? linkat(AT_FDCWD, procEntry.c_str(), AT_FDCWD, temporary.name.c_str(), AT_SYMLINK_FOLLOW) == 0
                           : (temporary.fd = open(temporary.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) >= 0;
    if (named) return true;
    const int error = errno;
    forgetTemporaryFile(temporary.name);
    errno = error;
    if (error != EEXIST) break;
  }
  temporary.name.clear();  // not ours to remove
  return false;
}

SaveError createTemporary(const std::string& folder, Temporary& temporary) {
  if (createUnnamed(folder, temporary) || nameTemporary(folder, temporary)) return SaveError::none;
  return saveErrorForErrno(errno);  // EEXIST, a hundred names taken, is writeFailed
}

// The group only where the user belongs to it, the owner only as root; the bits after the owner,
// since a change of owner clears the set-ID bits.
void keepOwnershipAndMode(int fd, const Destination& destination) {
  if (!destination.exists) return;
  if (fchown(fd, destination.info.st_uid, destination.info.st_gid) != 0) {
    [[maybe_unused]] int ignored = fchown(fd, static_cast<uid_t>(-1), destination.info.st_gid);
  }
  fchmod(fd, destination.info.st_mode & 07777);
}

SaveError encodeAndSync(int fd, const std::uint8_t* rgb, int width, int height, bool withAlpha) {
  SaveError error = encodeInto(fd, rgb, width, height, withAlpha);
  if (error == SaveError::none && fsync(fd) != 0) error = saveErrorForErrno(errno);
  return error;
}

// Once renamed the file is saved; syncing the folder keeps the new name through a power cut.
void syncFolder(const std::string& folder) {
  const int fd = open(folderOrCurrent(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// A failed close can be the first report of a failed write (on a network file system).
SaveError closeTemporary(Temporary& temporary) {
  const int fd = temporary.fd;
  temporary.fd = -1;
  return close(fd) == 0 ? SaveError::none : saveErrorForErrno(errno);
}

// Writes the temporary file and names it if it has no name yet.
SaveError writeAndName(const Destination& destination, const std::string& folder, Temporary& temporary,
                       const std::uint8_t* rgb, int width, int height, bool withAlpha) {
  keepOwnershipAndMode(temporary.fd, destination);
  SaveError error = encodeAndSync(temporary.fd, rgb, width, height, withAlpha);
  if (error == SaveError::none && temporary.unnamed && !nameTemporary(folder, temporary)) error = saveErrorForErrno(errno);
  if (error == SaveError::none) error = closeTemporary(temporary);
  return error;
}

}  // namespace

SaveError writePngFileAside(const std::string& path, const std::uint8_t* rgb, int width, int height,
                            PendingFile& pending, bool withAlpha) {
  pending = {};
  Destination destination;
  SaveError error = findDestination(path, destination);
  if (error == SaveError::none) error = checkReplaceable(destination);
  if (error != SaveError::none) return error;
  pending.destination = destination.path;
  const std::string folder = folderOf(destination.path);
  Temporary temporary;
  error = createTemporary(folder, temporary);
  if (error != SaveError::none) return error;
  error = writeAndName(destination, folder, temporary, rgb, width, height, withAlpha);
  if (temporary.fd >= 0) closeTemporary(temporary);
  pending.temporary = temporary.name;
  if (error != SaveError::none) discardFile(pending);
  return error;
}

SaveError putFileInPlace(PendingFile& pending) {
  if (std::rename(pending.temporary.c_str(), pending.destination.c_str()) != 0) {
    const SaveError error = saveErrorForErrno(errno);
    discardFile(pending);
    return error;
  }
  forgetTemporaryFile(pending.temporary);
  pending.temporary.clear();
  syncFolder(folderOf(pending.destination));
  return SaveError::none;
}

void discardFile(PendingFile& pending) {
  if (pending.temporary.empty()) return;
  unlink(pending.temporary.c_str());
  forgetTemporaryFile(pending.temporary);
  pending.temporary.clear();
}

SaveError writePngFile(const std::string& path, const std::uint8_t* rgb, int width, int height, bool withAlpha) {
  PendingFile pending;
  const SaveError error = writePngFileAside(path, rgb, width, height, pending, withAlpha);
  return error == SaveError::none ? putFileInPlace(pending) : error;
}

void useWriteFunctionForTesting(WriteFunction write) { writerState().write = write ? write : ::write; }

void useUnnamedTemporaryForTesting(bool allowed) { writerState().unnamedAllowed = allowed; }

}  // namespace platform
