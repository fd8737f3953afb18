// The TGA reader: every origin, depth and encoding of a 3x2 picture with a different colour in
// every pixel, run-length packets across rows and past the end, skipped fields, refused headers,
// every prefix of a few files, and the tinytga conformance files.
#include <gtest/gtest.h>

#include <map>

#include "support/codec_testing.h"

namespace {

using platform::PictureError;
using platform::tgaReader;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;
using testing_support::encodeTga;
using testing_support::TgaLayout;
using testing_support::picture3x2;
using testing_support::pixelsOf;
using testing_support::through555;
using testing_support::widen5;
using testing_support::withByte;

std::vector<std::uint32_t> expectedAt(int bitsPerPixel, const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint32_t> expected = pixels;
  if (bitsPerPixel <= 16)
    for (std::uint32_t& colour : expected) colour = through555(colour);
  return expected;
}

bool recognised(const Bytes& bytes) { return testing_support::recognised(tgaReader, bytes); }

TEST(TgaReader, ReadsEveryOriginDepthAndEncoding) {
  for (int bits : {15, 16, 24, 32})
    for (bool runLength : {false, true})
      for (bool top : {false, true})
        for (bool right : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << bits << " bits, " << (runLength ? "RLE" : "raw") << ", origin "
                       << (top ? "top" : "bottom") << "-" << (right ? "right" : "left"));
          const TgaLayout layout{.bitsPerPixel = bits, .runLength = runLength, .originIsTop = top, .originIsRight = right};
          Decoded out;
          decodeBytes(tgaReader, encodeTga(3, 2, picture3x2, layout), out);
          ASSERT_TRUE(out.header.ok());
          EXPECT_EQ(out.header.width, 3);
          EXPECT_EQ(out.header.height, 2);
          ASSERT_TRUE(out.status.ok());
          EXPECT_EQ(pixelsOf(out.sink), expectedAt(bits, picture3x2));
          // Rows go to the sink as they are decoded: a bottom-up file gives its last row first.
          EXPECT_EQ(out.sink.rowOrder, (top ? std::vector<int>{0, 1} : std::vector<int>{1, 0}));
        }
}

// For a sink that keeps transparency, a 32-bit file with 8 attribute bits gives its alpha in every
// origin and encoding (a run too: equal neighbours in a row of four); a 32-bit file that declares
// no attribute bits, and a 24-bit one, are opaque. Pixels the data lacks are opaque black.
TEST(TgaReader, GivesItsAlphaToASinkThatKeepsIt) {
  const std::vector<std::uint32_t> pixels = {0x0000FF, 0x0000FF, 0x0000FF, 0x10C080, 0xFFFFFF, 0x204060, 0x204060, 0x204060};
  const auto alphaOf = [](std::uint32_t colour) { return colour * 2654435761u >> 24; };  // as encodeTgaPixel stores it
  for (bool runLength : {false, true})
    for (bool top : {false, true})
      for (bool right : {false, true}) {
        SCOPED_TRACE(testing::Message() << (runLength ? "RLE" : "raw") << ", top " << top << ", right " << right);
        const Bytes file = encodeTga(4, 2, pixels, {.bitsPerPixel = 32, .runLength = runLength, .originIsTop = top,
                                                    .originIsRight = right});
        std::vector<std::uint32_t> expected;
        for (std::uint32_t colour : pixels) expected.push_back(colour | alphaOf(colour) << 24);
        EXPECT_EQ(testing_support::decodeKeepingTransparency(tgaReader, file), expected);
        std::vector<std::uint32_t> opaque;
        for (std::uint32_t colour : pixels) opaque.push_back(colour | 0xFF000000);
        EXPECT_EQ(testing_support::decodeKeepingTransparency(tgaReader, withByte(file, 17, file[17] & 0xF0)), opaque);
      }
  const Bytes deep = encodeTga(4, 2, pixels, {.bitsPerPixel = 32});
  std::vector<std::uint32_t> cut(pixels.size(), 0xFF000000);
  for (int i = 0; i < 5; ++i) cut[i] = pixels[i] | alphaOf(pixels[i]) << 24;
  EXPECT_EQ(testing_support::decodeKeepingTransparency(tgaReader, Bytes(deep.begin(), deep.begin() + 18 + 5 * 4 + 2)), cut);
  Decoded out;
  out.sink.keeping = true;
  decodeBytes(tgaReader, encodeTga(3, 2, picture3x2, {.bitsPerPixel = 24}), out);
  EXPECT_EQ(out.sink.rgbaRows, 0);
}

TEST(TgaReader, RunLengthAndRawGiveTheSamePixels) {
  std::vector<std::uint32_t> picture;  // runs within and across rows, and lone pixels
  for (int i = 0; i < 7 * 5; ++i)
    picture.push_back(i < 10 ? 0x112233 : i % 4 == 0 ? 0x050301u * i : 0x00AA00);
  for (int bits : {16, 24, 32}) {
    Decoded raw, runLength;
    decodeBytes(tgaReader, encodeTga(7, 5, picture, {.bitsPerPixel = bits, .originIsTop = false}), raw);
    decodeBytes(tgaReader, encodeTga(7, 5, picture, {.bitsPerPixel = bits, .runLength = true, .originIsTop = false}), runLength);
    ASSERT_TRUE(raw.status.ok() && runLength.status.ok()) << bits;
    EXPECT_EQ(pixelsOf(runLength.sink), pixelsOf(raw.sink)) << bits;
    EXPECT_EQ(pixelsOf(raw.sink), expectedAt(bits, picture)) << bits;
  }
}

// The pixel data is read in blocks of 256 KiB, a small file's in one block of its own size: pixels
// and packets that straddle a block boundary decode as the others do.
TEST(TgaReader, ReadsDataLongerThanOneBlock) {
  const int width = 1001, height = 300;  // 1.2 MB at 32 bits; rows do not divide the block
  std::vector<std::uint32_t> picture;
  for (int i = 0; i < width * height; ++i)
    picture.push_back(i % 7 < 2 ? 0x00A0B0 : static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF);
  for (bool runLength : {false, true}) {
    const TgaLayout layout{.bitsPerPixel = 32, .runLength = runLength};
    const Bytes file = encodeTga(width, height, picture, layout);
    ASSERT_GT(file.size(), 1u << 20);
    Decoded out;
    decodeBytes(tgaReader, file, out);
    ASSERT_TRUE(out.status.ok()) << runLength;
    EXPECT_EQ(out.sink.rowsDelivered, height) << runLength;
    EXPECT_TRUE(pixelsOf(out.sink) == picture) << runLength;
  }
}

// A 3x2, 24-bit, top-left run-length file with the given packets.
Bytes runLengthFile(const Bytes& packets) {
  Bytes bytes = encodeTga(3, 2, std::vector<std::uint32_t>(6, 0), {.runLength = true});
  bytes.resize(18);
  bytes.insert(bytes.end(), packets.begin(), packets.end());
  return bytes;
}

TEST(TgaReader, DecodesHandMadePackets) {
  const std::uint32_t a = 0x010203, b = 0x040506, c = 0x070809;  // stored as blue, green, red
  struct Case {
    const char* name;
    Bytes packets;
    std::vector<std::uint32_t> pixels;
  };
  const Case cases[] = {
      {"a run across the row end", {0x83, 1, 2, 3, 0x01, 4, 5, 6, 7, 8, 9}, {a, a, a, a, b, c}},
      {"a raw packet across the row end",
       {0x04, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 0x80, 7, 8, 9},
       {a, b, c, a, b, c}},
      {"a run past the end of the picture",
       {0x8F, 1, 2, 3, 0xFF, 0xFF, 0xFF, 0xFF},
       {a, a, a, a, a, a}},
      {"a raw packet past the end",
       {0x81, 4, 5, 6, 0x07, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9},
       {b, b, c, a, b, c}},
      {"data ending inside a row", {0x83, 7, 8, 9}, {c, c, c, c, 0, 0}},
      {"data ending inside a raw packet", {0x05, 1, 2, 3, 4, 5}, {a, 0, 0, 0, 0, 0}},
      {"data ending inside a run packet", {0x82, 1, 2, 3, 0x82, 4, 5}, {a, a, a, 0, 0, 0}},
      {"a packet's first byte alone", {0x83}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& testCase : cases) {
    Decoded out;
    decodeBytes(tgaReader, runLengthFile(testCase.packets), out);
    ASSERT_TRUE(out.status.ok()) << testCase.name;
    EXPECT_EQ(pixelsOf(out.sink), testCase.pixels) << testCase.name;
  }
}

TEST(TgaReader, SkipsTheIdFieldAndAnyColourMap) {
  for (bool runLength : {false, true}) {
    const TgaLayout layout{.runLength = runLength, .originIsTop = false, .id = Bytes(7, 0xAB), .colourMapEntries = 5};
    Decoded out;
    decodeBytes(tgaReader, encodeTga(3, 2, picture3x2, layout), out);
    ASSERT_TRUE(out.status.ok()) << runLength;
    EXPECT_EQ(pixelsOf(out.sink), picture3x2) << runLength;
  }
  // Colour-map type 0: whatever the colour-map fields say, there is no colour map to skip.
  Bytes noMap = withByte(encodeTga(3, 2, picture3x2), 5, 200);
  Decoded out;
  decodeBytes(tgaReader, noMap, out);
  EXPECT_EQ(pixelsOf(out.sink), picture3x2);
}

TEST(TgaReader, RefusesHeadersItCannotRead) {
  const Bytes good = encodeTga(3, 2, picture3x2);
  const Bytes withColourMap = encodeTga(3, 2, picture3x2, {.id = Bytes(3, 1), .colourMapEntries = 2});
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
  };
  const Case cases[] = {
      {"greyscale", withByte(withByte(good, 2, 3), 16, 8), PictureError::unsupportedTga},
      {"greyscale, run-length", withByte(withByte(good, 2, 11), 16, 8),
       PictureError::unsupportedTga},
      {"colour-mapped", withByte(withByte(withByte(good, 1, 1), 2, 1), 16, 8),
       PictureError::unsupportedTga},
      {"colour-mapped, run-length", withByte(withByte(withByte(good, 1, 1), 2, 9), 16, 8),
       PictureError::unsupportedTga},
      {"8 bits per pixel", withByte(good, 16, 8), PictureError::unsupportedTgaDepth},
      {"1 bit per pixel", withByte(good, 16, 1), PictureError::unsupportedTgaDepth},
      {"48 bits per pixel", withByte(good, 16, 48), PictureError::unsupportedTgaDepth},
      {"65535 x 65535: over 256 million pixels", withByte(withByte(withByte(withByte(good, 12, 255), 13, 255), 14, 255), 15, 255),
       PictureError::tooLarge},
      {"width 0", withByte(good, 12, 0), PictureError::emptyPicture},
      {"height 0", withByte(good, 14, 0), PictureError::emptyPicture},
      {"an ID field longer than the file", withByte(good, 0, 255), PictureError::badHeader},
      {"a colour map longer than the file", withByte(withByte(withByte(good, 1, 1), 6, 1), 7, 24),
       PictureError::badHeader},
      {"colour-map type 2", withByte(good, 1, 2), PictureError::badHeader},
      {"the header alone", Bytes(good.begin(), good.begin() + 18), PictureError::noPixelData},
      {"the header, ID field and colour map alone",
       Bytes(withColourMap.begin(), withColourMap.end() - 6 * 3), PictureError::noPixelData},
      {"17 bytes", Bytes(good.begin(), good.begin() + 17), PictureError::badHeader},
  };
  for (const Case& testCase : cases) {
    Decoded out;
    decodeBytes(tgaReader, testCase.bytes, out);
    EXPECT_EQ(out.header.error, testCase.error) << testCase.name;
  }
}

// A netpbm header and a few pixel bytes: its third byte, a newline, is TGA's type 10.
Bytes netpbm(char kind) {
  Bytes file = {'P', static_cast<std::uint8_t>(kind), '\n', '3', ' ', '2', '\n', '2', '5', '5', '\n'};
  file.resize(40, 0x80);
  return file;
}

TEST(TgaReader, RecognisesTrueColourAndTheKindsItRefusesByName) {
  const Bytes good = encodeTga(3, 2, picture3x2);
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0};
  jpeg.resize(40, 0);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.resize(40, 0);
  struct Case {
    const char* name;
    Bytes bytes;
    bool recognised;
  };
  const Case cases[] = {
      {"type 2", good, true},
      {"type 10", withByte(good, 2, 10), true},
      {"greyscale", withByte(withByte(good, 2, 3), 16, 8), true},
      {"colour-mapped", withByte(withByte(withByte(good, 1, 1), 2, 9), 16, 8), true},
      {"greyscale of an unknown depth", withByte(withByte(good, 2, 3), 16, 7), false},
      {"greyscale with colour-map type 5", withByte(withByte(withByte(good, 2, 3), 16, 8), 1, 5),
       false},
      {"type 0", withByte(good, 2, 0), false},
      {"colour-map type 2", withByte(good, 1, 2), false},
      {"netpbm P4", netpbm('4'), false},
      {"netpbm P5", netpbm('5'), false},
      {"netpbm P6", netpbm('6'), false},
      {"17 bytes", Bytes(good.begin(), good.begin() + 17), false},
      {"a JPEG", jpeg, false},
      {"a PNG", png, false},
  };
  for (const Case& testCase : cases)
    EXPECT_EQ(recognised(testCase.bytes), testCase.recognised) << testCase.name;
}

// Every prefix either is refused or loads with each pixel its own colour or black; the pixels
// whose bytes are all there are never black.
TEST(TgaReader, EveryPrefixLoadsWithBlackWhereDataIsMissingOrIsRefused) {
  const TgaLayout layouts[] = {{},
                               {.bitsPerPixel = 32, .runLength = true, .originIsTop = false, .originIsRight = true},
                               {.bitsPerPixel = 16, .runLength = true, .originIsTop = false, .id = Bytes(3, 1), .colourMapEntries = 2},
                               {.runLength = true}};
  std::vector<std::uint32_t> withRuns = picture3x2;
  withRuns[1] = withRuns[2] = withRuns[3] = 0x445566;
  for (const TgaLayout& layout : layouts) {
    const std::vector<std::uint32_t>& picture =
        layout.id.empty() && layout.runLength ? withRuns : picture3x2;
    const Bytes whole = encodeTga(3, 2, picture, layout);
    const std::vector<std::uint32_t> expected = expectedAt(layout.bitsPerPixel, picture);
    int lastColoured = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
      SCOPED_TRACE(testing::Message() << layout.bitsPerPixel << " bits, " << length << " bytes");
      Decoded out;
      decodeBytes(tgaReader, Bytes(whole.begin(), whole.begin() + length), out);
      if (!out.header.ok()) {
        const std::size_t dataAt = 18 + layout.id.size() + layout.colourMapEntries * 3u;
        EXPECT_LE(length, dataAt);
        EXPECT_EQ(out.header.error, length == dataAt ? PictureError::noPixelData : PictureError::badHeader);
        continue;
      }
      ASSERT_TRUE(out.status.ok());
      const std::vector<std::uint32_t> pixels = pixelsOf(out.sink);
      int coloured = 0;
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        EXPECT_TRUE(pixels[i] == expected[i] || pixels[i] == 0) << i;
        coloured += pixels[i] != 0;
      }
      EXPECT_GE(coloured, lastColoured);
      lastColoured = coloured;
    }
    EXPECT_EQ(lastColoured, 6);
  }
}

// The uncompressed prefixes, exactly: the pixels in file order up to the last whole one.
TEST(TgaReader, CutShortUncompressedDataKeepsEveryWholePixel) {
  const Bytes whole = encodeTga(3, 2, picture3x2, {.originIsTop = false, .originIsRight = true});
  const int fileOrder[] = {5, 4, 3, 2, 1, 0};  // bottom-up, right to left
  for (std::size_t length = 19; length <= whole.size(); ++length) {
    Decoded out;
    decodeBytes(tgaReader, Bytes(whole.begin(), whole.begin() + length), out);
    std::vector<std::uint32_t> expected(6, 0);
    for (std::size_t i = 0; i < (length - 18) / 3; ++i)
      expected[fileOrder[i]] = picture3x2[fileOrder[i]];
    EXPECT_EQ(pixelsOf(out.sink), expected) << length;
    const std::size_t wholePixels = (length - 18) / 3;
    EXPECT_EQ(out.sink.rowsDelivered, wholePixels > 3 ? 2 : wholePixels > 0 ? 1 : 0) << length;
  }
}

// tinytga's files: INDEX.tsv says which must load; the refused ones are all colour-mapped or grey.
TEST(TgaReader, ConformanceFilesLoadOrAreRefusedAsListed) {
  SKIP_WITHOUT_TESTDATA();
  int checked = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.format != "TGA") continue;
    SCOPED_TRACE(entry.file);
    const Bytes bytes = testing_support::readFileBytes(entry.path);
    const bool accept = entry.expected == "accept";
    ASSERT_TRUE(accept || entry.expected.rfind("refuse", 0) == 0) << entry.expected;
    EXPECT_EQ(recognised(bytes), true);
    Decoded out;
    decodeBytes(tgaReader, bytes, out);
    if (accept) {
      ASSERT_TRUE(out.header.ok()) << int(out.header.error);
      ASSERT_TRUE(out.status.ok());
      EXPECT_EQ(out.sink.rowsDelivered, out.header.height);
    } else {
      EXPECT_EQ(out.header.error, PictureError::unsupportedTga);
    }
    ++checked;
  }
  EXPECT_EQ(checked, 48);
}

Decoded decodeConformanceFile(const std::string& name) {
  Decoded out;
  decodeBytes(
      tgaReader,
      testing_support::readFileBytes(testing_support::testdataFolder() / "tga/tinytga" / name),
      out);
  EXPECT_TRUE(out.status.ok()) << name;
  return out;
}

TEST(TgaReader, ConformanceLogosMatchTheirReferencePixels) {
  SKIP_WITHOUT_TESTDATA();
  const std::filesystem::path folder = testing_support::testdataFolder() / "tga/tinytga";
  const Bytes rgb888 = testing_support::readFileBytes(folder / "logo_rgb888.raw");
  const Bytes rgb555 = testing_support::readFileBytes(folder / "logo_rgb555.raw");
  ASSERT_EQ(rgb888.size(), 240u * 320 * 3);
  ASSERT_EQ(rgb555.size(), 240u * 320 * 2);
  Bytes widened555;
  for (std::size_t i = 0; i < rgb555.size(); i += 2) {
    const std::uint32_t value = rgb555[i] | rgb555[i + 1] << 8;
    for (int shift : {10, 5, 0})
      widened555.push_back(static_cast<std::uint8_t>(widen5(value >> shift & 31)));
  }
  for (const char* name :
       {"logo_type2_24bpp_tl.tga", "logo_type2_24bpp_bl.tga", "logo_type2_24bpp_tr.tga",
        "logo_type2_24bpp_br.tga", "logo_type10_24bpp_tl.tga", "logo_type10_24bpp_bl.tga"})
    EXPECT_TRUE(decodeConformanceFile(name).sink.rgb == rgb888) << name;
  for (const char* name : {"logo_type2_16bpp_tl.tga", "logo_type2_16bpp_bl.tga",
                           "logo_type10_16bpp_tl.tga", "logo_type10_16bpp_bl.tga"})
    EXPECT_TRUE(decodeConformanceFile(name).sink.rgb == widened555) << name;
}

TEST(TgaReader, ConformancePairsDecodeToTheSamePixels) {
  SKIP_WITHOUT_TESTDATA();
  const std::vector<std::vector<const char*>> groups = {
      {"chessboard_4px_raw.tga", "chessboard_4px_rle.tga"},
      {"chessboard_uncompressed.tga", "chessboard_rle.tga"},
      {"issue_216_uncompressed.tga", "issue_216_compressed.tga"},
      {"type2_24bpp_tl.tga", "type2_24bpp_bl.tga", "type10_24bpp_tl.tga", "type10_24bpp_bl.tga",
       "type2_16bpp_tl.tga", "type2_16bpp_bl.tga", "type10_16bpp_tl.tga", "type10_16bpp_bl.tga"},
  };
  for (const auto& group : groups) {
    const Bytes first = decodeConformanceFile(group[0]).sink.rgb;
    for (const char* name : group)
      EXPECT_TRUE(decodeConformanceFile(name).sink.rgb == first) << name;
  }
}

}  // namespace
