// The exact area-averaging scaler: a sink that takes a picture's rows in any order and adds each
// into a picture of the target size, so the source is never held whole. Each target pixel is the
// coverage-weighted mean of the source area it covers, in exact integer arithmetic; where
// transparency is kept, its alpha is that mean of the alpha and its colour the mean weighted by it.
// An interlaced picture's passes are added as they come, each pixel at its own place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/stored_picture.h"
#include "platform/codecs/transparency.h"

namespace platform {

class AreaScaler final : public PictureSink, public PassSink {
 public:
  AreaScaler(int targetWidth, int targetHeight, Transparency transparency = Transparency::ignored);

  bool begin(int width, int height) override;
  bool beginReduced(int fullWidth, int fullHeight, int scale) override;
  bool keepsTransparency() const override { return transparency_ != Transparency::ignored; }
  PictureError refusal() const override { return refusal_; }
  // A row delivered again, or outside the picture, is ignored.
  void putRow(int y, const std::uint8_t* rgb) override;
  // The stored forms, added up as they are: the same result as their red, green, blue rows.
  void putBlueGreenRedRow(int y, const std::uint8_t* bgr, int width) override;
  void putIndexedRow(int y, const std::uint8_t* indexes, int width, const PaletteColours& palette) override;
  void putRunRow(int y, const ColourRun* runs, std::size_t count, const std::uint8_t* indexes, int width,
                 const PaletteColours& palette) override;
  void putRgbaRow(int y, const std::uint8_t* rgba, int width) override;
  PassSink* passSink() override { return this; }
  // Spread over a row of zeros and added as a whole row: the zeros add nothing, so the sums are
  // those of the picture's whole rows, and a pixel no pass gives counts as zero (transparent where
  // transparency is kept).
  void putPassRow(int y, const std::uint8_t* pixels, const PassColumns& columns, bool withAlpha) override;

  // The target pixels, each mean rounded to nearest (halves up); undelivered rows count as opaque
  // black. Adds the rows still held up by column first. With transparency kept, the picture has
  // its alpha, and a pixel of alpha 0 is black.
  StoredPicture result();

 private:
  // The source columns one target column covers: the first and last, which may be covered in
  // part, and the whole ones between them.
  struct ColumnSpan {
    int first = 0, last = 0;
    std::uint32_t firstWeight = 0, lastWeight = 0;
  };

  void planColumns();
  bool takeRow(int y);  // false for a row delivered before or outside the picture
  // Each adds a taken row, or a pass row spread over zeros, into the sums.
  void addRgbRow(int y, const std::uint8_t* pixels, bool blueFirst);
  void addRgbaRow(int y, const std::uint8_t* rgba);
  // Red, green, blue or blue, green, red rows that fall in one target row are added up byte by
  // byte first, and reduced once for all of them: far less work than reducing each.
  bool holdsWholly(int y) const;
  void holdRow(int y, const std::uint8_t* pixels, bool blueFirst);
  void addHeldRows();
  template <bool blueFirst>
  void addHeldRowsInto(std::uint64_t* out);
  // Each reduces a row to the target width, into rowSums_.
  template <bool blueFirst>
  void reduceRow(const std::uint8_t* pixels);
  void reduceIndexedRow(const std::uint8_t* indexes, const PaletteColours& palette);
  void reduceRuns(const ColourRun* runs, std::size_t count, const std::uint8_t* indexes, const PaletteColours& palette);
  void addIndexedRun(const std::uint8_t* indexes, int start, int end, int t, const PaletteColours& palette);
  void packPalette(const PaletteColours& palette);
  void addRow(int y);
  void addRowInto(int targetRow, std::uint64_t weight);
  // Where transparency is kept, every row is turned into red, green, blue and alpha and each pixel's
  // colour multiplied by its alpha, into held sums of 32 bits (65535 rows of 255 x 255 fit); rows
  // that fall in one target row are held together, any other is added alone.
  void putOpaqueRowWithAlpha(int y, const std::uint8_t* rgb);
  const std::uint8_t* withOpaqueAlpha(const std::uint8_t* rgb, int count);  // into rgbaRow_
  void holdWeightedRow(int y, const std::uint8_t* rgba);
  void addWeightedHeldRows();
  void addWeightedHeldInto(int targetRow, std::uint64_t weight);
  void addUndeliveredRowsAsBlack();
  StoredPicture weightedResult() const;
  // Where a delivered row starts and ends, in the units of the derivation in area_scaler.cpp.
  std::uint64_t rowStart(int y) const;
  std::uint64_t rowEnd(int y) const;

  int targetWidth_, targetHeight_;
  Transparency transparency_;
  int sourceWidth_ = 0, sourceHeight_ = 0;  // as delivered
  int fullWidth_ = 0, fullHeight_ = 0;      // of the full picture, for a reduced one
  int scale_ = 1;                           // full pixels per delivered pixel, a side
  PictureError refusal_ = PictureError::none;
  std::vector<ColumnSpan> columns_;
  std::vector<std::uint32_t> rowSums_;  // the current row, reduced to the target width
  std::vector<std::uint64_t> sums_;     // targetWidth x targetHeight x 3, or x 4 with alpha
  std::vector<bool> rowsSeen_;
  std::vector<std::uint16_t> heldSums_;  // sourceWidth x 3 bytes, as stored, of the held rows
  int heldTarget_ = 0, heldRows_ = 0;    // the target row they fall in, and how many
  bool heldBlueFirst_ = false;
  // The palette of the indexed rows, each entry's channels 21 bits apart, so that one addition
  // adds all three; packed at the first indexed row.
  std::array<std::uint64_t, 256> packedPalette_{};
  bool palettePacked_ = false;
  std::vector<std::uint32_t> weightedHeld_;  // sourceWidth x 4: colours times alpha, and alpha
  std::vector<std::uint8_t> rgbaRow_;         // an opaque row with its alpha
  std::vector<std::uint8_t> passRow_;         // zeros but for the pass row being added
};

}  // namespace platform
