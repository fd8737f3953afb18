// The strip file writer: the exact chunk layout and compressed data, checked byte by byte and by
// independent readers; failures (full disk, missing folder, read-only folder, disk or file) that
// must leave an existing file as it was and no temporary file behind; links written through, the
// permissions a replaced file keeps, and a save killed part way.
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <zlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/codecs/png_writer.h"
#include "support/codec_testing.h"
#include "support/temp_folder.h"
#include "support/unprivileged.h"

namespace {

using testing_support::Bytes;
using testing_support::handToUnprivileged;
using testing_support::readFileBytes;
using testing_support::runningAsRoot;
using testing_support::runUnprivileged;
using testing_support::secondGroup;
using testing_support::unprivilegedGroup;
using testing_support::unprivilegedUser;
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

fs::perms modeOf(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

bool isStripFile(const fs::path& path) {
  const Bytes written = readFileBytes(path);
  return written.size() > 8 && written[1] == 'P' && readChunks(written).size() >= 3;
}

TEST(PngWriter, ReplacesAnExistingFile) {
  TempFolder folder;
  fs::path target = folder.path() / "bar.png";
  writeFile(target, Bytes(50000, 0xAB));
  Bytes rgb = gradientStrip();
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  EXPECT_TRUE(isStripFile(target));
  EXPECT_LT(readFileBytes(target).size(), 50000u);
  EXPECT_EQ(folder.names(), Names{"bar.png"});
}

// A new file gets 0666 less the umask, as any program's new file does.
TEST(PngWriter, NewFileFollowsTheUmask) {
  for (mode_t mask : {022, 027, 077, 002}) {
    SCOPED_TRACE(testing::Message() << "umask " << std::oct << mask);
    TempFolder folder;
    Bytes rgb = gradientStrip();
    const mode_t previous = umask(mask);
    const platform::SaveError error = platform::writePngFile((folder / "new.png").string(), rgb.data(), width, height);
    umask(previous);
    ASSERT_EQ(error, platform::SaveError::none);
    EXPECT_EQ(modeOf(folder / "new.png"), static_cast<fs::perms>(0666 & ~mask));
  }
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

// As root a read-only tmpfs, else a folder the user may not write.
bool makeReadOnly(TempFolder& folder, fs::path& writeFolder, std::string& whySkipped) {
  whySkipped = "could not make a read-only folder";
  writeFolder = folder.path();
  return folder.makeReadOnly([&] { writeFile(folder / "strip.png", oldFile); });
}

const platform::SaveError readOnlyFolderError =
    runningAsRoot() ? platform::SaveError::diskReadOnly : platform::SaveError::accessDenied;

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
                                           FailureCase{"readOnly", makeReadOnly, readOnlyFolderError}),
                         [](const auto& info) { return std::string(info.param.name); });

// Refused before a byte is written: the folder keeps what it held, the target as it was.
struct RefusalCase {
  const char* name;
  void (*prepare)(const TempFolder& folder);
  std::string target;  // in the folder
  int width;
  platform::SaveError expected;
  bool needsRoot = false;  // to make a device node
};
void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, WritesNothingAndLeavesTheTargetAsItWas) {
  if (GetParam().needsRoot && !runningAsRoot()) GTEST_SKIP() << "making a device node needs root";
  TempFolder folder;
  GetParam().prepare(folder);
  const fs::path target = folder / GetParam().target;
  std::error_code ignored;
  const fs::file_type before = fs::symlink_status(target, ignored).type();
  const Names namesBefore = folder.names();
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile(target.string(), rgb.data(), GetParam().width, height), GetParam().expected);
  EXPECT_EQ(fs::symlink_status(target, ignored).type(), before);
  EXPECT_EQ(folder.names(), namesBefore);
}

void nothing(const TempFolder&) {}
void folderOfThatName(const TempFolder& folder) { fs::create_directory(folder / "strip.png"); }
void linkIntoAMissingFolder(const TempFolder& folder) { fs::create_symlink(folder / "gone/skin.png", folder / "strip.png"); }

// What is no regular file, made as strip.png, or as other and linked to from strip.png. The device
// has the numbers of /dev/full but lives in the test's folder.
void makeFifo(const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }
void makeDevice(const fs::path& path) { ASSERT_EQ(mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0); }
void makeSocket(const fs::path& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
}
template <void (*make)(const fs::path&)>
void named(const TempFolder& folder) { make(folder / "strip.png"); }
template <void (*make)(const fs::path&)>
void linkedTo(const TempFolder& folder) {
  make(folder / "other");
  fs::create_symlink("other", folder / "strip.png");
}
void linkChain(const TempFolder& folder, int links) {
  writeFile(folder / "end.png", oldFile);
  for (int link = 0; link < links; ++link)
    fs::create_symlink(link + 1 < links ? "link-" + std::to_string(link + 1) : "end.png",
                       folder / (link == 0 ? "strip.png" : "link-" + std::to_string(link)));
}
void chainOf41Links(const TempFolder& folder) { linkChain(folder, 41); }
void linkLoop(const TempFolder& folder) {
  fs::create_symlink("loop.png", folder / "strip.png");
  fs::create_symlink("strip.png", folder / "loop.png");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(RefusalCase{"targetIsAFolder", folderOfThatName, "strip.png", width, platform::SaveError::folderHasName},
                      RefusalCase{"emptyPicture", nothing, "empty.png", 0, platform::SaveError::writeFailed},
                      RefusalCase{"nameLongerThanTheFileSystemAllows", nothing, std::string(256, 'n'), width,
                                  platform::SaveError::nameTooLong},
                      RefusalCase{"linkIntoAMissingFolder", linkIntoAMissingFolder, "strip.png", width,
                                  platform::SaveError::folderMissing},
                      RefusalCase{"fifo", named<makeFifo>, "strip.png", width, platform::SaveError::notRegularFile},
                      RefusalCase{"socket", named<makeSocket>, "strip.png", width, platform::SaveError::notRegularFile},
                      RefusalCase{"device", named<makeDevice>, "strip.png", width, platform::SaveError::notRegularFile,
                                  true},
                      RefusalCase{"linkToAFifo", linkedTo<makeFifo>, "strip.png", width,
                                  platform::SaveError::notRegularFile},
                      RefusalCase{"linkToASocket", linkedTo<makeSocket>, "strip.png", width,
                                  platform::SaveError::notRegularFile},
                      RefusalCase{"linkToADevice", linkedTo<makeDevice>, "strip.png", width,
                                  platform::SaveError::notRegularFile, true},
                      RefusalCase{"linkLoop", linkLoop, "strip.png", width, platform::SaveError::tooManyLinks},
                      RefusalCase{"chainOf41Links", chainOf41Links, "strip.png", width,
                                  platform::SaveError::tooManyLinks}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Protected and linked targets -------------------------------------------------------------

// The folder and its files as the unprivileged user's own; the save runs as that user.
int saveAsUnprivileged(const fs::path& target) {
  return runUnprivileged([&] {
    const Bytes rgb = gradientStrip();
    return static_cast<int>(platform::writePngFile(target.string(), rgb.data(), width, height));
  });
}

// What a plain open for writing would refuse: a file without write permission for the user,
// whatever the folder allows. It is left as it was.
TEST(ProtectedTarget, FileTheUserMayNotWriteIsReadOnly) {
  struct Case {
    const char* name;
    mode_t mode;
    bool ownedByUser;
  };
  const Case cases[] = {{"0444, the user's own", 0444, true}, {"0644, another user's", 0644, false}};
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    if (!testCase.ownedByUser && !runningAsRoot()) GTEST_SKIP() << "giving a file to another user needs root";
    TempFolder folder;
    writeFile(folder / "strip.png", oldFile);
    handToUnprivileged(folder.path());
    if (!testCase.ownedByUser) {
      ASSERT_EQ(chown((folder / "strip.png").c_str(), 0, 0), 0);
    }
    fs::permissions(folder / "strip.png", static_cast<fs::perms>(testCase.mode));
    EXPECT_EQ(saveAsUnprivileged(folder / "strip.png"), static_cast<int>(platform::SaveError::readOnly));
    EXPECT_EQ(readFileBytes(folder / "strip.png"), oldFile);
    EXPECT_EQ(modeOf(folder / "strip.png"), static_cast<fs::perms>(testCase.mode));
    EXPECT_EQ(folder.names(), Names{"strip.png"});
  }
}

// A replaced skin keeps who may read it: a private skin stays private.
TEST(ProtectedTarget, ReplacedFileKeepsItsPermissionBits) {
  for (mode_t mode : {0600, 0640, 0664, 0755, 0604}) {
    SCOPED_TRACE(testing::Message() << std::oct << mode);
    TempFolder folder;
    writeFile(folder / "strip.png", oldFile);
    handToUnprivileged(folder.path());
    fs::permissions(folder / "strip.png", static_cast<fs::perms>(mode));
    ASSERT_EQ(saveAsUnprivileged(folder / "strip.png"), static_cast<int>(platform::SaveError::none));
    EXPECT_TRUE(isStripFile(folder / "strip.png"));
    EXPECT_EQ(modeOf(folder / "strip.png"), static_cast<fs::perms>(mode));
  }
}

// The old group where the user belongs to it; else the user's own, as for a new file.
TEST(ProtectedTarget, ReplacedFileKeepsItsGroupWhereTheUserMaySetIt) {
  if (!runningAsRoot()) GTEST_SKIP() << "a user in two chosen groups needs root to make";
  struct Case {
    gid_t oldGroup, expected;
  };
  for (const Case& testCase : {Case{secondGroup, secondGroup}, Case{0, unprivilegedGroup}}) {
    SCOPED_TRACE(testing::Message() << "group " << testCase.oldGroup);
    TempFolder folder;
    writeFile(folder / "strip.png", oldFile);
    handToUnprivileged(folder.path());
    ASSERT_EQ(chown((folder / "strip.png").c_str(), unprivilegedUser, testCase.oldGroup), 0);
    fs::permissions(folder / "strip.png", static_cast<fs::perms>(0660));
    ASSERT_EQ(saveAsUnprivileged(folder / "strip.png"), static_cast<int>(platform::SaveError::none));
    struct stat info {};
    ASSERT_EQ(stat((folder / "strip.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_gid, testCase.expected);
    EXPECT_EQ(info.st_uid, unprivilegedUser);
    EXPECT_EQ(info.st_mode & 07777, 0660u);
  }
}

TEST(ProtectedTarget, ReadOnlyDiskIsSaidSo) {
  TempFolder folder;
  if (!runningAsRoot()) GTEST_SKIP() << "mounting a read-only tmpfs needs root";
  ASSERT_TRUE(folder.makeReadOnly([&] { writeFile(folder / "strip.png", oldFile); }));
  Bytes rgb = gradientStrip();
  EXPECT_EQ(platform::writePngFile((folder / "strip.png").string(), rgb.data(), width, height),
            platform::SaveError::diskReadOnly);
  EXPECT_EQ(readFileBytes(folder / "strip.png"), oldFile);
}

// Each case makes the links in "links/" and the files they lead to in "files/"; the save goes to
// links/strip.png and must land in `written`, relative to the temporary folder.
struct LinkCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // link, what it holds
  const char* written;
  bool oldFileThere;
};
void PrintTo(const LinkCase& link, std::ostream* out) { *out << link.name; }

class LinkedTarget : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkedTarget, IsWrittenThroughAndStaysALink) {
  TempFolder folder;
  fs::create_directory(folder / "links");
  fs::create_directory(folder / "files");
  if (GetParam().oldFileThere) writeFile(folder / GetParam().written, oldFile);
  for (const auto& [link, destination] : GetParam().links) {
    const std::string held = std::string(destination).starts_with("/") ? (folder.path().string() + destination) : destination;
    fs::create_symlink(held, folder / link);
  }
  Bytes rgb = gradientStrip();
  ASSERT_EQ(platform::writePngFile((folder / "links/strip.png").string(), rgb.data(), width, height),
            platform::SaveError::none);
  for (const auto& [link, destination] : GetParam().links) EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
  EXPECT_TRUE(isStripFile(folder / GetParam().written));
  Names files = TempFolder::namesIn(folder / "files");
  Names links = TempFolder::namesIn(folder / "links");
  for (const std::string& name : files) EXPECT_FALSE(name.starts_with(".vantrel-save")) << name;
  for (const std::string& name : links) EXPECT_FALSE(name.starts_with(".vantrel-save")) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedTarget,
    ::testing::Values(LinkCase{"relative", {{"links/strip.png", "../files/skin.png"}}, "files/skin.png", true},
                      LinkCase{"absolute", {{"links/strip.png", "/files/skin.png"}}, "files/skin.png", true},
                      LinkCase{"sameFolder", {{"links/strip.png", "other.png"}}, "links/other.png", true},
                      LinkCase{"chainOfTwo",
                               {{"links/strip.png", "../files/middle.png"}, {"files/middle.png", "skin.png"}},
                               "files/skin.png", true},
                      LinkCase{"dangling", {{"links/strip.png", "../files/new.png"}}, "files/new.png", false},
                      LinkCase{"danglingChain",
                               {{"links/strip.png", "/files/middle.png"}, {"files/middle.png", "/files/new.png"}},
                               "files/new.png", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The kernel follows a chain of 40 links and no longer one; so does the save.
TEST(PngWriter, ChainOfFortyLinksIsWrittenThrough) {
  TempFolder folder;
  linkChain(folder, 40);
  Bytes rgb = gradientStrip();
  ASSERT_EQ(platform::writePngFile((folder / "strip.png").string(), rgb.data(), width, height), platform::SaveError::none);
  EXPECT_TRUE(isStripFile(folder / "end.png"));
  EXPECT_TRUE(fs::is_symlink(folder / "strip.png"));
}

// A link in a folder anyone may write to and only owners may delete from (as /tmp) is followed as
// the kernel follows it there: when it is the saving user's or the folder's owner's. Another
// user's link there could point the save at any file of the user's; it is refused and the file
// keeps its bytes.
TEST(StickyFolder, LinksAreFollowedOnlyAsTheKernelWould) {
  if (!runningAsRoot()) GTEST_SKIP() << "links and folders of two other users need root to make";
  constexpr uid_t anotherUser = unprivilegedUser + 2;
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;
    platform::SaveError expected;
  };
  const Case cases[] = {
      {"another user's link in a sticky folder anyone may write to", 01777, anotherUser,
       platform::SaveError::linkOfAnotherUser},
      {"the user's own link there", 01777, unprivilegedUser, platform::SaveError::none},
      {"the folder owner's link there", 01777, 0, platform::SaveError::none},
      {"another user's link in a folder anyone may write to, not sticky", 0777, anotherUser, platform::SaveError::none},
      {"another user's link in a sticky folder only its group may write to", 01775, anotherUser,
       platform::SaveError::none},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    TempFolder folder;
    fs::create_directory(folder / "mine");
    writeFile(folder / "mine/notes.txt", oldFile);
    fs::create_directory(folder / "shared");
    fs::create_symlink("../mine/notes.txt", folder / "shared/out.png");
    handToUnprivileged(folder.path());
    ASSERT_EQ(chown((folder / "shared").c_str(), 0, 0), 0);
    ASSERT_EQ(chmod((folder / "shared").c_str(), testCase.folderMode), 0);
    ASSERT_EQ(lchown((folder / "shared/out.png").c_str(), testCase.linkOwner, testCase.linkOwner), 0);
    EXPECT_EQ(saveAsUnprivileged(folder / "shared/out.png"), static_cast<int>(testCase.expected));
    EXPECT_TRUE(fs::is_symlink(folder / "shared/out.png"));
    if (testCase.expected == platform::SaveError::none)
      EXPECT_TRUE(isStripFile(folder / "mine/notes.txt"));
    else
      EXPECT_EQ(readFileBytes(folder / "mine/notes.txt"), oldFile);
    EXPECT_EQ(TempFolder::namesIn(folder / "mine"), Names{"notes.txt"});
    EXPECT_EQ(TempFolder::namesIn(folder / "shared"), Names{"out.png"});
  }
}

TEST(PngWriter, LinkReplacedFileKeepsTheDestinationsBits) {
  TempFolder folder;
  writeFile(folder / "skin.png", oldFile);
  fs::permissions(folder / "skin.png", static_cast<fs::perms>(0600));
  fs::create_symlink("skin.png", folder / "strip.png");
  Bytes rgb = gradientStrip();
  ASSERT_EQ(platform::writePngFile((folder / "strip.png").string(), rgb.data(), width, height), platform::SaveError::none);
  EXPECT_EQ(modeOf(folder / "skin.png"), static_cast<fs::perms>(0600));
}

// --- The temporary file -----------------------------------------------------------------------

// What the folder holds while the file is being written.
fs::path watchedFolder;
Names namesWhileWriting;
ssize_t writeAndLook(int fd, const void* data, std::size_t size) {
  if (namesWhileWriting.empty()) namesWhileWriting = TempFolder::namesIn(watchedFolder);
  return ::write(fd, data, size);
}

bool folderAllowsUnnamedFiles(const fs::path& folder) {
  const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (fd >= 0) close(fd);
  return fd >= 0;
}

// Where the file system allows it, the file being written has no name: a program killed then
// leaves nothing. Otherwise a named temporary file does the same work.
TEST_F(WriteShim, TheFileBeingWrittenHasNoNameWhereTheFileSystemAllows) {
  TempFolder folder;
  if (!folderAllowsUnnamedFiles(folder.path())) GTEST_SKIP() << "this file system has no O_TMPFILE";
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    writeFile(folder / "strip.png", oldFile);
    platform::useUnnamedTemporaryForTesting(unnamed);
    platform::useWriteFunctionForTesting(writeAndLook);
    watchedFolder = folder.path();
    namesWhileWriting.clear();
    Bytes rgb = noisyStrip();
    ASSERT_EQ(platform::writePngFile((folder / "strip.png").string(), rgb.data(), width, height), platform::SaveError::none);
    platform::useUnnamedTemporaryForTesting(true);
    EXPECT_EQ(namesWhileWriting.size(), unnamed ? 1u : 2u);
    EXPECT_EQ(namesWhileWriting.back(), "strip.png");
    EXPECT_EQ(folder.names(), Names{"strip.png"});
    EXPECT_TRUE(isStripFile(folder / "strip.png"));
  }
}

// The same full disk at every byte with a named temporary file.
TEST_F(WriteShim, FullDiskAtAnyByteLeavesTheOldFileWithANamedTemporary) {
  TempFolder folder;
  fs::path target = folder.path() / "strip.png";
  Bytes rgb = noisyStrip();
  platform::useUnnamedTemporaryForTesting(false);
  ASSERT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::none);
  std::size_t fileSize = readFileBytes(target).size();
  writeFile(target, oldFile);
  platform::useWriteFunctionForTesting(writeUntilFull);
  for (std::size_t allowed = 0; allowed < fileSize; allowed += allowed < 64 ? 7 : 1997) {
    bytesAllowed = allowed;
    EXPECT_EQ(platform::writePngFile(target.string(), rgb.data(), width, height), platform::SaveError::diskFull);
    EXPECT_EQ(readFileBytes(target), oldFile) << allowed;
    EXPECT_EQ(folder.names(), Names{"strip.png"}) << allowed;
  }
  platform::useUnnamedTemporaryForTesting(true);
}

// --- A save killed part way -------------------------------------------------------------------

const char* const killedSaveTarget = "VANTREL_KILLED_SAVE_TARGET";

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pid strace gives the line of the first fsync, or 0 before that line is written.
pid_t pidAtFirstFsync(const fs::path& log) {
  std::istringstream lines(readText(log));
  for (std::string line; std::getline(lines, line);)
    if (line.find("fsync(") != std::string::npos) return static_cast<pid_t>(std::atoi(line.c_str()));
  return 0;
}

// Gone, or a zombie: either way it runs no more.
bool hasEnded(pid_t pid) {
  const std::string stat = readText("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t state = stat.rfind(") ");
  return state == std::string::npos || stat[state + 2] == 'Z';
}

// This test runs itself again under strace, which holds the file's fsync for 20 s; the copy is
// killed there, when the file is complete but not yet named. Nothing may be left in the folder.
// strace keeps a process it holds stopped even after a SIGKILL (it dies when strace is gone).
TEST(KilledSave, LeavesNothingBehind) {
  if (const char* target = std::getenv(killedSaveTarget)) {
    Bytes rgb = noisyStrip();
    std::_Exit(static_cast<int>(platform::writePngFile(target, rgb.data(), width, height)));
  }
  if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  TempFolder folder, logFolder;
  if (!folderAllowsUnnamedFiles(folder.path())) GTEST_SKIP() << "this file system has no O_TMPFILE";
  writeFile(folder / "strip.png", oldFile);
  const std::string log = (logFolder / "strace.log").string(), self = fs::read_symlink("/proc/self/exe").string();
  const std::string setting = std::string(killedSaveTarget) + "=" + (folder / "strip.png").string();
  const char* argv[] = {"strace", "-f", "-o", log.c_str(), "-e", "trace=fsync", "-e", "inject=fsync:delay_enter=20s",
                        self.c_str(), "--gtest_filter=KilledSave.LeavesNothingBehind", nullptr};
  const char* envp[] = {setting.c_str(), nullptr};
  pid_t strace = 0;
  ASSERT_EQ(posix_spawnp(&strace, "strace", nullptr, nullptr, const_cast<char**>(argv), const_cast<char**>(envp)), 0);
  pid_t saving = 0;
  for (int tries = 0; tries < 200 && !(saving = pidAtFirstFsync(log)); ++tries)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_GT(saving, 0) << "the save never reached its fsync:\n" << readText(log);
  kill(saving, SIGKILL);
  kill(strace, SIGKILL);
  waitpid(strace, nullptr, 0);
  for (int tries = 0; tries < 100 && !hasEnded(saving); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  ASSERT_TRUE(hasEnded(saving));
  EXPECT_EQ(folder.names(), Names{"strip.png"});
  EXPECT_EQ(readFileBytes(folder / "strip.png"), oldFile);
}

// --- A signal during a save ---------------------------------------------------------------------

const char* const namedTemporary = "VANTREL_NAMED_TEMPORARY";

struct SignalCase {
  const char* name;
  int signal;
  bool unnamed;          // O_TMPFILE, named at its linkat; else named from the start
  const char* heldCall;  // held by strace while the temporary file has its name
  const char* hold;
};
void PrintTo(const SignalCase& signalCase, std::ostream* out) { *out << signalCase.name; }

class SignalledSave : public ::testing::TestWithParam<SignalCase> {};

// The test runs itself again under strace, which holds the save at a moment when its temporary
// file has a name; the signal is sent then, and strace is killed, which lets the save go on and
// take the signal. As the copy's subreaper the test learns how it ended: by that signal, with the
// old file as it was and nothing else in the folder.
TEST_P(SignalledSave, RemovesTheTemporaryFileAndEndsBySignal) {
  if (const char* target = std::getenv(killedSaveTarget)) {
    for (int ending : {SIGTERM, SIGINT, SIGHUP}) ::signal(ending, SIG_DFL);  // as a shell starts it
    platform::useUnnamedTemporaryForTesting(std::getenv(namedTemporary) == nullptr);
    Bytes rgb = noisyStrip();
    std::_Exit(static_cast<int>(platform::writePngFile(target, rgb.data(), width, height)));
  }
  if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
  const SignalCase& signalCase = GetParam();
  TempFolder folder, logFolder;
  if (signalCase.unnamed && !folderAllowsUnnamedFiles(folder.path())) GTEST_SKIP() << "this file system has no O_TMPFILE";
  writeFile(folder / "strip.png", oldFile);
  const std::string log = (logFolder / "strace.log").string(), self = fs::read_symlink("/proc/self/exe").string();
  const std::string setting = std::string(killedSaveTarget) + "=" + (folder / "strip.png").string();
  const std::string named = std::string(namedTemporary) + "=1";
  const std::string trace = std::string("trace=") + signalCase.heldCall;
  const std::string inject = std::string("inject=") + signalCase.heldCall + ":" + signalCase.hold + "=60s";
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  const char* argv[] = {"strace", "-f", "-o", log.c_str(), "-e", trace.c_str(), "-e", inject.c_str(),
                        self.c_str(), filter.c_str(), nullptr};
  const char* envp[] = {setting.c_str(), signalCase.unnamed ? nullptr : named.c_str(), nullptr};
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  pid_t strace = 0;
  ASSERT_EQ(posix_spawnp(&strace, "strace", nullptr, nullptr, const_cast<char**>(argv), const_cast<char**>(envp)), 0);
  pid_t saving = 0;
  for (int tries = 0; tries < 400 && !saving; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::istringstream lines(readText(log));
    for (std::string line; !saving && std::getline(lines, line);)
      if (line.find(std::string(signalCase.heldCall) + "(") != std::string::npos) saving = std::atoi(line.c_str());
  }
  if (saving > 0) kill(saving, signalCase.signal);
  kill(strace, SIGKILL);
  waitpid(strace, nullptr, 0);
  int status = 0;
  const bool ended = saving > 0 && waitpid(saving, &status, 0) == saving;
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  ASSERT_GT(saving, 0) << "the save never reached its " << signalCase.heldCall << ":\n" << readText(log);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signalCase.signal) << "status " << status;
  EXPECT_EQ(folder.names(), Names{"strip.png"});
  EXPECT_EQ(readFileBytes(folder / "strip.png"), oldFile);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, SignalledSave,
    ::testing::Values(SignalCase{"termAfterNaming", SIGTERM, true, "linkat", "delay_exit"},
                      SignalCase{"intAfterNaming", SIGINT, true, "linkat", "delay_exit"},
                      SignalCase{"hupAfterNaming", SIGHUP, true, "linkat", "delay_exit"},
                      SignalCase{"termDuringTheSyncOfANamedFile", SIGTERM, false, "fsync", "delay_enter"},
                      SignalCase{"intDuringTheSyncOfANamedFile", SIGINT, false, "fsync", "delay_enter"},
                      SignalCase{"hupDuringTheSyncOfANamedFile", SIGHUP, false, "fsync", "delay_enter"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
