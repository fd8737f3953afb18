// The GIF reader: the first frame on its logical screen, interlaced, smaller than the screen, with
// a transparent index, and cut short.
#include <gtest/gtest.h>

#include "support/codec_testing.h"

namespace {

using platform::gifReader;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;

// Four colours as RgbColor; entry 0 is not black, so black can only mean "not covered".
const std::vector<std::uint32_t> colours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF};

// LZW data that sends a clear code before every index, so that codes stay 3 bits wide.
Bytes lzwData(const std::vector<int>& indexes) {
  std::vector<int> codes;
  for (int index : indexes) codes.insert(codes.end(), {4, index});
  codes.push_back(5);
  Bytes packed;
  std::uint32_t value = 0;
  int bits = 0;
  for (int code : codes) {
    value |= std::uint32_t(code) << bits;
    for (bits += 3; bits >= 8; bits -= 8, value >>= 8) packed.push_back(std::uint8_t(value));
  }
  if (bits > 0) packed.push_back(std::uint8_t(value));
  Bytes out = {2};
  for (std::size_t at = 0; at < packed.size(); at += 255) {
    const std::size_t length = std::min<std::size_t>(255, packed.size() - at);
    out.push_back(std::uint8_t(length));
    out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at), packed.begin() + static_cast<std::ptrdiff_t>(at + length));
  }
  out.push_back(0);
  return out;
}

struct Frame {
  int screenWidth = 3, screenHeight = 2;
  int left = 0, top = 0, width = 3, height = 2;
  bool interlaced = false;
  int transparentIndex = -1;
};

int indexAt(int x, int y) { return (x + 2 * y) % 4; }

// The frame's indexes in stored order: top to bottom, or by the interlace passes.
std::vector<int> storedIndexes(const Frame& frame) {
  std::vector<int> rows;
  if (frame.interlaced) {
    for (auto [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = start; y < frame.height; y += step) rows.push_back(y);
  } else {
    for (int y = 0; y < frame.height; ++y) rows.push_back(y);
  }
  std::vector<int> indexes;
  for (int y : rows)
    for (int x = 0; x < frame.width; ++x) indexes.push_back(indexAt(x, y));
  return indexes;
}

void putU16(Bytes& out, int value) {
  out.push_back(std::uint8_t(value));
  out.push_back(std::uint8_t(value >> 8));
}

Bytes gifFile(const Frame& frame) {
  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  putU16(out, frame.screenWidth);
  putU16(out, frame.screenHeight);
  for (std::uint8_t byte : {std::uint8_t(0x81), std::uint8_t(0), std::uint8_t(0)}) out.push_back(byte);  // a table of 4
  for (std::uint32_t colour : colours)
    for (int shift : {0, 8, 16}) out.push_back(std::uint8_t(colour >> shift));
  if (frame.transparentIndex >= 0)
    for (int byte : {0x21, 0xF9, 4, 1, 0, 0, frame.transparentIndex, 0}) out.push_back(std::uint8_t(byte));
  out.push_back(0x2C);
  for (int value : {frame.left, frame.top, frame.width, frame.height}) putU16(out, value);
  out.push_back(frame.interlaced ? 0x40 : 0);
  const Bytes data = lzwData(storedIndexes(frame));
  out.insert(out.end(), data.begin(), data.end());
  out.push_back(0x3B);
  return out;
}

constexpr std::size_t firstRecordAt = 13 + 4 * 3;  // past the screen descriptor and the table of 4
// Past the frame's descriptor (no colour table of its own), then past the code size.
constexpr std::size_t pixelDataAt = firstRecordAt + 1 + 9, firstBlockAt = pixelDataAt + 1;

// The screen's pixel: the frame's colour where it covers it, else black.
std::uint32_t expectedAt(const Frame& frame, int x, int y) {
  const int fx = x - frame.left, fy = y - frame.top;
  if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height) return 0;
  return colours[indexAt(fx, fy)];
}

TEST(GifReader, ReadsTheFirstFrameOnItsScreen) {
  struct Case {
    const char* name;
    Frame frame;
  };
  const Case cases[] = {
      {"3x2, the whole screen", {}},
      {"interlaced, 4x11", {.screenWidth = 4, .screenHeight = 11, .width = 4, .height = 11, .interlaced = true}},
      {"a 2x3 frame at 3, 1 on a 7x5 screen", {.screenWidth = 7, .screenHeight = 5, .left = 3, .top = 1, .width = 2, .height = 3}},
      {"a frame reaching past the screen", {.screenWidth = 2, .screenHeight = 2, .left = 1, .top = 0, .width = 3, .height = 2}},
      {"a transparent index keeps its colour", {.transparentIndex = 1}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(gifReader, gifFile(testCase.frame), out);
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    const Frame& frame = testCase.frame;
    ASSERT_EQ(out.sink.width, std::max(frame.screenWidth, frame.left + frame.width));
    ASSERT_EQ(out.sink.height, std::max(frame.screenHeight, frame.top + frame.height));
    for (int y = 0; y < out.sink.height; ++y)
      for (int x = 0; x < out.sink.width; ++x) EXPECT_EQ(out.sink.pixel(x, y), expectedAt(frame, x, y)) << x << ", " << y;
  }
}

// For a sink that keeps transparency the transparent index is (0, 0, 0, 0), the rest of the frame
// opaque, and the screen around it opaque black; without a transparent index the rows come as RGB.
TEST(GifReader, GivesTheTransparentIndexToASinkThatKeepsIt) {
  for (int transparentIndex : {-1, 1}) {
    SCOPED_TRACE(transparentIndex);
    const Frame frame{.screenWidth = 5, .screenHeight = 3, .left = 1, .top = 1, .width = 3, .height = 2,
                      .transparentIndex = transparentIndex};
    Decoded out;
    out.sink.keeping = true;
    decodeBytes(gifReader, gifFile(frame), out);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.sink.rgbaRows, transparentIndex < 0 ? 0 : frame.height);
    for (int y = 0; y < out.sink.height; ++y)
      for (int x = 0; x < out.sink.width; ++x) {
        const int fx = x - frame.left, fy = y - frame.top;
        const bool inFrame = fx >= 0 && fy >= 0 && fx < frame.width && fy < frame.height;
        const bool transparent = inFrame && indexAt(fx, fy) == transparentIndex;
        EXPECT_EQ(out.sink.pixelWithAlpha(x, y), transparent ? 0u : 0xFF000000 | expectedAt(frame, x, y)) << x << ", " << y;
      }
  }
}

// Every cut either is refused (no frame yet, or no pixel data) or loads the whole rows decoded,
// the rest black.
TEST(GifReader, EveryCutKeepsTheRowsDelivered) {
  for (const Frame& frame : {Frame{.width = 3, .height = 2}, Frame{.screenWidth = 4, .screenHeight = 9, .width = 4, .height = 9, .interlaced = true}}) {
    const Bytes whole = gifFile(frame);
    for (std::size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE(length);
      Decoded out;
      decodeBytes(gifReader, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), out);
      if (!out.header.ok()) {
        const bool holdsNoPixelData = length == firstRecordAt || length == pixelDataAt || length == firstBlockAt;
        EXPECT_EQ(out.header.error,
                  holdsNoPixelData ? platform::PictureError::noPixelData : platform::PictureError::badHeader);
        continue;
      }
      ASSERT_TRUE(out.status.ok());
      for (int y = 0; y < out.sink.height; ++y) {
        const bool delivered = std::find(out.sink.rowOrder.begin(), out.sink.rowOrder.end(), y) != out.sink.rowOrder.end();
        for (int x = 0; x < out.sink.width; ++x)
          EXPECT_EQ(out.sink.pixel(x, y), delivered ? expectedAt(frame, x, y) : 0) << x << ", " << y;
      }
    }
  }
}

// The frame's data as lzwData lays it out: the code size, then sub-blocks of up to 255 bytes.
// Each pixel is a clear code and its index, 6 bits: pixel i is held once ceil(6 (i + 1) / 8) bytes
// of the sub-blocks' contents are.
int rowsHeld(const Frame& frame, std::size_t length) {
  const std::size_t dataLength = length - std::min(length, firstBlockAt);
  const std::size_t blocks = dataLength / 256, inLastBlock = dataLength % 256;
  const std::size_t contents = blocks * 255 + (inLastBlock == 0 ? 0 : inLastBlock - 1);
  const std::size_t pixels = std::min<std::size_t>(contents * 8 / 6, static_cast<std::size_t>(frame.width) * frame.height);
  return static_cast<int>(pixels / static_cast<std::size_t>(frame.width));
}

// A file cut anywhere in its pixel data delivers every row its data holds: those of a sub-block it
// ends in too, and the last row when only the zero length after the data is missing.
TEST(GifReader, ACutInThePixelDataDeliversEveryRowTheDataHolds) {
  const Frame frame{.screenWidth = 5, .screenHeight = 250, .width = 5, .height = 250};
  const Bytes whole = gifFile(frame);
  ASSERT_GT(whole.size(), firstBlockAt + 3 * 256);  // several sub-blocks
  for (std::size_t length = firstBlockAt + 1; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    Decoded out;
    decodeBytes(gifReader, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), out);
    ASSERT_TRUE(out.header.ok() && out.status.ok());
    const int held = rowsHeld(frame, length);
    ASSERT_EQ(out.sink.rowsDelivered, held);
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        ASSERT_EQ(out.sink.pixel(x, y), y < held ? expectedAt(frame, x, y) : 0) << x << ", " << y;
  }
}

TEST(GifReader, RefusesAFrameOfNoPixelsAsOne) {
  for (const Frame& frame : {Frame{.width = 0}, Frame{.height = 0}, Frame{.screenWidth = 0, .width = 0}}) {
    Decoded out;
    decodeBytes(gifReader, gifFile(frame), out);
    EXPECT_EQ(out.header.error, platform::PictureError::emptyPicture) << frame.screenWidth << " " << frame.width << " x " << frame.height;
  }
  Decoded onAnEmptyScreen;
  decodeBytes(gifReader, gifFile({.screenWidth = 0, .screenHeight = 0}), onAnEmptyScreen);
  ASSERT_TRUE(onAnEmptyScreen.header.ok() && onAnEmptyScreen.status.ok()) << "the screen grows to hold the frame";
  EXPECT_EQ(onAnEmptyScreen.sink.pixel(2, 1), colours[indexAt(2, 1)]);
}

}  // namespace
