// The SVG reader: documents, plain or gzip-compressed (SVGZ), drawn through librsvg straight at the
// size they are decoded for, the whole viewport stretched to it as every picture is scaled. librsvg
// is given the bytes alone, with no file name to resolve references against, so it reads nothing
// outside the file: no image, no XInclude, no stylesheet. The drawing keeps its transparency: a
// sink that keeps transparency gets it, any other the drawing standing on black.
// Refusals: fileTooLarge (over 256 MiB, an SVGZ's text too), badSvg (librsvg refused the document
// or its drawing, its limits on entities, nesting and references included), emptyPicture,
// tooLarge (a full-size drawing over 32767 pixels wide, cairo's limit), outOfMemory, what the
// sink refuses, and svgSupportMissing when librsvg cannot be loaded (svg_library.h), which only
// recognising a document does not need.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/svg_library.h"

namespace platform {
namespace {

// Enough for what stands before the root element in any real document: the declaration, a
// licence comment, a doctype with a few entities.
constexpr std::size_t prologLimit = 64u << 10;
constexpr int maxCairoSide = 32767;
constexpr std::size_t maxBandBytes = 16u << 20;  // a tall full-size drawing is drawn in bands
constexpr double screenDpi = 96;                 // what rsvg-convert and browsers take

// Loaded before any document is opened (readSvgHeader and decodeSvg check it).
const SvgLibrary& svg() { return *svgLibrary(); }

bool isGzip(const std::uint8_t* bytes, std::size_t size) {
  return size >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

// Inflates gzip data a piece at a time, handing each piece to `take` until it returns false.
// Damaged or cut-short data ends the output where the damage is, for librsvg to refuse or draw.
template <typename Take>
void inflatePieces(const std::vector<std::uint8_t>& gzip, Take take) {
  z_stream stream{};
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return;
  std::uint8_t piece[1 << 16];
  stream.next_in = const_cast<std::uint8_t*>(gzip.data());
  stream.avail_in = static_cast<uInt>(gzip.size());
  for (int status = Z_OK; status == Z_OK;) {
    stream.next_out = piece;
    stream.avail_out = sizeof piece;
    status = inflate(&stream, Z_NO_FLUSH);
    const std::size_t length = sizeof piece - stream.avail_out;
    if (length > 0 && !take(piece, length)) break;
  }
  inflateEnd(&stream);
}

// The first `limit` bytes of the inflated text at most.
std::vector<std::uint8_t> inflateStart(const std::vector<std::uint8_t>& gzip, std::size_t limit) {
  std::vector<std::uint8_t> text;
  inflatePieces(gzip, [&](const std::uint8_t* piece, std::size_t length) {
    text.insert(text.end(), piece, piece + std::min(length, limit - text.size()));
    return text.size() < limit;
  });
  return text;
}

// The whole inflated text, measured first so that nothing larger than `limit` is ever held and
// the text is held once, at its size; false when it is larger.
bool inflateWhole(const std::vector<std::uint8_t>& gzip, std::size_t limit, std::vector<std::uint8_t>& text) {
  std::size_t size = 0;
  inflatePieces(gzip, [&](const std::uint8_t*, std::size_t length) { return (size += length) <= limit; });
  if (size > limit) return false;
  text.reserve(size);
  inflatePieces(gzip, [&](const std::uint8_t* piece, std::size_t length) {
    text.insert(text.end(), piece, piece + length);
    return true;
  });
  return true;
}

// Skips `text` past the first `end`; false when it never comes.
bool skipPast(std::string_view& text, std::string_view end) {
  const std::size_t found = text.find(end);
  if (found == std::string_view::npos) return false;
  text.remove_prefix(found + end.size());
  return true;
}

// A doctype ends at the first '>' outside its quoted names and its internal subset in brackets,
// which holds '>' of its own (entity declarations).
bool skipDoctype(std::string_view& text) {
  char quote = 0;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quote) {
      quote = c == quote ? 0 : quote;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[' || c == ']') {
      depth += c == '[' ? 1 : -1;
    } else if (c == '>' && depth <= 0) {
      text.remove_prefix(i + 1);
      return true;
    }
  }
  return false;
}

bool isSvgStartTag(std::string_view text) {
  return text.size() > 4 && text.starts_with("<svg") && std::string_view(" \t\r\n>/").find(text[4]) != std::string_view::npos;
}

// An XML document whose root element is svg: after an optional byte-order mark, white space, the
// declaration and other processing instructions, comments and a doctype may come first.
bool rootIsSvg(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  for (;;) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with("<?")) {
      if (!skipPast(text, "?>")) return false;
    } else if (text.starts_with("<!--")) {
      if (!skipPast(text, "-->")) return false;
    } else if (text.starts_with("<!DOCTYPE")) {
      if (!skipDoctype(text)) return false;
    } else {
      return isSvgStartTag(text);
    }
  }
}

bool recognisesSvg(const PictureFile& file) {
  std::vector<std::uint8_t> start(static_cast<std::size_t>(std::min<std::uint64_t>(file.size, prologLimit)));
  start.resize(FileReader(file, 0, start.size()).readUpTo(start.data(), start.size()));
  if (isGzip(start.data(), start.size())) start = inflateStart(start, prologLimit);
  return rootIsSvg({reinterpret_cast<const char*>(start.data()), start.size()});
}

// The document's text, inflated when it is compressed.
PictureError readDocument(const PictureFile& file, std::vector<std::uint8_t>& text) {
  if (PictureError error = readWholeFile(file, maxWholeFileBytes, text); error != PictureError::none)
    return error;
  if (!isGzip(text.data(), text.size())) return PictureError::none;
  std::vector<std::uint8_t> inflated;
  try {
    if (!inflateWhole(text, maxWholeFileBytes, inflated)) return PictureError::fileTooLarge;
  } catch (const std::bad_alloc&) {
    return PictureError::outOfMemory;
  }
  text.swap(inflated);
  return PictureError::none;
}

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { svg().g_object_unref(handle); }
};
using SvgHandle = std::unique_ptr<RsvgHandle, HandleRelease>;

// Parses the text with no base file: librsvg then refuses every reference that is not inside it.
SvgHandle parseDocument(const std::vector<std::uint8_t>& text) {
  GError* error = nullptr;
  SvgHandle handle(svg().rsvg_handle_new_from_data(text.data(), text.size(), &error));
  if (error) svg().g_error_free(error);
  if (handle) svg().rsvg_handle_set_dpi(handle.get(), screenDpi);
  return handle;
}

// What is stretched to the picture: `area` of the document drawn into `viewport`, both in the
// document's pixels.
struct DocumentArea {
  RsvgRectangle viewport{};
  RsvgRectangle area{};
};

// The extent of what the document draws, for one with neither a size nor a viewBox; its
// percentages are then of a viewport of 100 x 100.
void measureDrawing(RsvgHandle* handle, DocumentArea& document) {
  document.viewport = {0, 0, 100, 100};
  RsvgRectangle logical{};
  GError* error = nullptr;
  if (!svg().rsvg_handle_get_geometry_for_layer(handle, nullptr, &document.viewport, &document.area, &logical, &error))
    svg().g_error_free(error);
}

// The document's width and height, else (in percentages, or missing) its viewBox's, else the
// extent of what it draws. False when it has no area: a width or height of zero draws nothing.
bool findDocumentArea(RsvgHandle* handle, DocumentArea& document) {
  double width = 0, height = 0;
  gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
  RsvgLength lengthWidth{}, lengthHeight{};
  RsvgRectangle viewBox{};
  if (svg().rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    document.viewport = document.area = {0, 0, width, height};
  } else {
    svg().rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &lengthWidth, &hasHeight, &lengthHeight,
                                         &hasViewBox, &viewBox);
    if (hasViewBox)
      document.viewport = document.area = {0, 0, viewBox.width, viewBox.height};
    else
      measureDrawing(handle, document);
  }
  return document.area.width > 0 && document.area.height > 0 &&
         std::isfinite(document.area.width) && std::isfinite(document.area.height);
}

int pixelSide(double length) {
  return static_cast<int>(std::clamp(std::ceil(length), 1.0, static_cast<double>(maxPictureSide)));
}

// A document that parses and has an area, and its size in whole pixels.
PictureStatus openDocument(PictureFile& file, SvgHandle& handle, DocumentArea& document) {
  std::vector<std::uint8_t> text;
  if (PictureError error = readDocument(file, text); error != PictureError::none) return {error};
  handle = parseDocument(text);
  if (!handle) return {PictureError::badSvg};
  if (!findDocumentArea(handle.get(), document)) return {PictureError::emptyPicture};
  return {PictureError::none, pixelSide(document.area.width), pixelSide(document.area.height)};
}

struct SurfaceRelease {
  void operator()(cairo_surface_t* surface) const { svg().cairo_surface_destroy(surface); }
};
struct ContextRelease {
  void operator()(cairo_t* context) const { svg().cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
using Context = std::unique_ptr<cairo_t, ContextRelease>;

// Draws rows top .. top + band height - 1 of the document stretched to width x height.
bool drawBand(RsvgHandle* handle, const DocumentArea& document, int width, int height, int top, cairo_surface_t* band) {
  std::memset(svg().cairo_image_surface_get_data(band), 0,
              static_cast<std::size_t>(svg().cairo_image_surface_get_stride(band)) * svg().cairo_image_surface_get_height(band));
  svg().cairo_surface_mark_dirty(band);
  Context context(svg().cairo_create(band));
  svg().cairo_translate(context.get(), 0, -top);
  svg().cairo_scale(context.get(), width / document.area.width, height / document.area.height);
  svg().cairo_translate(context.get(), -document.area.x, -document.area.y);
  GError* error = nullptr;
  const bool drawn = svg().rsvg_handle_render_document(handle, context.get(), &document.viewport, &error);
  if (error) svg().g_error_free(error);
  svg().cairo_surface_flush(band);
  return drawn && svg().cairo_status(context.get()) == CAIRO_STATUS_SUCCESS;
}

// Cairo's pixels are premultiplied: their colour is already the colour on black.
void premultipliedToRgb(const std::uint8_t* argbRow, std::uint8_t* rgb, int width) {
  for (int x = 0; x < width; ++x, rgb += 3) {
    std::uint32_t pixel;
    std::memcpy(&pixel, argbRow + 4 * static_cast<std::size_t>(x), 4);
    rgb[0] = static_cast<std::uint8_t>(pixel >> 16);
    rgb[1] = static_cast<std::uint8_t>(pixel >> 8);
    rgb[2] = static_cast<std::uint8_t>(pixel);
  }
}

// For a sink that keeps transparency: the colour taken back out of the premultiplied pixel,
// rounded, and the alpha; a fully transparent pixel is (0, 0, 0, 0).
void premultipliedToRgba(const std::uint8_t* argbRow, std::uint8_t* rgba, int width) {
  for (int x = 0; x < width; ++x, rgba += 4) {
    std::uint32_t pixel;
    std::memcpy(&pixel, argbRow + 4 * static_cast<std::size_t>(x), 4);
    const std::uint32_t alpha = pixel >> 24;
    const auto straight = [alpha](std::uint32_t premultiplied) {
      return static_cast<std::uint8_t>(alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha);
    };
    rgba[0] = straight(pixel >> 16 & 0xFF);
    rgba[1] = straight(pixel >> 8 & 0xFF);
    rgba[2] = straight(pixel & 0xFF);
    rgba[3] = static_cast<std::uint8_t>(alpha);
  }
}

PictureError drawInto(RsvgHandle* handle, const DocumentArea& document, int width, int height, PictureSink& sink) {
  const int bandRows = static_cast<int>(std::clamp<std::size_t>(maxBandBytes / (4 * static_cast<std::size_t>(width)), 1, static_cast<std::size_t>(height)));
  Surface band(svg().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, bandRows));
  if (svg().cairo_surface_status(band.get()) != CAIRO_STATUS_SUCCESS) return PictureError::outOfMemory;
  const int stride = svg().cairo_image_surface_get_stride(band.get());
  const bool withAlpha = sink.keepsTransparency();
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (withAlpha ? 4 : 3));
  for (int top = 0; top < height; top += bandRows) {
    if (!drawBand(handle, document, width, height, top, band.get())) return PictureError::badSvg;
    const std::uint8_t* pixels = svg().cairo_image_surface_get_data(band.get());
    for (int y = top; y < std::min(height, top + bandRows); ++y) {
      const std::uint8_t* drawn = pixels + static_cast<std::size_t>(y - top) * stride;
      if (withAlpha) {
        premultipliedToRgba(drawn, row.data(), width);
        sink.putRgbaRow(y, row.data(), width);
      } else {
        premultipliedToRgb(drawn, row.data(), width);
        sink.putRow(y, row.data());
      }
    }
  }
  return PictureError::none;
}

PictureStatus readSvgHeader(PictureFile& file) {
  if (!svgLibrary()) return {PictureError::svgSupportMissing};
  SvgHandle handle;
  DocumentArea document;
  return openDocument(file, handle, document);
}

PictureStatus decodeSvg(PictureFile& file, const DecodeHint& hint, PictureSink& sink) {
  if (!svgLibrary()) return {PictureError::svgSupportMissing};
  SvgHandle handle;
  DocumentArea document;
  PictureStatus status = openDocument(file, handle, document);
  if (!status.ok()) return status;
  const bool toTarget = hint.targetWidth > 0 && hint.targetHeight > 0;
  const int width = toTarget ? hint.targetWidth : status.width;
  const int height = toTarget ? hint.targetHeight : status.height;
  if (!sink.begin(width, height)) return {sink.refusal(), width, height};
  if (width > maxCairoSide) return {PictureError::tooLarge, width, height};
  status.error = drawInto(handle.get(), document, width, height, sink);
  return status;
}

}  // namespace

const PictureReader svgReader = {recognisesSvg, readSvgHeader, decodeSvg};

}  // namespace platform
