// The import as the editor runs it, headless, with the open dialog answered through its seam: the
// dialog's set-up, which strip columns change, and that a cancel or a failed load keeps the slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/codec_testing.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"
#include "strip/import.h"

using namespace testing_support;

namespace {

std::uint32_t stripPattern(int x, int y) { return (x * 5 + 1) % 256 | ((y * 7 + 2) % 256) << 8 | ((x ^ y) % 256) << 16; }

// A different colour in every pixel, as RgbColor.
std::uint32_t picturePattern(int x, int y) { return (x * 8) | (y * 8) << 8 | ((x + y) * 4 % 256) << 16; }

// Writes a picture under any name into the folder; returns its path.
std::string writePng(const TempFolder& folder, const std::string& name, int width, int height,
                     std::uint32_t (*colourAt)(int, int)) {
  const std::string path = (folder / name).string();
  writePngPicture(path, width, height, colourAt);
  return path;
}

class Import : public testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    fillStrip(stripPattern);
  }

  // Presses Return for one frame with the dialog answering the path, then releases it.
  void importWithReturn(const std::string& path) {
    answerDialogs({{platform::DialogOutcome::chosen, path}});
    runFrameWithKeys({x11Key::returnKey});
    runFrameWithKeys({});
  }

  // Columns outside [left, right] still hold the strip pattern.
  void expectUnchangedOutside(int left, int right) {
    for (int y = 0; y < stripHeight(); ++y)
      for (int x = 0; x < stripWidth(); ++x) {
        if (x >= left && x <= right) continue;
        ASSERT_EQ(stripPixel(x, y), stripPattern(x, y)) << x << "," << y;
      }
  }

  TempFolder folder_;
};

TEST_F(Import, DialogIsTheSingleImagesFilterWithAnEmptyName) {
  runFrameWithKeys({x11Key::returnKey});
  ASSERT_EQ(dialogRequests().size(), 1u);
  const platform::DialogRequest& request = dialogRequests()[0];
  EXPECT_EQ(request.kind, platform::DialogKind::open);
  EXPECT_EQ(request.title, "Open picture");
  EXPECT_EQ(request.initialName, "");
  EXPECT_EQ(request.filterName, "Images");
  EXPECT_EQ(request.patterns, "*.png *.jpeg *.tga *.bmp *.jpg *.gif *.webp *.svg *.svgz *.ico *.cur");
}

TEST_F(Import, PictureLandsExactlyInTheCurrentSlotOnly) {
  const std::string path = writePng(folder_, "exact.png", 32, 32, picturePattern);
  for (int slot : {13, 0}) {
    currentSlot = slot;
    importWithReturn(path);
    EXPECT_EQ(currentSlot, slot);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(stripPixel(32 * slot + x, y), picturePattern(x, y)) << x << "," << y;
    if (slot == 13) expectUnchangedOutside(416, 447);
  }
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(Import, OnePixelPictureFillsTheSlotAndNameDoesNotDecideTheFormat) {
  currentSlot = 4;
  importWithReturn(writePng(folder_, "dot.jpg", 1, 1, [](int, int) -> std::uint32_t { return 0x3366CC; }));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(stripPixel(128 + x, y), 0x3366CCu);
  expectUnchangedOutside(128, 159);
}

TEST_F(Import, ImportRunsInTheFrameOfTheKeyAndShowsFromTheNextFrame) {
  const std::string path = writePng(folder_, "red.png", 2, 3, [](int, int) -> std::uint32_t { return 0x0000FF; });
  answerDialogs({{platform::DialogOutcome::chosen, path}});
  runFrameWithKeys({x11Key::returnKey});
  EXPECT_EQ(stripPixel(10, 10), 0x0000FFu);
  EXPECT_EQ(surfacePixel(10, 42), stripPattern(10, 10)) << "the frame of the import shows the strip as it was";
  runFrameWithKeys({});
  EXPECT_EQ(surfacePixel(10, 42), 0x0000FFu);
}

TEST_F(Import, ReturnWithSOpensOnlyTheOpenDialog) {
  runFrameWithKeys({x11Key::returnKey, x11Key::s});
  ASSERT_EQ(dialogRequests().size(), 1u);
  EXPECT_EQ(dialogRequests()[0].kind, platform::DialogKind::open);
}

TEST_F(Import, CancelKeepsTheSlotSilently) {
  runFrameWithKeys({x11Key::returnKey});
  expectUnchangedOutside(-1, -1);
  EXPECT_TRUE(shownMessages().empty());
}

struct FailedLoad {
  const char* name;
  Bytes bytes;  // written as the file; none for a missing file
  bool createFile;
  const char* reason;
};

// An 18-byte TGA header of a 3x2 8-bit greyscale picture, with its 6 pixels.
const Bytes greyscaleTga = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 8, 0, 1, 2, 3, 4, 5, 6};

class ImportFailure : public Import, public testing::WithParamInterface<FailedLoad> {};

TEST_P(ImportFailure, KeepsTheSlotAndSaysWhy) {
  const FailedLoad& failure = GetParam();
  const std::string path = (folder_ / "picture.png").string();
  if (failure.createFile) writeFile(path, failure.bytes);
  currentSlot = 6;
  importWithReturn(path);
  expectUnchangedOutside(-1, -1);
  ASSERT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(shownMessages()[0].title, "Open picture");
  EXPECT_EQ(shownMessages()[0].text, "Could not load \"" + path + "\".\n" + failure.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImportFailure,
    testing::Values(FailedLoad{"MissingFile", {}, false, "The file does not exist."},
                    FailedLoad{"EmptyFile", {}, true, "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture."},
                    FailedLoad{"GreyscaleTga", greyscaleTga, true,
                               "Colour-mapped and greyscale TGA pictures are not supported."},
                    FailedLoad{"Text", Bytes{'h', 'e', 'l', 'l', 'o', '\n'}, true,
                               "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture."}),
    [](const testing::TestParamInfo<FailedLoad>& info) { return info.param.name; });

// Past the system's own limits (a name of 255 bytes, a path of 4095), not before them.
TEST_F(Import, PathOverTheSystemsLimitIsReported) {
  const std::string name = "/tmp/" + std::string(300, 'x') + ".png";
  std::string path = "/tmp";
  while (path.size() < 4100) path += "/" + std::string(200, 'd');
  for (const std::string& tooLong : {name, path + "/x.png"}) {
    importWithReturn(tooLong);
    expectUnchangedOutside(-1, -1);
    ASSERT_FALSE(shownMessages().empty());
    EXPECT_EQ(shownMessages().back().text, "Could not load \"" + tooLong + "\".\nThe file name is too long.");
  }
  EXPECT_EQ(shownMessages().size(), 2u);
}

}  // namespace
