// The bitmap reader: one 3x2 picture with a different colour in every pixel in every header size,
// depth and coding, run-length deltas and line ends, random run-length rows against the same pixels
// as plain rows, short palettes, every cut of a few files, the refusals with their reasons, and
// bmpsuite's verdicts with the slot each file gives.
#include <gtest/gtest.h>

#include <random>

#include "platform/codecs/area_scaler.h"
#include "support/codec_testing.h"

namespace {

using platform::bmpReader;
using platform::PictureError;
using platform::Transparency;
using testing_support::asBlueGreenRed;
using testing_support::bitmap;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;
using testing_support::OpenedFile;
using testing_support::picture3x2;
using testing_support::pixelsOf;
using testing_support::packedRows;
using testing_support::putLittleEndian;

// RgbColor values (red + 256 green + 65536 blue), top row first.
using Pixels = std::vector<std::uint32_t>;
// Entry 0 is not black, so that a pixel wrongly left at index 0 shows.
const Pixels palette7 = {0x00FFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0xFFFFFF, 0x204060};

// Without the last argument of packedRows the rows go in bottom row first, the usual order of a
// bitmap; the top-down cases pass true there together with a height of -2.
const Bytes rgb24 = packedRows(3, 2, 24, asBlueGreenRed(picture3x2));
// Index 6 is the last of the 7 entries, so the full palette just covers the picture. A palette cut
// to 5 entries loses indexes 5 and 6, the last two pixels of the bottom row.
const std::vector<std::uint32_t> indexes3x2 = {1, 2, 3, 4, 5, 6};  // picture3x2 through palette7

// Run-length data for palette7: the bottom row as runs of one index 4 and two index 5, then the
// top row in absolute mode, then the end of the bitmap.
const Bytes runs8 = {1, 4, 2, 5, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1};
// The same picture with two pixels to a byte. The three absolute pixels 1, 2, 3 take 0x12 and
// 0x30, where the last half byte is filler. That is already an even count of bytes, so no padding
// follows, while the three bytes in runs8 need a fourth.
const Bytes runs4 = {1, 0x40, 2, 0x55, 0, 0, 0, 3, 0x12, 0x30, 0, 1};

// Run-length data of random rows that mix runs of one value, absolute runs, deltas right and down
// that leave pixels unpainted, early line ends and runs past the right edge, and the pixels it
// stands for (unpainted ones black). 4-bit data has runs of two values alternating too. The palette
// is the depth's full size, magenta (the key colour) among its entries.
struct MixedRunLength {
  Bytes file;
  Pixels pixels;  // top row first
};

MixedRunLength mixedRunLength(int width, int height, bool nibbles, unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  Pixels palette(nibbles ? 16 : 256);
  for (std::uint32_t& colour : palette) colour = random() & 0xFFFFFF;
  palette[3] = 0xFF00FF;
  Pixels pixels(static_cast<std::size_t>(width) * height, 0);
  Bytes data;
  const auto put = [&](std::initializer_list<int> bytes) {
    for (int byte : bytes) data.push_back(static_cast<std::uint8_t>(byte));
  };
  int row = 0, x = 0;  // in the file, from the bottom
  const auto paintPixel = [&](int index) {
    if (x < width) pixels[static_cast<std::size_t>(height - 1 - row) * width + x++] = palette[index];
  };
  const int indexes = nibbles ? 16 : 256;
  while (row < height) {
    const int choice = below(16);
    if (x == width || choice == 0) {
      put({0, 0});
      ++row;
      x = 0;
    } else if (choice == 1) {
      const int right = below(30), down = below(3);
      put({0, 2, right, down});
      x = std::min(x + right, width);
      row += down;
    } else if (choice <= 7) {
      const int count = 3 + below(100);
      put({0, count});
      const std::size_t start = data.size();
      for (int i = 0; i < count; ++i) {
        const int index = below(indexes);
        if (!nibbles) put({index});
        else if (i % 2 == 0) put({index << 4});
        else data.back() |= static_cast<std::uint8_t>(index);
        paintPixel(index);
      }
      if ((data.size() - start) % 2 != 0) put({0});
    } else {
      const int count = 1 + below(90), value = nibbles && below(2) == 0 ? below(16) * 17 : below(256);
      put({count, value});
      for (int i = 0; i < count; ++i) paintPixel(!nibbles ? value : i % 2 == 0 ? value >> 4 : value & 15);
    }
  }
  put({0, 1});
  return {bitmap({.width = width, .height = height, .bits = nibbles ? 4 : 8, .compression = nibbles ? 2u : 1u,
                  .palette = palette, .data = data}),
          pixels};
}

// One file that must load, and what it must give. A case names its own pixels only where its
// depth, palette or run-length data cannot give picture3x2; a layout that sets nothing but data is
// a 24-bit picture of 3 x 2 with a 40-byte header.
struct ReadCase {
  const char* name;
  testing_support::BmpLayout layout;
  Pixels pixels = picture3x2;
};

// Builds the table afresh at each call. The expected pixels are written out by hand and not
// computed from the file's data, so an error in the channel or palette arithmetic cannot cancel
// itself out.
std::vector<ReadCase> readCases() {
  const Pixels twoColours = {0x0000FF, 0xFFFFFF, 0x0000FF, 0xFFFFFF, 0xFFFFFF, 0x0000FF};
  const Pixels fourColours = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0xFF0000, 0x00FF00};
  // 0x4210 holds 16 in each 5-bit channel, and 16 of 31 widens to 132, or 0x84. 0x8000 sets only
  // the bit that belongs to no channel, so it must give black. With 5-6-5 fields the middle grey
  // is 0x8410 instead: green is 32 of 63, which widens to 130, hence 0x848284.
  const Pixels sixteenBit = {0x0000FF, 0x00FF00, 0xFF0000, 0x848484, 0xFFFFFF, 0};
  // Differs from picture3x2 in the last pixel alone: the bottom row ends in a run of two pixels of
  // index 5, so index 6 never occurs.
  const Pixels runLength = {0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0xFFFFFF, 0xFFFFFF};
  // In the run-length cases 0, 2, dx, dy moves the position without drawing, and the pixels passed
  // over must be black, not palette entry 0. Example: 1, 1 draws the bottom left pixel and moves
  // to x = 1; the delta 1, 1 leads to x = 2 one row up, where 1, 2 draws the top right pixel. A
  // run of 9 in a row of 3 is clipped at the edge and does not spill into the next row.
  return {
      {"OS/2 1.x, 12-byte header", {.infoSize = 12, .data = rgb24}},
      {"OS/2 2.x, 16-byte header", {.infoSize = 16, .data = rgb24}},
      {"OS/2 2.x, 64-byte header", {.infoSize = 64, .data = rgb24}},
      {"Windows 3.x, 40-byte header", {.data = rgb24}},
      {"V2, 52-byte header", {.infoSize = 52, .data = rgb24}},
      {"V3, 56-byte header", {.infoSize = 56, .data = rgb24}},
      {"V4, 108-byte header", {.infoSize = 108, .data = rgb24}},
      {"V5, 124-byte header", {.infoSize = 124, .data = rgb24}},
      {"24-bit, top-down", {.height = -2, .data = packedRows(3, 2, 24, asBlueGreenRed(picture3x2), true)}},
      {"1-bit", {.bits = 1, .palette = {0x0000FF, 0xFFFFFF}, .data = packedRows(3, 2, 1, {0, 1, 0, 1, 1, 0})},
       twoColours},
      {"2-bit", {.bits = 2, .palette = {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF}, .data = packedRows(3, 2, 2, {0, 1, 2, 3, 2, 1})},
       fourColours},
      {"4-bit", {.bits = 4, .palette = palette7, .data = packedRows(3, 2, 4, indexes3x2)}},
      {"8-bit", {.bits = 8, .palette = palette7, .data = packedRows(3, 2, 8, indexes3x2)}},
      {"8-bit, OS/2 1.x palette of 3-byte entries",
       {.infoSize = 12, .bits = 8, .palette = palette7, .data = packedRows(3, 2, 8, indexes3x2)}},
      {"8-bit, top-down", {.height = -2, .bits = 8, .palette = palette7, .data = packedRows(3, 2, 8, indexes3x2, true)}},
      {"8-bit, a palette of 5 and indexes past it", {.bits = 8, .palette = {palette7.begin(), palette7.begin() + 5}, .data = packedRows(3, 2, 8, indexes3x2)},
       {0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0, 0}},
      {"16-bit 5-5-5", {.bits = 16, .data = packedRows(3, 2, 16, {0x001F << 10, 0x1F << 5, 0x1F, 0x4210, 0x7FFF, 0x8000})},
       sixteenBit},
      {"16-bit 5-6-5 bit fields", {.bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
        .data = packedRows(3, 2, 16, {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0})},
       {0x0000FF, 0x00FF00, 0xFF0000, 0x848284, 0xFFFFFF, 0}},
      {"16-bit bit fields in a V5 header", {.infoSize = 124, .bits = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
        .data = packedRows(3, 2, 16, {0xF800, 0x07E0, 0x001F, 0x8410, 0xFFFF, 0})},
       {0x0000FF, 0x00FF00, 0xFF0000, 0x848284, 0xFFFFFF, 0}},
      {"32-bit, the fourth byte ignored", {.bits = 32, .data = packedRows(3, 2, 32, [] {
         auto values = asBlueGreenRed(picture3x2);
         // A fourth byte of 0x7F makes the case tell something: with zeros there, a reader that
         // mixed the byte into a colour would still pass.
         for (auto& value : values) value |= 0x7F000000;
         return values;
       }())}},
      {"32-bit bit fields 10-10-10 with the alpha mask ignored",
       {.infoSize = 56, .bits = 32, .compression = 3, .masks = {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000},
        .data = packedRows(3, 2, 32, {0x3FF00000, 0x000FFC00, 0x3FF, 0x20000000, 0x3FFFFFFF, 0xC0000000})},
       {0x0000FF, 0x00FF00, 0xFF0000, 0x000080, 0xFFFFFF, 0}},
      {"8-bit run-length", {.bits = 8, .compression = 1, .palette = palette7, .data = runs8}, runLength},
      {"4-bit run-length", {.bits = 4, .compression = 2, .palette = palette7, .data = runs4}, runLength},
      {"run-length, a delta right and a line end",
       {.bits = 8, .compression = 1, .palette = palette7, .data = {0, 2, 1, 0, 1, 5, 0, 0, 2, 6, 0, 1}},
       {0x204060, 0x204060, 0, 0, 0xFFFFFF, 0}},
      {"run-length, a delta up a row from the middle",
       {.bits = 8, .compression = 1, .palette = palette7, .data = {1, 1, 0, 2, 1, 1, 1, 2, 0, 1}},
       {0, 0, 0x00FF00, 0x0000FF, 0, 0}},
      {"run-length, a run past the right edge", {.bits = 8, .compression = 1, .palette = palette7, .data = {9, 3, 0, 0, 1, 4, 0, 1}},
       {0x10C080, 0, 0, 0xFF0000, 0xFF0000, 0xFF0000}},
  };
}

// The header's status and the decode's status are checked apart, so a failure shows which of the
// two steps refused the file.
TEST(BmpReader, ReadsEveryHeaderDepthAndCoding) {
  for (const ReadCase& testCase : readCases()) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(bmpReader, bitmap(testCase.layout), out);
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    EXPECT_EQ(out.sink.width, 3);
    // Also holds for the files that declare a height of -2: the sign gives the row order only and
    // must not reach the sink.
    EXPECT_EQ(out.sink.height, 2);
    EXPECT_EQ(pixelsOf(out.sink), testCase.pixels);
  }
}

// 32 bits with an alpha mask, for a sink that keeps transparency: the mask in a version 4 header,
// after a 40-byte header with compression 6, and in a header whose pixels' alpha bits are all 0,
// which means opaque. Without a mask the fourth byte plays no part.
TEST(BmpReader, GivesTheAlphaMaskToASinkThatKeepsIt) {
  // Both ends of the range, their neighbours and two values between. The first pixel is red with
  // alpha 0, and its colour must come through unchanged, so colours may not be multiplied by alpha
  // or cleared where nothing would be seen.
  const std::vector<std::uint32_t> alpha = {0, 255, 128, 1, 254, 77};
  std::vector<std::uint32_t> values = asBlueGreenRed(picture3x2);
  // The colours fill the lower 24 bits, so alpha fits in the top byte, where the mask 0xFF000000
  // looks for it. The second pixel, for example, becomes 0xFF00FF00.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] |= alpha[i] << 24;
  std::vector<std::uint32_t> noAlphaBits = asBlueGreenRed(picture3x2);
  const std::vector<std::uint32_t> masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
  // withAlpha tells whether the pixels must carry the values of alpha; if false, each must come
  // out with 255, fully opaque.
  struct Case {
    const char* name;
    Bytes file;
    bool withAlpha;
  };
  const Case cases[] = {
      {"version 4", bitmap({.infoSize = 108, .width = 3, .height = 2, .bits = 32, .compression = 3, .masks = masks,
                            .data = packedRows(3, 2, 32, values)}), true},
      {"compression 6", bitmap({.width = 3, .height = 2, .bits = 32, .compression = 6, .masks = masks,
                                .data = packedRows(3, 2, 32, values)}), true},
      {"alpha bits all 0", bitmap({.infoSize = 108, .width = 3, .height = 2, .bits = 32, .compression = 3, .masks = masks,
                                   .data = packedRows(3, 2, 32, noAlphaBits)}), false},
      {"no alpha mask", bitmap({.width = 3, .height = 2, .bits = 32, .data = packedRows(3, 2, 32, values)}), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixels pixels = testing_support::decodeKeepingTransparency(bmpReader, c.file);
    ASSERT_EQ(pixels.size(), picture3x2.size());
    // The shift binds tighter than the bitwise or, so alpha alone moves to the top byte. The
    // conditional has an unsigned type, since one branch is unsigned, which keeps 255 << 24 from
    // overflowing an int.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      EXPECT_EQ(pixels[i], picture3x2[i] | (c.withAlpha ? alpha[i] : 255) << 24) << i;
  }
}

// Every cut of each file loads with the pixels it still holds, black elsewhere, or is refused; a
// cut inside the pixels keeps the rows before it exactly, one where they start holds none.
TEST(BmpReader, EveryCutKeepsWhatWasDeliveredAndTheRestIsBlack) {
  const Bytes files[] = {
      bitmap({.data = rgb24}),
      bitmap({.bits = 8, .palette = palette7, .data = packedRows(3, 2, 8, indexes3x2)}),
      bitmap({.bits = 16, .data = packedRows(3, 2, 16, {0x7C00, 0x3E0, 0x1F, 0x4210, 0x7FFF, 0})}),
      bitmap({.bits = 8, .compression = 1, .palette = palette7, .data = runs8}),
      bitmap({.bits = 4, .compression = 2, .palette = palette7, .data = runs4}),
      mixedRunLength(40, 5, false, 1).file,
      mixedRunLength(40, 5, true, 2).file,
  };
  for (const Bytes& whole : files) {
    Decoded complete;
    decodeBytes(bmpReader, whole, complete);
    const Pixels expected = pixelsOf(complete.sink);
    const std::size_t dataStart = whole[10] | whole[11] << 8;  // the pixel offset
    for (std::size_t length = 0; length < whole.size(); ++length) {
      SCOPED_TRACE(length);
      Decoded out;
      decodeBytes(bmpReader, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)), out);
      if (length == dataStart) {
        EXPECT_EQ(out.header.error, PictureError::noPixelData);
      }
      if (length > dataStart) {
        ASSERT_TRUE(out.header.ok() && out.status.ok()) << "a cut in the pixels loads";
      }
      if (!out.header.ok() || !out.status.ok()) continue;
      const Pixels pixels = pixelsOf(out.sink);
      ASSERT_EQ(pixels.size(), expected.size());
      for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_TRUE(pixels[i] == expected[i] || pixels[i] == 0) << i;
    }
  }
}

// The absolute run promises three pixels and the file ends after one. The bottom row comes first
// in the file and is complete; of the top row only the first pixel is drawn, and the decode still
// succeeds.
TEST(BmpReader, RunLengthCutAfterTheBottomRowKeepsItExactly) {
  Decoded out;
  decodeBytes(bmpReader, bitmap({.bits = 8, .compression = 1, .palette = palette7, .data = {1, 4, 2, 5, 0, 0, 0, 3, 1}}), out);
  ASSERT_TRUE(out.status.ok());
  EXPECT_EQ(pixelsOf(out.sink), (Pixels{0x0000FF, 0, 0, 0x10C080, 0xFFFFFF, 0xFFFFFF}));
}

// Through the scaler, as a slot is made: the file as it is decoded, or pixels given as rows.
platform::StoredPicture scaledFile(const Bytes& bytes, int width, int height, Transparency transparency) {
  platform::AreaScaler scaler(width, height, transparency);
  OpenedFile file(bytes);
  EXPECT_EQ(file.error, PictureError::none);
  EXPECT_TRUE(bmpReader.readHeader(file.picture).ok() && bmpReader.decode(file.picture, {}, scaler).ok());
  return scaler.result();
}

platform::StoredPicture scaledPixels(const Pixels& pixels, int sourceWidth, int width, int height, Transparency transparency) {
  platform::AreaScaler scaler(width, height, transparency);
  const int sourceHeight = static_cast<int>(pixels.size()) / sourceWidth;
  EXPECT_TRUE(scaler.begin(sourceWidth, sourceHeight));
  for (int y = 0; y < sourceHeight; ++y) {
    Bytes row;
    for (int x = 0; x < sourceWidth; ++x)
      for (int shift : {0, 8, 16}) row.push_back(std::uint8_t(pixels[static_cast<std::size_t>(y) * sourceWidth + x] >> shift));
    scaler.putRow(y, row.data());
  }
  return scaler.result();
}

// Rows that mix runs of one colour, absolute runs and unpainted gaps decode to their pixels, and
// give through the scaler exactly what those pixels give as plain rows: shrunk, enlarged, to one
// pixel, with the key colour transparent, and for every cut of a smaller file.
TEST(BmpReader, MixedRunLengthRowsGiveThePlainRowsMeans) {
  struct Size {
    int width, height;
  };
  const Size targets[] = {{7, 5}, {32, 32}, {1, 1}, {450, 3}};
  for (bool nibbles : {false, true}) {
    SCOPED_TRACE(nibbles ? "4-bit" : "8-bit");
    const MixedRunLength large = mixedRunLength(301, 40, nibbles, nibbles ? 11 : 12);
    Decoded out;
    decodeBytes(bmpReader, large.file, out);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(pixelsOf(out.sink), large.pixels);
    for (const Size& target : targets)
      for (Transparency transparency : {Transparency::ignored, Transparency::keptAndKeyed}) {
        SCOPED_TRACE(testing::Message() << target.width << "x" << target.height << ", transparency " << int(transparency));
        const platform::StoredPicture fromFile = scaledFile(large.file, target.width, target.height, transparency);
        const platform::StoredPicture fromPixels = scaledPixels(large.pixels, 301, target.width, target.height, transparency);
        EXPECT_EQ(fromFile.rgb, fromPixels.rgb);
        EXPECT_EQ(fromFile.alpha, fromPixels.alpha);
      }
    const MixedRunLength small = mixedRunLength(45, 6, nibbles, nibbles ? 13 : 14);
    const std::size_t dataStart = small.file[10] | small.file[11] << 8;
    for (std::size_t length = dataStart + 1; length <= small.file.size(); ++length) {
      SCOPED_TRACE(length);
      const Bytes cut(small.file.begin(), small.file.begin() + static_cast<std::ptrdiff_t>(length));
      Decoded plain;
      decodeBytes(bmpReader, cut, plain);
      ASSERT_TRUE(plain.status.ok());
      EXPECT_EQ(scaledFile(cut, 7, 5, Transparency::ignored).rgb,
                scaledPixels(pixelsOf(plain.sink), 45, 7, 5, Transparency::ignored).rgb);
    }
  }
}

// Overwrites a little-endian field of size bytes, not just one byte, at an offset counted from the
// info header, which follows the 14-byte file header. The offsets used are 0 for the header's
// size, 14 for the depth, 16 for the compression and 32 for the number of colours. The file is
// taken by value, so the caller's copy stays as it was.
Bytes withInfoByte(Bytes bytes, std::size_t offset, std::uint32_t value, int size) {
  putLittleEndian(bytes, 14 + offset, value, size);
  return bytes;
}

// The four bytes at 10 in the file header say where the pixels start.
Bytes withPixelOffset(Bytes bytes, std::uint32_t offset) {
  putLittleEndian(bytes, 10, offset, 4);
  return bytes;
}

// The pixels are where the file header's offset says, but an offset into the headers, or at the
// start of the palette, means "after the palette"; one inside the palette cuts the palette short.
TEST(BmpReader, ThePixelOffsetPlacesThePixels) {
  const Bytes pixels = packedRows(3, 2, 8, indexes3x2);
  const Bytes whole = bitmap({.bits = 8, .palette = palette7, .data = pixels});
  constexpr std::uint32_t paletteAt = 14 + 40;
  const std::uint32_t afterPalette = paletteAt + 7 * 4;
  // Headers and palette, six filler bytes, then the pixels. The copied offset still says 82, so
  // the case has to move it to 88; a reader that ignored the offset would show the filler as index
  // 3.
  Bytes withGap = Bytes(whole.begin(), whole.begin() + afterPalette);
  withGap.insert(withGap.end(), 6, 0x03);  // indexes of red, were they read as pixels
  withGap.insert(withGap.end(), pixels.begin(), pixels.end());
  // Five entries are stored but the header claims seven, while the pixel offset stays right after
  // the fifth, at 74. Entries 5 and 6 would have to come out of the pixel data, so they must count
  // as missing and their pixels turn black.
  const Bytes fiveOfSeven = withInfoByte(bitmap({.bits = 8, .palette = {palette7.begin(), palette7.begin() + 5}, .data = pixels}), 32, 7, 4);
  struct Case {
    const char* name;
    Bytes bytes;
    Pixels pixels;
  };
  const Case cases[] = {
      {"right after the palette", whole, picture3x2},
      {"at the start of the palette", withPixelOffset(whole, paletteAt), picture3x2},
      {"inside the info header", withPixelOffset(whole, 20), picture3x2},
      {"zero", withPixelOffset(whole, 0), picture3x2},
      {"past a gap after the palette", withPixelOffset(withGap, afterPalette + 6), picture3x2},
      {"after 5 entries of a palette of 7", fiveOfSeven, {0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0, 0}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(bmpReader, testCase.bytes, out);
    ASSERT_TRUE(out.header.ok() && out.status.ok());
    EXPECT_EQ(pixelsOf(out.sink), testCase.pixels);
  }
}

TEST(BmpReader, RefusesWithTheReason) {
  const Bytes good = bitmap({.data = rgb24});
  // Rows of three 8-bit pixels are padded to 4 bytes, so the last 8 bytes of this file are all its
  // pixel data; one case below drops exactly those.
  const Bytes withPalette = bitmap({.bits = 8, .palette = palette7, .data = packedRows(3, 2, 8, indexes3x2)});
  // A case without a sentence checks the error code only.
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
    const char* sentence = nullptr;
  };
  // The same compression number means different things by header: 3 is bit fields and 4 an
  // embedded JPEG in the 40-byte header, but Huffman and RLE24 in the 64-byte one. The embedded
  // PNG has depth 0, so its compression must be judged before its depth, or it would be refused as
  // a bad depth like 7.
  const Case cases[] = {
      {"BM and text", Bytes{'B', 'M', 'a', 'n', 'y', ' ', 't', 'e', 'x', 't'}, PictureError::badBitmap,
       "The file starts like a BMP picture but is not a bitmap the program can read."},
      {"BM alone", Bytes{'B', 'M'}, PictureError::badBitmap},
      {"the info header cut short", Bytes(good.begin(), good.begin() + 30), PictureError::badBitmap},
      {"an unknown header size", withInfoByte(good, 0, 200, 4), PictureError::badBitmap},
      {"embedded JPEG", withInfoByte(good, 16, 4, 4), PictureError::bitmapHoldsJpegOrPng,
       "The BMP picture holds a JPEG or PNG picture meant for printers, which is not read."},
      {"embedded PNG", withInfoByte(withInfoByte(good, 16, 5, 4), 14, 0, 2), PictureError::bitmapHoldsJpegOrPng},
      {"64 bits", withInfoByte(good, 14, 64, 2), PictureError::unsupportedBitmap,
       "64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are not supported."},
      {"OS/2 Huffman", bitmap({.infoSize = 64, .bits = 1, .compression = 3, .palette = {0, 0xFFFFFF}}), PictureError::unsupportedBitmap},
      {"OS/2 RLE24", bitmap({.infoSize = 64, .compression = 4, .data = rgb24}), PictureError::unsupportedBitmap},
      {"a depth of 7", withInfoByte(good, 14, 7, 2), PictureError::badBitmap},
      {"RLE8 at 24 bits", withInfoByte(good, 16, 1, 4), PictureError::badBitmap},
      {"bit fields at 24 bits", withInfoByte(good, 16, 3, 4), PictureError::badBitmap},
      {"a negative width", bitmap({.width = -3, .data = rgb24}), PictureError::badBitmap},
      {"width 0", bitmap({.width = 0}), PictureError::emptyPicture},
      {"height 0", bitmap({.height = 0}), PictureError::emptyPicture},
      {"an OS/2 header of 0 x 2", bitmap({.infoSize = 12, .width = 0}), PictureError::emptyPicture},
      {"a side of 70000", bitmap({.width = 70000, .height = 1}), PictureError::tooLarge,
       "The picture is too large: 70000 x 1 pixels."},
      {"the headers alone", bitmap({}), PictureError::noPixelData,
       "The picture's header is whole, but no pixel data follows it."},
      {"the headers and the palette alone", Bytes(withPalette.begin(), withPalette.end() - 8), PictureError::noPixelData},
      {"a palette cut short", Bytes(withPalette.begin(), withPalette.begin() + 14 + 40 + 10), PictureError::noPixelData},
      {"a pixel offset past the end", withPixelOffset(good, 1000), PictureError::noPixelData},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(bmpReader, testCase.bytes, out);
    // The reason must already be in the header's status, before any pixel is decoded.
    EXPECT_EQ(out.header.error, testCase.error);
    if (testCase.sentence) {
      EXPECT_EQ(platform::describePictureError(out.header), testCase.sentence);
    }
  }
}

// A streaming reader holds no picture: sizes far past what could be held (up to the 256-million-pixel
// cap) are read, as black where the file has no pixels.
TEST(BmpReader, LargePicturesStreamWithoutBeingHeld) {
  Decoded out;
  platform::AreaScaler scaler(32, 32);
  // 16000 x 16000 is exactly 256 million pixels, the largest size accepted. The data holds a
  // single row, which needs no padding since 16000 is a multiple of 4; the other 15999 rows are
  // missing.
  OpenedFile file(bitmap({.width = 16000, .height = 16000, .bits = 8, .palette = palette7, .data = Bytes(16000, 1)}));
  ASSERT_EQ(file.error, PictureError::none);
  const platform::PictureStatus header = bmpReader.readHeader(file.picture);
  ASSERT_TRUE(header.ok());
  EXPECT_EQ(header.width, 16000);
  ASSERT_TRUE(bmpReader.decode(file.picture, {32, 32}, scaler).ok());
  // Checks that a full slot of 32 x 32 pixels with three channels came out, not which colours it
  // holds.
  EXPECT_EQ(scaler.result().rgb.size(), 32u * 32 * 3);
}

// bmpsuite: good files load, bad and questionable ones load or are refused, and a file that loads
// gives through the scaler exactly the area mean of its own full-size decode.
TEST(BmpReader, BmpsuiteVerdictsAndSlots) {
  SKIP_WITHOUT_TESTDATA();
  // Counts the files that had to load, so that an index with no or too few bmpsuite entries fails
  // at the end instead of passing with nothing tested.
  int good = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.suite != "bmpsuite") continue;
    SCOPED_TRACE(entry.file);
    const Bytes bytes = testing_support::readFileBytes(entry.path);
    Decoded full;
    decodeBytes(bmpReader, bytes, full);
    // True only for names that begin with g/, the folder of good files; rfind with position 0
    // looks nowhere else.
    if (entry.file.rfind("g/", 0) == 0) {
      ASSERT_TRUE(full.header.ok() && full.status.ok()) << int(full.header.error);
      ++good;
    }
    // A refusal is a fair answer for the other folders. Those files are compared only if they
    // load.
    if (!full.header.ok() || !full.status.ok()) continue;
    // Two routes to the same slot: fromFull gets the rows of the finished decode, fromFile gets
    // them straight from the reader.
    platform::AreaScaler fromFull(32, 32), fromFile(32, 32);
    // The scaler has to know the source size before it takes rows. For fromFile the test leaves
    // this call to the reader.
    ASSERT_TRUE(fromFull.begin(full.sink.width, full.sink.height));
    // Row y starts at y * width * 3 in the packed three-channel buffer; the cast makes the product
    // a size_t, so it cannot overflow an int.
    for (int y = 0; y < full.sink.height; ++y) fromFull.putRow(y, &full.sink.rgb[std::size_t(y) * full.sink.width * 3]);
    OpenedFile file(bytes);
    ASSERT_EQ(file.error, PictureError::none);
    ASSERT_TRUE(bmpReader.decode(file.picture, {32, 32}, fromFile).ok());
    // Compared byte for byte with no tolerance: any row that the reader drops, repeats or
    // misplaces on its way to the scaler may shift a mean and show here.
    EXPECT_EQ(fromFile.result().rgb, fromFull.result().rgb);
  }
  EXPECT_EQ(good, 27);
}

}  // namespace
