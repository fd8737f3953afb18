// The bad-input classes that broke other decoders, each a small file made here, through the store
// as the import runs it (load, then resize to 32 x 32): refused with the error and the sentence the
// user sees, or loaded with black wherever the file held no data. The readers' own tests go deeper
// into each class; this table is the one place that names them all.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/codecs/picture_store.h"
#include "support/codec_testing.h"
#include "support/temp_folder.h"

namespace {

using platform::PictureError;
using platform::PictureStatus;
using testing_support::Bytes;
using testing_support::encodeTga;
using testing_support::followedBy;
using testing_support::JpegLayout;
using testing_support::picture3x2;
using testing_support::pngChunk;
using testing_support::pngFromChunks;
using testing_support::pngHeaderChunk;
using testing_support::withByte;
using testing_support::withFrameValue;
using testing_support::zlibCompressed;
namespace fs = std::filesystem;

constexpr int slotSide = 32;
constexpr std::uint32_t white = 0xFFFFFF;

// What a file must give: refused with `error` (and `sentence`, where it matters), or loaded as the
// clean picture `pixels` of width x height would be, through the same resize. A lossy file may
// differ from it by `tolerance` levels; black stays exactly black.
struct Outcome {
  PictureError error = PictureError::none;
  std::string sentence;
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  int tolerance = 0;
};

Outcome refused(PictureError error, std::string sentence = {}) {
  return {error, std::move(sentence), 0, 0, {}, 0};
}

Outcome loadedAs(int width, int height, std::vector<std::uint32_t> pixels, int tolerance = 0) {
  return {PictureError::none, {}, width, height, std::move(pixels), tolerance};
}

struct Case {
  const char* name;
  Bytes bytes;
  Outcome outcome;
  const char* fileName = "picture";
};

// TGA files: the 18-byte header of a 24-bit picture with any fields changed, then the data.
Bytes tgaHeader(int width, int height, bool runLength) {
  Bytes header = encodeTga(1, 1, {0}, {.runLength = runLength});
  header.resize(18);
  for (int i = 0; i < 2; ++i) {
    header[12 + i] = static_cast<std::uint8_t>(width >> (8 * i));
    header[14 + i] = static_cast<std::uint8_t>(height >> (8 * i));
  }
  return header;
}

// A 32-bit picture of `height` rows of 65535 whose first two rows are white run-length packets;
// the rest of the data is missing.
Bytes wideTga(int height) {
  Bytes bytes = withByte(withByte(tgaHeader(65535, height, true), 16, 32), 17, 0x28);
  for (int left = 2 * 65535; left > 0; left -= 128)
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(0x80 | (std::min(left, 128) - 1)), 255, 255, 255, 0});
  return bytes;
}

// Target row 0 covers height / 32 source rows, two of them white: 255 * 2 * 32 / 3906 rounds to 4,
// 255 * 2 * 32 / 16000 to 1.
std::vector<std::uint32_t> firstRowAt(std::uint32_t colour) {
  std::vector<std::uint32_t> column(slotSide, 0);
  column[0] = colour;
  return column;
}

// Each channel through 5 bits and widened back, as a 16-bit TGA holds it.
std::vector<std::uint32_t> through555(std::vector<std::uint32_t> pixels) {
  for (std::uint32_t& colour : pixels) colour = testing_support::through555(colour);
  return pixels;
}

std::vector<Case> tgaCases() {
  const Bytes good = encodeTga(3, 2, picture3x2);
  const std::uint32_t a = 0x010203, b = 0x040506;  // stored blue first: 1 2 3, 4 5 6
  return {
      {"TGA of width 0", withByte(good, 12, 0), refused(PictureError::emptyPicture, "The picture has no pixels.")},
      {"TGA of height 0", withByte(good, 14, 0), refused(PictureError::emptyPicture)},
      {"24-byte TGA declaring 65535 x 65535", followedBy(tgaHeader(65535, 65535, false), {1, 2, 3, 4, 5, 6}),
       refused(PictureError::tooLarge, "The picture is too large: 65535 x 65535 pixels.")},
      {"TGA of 65535 x 16385 x 4 bytes, over 32 bits", wideTga(16385), refused(PictureError::tooLarge)},
      {"TGA of 65535 x 3906: the most pixels a picture may have", wideTga(3906),
       loadedAs(1, slotSide, firstRowAt(0x040404))},
      {"TGA of depth 15", encodeTga(3, 2, picture3x2, {.bitsPerPixel = 15}),
       loadedAs(3, 2, through555(picture3x2))},
      {"TGA of depth 8", withByte(good, 16, 8),
       refused(PictureError::unsupportedTgaDepth,
               "TGA pictures of 8 bits per pixel are not supported, only of 15, 16, 24 and 32.")},
      {"TGA run past the end of the picture", followedBy(tgaHeader(3, 2, true), {0x8F, 1, 2, 3}),
       loadedAs(3, 2, {a, a, a, a, a, a})},
      {"TGA raw packet past the end of the picture",
       followedBy(tgaHeader(3, 2, true), {0x81, 1, 2, 3, 0x07, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}),
       loadedAs(3, 2, {a, a, b, b, b, b})},
      {"TGA packet past the end of the file", followedBy(tgaHeader(3, 2, true), {0x05, 1, 2, 3, 4, 5}),
       loadedAs(3, 2, {a, 0, 0, 0, 0, 0})},
      {"TGA ID field longer than the file", withByte(good, 0, 255),
       refused(PictureError::badHeader, "The picture's header is damaged.")},
      {"TGA colour map longer than the file", withByte(withByte(withByte(good, 1, 1), 6, 1), 7, 24),
       refused(PictureError::badHeader)},
      {"TGA of type 2 with a colour map", encodeTga(3, 2, picture3x2, {.colourMapEntries = 4}),
       loadedAs(3, 2, picture3x2)},
      {"TGA of type 2 with colour-map type 1 and no entries", withByte(good, 1, 1), loadedAs(3, 2, picture3x2)},
      // No colour map, but its unused fields set: the file then begins as a cursor's directory does.
      {"TGA whose unused colour-map length makes a directory too long for the file", withByte(good, 5, 16),
       loadedAs(3, 2, picture3x2)},
      {"TGA whose unused colour-map start makes a one-entry directory", withByte(good, 4, 1),
       loadedAs(3, 2, picture3x2)},
  };
}

Bytes rgbPng(std::uint32_t width, std::uint32_t height, const Bytes& data) {
  return pngFromChunks({pngHeaderChunk(width, height, false), pngChunk("IDAT", data), pngChunk("IEND", {})});
}

// A palette picture of 3 x 2 whose palette chunk is damaged.
Bytes paletteWithBadCrc() {
  Bytes header = pngHeaderChunk(3, 2, false);
  header[8 + 9] = 3;  // colour type: palette
  header = pngChunk("IHDR", Bytes(header.begin() + 8, header.end() - 4));
  const Bytes rows = {0, 0, 1, 2, 0, 2, 1, 0};
  return pngFromChunks({header, testing_support::withBadCrc(pngChunk("PLTE", Bytes(9, 0x80))),
                        pngChunk("IDAT", zlibCompressed(rows)), pngChunk("IEND", {})});
}

Bytes expandingPng() {
  Bytes raw = testing_support::plainPngRows(3, {0x123456, 0x654321});
  raw.resize(raw.size() + (4 << 20), 0);
  return rgbPng(3, 2, zlibCompressed(raw));
}

std::vector<Case> pngCases() {
  const Bytes rows = zlibCompressed(testing_support::plainPngRows(3, {0x0000FF, 0x00FF00}));
  return {
      {"PNG of height 0", rgbPng(3, 0, rows), refused(PictureError::emptyPicture)},
      {"PNG declaring 65535 x 65535 with a tiny IDAT",
       rgbPng(65535, 65535, zlibCompressed(testing_support::plainPngRows(65535, {white, white}))),
       refused(PictureError::tooLarge, "The picture is too large: 65535 x 65535 pixels.")},
      {"PNG declaring 16000 x 16000 with a tiny IDAT",
       rgbPng(16000, 16000, zlibCompressed(testing_support::plainPngRows(16000, {white, white}))),
       loadedAs(1, slotSide, firstRowAt(0x010101))},
      {"PNG of 65536 x 1", rgbPng(65536, 1, rows),
       refused(PictureError::tooLarge, "The picture is too large: 65536 x 1 pixels.")},
      {"PNG with a CRC error in IHDR", withByte(rgbPng(3, 2, rows), 8 + 24, 0),
       refused(PictureError::badHeader, "The picture's header is damaged.")},
      {"PNG with a CRC error in PLTE", paletteWithBadCrc(), refused(PictureError::badHeader)},
      {"PNG with a CRC error in IDAT",
       pngFromChunks({pngHeaderChunk(3, 2, false), testing_support::withBadCrc(pngChunk("IDAT", rows)), pngChunk("IEND", {})}),
       refused(PictureError::badChecksum, "The picture's data is damaged: a checksum does not match.")},
      {"PNG whose data expands far beyond its size", expandingPng(),
       loadedAs(3, 2, {0x123456, 0x123456, 0x123456, 0x654321, 0x654321, 0x654321})},
  };
}

// A flat colour, far from black and from libjpeg's grey padding.
void flatColour(int, int, JSAMPLE* rgb) {
  rgb[0] = 200;
  rgb[1] = 40;
  rgb[2] = 90;
}
constexpr std::uint32_t jpegColour = 200 | 40 << 8 | 90 << 16;

// 8 x 64 at 4:4:4, a restart marker after every 8-row MCU row, cut after the fourth marker: the
// top 32 rows are there, the rest must come out black.
Bytes truncatedJpeg() {
  const Bytes file = testing_support::encodeJpeg({.width = 8, .height = 64, .restartRows = 1}, flatColour);
  int markers = 0;
  for (std::size_t at = 0; at + 1 < file.size(); ++at)
    if (file[at] == 0xFF && file[at + 1] == 0xD0 + markers && ++markers == 4) return Bytes(file.begin(), file.begin() + at + 2);
  ADD_FAILURE() << "too few restart markers";
  return file;
}

// 24 x 16, progressive, of 1 KB or so.
const JpegLayout smallProgressive{.width = 24, .height = 16, .progressive = true};

Bytes thousandsOfScans() {
  return testing_support::withLastScanRepeated(testing_support::encodeJpeg(smallProgressive, flatColour), 3000);
}

Bytes jpeg8x8() { return testing_support::encodeJpeg({.width = 8, .height = 8}, flatColour); }

// One sequential scan for each component, cut inside the second: no pixel has all three.
Bytes multiScanCutInTheSecond() {
  using testing_support::sequentialScan;
  const JpegLayout layout{.width = 8, .height = 16, .scans = {sequentialScan({0}), sequentialScan({1}), sequentialScan({2})}};
  const Bytes file = testing_support::encodeJpeg(layout, flatColour);
  return Bytes(file.begin(), file.begin() + testing_support::scanData(file, 2).first + 1);
}

Bytes smallProgressiveDeclaring(int side) {
  return testing_support::withDeclaredSize(testing_support::encodeJpeg(smallProgressive, flatColour), side, side);
}

// Found by fuzzing: an arithmetic-coded progressive file that ends inside its scan header, where
// libjpeg has not yet named the scan's components.
Bytes arithmeticProgressiveCutInsideAScanHeader() {
  return {
    0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x09, 0x09, 0x0C, 0x0B, 0x0C,
    0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0x32, 0xFF, 0xCA, 0x00, 0x11,
    0x08, 0x00, 0xEE, 0x00, 0x11, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01,
    0x03, 0x11, 0x06, 0x00, 0x11, 0x01, 0x10, 0xFF, 0xDA, 0x00, 0x0C, 0x03,
  };
}

std::vector<Case> jpegCases() {
  return {
      {"JPEG of 16000 x 16000 whose data is stuck at a marker", testing_support::stuckMarkerJpeg(), loadedAs(1, 1, {0})},
      {"multi-scan JPEG cut in its second scan", multiScanCutInTheSecond(), loadedAs(1, 1, {0})},
      {"progressive JPEG of 1 KB declaring 8000 x 8000", smallProgressiveDeclaring(8000),
       refused(PictureError::tooLargeToLoad,
               "The picture is too large to load: its 8000 x 8000 pixels would take 367 MiB to decode, more than "
               "the 256 MiB allowed.")},
      {"JPEG of height 0", withFrameValue(jpeg8x8(), 1, 2, 0), refused(PictureError::emptyPicture)},
      {"JPEG of 12-bit samples", withFrameValue(jpeg8x8(), 0, 1, 12),
       refused(PictureError::unsupportedJpeg, "12-bit and lossless JPEG pictures are not supported.")},
      {"progressive JPEG with thousands of scans", thousandsOfScans(),
       refused(PictureError::tooManyScans, "The JPEG picture has more than 100 scans.")},
      {"JPEG cut short", truncatedJpeg(), loadedAs(1, 2, {jpegColour, 0}, 3)},
      {"arithmetic progressive JPEG cut inside a scan header", arithmeticProgressiveCutInsideAScanHeader(),
       refused(PictureError::badHeader)},
  };
}

// Palette entry 0 is not black, so that pixels left at index 0 would show.
const std::vector<std::uint32_t> palette = {0x00FFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x10C080, 0xFFFFFF};

// 252 colours, none black.
std::vector<std::uint32_t> bigPalette() {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t i = 0; i < 252; ++i) colours.push_back((i * 0x9E3779B1u & 0xFFFFFF) | 0x404040);
  return colours;
}

// A writer that counted the headers alone: the offset is 54, where the palette starts.
Bytes pixelOffsetAtThePalette() {
  Bytes file = testing_support::bitmap(
      {.bits = 8, .palette = bigPalette(), .data = testing_support::packedRows(3, 2, 8, {1, 2, 3, 4, 5, 6})});
  testing_support::putLittleEndian(file, 10, 54, 4);
  return file;
}

std::vector<Case> bmpCases() {
  using testing_support::bitmap;
  const Bytes whole = bitmap({.data = testing_support::packedRows(3, 2, 24, testing_support::asBlueGreenRed(picture3x2))});
  // Bytes 'B', 'M' also make a TGA header (ID length 66, type 2) that the TGA reader would refuse
  // with its own reason, were it offered the file.
  Bytes bmThenTga = followedBy({'B', 'M', 2}, Bytes(15, 0));
  bmThenTga[12] = bmThenTga[14] = 1;
  bmThenTga[16] = 24;
  bmThenTga.resize(18 + 66 + 3, 0x40);
  return {
      {"BMP of width 0", bitmap({.width = 0}), refused(PictureError::emptyPicture)},
      {"BMP of 70000 x 2", bitmap({.width = 70000, .bits = 32}),
       refused(PictureError::tooLarge, "The picture is too large: 70000 x 2 pixels.")},
      {"BMP with its pixel data cut short", Bytes(whole.begin(), whole.end() - 12),
       loadedAs(3, 2, {0, 0, 0, 0x10C080, 0xFFFFFF, 0x204060})},
      {"BMP whose run-length data skips pixels", bitmap({.bits = 8, .compression = 1, .palette = palette, .data = {0, 2, 1, 1, 2, 5, 0, 1}}),
       loadedAs(3, 2, {0, white, white, 0, 0, 0})},
      {"BMP whose run-length data ends early", bitmap({.bits = 8, .compression = 1, .palette = palette, .data = {3, 4, 0, 1}}),
       loadedAs(3, 2, {0, 0, 0, 0x10C080, 0x10C080, 0x10C080})},
      {"BM and no bitmap", bmThenTga,
       refused(PictureError::badBitmap, "The file starts like a BMP picture but is not a bitmap the program can read.")},
      {"BMP whose pixel offset points at the start of its palette of 252", pixelOffsetAtThePalette(),
       loadedAs(3, 2, {bigPalette()[1], bigPalette()[2], bigPalette()[3], bigPalette()[4], bigPalette()[5], bigPalette()[6]})},
  };
}

// A GIF's logical screen of 3 x 2, without a colour table.
Bytes gif3x2Screen() { return {'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0, 0, 0}; }

// The files that hold a whole header and then no pixel data, in every format: refused alike.
std::vector<Case> headerOnlyCases() {
  const std::string sentence = "The picture's header is whole, but no pixel data follows it.";
  const auto noPixelData = [&] { return refused(PictureError::noPixelData, sentence); };
  const Bytes idat = pngChunk("IDAT", {1, 2, 3});
  const Bytes idatLengthAndType(idat.begin(), idat.begin() + 8);
  const Bytes jpeg = jpeg8x8();
  const Bytes gifFrame = followedBy(gif3x2Screen(), {0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0});
  using testing_support::bitmap;
  return {
      {"PNG that ends after its IHDR", pngFromChunks({pngHeaderChunk(3, 2, false)}), noPixelData()},
      {"PNG that ends after its IDAT's length and type", followedBy(pngFromChunks({pngHeaderChunk(3, 2, false)}), idatLengthAndType),
       noPixelData()},
      {"JPEG that ends after its scan header", Bytes(jpeg.begin(), jpeg.begin() + testing_support::scanDataAt(jpeg)), noPixelData()},
      {"GIF whose trailer comes before any frame", followedBy(gif3x2Screen(), {0x3B}), noPixelData()},
      {"GIF that ends after its frame's descriptor", gifFrame, noPixelData()},
      {"GIF that ends after its frame's code size", followedBy(gifFrame, {2}), noPixelData()},
      {"TGA of its header alone", tgaHeader(3, 2, false), noPixelData()},
      {"run-length TGA of its header and ID field alone", followedBy(withByte(tgaHeader(3, 2, true), 0, 2), {7, 7}), noPixelData()},
      {"BMP of its headers alone", bitmap({}), noPixelData()},
      {"BMP of its headers and palette alone", bitmap({.bits = 8, .palette = palette}), noPixelData()},
  };
}

// A netpbm header of 3 x 2 and its pixels.
Bytes netpbm(char kind) {
  Bytes file = {'P', static_cast<std::uint8_t>(kind), '\n', '3', ' ', '2', '\n', '2', '5', '5', '\n'};
  file.resize(11 + 18, 0x80);
  return file;
}

std::vector<Case> otherCases() {
  Bytes tiff = {'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};
  Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 3, 0, 2, 0, 0x80, 0, 0};
  tiff.resize(64, 0);
  gif.resize(64, 0);
  const std::string notAPicture = "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.";
  return {
      {"TIFF named .png", tiff, refused(PictureError::notAPicture, notAPicture), "picture.png"},
      {"GIF with an unknown record before any frame, named .png", gif, refused(PictureError::badHeader), "picture.png"},
      {"an empty file", {}, refused(PictureError::notAPicture, notAPicture)},
      {"netpbm P6, whose third byte reads as TGA type 10", netpbm('6'), refused(PictureError::notAPicture, notAPicture)},
      {"netpbm P5", netpbm('5'), refused(PictureError::notAPicture, notAPicture)},
      {"netpbm P4", netpbm('4'), refused(PictureError::notAPicture, notAPicture)},
      {"TGA of colour-map type 2", withByte(encodeTga(3, 2, picture3x2), 1, 2), refused(PictureError::notAPicture, notAPicture)},
      {"GIF whose frame is 0 pixels wide", followedBy(gif3x2Screen(), {0x2C, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2, 1, 0x2C, 0, 0x3B}),
       refused(PictureError::emptyPicture, "The picture has no pixels.")},
      {"text", Bytes{'j', 'u', 's', 't', ' ', 't', 'e', 'x', 't', '\n'}, refused(PictureError::notAPicture)},
  };
}

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Drawings and WebP files: the expansion bomb and the reference outside the file are what
// librsvg must stop; a WebP whose RIFF size promises a frame it lacks is cut short.
std::vector<Case> svgAndWebpCases() {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
  std::string bomb = "<!DOCTYPE svg [<!ENTITY a0 \"lol lol lol lol lol lol lol lol\">";
  for (int i = 1; i < 10; ++i) {
    const std::string previous = "&a" + std::to_string(i - 1) + ";";
    bomb += "<!ENTITY a" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) bomb += previous;
    bomb += "\">";
  }
  bomb += "]>" + svg + R"(width="9" height="9"><text>&a9;</text></svg>)";
  // RIFF, a VP8L chunk of 3x2 promising 40 bytes, and its 5-byte header alone.
  const Bytes webpHeaderOnly = {'R', 'I', 'F', 'F', 60, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'L', 40, 0, 0, 0, 0x2F, 2, 0x40, 0, 0};
  Bytes webpCutShort = {'R', 'I', 'F', 'F', 122, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8', 'X', 10, 0, 0, 0, 0x10, 0, 0, 0, 2, 0, 0, 1, 0, 0};
  const std::string notAPicture = "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.";
  return {
      {"SVG: an entity expansion bomb", textBytes(bomb),
       refused(PictureError::badSvg, "The SVG picture could not be drawn: it is damaged, or too large or too complex.")},
      {"SVG: an image outside the file, not read", textBytes(svg + R"(width="3" height="2"><image width="3" height="2" href="/etc/passwd"/></svg>)"),
       loadedAs(3, 2, std::vector<std::uint32_t>(6, 0))},
      {"XML that is not SVG, named .svg", textBytes("<?xml version=\"1.0\"?><html/>"), refused(PictureError::notAPicture, notAPicture), "picture.svg"},
      {"a RIFF that is not WebP, named .webp", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'},
       refused(PictureError::notAPicture, notAPicture), "picture.webp"},
      {"WebP: the headers, then the file ends", webpCutShort,
       refused(PictureError::noPixelData, "The picture's header is whole, but no pixel data follows it.")},
      {"WebP that ends after its lossless frame's header", webpHeaderOnly, refused(PictureError::noPixelData)},
  };
}

class BadInputs : public testing::Test {
 protected:
  void TearDown() override { platform::releasePictures(); }

  // The import's path: load, then resize to one slot.
  static PictureStatus loadIntoSlot(int number, const Bytes& bytes, const std::string& name) {
    testing_support::TempFile file(bytes, name);
    PictureStatus status = platform::loadPicture(number, file.path());
    if (status.ok()) status = platform::resizePicture(number, slotSide, slotSide);
    return status;
  }

  static void check(const Case& testCase) {
    SCOPED_TRACE(testCase.name);
    const Outcome& expected = testCase.outcome;
    const PictureStatus status = loadIntoSlot(0, testCase.bytes, testCase.fileName);
    ASSERT_EQ(status.error, expected.error);
    if (!expected.sentence.empty()) {
      EXPECT_EQ(platform::describePictureError(status), expected.sentence);
    }
    if (!status.ok()) {
      EXPECT_EQ(platform::pictureForDrawing(0), nullptr);
      return;
    }
    ASSERT_TRUE(loadIntoSlot(1, encodeTga(expected.width, expected.height, expected.pixels), "clean").ok());
    const platform::StoredPicture* loaded = platform::pictureForDrawing(0);
    const platform::StoredPicture* clean = platform::pictureForDrawing(1);
    ASSERT_TRUE(loaded && clean);
    ASSERT_EQ(loaded->rgb.size(), clean->rgb.size());
    for (std::size_t i = 0; i < clean->rgb.size(); ++i) {
      const int difference = std::abs(loaded->rgb[i] - clean->rgb[i]);
      const int allowed = clean->rgb[i] == 0 ? 0 : expected.tolerance;
      ASSERT_LE(difference, allowed) << "pixel " << i / 3 % slotSide << ", " << i / 3 / slotSide;
    }
  }
};

// What may be typed into the open dialog but is no file: refused at once, without waiting for a
// writer to the FIFO or reading the endless device.
TEST_F(BadInputs, NamesThatAreNoRegularFile) {
  testing_support::TempFolder folder;
  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, (folder / "socket").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_directory(folder / "folder.png");
  for (const fs::path& path : {folder / "fifo", folder / "socket", fs::path("/dev/zero"), folder / "folder.png"}) {
    SCOPED_TRACE(path);
    const PictureStatus status = platform::loadPicture(0, path.string());
    EXPECT_EQ(status.error, PictureError::notRegularFile);
    EXPECT_EQ(platform::describePictureError(status), "This is not a regular file.");
    EXPECT_EQ(platform::pictureForDrawing(0), nullptr);
  }
  close(listening);
}

TEST_F(BadInputs, TgaFiles) {
  for (const Case& testCase : tgaCases()) check(testCase);
}

TEST_F(BadInputs, PngFiles) {
  for (const Case& testCase : pngCases()) check(testCase);
}

TEST_F(BadInputs, JpegFiles) {
  for (const Case& testCase : jpegCases()) check(testCase);
}

TEST_F(BadInputs, BmpFiles) {
  for (const Case& testCase : bmpCases()) check(testCase);
}

TEST_F(BadInputs, SvgAndWebpFiles) {
  for (const Case& testCase : svgAndWebpCases()) check(testCase);
}

TEST_F(BadInputs, FilesWithAWholeHeaderAndNoPixelData) {
  for (const Case& testCase : headerOnlyCases()) check(testCase);
}

TEST_F(BadInputs, FilesThatAreNoPictureOfOurs) {
  for (const Case& testCase : otherCases()) check(testCase);
}

}  // namespace
