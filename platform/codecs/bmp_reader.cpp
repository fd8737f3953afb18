// The bitmap reader: Windows bitmaps (info headers of 40, 52, 56, 108 and 124 bytes), OS/2 1.x
// (12) and 2.x (16 to 64) bitmaps, of 1, 2, 4 and 8 bits with a palette, 16 and 32 bits with bit
// fields, 24 bits, and run-length encoded 4 and 8 bits. Rows stream from the file to the sink as
// they are read, as from an icon entry's bitmap, which lacks the file header. For a sink that keeps
// transparency, a 32-bit bitmap's alpha mask and an icon entry's alpha or 1-bit mask give alpha.
// Refusals: badBitmap (headers damaged, cut short or of no known kind), bitmapHoldsJpegOrPng,
// unsupportedBitmap, emptyPicture, tooLarge, noPixelData (the file ends where the pixels would
// start, or sooner), and what the sink refuses.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/pixel_conversion.h"

namespace platform {
namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t largestInfoSize = 124;

enum class Coding { plain, runLength8, runLength4, bitFields };

// The info header's compression field, as Windows names the codes (BI_RGB ...), and the two that
// OS/2 bitmaps give other meanings.
namespace compression {
constexpr std::uint32_t rgb = 0;
constexpr std::uint32_t runLength8 = 1;
constexpr std::uint32_t runLength4 = 2;
constexpr std::uint32_t bitFields = 3;
constexpr std::uint32_t jpeg = 4;
constexpr std::uint32_t png = 5;
constexpr std::uint32_t alphaBitFields = 6;  // bit fields with a fourth mask, for alpha
constexpr std::uint32_t os2Huffman = 3;
constexpr std::uint32_t os2RunLength24 = 4;
}  // namespace compression

// One colour in a pixel of 16 or 32 bits: its bits, shifted down, then scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint64_t maximum = 0;  // mask >> shift; 0 for a channel the pixels do not hold
};

struct BitmapLayout {
  int width = 0, height = 0;
  bool topDown = false;
  int bitsPerPixel = 0;
  Coding coding = Coding::plain;
  std::array<Channel, 3> channels;  // red, green, blue
  Channel alpha;                    // of a 32-bit pixel; none where the file declares none
  bool iconMask = false;            // an icon entry: a 1-bit mask, 1 for transparent, follows the colours
  std::uint64_t paletteOffset = 0;
  std::uint64_t paletteEntries = 0;  // as declared; only the first 256 can be used
  int paletteEntryBytes = 4;         // 3 in OS/2 1.x bitmaps
  std::uint64_t dataOffset = 0;
};

// Where the headers are: a "BM" file, or an icon entry that starts with the info header.
struct BitmapStart {
  std::uint64_t infoOffset = fileHeaderSize;
  bool inIcon = false;
};

std::int64_t readS32(const std::uint8_t* bytes) { return static_cast<std::int32_t>(readU32(bytes)); }

Channel channelOf(std::uint32_t mask) {
  if (mask == 0) return {};
  const int shift = std::countr_zero(mask);
  return {mask, shift, mask >> shift};
}

void setMasks(BitmapLayout& layout, std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  layout.channels = {channelOf(red), channelOf(green), channelOf(blue)};
}

bool isOs2Version2(std::uint32_t infoSize) {
  return infoSize >= 16 && infoSize <= 64 && infoSize != 40 && infoSize != 52 && infoSize != 56;
}

bool isKnownInfoSize(std::uint32_t infoSize) {
  return infoSize == 12 || (infoSize >= 16 && infoSize <= 64) || infoSize == 108 || infoSize == 124;
}

bool isKnownDepth(int bits) {
  return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// The info header, its fields past its declared size zero. False when the file is too short.
bool readInfoHeader(const PictureFile& file, std::uint64_t offset, std::uint8_t (&info)[largestInfoSize],
                    std::uint32_t& infoSize) {
  FileReader reader(file, offset, largestInfoSize);
  if (!reader.read(info, 4)) return false;
  infoSize = readU32(info);
  if (!isKnownInfoSize(infoSize)) return true;
  return reader.read(info + 4, infoSize - 4);
}

// The compression and the depth: embedded pictures and 64 bits get their own reasons, then a
// coding that does not fit the depth is damage.
PictureError decodeCoding(std::uint32_t code, int bits, bool os2, Coding& coding) {
  if (!os2 && (code == compression::jpeg || code == compression::png)) return PictureError::bitmapHoldsJpegOrPng;
  if (bits == 64 || (os2 && (code == compression::os2Huffman || code == compression::os2RunLength24)))
    return PictureError::unsupportedBitmap;
  if (!isKnownDepth(bits)) return PictureError::badBitmap;
  const bool maskedDepth = bits == 16 || bits == 32;
  if (code == compression::rgb) coding = Coding::plain;
  else if (code == compression::runLength8 && bits == 8) coding = Coding::runLength8;
  else if (code == compression::runLength4 && bits == 4) coding = Coding::runLength4;
  else if ((code == compression::bitFields || code == compression::alphaBitFields) && maskedDepth) coding = Coding::bitFields;
  else return PictureError::badBitmap;
  return PictureError::none;
}

// The masks of a bit-field bitmap sit in the info header from version 2 on (alpha from version 3),
// else right after it, with alpha when the compression says so (6).
bool readMasks(const PictureFile& file, std::uint64_t maskOffset, bool inHeader, bool alphaAfterHeader,
               const std::uint8_t* info, BitmapLayout& layout) {
  std::uint8_t masks[16] = {};
  if (inHeader)
    std::memcpy(masks, info + 40, sizeof masks);
  else if (!FileReader(file, maskOffset, alphaAfterHeader ? 16 : 12).read(masks, alphaAfterHeader ? 16 : 12))
    return false;
  setMasks(layout, readU32(masks), readU32(masks + 4), readU32(masks + 8));
  if (layout.bitsPerPixel == 32) layout.alpha = channelOf(readU32(masks + 12));
  return true;
}

void setDefaultMasks(BitmapLayout& layout) {
  if (layout.bitsPerPixel == 16) setMasks(layout, 0x7C00, 0x03E0, 0x001F);  // 5-5-5
  if (layout.bitsPerPixel == 32) setMasks(layout, 0xFF0000, 0x00FF00, 0x0000FF);
}

// Where the palette and the pixels are. A "BM" file names its pixels' offset; one that points
// into the headers, or at the start of the palette (a writer that counted the headers alone), is
// taken to mean "after the palette". One further into the palette cuts the palette short: OS/2
// writers store fewer entries than the depth has and say so only by the offset. An icon's pixels
// follow the palette.
void placeData(const PictureFile& file, const BitmapStart& start, std::uint64_t afterMasks,
               BitmapLayout& layout) {
  layout.paletteOffset = afterMasks;
  const std::uint64_t paletteBytes =
      layout.bitsPerPixel <= 8 ? std::min<std::uint64_t>(layout.paletteEntries, 256) * layout.paletteEntryBytes : 0;
  const std::uint64_t afterPalette = afterMasks + paletteBytes;
  const std::uint64_t declared = start.inIcon ? 0 : readU32(file.head + 10);
  layout.dataOffset = declared > afterMasks ? declared : afterPalette;
}

PictureStatus parseLayout(const PictureFile& file, const BitmapStart& start, BitmapLayout& layout) {
  std::uint8_t info[largestInfoSize] = {};
  std::uint32_t infoSize = 0;
  if (!readInfoHeader(file, start.infoOffset, info, infoSize) || !isKnownInfoSize(infoSize))
    return {PictureError::badBitmap};
  const bool os2Version1 = infoSize == 12;
  const std::int64_t width = os2Version1 ? readU16(info + 4) : readS32(info + 4);
  std::int64_t height = os2Version1 ? readU16(info + 6) : readS32(info + 8);
  layout.bitsPerPixel = static_cast<int>(readU16(info + (os2Version1 ? 10 : 14)));
  const std::uint32_t code = os2Version1 ? compression::rgb : readU32(info + 16);
  if (PictureError error = decodeCoding(code, layout.bitsPerPixel, isOs2Version2(infoSize), layout.coding);
      error != PictureError::none)
    return {error};
  if (width < 0) return {PictureError::badBitmap};
  layout.topDown = height < 0;
  height = height < 0 ? -height : height;
  if (start.inIcon) height /= 2;  // the transparency mask follows the colours
  PictureStatus size = checkPictureSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height));
  if (!size.ok()) return size;
  layout.width = size.width;
  layout.height = size.height;
  const std::uint32_t declaredEntries = os2Version1 ? 0 : readU32(info + 32);
  layout.paletteEntries = declaredEntries != 0 || layout.bitsPerPixel > 8 ? declaredEntries : 1u << layout.bitsPerPixel;
  layout.paletteEntryBytes = os2Version1 ? 3 : 4;
  std::uint64_t afterMasks = start.infoOffset + infoSize;
  setDefaultMasks(layout);
  if (layout.coding == Coding::bitFields) {
    const bool inHeader = infoSize >= 52;
    if (!readMasks(file, afterMasks, inHeader, code == compression::alphaBitFields, info, layout)) return {PictureError::badBitmap};
    if (!inHeader) afterMasks += code == compression::alphaBitFields ? 16 : 12;
  }
  if (start.inIcon && layout.bitsPerPixel == 32) layout.alpha = channelOf(0xFF000000);
  layout.iconMask = start.inIcon;
  placeData(file, start, afterMasks, layout);
  if (layout.dataOffset >= file.size) return {PictureError::noPixelData, size.width, size.height};
  return size;
}

// Entries the file lacks, and indexes past the palette, are black.
PaletteColours readPalette(const PictureFile& file, const BitmapLayout& layout) {
  PaletteColours palette{};
  if (layout.bitsPerPixel > 8) return palette;
  std::uint64_t entries = std::min<std::uint64_t>(layout.paletteEntries, 256);
  if (layout.dataOffset > layout.paletteOffset)
    entries = std::min(entries, (layout.dataOffset - layout.paletteOffset) / layout.paletteEntryBytes);
  FileReader reader(file, layout.paletteOffset, entries * layout.paletteEntryBytes);
  std::uint8_t entry[4];
  for (std::uint64_t i = 0; i < entries && reader.read(entry, layout.paletteEntryBytes); ++i) {
    palette[3 * i] = entry[2];
    palette[3 * i + 1] = entry[1];
    palette[3 * i + 2] = entry[0];
  }
  return palette;
}

// The colours of stored pixels, for each kind of bitmap.
class PixelColours {
 public:
  PixelColours(const BitmapLayout& layout, const PaletteColours& palette) : layout_(layout), palette_(palette) {
    if (layout.bitsPerPixel == 16) fillSixteenBitTable();
  }

  // `count` pixels of the row, from its start.
  void convert(const std::uint8_t* in, std::uint8_t* rgb, int count) const {
    switch (layout_.bitsPerPixel) {
      case 24: return convertBlueGreenRed<3>(in, rgb, count);
      case 32: return convert32(in, rgb, count);
      case 16: return convert16(in, rgb, count);
      default: return convertIndexed(in, rgb, count);
    }
  }

  // A whole row: 24-bit and 8-bit rows go to the sink as they are stored.
  void putWholeRow(PictureSink& sink, int y, const std::uint8_t* in, std::uint8_t* rgb) const {
    if (layout_.bitsPerPixel == 24) return sink.putBlueGreenRedRow(y, in, layout_.width);
    if (layout_.bitsPerPixel == 8) return sink.putIndexedRow(y, in, layout_.width, palette_);
    convert(in, rgb, layout_.width);
    sink.putRow(y, rgb);
  }

  const std::uint8_t* paletteColour(int index) const { return &palette_[3 * index]; }
  const PaletteColours& palette() const { return palette_; }

  // Scaled to the full range, so that a channel's largest value is 255 whatever its width.
  static std::uint8_t scaled(std::uint32_t pixel, const Channel& channel) {
    if (channel.maximum == 0) return 0;
    const std::uint64_t value = (pixel & channel.mask) >> channel.shift;
    return static_cast<std::uint8_t>((value * 255 + channel.maximum / 2) / channel.maximum);
  }

 private:

  void colourOf(std::uint32_t pixel, std::uint8_t* rgb) const {
    for (int c = 0; c < 3; ++c) rgb[c] = scaled(pixel, layout_.channels[c]);
  }

  void fillSixteenBitTable() {
    sixteenBit_.resize(65536 * 3);
    for (std::uint32_t pixel = 0; pixel < 65536; ++pixel) colourOf(pixel, &sixteenBit_[3 * pixel]);
  }

  void convert16(const std::uint8_t* in, std::uint8_t* rgb, int count) const {
    for (int i = 0; i < count; ++i, in += 2, rgb += 3) std::memcpy(rgb, &sixteenBit_[3 * readU16(in)], 3);
  }

  bool isPlainThirtyTwo() const {
    return layout_.channels[0].mask == 0xFF0000 && layout_.channels[1].mask == 0xFF00 &&
           layout_.channels[2].mask == 0xFF;
  }

  void convert32(const std::uint8_t* in, std::uint8_t* rgb, int count) const {
    if (isPlainThirtyTwo()) return convertBlueGreenRed<4>(in, rgb, count);
    for (int i = 0; i < count; ++i, in += 4, rgb += 3) colourOf(readU32(in), rgb);
  }

  // Pixels of 1, 2, 4 or 8 bits, the leftmost in the highest bits of a byte.
  void convertIndexed(const std::uint8_t* in, std::uint8_t* rgb, int count) const {
    if (layout_.bitsPerPixel == 8) return expandIndexes(in, palette_.data(), rgb, count);
    const int bits = layout_.bitsPerPixel, perByte = 8 / bits, valueMask = (1 << bits) - 1;
    for (int i = 0; i < count; ++i, rgb += 3) {
      const int index = in[i / perByte] >> (8 - bits - bits * (i % perByte)) & valueMask;
      std::memcpy(rgb, paletteColour(index), 3);
    }
  }

  const BitmapLayout& layout_;
  const PaletteColours& palette_;
  std::vector<std::uint8_t> sixteenBit_;  // 16-bit pixel -> red, green, blue
};

int rowInPicture(const BitmapLayout& layout, int rowInFile) {
  return layout.topDown ? rowInFile : layout.height - 1 - rowInFile;
}

std::size_t rowStride(const BitmapLayout& layout) {
  return (static_cast<std::size_t>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
}

// Where a bitmap's alpha comes from, for a sink that keeps transparency.
enum class AlphaSource { none, channel, iconMask };

// A 32-bit file whose alpha bits are all zero means no alpha (as old writers left them), so an
// icon entry's mask applies, and a bitmap is opaque.
bool anyAlphaBits(const PictureFile& file, const BitmapLayout& layout) {
  FileReader reader(file, layout.dataOffset, rowStride(layout) * layout.height);
  for (std::size_t got; (got = reader.ensure(FileReader::blockSize) / 4 * 4) > 0; reader.consume(got))
    for (std::size_t i = 0; i < got; i += 4)
      if ((readU32(reader.data() + i) & layout.alpha.mask) != 0) return true;
  return false;
}

AlphaSource alphaSourceOf(const PictureFile& file, const BitmapLayout& layout, const PictureSink& sink) {
  if (!sink.keepsTransparency() || layout.coding == Coding::runLength8 || layout.coding == Coding::runLength4)
    return AlphaSource::none;
  if (layout.alpha.maximum != 0 && anyAlphaBits(file, layout)) return AlphaSource::channel;
  return layout.iconMask ? AlphaSource::iconMask : AlphaSource::none;
}

// The alpha of each row as it is decoded: from the pixels' alpha bits, or from the icon's mask
// rows, which follow the colours in the same order; a mask the entry lacks leaves pixels opaque.
class RowAlpha {
 public:
  RowAlpha(const PictureFile& file, const BitmapLayout& layout, AlphaSource source)
      : layout_(layout), source_(source), maskStride_((static_cast<std::size_t>(layout.width) + 31) / 32 * 4),
        mask_(file, layout.dataOffset + rowStride(layout) * layout.height, maskStride_ * layout.height),
        maskRow_(maskStride_) {}

  // rgb holds the row's `count` decoded pixels; rgba gets the whole row, opaque black past them.
  void addTo(const std::uint8_t* in, const std::uint8_t* rgb, int count, std::uint8_t* rgba) {
    std::fill(maskRow_.begin(), maskRow_.end(), 0);
    if (source_ == AlphaSource::iconMask) mask_.readUpTo(maskRow_.data(), maskStride_);
    for (int i = 0; i < layout_.width; ++i) {
      for (int c = 0; c < 3; ++c) rgba[4 * i + c] = i < count ? rgb[3 * i + c] : 0;
      rgba[4 * i + 3] = i < count ? alphaOf(in, i) : 255;
    }
  }

 private:
  std::uint8_t alphaOf(const std::uint8_t* in, int i) const {
    if (source_ == AlphaSource::channel) return PixelColours::scaled(readU32(in + 4 * i), layout_.alpha);
    return (maskRow_[i / 8] >> (7 - i % 8) & 1) != 0 ? 0 : 255;
  }

  const BitmapLayout& layout_;
  AlphaSource source_;
  std::size_t maskStride_;
  FileReader mask_;
  std::vector<std::uint8_t> maskRow_;
};

// As decodePlainRows, each row with its alpha.
void decodeRowsWithAlpha(FileReader& reader, const BitmapLayout& layout, const PixelColours& colours,
                         RowAlpha& alpha, PictureSink& sink) {
  const std::size_t stride = rowStride(layout);
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(layout.width) * 3), rgba(static_cast<std::size_t>(layout.width) * 4);
  for (int r = 0; r < layout.height; ++r) {
    const std::size_t available = reader.ensure(stride);
    const int pixels = static_cast<int>(std::min<std::uint64_t>(
        layout.width, std::uint64_t{available} * 8 / static_cast<unsigned>(layout.bitsPerPixel)));
    if (pixels == 0) return;
    colours.convert(reader.data(), rgb.data(), pixels);
    alpha.addTo(reader.data(), rgb.data(), pixels, rgba.data());
    sink.putRgbaRow(rowInPicture(layout, r), rgba.data(), layout.width);
    if (available < stride) return;
    reader.consume(stride);
  }
}

// Rows padded to 4 bytes, one after the other. A row the data ends in keeps its whole pixels, the
// rest black, and is the last.
void decodePlainRows(FileReader& reader, const BitmapLayout& layout, const PixelColours& colours,
                     PictureSink& sink) {
  const std::size_t stride = rowStride(layout);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(layout.width) * 3);
  for (int r = 0; r < layout.height; ++r) {
    const std::size_t available = reader.ensure(stride);
    const int pixels = static_cast<int>(std::min<std::uint64_t>(
        layout.width, std::uint64_t{available} * 8 / static_cast<unsigned>(layout.bitsPerPixel)));
    if (pixels == 0) return;
    const int y = rowInPicture(layout, r);
    if (pixels == layout.width) {
      colours.putWholeRow(sink, y, reader.data(), row.data());
    } else {
      colours.convert(reader.data(), row.data(), pixels);
      std::fill(row.begin() + 3 * pixels, row.end(), 0);
      sink.putRow(y, row.data());
    }
    if (available < stride) return;
    reader.consume(stride);
  }
}

// Run-length data: pairs of a count and a value, or an escape (count 0) that ends a line, ends the
// bitmap, moves the pen (a delta) or starts an absolute run. Pixels the data never paints, those a
// delta passes over among them, are black; pixels past the right edge are dropped. A row goes to the
// sink as runs: of one colour, or of the indexes that absolute runs (and 4-bit runs of two
// alternating values) write into a row of indexes, which the scaler adds up as it adds an indexed
// row, not pixel by pixel.
class RunLengthDecoder {
 public:
  RunLengthDecoder(FileReader& reader, const BitmapLayout& layout, const PixelColours& colours, PictureSink& sink)
      : reader_(reader), layout_(layout), colours_(colours), sink_(sink),
        nibbles_(layout.coding == Coding::runLength4), runs_(static_cast<std::size_t>(layout.width)),
        indexes_(static_cast<std::size_t>(layout.width)) {}

  void decode() {
    while (rowInFile_ < layout_.height && decodeOne()) {
    }
    finishRow();
  }

 private:
  // False at the end of the bitmap or of the data.
  bool decodeOne() {
    if (reader_.ensure(2) < 2) return false;
    const int count = reader_.data()[0], value = reader_.data()[1];
    reader_.consume(2);
    if (count > 0) {
      paintRun(count, value);
      return true;
    }
    switch (value) {
      case 0: return nextRow(1, 0);
      case 1: return false;
      case 2: return delta();
      default: return paintAbsolute(value);
    }
  }

  // `count` pixels at the pen, after black up to it: of one index, or those of the row of
  // indexes there. The pen never passes the right edge.
  void paint(int index, int count) {
    const int end = std::min(pen_ + count, layout_.width);
    if (pen_ > painted_) addRun(unpainted, pen_ - painted_);
    if (end > pen_) addRun(index, end - pen_);
    pen_ = end;
  }

  // `count` pixels at the pen, the indexes of those in the row written there by write(out, n).
  template <class WriteIndexes>
  void paintIndexes(int count, WriteIndexes write) {
    const int inRow = std::min(count, layout_.width - pen_);
    write(indexes_.data() + pen_, inRow);
    paint(fromIndexes, inRow);
  }

  // A run of the same index as the last lengthens it, as does one from the row of indexes. A row
  // holds at most one run a pixel.
  void addRun(int index, int length) {
    painted_ += length;
    if (index == lastIndex_) {
      runs_[runCount_ - 1].length += static_cast<std::uint32_t>(length);
      return;
    }
    ColourRun& run = runs_[runCount_++];
    run.length = static_cast<std::uint32_t>(length);
    std::memcpy(run.rgb, index < 256 ? colours_.paletteColour(index) : black, 3);
    run.fromIndexes = index == fromIndexes;
    lastIndex_ = index;
  }

  // A run of 4-bit pixels alternates the value's two halves.
  void paintRun(int count, int value) {
    const int high = value >> 4, low = value & 15;
    if (!nibbles_ || high == low) return paint(nibbles_ ? high : value, count);
    paintIndexes(count, [=](std::uint8_t* out, int n) {
      for (int i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(i % 2 == 0 ? high : low);
    });
  }

  // The stored pixels are padded to a whole number of 16-bit words; 4-bit ones are two a byte,
  // the first in the high half.
  bool paintAbsolute(int count) {
    const std::size_t bytes = nibbles_ ? (static_cast<std::size_t>(count) + 1) / 2 : static_cast<std::size_t>(count);
    const std::size_t padded = (bytes + 1) / 2 * 2;
    const std::size_t available = reader_.ensure(padded);
    const std::uint8_t* in = reader_.data();
    const int present = static_cast<int>(std::min<std::size_t>(count, nibbles_ ? 2 * available : available));
    if (nibbles_) {
      paintIndexes(present, [in](std::uint8_t* out, int n) {
        for (int i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(i % 2 == 0 ? in[i / 2] >> 4 : in[i / 2] & 15);
      });
    } else {
      paintIndexes(present, [in](std::uint8_t* out, int n) { std::copy_n(in, n, out); });
    }
    reader_.consume(std::min(available, padded));
    return available >= bytes;
  }

  bool delta() {
    if (reader_.ensure(2) < 2) return false;
    const int right = reader_.data()[0], down = reader_.data()[1];
    reader_.consume(2);
    const int x = std::min(pen_ + right, layout_.width);
    return down == 0 ? (pen_ = x, true) : nextRow(down, x);
  }

  // Ends the current row and moves `rows` rows on, the pen at `x`.
  bool nextRow(int rows, int x) {
    finishRow();
    runCount_ = 0;
    lastIndex_ = noRun;
    painted_ = 0;
    rowInFile_ += rows;
    pen_ = x;
    return rowInFile_ < layout_.height;
  }

  void finishRow() {
    if (rowInFile_ >= layout_.height) return;
    if (painted_ < layout_.width) addRun(unpainted, layout_.width - painted_);
    sink_.putRunRow(rowInPicture(layout_, rowInFile_), runs_.data(), runCount_, indexes_.data(), layout_.width,
                    colours_.palette());
  }

  static constexpr int unpainted = 256, fromIndexes = 257, noRun = -1;  // not palette indexes
  static constexpr std::uint8_t black[3] = {0, 0, 0};

  FileReader& reader_;
  const BitmapLayout& layout_;
  const PixelColours& colours_;
  PictureSink& sink_;
  const bool nibbles_;
  std::vector<ColourRun> runs_;        // the row's, the first runCount_ of them
  std::size_t runCount_ = 0;
  std::vector<std::uint8_t> indexes_;  // the row's, where a run takes its colours from them
  int lastIndex_ = noRun;  // of the row's last run
  int pen_ = 0, painted_ = 0, rowInFile_ = 0;
};

PictureStatus decodeBitmapAt(PictureFile& file, const BitmapStart& start, PictureSink& sink) {
  BitmapLayout layout;
  PictureStatus status = parseLayout(file, start, layout);
  if (!status.ok()) return status;
  if (!sink.begin(layout.width, layout.height)) return {sink.refusal(), layout.width, layout.height};
  const PaletteColours palette = readPalette(file, layout);
  const PixelColours colours(layout, palette);
  FileReader reader(file, layout.dataOffset, file.size);
  const AlphaSource alphaSource = alphaSourceOf(file, layout, sink);
  if (layout.coding == Coding::runLength8 || layout.coding == Coding::runLength4) {
    RunLengthDecoder(reader, layout, colours, sink).decode();
  } else if (alphaSource != AlphaSource::none) {
    RowAlpha alpha(file, layout, alphaSource);
    decodeRowsWithAlpha(reader, layout, colours, alpha, sink);
  } else {
    decodePlainRows(reader, layout, colours, sink);
  }
  return status;
}

bool recognisesBmp(const PictureFile& file) {
  return file.headLength >= 2 && file.head[0] == 'B' && file.head[1] == 'M';
}

PictureStatus readBmpHeader(PictureFile& file) {
  BitmapLayout layout;
  return parseLayout(file, BitmapStart{}, layout);
}

PictureStatus decodeBmp(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  return decodeBitmapAt(file, BitmapStart{}, sink);
}

}  // namespace

const PictureReader bmpReader = {recognisesBmp, readBmpHeader, decodeBmp};

PictureStatus readIconBitmapHeader(PictureFile& entry) {
  BitmapLayout layout;
  return parseLayout(entry, BitmapStart{0, true}, layout);
}

PictureStatus decodeIconBitmap(PictureFile& entry, PictureSink& sink) {
  return decodeBitmapAt(entry, BitmapStart{0, true}, sink);
}

}  // namespace platform
