// The exact area-averaging scaler: a sink that takes a picture's rows in any order and adds each
// into a picture of the target size, so the source is never held whole. Each target pixel is the
// coverage-weighted mean of the source area it covers, in exact integer arithmetic.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/stored_picture.h"

namespace platform {

class AreaScaler final : public PictureSink {
 public:
  AreaScaler(int targetWidth, int targetHeight);

  bool begin(int width, int height) override;
  PictureError refusal() const override { return refusal_; }
  // A row delivered again, or outside the picture, is ignored.
  void putRow(int y, const std::uint8_t* rgb) override;

  // The target pixels, each mean rounded to nearest (halves up); undelivered rows count as black.
  StoredPicture result() const;

 private:
  // The source columns one target column covers: the first and last, which may be covered in
  // part, and the whole ones between them.
  struct ColumnSpan {
    int first = 0, last = 0;
    std::uint32_t firstWeight = 0, lastWeight = 0;
  };

  void planColumns();
  void reduceRow(const std::uint8_t* rgb);  // into rowSums_
  void addRowInto(int targetRow, std::uint64_t weight);

  int targetWidth_, targetHeight_;
  int sourceWidth_ = 0, sourceHeight_ = 0;
  PictureError refusal_ = PictureError::none;
  std::vector<ColumnSpan> columns_;
  std::vector<std::uint32_t> rowSums_;  // the current row, reduced to the target width
  std::vector<std::uint64_t> sums_;     // targetWidth x targetHeight x 3
  std::vector<bool> rowsSeen_;
};

}  // namespace platform
