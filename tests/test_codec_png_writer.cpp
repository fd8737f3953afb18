// The strip file writer: the exact chunk layout and compressed data, checked byte by byte and by
// independent readers, and failures (full disk, missing folder, read-only folder) that must leave
// an existing file as it was and no temporary file behind.
#include <png.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/codecs/png_writer.h"
#include "support/codec_testing.h"
#include "support/temp_folder.h"

namespace {

using testing_support::Bytes;
using testing_support::readFileBytes;
using testing_support::TempFolder;
using testing_support::writeFile;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

constexpr int width = 448;
constexpr int height = 32;
constexpr std::size_t rowBytes = 1 + width * 3;

// Every pixel a different colour, and noisy enough that the stream needs several IDAT chunks.
Bytes noisyStrip() {
  Bytes rgb(width * height * 3);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < rgb.size(); ++i) {
    seed = seed * 1103515245 + 12345;
    rgb[i] = static_cast<std::uint8_t>(seed >> 16);
  }
  return rgb;
}

Bytes gradientStrip() {
  Bytes rgb(width * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &rgb[(y * width + x) * 3];
      p[0] = static_cast<std::uint8_t>(x), p[1] = static_cast<std::uint8_t>(x >> 8 | y << 2), p[2] = 255 - y;
    }
  return rgb;
}

// What a freshly started program saves.
Bytes blackStrip() { return Bytes(width * height * 3, 0); }

std::uint32_t bigEndian32(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

struct Chunk {
  std::string type;
  Bytes data;
  std::uint32_t storedCrc = 0;
  std::uint32_t computedCrc = 0;
};

// Splits the file after the signature into chunks; fails the test on a chunk that runs past the end.
std::vector<Chunk> readChunks(const Bytes& file) {
  std::vector<Chunk> chunks;
  for (std::size_t at = 8; at < file.size();) {
    EXPECT_LE(at + 12, file.size()) << "chunk header cut short";
    if (at + 12 > file.size()) break;
    std::uint32_t length = bigEndian32(file, at);
    EXPECT_LE(at + 12 + length, file.size()) << "chunk data cut short";
    if (at + 12 + length > file.size()) break;
    Chunk chunk;
    chunk.type.assign(file.begin() + at + 4, file.begin() + at + 8);
    chunk.data.assign(file.begin() + at + 8, file.begin() + at + 8 + length);
    chunk.storedCrc = bigEndian32(file, at + 8 + length);
    chunk.computedCrc = static_cast<std::uint32_t>(crc32(0, &file[at + 4], 4 + length));
    chunks.push_back(chunk);
    at += 12 + length;
  }
  return chunks;
}

Bytes inflateAll(const Bytes& stream) {
  Bytes out(rowBytes * height + 1);  // one byte more, to see a stream that holds too much
  uLongf outSize = out.size();
  EXPECT_EQ(uncompress(out.data(), &outSize, stream.data(), stream.size()), Z_OK);
  out.resize(outSize);
  return out;
}

// The same scanlines through zlib directly with the settings the file must use.
Bytes deflateReference(const Bytes& scanlines) {
  z_stream z{};
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY), Z_OK);
  Bytes out(deflateBound(&z, scanlines.size()));
  z.next_in = const_cast<Bytef*>(scanlines.data());
  z.avail_in = static_cast<uInt>(scanlines.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

// --- The layout -------------------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  Bytes (*strip)();
  bool severalIdat;
};
void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

class PngLayout : public ::testing::TestWithParam<LayoutCase> {
 protected:
  void SetUp() override {
    rgb = GetParam().strip();
    ASSERT_EQ(platform::writePngFile(path().string(), rgb.data(), width, height), platform::SaveError::none);
    file = readFileBytes(path());
    chunks = readChunks(file);
    ASSERT_GE(chunks.size(), 3u);
  }
  fs::path path() const { return folder.path() / "strip.png"; }
  Bytes idatStream() const {
    Bytes stream;
    for (const Chunk& chunk : chunks)
      if (chunk.type == "IDAT") stream.insert(stream.end(), chunk.data.begin(), chunk.data.end());
    return stream;
  }

  TempFolder folder;
  Bytes rgb, file;
  std::vector<Chunk> chunks;
};

TEST_P(PngLayout, SignatureThenIhdrIdatsIendAndNothingElse) {
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks.back().type, "IEND");
  EXPECT_TRUE(chunks.back().data.empty());
  for (std::size_t i = 1; i + 1 < chunks.size(); ++i) EXPECT_EQ(chunks[i].type, "IDAT") << "chunk " << i;
  EXPECT_EQ(chunks.size() > 3, GetParam().severalIdat);
}

TEST_P(PngLayout, IhdrBytes) {
  const Bytes expected = {0, 0, 0x01, 0xC0, 0, 0, 0, 0x20, 8, 2, 0, 0, 0};  // 448, 32, depth 8, RGB
  EXPECT_EQ(chunks.front().data, expected);
}

TEST_P(PngLayout, EveryCrcMatches) {
  for (const Chunk& chunk : chunks) EXPECT_EQ(chunk.storedCrc, chunk.computedCrc) << chunk.type;
}

TEST_P(PngLayout, IdatChunksHold8192BytesButTheLast) {
  for (std::size_t i = 1; i + 2 < chunks.size(); ++i) EXPECT_EQ(chunks[i].data.size(), 8192u) << "chunk " << i;
  std::size_t last = chunks[chunks.size() - 2].data.size();
  EXPECT_GE(last, 1u);
  EXPECT_LE(last, 8192u);
}

TEST_P(PngLayout, ZlibHeaderAnnouncesMaximumCompression) {
  Bytes stream = idatStream();
  ASSERT_GE(stream.size(), 2u);
  EXPECT_EQ(stream[0], 0x78);  // deflate, 32 KB window
  EXPECT_EQ(stream[1], 0xDA);  // level 9
}

TEST_P(PngLayout, ScanlinesAreFilterNoneThenTheInputPixels) {
  Bytes scanlines = inflateAll(idatStream());
  ASSERT_EQ(scanlines.size(), rowBytes * height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = &scanlines[y * rowBytes];
    EXPECT_EQ(row[0], 0) << "row " << y;
    EXPECT_TRUE(std::equal(row + 1, row + rowBytes, &rgb[y * width * 3])) << "row " << y;
  }
}

TEST_P(PngLayout, StreamIsZlibLevel9Window15MemLevel8DefaultStrategy) {
  Bytes scanlines = inflateAll(idatStream());
  EXPECT_EQ(idatStream(), deflateReference(scanlines));
}

TEST_P(PngLayout, LibpngReadsTheSamePixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path().c_str())) << image.message;
  EXPECT_EQ(image.width, static_cast<png_uint_32>(width));
  EXPECT_EQ(image.height, static_cast<png_uint_32>(height));
  image.format = PNG_FORMAT_RGB;
  Bytes pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) << image.message;
  EXPECT_EQ(pixels, rgb);
}

TEST_P(PngLayout, PngcheckAcceptsTheFile) {
  if (std::system("command -v pngcheck >/dev/null 2>&1") != 0) GTEST_SKIP() << "pngcheck is not installed";
  std::string command = "pngcheck -v '" + path().string() + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  EXPECT_EQ(pclose(pipe), 0) << output;
  EXPECT_NE(output.find("No errors detected"), std::string::npos) << output;
  EXPECT_NE(output.find("448 x 32 image, 24-bit RGB, non-interlaced"), std::string::npos) << output;
}

TEST_P(PngLayout, NoTemporaryFileRemains) { EXPECT_EQ(folder.names(), Names{"strip.png"}); }

INSTANTIATE_TEST_SUITE_P(Strips, PngLayout,
                         ::testing::Values(LayoutCase{"noise", noisyStrip, true},
                                           LayoutCase{"gradient", gradientStrip, true},
                                           LayoutCase{"black", blackStrip, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, ReplacesAnExistingFileAndKeepsTheUsualPermissions) {
  TempFolder folder;
  fs::path target = folder.path() / "bar.png";
  writeFile(target, Bytes(50000, 0xAB));
  Bytes rgb = gradientStrip();
  mode_t mask = umask(022);
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  umask(mask);
  Bytes written = readFileBytes(target);
  ASSERT_GT(written.size(), 8u);
  EXPECT_EQ(written[1], 'P');
  EXPECT_LT(written.size(), 50000u);
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_EQ(folder.names(), Names{"bar.png"});
}

// A name without a folder lands in the current folder.
TEST(PngWriter, BareNameGoesToTheCurrentFolder) {
  TempFolder folder;
  fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile("bare.png", rgb.data(), width, height), platform::SaveError::none);
  fs::current_path(previous);
  EXPECT_EQ(folder.names(), Names{"bare.png"});
}

// --- Writes cut short -------------------------------------------------------------------------

// Lets the first bytesAllowed bytes through, then fails as a full disk does.
std::size_t bytesAllowed = 0;
ssize_t writeUntilFull(int fd, const void* data, std::size_t size) {
  if (bytesAllowed == 0) {
    errno = ENOSPC;
    return -1;
  }
  std::size_t now = std::min(size, bytesAllowed);
  bytesAllowed -= now;
  return ::write(fd, data, now);
}

// Never more than 7 bytes at a time, as a write interrupted part way may do.
ssize_t writeSevenAtATime(int fd, const void* data, std::size_t size) { return ::write(fd, data, std::min<std::size_t>(size, 7)); }

class WriteShim : public ::testing::Test {
 protected:
  void TearDown() override { platform::useWriteFunctionForTesting(nullptr); }
};

TEST_F(WriteShim, ShortWritesAreContinued) {
  TempFolder folder;
  fs::path target = folder.path() / "strip.png";
  Bytes rgb = noisyStrip();
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  Bytes whole = readFileBytes(target);
  platform::useWriteFunctionForTesting(writeSevenAtATime);
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  EXPECT_EQ(readFileBytes(target), whole);
}

// The disk fills at every point of the file: in the signature, the header, each IDAT, the end.
TEST_F(WriteShim, FullDiskAtAnyByteLeavesTheOldFile) {
  TempFolder folder;
  fs::path target = folder.path() / "strip.png";
  Bytes rgb = noisyStrip();
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  std::size_t fileSize = readFileBytes(target).size();
  const Bytes old = {'o', 'l', 'd'};
  writeFile(target, old);
  platform::useWriteFunctionForTesting(writeUntilFull);
  for (std::size_t allowed = 0; allowed < fileSize; allowed += allowed < 64 ? 1 : 997) {
    bytesAllowed = allowed;
    EXPECT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::diskFull)
        << allowed;
    EXPECT_EQ(readFileBytes(target), old) << allowed;
    EXPECT_EQ(folder.names(), Names{"strip.png"}) << allowed;
  }
  bytesAllowed = fileSize;
  EXPECT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
}

// --- Failures of the real file system ---------------------------------------------------------

// Each case prepares the folder that is to hold "strip.png" (with an old file there, if the folder
// still exists) and returns false to skip.
struct FailureCase {
  const char* name;
  bool (*prepare)(TempFolder& folder, fs::path& writeFolder, std::string& whySkipped);
  platform::SaveError expected;
};
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

const Bytes oldFile = {'o', 'l', 'd', ' ', 's', 'k', 'i', 'n'};

// A 64 KB tmpfs, filled to the last byte after the old file was put there.
bool fillDisk(TempFolder& folder, fs::path& writeFolder, std::string& whySkipped) {
  whySkipped = "mounting a tmpfs needs root; the write shim covers a full disk";
  if (!folder.mountTmpfs("64k")) return false;
  writeFolder = folder.path();
  writeFile(folder / "strip.png", oldFile);
  folder.fillUp("filler");
  return true;
}

bool removeFolder(TempFolder& folder, fs::path& writeFolder, std::string&) {
  writeFolder = folder / "gone";
  fs::create_directory(writeFolder);
  writeFile(writeFolder / "strip.png", oldFile);
  fs::remove_all(writeFolder);
  return true;
}

bool makeReadOnly(TempFolder& folder, fs::path& writeFolder, std::string& whySkipped) {
  whySkipped = "could not make a read-only folder";
  writeFolder = folder.path();
  return folder.makeReadOnly([&] { writeFile(folder / "strip.png", oldFile); });
}

class FileSystemFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FileSystemFailure, ReportsTheCauseAndLeavesTheOldFile) {
  TempFolder folder;
  fs::path writeFolder;
  std::string whySkipped;
  if (!GetParam().prepare(folder, writeFolder, whySkipped)) GTEST_SKIP() << whySkipped;
  Names namesBefore = folder.names();
  Bytes rgb = noisyStrip();
  fs::path target = writeFolder / "strip.png";
  EXPECT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), GetParam().expected);
  EXPECT_EQ(folder.names(), namesBefore);
  if (fs::exists(writeFolder)) {
    EXPECT_EQ(readFileBytes(target), oldFile);
  } else {
    EXPECT_FALSE(fs::exists(target));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSystemFailure,
                         ::testing::Values(FailureCase{"fullDisk", fillDisk, platform::SaveError::diskFull},
                                           FailureCase{"folderRemoved", removeFolder, platform::SaveError::folderMissing},
                                           FailureCase{"readOnly", makeReadOnly, platform::SaveError::accessDenied}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, TargetThatIsAFolderIsRefusedAndKept) {
  TempFolder folder;
  fs::create_directory(folder.path() / "strip.png");
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile((folder.path() / "strip.png").string(), rgb.data(), width, height),
            platform::SaveError::writeFailed);
  EXPECT_TRUE(fs::is_directory(folder.path() / "strip.png"));
  EXPECT_EQ(folder.names(), Names{"strip.png"});
}

TEST(PngWriter, EmptyPictureIsRefusedWithoutAFile) {
  TempFolder folder;
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile((folder / "empty.png").string(), rgb.data(), 0, height), platform::SaveError::writeFailed);
  EXPECT_TRUE(folder.names().empty());
}

TEST(PngWriter, NameLongerThanTheSystemAllowsIsPathTooLong) {
  TempFolder folder;
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile((folder.path() / std::string(300, 'n')).string(), rgb.data(), width, height),
            platform::SaveError::pathTooLong);
  EXPECT_TRUE(folder.names().empty());
}

}  // namespace
