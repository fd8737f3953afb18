// The JPEG reader: libjpeg-turbo through the IJG API, fed from the picture library's block
// reader, decoding at the smallest DCT scale that still gives every target pixel 8 x 8 decoded
// pixels (the sink told the full size, to weight a last row or column of less). Rows go straight
// to the sink (CMYK turned into RGB here); rows for which the file held no data stay black
// (libjpeg would pad them grey), and a row is delivered only when every component of it was
// decoded. A multi-scan file's coefficients are bounded from its frame header,
// then its markers are walked (jpeg_scans.cpp): to count its scans, find where a segment cut short
// ends the usable part and which components have a first DC scan, and pass over the AC scans a
// reduced decode does not use. libjpeg reports errors by longjmp, caught only in runGuarded.
// Refusals: badHeader (damaged or cut short before the pixel data, a later scan's tables
// damaged), noPixelData (a whole header, then no scan data), unsupportedJpeg (12-bit, lossless,
// hierarchical or an unknown colour space), emptyPicture, tooLarge, tooLargeToLoad, tooManyScans,
// outOfMemory, and what the sink refuses.
#include <algorithm>
#include <cassert>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <optional>
#include <vector>

// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/codecs/file_reader.h"
#include "platform/codecs/jpeg_scans.h"
#include "platform/codecs/picture_decoding.h"

namespace platform {
namespace {

constexpr JDIMENSION minDecodedSide = 256;
constexpr JDIMENSION decodedPixelsPerTarget = 8;  // per side, for each target pixel

constexpr JDIMENSION allRows = UINT_MAX;

// Everything libjpeg's longjmp may cross: plain data, pointing at buffers libjpeg allocated and at
// the session's reader.
struct JpegDecoding {
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  jpeg_source_mgr source;
  std::jmp_buf jump;
  // The usable part of the file, from inputStart on, in the block reader's large blocks (libjpeg's
  // stdio source refills 4 KB at a time).
  FileReader* input;
  std::uint64_t inputStart;
  const ByteRange* skipped;  // in file order, not yet passed
  std::size_t skippedCount;
  bool inputEnded;
  // For each component, the iMCU rows its first DC scan held before its data ended, or allRows.
  // The DC coefficients give every part of the picture; a later scan cut short lowers the quality.
  JDIMENSION dcRows[MAX_COMPONENTS];
  JSAMPARRAY rows;       // rec_outbuf_height rows as libjpeg delivers them
  std::uint8_t* rgbRow;  // a CMYK row converted
  PictureSink* sink;
};

JpegDecoding& decodingOf(j_common_ptr info) { return *static_cast<JpegDecoding*>(info->client_data); }
JpegDecoding& decodingOf(j_decompress_ptr info) { return *static_cast<JpegDecoding*>(info->client_data); }

bool runGuarded(JpegDecoding& decoding, void (*step)(JpegDecoding&)) {
  if (setjmp(decoding.jump)) return false;
  step(decoding);
  return true;
}

[[noreturn]] void exitOnError(j_common_ptr info) { std::longjmp(decodingOf(info).jump, 1); }
void stayQuiet(j_common_ptr) {}

// The data of the scan being decoded has ended in its current iMCU row. A file that ends inside a
// scan header has the components not yet named in it null (libjpeg clears them first).
void markDataEnd(JpegDecoding& decoding) {
  const jpeg_decompress_struct& info = decoding.info;
  if (!isFirstDcScan(info.progressive_mode, info.Ss, info.Ah)) return;
  for (int i = 0; i < info.comps_in_scan; ++i) {
    if (!info.cur_comp_info[i]) continue;
    JDIMENSION& rows = decoding.dcRows[info.cur_comp_info[i]->component_index];
    rows = std::min(rows, info.input_iMCU_row);
  }
}

// A scan with restart markers resumes at the next one; libjpeg skips an invalid marker (below
// SOF0) to look for it. Any other marker ends the scan's data.
bool endsScanData(const jpeg_decompress_struct& info) {
  const int marker = info.unread_marker;
  return info.restart_interval == 0 || (marker >= 0xC0 && !isRestart(marker));
}

// The Huffman decoders warn when they need bits past a marker. The arithmetic decoder gives no
// such warning, so for it the end of the file counts. Other warnings are about damaged data,
// which is decoded as libjpeg can.
void noteMessage(j_common_ptr info, int level) {
  JpegDecoding& decoding = decodingOf(info);
  if (level >= 0 || info->err->msg_code != JWRN_HIT_MARKER) return;
  if (endsScanData(decoding.info)) markDataEnd(decoding);
}

void startInput(j_decompress_ptr) {}
void endInput(j_decompress_ptr) {}

// The file offset after the bytes handed to libjpeg.
std::uint64_t inputOffset(const JpegDecoding& decoding) { return decoding.inputStart + decoding.input->position(); }

// Moves past a skipped range that starts here; the bytes that may be read before the next one.
std::uint64_t bytesBeforeSkipped(JpegDecoding& decoding) {
  for (; decoding.skippedCount > 0 && inputOffset(decoding) >= decoding.skipped->start; ++decoding.skipped, --decoding.skippedCount) {
    const std::uint64_t at = inputOffset(decoding);
    if (at < decoding.skipped->end) decoding.input->skip(decoding.skipped->end - at);
  }
  return decoding.skippedCount > 0 ? decoding.skipped->start - inputOffset(decoding) : UINT64_MAX;
}

// Past the usable end of the file the decoder finds an end marker, as libjpeg's own sources give.
// libjpeg asks again only once it has used every byte it was given, so they count as consumed at
// once; they stay where they are until the next fill.
boolean fillInput(j_decompress_ptr info) {
  static const JOCTET endMarker[] = {0xFF, JPEG_EOI};
  JpegDecoding& decoding = decodingOf(info);
  const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(bytesBeforeSkipped(decoding), FileReader::blockSize));
  const std::size_t got = decoding.inputEnded ? 0 : decoding.input->ensure(wanted);
  if (got == 0) {
    decoding.inputEnded = true;
    if (info->arith_code) markDataEnd(decoding);
    decoding.source.next_input_byte = endMarker;
    decoding.source.bytes_in_buffer = sizeof endMarker;
    return TRUE;
  }
  decoding.source.next_input_byte = decoding.input->data();
  decoding.source.bytes_in_buffer = got;
  decoding.input->consume(got);
  return TRUE;
}

// Long skips (large metadata segments) pass over the file; the next fill finds any end of file.
void skipInput(j_decompress_ptr info, long count) {
  jpeg_source_mgr& source = *info->src;
  if (count <= 0) return;
  const auto skip = static_cast<std::size_t>(count);
  if (skip <= source.bytes_in_buffer) {
    source.next_input_byte += skip;
    source.bytes_in_buffer -= skip;
    return;
  }
  decodingOf(info).input->skip(skip - source.bytes_in_buffer);
  source.bytes_in_buffer = 0;
}

void installSource(JpegDecoding& decoding) {
  decoding.source.init_source = startInput;
  decoding.source.fill_input_buffer = fillInput;
  decoding.source.skip_input_data = skipInput;
  decoding.source.resync_to_restart = jpeg_resync_to_restart;
  decoding.source.term_source = endInput;
  decoding.info.src = &decoding.source;
}

void readHeaderStep(JpegDecoding& decoding) {
  jpeg_create_decompress(&decoding.info);
  installSource(decoding);
  jpeg_read_header(&decoding.info, TRUE);
}

// Owns libjpeg's structures and the file's reader for one read of the file, from its first byte.
class JpegSession {
 public:
  explicit JpegSession(const PictureFile& file) : file(file) {
    decoding.info.err = jpeg_std_error(&decoding.errors);
    decoding.errors.error_exit = exitOnError;
    decoding.errors.emit_message = noteMessage;
    decoding.errors.output_message = stayQuiet;
    decoding.info.client_data = &decoding;
    readFrom(0, file.size);
    std::fill(std::begin(decoding.dcRows), std::end(decoding.dcRows), allRows);
  }
  ~JpegSession() { jpeg_destroy_decompress(&decoding.info); }
  JpegSession(const JpegSession&) = delete;
  JpegSession& operator=(const JpegSession&) = delete;

  // From here on libjpeg reads the file from `start` to `end`; what it had not yet used is dropped.
  void readFrom(std::uint64_t start, std::uint64_t end) {
    decoding.source.bytes_in_buffer = 0;
    input_.emplace(file, start, end > start ? end - start : 0);
    decoding.input = &*input_;
    decoding.inputStart = start;
  }

  const PictureFile& file;
  JpegDecoding decoding{};
  ScanLayout layout;               // of a multi-scan file
  std::vector<ByteRange> skipped;  // the scans this decode does not use

 private:
  std::optional<FileReader> input_;
};

PictureStatus headerFailure(const JpegDecoding& decoding) {
  const jpeg_decompress_struct& info = decoding.info;
  switch (decoding.errors.msg_code) {
    case JERR_BAD_PRECISION:    // 12-bit samples need the 12-bit API
    case JERR_SOF_UNSUPPORTED:  // lossless and hierarchical
      return {PictureError::unsupportedJpeg};
    case JERR_OUT_OF_MEMORY:
      return {PictureError::outOfMemory};
    case JERR_IMAGE_TOO_BIG:  // libjpeg's limit is 65500 a side
      return {PictureError::tooLarge, static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    case JERR_EMPTY_IMAGE: {
      PictureStatus status = checkPictureSize(info.image_width, info.image_height);
      if (!status.ok()) return status;
      return {PictureError::badHeader};
    }
    default:
      return {PictureError::badHeader};
  }
}

bool hasKnownColours(const jpeg_decompress_struct& info) {
  switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
    case JCS_CMYK:
    case JCS_YCCK:
      return true;
    default:
      return false;
  }
}

// A progressive or multi-scan file keeps every coefficient of the picture until its last scan.
bool isHeldWhole(const jpeg_decompress_struct& info) {
  return info.progressive_mode || info.comps_in_scan < info.num_components;
}

std::uint64_t roundUp(std::uint64_t value, int multiple) {
  const auto step = static_cast<std::uint64_t>(multiple);
  return (value + step - 1) / step * step;
}

// 64 coefficients of 2 bytes for each block of each component, the blocks of a component rounded
// up to whole MCUs, as libjpeg allocates them.
std::uint64_t coefficientBytes(const jpeg_decompress_struct& info) {
  std::uint64_t bytes = 0;
  for (int c = 0; c < info.num_components; ++c) {
    const jpeg_component_info& component = info.comp_info[c];
    const std::uint64_t across = roundUp(component.width_in_blocks, component.h_samp_factor);
    const std::uint64_t down = roundUp(component.height_in_blocks, component.v_samp_factor);
    bytes += across * down * sizeof(JBLOCK);
  }
  return bytes;
}

PictureStatus declaredStatus(const jpeg_decompress_struct& info) {
  if (!hasKnownColours(info)) return {PictureError::unsupportedJpeg};
  if (!isHeldWhole(info)) return checkPictureSize(info.image_width, info.image_height);
  PictureStatus status = checkHeldPictureSize(info.image_width, info.image_height);
  if (!status.ok()) return status;
  const std::uint64_t bytes = coefficientBytes(info);
  if (bytes > maxDecodeBytes) {
    status.error = PictureError::tooLargeToLoad;
    status.bytesNeeded = bytes;
  }
  return status;
}

// Drops what the source read ahead, so that the end of the usable part and the skipped ranges
// apply from libjpeg's place on.
void limitInput(JpegSession& session, std::uint64_t end) {
  session.readFrom(inputOffset(session.decoding) - session.decoding.source.bytes_in_buffer, end);
}

// A scan header cut short is a damaged header. One followed by nothing, or at once by a marker
// other than a restart, holds no pixel at all: libjpeg would make a grey picture of it.
PictureError scanDataRefusal(JpegDecoding& decoding) {
  const jpeg_source_mgr& source = decoding.source;
  if (decoding.inputEnded) return PictureError::badHeader;  // the file ended inside the scan header
  if (source.bytes_in_buffer == 0) return decoding.input->ensure(1) == 0 ? PictureError::noPixelData : PictureError::none;
  if (source.bytes_in_buffer < 2 || source.next_input_byte[0] != 0xFF) return PictureError::none;
  const bool markerFollows = source.next_input_byte[1] != 0 && !isRestart(source.next_input_byte[1]);
  return markerFollows ? PictureError::noPixelData : PictureError::none;
}

// A component without a first DC scan has no pixel at all.
void markMissingComponents(JpegSession& session) {
  const std::vector<int>& found = session.layout.dcComponentIds;
  const jpeg_decompress_struct& info = session.decoding.info;
  for (int c = 0; c < info.num_components; ++c)
    if (std::find(found.begin(), found.end(), info.comp_info[c].component_id) == found.end())
      session.decoding.dcRows[c] = 0;
}

PictureStatus openAndReadHeader(JpegSession& session) {
  JpegDecoding& decoding = session.decoding;
  if (!runGuarded(decoding, readHeaderStep)) return headerFailure(decoding);
  PictureStatus status = declaredStatus(decoding.info);
  if (status.ok()) status.error = scanDataRefusal(decoding);
  if (!status.ok() || !isHeldWhole(decoding.info)) return status;
  session.layout = walkScans(session.file, decoding.info.progressive_mode);
  if (session.layout.scans > maxScans) return {PictureError::tooManyScans, status.width, status.height};
  markMissingComponents(session);
  limitInput(session, session.layout.usableLength);
  return status;
}

void outputSizeStep(JpegDecoding& decoding) { jpeg_calc_output_dimensions(&decoding.info); }

bool recognisesJpeg(const PictureFile& file) {
  return file.headLength >= 2 && file.head[0] == 0xFF && file.head[1] == 0xD8;
}

PictureStatus readJpegHeader(PictureFile& file) {
  try {
    JpegSession session(file);
    return openAndReadHeader(session);
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory};
  }
}

JDIMENSION scaledSide(JDIMENSION side, unsigned denominator) { return (side + denominator - 1) / denominator; }

// The smallest of libjpeg's scales 1/8, 1/4, 1/2 that leaves at least 256 pixels a side and
// 8 x 8 decoded pixels for each target pixel; the full size when no target is given.
unsigned scaleDenominator(const jpeg_decompress_struct& info, const DecodeHint& hint) {
  if (hint.targetWidth <= 0 || hint.targetHeight <= 0) return 1;
  JDIMENSION minWidth = std::max(minDecodedSide, decodedPixelsPerTarget * static_cast<JDIMENSION>(hint.targetWidth));
  JDIMENSION minHeight = std::max(minDecodedSide, decodedPixelsPerTarget * static_cast<JDIMENSION>(hint.targetHeight));
  for (unsigned denominator : {8u, 4u, 2u})
    if (scaledSide(info.image_width, denominator) >= minWidth && scaledSide(info.image_height, denominator) >= minHeight)
      return denominator;
  return 1;
}

// CMYK and YCCK come out as CMYK, which we turn into RGB ourselves.
void chooseOutput(jpeg_decompress_struct& info, const DecodeHint& hint) {
  bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = inks ? JCS_CMYK : JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = scaleDenominator(info, hint);
}

void allocateRows(JpegDecoding& decoding) {
  jpeg_decompress_struct& info = decoding.info;
  j_common_ptr common = reinterpret_cast<j_common_ptr>(&info);
  JDIMENSION rowSamples = info.output_width * static_cast<JDIMENSION>(info.output_components);
  decoding.rows = (*info.mem->alloc_sarray)(common, JPOOL_IMAGE, rowSamples, static_cast<JDIMENSION>(info.rec_outbuf_height));
  decoding.rgbRow = static_cast<std::uint8_t*>((*info.mem->alloc_small)(common, JPOOL_IMAGE, info.output_width * 3));
}

// For a progressive or multi-scan file this reads every scan.
void startStep(JpegDecoding& decoding) {
  jpeg_start_decompress(&decoding.info);
  allocateRows(decoding);
}

// The first output row of which some component had no data: from the iMCU row where the first
// DC scan of that component ended.
JDIMENSION firstRowWithoutData(const JpegDecoding& decoding) {
  const jpeg_decompress_struct& info = decoding.info;
  const JDIMENSION rowsPerIMcuRow = static_cast<JDIMENSION>(info.max_v_samp_factor * info.min_DCT_scaled_size);
  JDIMENSION rows = info.output_height;
  for (int c = 0; c < info.num_components; ++c)
    if (decoding.dcRows[c] != allRows)
      rows = std::min<JDIMENSION>(rows, decoding.dcRows[c] * rowsPerIMcuRow);
  return rows;
}

std::uint8_t inkless(unsigned colour, unsigned black) { return static_cast<std::uint8_t>((colour * black + 127) / 255); }

// Adobe's writers store CMYK inverted (255 is no ink): then red is C * K / 255 of the stored
// values. Without the Adobe marker the values are plain ink amounts.
void convertInks(const JSAMPLE* cmyk, std::uint8_t* rgb, JDIMENSION width, bool inverted) {
  for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
    unsigned flip = inverted ? 0 : 255;
    unsigned black = cmyk[3] ^ flip;
    for (int channel = 0; channel < 3; ++channel) rgb[channel] = inkless(cmyk[channel] ^ flip, black);
  }
}

void deliverRow(JpegDecoding& decoding, JDIMENSION y, const JSAMPLE* row) {
  const jpeg_decompress_struct& info = decoding.info;
  if (info.out_color_space == JCS_CMYK) {
    convertInks(row, decoding.rgbRow, info.output_width, info.saw_Adobe_marker);
    row = decoding.rgbRow;
  }
  decoding.sink->putRow(static_cast<int>(y), row);
}

// Stops at the first row the file held no data for: libjpeg would go on with grey. Only reading
// scanlines can move that row (a single-scan file's data is read as its rows are).
void readRowsStep(JpegDecoding& decoding) {
  jpeg_decompress_struct& info = decoding.info;
  for (JDIMENSION end = firstRowWithoutData(decoding); info.output_scanline < end;) {
    const JDIMENSION first = info.output_scanline;
    const JDIMENSION count = jpeg_read_scanlines(&info, decoding.rows, static_cast<JDIMENSION>(info.rec_outbuf_height));
    end = firstRowWithoutData(decoding);
    for (JDIMENSION i = 0; i < count && first + i < end; ++i) deliverRow(decoding, first + i, decoding.rows[i]);
  }
}

PictureStatus startFailure(const JpegDecoding& decoding) {
  if (decoding.errors.msg_code == JERR_OUT_OF_MEMORY) return {PictureError::outOfMemory};
  return {PictureError::badHeader};  // a later scan's header or tables are damaged
}

// The AC scans that the decode at the chosen size does not use are passed over. Without them
// libjpeg's block smoothing, which estimates the AC coefficients it did not read, is turned off.
void passOverUnusedScans(JpegSession& session) {
  skipUnusedScans(session.decoding.info, session.layout, session.skipped);
  if (!session.skipped.empty()) session.decoding.info.do_block_smoothing = FALSE;
  session.decoding.skipped = session.skipped.data();
  session.decoding.skippedCount = session.skipped.size();
}

// At a reduced scale the last row and column often stand for fewer pixels of the picture than the
// others: the sink is told the full size, to weight them by their share.
bool beginOutput(const jpeg_decompress_struct& info, PictureSink& sink) {
  const auto scale = static_cast<int>(info.scale_denom);
  assert(info.output_width == static_cast<JDIMENSION>(reducedSide(static_cast<int>(info.image_width), scale)) &&
         info.output_height == static_cast<JDIMENSION>(reducedSide(static_cast<int>(info.image_height), scale)) &&
         "libjpeg rounds a reduced size up");
  return sink.beginReduced(static_cast<int>(info.image_width), static_cast<int>(info.image_height), scale);
}

PictureStatus decodeInSession(JpegSession& session, const DecodeHint& hint, PictureSink& sink) {
  JpegDecoding& decoding = session.decoding;
  PictureStatus status = openAndReadHeader(session);
  if (!status.ok()) return status;
  chooseOutput(decoding.info, hint);
  if (!runGuarded(decoding, outputSizeStep)) return startFailure(decoding);
  passOverUnusedScans(session);
  if (!runGuarded(decoding, startStep)) return startFailure(decoding);
  if (!beginOutput(decoding.info, sink)) return {sink.refusal(), status.width, status.height};
  decoding.sink = &sink;
  runGuarded(decoding, readRowsStep);  // an error here is damaged data: the rows delivered are kept
  return status;
}

PictureStatus decodeJpeg(PictureFile& file, const DecodeHint& hint, PictureSink& sink) {
  try {
    JpegSession session(file);
    return decodeInSession(session, hint, sink);
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory};
  }
}

}  // namespace

const PictureReader jpegReader = {recognisesJpeg, readJpegHeader, decodeJpeg};

}  // namespace platform
