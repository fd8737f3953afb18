// What the picture store and the format readers share: the opened file, the sink that takes decoded
// rows, and the reader table. Readers deliver 8-bit RGB rows in any order; rows they never deliver
// stay black, so a cut-short file needs no special case in the sinks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/pictures.h"

namespace platform {

constexpr int maxPictureSide = 65535;
constexpr std::uint64_t maxHeldPixels = 64u * 1000 * 1000;  // for pictures held whole

// The picture file, open for reading, positioned anywhere; readers seek as they need.
struct PictureFile {
  std::FILE* file = nullptr;
  std::uint64_t size = 0;
  std::uint8_t head[32] = {};  // the first bytes, zero past the end of a shorter file
  std::size_t headLength = 0;

  PictureFile() = default;
  PictureFile(const PictureFile&) = delete;
  PictureFile& operator=(const PictureFile&) = delete;
  ~PictureFile();
};

// Opens the file for reading and fills in its size and first bytes. fileMissing, accessDenied or
// unreadable (a folder, a read error) when it cannot.
PictureError openPictureFile(const std::string& path, PictureFile& picture);

// A palette of 256 colours, red, green, blue each; entries a file lacks are black.
using PaletteColours = std::array<std::uint8_t, 256 * 3>;

// A stretch of pixels of one colour in a row.
struct ColourRun {
  std::uint32_t length;
  std::uint8_t rgb[3];
};

class PictureSink {
 public:
  virtual ~PictureSink() = default;
  // Called once, before any row, with the size of the rows to come (a JPEG may deliver a reduced
  // size). False when the sink cannot take a picture of that size; the reader then stops with the
  // error the sink reports.
  virtual bool begin(int width, int height) = 0;
  virtual PictureError refusal() const = 0;
  // width * 3 bytes: red, green, blue.
  virtual void putRow(int y, const std::uint8_t* rgb) = 0;

  // The same row in the forms some files store it, for a sink that can add them up as they are
  // (the scaler); by default each is turned into red, green, blue and given to putRow. `width` is
  // the one begin was given.
  // Blue, green, red, as 24-bit bitmaps store them.
  virtual void putBlueGreenRedRow(int y, const std::uint8_t* bgr, int width);
  // Palette indexes, with one palette for every row of the picture.
  virtual void putIndexedRow(int y, const std::uint8_t* indexes, int width, const PaletteColours& palette);
  // Runs whose lengths add up to the width.
  virtual void putRunRow(int y, const ColourRun* runs, std::size_t count, int width);
};

// What a decode is for: the size the picture will be scaled to, so that a reader may deliver a
// reduced size that still gives each target pixel at least 8 x 8 decoded pixels.
struct DecodeHint {
  int targetWidth = 0;  // 0: deliver the full size
  int targetHeight = 0;
};

struct PictureReader {
  const char* name;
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

// A bitmap as an icon entry holds it, the entry opened as a file of its own: no file header, the
// pixels right after the palette, and a height that counts the transparency mask below the
// colours. Only the colours are read.
PictureStatus readIconBitmapHeader(PictureFile& entry);
PictureStatus decodeIconBitmap(PictureFile& entry, PictureSink& sink);

// Refuses zero and oversized sides: emptyPicture or tooLarge, else none, with the size filled in.
PictureStatus checkPictureSize(std::uint64_t width, std::uint64_t height);
// As checkPictureSize, and tooLarge past maxHeldPixels: for a picture to be held whole.
PictureStatus checkHeldPictureSize(std::uint64_t width, std::uint64_t height);

}  // namespace platform
