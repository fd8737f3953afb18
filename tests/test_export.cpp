// The S key's save, run in the headless program with the dialog answered through the seam: the
// dialog it asks for, the name the file gets, the pixels in it, and the message when it fails.
#include <gtest/gtest.h>
#include <png.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/codecs/png_writer.h"
#include "platform/image_writer.h"
#include "support/codec_testing.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

using Names = std::vector<std::string>;
const std::string suffix = ".emuletoolbar.kad02.png";

// A different colour in every pixel of the strip, position by position.
std::uint32_t variedColour(int x, int y) {
  return static_cast<std::uint32_t>(x & 0xFF) | static_cast<std::uint32_t>(y * 8 + (x >> 8)) << 8 |
         static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF) << 16;
}

// The file's pixels as RgbColor, or nothing when libpng cannot read it as a 448x32 picture.
std::vector<std::uint32_t> readSkinFile(const fs::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (image.width != static_cast<png_uint_32>(stripWidth()) || image.height != static_cast<png_uint_32>(stripHeight()) ||
      !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return {};
  std::vector<std::uint32_t> pixels;
  for (std::size_t i = 0; i < rgb.size(); i += 3) pixels.push_back(rgb[i] | rgb[i + 1] << 8 | rgb[i + 2] << 16);
  return pixels;
}

std::vector<std::uint32_t> stripPixels() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) pixels.push_back(stripPixel(x, y));
  return pixels;
}

// Each test runs in a fresh current folder, with a Wine prefix that has the client's skins folder.
class Export : public ::testing::Test {
 protected:
  void SetUp() override {
    previousFolder = fs::current_path();
    fs::create_directory(work / "current");
    fs::current_path(work / "current");
    fs::create_directories(skins());
    setenv("WINEPREFIX", (work / "prefix").c_str(), 1);
    resetProgram();
    fillStrip(variedColour);
  }
  void TearDown() override {
    fs::current_path(previousFolder);
    unsetenv("WINEPREFIX");
    platform::useWriteFunctionForTesting(nullptr);
  }
  fs::path skins() const { return work / "prefix/drive_c/Program Files/eMule/skins"; }
  fs::path current() const { return work / "current"; }

  // One press of S, answered by the dialog seam.
  void pressSave(platform::DialogResult answer) {
    answerDialogs({answer});
    runFrameWithKeys({x11Key::s});
    runFrameWithKeys({});
  }

  TempFolder work;
  fs::path previousFolder;
};

platform::DialogResult chosen(const fs::path& path) { return {platform::DialogOutcome::chosen, path.string()}; }

TEST_F(Export, AsksForAPngNameInTheSkinsFolder) {
  pressSave({});
  ASSERT_EQ(dialogRequests().size(), 1u);
  const platform::DialogRequest& request = dialogRequests()[0];
  EXPECT_EQ(request.kind, platform::DialogKind::save);
  EXPECT_EQ(request.title, "Save ");
  EXPECT_EQ(request.folder, skins().string());
  EXPECT_EQ(request.initialName, "");
  EXPECT_EQ(request.filterName, "png");
  EXPECT_EQ(request.patterns, "*.png");
}

// Without the client's folder in the Wine prefix ($WINEPREFIX, else ~/.wine) the dialog opens in
// the current folder.
TEST_F(Export, StartFolderFollowsTheWinePrefix) {
  const char* home = std::getenv("HOME");
  std::string previousHome = home ? home : "";
  fs::create_directories(work / "home/.wine/drive_c/Program Files/eMule/skins");
  setenv("HOME", (work / "home").c_str(), 1);
  unsetenv("WINEPREFIX");
  pressSave({});
  fs::remove_all(work / "home/.wine");
  pressSave({});
  setenv("WINEPREFIX", (work / "nowhere").c_str(), 1);
  pressSave({});
  setenv("HOME", previousHome.c_str(), 1);
  ASSERT_EQ(dialogRequests().size(), 3u);
  EXPECT_EQ(dialogRequests()[0].folder, (work / "home/.wine/drive_c/Program Files/eMule/skins").string());
  EXPECT_EQ(dialogRequests()[1].folder, current().string());
  EXPECT_EQ(dialogRequests()[2].folder, current().string());
}

TEST_F(Export, OnePressOfSSavesOnce) {
  answerDialogs({chosen(skins() / "a"), chosen(skins() / "b")});
  runFrameWithKeys({x11Key::s});
  runFrameWithKeys({x11Key::s});
  runFrameWithKeys({x11Key::s});
  EXPECT_EQ(dialogRequests().size(), 1u);
  EXPECT_EQ(keyLatch, 1);
}

TEST_F(Export, CancelWritesNothing) {
  writeFile(current() / suffix, {'k', 'e', 'e', 'p'});
  writeFile(skins() / suffix, {'k', 'e', 'e', 'p'});
  pressSave({});
  EXPECT_EQ(readFileBytes(current() / suffix), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(readFileBytes(skins() / suffix), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_EQ(work.names(), (Names{"current", "prefix"}));
  EXPECT_TRUE(shownMessages().empty());
}

struct NamingCase {
  const char* typed;
  bool withFolder;      // typed as a full path in the skins folder, else a bare name
  const char* written;  // the file that gets the strip
};
void PrintTo(const NamingCase& naming, std::ostream* out) { *out << naming.typed; }

class Naming : public Export, public ::testing::WithParamInterface<NamingCase> {};

// An old skin sits in the folder: only the row that picks it may change it.
TEST_P(Naming, WritesTheStripUnderTheSkinName) {
  const std::string old = "old.emuletoolbar.kad02.png";
  writeFile(skins() / old, {'o', 'l', 'd'});
  pressSave(chosen(GetParam().withFolder ? skins() / GetParam().typed : fs::path(GetParam().typed)));
  EXPECT_TRUE(shownMessages().empty());
  Names expected = {old, GetParam().written};
  std::sort(expected.begin(), expected.end());
  expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
  EXPECT_EQ(TempFolder::namesIn(skins()), expected);
  EXPECT_TRUE(TempFolder::namesIn(current()).empty());
  if (GetParam().written != old) {
    EXPECT_EQ(readFileBytes(skins() / old), (Bytes{'o', 'l', 'd'}));
  }
  std::vector<std::uint32_t> pixels = readSkinFile(skins() / GetParam().written);
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(stripWidth() * stripHeight()));
  EXPECT_EQ(pixels, stripPixels());
}

INSTANTIATE_TEST_SUITE_P(
    Names, Naming,
    ::testing::Values(NamingCase{"mybar", false, "mybar.emuletoolbar.kad02.png"},
                      NamingCase{"mybar", true, "mybar.emuletoolbar.kad02.png"},
                      NamingCase{"bar.png", true, "bar.png.emuletoolbar.kad02.png"},
                      NamingCase{"bar.emuletoolbar.kad02", true, "bar.emuletoolbar.kad02.emuletoolbar.kad02.png"},
                      NamingCase{"old.emuletoolbar.kad02.png", true, "old.emuletoolbar.kad02.png"},
                      NamingCase{"Blue.eMuleToolBar.KAD02.png", true, "Blue.eMuleToolBar.KAD02.png"},
                      NamingCase{"bar.emuletoolbar.kad02.pngs", true, "bar.emuletoolbar.kad02.pngs.emuletoolbar.kad02.png"},
                      NamingCase{"bar.\xC3\x89muletoolbar.kad02.png", true,
                                 "bar.\xC3\x89muletoolbar.kad02.png.emuletoolbar.kad02.png"}),
    [](const auto& info) { return std::to_string(info.index); });

// The strip as it is when S is pressed, and what the file must then hold.
struct SavedStripCase {
  const char* name;
  void (*prepare)();
  std::uint32_t (*expected)(int x, int y);
};
void PrintTo(const SavedStripCase& saved, std::ostream* out) { *out << saved.name; }

class SavedStrip : public Export, public ::testing::WithParamInterface<SavedStripCase> {};

TEST_P(SavedStrip, FileHoldsThePixels) {
  GetParam().prepare();
  pressSave(chosen(skins() / "strip"));
  const std::vector<std::uint32_t> pixels = readSkinFile(skins() / ("strip" + suffix));
  resetProgram();
  ASSERT_EQ(pixels.size(), static_cast<std::size_t>(stripWidth() * stripHeight()));
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) ASSERT_EQ(pixels[y * stripWidth() + x], GetParam().expected(x, y)) << x << "," << y;
}

// The file holds the strip, not the screen: slot n at x = 32n, the top row first, and neither the
// help line nor the cursor box.
void cursorOnTheLastSlot() { currentSlot = 13; }

void freshStrip() { resetProgram(); }
std::uint32_t black(int, int) { return 0; }

// On a 16-bit screen the strip holds 5-6-5 pixels; their low bits come out zero.
void sixteenBitStripHalfWhite() {
  resetProgram(16);
  fillStrip([](int x, int) -> std::uint32_t { return x < 224 ? 0xFFFFFF : 0x000000; });
}
std::uint32_t halfWhiteAt16Bits(int x, int) { return x < 224 ? 248u | 252u << 8 | 248u << 16 : 0u; }

INSTANTIATE_TEST_SUITE_P(
    Strips, SavedStrip,
    ::testing::Values(SavedStripCase{"pixelForPixel", cursorOnTheLastSlot, variedColour},
                      SavedStripCase{"freshStripIsBlack", freshStrip, black},
                      SavedStripCase{"sixteenBitWhiteIs248_252_248", sixteenBitStripHalfWhite, halfWhiteAt16Bits}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Failures ---------------------------------------------------------------------------------

ssize_t diskAlwaysFull(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}

// Each case sets up where the save goes (an old skin there, if the folder still exists) and what
// the dialog answers; false skips.
struct FailureCase {
  const char* name;
  bool (*prepare)(TempFolder& folder, fs::path& answer);
  const char* reason;
};
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

const Bytes oldSkin = {'o', 'l', 'd', ' ', 's', 'k', 'i', 'n'};

void putOldSkin(const fs::path& folder) { writeFile(folder / ("x" + suffix), oldSkin); }

bool removeFolder(TempFolder& folder, fs::path& answer) {
  fs::create_directory(folder / "gone");
  putOldSkin(folder / "gone");
  fs::remove_all(folder / "gone");
  answer = folder / "gone/x";
  return true;
}

bool makeReadOnly(TempFolder& folder, fs::path& answer) {
  answer = folder / "x";
  return folder.makeReadOnly([&] { putOldSkin(folder.path()); });
}

bool fillDisk(TempFolder& folder, fs::path& answer) {
  answer = folder / "x";
  if (!folder.mountTmpfs("64k")) return false;  // needs root; the next case covers a full disk without
  putOldSkin(folder.path());
  folder.fillUp("filler");
  return true;
}

bool failEveryWrite(TempFolder& folder, fs::path& answer) {
  answer = folder / "x";
  putOldSkin(folder.path());
  platform::useWriteFunctionForTesting(diskAlwaysFull);
  return true;
}

bool chooseAFolder(TempFolder& folder, fs::path& answer) {
  answer = folder / "y";
  fs::create_directory(folder / ("y" + suffix));
  return true;
}

// 120 characters but 240 bytes: with the suffix the name is over the file system's 255 bytes.
bool chooseTooLongAName(TempFolder& folder, fs::path& answer) {
  std::string name;
  for (int i = 0; i < 120; ++i) name += "\xC3\xBC";  // u with diaeresis
  answer = folder / name;
  return true;
}

// Folders of 200 bytes that do not exist, past the 4095 bytes the system takes for a path.
bool chooseTooLongAPath(TempFolder& folder, fs::path& answer) {
  answer = folder.path();
  while (answer.string().size() < 4100) answer /= std::string(200, 'd');
  answer /= "x";
  return true;
}

class SaveFailure : public Export, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SaveFailure, IsReportedAndChangesNothing) {
  TempFolder folder;
  fs::path answer;
  if (!GetParam().prepare(folder, answer)) GTEST_SKIP() << "this case needs root";
  Names namesBefore = folder.names();
  currentSlot = 6;
  std::vector<std::uint32_t> stripBefore = stripPixels();
  pressSave(chosen(answer));
  ASSERT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(shownMessages()[0].title, "Save ");
  EXPECT_EQ(shownMessages()[0].text,
            "Could not save the strip to \"" + answer.string() + suffix + "\".\n" + GetParam().reason);
  EXPECT_EQ(folder.names(), namesBefore);
  std::error_code tooLong;
  if (fs::exists(answer.parent_path() / ("x" + suffix), tooLong)) {
    EXPECT_EQ(readFileBytes(answer.parent_path() / ("x" + suffix)), oldSkin);
  }
  EXPECT_EQ(stripPixels(), stripBefore);
  EXPECT_EQ(currentSlot, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailure,
    ::testing::Values(FailureCase{"folderRemoved", removeFolder, "The folder does not exist."},
                      FailureCase{"readOnly", makeReadOnly,
                                  geteuid() == 0 ? "The disk is read-only." : "Permission denied."},
                      FailureCase{"targetIsAFolder", chooseAFolder, "A folder has that name."},
                      FailureCase{"nameTooLong", chooseTooLongAName, "The file name is too long."},
                      FailureCase{"fullDisk", fillDisk, "No space left on device."},
                      FailureCase{"everyWriteFails", failEveryWrite, "No space left on device."},
                      FailureCase{"pathTooLong", chooseTooLongAPath, "The file name is too long."}),
    [](const auto& info) { return std::string(info.param.name); });

// After a failed save the program goes on: the next S saves.
TEST_F(Export, SavesAgainAfterAFailure) {
  pressSave(chosen(work / "gone/x"));
  pressSave(chosen(skins() / "x"));
  EXPECT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(readSkinFile(skins() / ("x" + suffix)), stripPixels());
}

// Pictures imported with Return into the first and the last slot come back from the saved file in
// their columns, the rest of the strip as it was.
TEST_F(Export, ImportedSlotsRoundTripThroughTheFile) {
  const std::string first = (work / "first.png").string(), last = (work / "last.png").string();
  writePngPicture(first, 32, 32, [](int x, int y) -> std::uint32_t { return x * 8 | (255 - y * 8) << 8 | 0x400000; });
  writePngPicture(last, 1, 1, [](int, int) -> std::uint32_t { return 0x0080FF; });
  answerDialogs({{platform::DialogOutcome::chosen, first}});
  runFrameWithKeys({x11Key::returnKey});
  runFrameWithKeys({});
  currentSlot = lastSlot;
  answerDialogs({{platform::DialogOutcome::chosen, last}});
  runFrameWithKeys({x11Key::returnKey});
  runFrameWithKeys({});
  pressSave({platform::DialogOutcome::chosen, "both"});

  const std::vector<std::uint32_t> saved = readSkinFile(skins() / ("both" + suffix));
  ASSERT_EQ(saved.size(), static_cast<std::size_t>(stripWidth() * stripHeight()));
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) {
      std::uint32_t expected = variedColour(x, y);
      if (x < 32) expected = x * 8 | (255 - y * 8) << 8 | 0x400000;
      if (x >= 416) expected = 0x0080FF;
      ASSERT_EQ(saved[y * stripWidth() + x], expected) << x << "," << y;
    }
}

// One plain sentence a reason, no two alike, the image writer's own and the file writer's; a new
// kind belongs here.
TEST(SaveErrors, EachKindHasItsOwnSentence) {
  using platform::ImageError;
  using platform::SaveError;
  using platform::SaveStatus;
  const SaveStatus every[] = {{ImageError::noImage},         {ImageError::noWriter},
                              {{}, SaveError::folderMissing}, {{}, SaveError::accessDenied},
                              {{}, SaveError::readOnly},      {{}, SaveError::diskReadOnly},
                              {{}, SaveError::folderHasName}, {{}, SaveError::notRegularFile},
                              {{}, SaveError::linkOfAnotherUser}, {{}, SaveError::tooManyLinks},
                              {{}, SaveError::notAFolder},    {{}, SaveError::diskFull},
                              {{}, SaveError::nameTooLong},   {{}, SaveError::writeFailed}};
  std::set<std::string> sentences;
  for (const SaveStatus& status : every) {
    const std::string sentence = platform::describeSaveStatus(status);
    SCOPED_TRACE(sentence);
    ASSERT_GT(sentence.size(), 1u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(sentence.front())));
    EXPECT_EQ(sentence.back(), '.');
    EXPECT_TRUE(sentences.insert(sentence).second) << "said for another kind too";
  }
  EXPECT_EQ(platform::describeSaveError(SaveError::notRegularFile), "This is not a regular file.");
}

}  // namespace
