// Exact area averaging. In units of 1 / (source side x target side), source pixel x covers
// [x * T, (x + 1) * T) and target pixel t covers [t * S, (t + 1) * S), so every overlap is a whole
// number. A row is first reduced to the target width (at most 255 * S per value, 32 bits), then
// added with its overlap into the target rows it covers, 1 or 2 when shrinking (at most
// 255 * S * S per target value, 64 bits).
#include "platform/codecs/area_scaler.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>

namespace platform {

AreaScaler::AreaScaler(int targetWidth, int targetHeight)
    : targetWidth_(targetWidth), targetHeight_(targetHeight) {
  assert(checkPictureSize(targetWidth, targetHeight).ok() && "scaler target out of range");
}

bool AreaScaler::begin(int width, int height) {
  PictureStatus size = checkPictureSize(std::max(width, 0), std::max(height, 0));
  if (!size.ok()) {
    refusal_ = size.error;
    return false;
  }
  sourceWidth_ = width;
  sourceHeight_ = height;
  try {
    planColumns();
    rowSums_.assign(static_cast<std::size_t>(targetWidth_) * 3, 0);
    sums_.assign(static_cast<std::size_t>(targetWidth_) * targetHeight_ * 3, 0);
    rowsSeen_.assign(height, false);
  } catch (const std::bad_alloc&) {
    refusal_ = PictureError::outOfMemory;
    return false;
  }
  return true;
}

void AreaScaler::planColumns() {
  const std::uint64_t sourceSide = sourceWidth_, targetSide = targetWidth_;
  columns_.resize(targetWidth_);
  for (int t = 0; t < targetWidth_; ++t) {
    const std::uint64_t start = t * sourceSide, end = start + sourceSide;
    ColumnSpan& span = columns_[t];
    span.first = static_cast<int>(start / targetSide);
    span.last = static_cast<int>((end - 1) / targetSide);
    if (span.first == span.last) {
      span.firstWeight = static_cast<std::uint32_t>(sourceSide);
      span.lastWeight = 0;
    } else {
      span.firstWeight = static_cast<std::uint32_t>((span.first + 1) * targetSide - start);
      span.lastWeight = static_cast<std::uint32_t>(end - span.last * targetSide);
    }
  }
}

namespace {

std::uint32_t lane(std::uint64_t lanes, int k) {
  return static_cast<std::uint32_t>(lanes >> (16 * k) & 0xFFFF);
}

// Adds up each channel of the pixels from p to end: the bulk of the scaler's work. Long spans go 8
// pixels at a time as three 64-bit words split into even and odd bytes in 16-bit lanes, the lanes
// whose byte positions have the same channels (a: 0 2 1 0, b: 1 0 2 1, c: 2 1 0 2) added together
// and flushed every 128 steps, before 2 x 255 x 128 could overflow a lane.
void sumChannels(const std::uint8_t* p, const std::uint8_t* end, std::uint32_t total[3]) {
  static_assert(std::endian::native == std::endian::little, "the lanes assume little-endian");
  constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FF;
  while (end - p >= 4 * 24) {
    std::uint64_t a = 0, b = 0, c = 0;
    for (const std::uint8_t* stop = p + 24 * std::min<std::ptrdiff_t>((end - p) / 24, 128);
         p < stop; p += 24) {
      std::uint64_t word[3];
      std::memcpy(word, p, 24);
      a += (word[0] & evenBytes) + (word[1] >> 8 & evenBytes);
      b += (word[0] >> 8 & evenBytes) + (word[2] & evenBytes);
      c += (word[1] & evenBytes) + (word[2] >> 8 & evenBytes);
    }
    total[0] += lane(a, 0) + lane(a, 3) + lane(b, 1) + lane(c, 2);
    total[1] += lane(a, 2) + lane(b, 0) + lane(b, 3) + lane(c, 1);
    total[2] += lane(a, 1) + lane(b, 2) + lane(c, 0) + lane(c, 3);
  }
  for (; p < end; p += 3) {
    total[0] += p[0];
    total[1] += p[1];
    total[2] += p[2];
  }
}

}  // namespace

void AreaScaler::putRow(int y, const std::uint8_t* rgb) {
  if (y < 0 || y >= sourceHeight_ || rowsSeen_[y]) return;
  rowsSeen_[y] = true;
  reduceRow(rgb);
  const std::uint64_t sourceSide = sourceHeight_, targetSide = targetHeight_;
  const std::uint64_t start = y * targetSide, end = start + targetSide;
  for (std::uint64_t t = start / sourceSide; t <= (end - 1) / sourceSide; ++t)
    addRowInto(static_cast<int>(t),
               std::min(end, (t + 1) * sourceSide) - std::max(start, t * sourceSide));
}

void AreaScaler::reduceRow(const std::uint8_t* rgb) {
  const std::uint32_t wholeWeight = static_cast<std::uint32_t>(targetWidth_);
  for (int t = 0; t < targetWidth_; ++t) {
    const ColumnSpan& span = columns_[t];
    std::uint32_t whole[3] = {0, 0, 0};
    if (span.last > span.first + 1)
      sumChannels(rgb + 3 * (span.first + 1), rgb + 3 * span.last, whole);
    const std::uint8_t* first = rgb + 3 * span.first;
    const std::uint8_t* last = rgb + 3 * span.last;
    for (int c = 0; c < 3; ++c)
      rowSums_[3 * t + c] =
          span.firstWeight * first[c] + span.lastWeight * last[c] + wholeWeight * whole[c];
  }
}

void AreaScaler::addRowInto(int targetRow, std::uint64_t weight) {
  std::uint64_t* out = &sums_[static_cast<std::size_t>(targetRow) * targetWidth_ * 3];
  for (std::size_t i = 0; i < rowSums_.size(); ++i) out[i] += rowSums_[i] * weight;
}

StoredPicture AreaScaler::result() const {
  StoredPicture picture{targetWidth_, targetHeight_, {}};
  picture.rgb.assign(static_cast<std::size_t>(targetWidth_) * targetHeight_ * 3, 0);
  if (sums_.empty()) return picture;
  const std::uint64_t total = static_cast<std::uint64_t>(sourceWidth_) * sourceHeight_;
  for (std::size_t i = 0; i < sums_.size(); ++i)
    picture.rgb[i] = static_cast<std::uint8_t>((sums_[i] + total / 2) / total);
  return picture;
}

}  // namespace platform
