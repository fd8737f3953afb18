// Small-icon skins, headless: 224 x 16 strips of 16 x 16 slots. Each slot pixel of an import is the
// exact mean of the area it covers, a skin of either size scales exactly to the other, a small skin
// opens in small mode, shown doubled, and is saved back byte for byte, and a split names each
// slot's file for its button.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/codecs/picture_store.h"
#include "strip/drop.h"
#include "strip/export.h"
#include "strip/import.h"
#include "strip/opened_skin.h"
#include "strip/skin.h"
#include "support/codec_testing.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string suffix = ".emuletoolbar.kad02.png";

// A different colour in nearly every pixel, and in every 2 x 2 block four that differ, so that a
// block's mean is none of its pixels and often needs rounding.
std::uint32_t largePattern(int x, int y) {
  return static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF) | static_cast<std::uint32_t>((x * x + y * 11) & 0xFF) << 8 |
         static_cast<std::uint32_t>((x ^ (y * 5)) & 0xFF) << 16;
}

std::uint32_t smallPattern(int x, int y) {
  return static_cast<std::uint32_t>((x + y * 13) & 0xFF) | static_cast<std::uint32_t>((x * 3 ^ y) & 0xFF) << 8 |
         static_cast<std::uint32_t>((255 - x) & 0xFF) << 16;
}

std::uint32_t stripGrey(int, int) { return 0x404040; }

// The mean of the 2 x 2 block of largePattern that small pixel (x, y) covers, each channel
// rounded half up, worked out here from the pixels.
std::uint32_t blockMean(int x, int y) {
  std::uint32_t mean = 0;
  for (int shift : {0, 8, 16}) {
    std::uint32_t sum = 0;
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) sum += largePattern(2 * x + dx, 2 * y + dy) >> shift & 0xFF;
    mean |= (sum + 2) / 4 << shift;
  }
  return mean;
}

class SmallSkin : public testing::Test {
 protected:
  void SetUp() override { resetProgram(); }

  // The strip is width x height, and its pixel (x, y) is colourAt(x, y).
  void expectStrip(int width, int height, const std::function<std::uint32_t(int, int)>& colourAt) {
    ASSERT_EQ(stripWidth(), width);
    ASSERT_EQ(stripHeight(), height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) ASSERT_EQ(stripPixel(x, y), colourAt(x, y)) << x << "," << y;
  }

  // A skin of that size, written by the program itself, so that its bytes are the ones a save gives.
  std::string writeSkin(const std::string& name, int size, std::uint32_t (*colourAt)(int, int)) {
    createStrip(size);
    fillStrip(colourAt);
    const std::string path = (folder / (name + suffix)).string();
    EXPECT_TRUE(saveStripTo(path).ok());
    createStrip(largeSlotSize);
    return path;
  }

  TempFolder folder;
};

TEST_F(SmallSkin, ImportGivesEachPixelTheMeanOfItsBlock) {
  const std::string large = (folder / "large.png").string(), small = (folder / "small.png").string();
  writePngPicture(large, 32, 32, largePattern);
  writePngPicture(small, 16, 16, smallPattern);
  createStrip(smallSlotSize);
  std::string whyNot;
  ASSERT_TRUE(loadPictureIntoSlot(large, 3, whyNot)) << whyNot;
  ASSERT_TRUE(loadPictureIntoSlot(small, 5, whyNot)) << whyNot;
  expectStrip(224, 16, [](int x, int y) -> std::uint32_t {
    if (x / 16 == 3) return blockMean(x - 48, y);
    if (x / 16 == 5) return smallPattern(x - 80, y);  // pixel for pixel
    return 0;
  });
}

TEST_F(SmallSkin, ReturnInSmallModeImportsAtSixteen) {
  const std::string large = (folder / "large.png").string();
  writePngPicture(large, 32, 32, largePattern);
  createStrip(smallSlotSize);
  answerDialogs({{platform::DialogOutcome::chosen, large}});
  runFrameWithKeys({x11Key::returnKey});
  runFrameWithKeys({});
  expectStrip(224, 16, [](int x, int y) { return x < 16 ? blockMean(x, y) : 0u; });
}

TEST_F(SmallSkin, LargeSkinScaledDownIsTheMeanOfEachBlock) {
  const std::string path = (folder / ("large" + suffix)).string();
  writePngPicture(path, 448, 32, largePattern);
  std::string whyNot;
  ASSERT_TRUE(loadSkinIntoStrip(path, whyNot, smallSlotSize)) << whyNot;
  expectStrip(224, 16, blockMean);
}

TEST_F(SmallSkin, SmallSkinScaledUpDoublesEachPixel) {
  const std::string path = (folder / ("small" + suffix)).string();
  writePngPicture(path, 224, 16, smallPattern);
  std::string whyNot;
  ASSERT_TRUE(loadSkinIntoStrip(path, whyNot, largeSlotSize)) << whyNot;
  expectStrip(448, 32, [](int x, int y) { return smallPattern(x / 2, y / 2); });
}

TEST_F(SmallSkin, RefusedSkinKeepsTheStripAndItsSize) {
  const std::string path = (folder / ("odd" + suffix)).string();
  writePngPicture(path, 224, 17, smallPattern);
  createStrip(smallSlotSize);
  fillStrip(stripGrey);
  std::string whyNot;
  EXPECT_FALSE(loadSkinIntoStrip(path, whyNot, largeSlotSize));
  EXPECT_EQ(whyNot, "A skin is 448 x 32 or 224 x 16 pixels; this picture is 224 x 17.");
  expectStrip(224, 16, stripGrey);
}

// On the screen the strip keeps its 448 x 32 place, each small pixel a 2 x 2 block; the cursor
// ring is the large one.
TEST_F(SmallSkin, OpensInSmallModeShownDoubledAndSavesBackExactly) {
  const std::string skin = writeSkin("small", smallSlotSize, smallPattern);
  const Bytes original = readFileBytes(skin);
  fillStrip(stripGrey);
  ASSERT_TRUE(openSkin(skin));
  expectStrip(224, 16, smallPattern);
  runFrames(1);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 448; ++x) {
      const bool ring = x < 32 && (x == 0 || x == 31 || y == 0 || y == 31);
      ASSERT_EQ(surfacePixel(x, stripTop + y), ring ? 0x00FF00 : smallPattern(x / 2, y / 2)) << x << "," << y;
    }
  fs::remove(skin);
  answerDialogs({{platform::DialogOutcome::chosen, (folder / "small").string()}});
  runFrameWithKeys({x11Key::s});
  runFrameWithKeys({});
  EXPECT_EQ(readFileBytes(skin), original);
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(SmallSkin, LargeSkinBringsTheLargeSizeBack) {
  const std::string large = writeSkin("large", largeSlotSize, largePattern);
  createStrip(smallSlotSize);
  ASSERT_TRUE(openSkin(large));
  expectStrip(448, 32, largePattern);
}

// Named on the command line, any picture of a skin's size is a skin; a drop needs the skin's name
// too, and puts a plain-named one into a slot.
TEST_F(SmallSkin, FirstSkinAmongTheFilesSetsTheSizeAndPicturesFillTheSlots) {
  const std::string skin = (folder / "plain.png").string(), picture = (folder / "picture.png").string();
  writePngPicture(skin, 224, 16, smallPattern);
  writePngPicture(picture, 32, 32, largePattern);
  importFilesIntoSlots({picture, skin}, 0, isSkinPicture);
  expectStrip(224, 16, [](int x, int y) { return x < 16 ? blockMean(x, y) : smallPattern(x, y); });
  EXPECT_EQ(currentSlot, 0);

  createStrip(largeSlotSize);
  importFilesIntoSlots({picture, skin}, 0, isSkinFile);
  EXPECT_EQ(stripWidth(), 448);
  EXPECT_EQ(stripPixel(0, 0), largePattern(0, 0));
  EXPECT_NE(stripPixel(32, 0), 0u) << "the plain-named skin did not go into slot 2";
  EXPECT_TRUE(shownMessages().empty());
}

TEST_F(SmallSkin, SplitNamesEachFileForItsButtonAtTheSlotSize) {
  const std::string skin = writeSkin("small", smallSlotSize, smallPattern);
  ASSERT_TRUE(openSkin(skin));
  const fs::path slotFolder = folder / "slots";
  ASSERT_TRUE(saveSlotsAsPictures(slotFolder.string()).status.ok());
  const char* const names[] = {
      "slot-01-connect.png",     "slot-02-disconnect.png", "slot-03-stop-connecting.png", "slot-04-kad.png",
      "slot-05-servers.png",     "slot-06-transfers.png",  "slot-07-search.png",          "slot-08-shared-files.png",
      "slot-09-messages.png",    "slot-10-irc.png",        "slot-11-statistics.png",      "slot-12-options.png",
      "slot-13-tools.png",       "slot-14-help.png",
  };
  EXPECT_EQ(std::distance(fs::directory_iterator(slotFolder), fs::directory_iterator()), slotCount);
  for (int slot = 0; slot < slotCount; ++slot) {
    const fs::path file = slotFolder / names[slot];
    const platform::PictureStatus status = platform::loadPicture(workingPicture, file.string());
    platform::freePicture(workingPicture);
    EXPECT_TRUE(status.ok()) << file;
    EXPECT_EQ(status.width, 16) << file;
    EXPECT_EQ(status.height, 16) << file;
  }
}

TEST(SlotTitle, NumbersFromOneWithTheButton) {
  EXPECT_EQ(slotTitle(0), "1 Connect");
  EXPECT_EQ(slotTitle(3), "4 Kad");
  EXPECT_EQ(slotTitle(7), "8 Shared files");
  EXPECT_EQ(slotTitle(13), "14 Help");
}

}  // namespace
