// Files dropped on the main window, headless: drop events sent to the window as a drag would
// deliver them, then the frames that take them. Where the drop lands picks the first slot, the
// files fill the slots from there, a skin replaces the strip, and anything but local files is left
// out and counted; the URI list is read by RFC 8089, byte for byte.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <filesystem>

#include "platform/internal/window_drops.h"
#include "support/picture_writing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string suffix = ".emuletoolbar.kad02.png";

std::uint32_t stripPattern(int x, int y) { return (x * 5 + 1) % 256 | ((y * 7 + 2) % 256) << 8 | 0x800000; }

// File i is a 3x2 picture of one colour, so its slot is that colour throughout.
std::uint32_t colourOfFile(int i) { return static_cast<std::uint32_t>(0x10 + i * 9) | 0x00C000 | (i * 13u) << 16; }

QList<QUrl> urlsOf(const std::vector<std::string>& paths) {
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  return urls;
}

// As a drag delivers it: the enter, which Qt needs accepted before it hands over the drop, a move
// to the point, and the drop there. True when the window took the drop.
bool dragIsAccepted(const QMimeData& data, QPointF at) {
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &move);
  return enter.isAccepted() && move.isAccepted();
}

bool dragIsAccepted(const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  return dragIsAccepted(data, {10, 40});
}

bool sendDrop(QPointF at, const QMimeData& data) {
  dragIsAccepted(data, at);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(mainWindow(), &drop);
  return drop.isAccepted();
}

bool sendDrop(QPointF at, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  return sendDrop(at, data);
}

// The list as a drag source's bytes, not through QUrl.
bool sendUriList(QPointF at, const std::string& uriList) {
  QMimeData data;
  data.setData("text/uri-list", QByteArray::fromStdString(uriList));
  return sendDrop(at, data);
}

class Drop : public testing::Test {
 protected:
  void SetUp() override {
    resetProgram();
    fillStrip(stripPattern);
  }

  std::vector<std::string> writePictures(int count) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
      paths.push_back((folder / ("picture-" + std::to_string(i) + ".png")).string());
      colour_ = colourOfFile(i);
      writePngPicture(paths.back(), 3, 2, [](int, int) { return colour_; });
    }
    return paths;
  }

  // The drop, then enough frames for its event to come to the front of the queue.
  void dropAndRun(QPointF at, const std::vector<std::string>& paths) {
    ASSERT_TRUE(sendDrop(at, urlsOf(paths)));
    runFrames(10);
  }

  std::uint32_t slotColour(int slot) {
    const std::uint32_t colour = stripPixel(slot * slotSize, 0);
    for (int y = 0; y < slotSize; ++y)
      for (int x = 0; x < slotSize; ++x)
        if (stripPixel(slot * slotSize + x, y) != colour) return 0xFFFFFFFF;
    return colour;
  }

  bool slotIsUntouched(int slot) {
    for (int y = 0; y < slotSize; ++y)
      for (int x = slot * slotSize; x < (slot + 1) * slotSize; ++x)
        if (stripPixel(x, y) != stripPattern(x, y)) return false;
    return true;
  }

  static inline std::uint32_t colour_ = 0;
  TempFolder folder;
};

struct DropCase {
  const char* name;
  QPointF at;  // in frame pixels
  int files;
  int cursorBefore;
  int firstSlot;  // expected
  int leftOut;    // expected
};

void PrintTo(const DropCase& drop, std::ostream* out) { *out << drop.name; }

class DropPlacement : public Drop, public testing::WithParamInterface<DropCase> {};

TEST_P(DropPlacement, FillsSlotsFromTheOneUnderTheDrop) {
  const DropCase& drop = GetParam();
  const std::vector<std::string> paths = writePictures(drop.files);
  currentSlot = drop.cursorBefore;
  dropAndRun(drop.at, paths);
  EXPECT_EQ(currentSlot, drop.firstSlot);
  for (int slot = 0; slot < slotCount; ++slot) {
    const int file = slot - drop.firstSlot;
    if (file >= 0 && file < drop.files)
      EXPECT_EQ(slotColour(slot), colourOfFile(file)) << "slot " << slot;
    else
      EXPECT_TRUE(slotIsUntouched(slot)) << "slot " << slot;
  }
  if (drop.leftOut == 0) {
    EXPECT_TRUE(shownMessages().empty());
    return;
  }
  ASSERT_EQ(shownMessages().size(), 1u);
  const std::string files = drop.leftOut == 1 ? "1 file was" : std::to_string(drop.leftOut) + " files were";
  EXPECT_EQ(shownMessages()[0].text, files + " left out: the strip has no slot after the last one.");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DropPlacement,
    testing::Values(DropCase{"FirstPixelOfTheStrip", {0, 32}, 1, 5, 0, 0},
                    DropCase{"LastPixelOfTheStrip", {447, 63}, 1, 0, 13, 0},
                    DropCase{"FirstColumnOfSlot7", {224, 40}, 1, 0, 7, 0},
                    DropCase{"LastColumnOfSlot6", {223.6, 40}, 1, 0, 6, 0},
                    DropCase{"HelpLineTakesTheCurrentSlot", {100, 10}, 1, 4, 4, 0},
                    DropCase{"RowAboveTheStrip", {100, 31}, 1, 4, 4, 0},
                    DropCase{"RightOfTheStrip", {448, 40}, 1, 9, 9, 0},
                    DropCase{"BelowTheStrip", {10, 64}, 1, 2, 2, 0},
                    DropCase{"ThreeFromSlot12", {32 * 12 + 3, 50}, 3, 0, 12, 1},
                    DropCase{"FourteenFill", {5, 40}, 14, 8, 0, 0},
                    DropCase{"TwelveOffTheStripFromSlot3", {500, 70}, 12, 3, 3, 1},
                    DropCase{"TwentyOnTheLastSlot", {440, 33}, 20, 0, 13, 19}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// As with Return: a file that does not load keeps its slot and says why; the others still load.
TEST_F(Drop, FileThatDoesNotLoadKeepsItsSlot) {
  std::vector<std::string> paths = writePictures(3);
  paths[1] = (folder / "missing.png").string();
  dropAndRun({32 * 2 + 1, 40}, paths);
  EXPECT_EQ(slotColour(2), colourOfFile(0));
  EXPECT_TRUE(slotIsUntouched(3));
  EXPECT_EQ(slotColour(4), colourOfFile(2));
  ASSERT_EQ(shownMessages().size(), 1u);
  EXPECT_EQ(shownMessages()[0].title, "Open picture");
  EXPECT_EQ(shownMessages()[0].text, "Could not load \"" + paths[1] + "\".\nThe file does not exist.");
}

std::uint32_t skinColour(int x, int y) { return static_cast<std::uint32_t>(x & 0xFF) | (y * 8u) << 8 | 0x200000; }

TEST_F(Drop, SkinReplacesTheWholeStripAndLeavesTheCursor) {
  const std::string skin = (folder / ("a" + suffix)).string();
  writePngPicture(skin, stripWidth(), stripHeight(), skinColour);
  currentSlot = 6;
  dropAndRun({40, 40}, {skin});
  EXPECT_EQ(currentSlot, 6);
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) ASSERT_EQ(stripPixel(x, y), skinColour(x, y)) << x << "," << y;
  EXPECT_TRUE(shownMessages().empty());
}

// A skin dropped with pictures is opened first; the pictures then go into their slots on top of it.
TEST_F(Drop, SkinWithPicturesOpensTheSkinThenFillsTheSlots) {
  const std::string skin = (folder / ("a" + suffix)).string();
  writePngPicture(skin, stripWidth(), stripHeight(), skinColour);
  const std::vector<std::string> pictures = writePictures(1);
  dropAndRun({32 * 5, 40}, {pictures[0], skin});
  EXPECT_EQ(slotColour(5), colourOfFile(0));
  EXPECT_EQ(stripPixel(0, 3), skinColour(0, 3));
  EXPECT_EQ(stripPixel(447, 31), skinColour(447, 31));
}

// Only the name and the size together make a skin: either alone is a picture for one slot.
TEST_F(Drop, SkinNameOrSkinSizeAloneIsAPicture) {
  const std::string wrongSize = (folder / ("b" + suffix)).string();
  const std::string plainName = (folder / "c.png").string();
  writePngPicture(wrongSize, 300, 200, [](int, int) -> std::uint32_t { return 0x3050A0; });
  writePngPicture(plainName, stripWidth(), stripHeight(), [](int, int) -> std::uint32_t { return 0x90A0B0; });
  dropAndRun({1, 40}, {wrongSize, plainName});
  EXPECT_EQ(slotColour(0), 0x3050A0u);
  EXPECT_EQ(slotColour(1), 0x90A0B0u);
  for (int slot = 2; slot < slotCount; ++slot) EXPECT_TRUE(slotIsUntouched(slot)) << slot;
}

TEST_F(Drop, OnlyLocalFilesAreTaken) {
  const QList<QUrl> remote = {QUrl("https://example.com/a.png"), QUrl("ftp://example.com/b.png")};
  EXPECT_TRUE(mainWindow()->acceptDrops());
  EXPECT_FALSE(dragIsAccepted(remote));
  EXPECT_FALSE(dragIsAccepted({}));
  EXPECT_FALSE(sendDrop({10, 40}, remote));
  runFrames(10);
  for (int slot = 0; slot < slotCount; ++slot) EXPECT_TRUE(slotIsUntouched(slot)) << slot;
  EXPECT_TRUE(shownMessages().empty());

  const std::vector<std::string> paths = writePictures(1);
  QList<QUrl> mixed = remote;
  mixed.push_back(urlsOf(paths)[0]);
  EXPECT_TRUE(dragIsAccepted(mixed));
  ASSERT_TRUE(sendDrop({10, 40}, mixed));
  runFrames(10);
  EXPECT_EQ(slotColour(0), colourOfFile(0));
  EXPECT_TRUE(slotIsUntouched(1));
}

// The drop waits for the frame's event poll: nothing happens inside the window's handler.
TEST_F(Drop, IsTakenInTheEventPollNotInTheHandler) {
  const std::vector<std::string> paths = writePictures(1);
  ASSERT_TRUE(sendDrop({10, 40}, urlsOf(paths)));
  EXPECT_TRUE(slotIsUntouched(0));
  runFrames(10);
  EXPECT_EQ(slotColour(0), colourOfFile(0));
}

// A key held through the drop keeps the latch set: the held Right does not act again, and the
// cursor stays where the drop put it until every key is up.
TEST_F(Drop, KeyLatchIsLeftAlone) {
  const std::vector<std::string> paths = writePictures(1);
  runFrameWithKeys({x11Key::right});
  ASSERT_EQ(currentSlot, 1);
  ASSERT_EQ(keyLatch, 1);
  ASSERT_TRUE(sendDrop({32 * 9, 40}, urlsOf(paths)));
  for (int i = 0; i < 10; ++i) runFrameWithKeys({x11Key::right});
  EXPECT_EQ(currentSlot, 9);
  EXPECT_EQ(keyLatch, 1);
  runFrameWithKeys({});
  EXPECT_EQ(keyLatch, 0);
  EXPECT_EQ(slotColour(9), colourOfFile(0));
}

// --- The URI list ------------------------------------------------------------------------------

struct UriListCase {
  const char* name;
  std::string list;
  std::vector<std::string> paths;  // expected, as bytes
  int leftOut;
};
void PrintTo(const UriListCase& uriList, std::ostream* out) { *out << uriList.name; }

class UriList : public testing::TestWithParam<UriListCase> {};

TEST_P(UriList, LocalFilesByRfc8089) {
  const platform::DroppedFiles files = platform::localFilesOfUriList(GetParam().list);
  EXPECT_EQ(files.paths, GetParam().paths);
  EXPECT_EQ(files.leftOut, GetParam().leftOut);
}

using P = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Table, UriList,
    testing::Values(
        UriListCase{"emptyHost", "file:///tmp/a.png\r\n", P{"/tmp/a.png"}, 0},
        UriListCase{"localhost", "file://localhost/tmp/a.png\r\n", P{"/tmp/a.png"}, 0},
        UriListCase{"schemeAndHostInAnyCase", "FILE://LocalHost/tmp/a.png\r\n", P{"/tmp/a.png"}, 0},
        UriListCase{"noAuthority", "file:/tmp/a.png", P{"/tmp/a.png"}, 0},
        UriListCase{"escapesDecodedToBytes", "file:///tmp/%E9t%c3%A9%20%25.png", P{"/tmp/\xE9t\xC3\xA9 %.png"}, 0},
        UriListCase{"rawBytesKept", "file:///tmp/\xE9.png", P{"/tmp/\xE9.png"}, 0},
        UriListCase{"escapedNulCutsNothing", "file:///tmp/plain.png%00.emuletoolbar.kad02.png", P{}, 1},
        UriListCase{"escapedNewlineAndDeleteAreNameBytes", "file:///tmp/a%0Ab%7F.png", P{"/tmp/a\nb\x7F.png"}, 0},
        UriListCase{"rawTab", "file:///tmp/a\tb.png", P{}, 1},
        UriListCase{"rawDelete", "file:///tmp/a\x7F.png", P{}, 1},
        UriListCase{"brokenEscape", "file:///tmp/a%2", P{}, 1},
        UriListCase{"notAnEscape", "file:///tmp/a%zz.png", P{}, 1},
        UriListCase{"query", "file:///tmp/a.png?size=2", P{}, 1},
        UriListCase{"fragment", "file:///tmp/a.png#top", P{}, 1},
        UriListCase{"otherHost", "file://tmp/x.png", P{}, 1},
        UriListCase{"hostWithoutPath", "file://localhost", P{}, 1},
        UriListCase{"relative", "file:rel.png", P{}, 1},
        UriListCase{"windowsShare", "file:////server/share/a.png", P{}, 1},
        UriListCase{"otherScheme", "https://example.com/a.png\r\nsmb://server/b.png", P{}, 2},
        UriListCase{"commentsAndBlankLinesSkipped", "# from a file manager\r\n\r\nfile:///a.png\r\n", P{"/a.png"}, 0},
        UriListCase{"lineFeedsAloneAndATrailingNul", std::string("file:///a.png\nfile:///b.png\n\0", 29), P{"/a.png", "/b.png"}, 0},
        UriListCase{"orderKeptAroundRefusals", "file:///a.png\r\nfile://host/b.png\r\nfile:///c.png", P{"/a.png", "/c.png"}, 1}),
    [](const testing::TestParamInfo<UriListCase>& info) { return info.param.name; });

// A name that is no UTF-8 (Latin-1 "é") opens as the bytes the list gave.
TEST_F(Drop, FileNameInAnyEncodingLoads) {
  colour_ = colourOfFile(3);
  writePngPicture((folder / "ascii.png").string(), 3, 2, [](int, int) { return colour_; });
  fs::rename(folder / "ascii.png", folder / "caf\xE9.png");  // Qt's names are Unicode; the file system's are bytes
  ASSERT_TRUE(sendUriList({5, 40}, "file://" + (folder / "caf%E9.png").string() + "\r\n"));
  runFrames(10);
  EXPECT_EQ(slotColour(0), colourOfFile(3));
  EXPECT_TRUE(shownMessages().empty());
}

// Entries that name no local file are counted in a box of their own, after the files past the last slot.
TEST_F(Drop, EntriesThatAreNoLocalFileAreCounted) {
  const std::vector<std::string> paths = writePictures(2);
  const std::string list = "file://" + paths[0] + "\r\nhttps://example.com/a.png\r\nfile://" + paths[1] +
                           "\r\nfile://" + paths[1] + "%00.png\r\n";
  ASSERT_TRUE(sendUriList({32 * 13 + 1, 40}, list));
  runFrames(10);
  EXPECT_EQ(slotColour(13), colourOfFile(0));
  ASSERT_EQ(shownMessages().size(), 2u);
  EXPECT_EQ(shownMessages()[0].text, "1 file was left out: the strip has no slot after the last one.");
  EXPECT_EQ(shownMessages()[1].text, "2 entries were left out: only local files are taken.");
}

// A %00 names no file: nothing is taken, where the cut name once opened a plain picture as a skin.
TEST_F(Drop, NulInTheNameOpensNothing) {
  const std::string plain = (folder / "plain.png").string();
  writePngPicture(plain, stripWidth(), stripHeight(), skinColour);
  EXPECT_FALSE(sendUriList({5, 40}, "file://" + plain + "%00" + suffix + "\r\n"));
  runFrames(10);
  for (int slot = 0; slot < slotCount; ++slot) EXPECT_TRUE(slotIsUntouched(slot)) << slot;
}

}  // namespace
