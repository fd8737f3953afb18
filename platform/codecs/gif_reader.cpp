// The GIF reader: the first frame only, through giflib, at its place on the logical screen. The
// screen outside the frame is black and a transparent index shows its palette colour, unless the
// sink keeps transparency: the index is then transparent. Rows, interlaced or not, go to the sink
// as decoded.
// Refusals: badHeader (a damaged or cut-short screen, record or frame descriptor), noPixelData (the
// file ends, or its trailer comes, before any frame, or it ends where the frame's pixel data would
// start), emptyPicture (a frame or a screen and frame of no pixels), tooLarge, and what the sink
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

// The file as giflib reads it. The pixel data is a run of sub-blocks, each led by its length and
// the last followed by a zero length; giflib drops a sub-block the file ends in, and a frame
// without the zero length loses its last row. So in the pixel data a file cut short is given as
// the sub-blocks it holds: the last one as long as what is left of it, then the zero length.
struct GifInput {
  FileReader reader;
  bool inPixelData = false;
  std::size_t blockBytesDue = 0;  // of the sub-block being read
};

// giflib reads a sub-block's length as one byte, then the sub-block in one read.
GifByteType readBlockLength(GifInput& input) {
  GifByteType length = 0;
  if (input.reader.read(&length, 1)) length = static_cast<GifByteType>(std::min<std::uint64_t>(length, input.reader.bytesLeft()));
  input.blockBytesDue = length;
  input.inPixelData = length != 0;
  return length;
}

int readGifBytes(GifFileType* gif, GifByteType* out, int count) {
  auto& input = *static_cast<GifInput*>(gif->UserData);
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  if (input.inPixelData && input.blockBytesDue == 0 && wanted == 1) {
    *out = readBlockLength(input);
    return 1;
  }
  const std::size_t got = input.reader.readUpTo(out, wanted);
  input.blockBytesDue -= std::min(got, input.blockBytesDue);
  return static_cast<int>(got);
}

// Owns giflib's state for one read of the file from its first byte.
class GifSession {
 public:
  explicit GifSession(const PictureFile& file) : file_(file), input_{FileReader(file, 0, file.size)} {
    int error = 0;
    gif_ = DGifOpen(&input_, readGifBytes, &error);
  }
  ~GifSession() {
    int error = 0;
    if (gif_) DGifCloseFile(gif_, &error);
  }
  GifSession(const GifSession&) = delete;
  GifSession& operator=(const GifSession&) = delete;

  GifFileType* gif() const { return gif_; }
  const PictureFile& file() const { return file_; }
  std::uint64_t position() const { return input_.reader.position(); }
  // From the frame's first sub-block on.
  void startPixelData() { input_.inPixelData = true; }

 private:
  const PictureFile& file_;
  GifInput input_;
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

// Reads the records up to the first frame's descriptor, not yet read. The file ending, or its
// trailer, where a record would start leaves no frame to read; a damaged record is a damaged header.
PictureError findFirstFrame(GifFileType* gif, int& transparentIndex) {
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK)
      return gif->Error == D_GIF_ERR_READ_FAILED ? PictureError::noPixelData : PictureError::badHeader;
    if (type == TERMINATE_RECORD_TYPE) return PictureError::noPixelData;
    if (type == IMAGE_DESC_RECORD_TYPE) return PictureError::none;
    if (type != EXTENSION_RECORD_TYPE || !skipExtension(gif, transparentIndex)) return PictureError::badHeader;
  }
}

constexpr std::size_t frameDescriptorSize = 9;  // left, top, width, height, flags

// The frame as its descriptor at `at` gives it: a frame of no pixels is refused as one (giflib
// takes it), and a file that ends after the descriptor and its colour table, or after the code
// size that starts the pixel data, holds no pixel data. none when the descriptor is cut short.
PictureError checkFrameDescriptor(const PictureFile& file, std::uint64_t at) {
  std::uint8_t descriptor[frameDescriptorSize];
  if (!FileReader(file, at, sizeof descriptor).read(descriptor, sizeof descriptor)) return PictureError::none;
  if (readU16(descriptor + 4) == 0 || readU16(descriptor + 6) == 0) return PictureError::emptyPicture;
  const std::uint8_t flags = descriptor[8];
  const std::uint64_t tableBytes = (flags & 0x80) != 0 ? 3u << ((flags & 7) + 1) : 0;
  const std::uint64_t pixelDataAt = at + sizeof descriptor + tableBytes;
  return file.size == pixelDataAt || file.size == pixelDataAt + 1 ? PictureError::noPixelData : PictureError::none;
}

// The first frame's descriptor read; the logical screen, grown to hold a first frame that reaches
// past it. The transparent index is the one the frame's graphic control block gives, if any.
PictureStatus openFirstFrame(const GifSession& session, int& transparentIndex) {
  GifFileType* gif = session.gif();
  if (!gif) return {PictureError::badHeader};
  if (PictureError error = findFirstFrame(gif, transparentIndex); error != PictureError::none) return {error};
  if (PictureError error = checkFrameDescriptor(session.file(), session.position()); error != PictureError::none)
    return {error};
  if (DGifGetImageDesc(gif) != GIF_OK) return {PictureError::badHeader};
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

// Each row of the frame as it is decoded; a row the data ends in is not delivered, nor any after.
void decodeFrameRows(GifFileType* gif, int pictureWidth, int transparentIndex, PictureSink& sink) {
  const GifImageDesc& frame = gif->Image;
  const auto colours = frameColours(gif);
  const bool withAlpha = transparentIndex != noTransparentIndex && sink.keepsTransparency();
  std::vector<GifPixelType> indexes(static_cast<std::size_t>(frame.Width));
  std::vector<std::uint8_t> row = blackRow(pictureWidth, withAlpha);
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
  GifSession session(file);
  int transparentIndex = noTransparentIndex;
  const PictureStatus status = openFirstFrame(session, transparentIndex);
  if (!status.ok()) return status;
  if (!sink.begin(status.width, status.height)) return {sink.refusal(), status.width, status.height};
  session.startPixelData();
  decodeFrameRows(session.gif(), status.width, transparentIndex, sink);
  return status;
}

}  // namespace

const PictureReader gifReader = {recognisesGif, readGifHeader, decodeGif};

}  // namespace platform
