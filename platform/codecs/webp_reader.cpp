// The WebP reader: lossy, lossless and with alpha, through libwebp; of an animation the first frame,
// found by libwebpdemux, at its place on the canvas with black around, as for GIF. The frame is
// decoded incrementally and its rows handed to the sink as they come, their memory given back as
// they go. Alpha is decoded but plays no part in the import, a pixel keeping its stored colour,
// unless the sink keeps transparency: it then gets the alpha too.
// Refusals: fileTooLarge (over 256 MiB), badHeader (damaged or cut-short headers), noPixelData (no
// frame follows the headers, or the file ends with the frame's header), emptyPicture, tooLarge, tooLargeToLoad (a lossless frame, which
// libwebp holds whole, over 256 MiB), outOfMemory, and what the sink refuses.
#include <sys/mman.h>
#include <unistd.h>
#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"

namespace platform {
namespace {

constexpr std::size_t feedBytes = 64u << 10;  // given to the decoder at a time
constexpr int losslessFormat = 2;             // WebPBitstreamFeatures::format

struct DemuxRelease {
  void operator()(WebPDemuxer* demux) const { WebPDemuxDelete(demux); }
};
struct DecoderRelease {
  void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
};

// The file in memory, its container parsed as far as it goes, and its first frame.
struct WebpFile {
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<WebPDemuxer, DemuxRelease> demux;
  WebPIterator frame{};
  bool lossless = false;
  ~WebpFile() { WebPDemuxReleaseIterator(&frame); }
};

bool recognisesWebp(const PictureFile& file) {
  return file.headLength >= 12 && std::equal(file.head, file.head + 4, "RIFF") &&
         std::equal(file.head + 8, file.head + 12, "WEBP");
}

// Whether the frame's data goes on past its bitstream's own header (VP8's frame header of 10
// bytes, VP8L's of 5), after its chunk header and an alpha chunk before it.
bool holdsPixelData(const WebPData& fragment) {
  constexpr std::size_t chunkHeader = 8;
  std::size_t at = 0;
  if (fragment.size >= chunkHeader && std::equal(fragment.bytes, fragment.bytes + 4, "ALPH"))
    at = chunkHeader + (readU32(fragment.bytes + 4) + 1ull) / 2 * 2;
  if (at + chunkHeader > fragment.size) return false;
  const bool lossless = std::equal(fragment.bytes + at, fragment.bytes + at + 4, "VP8L");
  return fragment.size > at + chunkHeader + (lossless ? 5 : 10);
}

// The first frame and the kind of its bitstream. A frame whose own header is cut short or damaged
// is a damaged header; headers followed by no frame at all, or by a frame's header alone, leave
// nothing to decode.
PictureError findFirstFrame(WebpFile& webp, const PictureStatus& canvas) {
  if (!WebPDemuxGetFrame(webp.demux.get(), 1, &webp.frame)) return PictureError::noPixelData;
  const WebPIterator& frame = webp.frame;
  if (frame.width <= 0 || frame.height <= 0 || frame.x_offset < 0 || frame.y_offset < 0 ||
      frame.x_offset + frame.width > canvas.width || frame.y_offset + frame.height > canvas.height)
    return PictureError::badHeader;
  WebPBitstreamFeatures features;
  const VP8StatusCode status = WebPGetFeatures(webp.frame.fragment.bytes, webp.frame.fragment.size, &features);
  if (status != VP8_STATUS_OK) return PictureError::badHeader;
  webp.lossless = features.format == losslessFormat;
  return holdsPixelData(frame.fragment) ? PictureError::none : PictureError::noPixelData;
}

// The canvas size, with the first frame found. A file cut short anywhere after its headers still
// opens: the demuxer takes what is there.
PictureStatus openWebp(const PictureFile& file, WebpFile& webp) {
  if (PictureError error = readWholeFile(file, maxWholeFileBytes, webp.bytes); error != PictureError::none)
    return {error};
  const WebPData data{webp.bytes.data(), webp.bytes.size()};
  WebPDemuxState state = WEBP_DEMUX_PARSE_ERROR;
  webp.demux.reset(WebPDemuxPartial(&data, &state));
  if (!webp.demux || state < WEBP_DEMUX_PARSED_HEADER) return {PictureError::badHeader};
  PictureStatus canvas = checkPictureSize(WebPDemuxGetI(webp.demux.get(), WEBP_FF_CANVAS_WIDTH),
                                          WebPDemuxGetI(webp.demux.get(), WEBP_FF_CANVAS_HEIGHT));
  if (!canvas.ok()) return canvas;
  canvas.error = findFirstFrame(webp, canvas);
  const std::uint64_t losslessBytes = 4ull * webp.frame.width * webp.frame.height;
  if (canvas.ok() && webp.lossless && losslessBytes > maxDecodeBytes) {
    canvas.error = PictureError::tooLargeToLoad;
    canvas.bytesNeeded = losslessBytes;
  }
  return canvas;
}

// The frame's pixels as libwebp writes them: address space for the whole frame, of which only
// the rows not yet delivered are held. Pages of delivered rows go back to the system, so a large
// picture costs a few rows of memory rather than all of them.
class FrameBuffer {
 public:
  explicit FrameBuffer(std::size_t bytes) : size_(bytes) {
    void* mapped = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    data_ = mapped == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(mapped);
  }
  ~FrameBuffer() {
    if (data_) munmap(data_, size_);
  }
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;

  std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  // Gives back the whole pages before `offset`.
  void releaseBefore(std::size_t offset) {
    static const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t end = offset / page * page;
    if (end > released_) madvise(data_ + released_, end - released_, MADV_DONTNEED);
    released_ = std::max(released_, end);
  }

 private:
  std::size_t size_;
  std::uint8_t* data_ = nullptr;
  std::size_t released_ = 0;
};

// Red, green, blue of red, green, blue, alpha: the alpha plays no part.
void dropAlpha(const std::uint8_t* rgba, std::uint8_t* rgb, int width) {
  for (int x = 0; x < width; ++x, rgba += 4, rgb += 3) {
    rgb[0] = rgba[0];
    rgb[1] = rgba[1];
    rgb[2] = rgba[2];
  }
}

// Hands rows of the frame to the sink, each in a canvas-wide row with black around the frame; a
// frame that fills the canvas's width, and is opaque or goes with its alpha, goes as it is.
class RowDelivery {
 public:
  RowDelivery(const WebPIterator& frame, int canvasWidth, PictureSink& sink)
      : frame_(frame), channels_(frame.has_alpha ? 4 : 3), sink_(sink),
        withAlpha_(channels_ == 4 && sink.keepsTransparency()),
        direct_((channels_ == 3 || withAlpha_) && frame.width == canvasWidth),
        canvasWidth_(canvasWidth), row_(direct_ ? std::vector<std::uint8_t>{} : blackRow(canvasWidth, withAlpha_)) {}

  int channels() const { return channels_; }
  int delivered() const { return delivered_; }

  void deliverUpTo(int lastRow, const std::uint8_t* pixels, int stride) {
    for (; delivered_ < lastRow; ++delivered_) {
      const std::uint8_t* in = pixels + static_cast<std::size_t>(delivered_) * stride;
      const std::uint8_t* row = direct_ ? in : placed(in);
      if (withAlpha_) sink_.putRgbaRow(frame_.y_offset + delivered_, row, canvasWidth_);
      else sink_.putRow(frame_.y_offset + delivered_, row);
    }
  }

 private:
  const std::uint8_t* placed(const std::uint8_t* in) {
    const std::size_t rowChannels = withAlpha_ ? 4 : 3;
    std::uint8_t* out = &row_[rowChannels * static_cast<std::size_t>(frame_.x_offset)];
    if (channels_ == 4 && !withAlpha_)
      dropAlpha(in, out, frame_.width);
    else
      std::copy(in, in + rowChannels * static_cast<std::size_t>(frame_.width), out);
    return row_.data();
  }

  const WebPIterator& frame_;
  int channels_;
  PictureSink& sink_;
  bool withAlpha_;  // RGBA rows to a sink that keeps transparency
  bool direct_;
  int canvasWidth_;
  std::vector<std::uint8_t> row_;
  int delivered_ = 0;
};

// Feeds the frame's data to the decoder a block at a time and delivers each row once it is
// final; the rows of data that is damaged or cut short are never delivered, and stay black.
void decodeFrameRows(const WebPIterator& frame, int canvasWidth, PictureSink& sink) {
  RowDelivery rows(frame, canvasWidth, sink);
  const int stride = frame.width * rows.channels();
  FrameBuffer buffer(static_cast<std::size_t>(stride) * frame.height);
  if (!buffer.data()) return;
  std::unique_ptr<WebPIDecoder, DecoderRelease> decoder(
      WebPINewRGB(rows.channels() == 4 ? MODE_RGBA : MODE_RGB, buffer.data(), buffer.size(), stride));
  if (!decoder) return;
  VP8StatusCode status = VP8_STATUS_SUSPENDED;
  for (std::size_t fed = 0; status == VP8_STATUS_SUSPENDED && fed < frame.fragment.size;) {
    fed = std::min(frame.fragment.size, fed + feedBytes);
    status = WebPIUpdate(decoder.get(), frame.fragment.bytes, fed);
    int lastRow = 0;
    if (!WebPIDecGetRGB(decoder.get(), &lastRow, nullptr, nullptr, nullptr)) continue;
    rows.deliverUpTo(std::min(lastRow, frame.height), buffer.data(), stride);
    buffer.releaseBefore(static_cast<std::size_t>(rows.delivered()) * stride);
  }
}

PictureStatus readWebpHeader(PictureFile& file) {
  WebpFile webp;
  return openWebp(file, webp);
}

PictureStatus decodeWebp(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  WebpFile webp;
  const PictureStatus status = openWebp(file, webp);
  if (!status.ok()) return status;
  if (!sink.begin(status.width, status.height)) return {sink.refusal(), status.width, status.height};
  decodeFrameRows(webp.frame, status.width, sink);
  return status;
}

}  // namespace

const PictureReader webpReader = {recognisesWebp, readWebpHeader, decodeWebp};

}  // namespace platform
