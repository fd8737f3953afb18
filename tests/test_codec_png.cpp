// The PNG reader: every colour type and bit depth of small non-square pictures written here, with
// and without interlacing and transparency, 16-bit rounding, damaged and cut-short files, sizes
// at and over the limits, and the PngSuite conformance files; the interlaced ones both held whole
// for whole rows and streamed pass by pass into the scaler.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "platform/codecs/area_scaler.h"
#include "platform/codecs/file_reader.h"
#include "support/codec_testing.h"

namespace {

using platform::AreaScaler;
using platform::PictureError;
using platform::pngReader;
using platform::StoredPicture;
using platform::Transparency;
using testing_support::Bytes;
using testing_support::CollectingSink;
using testing_support::Decoded;
using testing_support::decodeBytes;
using testing_support::OpenedFile;
using testing_support::pixelsOf;
using testing_support::plainPngRows;
using testing_support::pngChunk;
using testing_support::pngFromChunks;
using testing_support::pngHeaderChunk;
using testing_support::withBadCrc;
using testing_support::zlibCompressed;

// A picture as PNG stores it: samples per pixel in the file's order (an index for a palette).
struct PngLayout {
  int width = 0, height = 0;
  int colourType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<png_color> palette = {};
  Bytes paletteAlpha = {};              // tRNS of a palette picture
  std::vector<int> transparentColour = {};  // tRNS of a grey or RGB picture: one sample per channel
};

int channelsOf(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// Packs one row of samples as PNG does: big-endian 16-bit, sub-byte samples from the high bits.
Bytes packRow(const std::vector<int>& samples, int bitDepth) {
  Bytes row;
  if (bitDepth >= 8) {
    for (int sample : samples) {
      if (bitDepth == 16) row.push_back(static_cast<std::uint8_t>(sample >> 8));
      row.push_back(static_cast<std::uint8_t>(sample));
    }
    return row;
  }
  row.assign((samples.size() * bitDepth + 7) / 8, 0);
  for (std::size_t i = 0; i < samples.size(); ++i)
    row[i * bitDepth / 8] |= static_cast<std::uint8_t>(samples[i] << (8 - bitDepth - i * bitDepth % 8));
  return row;
}

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
  Bytes& out = *static_cast<Bytes*>(png_get_io_ptr(png));
  out.insert(out.end(), data, data + size);
}

void flushNothing(png_structp) {}

// Written by libpng; samples holds height rows of width * channels samples.
Bytes encodePng(const PngLayout& layout, const std::vector<std::vector<int>>& samples) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, layout.width, layout.height, layout.bitDepth, layout.colourType,
               layout.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!layout.palette.empty())
    png_set_PLTE(png, info, layout.palette.data(), static_cast<int>(layout.palette.size()));
  if (!layout.paletteAlpha.empty())
    png_set_tRNS(png, info, layout.paletteAlpha.data(), static_cast<int>(layout.paletteAlpha.size()), nullptr);
  png_color_16 colour{};
  if (!layout.transparentColour.empty()) {
    const std::vector<int>& c = layout.transparentColour;
    colour.gray = colour.red = static_cast<png_uint_16>(c[0]);
    if (c.size() == 3) colour.green = static_cast<png_uint_16>(c[1]), colour.blue = static_cast<png_uint_16>(c[2]);
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  std::vector<Bytes> rows;
  for (const auto& row : samples) rows.push_back(packRow(row, layout.bitDepth));
  std::vector<png_bytep> rowPointers;
  for (Bytes& row : rows) rowPointers.push_back(row.data());
  png_write_image(png, rowPointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// A sample of the given depth for each pixel and channel, different in every pixel where the
// depth allows; 16-bit samples have low bytes that rounding and truncation treat differently.
std::vector<std::vector<int>> samplePicture(const PngLayout& layout) {
  const int channels = channelsOf(layout.colourType);
  const int levels = layout.colourType == PNG_COLOR_TYPE_PALETTE ? static_cast<int>(layout.palette.size())
                                                                 : 1 << layout.bitDepth;
  std::vector<std::vector<int>> samples(layout.height);
  for (int y = 0; y < layout.height; ++y)
    for (int x = 0; x < layout.width; ++x)
      for (int c = 0; c < channels; ++c) {
        const int i = y * layout.width + x;
        samples[y].push_back(layout.bitDepth == 16 ? (i * 2741 + c * 19001 + 0x81) % 65536
                                                   : (i * 5 + c * 3 + 1) % levels);
      }
  return samples;
}

// The nearest 8-bit value: v * 255 / (2^depth - 1), rounded.
std::uint32_t to8(int sample, int bitDepth) {
  const int top = (1 << bitDepth) - 1;
  return static_cast<std::uint32_t>((sample * 255 + top / 2) / top);
}

// The colours the samples stand for, as RgbColor, with alpha and tRNS playing no part.
std::vector<std::uint32_t> expectedColours(const PngLayout& layout, const std::vector<std::vector<int>>& samples) {
  const int channels = channelsOf(layout.colourType);
  const bool grey = channels <= 2 && layout.colourType != PNG_COLOR_TYPE_PALETTE;
  std::vector<std::uint32_t> colours;
  for (const auto& row : samples)
    for (std::size_t at = 0; at < row.size(); at += channels) {
      if (layout.colourType == PNG_COLOR_TYPE_PALETTE) {
        const png_color& entry = layout.palette[row[at]];
        colours.push_back(entry.red | entry.green << 8 | entry.blue << 16);
        continue;
      }
      const std::uint32_t red = to8(row[at], layout.bitDepth);
      const std::uint32_t green = grey ? red : to8(row[at + 1], layout.bitDepth);
      const std::uint32_t blue = grey ? red : to8(row[at + 2], layout.bitDepth);
      colours.push_back(red | green << 8 | blue << 16);
    }
  return colours;
}

std::vector<png_color> distinctPalette(int entries) {
  std::vector<png_color> palette;
  for (int i = 0; i < entries; ++i)
    palette.push_back({static_cast<png_byte>(40 + i * 7 % 200), static_cast<png_byte>(255 - i),
                       static_cast<png_byte>(i * 13 % 256)});
  return palette;
}

struct ColourCase {
  const char* name;
  int colourType;
  int bitDepth;
};

const ColourCase colourCases[] = {
    {"grey 1", PNG_COLOR_TYPE_GRAY, 1},
    {"grey 2", PNG_COLOR_TYPE_GRAY, 2},
    {"grey 4", PNG_COLOR_TYPE_GRAY, 4},
    {"grey 8", PNG_COLOR_TYPE_GRAY, 8},
    {"grey 16", PNG_COLOR_TYPE_GRAY, 16},
    {"RGB 8", PNG_COLOR_TYPE_RGB, 8},
    {"RGB 16", PNG_COLOR_TYPE_RGB, 16},
    {"palette 1", PNG_COLOR_TYPE_PALETTE, 1},
    {"palette 2", PNG_COLOR_TYPE_PALETTE, 2},
    {"palette 4", PNG_COLOR_TYPE_PALETTE, 4},
    {"palette 8", PNG_COLOR_TYPE_PALETTE, 8},
    {"grey + alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"grey + alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
    {"RGBA 8", PNG_COLOR_TYPE_RGB_ALPHA, 8},
    {"RGBA 16", PNG_COLOR_TYPE_RGB_ALPHA, 16},
};

// 11 x 5: rows that end inside a byte at every sub-byte depth, and Adam7 passes that are empty
// in some rows.
PngLayout layoutFor(const ColourCase& colourCase, bool interlaced) {
  PngLayout layout{.width = 11, .height = 5, .colourType = colourCase.colourType, .bitDepth = colourCase.bitDepth, .interlaced = interlaced};
  if (colourCase.colourType == PNG_COLOR_TYPE_PALETTE)
    layout.palette = distinctPalette(std::min(1 << colourCase.bitDepth, 40));
  return layout;
}

TEST(PngReader, ReadsEveryColourTypeAndDepthAsRgb) {
  for (const ColourCase& colourCase : colourCases)
    for (bool interlaced : {false, true}) {
      SCOPED_TRACE(testing::Message() << colourCase.name << (interlaced ? ", interlaced" : ""));
      const PngLayout layout = layoutFor(colourCase, interlaced);
      const auto samples = samplePicture(layout);
      Decoded out;
      decodeBytes(pngReader, encodePng(layout, samples), out);
      ASSERT_TRUE(out.header.ok()) << int(out.header.error);
      EXPECT_EQ(out.header.width, 11);
      EXPECT_EQ(out.header.height, 5);
      ASSERT_TRUE(out.status.ok());
      EXPECT_EQ(out.sink.rowsDelivered, 5);
      EXPECT_EQ(pixelsOf(out.sink), expectedColours(layout, samples));
    }
}

// Rounding, not the high byte: 0x0081 is nearer 1 than 0, 0x64F0 nearer 101 than 100 and 0xC800
// nearer 199 than 200.
TEST(PngReader, RoundsSixteenBitSamplesToNearest) {
  const PngLayout layout{.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 16};
  const std::vector<std::vector<int>> samples = {{0x0000, 0x0080, 0x0081}, {0x64F0, 0xC800, 0xFFFF}};
  Decoded out;
  decodeBytes(pngReader, encodePng(layout, samples), out);
  ASSERT_TRUE(out.status.ok());
  const std::uint32_t grey = 0x010101;
  EXPECT_EQ(pixelsOf(out.sink), (std::vector<std::uint32_t>{0, 0, grey, 101 * grey, 199 * grey, 255 * grey}));
}

// Transparent pixels count with the colour stored in them, whatever marks them transparent.
TEST(PngReader, KeepsTheStoredColoursOfTransparentPixels) {
  struct Case {
    const char* name;
    PngLayout layout;
  };
  const Case cases[] = {
      {"RGBA, every alpha 0", {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_RGB_ALPHA}},
      {"grey + alpha, every alpha 0, interlaced",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .bitDepth = 16, .interlaced = true}},
      {"palette, every entry transparent",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_PALETTE, .bitDepth = 4, .palette = distinctPalette(16),
        .paletteAlpha = Bytes(16, 0)}},
      {"palette, some entries transparent, interlaced",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_PALETTE, .interlaced = true, .palette = distinctPalette(7),
        .paletteAlpha = {0, 255, 128}}},
      {"grey, tRNS on the first pixel's grey",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY, .transparentColour = {1}}},
      {"RGB 16, tRNS on the first pixel's colour",
       {.width = 3, .height = 2, .bitDepth = 16, .transparentColour = {0x81, 19001 + 0x81, 2 * 19001 + 0x81}}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    auto samples = samplePicture(testCase.layout);
    const int channels = channelsOf(testCase.layout.colourType);
    if (channels == 2 || channels == 4)
      for (auto& row : samples)
        for (std::size_t at = channels - 1; at < row.size(); at += channels) row[at] = 0;
    Decoded out;
    decodeBytes(pngReader, encodePng(testCase.layout, samples), out);
    ASSERT_TRUE(out.status.ok());
    const std::vector<std::uint32_t> expected = expectedColours(testCase.layout, samples);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), 0u), 0);
    EXPECT_EQ(pixelsOf(out.sink), expected);
  }
}

// The alpha a sink that keeps transparency must get: the alpha channel rounded to 8 bits, the
// palette's tRNS entry (255 past it), 0 for the tRNS colour; 255 for a picture without any.
std::vector<std::uint32_t> expectedAlpha(const PngLayout& layout, const std::vector<std::vector<int>>& samples) {
  const int channels = channelsOf(layout.colourType);
  std::vector<std::uint32_t> alpha;
  for (const auto& row : samples)
    for (std::size_t at = 0; at < row.size(); at += channels) {
      if (channels == 2 || channels == 4) alpha.push_back(to8(row[at + channels - 1], layout.bitDepth));
      else if (layout.colourType == PNG_COLOR_TYPE_PALETTE)
        alpha.push_back(static_cast<std::size_t>(row[at]) < layout.paletteAlpha.size() ? layout.paletteAlpha[row[at]] : 255);
      else if (!layout.transparentColour.empty())
        alpha.push_back(std::equal(layout.transparentColour.begin(), layout.transparentColour.end(), row.begin() + at) ? 0 : 255);
      else alpha.push_back(255);
    }
  return alpha;
}

// Where transparency is kept, every way a PNG marks it reaches the sink as alpha beside the stored
// colours; a picture with none comes as RGB rows, as always.
TEST(PngReader, GivesItsTransparencyToASinkThatKeepsIt) {
  struct Case {
    const char* name;
    PngLayout layout;
    bool rgbaRows;
  };
  const Case cases[] = {
      {"RGBA", {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_RGB_ALPHA}, true},
      {"RGBA 16, interlaced", {.width = 5, .height = 3, .colourType = PNG_COLOR_TYPE_RGB_ALPHA, .bitDepth = 16, .interlaced = true}, true},
      {"grey + alpha", {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA}, true},
      {"palette, some entries transparent",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_PALETTE, .palette = distinctPalette(7), .paletteAlpha = {0, 255, 128}}, true},
      {"grey, tRNS on the first pixel's grey",
       {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_GRAY, .transparentColour = {1}}, true},
      {"RGB, tRNS on the first pixel's colour", {.width = 3, .height = 2, .transparentColour = {1, 4, 7}}, true},
      {"RGB, no transparency", {.width = 3, .height = 2}, false},
      {"palette, no tRNS", {.width = 3, .height = 2, .colourType = PNG_COLOR_TYPE_PALETTE, .palette = distinctPalette(7)}, false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const auto samples = samplePicture(testCase.layout);
    Decoded out;
    out.sink.keeping = true;
    decodeBytes(pngReader, encodePng(testCase.layout, samples), out);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.sink.rgbaRows, testCase.rgbaRows ? testCase.layout.height : 0);
    EXPECT_EQ(pixelsOf(out.sink), expectedColours(testCase.layout, samples));
    const std::vector<std::uint32_t> alpha = expectedAlpha(testCase.layout, samples);
    EXPECT_EQ(std::vector<std::uint32_t>(out.sink.alpha.begin(), out.sink.alpha.end()), alpha);
    if (testCase.rgbaRows) {
      EXPECT_NE(std::count(alpha.begin(), alpha.end(), 255u), static_cast<long>(alpha.size()));
    }
  }
}

// libpng ignores a tRNS chunk before PLTE (here a suggested palette of an RGB picture): the
// picture comes as the opaque RGB rows it then is, not as RGBA rows that the rows' bytes fall short of.
TEST(PngReader, ATransparentColourBeforeThePaletteIsIgnored) {
  const Bytes bytes = pngFromChunks({pngHeaderChunk(3, 2, false), pngChunk("tRNS", {0, 1, 0, 2, 0, 3}),
                                     pngChunk("PLTE", {0, 0, 255}),
                                     pngChunk("IDAT", zlibCompressed(plainPngRows(3, {0x030201, 0x405060}))),
                                     pngChunk("IEND", {})});
  Decoded out;
  out.sink.keeping = true;
  decodeBytes(pngReader, bytes, out);
  ASSERT_TRUE(out.status.ok());
  EXPECT_EQ(out.sink.rgbaRows, 0);
  EXPECT_EQ(pixelsOf(out.sink), (std::vector<std::uint32_t>{0x030201, 0x030201, 0x030201, 0x405060, 0x405060, 0x405060}));
}

TEST(PngReader, ChecksTheDeclaredSizeInTheHeader) {
  struct Case {
    const char* name;
    std::uint32_t width, height;
    bool interlaced;
    PictureError error;
  };
  const Case cases[] = {
      {"width 0", 0, 5, false, PictureError::emptyPicture},
      {"height 0", 5, 0, true, PictureError::emptyPicture},
      {"65536 wide", 65536, 1, false, PictureError::tooLarge},
      {"2^31 high", 1, 0x80000000u, false, PictureError::tooLarge},
      {"65535 x 65535 interlaced", 65535, 65535, true, PictureError::tooLarge},
      {"8001 x 8000 interlaced: streamed into the scaler, so not held whole", 8001, 8000, true, PictureError::none},
      {"8000 x 8000 interlaced", 8000, 8000, true, PictureError::none},
      {"65535 x 3906", 65535, 3906, false, PictureError::none},
      {"16000 x 16000", 16000, 16000, false, PictureError::none},
      {"16001 x 16000: over 256 million pixels", 16001, 16000, false, PictureError::tooLarge},
      {"65535 x 65535", 65535, 65535, false, PictureError::tooLarge},
  };
  const Bytes data = pngChunk("IDAT", zlibCompressed(plainPngRows(1, {0x123456})));
  for (const Case& testCase : cases) {
    const platform::PictureStatus status = testing_support::readHeaderOf(
        pngReader, pngFromChunks({pngHeaderChunk(testCase.width, testCase.height, testCase.interlaced), data, pngChunk("IEND", {})}));
    EXPECT_EQ(status.error, testCase.error) << testCase.name;
    if (testCase.error != PictureError::emptyPicture) {
      EXPECT_EQ(status.width, static_cast<int>(std::min<std::uint32_t>(testCase.width, 0x7FFFFFFF))) << testCase.name;
      EXPECT_EQ(status.height, static_cast<int>(std::min<std::uint32_t>(testCase.height, 0x7FFFFFFF))) << testCase.name;
    }
  }
}

// The scaled picture of the file, decoded straight into the scaler as the store does.
StoredPicture scaleBytes(const Bytes& bytes, int width, int height, Transparency transparency) {
  OpenedFile file(bytes);
  EXPECT_EQ(file.error, PictureError::none);
  EXPECT_TRUE(pngReader.readHeader(file.picture).ok());
  AreaScaler scaler(width, height, transparency);
  EXPECT_TRUE(pngReader.decode(file.picture, {width, height}, scaler).ok());
  return scaler.result();
}

// An interlaced picture is held whole only for a sink that takes whole rows: past the limit for
// pictures held whole that sink is refused, while the scaler takes the passes as they come (here
// none: the data ends in the first pass row, so the slot is black).
TEST(PngReader, OnlyAnInterlacedPictureHeldWholeHasTheLimitOfHeldPictures) {
  const Bytes bytes = pngFromChunks({pngHeaderChunk(8001, 8000, true), pngChunk("IDAT", zlibCompressed(plainPngRows(1, {0x123456}))),
                                     pngChunk("IEND", {})});
  Decoded whole;
  decodeBytes(pngReader, bytes, whole);
  ASSERT_TRUE(whole.header.ok());
  EXPECT_EQ(whole.status.error, PictureError::tooLarge);
  EXPECT_EQ(whole.sink.width, 0) << "the sink was begun";
  const StoredPicture slot = scaleBytes(bytes, 32, 32, Transparency::ignored);
  EXPECT_EQ(slot.rgb, std::vector<std::uint8_t>(32 * 32 * 3, 0));
}

// Takes rows of any size without holding them: counts them and collects their colours.
class RowCheckingSink : public platform::PictureSink {
 public:
  int width = 0, rows = 0;
  std::set<std::uint32_t> colours;
  bool begin(int w, int) override {
    width = w;
    return true;
  }
  platform::PictureError refusal() const override { return PictureError::none; }
  void putRow(int, const std::uint8_t* rgb) override {
    ++rows;
    for (int x = 0; x < width; ++x) colours.insert(rgb[x * 3] | rgb[x * 3 + 1] << 8 | rgb[x * 3 + 2] << 16);
  }
};

// The header promises 3906 rows of 65535, the data holds two: those two arrive, the rest stays
// black in the sink, and the reader holds no more than a row.
TEST(PngReader, DecodesAHugeDeclaredSizeWithATinyIdatRowByRow) {
  OpenedFile file(pngFromChunks({pngHeaderChunk(65535, 3906, false),
                                pngChunk("IDAT", zlibCompressed(plainPngRows(65535, {0x3322FF, 0x3322FF}))),
                                pngChunk("IEND", {})}));
  ASSERT_EQ(file.error, PictureError::none);
  ASSERT_TRUE(pngReader.readHeader(file.picture).ok());
  RowCheckingSink sink;
  const platform::PictureStatus status = pngReader.decode(file.picture, {}, sink);
  EXPECT_TRUE(status.ok());
  EXPECT_EQ(status.width, 65535);
  EXPECT_EQ(sink.rows, 2);
  EXPECT_EQ(sink.colours, std::set<std::uint32_t>{0x3322FF});
}

// A 7 x 5 RGB picture with a different, never black, colour in every pixel, noisy enough that its
// compressed data runs over several rows' worth of bytes.
const PngLayout layout7x5{.width = 7, .height = 5};

std::vector<std::vector<int>> colourful7x5() {
  std::vector<std::vector<int>> samples(5);
  std::uint32_t seed = 7;
  for (auto& row : samples)
    for (int i = 0; i < 7 * 3; ++i) {
      seed = seed * 1103515245 + 12345;
      row.push_back(static_cast<int>(20 + (seed >> 16) % 230));
    }
  return samples;
}

// Every pixel is its own colour or black; returns how many are coloured.
int checkColouredOrBlack(const CollectingSink& sink, const std::vector<std::uint32_t>& expected) {
  const std::vector<std::uint32_t> pixels = pixelsOf(sink);
  EXPECT_EQ(pixels.size(), expected.size());
  int coloured = 0;
  for (std::size_t i = 0; i < pixels.size() && i < expected.size(); ++i) {
    EXPECT_TRUE(pixels[i] == expected[i] || pixels[i] == 0) << "pixel " << i;
    coloured += pixels[i] != 0;
  }
  return coloured;
}

// A non-interlaced file keeps whole rows; an interlaced one the pixels of its whole passes. A file
// cut before its IDAT is refused: as damaged inside the signature or IHDR, else as holding no
// pixel data.
TEST(PngReader, EveryPrefixLoadsWithBlackWhereDataIsMissingOrIsRefused) {
  constexpr std::size_t wholeHeaderLength = 8 + 12 + 13;  // the signature, then IHDR with its checksum
  const auto samples = colourful7x5();
  for (bool interlaced : {false, true}) {
    PngLayout layout = layout7x5;
    layout.interlaced = interlaced;
    const Bytes whole = encodePng(layout, samples);
    const std::vector<std::uint32_t> expected = expectedColours(layout, samples);
    int lastColoured = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
      SCOPED_TRACE(testing::Message() << (interlaced ? "interlaced, " : "") << length << " bytes");
      Decoded out;
      decodeBytes(pngReader, Bytes(whole.begin(), whole.begin() + length), out);
      if (!out.header.ok()) {
        const bool afterTheHeader = length >= wholeHeaderLength;
        EXPECT_EQ(out.header.error, afterTheHeader ? PictureError::noPixelData : PictureError::badHeader);
        EXPECT_EQ(lastColoured, 0);
        continue;
      }
      ASSERT_TRUE(out.status.ok());
      const int coloured = checkColouredOrBlack(out.sink, expected);
      if (!interlaced) {
        EXPECT_EQ(coloured, out.sink.rowsDelivered * 7);
      }
      EXPECT_GE(coloured, lastColoured);
      lastColoured = coloured;
    }
    EXPECT_EQ(lastColoured, 35);
  }
}

// Noise, never black nor fully transparent, so that the compressed data is about as long as the
// pixels; 8 or 16 bits a sample.
std::vector<std::vector<int>> noisySamples(const PngLayout& layout) {
  std::vector<std::vector<int>> samples(static_cast<std::size_t>(layout.height));
  std::uint32_t seed = 11;
  for (auto& row : samples)
    for (int i = 0; i < layout.width * channelsOf(layout.colourType); ++i) {
      seed = seed * 1103515245 + 12345;
      const int noise = static_cast<int>(seed >> 8);
      row.push_back(layout.bitDepth == 16 ? 0x1400 + noise % 0xE000 : 20 + noise % 230);
    }
  return samples;
}

// The bytes of filtered rows that the IDAT data before `length` inflates to.
std::size_t inflatedLength(const Bytes& file, std::size_t length, std::size_t rowBytes) {
  Bytes data;
  for (std::size_t at = 8; at + 8 <= length;) {
    const std::size_t size = file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
    const std::size_t start = at + 8, end = std::min(start + size, length);
    if (std::memcmp(&file[at + 4], "IDAT", 4) == 0) data.insert(data.end(), file.begin() + start, file.begin() + end);
    at = start + size + 4;
  }
  Bytes rows(file.size() * 2 + (rowBytes + 1) * 2);
  z_stream stream{};
  inflateInit(&stream);
  stream.next_in = data.data();
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = rows.data();
  stream.avail_out = static_cast<uInt>(rows.size());
  inflate(&stream, Z_SYNC_FLUSH);
  inflateEnd(&stream);
  return stream.total_out;
}

// The whole rows (filter byte and pixels) that the IDAT data before `length` inflates to.
int rowsHeld(const Bytes& file, std::size_t length, std::size_t rowBytes) {
  return static_cast<int>(inflatedLength(file, length, rowBytes) / (rowBytes + 1));
}

// A file cut anywhere in its pixel data delivers every row its data holds, each exactly. The
// picture's data is 12 KB in two IDAT chunks: libpng reads it in pieces of 8 KB.
TEST(PngReader, ACutInThePixelDataDeliversEveryRowTheDataHolds) {
  const PngLayout layout{.width = 40, .height = 100};
  const auto samples = noisySamples(layout);
  const Bytes whole = encodePng(layout, samples);
  const std::vector<std::uint32_t> expected = expectedColours(layout, samples);
  OpenedFile file(whole);
  ASSERT_EQ(file.error, PictureError::none);
  constexpr std::size_t firstDataAt = 8 + 25 + 8;  // past the signature, IHDR and IDAT's length and type
  int lastRows = 0;
  for (std::size_t length = firstDataAt + 1; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    platform::PictureFile part;
    platform::openPicturePart(file.picture, 0, length, part);
    ASSERT_EQ(part.size, length);
    ASSERT_TRUE(pngReader.readHeader(part).ok());
    CollectingSink sink;
    ASSERT_TRUE(pngReader.decode(part, {}, sink).ok());
    const int held = rowsHeld(whole, length, layout.width * 3);
    ASSERT_EQ(sink.rowsDelivered, std::min(held, layout.height));
    const std::vector<std::uint32_t> pixels = pixelsOf(sink);
    const std::size_t deliveredPixels = static_cast<std::size_t>(sink.rowsDelivered) * layout.width;
    ASSERT_TRUE(std::equal(pixels.begin(), pixels.begin() + deliveredPixels, expected.begin()));
    ASSERT_TRUE(std::all_of(pixels.begin() + deliveredPixels, pixels.end(), [](std::uint32_t p) { return p == 0; }));
    lastRows = sink.rowsDelivered;
  }
  EXPECT_EQ(lastRows, layout.height);
  EXPECT_GT(whole.size(), 12000u);
}

// The pixels as RgbColor with their alpha on top: that of the samples where the picture has an
// alpha channel, else 255.
std::vector<std::uint32_t> coloursWithAlpha(const PngLayout& layout, const std::vector<std::vector<int>>& samples) {
  std::vector<std::uint32_t> pixels = expectedColours(layout, samples);
  const std::vector<std::uint32_t> alpha = expectedAlpha(layout, samples);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] |= alpha[i] << 24;
  return pixels;
}

// What a file whose data inflates to `dataLength` bytes holds of an interlaced picture: the
// pixels of every pass row it holds whole, in the order the passes store them, and 0 (transparent
// black) elsewhere.
std::vector<std::uint32_t> heldByWholePassRows(const PngLayout& layout, const std::vector<std::uint32_t>& pixels,
                                               std::size_t dataLength) {
  const int bitsPerPixel = channelsOf(layout.colourType) * layout.bitDepth;
  std::vector<std::uint32_t> held(pixels.size(), 0);
  std::size_t read = 0;
  for (int pass = 0; pass < 7; ++pass) {
    const int columns = PNG_PASS_COLS(layout.width, pass), rows = PNG_PASS_ROWS(layout.height, pass);
    if (columns == 0) continue;
    for (int row = 0; row < rows; ++row) {
      read += 1 + (static_cast<std::size_t>(columns) * bitsPerPixel + 7) / 8;
      if (read > dataLength) return held;
      const int y = PNG_ROW_FROM_PASS_ROW(row, pass);
      for (int column = 0; column < columns; ++column) {
        const std::size_t at = static_cast<std::size_t>(y) * layout.width + PNG_COL_FROM_PASS_COL(column, pass);
        held[at] = pixels[at];
      }
    }
  }
  return held;
}

// The collected rows given to the scaler as whole rows: RGBA rows where the reader gave them.
StoredPicture scaleCollectedRows(const CollectingSink& rows, int width, int height, Transparency transparency) {
  AreaScaler scaler(width, height, transparency);
  EXPECT_TRUE(scaler.begin(rows.width, rows.height));
  const bool rgba = rows.rgbaRows > 0 && transparency != Transparency::ignored;
  std::vector<std::uint8_t> rgbaRow(static_cast<std::size_t>(rows.width) * 4);
  for (int y = 0; y < rows.height; ++y) {
    const std::uint8_t* rgb = &rows.rgb[static_cast<std::size_t>(y) * rows.width * 3];
    if (!rgba) {
      scaler.putRow(y, rgb);
      continue;
    }
    for (int x = 0; x < rows.width; ++x) {
      std::copy_n(rgb + 3 * x, 3, &rgbaRow[4 * x]);
      rgbaRow[4 * x + 3] = rows.alpha[static_cast<std::size_t>(y) * rows.width + x];
    }
    scaler.putRgbaRow(y, rgbaRow.data(), rows.width);
  }
  return scaler.result();
}

StoredPicture scaleFilePart(platform::PictureFile& part, int width, int height, Transparency transparency) {
  AreaScaler scaler(width, height, transparency);
  EXPECT_TRUE(pngReader.decode(part, {width, height}, scaler).ok());
  return scaler.result();
}

// An interlaced file cut anywhere in its pixel data keeps the pixels of every pass row its data
// holds, and 0 elsewhere (black; transparent where the picture's alpha is given), held whole for
// whole rows. Streamed into the scaler, it gives the slot those whole rows give, to the last bit,
// with transparency ignored and kept.
TEST(PngReader, ACutInterlacedFileKeepsThePassRowsItsDataHoldsHeldOrStreamed) {
  const PngLayout layouts[] = {
      {.width = 23, .height = 19, .interlaced = true},
      {.width = 13, .height = 11, .colourType = PNG_COLOR_TYPE_RGB_ALPHA, .bitDepth = 16, .interlaced = true},
  };
  for (const PngLayout& layout : layouts) {
    const auto samples = noisySamples(layout);
    const Bytes whole = encodePng(layout, samples);
    const std::vector<std::uint32_t> pixels = coloursWithAlpha(layout, samples);
    const bool alphaChannel = channelsOf(layout.colourType) == 4;
    OpenedFile file(whole);
    ASSERT_EQ(file.error, PictureError::none);
    constexpr std::size_t firstDataAt = 8 + 25 + 8;
    for (std::size_t length = firstDataAt + 1; length <= whole.size(); ++length) {
      SCOPED_TRACE(testing::Message() << (alphaChannel ? "RGBA 16, " : "RGB 8, ") << length << " bytes");
      platform::PictureFile part;
      platform::openPicturePart(file.picture, 0, length, part);
      ASSERT_TRUE(pngReader.readHeader(part).ok());
      CollectingSink rows;
      rows.keeping = true;
      ASSERT_TRUE(pngReader.decode(part, {}, rows).ok());
      std::vector<std::uint32_t> expected = heldByWholePassRows(layout, pixels, inflatedLength(whole, length, 0));
      if (!alphaChannel)
        for (std::uint32_t& pixel : expected) pixel |= 0xFF000000;  // RGB rows: the sink's alpha stays 255
      std::vector<std::uint32_t> collected;
      for (int y = 0; y < rows.height; ++y)
        for (int x = 0; x < rows.width; ++x) collected.push_back(rows.pixelWithAlpha(x, y));
      ASSERT_EQ(collected, expected);
      for (Transparency transparency : {Transparency::ignored, Transparency::keptAndKeyed}) {
        const StoredPicture streamed = scaleFilePart(part, 5, 7, transparency);
        const StoredPicture fromRows = scaleCollectedRows(rows, 5, 7, transparency);
        ASSERT_EQ(streamed.rgb, fromRows.rgb) << int(transparency);
        ASSERT_EQ(streamed.alpha, fromRows.alpha) << int(transparency);
      }
    }
  }
}

// The same pixels, interlaced or not, give the same slot to the last bit: every pass adds its
// pixels where they lie. Squeezed into 7 x 3 many rows fall in one target row; stretched to
// 32 x 32 each row is split between target rows. A key colour and every kind of transparency
// reach the slot as from whole rows.
TEST(PngReader, InterlacedAndPlainFilesScaleToTheSameSlot) {
  struct Case {
    const char* name;
    PngLayout layout;
    bool transparent;  // some alpha below 255 in the slot when transparency is kept and keyed
  };
  const Case cases[] = {
      {"RGB 8, with the key colour", {.width = 45, .height = 29}, true},
      {"RGB 16", {.width = 45, .height = 29, .bitDepth = 16}, false},
      {"RGBA 8", {.width = 45, .height = 29, .colourType = PNG_COLOR_TYPE_RGB_ALPHA}, true},
      {"RGBA 16", {.width = 29, .height = 45, .colourType = PNG_COLOR_TYPE_RGB_ALPHA, .bitDepth = 16}, true},
      {"grey + alpha 16", {.width = 45, .height = 29, .colourType = PNG_COLOR_TYPE_GRAY_ALPHA, .bitDepth = 16}, true},
      {"grey 2", {.width = 45, .height = 29, .colourType = PNG_COLOR_TYPE_GRAY, .bitDepth = 2}, false},
      {"palette 8, some entries transparent",
       {.width = 45, .height = 29, .colourType = PNG_COLOR_TYPE_PALETTE, .palette = distinctPalette(40),
        .paletteAlpha = {0, 30, 255, 128, 7, 200, 64, 255, 99, 13, 250, 1}},
       true},
  };
  const std::pair<int, int> targets[] = {{7, 3}, {32, 32}};
  for (const Case& testCase : cases) {
    auto samples = samplePicture(testCase.layout);
    if (testCase.layout.colourType == PNG_COLOR_TYPE_RGB && testCase.layout.bitDepth == 8)
      for (auto& row : samples)
        for (std::size_t at = 0; at < row.size(); at += 3 * 7) std::copy_n(std::begin({255, 0, 255}), 3, row.begin() + at);
    PngLayout interlacedLayout = testCase.layout;
    interlacedLayout.interlaced = true;
    const Bytes plain = encodePng(testCase.layout, samples), interlaced = encodePng(interlacedLayout, samples);
    for (const auto& [width, height] : targets)
      for (Transparency transparency : {Transparency::ignored, Transparency::keptAndKeyed}) {
        SCOPED_TRACE(testing::Message() << testCase.name << " to " << width << "x" << height << ", transparency "
                                        << int(transparency));
        const StoredPicture fromRows = scaleBytes(plain, width, height, transparency);
        const StoredPicture fromPasses = scaleBytes(interlaced, width, height, transparency);
        EXPECT_EQ(fromPasses.rgb, fromRows.rgb);
        EXPECT_EQ(fromPasses.alpha, fromRows.alpha);
        EXPECT_GT(std::set<std::uint8_t>(fromRows.rgb.begin(), fromRows.rgb.end()).size(), 4u);
        if (transparency != Transparency::ignored) {
          EXPECT_EQ(std::count(fromRows.alpha.begin(), fromRows.alpha.end(), 255) < width * height, testCase.transparent);
        }
      }
  }
}

// The chunks of a libpng-written file, to damage one of them.
std::vector<Bytes> chunksOf(const Bytes& file) {
  std::vector<Bytes> chunks;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
    chunks.emplace_back(file.begin() + at, file.begin() + at + 12 + length);
    at += 12 + length;
  }
  return chunks;
}

// The picture's data split into two IDAT chunks after the given number of bytes.
std::vector<Bytes> splitData(const Bytes& file, std::size_t firstBytes) {
  std::vector<Bytes> chunks = chunksOf(file);
  const Bytes data(chunks[1].begin() + 8, chunks[1].end() - 4);
  return {chunks[0], pngChunk("IDAT", Bytes(data.begin(), data.begin() + firstBytes)),
          pngChunk("IDAT", Bytes(data.begin() + firstBytes, data.end())), chunks.back()};
}

TEST(PngReader, DamagedDataAfterTheHeaderKeepsTheRowsBeforeTheDamage) {
  const auto samples = colourful7x5();
  const Bytes whole = encodePng(layout7x5, samples);
  const std::vector<Bytes> chunks = chunksOf(whole);
  ASSERT_EQ(chunks.size(), 3u);  // IHDR, IDAT, IEND
  Bytes damagedData(chunks[1].begin() + 8, chunks[1].end() - 4);
  damagedData[30] ^= 0xFF;  // inside the deflate stream, under a correct checksum
  const Bytes corruptStream = pngChunk("IDAT", damagedData);
  Bytes overlong = plainPngRows(7, {0x102030, 0x405060});  // then inflates far past the declared size
  overlong.resize(8u << 20, 0);
  // A damaged deflate stream may decode to wrong colours before zlib notices.
  struct Case {
    const char* name;
    Bytes bytes;
    int minimumRows, maximumRows;
    bool deliveredRowsExact;
  };
  const Case cases[] = {
      {"a damaged deflate stream", pngFromChunks({chunks[0], corruptStream, chunks[2]}), 0, 5, false},
      {"no IEND", pngFromChunks({chunks[0], chunks[1]}), 5, 5, true},
      {"data past the end of the picture",
       pngFromChunks({pngHeaderChunk(7, 2, false), pngChunk("IDAT", zlibCompressed(overlong)), chunks[2]}), 2, 2, true},
  };
  const std::vector<std::uint32_t> expected = expectedColours(layout7x5, samples);
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(pngReader, testCase.bytes, out);
    ASSERT_TRUE(out.header.ok());
    ASSERT_TRUE(out.status.ok());
    EXPECT_GE(out.sink.rowsDelivered, testCase.minimumRows);
    EXPECT_LE(out.sink.rowsDelivered, testCase.maximumRows);
    if (out.sink.height == 5 && testCase.deliveredRowsExact) {
      EXPECT_EQ(checkColouredOrBlack(out.sink, expected), out.sink.rowsDelivered * 7);
    }
  }
  Decoded overlongOut;
  decodeBytes(pngReader, cases[2].bytes, overlongOut);
  std::vector<std::uint32_t> twoRows(14, 0x102030);
  std::fill(twoRows.begin() + 7, twoRows.end(), 0x405060);
  EXPECT_EQ(pixelsOf(overlongOut.sink), twoRows);
}

// Data whose chunk checksum fails was altered, not merely cut short: the file is refused even
// when rows came before the bad chunk.
TEST(PngReader, RefusesPixelDataWhoseChecksumFails) {
  const Bytes whole = encodePng(layout7x5, colourful7x5());
  const std::vector<Bytes> chunks = chunksOf(whole);
  std::vector<Bytes> split = splitData(whole, (chunks[1].size() - 12) / 2);
  split[2] = withBadCrc(split[2]);
  for (const Bytes& bytes : {pngFromChunks({chunks[0], withBadCrc(chunks[1]), chunks[2]}), pngFromChunks(split)}) {
    Decoded out;
    decodeBytes(pngReader, bytes, out);
    ASSERT_TRUE(out.header.ok());
    EXPECT_EQ(out.status.error, PictureError::badChecksum);
  }
}

TEST(PngReader, RefusesDamagedHeaders) {
  const Bytes whole = encodePng(layout7x5, colourful7x5());
  const std::vector<Bytes> chunks = chunksOf(whole);
  Bytes badColourType = chunks[0];
  badColourType[8 + 9] = 1;
  Bytes badDepth = chunks[0];
  badDepth[8 + 8] = 3;
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"a CRC error in IHDR", pngFromChunks({withBadCrc(chunks[0]), chunks[1], chunks[2]})},
      {"colour type 1", pngFromChunks({pngChunk("IHDR", Bytes(badColourType.begin() + 8, badColourType.end() - 4)),
                                       chunks[1], chunks[2]})},
      {"bit depth 3", pngFromChunks({pngChunk("IHDR", Bytes(badDepth.begin() + 8, badDepth.end() - 4)), chunks[1],
                                     chunks[2]})},
      {"no IDAT", pngFromChunks({chunks[0], chunks[2]})},
      {"no IHDR", pngFromChunks({chunks[1], chunks[2]})},
      {"cut inside IHDR", Bytes(whole.begin(), whole.begin() + 20)},
      {"the signature alone", Bytes(whole.begin(), whole.begin() + 8)},
  };
  for (const Case& testCase : cases) {
    Decoded out;
    decodeBytes(pngReader, testCase.bytes, out);
    EXPECT_EQ(out.header.error, PictureError::badHeader) << testCase.name;
  }
}

bool recognised(const Bytes& bytes) { return testing_support::recognised(pngReader, bytes); }

TEST(PngReader, RecognisesTheSignatureOnly) {
  const Bytes png = encodePng(layout7x5, colourful7x5());
  Bytes crlf = png;
  crlf[4] = '\n';
  struct Case {
    const char* name;
    Bytes bytes;
    bool recognised;
  };
  const Case cases[] = {
      {"a PNG", png, true},
      {"the signature alone", Bytes(png.begin(), png.begin() + 8), true},
      {"7 bytes of the signature", Bytes(png.begin(), png.begin() + 7), false},
      {"line ends converted", crlf, false},
      {"a GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0}, false},
      {"a JPEG", {0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F', 0, 1}, false},
  };
  for (const Case& testCase : cases) EXPECT_EQ(recognised(testCase.bytes), testCase.recognised) << testCase.name;
}

// PngSuite's corrupted files: refused by recognition, by the header, or, for an IDAT whose
// checksum fails, by the decode.
enum class Outcome { unrecognised, badHeader, badChecksum };

const std::map<std::string, Outcome> corruptedOutcomes = {
    {"xs1n0g01.png", Outcome::unrecognised}, {"xs2n0g01.png", Outcome::unrecognised},
    {"xs4n0g01.png", Outcome::unrecognised}, {"xs7n0g01.png", Outcome::unrecognised},
    {"xcrn0g04.png", Outcome::unrecognised}, {"xlfn0g04.png", Outcome::unrecognised},
    {"xc1n0g08.png", Outcome::badHeader},    {"xc9n2c08.png", Outcome::badHeader},
    {"xd0n2c08.png", Outcome::badHeader},    {"xd3n2c08.png", Outcome::badHeader},
    {"xd9n2c08.png", Outcome::badHeader},    {"xhdn0g08.png", Outcome::badHeader},
    {"xdtn0g01.png", Outcome::badHeader},    {"xcsn0g01.png", Outcome::badChecksum},
};

void checkConformanceFile(const testing_support::TestdataEntry& entry) {
  const Bytes bytes = testing_support::readFileBytes(entry.path);
  Decoded out;
  if (entry.expected == "accept") {
    ASSERT_TRUE(recognised(bytes));
    decodeBytes(pngReader, bytes, out);
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.sink.rowsDelivered, out.header.height);
    return;
  }
  ASSERT_EQ(corruptedOutcomes.count(entry.file), 1u) << "no outcome listed for " << entry.file;
  const Outcome outcome = corruptedOutcomes.at(entry.file);
  ASSERT_EQ(recognised(bytes), outcome != Outcome::unrecognised);
  if (outcome == Outcome::unrecognised) return;
  decodeBytes(pngReader, bytes, out);
  if (outcome == Outcome::badHeader) {
    EXPECT_EQ(out.header.error, PictureError::badHeader);
    return;
  }
  EXPECT_EQ(out.status.error, PictureError::badChecksum);
}

TEST(PngReader, ConformanceFilesLoadOrAreRefusedAsListed) {
  SKIP_WITHOUT_TESTDATA();
  int accepted = 0, corrupted = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.format != "PNG") continue;
    SCOPED_TRACE(entry.file);
    checkConformanceFile(entry);
    ++(entry.expected == "accept" ? accepted : corrupted);
  }
  EXPECT_EQ(accepted, 161);
  EXPECT_EQ(corrupted, static_cast<int>(corruptedOutcomes.size()));
}

Bytes decodeSuiteFile(const std::string& name) {
  Decoded out;
  decodeBytes(pngReader, testing_support::readFileBytes(testing_support::testdataFolder() / "pngsuite" / name), out);
  EXPECT_TRUE(out.status.ok()) << name;
  return out.sink.rgb;
}

// PngSuite's interlaced files beside the plain files of the same pictures: basi0g01.png beside
// basn0g01.png, and so on.
std::vector<std::pair<std::string, std::string>> interlacedConformancePairs() {
  std::set<std::string> names;
  for (const auto& entry : testing_support::readTestdataIndex())
    if (entry.format == "PNG" && entry.expected == "accept") names.insert(entry.file);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const std::string& name : names) {
    std::string plain = name;
    plain[3] = 'n';
    if (name[3] == 'i' && names.count(plain)) pairs.emplace_back(plain, name);
  }
  EXPECT_GE(pairs.size(), 30u);
  return pairs;
}

// The same picture, interlaced or not, with its data split differently, or with a background
// colour or transparency that plays no part here.
TEST(PngReader, ConformanceVariantsOfOnePictureDecodeToTheSamePixels) {
  SKIP_WITHOUT_TESTDATA();
  std::vector<std::vector<std::string>> groups = {
      {"basn0g16.png", "oi1n0g16.png", "oi2n0g16.png", "oi4n0g16.png", "oi9n0g16.png"},
      {"basn2c16.png", "oi1n2c16.png", "oi2n2c16.png", "oi4n2c16.png", "oi9n2c16.png"},
      {"basn4a08.png", "bgai4a08.png", "bgbn4a08.png"},
      {"basn4a16.png", "bgai4a16.png", "bggn4a16.png"},
      {"basn6a08.png", "bgan6a08.png", "bgwn6a08.png"},
      {"basn6a16.png", "bgan6a16.png", "bgyn6a16.png"},
      {"tp1n3p08.png", "tbbn3p08.png", "tbgn3p08.png", "tbwn3p08.png", "tbyn3p08.png"},
  };
  for (const auto& [plain, interlaced] : interlacedConformancePairs()) groups.push_back({plain, interlaced});
  for (const auto& group : groups) {
    const Bytes first = decodeSuiteFile(group[0]);
    EXPECT_FALSE(first.empty()) << group[0];
    for (const std::string& name : group) EXPECT_TRUE(decodeSuiteFile(name) == first) << name << " vs " << group[0];
  }
}

// Streamed pass by pass into the scaler, every interlaced conformance picture gives the slot of its
// plain twin, at its own size and squeezed, with its transparency ignored and kept.
TEST(PngReader, ConformanceInterlacedPicturesScaleToTheSlotsOfTheirPlainTwins) {
  SKIP_WITHOUT_TESTDATA();
  const auto suiteBytes = [](const std::string& name) {
    return testing_support::readFileBytes(testing_support::testdataFolder() / "pngsuite" / name);
  };
  for (const auto& [plain, interlaced] : interlacedConformancePairs())
    for (const auto& [width, height] : {std::pair{32, 32}, std::pair{7, 5}})
      for (Transparency transparency : {Transparency::ignored, Transparency::keptAndKeyed}) {
        SCOPED_TRACE(testing::Message() << interlaced << " to " << width << "x" << height << ", transparency "
                                        << int(transparency));
        const StoredPicture expected = scaleBytes(suiteBytes(plain), width, height, transparency);
        const StoredPicture streamed = scaleBytes(suiteBytes(interlaced), width, height, transparency);
        EXPECT_EQ(streamed.rgb, expected.rgb);
        EXPECT_EQ(streamed.alpha, expected.alpha);
      }
}

}  // namespace
