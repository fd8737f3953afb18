// Helpers for the reader, scaler and writer tests: pictures written to temporary files, a sink that
// keeps every delivered row, and the conformance pictures beside the project.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/codecs/picture_decoding.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file in a fresh temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const Bytes& bytes, const std::string& name = "picture") {
    char pattern[] = "/tmp/vantrel-test-XXXXXX";
    folder_ = mkdtemp(pattern);
    path_ = folder_ / name;
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() { std::filesystem::remove_all(folder_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

// Keeps every row in a zero-filled buffer, and counts the rows delivered.
class CollectingSink : public platform::PictureSink {
 public:
  int width = 0, height = 0, rowsDelivered = 0, beginCalls = 0;
  Bytes rgb;
  bool begin(int w, int h) override {
    ++beginCalls;
    width = w;
    height = h;
    rgb.assign(static_cast<std::size_t>(w) * h * 3, 0);
    return true;
  }
  platform::PictureError refusal() const override { return platform::PictureError::outOfMemory; }
  void putRow(int y, const std::uint8_t* row) override {
    EXPECT_GE(y, 0);
    EXPECT_LT(y, height);
    if (y < 0 || y >= height) return;
    std::copy(row, row + static_cast<std::size_t>(width) * 3, rgb.begin() + static_cast<std::size_t>(y) * width * 3);
    ++rowsDelivered;
  }
  std::uint32_t pixel(int x, int y) const {  // as RgbColor: red + 256 green + 65536 blue
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return p[0] | p[1] << 8 | p[2] << 16;
  }
};

struct Decoded {
  platform::PictureStatus header;  // what readHeader said
  platform::PictureStatus status;  // what decode said (not run when the header was refused)
  CollectingSink sink;
};

// Runs one reader on the bytes as the store would: recognise, read the header, decode.
inline void decodeBytes(const platform::PictureReader& reader, const Bytes& bytes, Decoded& out,
                        platform::DecodeHint hint = {}) {
  TempFile file(bytes);
  platform::PictureFile picture;
  ASSERT_EQ(platform::openPictureFile(file.path(), picture), platform::PictureError::none);
  out.header = reader.readHeader(picture);
  if (out.header.ok()) out.status = reader.decode(picture, hint, out.sink);
}

// The conformance pictures, or an empty path when they are not beside the project.
inline std::filesystem::path testdataFolder() {
  const char* folder = std::getenv("VANTREL_TESTDATA");
  if (!folder || !std::filesystem::is_directory(folder)) return {};
  return folder;
}

#define SKIP_WITHOUT_TESTDATA()                                                             \
  if (testing_support::testdataFolder().empty()) GTEST_SKIP() << "no conformance pictures " \
                                                                 "beside the project"

// One row of INDEX.tsv: suite, file, format and whether the file must load ("accept"/"reject").
struct TestdataEntry {
  std::string suite, file, format, expected;
  std::filesystem::path path;
};

inline std::vector<TestdataEntry> readTestdataIndex() {
  std::vector<TestdataEntry> entries;
  std::filesystem::path folder = testdataFolder();
  if (folder.empty()) return entries;
  std::ifstream in(folder / "INDEX.tsv");
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    if (cells.size() < 5) continue;
    entries.push_back({cells[0], cells[1], cells[2], cells[4], folder / cells[0] / cells[1]});
  }
  return entries;
}

}  // namespace testing_support
