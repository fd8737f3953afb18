// Helpers for the reader, scaler and writer tests: pictures written to temporary files and opened
// as the store opens them, a sink that keeps every delivered row, the 3x2 test picture, the
// conformance pictures beside the project, and encoders for hand-made TGA, BMP, PNG and JPEG files.
#pragma once

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/picture_store.h"
#include "platform/codecs/stored_picture.h"
#include "temp_folder.h"

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file in a fresh temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const Bytes& bytes, const std::string& name = "picture") : path_(folder_ / name) {
    writeFile(path_, bytes);
  }
  std::string path() const { return path_.string(); }

 private:
  TempFolder folder_;
  std::filesystem::path path_;
};

// Keeps every row in a zero-filled buffer, and counts the rows delivered. One that keeps
// transparency holds the alpha of RGBA rows too (255 for the others).
class CollectingSink : public platform::PictureSink {
 public:
  int width = 0, height = 0, rowsDelivered = 0, rgbaRows = 0;
  bool keeping = false;
  Bytes rgb, alpha;
  std::vector<int> rowOrder;  // the y of every row, in the order delivered
  bool begin(int w, int h) override {
    width = w;
    height = h;
    rgb.assign(static_cast<std::size_t>(w) * h * 3, 0);
    alpha.assign(static_cast<std::size_t>(w) * h, 255);
    return true;
  }
  bool keepsTransparency() const override { return keeping; }
  void putRgbaRow(int y, const std::uint8_t* rgba, int w) override {
    EXPECT_TRUE(keeping) << "an RGBA row for a sink that does not keep transparency";
    EXPECT_EQ(w, width);
    PictureSink::putRgbaRow(y, rgba, w);
    if (y < 0 || y >= height) return;
    for (int x = 0; x < width; ++x) alpha[static_cast<std::size_t>(y) * width + x] = rgba[4 * x + 3];
    ++rgbaRows;
  }
  // As RgbColor with the alpha in the top byte.
  std::uint32_t pixelWithAlpha(int x, int y) const {
    return pixel(x, y) | std::uint32_t{alpha[static_cast<std::size_t>(y) * width + x]} << 24;
  }
  platform::PictureError refusal() const override { return platform::PictureError::outOfMemory; }
  void putRow(int y, const std::uint8_t* row) override {
    EXPECT_GE(y, 0);
    EXPECT_LT(y, height);
    if (y < 0 || y >= height) return;
    rowOrder.push_back(y);
    std::copy(row, row + static_cast<std::size_t>(width) * 3, rgb.begin() + static_cast<std::size_t>(y) * width * 3);
    ++rowsDelivered;
  }
  std::uint32_t pixel(int x, int y) const {  // as RgbColor: red + 256 green + 65536 blue
    const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return p[0] | p[1] << 8 | p[2] << 16;
  }
};

// The pixels as RgbColor, top row first.
inline std::vector<std::uint32_t> pixelsOf(const CollectingSink& sink) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < sink.height; ++y)
    for (int x = 0; x < sink.width; ++x) pixels.push_back(sink.pixel(x, y));
  return pixels;
}

// One pixel of a stored picture as RgbColor.
inline std::uint32_t storedPixel(const platform::StoredPicture& picture, int x, int y) {
  const std::uint8_t* p = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
  return p[0] | p[1] << 8 | p[2] << 16;
}

// The bytes in a temporary file, opened as the store opens a picture; `error` says whether it was.
struct OpenedFile {
  explicit OpenedFile(const Bytes& bytes) : temp(bytes), error(platform::openPictureFile(temp.path(), picture)) {}
  TempFile temp;
  platform::PictureFile picture;
  platform::PictureError error;
};

inline bool recognised(const platform::PictureReader& reader, const Bytes& bytes) {
  OpenedFile file(bytes);
  EXPECT_EQ(file.error, platform::PictureError::none);
  return file.error == platform::PictureError::none && reader.recognises(file.picture);
}

// The header alone, for sizes too large to decode in a test.
inline platform::PictureStatus readHeaderOf(const platform::PictureReader& reader, const Bytes& bytes) {
  OpenedFile file(bytes);
  EXPECT_EQ(file.error, platform::PictureError::none);
  if (file.error != platform::PictureError::none) return {file.error};
  return reader.readHeader(file.picture);
}

struct Decoded {
  platform::PictureStatus header;  // what readHeader said
  platform::PictureStatus status;  // what decode said (not run when the header was refused)
  CollectingSink sink;
};

// Runs one reader on the bytes as the store would: open, read the header, decode.
inline void decodeBytes(const platform::PictureReader& reader, const Bytes& bytes, Decoded& out,
                        platform::DecodeHint hint = {}) {
  OpenedFile file(bytes);
  ASSERT_EQ(file.error, platform::PictureError::none);
  out.header = reader.readHeader(file.picture);
  if (out.header.ok()) out.status = reader.decode(file.picture, hint, out.sink);
}

// The same, for a sink that keeps transparency: every pixel as RgbColor with its alpha on top.
inline std::vector<std::uint32_t> decodeKeepingTransparency(const platform::PictureReader& reader, const Bytes& bytes) {
  Decoded out;
  out.sink.keeping = true;
  decodeBytes(reader, bytes, out);
  EXPECT_TRUE(out.status.ok()) << int(out.status.error);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < out.sink.height; ++y)
    for (int x = 0; x < out.sink.width; ++x) pixels.push_back(out.sink.pixelWithAlpha(x, y));
  return pixels;
}

// Red + 256 green + 65536 blue, top row first: a different colour in every pixel, none black.
inline const std::vector<std::uint32_t> picture3x2 = {0x0000FF, 0x00FF00, 0xFF0000,  //
                                                      0x10C080, 0xFFFFFF, 0x204060};

inline Bytes withByte(Bytes bytes, std::size_t offset, std::uint8_t value) {
  bytes[offset] = value;
  return bytes;
}

inline Bytes followedBy(Bytes bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

// A 5-bit channel widened to 8 bits by repeating its top bits.
inline std::uint32_t widen5(std::uint32_t five) { return five << 3 | five >> 2; }

// What 5-5-5 keeps of a colour, as a 16-bit TGA or BMP holds it.
inline std::uint32_t through555(std::uint32_t colour) {
  return widen5((colour & 0xFF) >> 3) | widen5((colour >> 8 & 0xFF) >> 3) << 8 | widen5((colour >> 16) >> 3) << 16;
}

// The conformance pictures, or an empty path when they are not beside the project.
inline std::filesystem::path testdataFolder() {
  const char* folder = std::getenv("VANTREL_TESTDATA");
  if (!folder || !std::filesystem::is_directory(folder)) return {};
  return folder;
}

// CI always has the conformance pictures: there a test that misses them fails.
inline bool conformancePicturesRequired() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

inline std::string missingTestdataReason() {
  const char* folder = std::getenv("VANTREL_TESTDATA");
  return "no conformance pictures: " + std::string(folder ? folder : "VANTREL_TESTDATA (unset)") + " is not a folder";
}

#define SKIP_WITHOUT_TESTDATA()                                                                          \
  if (testing_support::testdataFolder().empty()) {                                                       \
    if (testing_support::conformancePicturesRequired()) FAIL() << testing_support::missingTestdataReason(); \
    GTEST_SKIP() << testing_support::missingTestdataReason();                                            \
  }

// One row of INDEX.tsv: suite, file, format and whether the file must load ("accept"/"reject").
struct TestdataEntry {
  std::string suite, file, format, expected;
  std::filesystem::path path;
};

inline std::vector<TestdataEntry> readTestdataIndex() {
  std::vector<TestdataEntry> entries;
  std::filesystem::path folder = testdataFolder();
  if (folder.empty()) return entries;
  std::ifstream in(folder / "INDEX.tsv");
  std::string line;
  std::getline(in, line);  // the column names
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    if (cells.size() < 5) continue;
    entries.push_back({cells[0], cells[1], cells[2], cells[4], folder / cells[0] / cells[1]});
  }
  return entries;
}

// How encodeTga lays out a picture.
struct TgaLayout {
  int bitsPerPixel = 24;   // 15 or 16 (both 5-5-5, as writers label it either way), 24 or 32
  bool runLength = false;  // type 10: runs of equal pixels, packets crossing rows
  bool originIsTop = true;
  bool originIsRight = false;
  Bytes id = {};             // the ID field
  int colourMapEntries = 0;  // a colour map of 24-bit entries (colour-map type 1)
};

// One pixel as a TGA stores it; the 16-bit top bit and the 32-bit alpha vary with the colour, to
// show they are ignored.
inline Bytes encodeTgaPixel(std::uint32_t colour, int bitsPerPixel) {
  const int red = colour & 0xFF, green = colour >> 8 & 0xFF, blue = colour >> 16 & 0xFF;
  const std::uint32_t vary = colour * 2654435761u >> 24;
  if (bitsPerPixel == 16) {
    const int value = (red >> 3) << 10 | (green >> 3) << 5 | blue >> 3 | (vary & 1) << 15;
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  }
  Bytes pixel{static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(green),
              static_cast<std::uint8_t>(red)};
  if (bitsPerPixel == 32) pixel.push_back(static_cast<std::uint8_t>(vary));
  return pixel;
}

// Run-length packets over the whole pixel stream, as writers do: a run of 2 or more equal pixels
// is a run packet, anything else goes into raw packets of up to 128 pixels.
inline void appendTgaPackets(const std::vector<Bytes>& stream, Bytes& out) {
  for (std::size_t i = 0; i < stream.size();) {
    std::size_t run = 1;
    while (i + run < stream.size() && run < 128 && stream[i + run] == stream[i]) ++run;
    if (run >= 2) {
      out.push_back(static_cast<std::uint8_t>(0x80 | (run - 1)));
      out.insert(out.end(), stream[i].begin(), stream[i].end());
      i += run;
      continue;
    }
    std::size_t raw = 1;
    while (i + raw < stream.size() && raw < 128 &&
           (i + raw + 1 >= stream.size() || stream[i + raw] != stream[i + raw + 1]))
      ++raw;
    out.push_back(static_cast<std::uint8_t>(raw - 1));
    for (std::size_t k = i; k < i + raw; ++k)
      out.insert(out.end(), stream[k].begin(), stream[k].end());
    i += raw;
  }
}

// A true-colour TGA file of the picture: pixels as RgbColor, top row first.
inline Bytes encodeTga(int width, int height, const std::vector<std::uint32_t>& pixels,
                       const TgaLayout& layout = {}) {
  const int storedBits = layout.bitsPerPixel == 15 ? 16 : layout.bitsPerPixel;
  Bytes out(18, 0);
  out[0] = static_cast<std::uint8_t>(layout.id.size());
  out[1] = layout.colourMapEntries > 0 ? 1 : 0;
  out[2] = layout.runLength ? 10 : 2;
  out[5] = static_cast<std::uint8_t>(layout.colourMapEntries);
  out[6] = static_cast<std::uint8_t>(layout.colourMapEntries >> 8);
  out[7] = layout.colourMapEntries > 0 ? 24 : 0;
  out[12] = static_cast<std::uint8_t>(width);
  out[13] = static_cast<std::uint8_t>(width >> 8);
  out[14] = static_cast<std::uint8_t>(height);
  out[15] = static_cast<std::uint8_t>(height >> 8);
  out[16] = static_cast<std::uint8_t>(layout.bitsPerPixel);
  out[17] = (layout.originIsTop ? 0x20 : 0) | (layout.originIsRight ? 0x10 : 0) |
            (layout.bitsPerPixel == 32 ? 8 : 0);
  out.insert(out.end(), layout.id.begin(), layout.id.end());
  out.insert(out.end(), static_cast<std::size_t>(layout.colourMapEntries) * 3, 0xEE);
  std::vector<Bytes> stream;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      const int x = layout.originIsRight ? width - 1 - column : column;
      const int y = layout.originIsTop ? row : height - 1 - row;
      stream.push_back(encodeTgaPixel(pixels[static_cast<std::size_t>(y) * width + x], storedBits));
    }
  if (layout.runLength) {
    appendTgaPackets(stream, out);
  } else {
    for (const Bytes& pixel : stream) out.insert(out.end(), pixel.begin(), pixel.end());
  }
  return out;
}

inline void putLittleEndian(Bytes& out, std::size_t offset, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// How a hand-made bitmap is laid out.
struct BmpLayout {
  std::uint32_t infoSize = 40;
  int width = 3, height = 2;  // a negative height: top-down
  int bits = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> masks = {};  // in the header from 52 bytes on, else after it
  std::vector<std::uint32_t> palette = {};
  Bytes data = {};
};

inline Bytes bitmap(const BmpLayout& layout) {
  const bool os2Version1 = layout.infoSize == 12;
  Bytes info(layout.infoSize, 0);
  putLittleEndian(info, 0, layout.infoSize, 4);
  if (os2Version1) {
    putLittleEndian(info, 4, static_cast<std::uint32_t>(layout.width), 2);
    putLittleEndian(info, 6, static_cast<std::uint32_t>(layout.height), 2);
    putLittleEndian(info, 8, 1, 2);
    putLittleEndian(info, 10, static_cast<std::uint32_t>(layout.bits), 2);
  } else {
    putLittleEndian(info, 4, static_cast<std::uint32_t>(layout.width), 4);
    putLittleEndian(info, 8, static_cast<std::uint32_t>(layout.height), 4);
    putLittleEndian(info, 12, 1, 2);
    putLittleEndian(info, 14, static_cast<std::uint32_t>(layout.bits), 2);
    if (layout.infoSize >= 20) putLittleEndian(info, 16, layout.compression, 4);
    if (layout.infoSize >= 36) putLittleEndian(info, 32, static_cast<std::uint32_t>(layout.palette.size()), 4);
  }
  Bytes extra;
  for (std::size_t i = 0; i < layout.masks.size(); ++i) {
    if (layout.infoSize >= 40 + 4 * (i + 1)) putLittleEndian(info, 40 + 4 * i, layout.masks[i], 4);
    else for (std::uint8_t byte : {std::uint8_t(layout.masks[i]), std::uint8_t(layout.masks[i] >> 8),
                                    std::uint8_t(layout.masks[i] >> 16), std::uint8_t(layout.masks[i] >> 24)}) extra.push_back(byte);
  }
  for (std::uint32_t colour : layout.palette) {
    for (std::uint8_t byte : {std::uint8_t(colour >> 16), std::uint8_t(colour >> 8), std::uint8_t(colour)}) extra.push_back(byte);
    if (!os2Version1) extra.push_back(0);
  }
  Bytes out(14, 0);
  out[0] = 'B';
  out[1] = 'M';
  const std::size_t dataOffset = 14 + info.size() + extra.size();
  putLittleEndian(out, 2, static_cast<std::uint32_t>(dataOffset + layout.data.size()), 4);
  putLittleEndian(out, 10, static_cast<std::uint32_t>(dataOffset), 4);
  for (const Bytes* part : std::initializer_list<const Bytes*>{&info, &extra, &layout.data}) out.insert(out.end(), part->begin(), part->end());
  return out;
}

// Rows of `bits`-bit values, the leftmost in the high bits, each row padded to 4 bytes, bottom row
// first unless top-down. Values of 16 and 32 bits are little-endian.
inline Bytes packedRows(int width, int height, int bits, const std::vector<std::uint32_t>& values, bool topDown = false) {
  Bytes data;
  for (int row = 0; row < height; ++row) {
    const int y = topDown ? row : height - 1 - row;
    const std::size_t start = data.size();
    std::uint64_t bitsUsed = 0;
    for (int x = 0; x < width; ++x, bitsUsed += bits) {
      const std::uint32_t value = values[static_cast<std::size_t>(y) * width + x];
      if (bits >= 8) {
        for (int b = 0; b < bits / 8; ++b) data.push_back(std::uint8_t(value >> (8 * b)));
        continue;
      }
      if (bitsUsed % 8 == 0) data.push_back(0);
      data.back() |= std::uint8_t(value << (8 - bits - bitsUsed % 8));
    }
    data.resize(start + (data.size() - start + 3) / 4 * 4, 0);
  }
  return data;
}

// 24 bits as blue, green, red.
inline std::vector<std::uint32_t> asBlueGreenRed(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint32_t> values;
  for (std::uint32_t colour : pixels) values.push_back((colour & 0xFF) << 16 | (colour & 0xFF00) | colour >> 16);
  return values;
}

// PNG chunks built by hand, for headers and data that no writer would produce.
inline Bytes pngChunk(const char* type, const Bytes& data) {
  Bytes out = {static_cast<std::uint8_t>(data.size() >> 24), static_cast<std::uint8_t>(data.size() >> 16),
               static_cast<std::uint8_t>(data.size() >> 8), static_cast<std::uint8_t>(data.size())};
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(type[i]));  // gcc 12 misreads an insert here
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = static_cast<std::uint32_t>(crc32(crc32(0, out.data() + 4, 4), data.data(), static_cast<uInt>(data.size())));
  for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<std::uint8_t>(crc >> shift));
  return out;
}

inline Bytes bigEndian(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

// An 8-bit RGB header.
inline Bytes pngHeaderChunk(std::uint32_t width, std::uint32_t height, bool interlaced) {
  Bytes data = bigEndian(width);
  const Bytes heightBytes = bigEndian(height);
  data.insert(data.end(), heightBytes.begin(), heightBytes.end());
  data.insert(data.end(), {8, PNG_COLOR_TYPE_RGB, 0, 0, static_cast<std::uint8_t>(interlaced ? 1 : 0)});
  return pngChunk("IHDR", data);
}

inline Bytes zlibCompressed(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

inline Bytes pngFromChunks(const std::vector<Bytes>& chunks) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
  return out;
}

// Unfiltered 8-bit RGB rows, each of one colour.
inline Bytes plainPngRows(std::uint32_t width, const std::vector<std::uint32_t>& colours) {
  Bytes raw;
  for (std::uint32_t colour : colours) {
    raw.push_back(0);
    for (std::uint32_t x = 0; x < width; ++x)
      raw.insert(raw.end(), {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                             static_cast<std::uint8_t>(colour >> 16)});
  }
  return raw;
}

inline Bytes withBadCrc(Bytes chunkBytes) {
  chunkBytes.back() ^= 0x01;
  return chunkBytes;
}

// The samples of one pixel, in the colour space written; or of a whole row.
using SampleFunction = std::function<void(int x, int y, JSAMPLE* samples)>;
using RowFunction = std::function<void(int y, JSAMPLE* row)>;

struct JpegLayout {
  int width = 0, height = 0;
  J_COLOR_SPACE inputSpace = JCS_RGB;
  int components = 3;
  J_COLOR_SPACE fileSpace = JCS_YCbCr;
  bool adobeMarker = true;  // false: leave out the APP14 marker libjpeg writes for CMYK
  bool fullChroma = true;   // 4:4:4, else libjpeg's 4:2:0
  bool progressive = false;
  std::vector<jpeg_scan_info> scans = {};  // a scan script of our own
  int quality = 95;
  int restartRows = 0;  // a restart marker after every that many MCU rows
};

// Written by libjpeg.
inline Bytes encodeJpegRows(const JpegLayout& layout, const RowFunction& fillRow) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(layout.width);
  info.image_height = static_cast<JDIMENSION>(layout.height);
  info.input_components = layout.components;
  info.in_color_space = layout.inputSpace;
  jpeg_set_defaults(&info);
  jpeg_set_colorspace(&info, layout.fileSpace);
  if (!layout.adobeMarker) info.write_Adobe_marker = FALSE;
  jpeg_set_quality(&info, layout.quality, TRUE);
  info.restart_in_rows = layout.restartRows;
  if (layout.fullChroma)
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  if (layout.progressive) jpeg_simple_progression(&info);
  if (!layout.scans.empty()) {
    info.scan_info = layout.scans.data();
    info.num_scans = static_cast<int>(layout.scans.size());
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(layout.width) * layout.components);
  while (info.next_scanline < info.image_height) {
    fillRow(static_cast<int>(info.next_scanline), row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

inline Bytes encodeJpeg(const JpegLayout& layout, const SampleFunction& samples) {
  return encodeJpegRows(layout, [&](int y, JSAMPLE* row) {
    for (int x = 0; x < layout.width; ++x) samples(x, y, row + static_cast<std::size_t>(x) * layout.components);
  });
}

// The last scan's marker segment and data, repeated: libjpeg warns and decodes every copy.
inline Bytes withLastScanRepeated(const Bytes& file, int copies) {
  std::size_t lastScan = 0;
  for (std::size_t at = 0; at + 1 < file.size(); ++at)
    if (file[at] == 0xFF && file[at + 1] == 0xDA) lastScan = at;
  const Bytes scan(file.begin() + lastScan, file.end() - 2);
  Bytes out(file.begin(), file.end() - 2);
  for (int i = 0; i < copies; ++i) out.insert(out.end(), scan.begin(), scan.end());
  out.insert(out.end(), {0xFF, 0xD9});
  return out;
}

// Where the n-th scan's data starts and ends (n from 1): from its header's end to the next marker
// that is no restart.
inline std::pair<std::size_t, std::size_t> scanData(const Bytes& file, int n) {
  std::size_t start = 0;
  for (std::size_t at = 2; at + 1 < file.size(); ++at) {
    if (file[at] != 0xFF || file[at + 1] == 0 || (file[at + 1] >= 0xD0 && file[at + 1] <= 0xD7)) continue;
    if (start) return {start, at};
    if (file[at + 1] == 0xDA && at + 3 < file.size() && --n == 0) start = at + 2 + (file[at + 2] << 8 | file[at + 3]);
  }
  ADD_FAILURE() << "too few scans";
  return {0, 0};
}

// The end of the first scan header: everything a decoder needs before the pixel data.
inline std::size_t scanDataAt(const Bytes& file) { return scanData(file, 1).first; }

// The offset of the frame header's precision byte, in a baseline or progressive file.
inline std::size_t frameHeaderAt(const Bytes& file) {
  for (std::size_t at = 2; at + 1 < file.size(); ++at)
    if (file[at] == 0xFF && (file[at + 1] == 0xC0 || file[at + 1] == 0xC2)) return at + 4;
  ADD_FAILURE() << "no frame header";
  return 0;
}

// A big-endian value of `bytes` bytes changed in the frame header: 0 the precision, 1 the height,
// 3 the width.
inline Bytes withFrameValue(Bytes file, std::size_t offset, int bytes, std::uint32_t value) {
  const std::size_t at = frameHeaderAt(file) + offset;
  for (int i = 0; i < bytes; ++i) file[at + i] = static_cast<std::uint8_t>(value >> 8 * (bytes - 1 - i));
  return file;
}

// The frame header declares another size; the data that follows is the small picture's.
inline Bytes withDeclaredSize(const Bytes& file, std::uint32_t width, std::uint32_t height) {
  return withFrameValue(withFrameValue(file, 1, 2, height), 3, 2, width);
}

// A sequential scan of the components, all 64 coefficients.
inline jpeg_scan_info sequentialScan(std::initializer_list<int> components) {
  jpeg_scan_info scan{};
  scan.comps_in_scan = static_cast<int>(components.size());
  std::copy(components.begin(), components.end(), scan.component_index);
  scan.Se = 63;
  return scan;
}

// 8 x 8 at 4:4:4 with a restart marker after every MCU, its frame header declaring 16000 x 16000,
// then one byte of data and a marker: the data has ended in the first MCU. libjpeg resynchronises
// at each restart and would decode 4 million grey MCUs, which took seconds (found by fuzzing).
inline Bytes stuckMarkerJpeg() {
  const JpegLayout layout{.width = 8, .height = 8, .quality = 90, .restartRows = 1};
  const Bytes small = encodeJpeg(layout, [](int x, int y, JSAMPLE* rgb) {
    rgb[0] = static_cast<JSAMPLE>(40 + 20 * x), rgb[1] = static_cast<JSAMPLE>(200 - 20 * y), rgb[2] = 90;
  });
  Bytes file = withDeclaredSize(small, 16000, 16000);
  file.resize(scanDataAt(file) + 1);
  return followedBy(file, {0xFF, 0xC4});
}

}  // namespace testing_support
