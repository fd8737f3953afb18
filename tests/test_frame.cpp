// The pixels of a presented frame on a 32-bit and a 16-bit surface: the help band, the strip, the
// cursor ring and black everywhere else.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>

#include "support/program_driver.h"

using namespace testing_support;

namespace {

// The 14 slots of 32 pixels take columns 0 to 447 and rows 32 to 63, so the surface leaves black
// margins to the right and below.
constexpr int surfaceWidth = 545, surfaceHeight = 79;
const QString helpLine = "<RETURN> load picture | <-  -> change position | <S> save  ";

// A different colour in every strip pixel.
std::uint32_t pattern(int x, int y) { return (x * 7 + 40) % 256 | ((y * 8 + 3) % 256) << 8 | ((x + y) % 200 + 20) << 16; }

// What a surface of that depth gives back for a colour.
std::uint32_t atDepth(std::uint32_t rgb, int depth) { return depth == 16 ? rgb & 0xF8FCF8 : rgb; }

// The ring is one pixel thick and lies inside its slot: for slot 13 it runs along columns 416 and
// 447 and rows 32 and 63.
bool onRing(int x, int y, int slot) {
  const int left = 32 * slot, right = left + 31;
  const bool inSlot = x >= left && x <= right && y >= 32 && y <= 63;
  return inSlot && (x == left || x == right || y == 32 || y == 63);
}

class FramePixels : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    resetProgram(GetParam());
    // The pattern's top byte is at least 20, still 16 after the 16-bit mask, so a strip pixel that
    // was not drawn can't pass for black.
    fillStrip(pattern);
  }
};

TEST_P(FramePixels, HelpBandCoversExactlyTheTextIncludingTrailingSpaces) {
  runFrames(1);
  const QFontMetrics metrics(QApplication::font());
  const int bandWidth = metrics.horizontalAdvance(helpLine), bandHeight = metrics.height();
  // Trimming drops both trailing spaces; without this check the right edge below would not prove
  // that they are drawn.
  ASSERT_GT(bandWidth, metrics.horizontalAdvance(helpLine.trimmed()) + metrics.horizontalAdvance(' '));
  // The bounds start inverted, so a frame with no band leaves right and bottom at -1 and fails.
  int left = surfaceWidth, right = -1, top = 32, bottom = -1;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < surfaceWidth; ++x)
      if (surfacePixel(x, y) != 0) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(top, 0);
  EXPECT_EQ(right, bandWidth - 1);
  EXPECT_EQ(bottom, bandHeight - 1);
  EXPECT_EQ(surfacePixel(bandWidth - 1, 0), atDepth(0xFFFFFF, GetParam())) << "the trailing spaces are on white";
}

TEST_P(FramePixels, StripRingAndBlackElsewhere) {
  for (int slot : {0, 13}) {
    currentSlot = slot;
    runFrames(1);
    for (int y = 32; y < surfaceHeight; ++y) {
      for (int x = 0; x < surfaceWidth; ++x) {
        std::uint32_t expected = 0;
        // The ring is tested first because its pixels also lie within the strip. The pass for slot
        // 13 also shows that slot 0's ring has gone.
        if (onRing(x, y, slot))
          expected = atDepth(0x00FF00, GetParam());
        else if (x < 448 && y < 64)
          expected = atDepth(pattern(x, y - 32), GetParam());
        ASSERT_EQ(surfacePixel(x, y), expected) << "slot " << slot << " at " << x << "," << y;
      }
    }
  }
}

TEST_P(FramePixels, ImportedPixelsShowOnlyFromTheNextFrame) {
  runFrames(1);
  fillStrip([](int, int) -> std::uint32_t { return 0x123456; });
  // Column 100 and row 40 are inside slot 3, off its edges, so no ring can cover this pixel.
  EXPECT_EQ(surfacePixel(100, 40), atDepth(pattern(100, 8), GetParam())) << "the presented frame is unchanged";
  runFrames(1);
  EXPECT_EQ(surfacePixel(100, 40), atDepth(0x123456, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Depth, FramePixels, testing::Values(32, 16),
                         [](const testing::TestParamInfo<int>& info) { return "Rgb" + std::to_string(info.param); });

}  // namespace
