// The GIF reader: the first frame only, through giflib, at its place on the logical screen. The
// screen outside the frame is black and a transparent index shows its palette colour, unless the
// sink keeps transparency: the index is then transparent. Rows, interlaced or not, go to the sink
// as decoded.
// Refusals: badHeader (a damaged or cut-short screen, record or frame descriptor), noPixelData (the
// file ends, or its trailer comes, before any frame), emptyPicture, tooLarge, and what the sink
// refuses.
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/pixel_conversion.h"

namespace platform {
namespace {

int readGifBytes(GifFileType* gif, GifByteType* out, int count) {
  auto* reader = static_cast<FileReader*>(gif->UserData);
  return static_cast<int>(reader->readUpTo(out, static_cast<std::size_t>(std::max(count, 0))));
}

// Owns giflib's state for one read of the file from its first byte.
class GifSession {
 public:
  explicit GifSession(const PictureFile& file) : reader_(file, 0, file.size) {
    int error = 0;
    gif_ = DGifOpen(&reader_, readGifBytes, &error);
  }
  ~GifSession() {
    int error = 0;
    if (gif_) DGifCloseFile(gif_, &error);
  }
  GifSession(const GifSession&) = delete;
  GifSession& operator=(const GifSession&) = delete;

  GifFileType* gif() const { return gif_; }

 private:
  FileReader reader_;
  GifFileType* gif_ = nullptr;
};

constexpr int noTransparentIndex = -1;

// Skips an extension, taking the transparent index from a graphic control block (the last one
// before the frame is the frame's).
bool skipExtension(GifFileType* gif, int& transparentIndex) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  GraphicsControlBlock control{};
  if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
    transparentIndex = control.TransparentColor;
  while (block)
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  return true;
}

// Reads the records up to the first frame's descriptor. The file ending, or its trailer, where a
// record would start leaves no frame to read; a damaged record or descriptor is a damaged header.
PictureError findFirstFrame(GifFileType* gif, int& transparentIndex) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK)
      return gif->Error == D_GIF_ERR_READ_FAILED ? PictureError::noPixelData : PictureError::badHeader;
    if (type == TERMINATE_RECORD_TYPE) return PictureError::noPixelData;
    if (type == IMAGE_DESC_RECORD_TYPE) return DGifGetImageDesc(gif) == GIF_OK ? PictureError::none : PictureError::badHeader;
    if (type != EXTENSION_RECORD_TYPE || !skipExtension(gif, transparentIndex)) return PictureError::badHeader;
  }
}

// The logical screen, grown to hold a first frame that reaches past it.
PictureStatus openFirstFrame(const GifSession& session, int& transparentIndex) {
  GifFileType* gif = session.gif();
  if (!gif) return {PictureError::badHeader};
  if (PictureError error = findFirstFrame(gif, transparentIndex); error != PictureError::none) return {error};
  const GifImageDesc& frame = gif->Image;
  const auto right = static_cast<std::uint64_t>(frame.Left) + frame.Width;
  const auto bottom = static_cast<std::uint64_t>(frame.Top) + frame.Height;
  return checkPictureSize(std::max<std::uint64_t>(gif->SWidth, right),
                          std::max<std::uint64_t>(gif->SHeight, bottom));
}

// The frame's own colours, else the file's; entries past the table, or with no table, are black.
PaletteColours frameColours(const GifFileType* gif) {
  PaletteColours colours{};
  const ColorMapObject* table = gif->Image.ColorMap ? gif->Image.ColorMap : gif->SColorMap;
  if (!table || !table->Colors) return colours;
  const int count = std::clamp(table->ColorCount, 0, 256);
  for (int i = 0; i < count; ++i) {
    colours[3 * i] = table->Colors[i].Red;
    colours[3 * i + 1] = table->Colors[i].Green;
    colours[3 * i + 2] = table->Colors[i].Blue;
  }
  return colours;
}

// The frame's rows in the order they are stored: top to bottom, or in the four interlace passes.
std::vector<int> storedRowOrder(const GifImageDesc& frame) {
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(std::max(frame.Height, 0)));
  if (!frame.Interlace) {
    for (int y = 0; y < frame.Height; ++y) order.push_back(y);
    return order;
  }
  constexpr int starts[] = {0, 4, 2, 1}, steps[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = starts[pass]; y < frame.Height; y += steps[pass]) order.push_back(y);
  return order;
}

// The frame's indexes as red, green, blue and alpha, the transparent index (0, 0, 0, 0).
void expandIndexesWithAlpha(const GifPixelType* indexes, const PaletteColours& colours, int transparentIndex,
                            std::uint8_t* rgba, int count) {
  for (int i = 0; i < count; ++i, rgba += 4) {
    const bool transparent = indexes[i] == transparentIndex;
    for (int c = 0; c < 3; ++c) rgba[c] = transparent ? 0 : colours[3 * indexes[i] + c];
    rgba[3] = transparent ? 0 : 255;
  }
}

// A row of the screen, opaque black outside the frame.
std::vector<std::uint8_t> blackScreenRow(int width, bool withAlpha) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (withAlpha ? 4 : 3), 0);
  if (withAlpha)
    for (std::size_t x = 3; x < row.size(); x += 4) row[x] = 255;
  return row;
}

// Each row of the frame as it is decoded; a row the data ends in is not delivered, nor any after.
void decodeFrameRows(GifFileType* gif, int pictureWidth, int transparentIndex, PictureSink& sink) {
  const GifImageDesc& frame = gif->Image;
  if (frame.Width <= 0) return;
  const auto colours = frameColours(gif);
  const bool withAlpha = transparentIndex != noTransparentIndex && sink.keepsTransparency();
  std::vector<GifPixelType> indexes(static_cast<std::size_t>(frame.Width));
  std::vector<std::uint8_t> row = blackScreenRow(pictureWidth, withAlpha);
  const std::size_t left = static_cast<std::size_t>(frame.Left);
  for (int y : storedRowOrder(frame)) {
    if (DGifGetLine(gif, indexes.data(), frame.Width) != GIF_OK) return;
    if (withAlpha) {
      expandIndexesWithAlpha(indexes.data(), colours, transparentIndex, &row[4 * left], frame.Width);
      sink.putRgbaRow(frame.Top + y, row.data(), pictureWidth);
    } else {
      expandIndexes(indexes.data(), colours.data(), &row[3 * left], frame.Width);
      sink.putRow(frame.Top + y, row.data());
    }
  }
}

bool recognisesGif(const PictureFile& file) {
  return file.headLength >= 6 &&
         (std::memcmp(file.head, "GIF87a", 6) == 0 || std::memcmp(file.head, "GIF89a", 6) == 0);
}

PictureStatus readGifHeader(PictureFile& file) {
  const GifSession session(file);
  int transparentIndex = noTransparentIndex;
  return openFirstFrame(session, transparentIndex);
}

PictureStatus decodeGif(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  const GifSession session(file);
  int transparentIndex = noTransparentIndex;
  const PictureStatus status = openFirstFrame(session, transparentIndex);
  if (!status.ok()) return status;
  if (!sink.begin(status.width, status.height)) return {sink.refusal(), status.width, status.height};
  decodeFrameRows(session.gif(), status.width, transparentIndex, sink);
  return status;
}

}  // namespace

const PictureReader gifReader = {recognisesGif, readGifHeader, decodeGif};

void registerGifReader() { addPictureReader(gifReader); }

}  // namespace platform
