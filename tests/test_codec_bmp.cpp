// The bitmap reader: hand-made 3x2 bitmaps with a different colour in every pixel, missing rows
// that must be black (not palette entry 0, not what memory held), every prefix of a few files, the
// size limit, and bmpsuite's good, questionable and bad files.
#include <gtest/gtest.h>

#include <QImage>

#include "support/codec_testing.h"

namespace {

using platform::bmpReader;
using platform::PictureError;
using testing_support::bitmapFile;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;

// Red + 256 green + 65536 blue, top row first.
const std::vector<std::uint32_t> picture3x2 = {0x0000FF, 0x00FF00, 0xFF0000,  //
                                               0x10C080, 0xFFFFFF, 0x204060};
// Palette entry 0 is not black, so that a pixel left at index 0 shows.
const std::vector<std::uint32_t> palette = {0x00FFFF, 0x0000FF, 0x00FF00, 0xFF0000,
                                            0x10C080, 0xFFFFFF, 0x204060};

Bytes blueGreenRed(std::uint32_t colour) {
  return {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)};
}
Bytes blueGreenRedUnused(std::uint32_t colour) {
  return {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour), 0x7F};
}
Bytes fiveFiveFive(std::uint32_t colour) {
  const int value =
      (colour & 0xFF) >> 3 << 10 | (colour >> 8 & 0xFF) >> 3 << 5 | (colour >> 16) >> 3;
  return {std::uint8_t(value), std::uint8_t(value >> 8)};
}
Bytes index(std::uint32_t value) { return {std::uint8_t(value)}; }

// Rows of encoded pixels, each padded to 4 bytes, bottom row first unless the file is top-down.
Bytes rowsOf(int width, int height, bool topDown, Bytes (*encode)(std::uint32_t),
             const std::vector<std::uint32_t>& values) {
  Bytes data;
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    for (int x = 0; x < width; ++x) {
      const Bytes pixel = encode(values[static_cast<std::size_t>(y) * width + x]);
      data.insert(data.end(), pixel.begin(), pixel.end());
    }
    data.resize((data.size() + 3) / 4 * 4, 0);
  }
  return data;
}

const std::vector<std::uint32_t> indices3x2 = {1, 2, 3, 4, 5, 6};  // picture3x2 through the palette
const Bytes rgbBottomUp =
    bitmapFile(3, 2, 24, 0, {}, rowsOf(3, 2, false, blueGreenRed, picture3x2));
const Bytes rgbTopDown = bitmapFile(3, -2, 24, 0, {}, rowsOf(3, 2, true, blueGreenRed, picture3x2));
const Bytes rgb32 =
    bitmapFile(3, 2, 32, 0, {}, rowsOf(3, 2, false, blueGreenRedUnused, picture3x2));
const Bytes rgb16 = bitmapFile(3, 2, 16, 0, {}, rowsOf(3, 2, false, fiveFiveFive, picture3x2));
const Bytes palettedBottomUp =
    bitmapFile(3, 2, 8, 0, palette, rowsOf(3, 2, false, index, indices3x2));
// Run-length: the bottom row as runs of one index 4 and two index 5, then the top row in absolute
// mode.
const Bytes runLength =
    bitmapFile(3, 2, 8, 1, palette, {1, 4, 2, 5, 0, 0, 0, 3, 1, 2, 3, 0, 0, 0, 0, 1});

std::vector<std::uint32_t> pixelsOf(const testing_support::CollectingSink& sink) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < sink.height; ++y)
    for (int x = 0; x < sink.width; ++x) pixels.push_back(sink.pixel(x, y));
  return pixels;
}

TEST(BmpReader, ReadsHandMadeBitmaps) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<std::uint32_t> pixels;
  };
  const Case cases[] = {
      {"24-bit, bottom-up", rgbBottomUp, picture3x2},
      {"24-bit, top-down", rgbTopDown, picture3x2},
      {"32-bit", rgb32, picture3x2},
      {"8-bit palette", palettedBottomUp, picture3x2},
      {"8-bit run-length", runLength, {0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0xFFFFFF, 0xFFFFFF}},
  };
  for (const Case& testCase : cases) {
    Decoded out;
    decodeBytes(bmpReader, testCase.bytes, out);
    ASSERT_TRUE(out.header.ok()) << testCase.name << " " << int(out.header.error);
    EXPECT_EQ(out.header.width, 3) << testCase.name;
    EXPECT_EQ(out.header.height, 2) << testCase.name;
    ASSERT_TRUE(out.status.ok()) << testCase.name;
    EXPECT_EQ(pixelsOf(out.sink), testCase.pixels) << testCase.name;
  }
}

// Qt leaves the pixels of rows a bitmap lacks as it found them: they must come out black, even
// where the palette's entry 0 is a colour.
TEST(BmpReader, RowsTheFileLacksAreBlack) {
  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<std::uint32_t> pixels;
  };
  const Case cases[] = {
      {"24-bit, cut after the bottom row",
       Bytes(rgbBottomUp.begin(), rgbBottomUp.end() - 12),
       {0, 0, 0, 0x10C080, 0xFFFFFF, 0x204060}},
      {"8-bit, cut after the bottom row",
       Bytes(palettedBottomUp.begin(), palettedBottomUp.end() - 4),
       {0, 0, 0, 0x10C080, 0xFFFFFF, 0x204060}},
      {"run-length, ended after the bottom row",
       bitmapFile(3, 2, 8, 1, palette, {3, 4, 0, 1}),
       {0, 0, 0, 0x10C080, 0x10C080, 0x10C080}},
      {"run-length, skipping to the top row",
       bitmapFile(3, 2, 8, 1, palette, {0, 2, 1, 1, 2, 5, 0, 1}),
       {0, 0xFFFFFF, 0xFFFFFF, 0, 0, 0}},
  };
  for (const Case& testCase : cases) {
    Decoded out;
    decodeBytes(bmpReader, testCase.bytes, out);
    ASSERT_TRUE(out.status.ok()) << testCase.name << " " << int(out.header.error) << " "
                                 << int(out.status.error);
    EXPECT_EQ(out.sink.rowsDelivered, 2) << testCase.name;
    EXPECT_EQ(pixelsOf(out.sink), testCase.pixels) << testCase.name;
  }
}

TEST(BmpReader, EveryPrefixLoadsWithBlackWhereDataIsMissingOrIsRefused) {
  for (const Bytes* whole :
       {&rgbBottomUp, &rgbTopDown, &rgb32, &rgb16, &palettedBottomUp, &runLength}) {
    Decoded complete;
    decodeBytes(bmpReader, *whole, complete);
    const std::vector<std::uint32_t> expected = pixelsOf(complete.sink);
    for (std::size_t length = 0; length < whole->size(); ++length) {
      Decoded out;
      decodeBytes(bmpReader, Bytes(whole->begin(), whole->begin() + length), out);
      if (!out.header.ok() || !out.status.ok()) continue;
      const std::vector<std::uint32_t> pixels = pixelsOf(out.sink);
      ASSERT_EQ(pixels.size(), expected.size()) << length;
      for (std::size_t i = 0; i < pixels.size(); ++i)
        EXPECT_TRUE(pixels[i] == expected[i] || pixels[i] == 0) << length << " bytes, pixel " << i;
    }
  }
}

// The 12-byte OS/2 header: 16-bit sides, 24 bits per pixel.
Bytes os2Header(int width, int height) {
  Bytes out(26, 0);
  out[0] = 'B';
  out[1] = 'M';
  testing_support::putLittleEndian(out, 2, 26, 4);
  testing_support::putLittleEndian(out, 10, 26, 4);
  testing_support::putLittleEndian(out, 14, 12, 4);
  testing_support::putLittleEndian(out, 18, static_cast<std::uint32_t>(width), 2);
  testing_support::putLittleEndian(out, 20, static_cast<std::uint32_t>(height), 2);
  testing_support::putLittleEndian(out, 22, 1, 2);
  testing_support::putLittleEndian(out, 24, 24, 2);
  return out;
}

Bytes withInfoSize(Bytes bytes, std::uint32_t size) {
  testing_support::putLittleEndian(bytes, 14, size, 4);
  return bytes;
}

TEST(BmpReader, RefusesWhatIsNoBitmapOrTooLargeToHold) {
  Bytes huge = bitmapFile(9000, 9000, 24, 0, {}, {});
  Bytes largest = bitmapFile(8000, 8000, 24, 0, {}, {});
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
    int width, height;
  };
  const Case cases[] = {
      {"BM and text", Bytes{'B', 'M', 'a', 'n', 'y', ' ', 't', 'e', 'x', 't'},
       PictureError::badBitmap, 0, 0},
      {"BM alone", Bytes{'B', 'M'}, PictureError::badBitmap, 0, 0},
      {"a header cut short", Bytes(rgbBottomUp.begin(), rgbBottomUp.begin() + 30),
       PictureError::badBitmap, 0, 0},
      {"81 million pixels", huge, PictureError::tooLarge, 9000, 9000},
      // Qt refuses these sizes as it refuses damage: the declared size names the reason.
      {"width 0", bitmapFile(0, 2, 24, 0, {}, {}), PictureError::emptyPicture, 0, 0},
      {"height 0", bitmapFile(3, 0, 24, 0, {}, {}), PictureError::emptyPicture, 0, 0},
      {"40000 x 40000 at 32 bits", bitmapFile(40000, 40000, 32, 0, {}, {}), PictureError::tooLarge, 40000, 40000},
      {"40000 x 40000 top-down", bitmapFile(40000, -40000, 8, 0, palette, {}), PictureError::tooLarge, 40000, 40000},
      {"an OS/2 header of 0 x 2", os2Header(0, 2), PictureError::emptyPicture, 0, 0},
      {"a negative width", bitmapFile(-3, 2, 24, 0, {}, {}), PictureError::badBitmap, 0, 0},
      {"an unknown header size", withInfoSize(bitmapFile(0, 2, 24, 0, {}, {}), 200), PictureError::badBitmap, 0, 0},
      {"64 million pixels", largest, PictureError::none, 8000, 8000},
  };
  for (const Case& testCase : cases) {
    testing_support::TempFile file(testCase.bytes);
    platform::PictureFile picture;
    ASSERT_EQ(platform::openPictureFile(file.path(), picture), PictureError::none);
    EXPECT_TRUE(bmpReader.recognises(picture)) << testCase.name;
    const platform::PictureStatus header = bmpReader.readHeader(picture);
    EXPECT_EQ(header.error, testCase.error) << testCase.name;
    if (testCase.width > 0) {
      EXPECT_EQ(header.width, testCase.width) << testCase.name;
      EXPECT_EQ(header.height, testCase.height) << testCase.name;
    }
  }
}

// bmpsuite's good files load with Qt's own pixels; the others may be refused but never crash, and
// what loads delivers every row.
TEST(BmpReader, BmpsuiteFilesLoadOrAreRefusedCleanly) {
  SKIP_WITHOUT_TESTDATA();
  int good = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.format != "BMP") continue;
    SCOPED_TRACE(entry.file);
    Decoded out;
    decodeBytes(bmpReader, testing_support::readFileBytes(entry.path), out);
    if (entry.file.rfind("g/", 0) != 0) {
      if (out.header.ok() && out.status.ok()) {
        EXPECT_EQ(out.sink.rowsDelivered, out.header.height);
      }
      continue;
    }
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    const QImage reference = QImage(QString::fromStdString(entry.path.string()), "bmp")
                                 .convertToFormat(QImage::Format_RGB888);
    ASSERT_EQ(out.sink.width, reference.width());
    ASSERT_EQ(out.sink.height, reference.height());
    for (int y = 0; y < reference.height(); ++y)
      ASSERT_EQ(
          Bytes(reference.constScanLine(y), reference.constScanLine(y) + reference.width() * 3),
          Bytes(&out.sink.rgb[y * reference.width() * 3],
                &out.sink.rgb[(y + 1) * reference.width() * 3]))
          << "row " << y;
    ++good;
  }
  EXPECT_EQ(good, 27);
}

}  // namespace
