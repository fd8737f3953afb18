// What the fuzz targets share: the fuzzer's bytes as a real file (the readers stat and seek the file
// they open, which fmemopen cannot give), and a stop that the fuzzer reports as a crash.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzzing {

// A file in memory-backed /dev/shm holding the input, removed when done.
class ScratchFile {
 public:
  ScratchFile(const std::uint8_t* data, std::size_t size) {
    char pattern[] = "/dev/shm/vantrel-fuzz-XXXXXX";
    const int descriptor = mkstemp(pattern);
    if (descriptor < 0) fail("cannot create a file in /dev/shm");
    path_ = pattern;
    for (std::size_t done = 0; done < size;) {
      const ssize_t written = write(descriptor, data + done, size - done);
      if (written <= 0) fail("cannot write the input to /dev/shm");
      done += static_cast<std::size_t>(written);
    }
    close(descriptor);
  }
  ~ScratchFile() { unlink(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  const std::string& path() const { return path_; }

  [[noreturn]] static void fail(const char* why) {
    std::fprintf(stderr, "fuzz target: %s\n", why);
    std::abort();
  }

 private:
  std::string path_;
};

// This build checks every memory access and counts every branch, which makes pixel work some 100
// times slower than a release build: a picture of 64 million pixels would take minutes where the
// program takes a second. Pictures declared larger than this are decoded only up to their first
// row (every allocation and read before it), as libjpeg-turbo's and libpng's fuzzers cap theirs.
constexpr std::uint64_t maxDecodedPixels = 1 << 22;

inline bool worthDecoding(int width, int height) {
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) <= maxDecodedPixels;
}

// A broken promise of the code under test: aborts, so the fuzzer keeps the input.
inline void require(bool holds, const char* promise) {
  if (!holds) ScratchFile::fail(promise);
}

}  // namespace fuzzing
