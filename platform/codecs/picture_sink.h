// The sink that takes a reader's decoded rows: the scaler, or the store's holding sink. Readers
// deliver 8-bit RGB rows in any order, or RGBA rows to a sink that keeps transparency; rows they
// never deliver stay opaque black, so a cut-short file needs no special case in the sinks. A sink
// that adds pixels up wherever they lie may also take an interlaced picture pass by pass.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/codecs/picture_errors.h"

namespace platform {

// A palette of 256 colours, red, green, blue each; entries a file lacks are black.
using PaletteColours = std::array<std::uint8_t, 256 * 3>;

// A stretch of pixels in a row: of one colour, or, where fromIndexes, of the palette colours of
// the row's indexes at its place.
struct ColourRun {
  std::uint32_t length;
  std::uint8_t rgb[3];
  bool fromIndexes = false;
};

// A side of the full picture at a reduced scale: what is left at its end counts as a whole pixel.
inline int reducedSide(int fullSide, int scale) { return (fullSide + scale - 1) / scale; }

// A row of opaque black pixels: red, green, blue, or with alpha red, green, blue, alpha.
inline std::vector<std::uint8_t> blackRow(int width, bool withAlpha) {
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * (withAlpha ? 4 : 3), 0);
  if (withAlpha)
    for (std::size_t x = 3; x < row.size(); x += 4) row[x] = 255;
  return row;
}

// Where one pass of an interlaced picture puts its pixels in each row it reaches: `count` of them,
// at columns first, first + step, ...
struct PassColumns {
  int first = 0, step = 1, count = 0;
};

// Puts a pass's pixels, bytesPerPixel each (3 or 4), at their own columns of a whole row.
template <int bytesPerPixel>
void spreadPassPixels(const std::uint8_t* pixels, const PassColumns& columns, std::uint8_t* row) {
  std::uint8_t* to = row + static_cast<std::ptrdiff_t>(columns.first) * bytesPerPixel;
  const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(columns.step) * bytesPerPixel;
  for (int i = 0; i < columns.count; ++i, pixels += bytesPerPixel, to += step) std::memcpy(to, pixels, bytesPerPixel);
}

// Takes the passes of an interlaced picture as they come, so that the reader need not hold the
// whole picture for whole rows.
class PassSink {
 public:
  // The pixels of one pass in row y: red, green, blue, or with alpha where the reader would give
  // putRgbaRow rows. Each pixel comes once at most, and a row given any pass counts as delivered:
  // the reader gives every pass row of the picture, zero where the file's data ended.
  virtual void putPassRow(int y, const std::uint8_t* pixels, const PassColumns& columns, bool withAlpha) = 0;

 protected:
  ~PassSink() = default;
};

class PictureSink {
 public:
  virtual ~PictureSink() = default;
  // Called once, before any row, with the size of the rows to come (a JPEG may deliver a reduced
  // size). False when the sink cannot take a picture of that size; the reader then stops with the
  // error the sink reports.
  virtual bool begin(int width, int height) = 0;
  // In place of begin, for a reader that decodes at a reduced scale (a JPEG at 1/2, 1/4 or 1/8):
  // each delivered pixel stands for scale x scale pixels of the full picture, those of the last
  // row and column for what is left of it (the rows to come are fullWidth / scale wide, rounded
  // up). By default the sink takes the delivered rows as a picture of their own.
  virtual bool beginReduced(int fullWidth, int fullHeight, int scale);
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
  // Runs whose lengths add up to the width; `indexes` (width bytes, read only where a run is
  // fromIndexes) with the palette give the colours of the runs that take them from there.
  virtual void putRunRow(int y, const ColourRun* runs, std::size_t count, const std::uint8_t* indexes, int width,
                         const PaletteColours& palette);

  // True when the sink keeps transparency: a reader of a picture that holds some (an alpha
  // channel, a transparent colour or index, a mask) then gives every row to putRgbaRow. Readers
  // of other sinks, and of pictures without transparency, deliver the rows above as always.
  virtual bool keepsTransparency() const { return false; }
  // Red, green, blue, alpha. By default the alpha is dropped.
  virtual void putRgbaRow(int y, const std::uint8_t* rgba, int width);

  // The sink's way to take an interlaced picture pass by pass, where it has one (the scaler); for
  // the other sinks the reader holds the picture whole and delivers whole rows after the passes.
  virtual PassSink* passSink() { return nullptr; }
};

}  // namespace platform
