// The PNG reader: libpng turns every colour type and bit depth into 8-bit RGB rows, ignoring
// transparency, or into RGBA rows for a sink that keeps it when the picture has an alpha channel
// or a tRNS chunk, and the rows go straight to the sink. An interlaced picture's seven passes are
// read here, not by libpng: each pass row goes to a sink that takes passes (the scaler) as it
// comes, or into the whole picture, held for a sink that takes whole rows only. libpng reports
// errors by longjmp, caught only in runGuarded; a file damaged or cut short after its header keeps
// the pixels read before the damage, but a chunk whose checksum fails refuses the file: its data
// was altered.
// Refusals: badHeader (damaged or cut short up to IHDR, or a damaged chunk before the pixel data),
// noPixelData (cut short after IHDR, before the first byte of pixel data), badChecksum,
// emptyPicture, tooLarge, outOfMemory, and what the sink refuses.
#include <png.h>

#include <cassert>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"

namespace platform {
namespace {

constexpr png_alloc_size_t maxChunkBytes = 8u << 20;  // what libpng may allocate for one chunk
constexpr png_uint_32 maxKeptChunks = 128;

// Everything libpng's longjmp may cross: plain data, pointing at buffers owned outside.
struct PngReading {
  png_structp png = nullptr;
  png_infop info = nullptr;
  int width = 0;
  int height = 0;
  bool interlaced = false;
  std::size_t rowBytes = 0;          // of a whole row
  std::uint8_t* row = nullptr;       // the row being read, or a pass's part of one
  std::uint8_t* picture = nullptr;   // an interlaced picture held whole, for a sink without passes
  int pass = 0, passRow = 0;         // the row being read, in its pass (one pass when not interlaced)
  PictureSink* sink = nullptr;
  PassSink* passSink = nullptr;      // the sink's, for an interlaced picture
  bool keepsTransparency = false;    // read tRNS, and give the sink alpha where the picture has it
  bool withAlpha = false;            // the rows are RGBA
  bool checksumFailed = false;
  bool inputEnded = false;
};

// libpng names a failed chunk checksum only in its message.
[[noreturn]] void stopOnError(png_structp png, png_const_charp message) {
  if (std::strstr(message, "CRC error")) static_cast<PngReading*>(png_get_error_ptr(png))->checksumFailed = true;
  png_longjmp(png, 1);
}
void ignoreWarning(png_structp, png_const_charp) {}

// libpng asks for the pixel data in pieces of up to 8 KB and fails a whole piece when less of the
// file is left; so from the last 8 KB on the pieces are made no larger than what is left, and a
// file cut short delivers every row its data holds.
void fitPiecesToTheFile(png_structp png, const FileReader& input) {
  const std::uint64_t left = input.bytesLeft();
  if (left > 0 && left < PNG_IDAT_READ_SIZE) png_set_compression_buffer_size(png, static_cast<std::size_t>(left));
}

// The block reader's large blocks: stdio's 4 KB reads cost 3% on large files.
void readInput(png_structp png, png_bytep data, png_size_t size) {
  FileReader& input = *static_cast<FileReader*>(png_get_io_ptr(png));
  if (input.read(data, size)) return fitPiecesToTheFile(png, input);
  static_cast<PngReading*>(png_get_error_ptr(png))->inputEnded = true;
  png_error(png, "the file is cut short");
}

bool runGuarded(PngReading& reading, void (*step)(PngReading&)) {
  if (setjmp(png_jmpbuf(reading.png))) return false;
  step(reading);
  return true;
}

// Only the chunks that carry pixels are read: unless transparency is kept, tRNS is skipped so that
// none reaches the transforms, and text, colour profiles and the rest play no part in the picture.
void skipAncillaryChunks(png_structp png, bool keepTransparency) {
  static const png_byte transparency[] = "tRNS";
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  if (!keepTransparency) png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, transparency, 1);
}

void limitResources(png_structp png) {
  png_set_user_limits(png, maxPictureSide, maxPictureSide);
  png_set_chunk_cache_max(png, maxKeptChunks);
  png_set_chunk_malloc_max(png, maxChunkBytes);
}

bool holdsTransparency(png_structp png, png_infop info) {
  return (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
}

// Each transform acts only on the pictures it applies to. scale_16 rounds to nearest
// (v * 255 / 65535); strip_16 would truncate to the high byte. tRNS_to_alpha turns a transparent
// colour or palette entry into an alpha channel. Without interlace handling libpng gives an
// interlaced picture's passes as they are stored, each row holding that pass's pixels only.
void requestRgb8(png_structp png, bool withAlpha) {
  png_set_scale_16(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  png_set_gray_to_rgb(png);
  if (withAlpha) png_set_tRNS_to_alpha(png);
  else png_set_strip_alpha(png);
}

// libpng drops a tRNS chunk that comes before PLTE but leaves it marked as read: the rows have
// alpha only where the transforms gave it.
void readInfo(PngReading& reading) {
  png_read_info(reading.png, reading.info);
  requestRgb8(reading.png, reading.keepsTransparency && holdsTransparency(reading.png, reading.info));
  png_read_update_info(reading.png, reading.info);
  reading.withAlpha = png_get_channels(reading.png, reading.info) == 4;
  reading.width = static_cast<int>(png_get_image_width(reading.png, reading.info));
  reading.height = static_cast<int>(png_get_image_height(reading.png, reading.info));
  reading.interlaced = png_get_interlace_type(reading.png, reading.info) == PNG_INTERLACE_ADAM7;
  reading.rowBytes = png_get_rowbytes(reading.png, reading.info);
}

// The rows of one pass, and the columns of each; a picture that is not interlaced is one pass of
// every pixel.
struct PassLayout {
  int firstRow = 0, rowStep = 1, rows = 0;
  PassColumns columns;
};

int passCount(const PngReading& reading) { return reading.interlaced ? 7 : 1; }

PassLayout passLayout(const PngReading& reading, int pass) {
  if (!reading.interlaced) return {0, 1, reading.height, {0, 1, reading.width}};
  return {PNG_PASS_START_ROW(pass), PNG_PASS_ROW_OFFSET(pass), static_cast<int>(PNG_PASS_ROWS(reading.height, pass)),
          {PNG_PASS_START_COL(pass), PNG_PASS_COL_OFFSET(pass), static_cast<int>(PNG_PASS_COLS(reading.width, pass))}};
}

void deliverRow(const PngReading& reading, int y, const std::uint8_t* row) {
  if (reading.withAlpha) reading.sink->putRgbaRow(y, row, reading.width);
  else reading.sink->putRow(y, row);
}

// Each pass writes only its own pixels into the held rows, so a pass cut short leaves the pixels
// of the passes before it and zero (black, or transparent with alpha) between them.
void deliverPassRow(const PngReading& reading, const PassLayout& layout) {
  const int y = layout.firstRow + reading.passRow * layout.rowStep;
  if (!reading.interlaced) return deliverRow(reading, y, reading.row);
  if (reading.passSink) return reading.passSink->putPassRow(y, reading.row, layout.columns, reading.withAlpha);
  std::uint8_t* row = reading.picture + static_cast<std::size_t>(y) * reading.rowBytes;
  if (reading.withAlpha) spreadPassPixels<4>(reading.row, layout.columns, row);
  else spreadPassPixels<3>(reading.row, layout.columns, row);
}

// From the row being read on, every row of every pass, each read from the file or, past the end
// of its data, as the zeros already in the row. libpng skips a pass without pixels; so does this.
void deliverPassRows(PngReading& reading, bool fromTheFile) {
  for (; reading.pass < passCount(reading); ++reading.pass, reading.passRow = 0) {
    const PassLayout layout = passLayout(reading, reading.pass);
    if (layout.columns.count == 0) continue;
    for (; reading.passRow < layout.rows; ++reading.passRow) {
      if (fromTheFile) png_read_row(reading.png, reading.row, nullptr);
      deliverPassRow(reading, layout);
    }
  }
}

void readPasses(PngReading& reading) { deliverPassRows(reading, true); }

// After the last row libpng reads on to the end of the data and its checksum, still inside
// png_read_row: a file cut there has the row filled in and libpng past it, but png_read_row never
// returns.
bool rowFilledBeforeTheCut(const PngReading& reading) {
  const int pass = png_get_current_pass_number(reading.png);
  const png_uint_32 row = png_get_current_row_number(reading.png);
  return pass > reading.pass || (pass == reading.pass && row > static_cast<png_uint_32>(reading.passRow));
}

// A sink that takes passes gets the pass rows the data lacked as zeros, as a held picture has
// them; rows of a picture that is not interlaced are simply not delivered.
void finishAfterTheCut(PngReading& reading) {
  if (rowFilledBeforeTheCut(reading)) {
    deliverPassRow(reading, passLayout(reading, reading.pass));
    ++reading.passRow;
  }
  if (!reading.passSink) return;
  std::memset(reading.row, 0, reading.rowBytes);
  deliverPassRows(reading, false);
}

// Owns libpng's structures and the file's reader for one read of the file, from its first byte.
class PngSession {
 public:
  PngSession(const PictureFile& file, bool keepTransparency) : input_(file, 0, file.size) {
    reading.keepsTransparency = keepTransparency;
    reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, stopOnError, ignoreWarning);
    if (reading.png) reading.info = png_create_info_struct(reading.png);
    if (!reading.info) return;
    png_set_read_fn(reading.png, &input_, readInput);
    skipAncillaryChunks(reading.png, keepTransparency);
    limitResources(reading.png);
    // zlib's checksum is compared only after the last row, so a mismatch could only lose that
    // row; not computing it saves 3% on large files.
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  }
  ~PngSession() { png_destroy_read_struct(&reading.png, &reading.info, nullptr); }
  PngSession(const PngSession&) = delete;
  PngSession& operator=(const PngSession&) = delete;

  bool created() const { return reading.info != nullptr; }
  std::uint64_t bytesLeft() const { return input_.bytesLeft(); }

  PngReading reading;

 private:
  FileReader input_;
};

// libpng refuses a zero or oversized side as a bad IHDR; the declared size tells those apart
// from a damaged header. A file that ends after a whole IHDR (libpng sets the size only once its
// checksum is read) ends before any pixel data.
PictureStatus headerRefusal(const PictureFile& file, const PngReading& reading) {
  if (reading.inputEnded && png_get_image_width(reading.png, reading.info) != 0) return {PictureError::noPixelData};
  const std::uint8_t* chunk = file.head + 8;  // length, type, width, height
  if (file.headLength >= 24 && std::memcmp(chunk + 4, "IHDR", 4) == 0) {
    PictureStatus status = checkPictureSize(readBigU32(chunk + 8), readBigU32(chunk + 12));
    if (!status.ok()) return status;
  }
  return {PictureError::badHeader};
}

// Reads the header in a fresh session; the status says whether the pixels may be decoded. libpng
// stops at the first IDAT's length and type: a file that ends there holds no pixel data.
PictureStatus openAndReadInfo(PictureFile& file, PngSession& session) {
  if (!session.created()) return {PictureError::outOfMemory};
  if (!runGuarded(session.reading, readInfo)) return headerRefusal(file, session.reading);
  PictureStatus status = checkPictureSize(session.reading.width, session.reading.height);
  if (status.ok() && session.bytesLeft() == 0) status.error = PictureError::noPixelData;
  return status;
}

bool recognisesPng(const PictureFile& file) {
  return file.headLength >= 8 && png_sig_cmp(file.head, 0, 8) == 0;
}

PictureStatus readPngHeader(PictureFile& file) {
  try {
    PngSession session(file, false);
    return openAndReadInfo(file, session);
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory};
  }
}

// An interlaced picture is held whole for a sink that takes whole rows only.
bool holdsPicture(const PngReading& reading) { return reading.interlaced && !reading.passSink; }

// A read error after the header is damaged data: the pixels delivered are kept, the rest is black.
// False when a checksum failed.
bool decodeRows(PngReading& reading, PictureSink& sink) {
  std::vector<std::uint8_t> row(reading.rowBytes, 0);
  reading.row = row.data();
  reading.sink = &sink;
  reading.passSink = reading.interlaced ? sink.passSink() : nullptr;
  std::vector<std::uint8_t> picture(holdsPicture(reading) ? reading.height * reading.rowBytes : 0, 0);
  reading.picture = picture.data();
  if (!runGuarded(reading, readPasses)) {
    if (reading.checksumFailed) return false;
    finishAfterTheCut(reading);
  }
  if (holdsPicture(reading))
    for (int y = 0; y < reading.height; ++y) deliverRow(reading, y, reading.picture + static_cast<std::size_t>(y) * reading.rowBytes);
  return true;
}

// What the decode for this sink may take: an interlaced picture held whole has the lower limit.
PictureStatus decodableStatus(PictureStatus status, const PngReading& reading, PictureSink& sink) {
  if (!status.ok() || !reading.interlaced || sink.passSink()) return status;
  return checkHeldPictureSize(reading.width, reading.height);
}

PictureStatus decodePng(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  try {
    PngSession session(file, sink.keepsTransparency());
    PictureStatus status = decodableStatus(openAndReadInfo(file, session), session.reading, sink);
    if (!status.ok()) return status;
    assert(session.reading.rowBytes == static_cast<std::size_t>(status.width) * (session.reading.withAlpha ? 4 : 3) &&
           "transforms give 8-bit RGB or RGBA");
    if (!sink.begin(status.width, status.height)) return {sink.refusal(), status.width, status.height};
    if (!decodeRows(session.reading, sink)) return {PictureError::badChecksum, status.width, status.height};
    return status;
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory};
  }
}

}  // namespace

const PictureReader pngReader = {recognisesPng, readPngHeader, decodePng};

}  // namespace platform
