// What the picture store and the format readers share: the reader table, the decode hint and the
// size limits. Readers deliver their rows to a sink (picture_sink.h).
#pragma once

#include <cstdint>

#include "platform/codecs/picture_file.h"
#include "platform/codecs/picture_sink.h"
#include "platform/codecs/picture_store.h"

namespace platform {

constexpr int maxPictureSide = 65535;
constexpr std::uint64_t maxPixels = 256u * 1000 * 1000;     // decoding more takes seconds
constexpr std::uint64_t maxHeldPixels = 64u * 1000 * 1000;  // for pictures held whole
// The working memory one decode may take of its own, apart from the sink's: today only a
// multi-scan JPEG's coefficients, which libjpeg holds for the whole picture until its last scan.
// With the scaler and libjpeg's other buffers an import's decode then stays under 300 MiB. A file
// that would need more is refused (tooLargeToLoad) before its coefficients are allocated.
constexpr std::uint64_t maxDecodeBytes = 256u << 20;
// The most a reader that takes the whole file into memory (SVG, WebP) reads; an SVGZ document's
// uncompressed text is held to it too.
constexpr std::uint64_t maxWholeFileBytes = 256u << 20;

// What a decode is for: the size the picture will be scaled to, so that a reader may deliver a
// reduced size that still gives each target pixel at least 8 x 8 decoded pixels. A drawing (SVG)
// is drawn at exactly that size.
struct DecodeHint {
  int targetWidth = 0;  // 0: deliver the full size
  int targetHeight = 0;
};

struct PictureReader {
  // True when the first bytes show this reader's format.
  bool (*recognises)(const PictureFile& file);
  // Reads the header: the size, or why the file is refused. Does not decode pixels.
  PictureStatus (*readHeader)(PictureFile& file);
  // Decodes the pixels into the sink. Damaged or missing pixel data is not an error: what was
  // delivered is kept.
  PictureStatus (*decode)(PictureFile& file, const DecodeHint& hint, PictureSink& sink);
};

// Adds a reader to the end of the table that loadPicture offers files to.
void addPictureReader(const PictureReader& reader);

// The bitmap reader is not in the table: a file starting with "BM" goes to it and nowhere else.
// Nor is the icon reader, which is offered every other file before the table.
extern const PictureReader bmpReader;
extern const PictureReader iconReader;
extern const PictureReader pngReader;
extern const PictureReader tgaReader;
extern const PictureReader jpegReader;
extern const PictureReader gifReader;
extern const PictureReader webpReader;
extern const PictureReader svgReader;

// A bitmap as an icon entry holds it, the entry opened as a file of its own: no file header, the
// pixels right after the palette, and a height that counts the transparency mask below the
// colours. The mask is read only for a sink that keeps transparency.
PictureStatus readIconBitmapHeader(PictureFile& entry);
PictureStatus decodeIconBitmap(PictureFile& entry, PictureSink& sink);

// Refuses zero and oversized sides and more than maxPixels: emptyPicture or tooLarge, else none,
// with the size filled in. Every reader calls it before it decodes.
PictureStatus checkPictureSize(std::uint64_t width, std::uint64_t height);
// As checkPictureSize, and tooLarge past maxHeldPixels: for a picture to be held whole.
PictureStatus checkHeldPictureSize(std::uint64_t width, std::uint64_t height);

}  // namespace platform
