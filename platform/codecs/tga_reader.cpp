// The TGA reader: true-colour pictures, uncompressed (type 2) or run-length encoded (type 10), of
// 15 or 16 (both 5-5-5), 24 or 32 bits per pixel, in any of the four origins. The pixel data is
// streamed from the file in large blocks and each row goes to the sink as soon as it is complete;
// a 32-bit picture with 8 alpha bits gives its alpha to a sink that keeps transparency.
// Refusals: unsupportedTga (colour-mapped or greyscale), unsupportedTgaDepth, badHeader (damaged or
// longer than the file), emptyPicture, tooLarge, noPixelData (the file ends with the header), and
// what the sink refuses.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/pixel_conversion.h"

namespace platform {
namespace {

constexpr std::size_t headerSize = 18;

struct TgaHeader {
  int width = 0, height = 0;
  int bytesPerPixel = 0;
  bool compressed = false;
  bool originIsTop = false;
  bool originIsRight = false;
  bool hasAlpha = false;         // 32 bits with 8 attribute bits: alpha
  std::uint64_t dataOffset = 0;  // past the ID field and any colour map
};

bool isTrueColour(int imageType) { return imageType == 2 || imageType == 10; }

bool isColourMappedOrGrey(int imageType) {
  return imageType == 1 || imageType == 3 || imageType == 9 || imageType == 11;
}

bool isKnownDepth(int bits) {
  return bits == 8 || bits == 15 || bits == 16 || bits == 24 || bits == 32;
}

// The header's rules in the order a user's problem is best named: the kind, then the depth, then
// damage, then the size, then the pixel data.
PictureStatus parseHeader(const PictureFile& file, TgaHeader& header) {
  if (file.size < headerSize || file.headLength < headerSize) return {PictureError::badHeader};
  const std::uint8_t* head = file.head;
  const int idLength = head[0], colourMapType = head[1], imageType = head[2], bits = head[16];
  if (isColourMappedOrGrey(imageType)) return {PictureError::unsupportedTga};
  if (!isTrueColour(imageType) || colourMapType > 1) return {PictureError::badHeader};
  if (bits != 15 && bits != 16 && bits != 24 && bits != 32) {
    PictureStatus refusal{PictureError::unsupportedTgaDepth};
    refusal.bitsPerPixel = bits;
    return refusal;
  }
  const std::uint64_t colourMapBytes =
      colourMapType == 1 ? static_cast<std::uint64_t>(readU16(head + 5)) * ((head[7] + 7) / 8) : 0;
  header.dataOffset = headerSize + idLength + colourMapBytes;
  if (header.dataOffset > file.size) return {PictureError::badHeader};
  header.width = readU16(head + 12);
  header.height = readU16(head + 14);
  header.bytesPerPixel = (bits + 7) / 8;  // depth 15 stores the 5-5-5 pixels of depth 16
  header.compressed = imageType == 10;
  header.originIsTop = (head[17] & 0x20) != 0;
  header.originIsRight = (head[17] & 0x10) != 0;
  header.hasAlpha = bits == 32 && (head[17] & 0x0F) == 8;
  PictureStatus status = checkPictureSize(header.width, header.height);
  if (status.ok() && header.dataOffset == file.size) status.error = PictureError::noPixelData;
  return status;
}

using ConvertPixels = void (*)(const std::uint8_t* in, std::uint8_t* rgb, int count);

// 5-5-5 with the top bit (attribute or alpha) ignored; each channel widened to 8 bits.
void convert16(const std::uint8_t* in, std::uint8_t* rgb, int count) {
  for (int i = 0; i < count; ++i, in += 2, rgb += 3) {
    const int value = in[0] | in[1] << 8;
    const int red = value >> 10 & 31, green = value >> 5 & 31, blue = value & 31;
    rgb[0] = static_cast<std::uint8_t>(red << 3 | red >> 2);
    rgb[1] = static_cast<std::uint8_t>(green << 3 | green >> 2);
    rgb[2] = static_cast<std::uint8_t>(blue << 3 | blue >> 2);
  }
}

// Blue, green, red, alpha into red, green, blue, alpha.
void convertWithAlpha(const std::uint8_t* in, std::uint8_t* rgba, int count) {
  for (int i = 0; i < count; ++i, in += 4, rgba += 4) {
    rgba[0] = in[2];
    rgba[1] = in[1];
    rgba[2] = in[0];
    rgba[3] = in[3];
  }
}

ConvertPixels converterFor(int bytesPerPixel, bool withAlpha) {
  return bytesPerPixel == 2   ? convert16
         : bytesPerPixel == 3 ? convertBlueGreenRed<3>
         : withAlpha          ? convertWithAlpha
                              : convertBlueGreenRed<4>;
}

bool deliversAlpha(const TgaHeader& header, const PictureSink& sink) {
  return header.hasAlpha && sink.keepsTransparency();
}

// Gathers pixels in file order into rows and hands each finished row to the sink in picture order:
// red, green, blue rows, or with alpha red, green, blue, alpha rows.
class RowAssembler {
 public:
  RowAssembler(const TgaHeader& header, PictureSink& sink)
      : header_(header), sink_(sink), withAlpha_(deliversAlpha(header, sink)), channels_(withAlpha_ ? 4 : 3),
        row_(static_cast<std::size_t>(header.width) * channels_) {}

  bool done() const { return rowsDone_ == header_.height; }
  int pixelsLeftInRow() const { return header_.width - x_; }

  // Converts up to `count` stored pixels; the ones past the end of the picture are dropped.
  void addPixels(const std::uint8_t* in, int count, ConvertPixels convert, int bytesPerPixel) {
    while (count > 0 && !done()) {
      const int now = std::min(count, pixelsLeftInRow());
      convert(in, &row_[channels_ * x_], now);
      in += now * bytesPerPixel;
      count -= now;
      advance(now);
    }
  }

  // One pixel as the row holds it, repeated.
  void addRun(const std::uint8_t* pixel, int count) {
    while (count > 0 && !done()) {
      const int now = std::min(count, pixelsLeftInRow());
      for (std::uint8_t *out = &row_[channels_ * x_], *end = out + channels_ * now; out < end; out += channels_)
        std::memcpy(out, pixel, channels_);
      count -= now;
      advance(now);
    }
  }

  // The data ended inside a row: the pixels it lacks are opaque black.
  void finishCutShort() {
    if (done() || x_ == 0) return;
    std::fill(row_.begin() + channels_ * x_, row_.end(), 0);
    if (withAlpha_)
      for (std::size_t at = 4 * static_cast<std::size_t>(x_) + 3; at < row_.size(); at += 4) row_[at] = 255;
    advance(pixelsLeftInRow());
  }


 private:
  void advance(int count) {
    x_ += count;
    if (x_ < header_.width) return;
    if (header_.originIsRight) reverseRow();
    const int y = header_.originIsTop ? rowsDone_ : header_.height - 1 - rowsDone_;
    if (withAlpha_) sink_.putRgbaRow(y, row_.data(), header_.width);
    else sink_.putRow(y, row_.data());
    ++rowsDone_;
    x_ = 0;
  }

  void reverseRow() {
    for (int left = 0, right = header_.width - 1; left < right; ++left, --right)
      std::swap_ranges(&row_[channels_ * left], &row_[channels_ * (left + 1)], &row_[channels_ * right]);
  }

  const TgaHeader& header_;
  PictureSink& sink_;
  const bool withAlpha_;
  const int channels_;
  std::vector<std::uint8_t> row_;
  int x_ = 0, rowsDone_ = 0;
};

// The pixel data after the header, in either encoding, into rows.
class PixelDecoder {
 public:
  // The pixel data runs from the end of the header to the end of the file.
  PixelDecoder(const TgaHeader& header, const PictureFile& file, PictureSink& sink)
      : bytesPerPixel_(header.bytesPerPixel),
        convert_(converterFor(header.bytesPerPixel, deliversAlpha(header, sink))),
        source_(file, header.dataOffset, file.size - header.dataOffset),
        rows_(header, sink) {}

  void decodeUncompressed() {
    while (!rows_.done()) {
      const std::size_t wanted = static_cast<std::size_t>(rows_.pixelsLeftInRow()) * bytesPerPixel_;
      const int count = static_cast<int>(source_.ensure(wanted) / bytesPerPixel_);
      if (count == 0) break;
      rows_.addPixels(source_.data(), count, convert_, bytesPerPixel_);
      source_.consume(static_cast<std::size_t>(count) * bytesPerPixel_);
    }
    rows_.finishCutShort();
  }

  // Packets may cross rows; a packet running past the end of the picture ends the decode.
  void decodeRunLength() {
    while (!rows_.done() && decodePacket()) {
    }
    rows_.finishCutShort();
  }

 private:
  // False when the data ends before the packet does; its pixels that are there are kept.
  bool decodePacket() {
    const std::size_t available = source_.ensure(1 + 128 * bytesPerPixel_);
    if (available == 0) return false;
    const std::uint8_t* packet = source_.data();
    const bool isRun = (packet[0] & 0x80) != 0;
    const int count = (packet[0] & 0x7F) + 1;
    const int stored = isRun ? 1 : count;
    const int present =
        static_cast<int>(std::min<std::size_t>(stored, (available - 1) / bytesPerPixel_));
    if (isRun && present == 1) {
      std::uint8_t pixel[4];
      convert_(packet + 1, pixel, 1);
      rows_.addRun(pixel, count);
    } else if (!isRun) {
      rows_.addPixels(packet + 1, present, convert_, bytesPerPixel_);
    }
    source_.consume(1 + static_cast<std::size_t>(present) * bytesPerPixel_);
    return present == stored;
  }

  const int bytesPerPixel_;
  const ConvertPixels convert_;
  FileReader source_;
  RowAssembler rows_;
};

// A TGA file has no signature: its colour-map type, 0 or 1, and image type must fit. That keeps
// out netpbm's P4, P5 and P6 files, whose third byte (a newline) reads as type 10. Colour-mapped
// and greyscale files are taken only to be refused with their own reason: nothing else starts
// that way (a JPEG's third byte is FF).
bool recognisesTga(const PictureFile& file) {
  if (file.size < headerSize || file.headLength < headerSize || file.head[1] > 1) return false;
  const int imageType = file.head[2];
  return isTrueColour(imageType) || (isColourMappedOrGrey(imageType) && isKnownDepth(file.head[16]));
}

PictureStatus readTgaHeader(PictureFile& file) {
  TgaHeader header;
  return parseHeader(file, header);
}

PictureStatus decodeTga(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  TgaHeader header;
  PictureStatus status = parseHeader(file, header);
  if (!status.ok()) return status;
  if (!sink.begin(header.width, header.height))
    return {sink.refusal(), header.width, header.height};
  PixelDecoder pixels(header, file, sink);
  if (header.compressed)
    pixels.decodeRunLength();
  else
    pixels.decodeUncompressed();
  return status;
}

}  // namespace

const PictureReader tgaReader = {recognisesTga, readTgaHeader, decodeTga};

}  // namespace platform
