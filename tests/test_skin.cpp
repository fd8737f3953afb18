// Opening an existing skin into the strip, headless: its pixels copied one to one, the "Open skin"
// box for a file that is no skin, and the save dialog then offering the skin back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "support/codec_testing.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"
#include "strip/export.h"
#include "strip/opened_skin.h"
#include "strip/skin.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string suffix = ".emuletoolbar.kad02.png";

// A different colour in every pixel of a 448x32 picture.
std::uint32_t skinPattern(int x, int y) {
  return static_cast<std::uint32_t>((x * 3 + y) & 0xFF) | static_cast<std::uint32_t>(((x >> 2) ^ (y * 9)) & 0xFF) << 8 |
         static_cast<std::uint32_t>((x + y * 5) & 0xFF) << 16;
}

std::uint32_t stripGrey(int, int) { return 0x404040; }

class Skin : public testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    fillStrip(stripGrey);
  }
  void expectStripIs(std::uint32_t (*colourAt)(int, int)) {
    for (int y = 0; y < stripHeight(); ++y)
      for (int x = 0; x < stripWidth(); ++x) ASSERT_EQ(stripPixel(x, y), colourAt(x, y)) << x << "," << y;
  }
  TempFolder folder;
};

TEST_F(Skin, PixelsAreCopiedOneToOne) {
  const std::string path = (folder / ("blue" + suffix)).string();
  writePngPicture(path, stripWidth(), stripHeight(), skinPattern);
  EXPECT_TRUE(openSkin(path));
  expectStripIs(skinPattern);
  EXPECT_TRUE(shownMessages().empty());
}

// On a 16-bit screen the strip keeps the top 5, 6 and 5 bits, as every plot does.
TEST_F(Skin, SixteenBitStripReducesThePixels) {
  resetProgram(16);
  const std::string path = (folder / ("deep" + suffix)).string();
  writePngPicture(path, stripWidth(), stripHeight(), skinPattern);
  EXPECT_TRUE(openSkin(path));
  std::uint32_t reduced[2] = {stripPixel(0, 0), stripPixel(447, 31)};
  resetProgram(32);
  for (auto [colour, x, y] : {std::tuple{reduced[0], 0, 0}, std::tuple{reduced[1], 447, 31}})
    EXPECT_EQ(colour, skinPattern(x, y) & 0xF8FCF8) << x << "," << y;
}

struct RefusedSkin {
  const char* name;
  int width, height;  // a PNG of that size, or none when 0
  const char* reason;
};

class SkinRefusal : public Skin, public testing::WithParamInterface<RefusedSkin> {};

TEST_P(SkinRefusal, KeepsTheStripAndSaysWhy) {
  const RefusedSkin& refused = GetParam();
  const std::string path = (folder / ("x" + suffix)).string();
  if (refused.width) writePngPicture(path, refused.width, refused.height, skinPattern);
  EXPECT_FALSE(openSkin(path));
  expectStripIs(stripGrey);
  ASSERT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(shownMessages()[0].title, "Open skin");
  EXPECT_EQ(shownMessages()[0].text, "Could not open the skin \"" + path + "\".\n" + refused.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SkinRefusal,
    testing::Values(RefusedSkin{"Missing", 0, 0, "The file does not exist."},
                    RefusedSkin{"TooSmall", 300, 200, "A skin is 448 x 32 or 224 x 16 pixels; this picture is 300 x 200."},
                    RefusedSkin{"Transposed", 32, 448, "A skin is 448 x 32 or 224 x 16 pixels; this picture is 32 x 448."},
                    RefusedSkin{"OneSlot", 32, 32, "A skin is 448 x 32 or 224 x 16 pixels; this picture is 32 x 32."},
                    RefusedSkin{"OneColumnMore", 449, 32, "A skin is 448 x 32 or 224 x 16 pixels; this picture is 449 x 32."}),
    [](const testing::TestParamInfo<RefusedSkin>& info) { return info.param.name; });

TEST_F(Skin, DamagedFileIsRefusedWithTheReaderReason) {
  const std::string path = (folder / ("cut" + suffix)).string();
  writePngPicture(path, stripWidth(), stripHeight(), skinPattern);
  Bytes bytes = readFileBytes(path);
  bytes[bytes.size() - 20] ^= 0x55;  // inside the last IDAT: its checksum no longer matches
  writeFile(path, bytes);
  EXPECT_FALSE(openSkin(path));
  expectStripIs(stripGrey);
  ASSERT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(shownMessages()[0].text,
            "Could not open the skin \"" + path + "\".\nThe picture's data is damaged: a checksum does not match.");
}

// A skin this program wrote, opened (by a relative name), S, and the dialog's own offer accepted
// as it stands: the same file comes back byte for byte.
TEST_F(Skin, SaveDialogOffersTheSkinBackAndRewritesItExactly) {
  fillStrip(skinPattern);
  const fs::path skin = folder / ("mine" + suffix);
  ASSERT_TRUE(saveStripTo(skin.string()).ok());
  const Bytes original = readFileBytes(skin);
  fillStrip(stripGrey);
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  EXPECT_TRUE(openSkin("mine" + suffix));
  fs::current_path(previous);
  fs::remove(skin);

  answerDialogs({{platform::DialogOutcome::chosen, "mine"}});
  runFrameWithKeys({x11Key::s});
  runFrameWithKeys({});
  ASSERT_EQ(dialogRequests().size(), 1u);
  EXPECT_EQ(dialogRequests()[0].kind, platform::DialogKind::save);
  EXPECT_EQ(dialogRequests()[0].folder, folder.path().string());
  EXPECT_EQ(dialogRequests()[0].initialName, "mine");
  EXPECT_EQ(readFileBytes(skin), original);
  EXPECT_TRUE(shownMessages().empty());
}

// A split on a read-only disk says what a save there says, whether the split makes the slots'
// folder or finds it made, and leaves the disk as it was.
TEST_F(Skin, SplitOnAReadOnlyDiskSaysWhatTheSaveSays) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a read-only tmpfs needs root";
  fillStrip(skinPattern);
  TempFolder disk;
  ASSERT_TRUE(disk.makeReadOnly([&] { fs::create_directory(disk / "made"); }));
  const platform::SaveStatus save = saveStripTo((disk / ("x" + suffix)).string());
  EXPECT_EQ(platform::describeSaveStatus(save), "The disk is read-only.");
  for (const char* slotFolder : {"new", "made"}) {
    SCOPED_TRACE(slotFolder);
    const SlotSaving split = saveSlotsAsPictures((disk / slotFolder).string());
    EXPECT_EQ(platform::describeSaveStatus(split.status), platform::describeSaveStatus(save));
  }
  EXPECT_EQ(disk.names(), std::vector<std::string>{"made"});
  EXPECT_TRUE(TempFolder::namesIn(disk / "made").empty());
}

}  // namespace
