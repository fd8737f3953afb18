// What every format reader is made of and may use: the reader's three functions, the decode hint
// and the size checks. Readers deliver their rows to a sink (picture_sink.h); the store
// (picture_store.h) holds the table of readers and stands above them all.
#pragma once

#include <cstdint>

#include "platform/codecs/picture_errors.h"
#include "platform/codecs/picture_file.h"
#include "platform/codecs/picture_sink.h"

namespace platform {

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

// Every reader the store offers files to (its table lists them in the order it offers them).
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
