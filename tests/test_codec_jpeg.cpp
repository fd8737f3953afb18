// The JPEG reader: pictures written here by libjpeg in every colour space it reads, the DCT scale
// chosen for a target size, cut-short files that must come out black (not grey) where data was
// missing, the scan limit, refused headers, and the conformance files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/codecs/area_scaler.h"
#include "support/codec_testing.h"

namespace {

using platform::PictureError;
using platform::jpegReader;
using testing_support::Bytes;
using testing_support::CollectingSink;
using testing_support::Decoded;
using testing_support::decodeBytes;
using testing_support::encodeJpeg;
using testing_support::encodeJpegRows;
using testing_support::followedBy;
using testing_support::JpegLayout;
using testing_support::OpenedFile;
using testing_support::scanData;
using testing_support::scanDataAt;
using testing_support::sequentialScan;
using testing_support::withByte;
using testing_support::withDeclaredSize;
using testing_support::withFrameValue;
using testing_support::withLastScanRepeated;

// 19 x 37 at 4:4:4: neither side a multiple of 8, so the last block row and column are partial.
const JpegLayout layout19x37{.width = 19, .height = 37, .quality = 90};

JpegLayout progressive19x37(bool fullChroma) {
  JpegLayout layout = layout19x37;
  layout.fullChroma = fullChroma;
  layout.progressive = true;
  return layout;
}

// 8 x 8 blocks of one colour, each block different and none black or grey: such blocks survive
// JPEG within a level or two.
void blockColours(int x, int y, JSAMPLE* rgb) {
  const int block = x / 8 + 7 * (y / 8);
  rgb[0] = static_cast<JSAMPLE>(60 + block * 37 % 180);
  rgb[1] = static_cast<JSAMPLE>(200 - block * 23 % 150);
  rgb[2] = static_cast<JSAMPLE>(30 + block * 61 % 200);
}

// A different colour in every pixel, for the pictures compared with their own full decode.
void pixelColours(int x, int y, JSAMPLE* rgb) {
  rgb[0] = static_cast<JSAMPLE>(40 + x * 5 % 200);
  rgb[1] = static_cast<JSAMPLE>(40 + y * 7 % 200);
  rgb[2] = static_cast<JSAMPLE>(40 + (x * 3 + y * 11) % 200);
}

std::uint32_t rgbColour(const JSAMPLE* rgb) { return rgb[0] | rgb[1] << 8 | rgb[2] << 16; }

// Every pixel within the tolerance of what the function gives, per channel.
void expectNear(const CollectingSink& sink, const std::function<std::uint32_t(int, int)>& expected, int tolerance) {
  int worst = 0;
  for (int y = 0; y < sink.height; ++y)
    for (int x = 0; x < sink.width; ++x)
      for (int shift : {0, 8, 16}) {
        const int got = sink.pixel(x, y) >> shift & 0xFF, want = expected(x, y) >> shift & 0xFF;
        worst = std::max(worst, std::abs(got - want));
      }
  EXPECT_LE(worst, tolerance);
}

std::uint32_t blockColourAt(int x, int y) {
  JSAMPLE rgb[3];
  blockColours(x, y, rgb);
  return rgbColour(rgb);
}

TEST(JpegReader, ReadsColourAndGreyPicturesAsRgb) {
  struct Case {
    const char* name;
    JpegLayout layout;
  };
  const Case cases[] = {
      {"YCbCr 4:4:4", {.width = 21, .height = 13}},
      {"YCbCr 4:2:0", {.width = 21, .height = 13, .fullChroma = false}},
      {"YCbCr progressive", {.width = 21, .height = 13, .progressive = true}},
      {"RGB", {.width = 21, .height = 13, .fileSpace = JCS_RGB}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(jpegReader, encodeJpeg(testCase.layout, blockColours), out);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    EXPECT_EQ(out.sink.width, 21);
    EXPECT_EQ(out.sink.height, 13);
    EXPECT_EQ(out.sink.rowsDelivered, 13);
    // 4:2:0 blends chroma across the block edges.
    expectNear(out.sink, blockColourAt, testCase.layout.fullChroma ? 3 : 40);
  }
}

TEST(JpegReader, ReadsGreyAsGreyRgb) {
  for (bool progressive : {false, true}) {
    const JpegLayout layout{.width = 21, .height = 13, .inputSpace = JCS_GRAYSCALE, .components = 1, .fileSpace = JCS_GRAYSCALE,
                            .progressive = progressive};
    Decoded out;
    const auto greyAt = [](int x, int y) { return 50 + 20 * (x / 8) + 60 * (y / 8); };
    decodeBytes(jpegReader, encodeJpeg(layout, [&](int x, int y, JSAMPLE* grey) { *grey = static_cast<JSAMPLE>(greyAt(x, y)); }), out);
    ASSERT_TRUE(out.status.ok()) << progressive;
    expectNear(out.sink, [&](int x, int y) { return static_cast<std::uint32_t>(greyAt(x, y)) * 0x010101u; }, 2);
  }
}

// Ink amounts for the block colours: the largest of C, M, Y goes into K.
void blockInks(int x, int y, JSAMPLE* cmyk, bool inverted) {
  JSAMPLE rgb[3];
  blockColours(x, y, rgb);
  const int k = 255 - std::max({rgb[0], rgb[1], rgb[2]});
  for (int c = 0; c < 3; ++c) cmyk[c] = static_cast<JSAMPLE>(255 - k == 0 ? 0 : (255 - k - rgb[c]) * 255 / (255 - k));
  cmyk[3] = static_cast<JSAMPLE>(k);
  if (inverted)
    for (int c = 0; c < 4; ++c) cmyk[c] = static_cast<JSAMPLE>(255 - cmyk[c]);
}

// Adobe's writers (and so Photoshop's, ImageMagick's and Pillow's files) store the inks inverted
// and say so with their APP14 marker; a file without it holds plain ink amounts.
TEST(JpegReader, ConvertsCmykAndYcckToRgb) {
  struct Case {
    const char* name;
    J_COLOR_SPACE fileSpace;
    bool adobe;
  };
  const Case cases[] = {
      {"CMYK with the Adobe marker", JCS_CMYK, true},
      {"YCCK with the Adobe marker", JCS_YCCK, true},
      {"CMYK without the Adobe marker", JCS_CMYK, false},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const JpegLayout layout{.width = 21, .height = 13, .inputSpace = JCS_CMYK, .components = 4, .fileSpace = testCase.fileSpace,
                            .adobeMarker = testCase.adobe, .quality = 98};
    const bool inverted = testCase.adobe;
    Decoded out;
    decodeBytes(jpegReader, encodeJpeg(layout, [&](int x, int y, JSAMPLE* cmyk) { blockInks(x, y, cmyk, inverted); }), out);
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.sink.rowsDelivered, 13);
    expectNear(out.sink, blockColourAt, 4);
  }
}

// A flat picture of the size, quick to write and read at any scale.
Bytes flatJpeg(int width, int height) {
  const JpegLayout layout{.width = width, .height = height, .inputSpace = JCS_GRAYSCALE, .components = 1,
                          .fileSpace = JCS_GRAYSCALE, .quality = 50};
  return encodeJpegRows(layout, [&](int, JSAMPLE* row) { std::fill(row, row + width, 90); });
}

// The smallest scale of 1/8, 1/4, 1/2 that leaves 256 pixels a side and 8 x 8 pixels per target
// pixel; libjpeg rounds the scaled sides up.
TEST(JpegReader, DecodesAtTheSmallestScaleThatKeepsEightPixelsPerTargetPixel) {
  struct Case {
    int width, height, targetWidth, targetHeight, decodedWidth, decodedHeight;
  };
  const Case cases[] = {
      {6000, 4000, 32, 32, 750, 500},  {6000, 4000, 0, 0, 6000, 4000},  {6000, 4000, 100, 100, 1500, 1000},
      {256, 256, 32, 32, 256, 256},    {512, 512, 32, 32, 256, 256},    {510, 512, 32, 32, 510, 512},
      {511, 512, 32, 32, 256, 256},    {4000, 600, 32, 32, 2000, 300},  {2041, 2049, 32, 32, 256, 257},
      {2040, 4000, 32, 32, 510, 1000}, {300, 20, 32, 32, 300, 20},      {2040, 4000, 32, 0, 2040, 4000},
  };
  std::map<std::pair<int, int>, Bytes> files;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " for " << c.targetWidth << " x " << c.targetHeight);
    Bytes& file = files[{c.width, c.height}];
    if (file.empty()) file = flatJpeg(c.width, c.height);
    Decoded out;
    decodeBytes(jpegReader, file, out, {c.targetWidth, c.targetHeight});
    ASSERT_TRUE(out.status.ok());
    EXPECT_EQ(out.status.width, c.width);  // the header's size, not the decoded one
    EXPECT_EQ(out.sink.width, c.decodedWidth);
    EXPECT_EQ(out.sink.height, c.decodedHeight);
    EXPECT_EQ(out.sink.rowsDelivered, c.decodedHeight);
    EXPECT_EQ(out.sink.pixel(c.decodedWidth - 1, c.decodedHeight - 1), 90 * 0x010101u);
  }
}

// A picture decoded at a reduced scale through the scaler, and its full decode through the scaler.
struct ScaledTwice {
  platform::StoredPicture reduced, full;
};

ScaledTwice scaleReducedAndFull(const Bytes& file) {
  OpenedFile opened(file);
  EXPECT_EQ(opened.error, PictureError::none);
  platform::AreaScaler reduced(32, 32), full(32, 32);
  EXPECT_TRUE(jpegReader.decode(opened.picture, {32, 32}, reduced).ok());
  CollectingSink whole;
  EXPECT_TRUE(jpegReader.decode(opened.picture, {}, whole).ok());
  EXPECT_TRUE(full.begin(whole.width, whole.height));
  for (int y = 0; y < whole.height; ++y) full.putRow(y, &whole.rgb[static_cast<std::size_t>(y) * whole.width * 3]);
  return {reduced.result(), full.result()};
}

// Each size is a pixel past a multiple of the scale it decodes at, so that the last decoded row and
// column stand for one row and column of the picture: bright ones, on a dark gradient. Weighted as
// whole decoded pixels they brightened the slot's edge by up to 24, 36 and 43 levels.
TEST(JpegReader, AReducedDecodeWeightsItsLastRowAndColumnByTheirShare) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{511, 513}, {1021, 1025}, {2041, 2049}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const JpegLayout layout{.width = c.width, .height = c.height};
    const Bytes file = encodeJpeg(layout, [&](int x, int y, JSAMPLE* rgb) {
      const bool edge = x == c.width - 1 || y == c.height - 1;
      rgb[0] = static_cast<JSAMPLE>(edge ? 250 : 30 + 60 * x / c.width);
      rgb[1] = static_cast<JSAMPLE>(edge ? 250 : 30 + 60 * y / c.height);
      rgb[2] = static_cast<JSAMPLE>(edge ? 250 : 40);
    });
    Decoded reducedRows;
    decodeBytes(jpegReader, file, reducedRows, {32, 32});
    ASSERT_EQ(reducedRows.sink.width, 256);
    ASSERT_EQ(reducedRows.sink.height, 257);
    const ScaledTwice scaled = scaleReducedAndFull(file);
    ASSERT_EQ(scaled.reduced.rgb.size(), scaled.full.rgb.size());
    for (std::size_t i = 0; i < scaled.full.rgb.size(); ++i)
      ASSERT_LE(std::abs(scaled.reduced.rgb[i] - scaled.full.rgb[i]), 2) << "pixel " << i / 3 % 32 << ", " << i / 3 / 32;
  }
}

// At 1/8 the reader skips the AC scans of the components that only use their DC coefficients
// (luma at 4:2:0; libjpeg scales the chroma by 1/4 instead): the same coefficients written
// baseline and progressive must still give the same pixels.
TEST(JpegReader, ProgressiveFilesAtOneEighthGiveTheBaselinePixels) {
  struct Case {
    const char* name;
    bool fullChroma;
  };
  const Case cases[] = {
      {"4:2:0: the luma AC scans skipped", false},
      {"4:4:4: every AC scan skipped", true},
  };
  // Gradients with an edge every few pixels: AC coefficients in every component, cheap to write.
  const auto edged = [](const JpegLayout& layout) {
    return [&layout](int y, JSAMPLE* row) {
      for (int i = 0; i < layout.width * 3; ++i)
        row[i] = static_cast<JSAMPLE>(i / 16 + y / 16 + (i / 13 + y / 11) % 2 * 60 + i % 3 * 40);
    };
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    JpegLayout layout{.width = 2048, .height = 2064, .fullChroma = testCase.fullChroma, .quality = 75};
    Decoded baseline, progressive;
    decodeBytes(jpegReader, encodeJpegRows(layout, edged(layout)), baseline, {32, 32});
    layout.progressive = true;
    decodeBytes(jpegReader, encodeJpegRows(layout, edged(layout)), progressive, {32, 32});
    ASSERT_TRUE(baseline.status.ok() && progressive.status.ok());
    EXPECT_EQ(progressive.sink.width, 256);
    EXPECT_EQ(progressive.sink.height, 258);
    EXPECT_TRUE(progressive.sink.rgb == baseline.sink.rgb);
  }
}

// Fill bytes may precede any marker; a segment's length counts from its marker's code, so the scan
// walk finds each scan once however many there are.
TEST(JpegReader, FillBytesBeforeEachScanChangeNoPixel) {
  const Bytes plain = encodeJpeg({.width = 256, .height = 264, .progressive = true, .scans = {}}, pixelColours);
  Bytes filled;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i + 1 < plain.size() && plain[i] == 0xFF && plain[i + 1] == 0xDA) filled.insert(filled.end(), 250, 0xFF);
    filled.push_back(plain[i]);
  }
  Decoded expected, out;
  decodeBytes(jpegReader, plain, expected, {32, 32});
  decodeBytes(jpegReader, filled, out, {32, 32});
  ASSERT_TRUE(expected.status.ok());
  ASSERT_TRUE(out.status.ok()) << platform::describePictureError(out.header);
  EXPECT_TRUE(out.sink.rgb == expected.sink.rgb);
}

bool isBlackRow(const CollectingSink& sink, int y) {
  for (int x = 0; x < sink.width; ++x)
    if (sink.pixel(x, y) != 0) return false;
  return true;
}

bool rowEquals(const CollectingSink& a, const CollectingSink& b, int y) {
  const std::size_t rowBytes = static_cast<std::size_t>(a.width) * 3;
  return std::equal(a.rgb.begin() + y * rowBytes, a.rgb.begin() + (y + 1) * rowBytes, b.rgb.begin() + y * rowBytes);
}

// Every prefix that ends before the pixel data is refused; every other loads as the whole
// picture's first rows, exactly, and black below them from an iMCU row boundary (8 rows at 4:4:4)
// on, all black when not one row is whole; libjpeg alone would pad with grey.
TEST(JpegReader, EveryPrefixOfASequentialFileLoadsWithBlackWhereDataIsMissing) {
  const Bytes whole = encodeJpeg(layout19x37, pixelColours);
  Decoded full;
  decodeBytes(jpegReader, whole, full);
  ASSERT_TRUE(full.status.ok());
  int lastRows = 0;
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(testing::Message() << length << " of " << whole.size() << " bytes");
    Decoded out;
    decodeBytes(jpegReader, Bytes(whole.begin(), whole.begin() + length), out);
    const bool holdsPixelData = length > scanDataAt(whole);
    if (!out.header.ok() || !out.status.ok()) {
      const PictureError expected = length == scanDataAt(whole) ? PictureError::noPixelData : PictureError::badHeader;
      EXPECT_EQ(out.header.ok() ? out.status.error : out.header.error, expected);
      EXPECT_FALSE(holdsPixelData);
      continue;
    }
    EXPECT_TRUE(holdsPixelData);
    const int rows = out.sink.rowsDelivered;
    EXPECT_TRUE(rows % 8 == 0 || rows == 37) << rows;
    for (int y = 0; y < 37; ++y) EXPECT_TRUE(y < rows ? rowEquals(out.sink, full.sink, y) : isBlackRow(out.sink, y)) << y;
    EXPECT_GE(rows, lastRows);
    lastRows = rows;
  }
  EXPECT_EQ(lastRows, 37);
}

bool hasUniformGreyRow(const CollectingSink& sink) {
  for (int y = 0; y < sink.height; ++y) {
    bool grey = true;
    for (int x = 0; x < sink.width && grey; ++x) grey = sink.pixel(x, y) == 0x808080;
    if (grey) return true;
  }
  return false;
}

// A marker inside the scan data ends it there (found by fuzzing: libjpeg filled the rest, 35000
// rows, with grey).
TEST(JpegReader, AStrayMarkerInTheScanDataIsBlackFromThere) {
  const Bytes whole = encodeJpeg(layout19x37, pixelColours);
  Decoded full;
  decodeBytes(jpegReader, whole, full);
  Bytes damaged = whole;
  const std::size_t middle = (scanDataAt(whole) + whole.size()) / 2;
  damaged[middle] = 0xFF;
  damaged[middle + 1] = 0x7B;
  Decoded out;
  decodeBytes(jpegReader, damaged, out);
  ASSERT_TRUE(out.status.ok());
  const int rows = out.sink.rowsDelivered;
  EXPECT_GT(rows, 0);
  EXPECT_LT(rows, 37);
  for (int y = 0; y < 37; ++y) EXPECT_TRUE(y < rows ? rowEquals(out.sink, full.sink, y) : isBlackRow(out.sink, y)) << y;
}

// Cut in its first scan, a progressive file is black from the cut on (libjpeg's smoothing makes
// the missing part grey-ish, not uniform); cut later, even inside the tables between scans, it is
// the whole picture at a lower quality.
TEST(JpegReader, EveryPrefixOfAProgressiveFileLoadsWithBlackWhereDataIsMissing) {
  const Bytes whole = encodeJpeg(progressive19x37(false), pixelColours);
  const std::size_t firstScanComplete = scanData(whole, 1).second;
  int lastRows = 0;
  for (std::size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE(testing::Message() << length << " of " << whole.size() << " bytes");
    Decoded out;
    decodeBytes(jpegReader, Bytes(whole.begin(), whole.begin() + length), out);
    if (!out.header.ok() || !out.status.ok()) {
      EXPECT_EQ(lastRows, 0);
      continue;
    }
    const int rows = out.sink.rowsDelivered;
    EXPECT_TRUE(rows % 16 == 0 || rows == 37) << rows;
    if (length < firstScanComplete - 1) {
      EXPECT_LT(rows, 37);
    } else if (length >= firstScanComplete) {
      EXPECT_EQ(rows, 37);
    }
    for (int y = rows; y < 37; ++y) EXPECT_TRUE(isBlackRow(out.sink, y)) << y;
    for (int y = 0; y < rows; ++y) EXPECT_FALSE(isBlackRow(out.sink, y)) << y;
    EXPECT_GE(rows, lastRows);
    lastRows = rows;
  }
  EXPECT_EQ(lastRows, 37);
}

// A greyscale progressive script of 64 to 128 scans: a DC scan, then one scan per AC coefficient;
// each scan past 64 splits one more coefficient's bits over two scans, the last one the DC's.
std::vector<jpeg_scan_info> scanScript(int scans) {
  std::vector<jpeg_scan_info> script;
  const bool refineDc = scans == 128;
  script.push_back({1, {0}, 0, 0, 0, refineDc ? 1 : 0});
  if (refineDc) script.push_back({1, {0}, 0, 0, 1, 0});
  const int split = scans - 64 - (refineDc ? 1 : 0);
  for (int k = 1; k <= 63; ++k) {
    if (k <= split) {
      script.push_back({1, {0}, k, k, 0, 1});
      script.push_back({1, {0}, k, k, 1, 0});
    } else {
      script.push_back({1, {0}, k, k, 0, 0});
    }
  }
  return script;
}

Bytes manyScanJpeg(int scans) {
  const JpegLayout layout{.width = 24, .height = 16, .inputSpace = JCS_GRAYSCALE, .components = 1,
                          .fileSpace = JCS_GRAYSCALE, .scans = scanScript(scans)};
  return encodeJpeg(layout, [](int x, int y, JSAMPLE* grey) { *grey = static_cast<JSAMPLE>(x * 9 + y * 5); });
}

int countScans(const Bytes& file) {
  int scans = 0;
  for (std::size_t at = 0; at + 1 < file.size(); ++at) scans += file[at] == 0xFF && file[at + 1] == 0xDA;
  return scans;
}

// Refused by the header, before anything is decoded.
TEST(JpegReader, RefusesAProgressiveFileWithMoreThanAHundredScans) {
  struct Case {
    const char* name;
    Bytes bytes;
    int scans;
    PictureError error;
  };
  const Case cases[] = {
      {"100 scans", manyScanJpeg(100), 100, PictureError::none},
      {"101 scans", manyScanJpeg(101), 101, PictureError::tooManyScans},
      {"127 scans", manyScanJpeg(127), 127, PictureError::tooManyScans},
      {"3000 scans, repeated", withLastScanRepeated(manyScanJpeg(64), 3000 - 64), 3000, PictureError::tooManyScans},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    ASSERT_EQ(countScans(testCase.bytes), testCase.scans);
    Decoded out;
    decodeBytes(jpegReader, testCase.bytes, out);
    EXPECT_EQ(out.header.error, testCase.error);
    EXPECT_EQ(out.sink.rowsDelivered, testCase.error == PictureError::none ? 16 : 0);
    if (out.header.ok()) {
      EXPECT_EQ(out.status.error, PictureError::none);
    }
  }
}

TEST(JpegReader, RefusesHeadersItCannotRead) {
  const Bytes good = encodeJpeg(layout19x37, pixelColours);
  const Bytes goodProgressive = encodeJpeg(progressive19x37(true), pixelColours);
  const Bytes good420 = encodeJpeg(progressive19x37(false), pixelColours);
  const std::size_t sof = testing_support::frameHeaderAt(good) - 4;
  JpegLayout twoComponents = layout19x37;
  twoComponents.inputSpace = twoComponents.fileSpace = JCS_UNKNOWN;
  twoComponents.components = 2;
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
    int width, height;
  };
  const Case cases[] = {
      {"12-bit samples", withFrameValue(good, 0, 1, 12), PictureError::unsupportedJpeg, 0, 0},
      {"lossless", withByte(good, sof + 1, 0xC3), PictureError::unsupportedJpeg, 0, 0},
      {"hierarchical", withByte(good, sof + 1, 0xC5), PictureError::unsupportedJpeg, 0, 0},
      {"two components", encodeJpeg(twoComponents, [](int, int, JSAMPLE* s) { s[0] = 10, s[1] = 20; }),
       PictureError::unsupportedJpeg, 0, 0},
      {"height 0", withFrameValue(good, 1, 2, 0), PictureError::emptyPicture, 19, 0},
      {"width 0", withFrameValue(good, 3, 2, 0), PictureError::emptyPicture, 0, 37},
      {"65501 wide: libjpeg's limit", withFrameValue(good, 3, 2, 65501), PictureError::tooLarge, 65501, 37},
      {"progressive, 8001 x 8000: over 64 million pixels held whole",
       withDeclaredSize(goodProgressive, 8001, 8000), PictureError::tooLarge, 8001, 8000},
      {"sequential, 8001 x 8000", withDeclaredSize(good, 8001, 8000), PictureError::none,
       8001, 8000},
      {"progressive, 8000 x 8000 at 4:4:4: 366 MiB of coefficients", withDeclaredSize(goodProgressive, 8000, 8000),
       PictureError::tooLargeToLoad, 8000, 8000},
      {"progressive, 8000 x 8000 at 4:2:0: 183 MiB", withDeclaredSize(good420, 8000, 8000), PictureError::none, 8000, 8000},
      {"progressive, 6688 x 6688 at 4:4:4: just under 256 MiB", withDeclaredSize(goodProgressive, 6688, 6688), PictureError::none, 6688, 6688},
      {"progressive, 6689 x 6688 at 4:4:4", withDeclaredSize(goodProgressive, 6689, 6688), PictureError::tooLargeToLoad, 6689, 6688},
      {"sequential, 16000 x 16000", withDeclaredSize(good, 16000, 16000), PictureError::none, 16000, 16000},
      {"sequential, 16001 x 16000: over 256 million pixels", withDeclaredSize(good, 16001, 16000), PictureError::tooLarge,
       16001, 16000},
      {"no frame header", withByte(good, sof + 1, 0xE5), PictureError::badHeader, 0, 0},
      {"cut inside the tables", Bytes(good.begin(), good.begin() + 100), PictureError::badHeader, 0, 0},
      {"cut after the scan header", Bytes(good.begin(), good.begin() + scanDataAt(good)), PictureError::noPixelData,
       19, 37},
      {"two bytes", {0xFF, 0xD8}, PictureError::badHeader, 0, 0},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const platform::PictureStatus header = testing_support::readHeaderOf(jpegReader, testCase.bytes);
    EXPECT_EQ(header.error, testCase.error);
    if (testCase.width || testCase.height) {
      EXPECT_EQ(header.width, testCase.width);
      EXPECT_EQ(header.height, testCase.height);
    }
  }
}

// A scan header followed at once by nothing or by a marker holds no pixel at all, where libjpeg
// would make a grey picture; one cut short is a damaged header.
TEST(JpegReader, RefusesAScanWithoutPixelData) {
  const Bytes good = encodeJpeg(layout19x37, pixelColours);
  const Bytes header(good.begin(), good.begin() + scanDataAt(good));
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
  };
  const Case cases[] = {
      {"an end marker", followedBy(header, {0xFF, 0xD9}), PictureError::noPixelData},
      {"a table marker", followedBy(header, {0xFF, 0xC4, 0x00, 0x02}), PictureError::noPixelData},
      {"the scan header cut short", Bytes(header.begin(), header.end() - 3), PictureError::badHeader},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(jpegReader, testCase.bytes, out);
    EXPECT_EQ(out.header.error, testCase.error);
  }
}

// Where a scan's data ends at a marker that is not a restart (or at the end of the file), every
// row from there on is black and nothing more is decoded, whether or not the scan has restarts.
TEST(JpegReader, ScanDataThatEndsAtAMarkerIsBlackFromThere) {
  const JpegLayout layout{.width = 19, .height = 64, .quality = 90, .restartRows = 1};
  const Bytes whole = encodeJpeg(layout, pixelColours);
  Decoded full;
  decodeBytes(jpegReader, whole, full);
  const Bytes half(whole.begin(), whole.begin() + (scanDataAt(whole) + whole.size()) / 2);
  struct Case {
    const char* name;
    Bytes bytes;
    int rowsAtMost;
  };
  const Case cases[] = {
      {"cut in half, with restarts", half, 56},
      {"cut in half, then two marker bytes", followedBy(half, {0xFF, 0xC4}), 56},
      {"cut in half, then an end marker", followedBy(half, {0xFF, 0xD9}), 56},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(jpegReader, testCase.bytes, out);
    ASSERT_TRUE(out.status.ok());
    const int rows = out.sink.rowsDelivered;
    EXPECT_GE(rows, 8);
    EXPECT_LE(rows, testCase.rowsAtMost);
    EXPECT_EQ(rows % 8, 0);
    for (int y = 0; y < 64; ++y) EXPECT_TRUE(y < rows ? rowEquals(out.sink, full.sink, y) : isBlackRow(out.sink, y)) << y;
  }
  Decoded stuck;
  decodeBytes(jpegReader, testing_support::stuckMarkerJpeg(), stuck, {32, 32});
  ASSERT_TRUE(stuck.status.ok());
  EXPECT_EQ(stuck.sink.width, 2000);
  EXPECT_EQ(stuck.sink.rowsDelivered, 0);
}

// A sequential file with one scan per component is no progressive file: a scan cut short leaves
// its component undecoded from the cut on, and a pixel is delivered only with all its components.
TEST(JpegReader, MultiScanSequentialFileCutInALaterScanIsBlackWhereAComponentIsMissing) {
  struct Case {
    const char* name;
    std::vector<jpeg_scan_info> scans;
    int cutScan;   // cut halfway through this scan's data
    bool topRows;  // whether the rows above the cut have every component
  };
  const Case cases[] = {
      {"Y, Cb, Cr; cut in Cb", {sequentialScan({0}), sequentialScan({1}), sequentialScan({2})}, 2, false},
      {"Y and Cb, then Cr; cut in Cr", {sequentialScan({0, 1}), sequentialScan({2})}, 2, true},
      {"Y, Cb, Cr; cut in Cr", {sequentialScan({0}), sequentialScan({1}), sequentialScan({2})}, 3, true},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const JpegLayout layout{.width = 16, .height = 64, .scans = testCase.scans, .quality = 90};
    const Bytes whole = encodeJpeg(layout, pixelColours);
    Decoded full, out;
    decodeBytes(jpegReader, whole, full);
    const auto [start, end] = scanData(whole, testCase.cutScan);
    decodeBytes(jpegReader, Bytes(whole.begin(), whole.begin() + (start + end) / 2), out);
    ASSERT_TRUE(out.status.ok());
    const int rows = out.sink.rowsDelivered;
    if (testCase.topRows) {
      EXPECT_GE(rows, 8);
      EXPECT_LT(rows, 64);
    } else {
      EXPECT_EQ(rows, 0);
    }
    for (int y = 0; y < 64; ++y) EXPECT_TRUE(y < rows ? rowEquals(out.sink, full.sink, y) : isBlackRow(out.sink, y)) << y;
  }
}

bool recognised(const Bytes& bytes) { return testing_support::recognised(jpegReader, bytes); }

TEST(JpegReader, RecognisesTheStartOfImageMarker) {
  struct Case {
    const char* name;
    Bytes bytes;
    bool recognised;
  };
  const Case cases[] = {
      {"FF D8", {0xFF, 0xD8}, true},
      {"a JFIF file", flatJpeg(3, 2), true},
      {"FF D9", {0xFF, 0xD9, 0xFF, 0xE0}, false},
      {"FF alone", {0xFF}, false},
      {"a PNG", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, false},
  };
  for (const Case& testCase : cases) EXPECT_EQ(recognised(testCase.bytes), testCase.recognised) << testCase.name;
}

// What each conformance file gives.
enum class Outcome {
  whole,         // every row
  cutShort,      // rows, then black where the file held no data
  refused,       // with the error listed
};

struct Expected {
  Outcome outcome;
  PictureError error = PictureError::none;
};

const std::map<std::string, Expected> conformanceOutcomes = {
    {"testorig.jpg", {Outcome::whole}},
    {"testimgint.jpg", {Outcome::whole}},
    {"testimgari.jpg", {Outcome::whole}},
    {"monkey12.jpg", {Outcome::refused, PictureError::unsupportedJpeg}},
    {"testorig_422.jpg", {Outcome::whole}},
    {"testorig_444.jpg", {Outcome::whole}},
    {"testorig_arith_progressive.jpg", {Outcome::whole}},
    {"testorig_cmyk_imagemagick.jpg", {Outcome::whole}},
    {"testorig_cmyk_pillow.jpg", {Outcome::whole}},
    {"testorig_grayscale.jpg", {Outcome::whole}},
    {"testorig_grayscale_progressive.jpg", {Outcome::whole}},
    {"testorig_headers_only.jpg", {Outcome::refused, PictureError::noPixelData}},
    {"testorig_progressive.jpg", {Outcome::whole}},
    {"testorig_progressive_truncated_half.jpg", {Outcome::whole}},
    {"testorig_restart1row.jpg", {Outcome::whole}},
    {"testorig_rgb_app14_short.jpg", {Outcome::whole}},
    {"testorig_rgb_colorspace.jpg", {Outcome::whole}},
    {"testorig_truncated_half.jpg", {Outcome::cutShort}},
};

Decoded decodeConformanceFile(const testing_support::TestdataEntry& entry) {
  Decoded out;
  decodeBytes(jpegReader, testing_support::readFileBytes(entry.path), out);
  return out;
}

TEST(JpegReader, ConformanceFilesLoadOrAreRefusedAsListed) {
  SKIP_WITHOUT_TESTDATA();
  int checked = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.format != "JPEG") continue;
    SCOPED_TRACE(entry.file);
    ASSERT_EQ(conformanceOutcomes.count(entry.file), 1u) << "no outcome listed";
    const Expected expected = conformanceOutcomes.at(entry.file);
    EXPECT_TRUE(recognised(testing_support::readFileBytes(entry.path)));
    const Decoded out = decodeConformanceFile(entry);
    ++checked;
    if (expected.outcome == Outcome::refused) {
      EXPECT_EQ(out.header.ok() ? out.status.error : out.header.error, expected.error);
      continue;
    }
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    EXPECT_EQ(out.sink.width, out.header.width);
    if (expected.outcome == Outcome::whole) {
      EXPECT_EQ(out.sink.rowsDelivered, out.header.height);
    } else {
      EXPECT_LT(out.sink.rowsDelivered, out.header.height);
    }
    EXPECT_FALSE(hasUniformGreyRow(out.sink));
  }
  EXPECT_EQ(checked, static_cast<int>(conformanceOutcomes.size()));
}

testing_support::TestdataEntry derivedFile(const char* name) {
  return {"jpeg/derived", name, "JPEG", "", testing_support::testdataFolder() / "jpeg/derived" / name};
}

// libjpeg-turbo's test picture, which the derived files are made from.
testing_support::TestdataEntry originalFile() {
  return {"jpeg/libjpeg-turbo", "testorig.jpg", "JPEG", "", testing_support::testdataFolder() / "jpeg/libjpeg-turbo/testorig.jpg"};
}

double meanDifference(const CollectingSink& a, const CollectingSink& b) {
  EXPECT_EQ(a.rgb.size(), b.rgb.size());
  double total = 0;
  for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i) total += std::abs(a.rgb[i] - b.rgb[i]);
  return total / static_cast<double>(a.rgb.size());
}

// The derived files are made from testorig.jpg; the CMYK ones (inverted, with the Adobe marker)
// must come back as its colours, not as their negative.
TEST(JpegReader, ConformanceVariantsMatchTheOriginal) {
  SKIP_WITHOUT_TESTDATA();
  const Decoded original = decodeConformanceFile(originalFile());
  ASSERT_TRUE(original.status.ok());
  for (const char* name : {"testorig_cmyk_imagemagick.jpg", "testorig_cmyk_pillow.jpg", "testorig_progressive.jpg",
                           "testorig_restart1row.jpg", "testorig_444.jpg", "testorig_progressive_truncated_half.jpg"})
    EXPECT_LT(meanDifference(decodeConformanceFile(derivedFile(name)).sink, original.sink), 6.0) << name;
  EXPECT_TRUE(decodeConformanceFile(derivedFile("testorig_rgb_app14_short.jpg")).sink.rgb ==
              decodeConformanceFile(derivedFile("testorig_rgb_colorspace.jpg")).sink.rgb);
  const Decoded grey = decodeConformanceFile(derivedFile("testorig_grayscale.jpg"));
  for (int y = 0; y < grey.sink.height; ++y)
    for (int x = 0; x < grey.sink.width; ++x) ASSERT_EQ(grey.sink.pixel(x, y) % 0x010101, 0u) << x << ", " << y;
}

// Cut mid-scan after 4 of its 10 iMCU rows (libjpeg: grey from there): the first 64 rows are the
// original's but for the last, which fancy upsampling blends with the row below; the rest black.
TEST(JpegReader, ConformanceFileCutShortIsBlackWhereDataIsMissing) {
  SKIP_WITHOUT_TESTDATA();
  const Decoded original = decodeConformanceFile(originalFile());
  const Decoded cut = decodeConformanceFile(derivedFile("testorig_truncated_half.jpg"));
  ASSERT_TRUE(cut.status.ok());
  EXPECT_EQ(cut.sink.rowsDelivered, 64);
  for (int y = 0; y < 63; ++y) EXPECT_TRUE(rowEquals(cut.sink, original.sink, y)) << y;
  for (int y = 64; y < cut.sink.height; ++y) EXPECT_TRUE(isBlackRow(cut.sink, y)) << y;
}

}  // namespace
