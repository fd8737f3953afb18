// Exact area averaging. In units of 1 / (source side x target side), source pixel x covers
// [x * T, (x + 1) * T) and target pixel t covers [t * S, (t + 1) * S), so every overlap is a whole
// number. A row is first reduced to the target width (at most 255 * S per value, 32 bits), then
// added with its overlap into the target rows it covers, 1 or 2 when shrinking (at most
// 255 * S * S per target value, 64 bits). Rows of blue, green, red, of palette indexes or of runs
// are reduced as they come, to the same sums as their red, green, blue rows. Whole-pixel rows that
// fall in one target row are first added up column by column (at most 257 of them, so that 16 bits
// hold each byte's sum) and reduced once, when a row of another target row or form comes, or at
// the end: the same sums, in another order. A picture decoded at a reduced scale k (a JPEG at 1/2,
// 1/4 or 1/8) is weighted as the full one: S is then the full side and delivered pixel x covers
// [x * k * T, min((x + 1) * k, S) * T), the last one less than k full pixels where k does not
// divide S. The bounds stay as they are: the weights in a target pixel still add up to S. Where
// transparency is kept, each channel of a pixel is first multiplied by its alpha (at most
// 255 x 255) and the alpha summed beside them: the same arithmetic on four values, so the colour is
// the alpha-weighted mean and the alpha the plain one.
#include "platform/codecs/area_scaler.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <new>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {

AreaScaler::AreaScaler(int targetWidth, int targetHeight, Transparency transparency)
    : targetWidth_(targetWidth), targetHeight_(targetHeight), transparency_(transparency) {
  assert(checkPictureSize(targetWidth, targetHeight).ok() && "scaler target out of range");
}

bool AreaScaler::begin(int width, int height) { return beginReduced(width, height, 1); }

bool AreaScaler::beginReduced(int fullWidth, int fullHeight, int scale) {
  assert(scale >= 1 && scale <= 8 && "a scale libjpeg does not decode at");
  PictureStatus size = checkPictureSize(std::max(fullWidth, 0), std::max(fullHeight, 0));
  if (!size.ok()) {
    refusal_ = size.error;
    return false;
  }
  fullWidth_ = fullWidth;
  fullHeight_ = fullHeight;
  scale_ = scale;
  const int width = reducedSide(fullWidth, scale), height = reducedSide(fullHeight, scale);
  sourceWidth_ = width;
  sourceHeight_ = height;
  palettePacked_ = false;
  heldRows_ = 0;
  const std::size_t channels = keepsTransparency() ? 4 : 3;
  try {
    planColumns();
    sums_.assign(static_cast<std::size_t>(targetWidth_) * targetHeight_ * channels, 0);
    rowsSeen_.assign(height, false);
    passRow_.assign(static_cast<std::size_t>(width) * channels, 0);
    if (keepsTransparency()) {
      weightedHeld_.assign(static_cast<std::size_t>(width) * 4, 0);
      rgbaRow_.assign(static_cast<std::size_t>(width) * 4, 0);
    } else {
      rowSums_.assign(static_cast<std::size_t>(targetWidth_) * 3, 0);
      heldSums_.assign(static_cast<std::size_t>(width) * 3, 0);
    }
  } catch (const std::bad_alloc&) {
    refusal_ = PictureError::outOfMemory;
    return false;
  }
  return true;
}

void AreaScaler::planColumns() {
  const std::uint64_t sourceSide = fullWidth_, pixelWidth = static_cast<std::uint64_t>(scale_) * targetWidth_;
  columns_.resize(targetWidth_);
  for (int t = 0; t < targetWidth_; ++t) {
    const std::uint64_t start = t * sourceSide, end = start + sourceSide;
    ColumnSpan& span = columns_[t];
    span.first = static_cast<int>(start / pixelWidth);
    span.last = static_cast<int>((end - 1) / pixelWidth);
    if (span.first == span.last) {
      span.firstWeight = static_cast<std::uint32_t>(sourceSide);
      span.lastWeight = 0;
    } else {
      span.firstWeight = static_cast<std::uint32_t>((span.first + 1) * pixelWidth - start);
      span.lastWeight = static_cast<std::uint32_t>(end - span.last * pixelWidth);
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

// 257 x 255 is the most a 16-bit sum holds.
constexpr int maxHeldRows = 257;

// sums[i] += bytes[i] for count bytes, 16 at a time where SSE2 is there (every x86-64). The sums
// start 16-byte aligned, as operator new gives them, so each addition reads them in place.
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= 16, "held sums are read as aligned vectors");
void addBytes(const std::uint8_t* bytes, std::uint16_t* sums, std::size_t count) {
  std::size_t i = 0;
#ifdef __SSE2__
  assert(reinterpret_cast<std::uintptr_t>(sums) % 16 == 0 && "held sums not aligned");
  const __m128i zero = _mm_setzero_si128();
  for (; i + 16 <= count; i += 16) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    auto* low = reinterpret_cast<__m128i*>(sums + i);
    auto* high = reinterpret_cast<__m128i*>(sums + i + 8);
    _mm_store_si128(low, _mm_add_epi16(_mm_unpacklo_epi8(in, zero), _mm_load_si128(low)));
    _mm_store_si128(high, _mm_add_epi16(_mm_unpackhi_epi8(in, zero), _mm_load_si128(high)));
  }
#endif
  for (; i < count; ++i) sums[i] = static_cast<std::uint16_t>(sums[i] + bytes[i]);
}

constexpr int laneBits = 21;
constexpr std::uint64_t laneMask = (std::uint64_t{1} << laneBits) - 1;
// 8224 values of 255 fit a lane; a flush every 8192 keeps the sums exact.
constexpr std::ptrdiff_t packedRun = 8192;

std::uint64_t packedLanes(std::uint64_t red, std::uint64_t green, std::uint64_t blue) {
  return red | green << laneBits | blue << 2 * laneBits;
}

// Adds up the palette colours of the indexes from p to end, eight indexes read at a time as one
// word (a load per colour, not two), on two sums.
void sumPackedColours(const std::uint8_t* p, const std::uint8_t* end, const std::uint64_t* packed,
                      std::uint32_t total[3]) {
  static_assert(std::endian::native == std::endian::little, "the first index is the lowest byte");
  while (p < end) {
    const std::uint8_t* stop = p + std::min(end - p, packedRun);
    std::uint64_t even = 0, odd = 0;
    for (; stop - p >= 8; p += 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      for (int i = 0; i < 8; i += 2) {
        even += packed[word >> 8 * i & 0xFF];
        odd += packed[word >> (8 * i + 8) & 0xFF];
      }
    }
    for (; p < stop; ++p) even += packed[*p];
    const std::uint64_t sum = even + odd;
    for (int c = 0; c < 3; ++c) total[c] += static_cast<std::uint32_t>(sum >> laneBits * c & laneMask);
  }
}

// sums[4i + c] += rgba[4i + c] * alpha for the colours, and sums[4i + 3] += alpha, for count
// pixels; 4 pixels at a time where SSE2 is there, a product of two bytes fitting a 16-bit lane.
void addAlphaWeighted(const std::uint8_t* rgba, std::uint32_t* sums, std::size_t count) {
  std::size_t i = 0;
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  const __m128i alphaTimesOne = _mm_set_epi16(1, 0, 0, 0, 1, 0, 0, 0);
  const auto weigh = [&](__m128i twoPixels) {
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, 0xFF), 0xFF);
    return _mm_mullo_epi16(twoPixels, _mm_or_si128(_mm_and_si128(alpha, colourLanes), alphaTimesOne));
  };
  const auto add = [&](std::uint32_t* to, __m128i values) {
    auto* at = reinterpret_cast<__m128i*>(to);
    _mm_storeu_si128(at, _mm_add_epi32(_mm_loadu_si128(at), values));
  };
  for (; i + 4 <= count; i += 4) {
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + 4 * i));
    const __m128i low = weigh(_mm_unpacklo_epi8(in, zero)), high = weigh(_mm_unpackhi_epi8(in, zero));
    add(sums + 4 * i, _mm_unpacklo_epi16(low, zero));
    add(sums + 4 * i + 4, _mm_unpackhi_epi16(low, zero));
    add(sums + 4 * i + 8, _mm_unpacklo_epi16(high, zero));
    add(sums + 4 * i + 12, _mm_unpackhi_epi16(high, zero));
  }
#endif
  for (; i < count; ++i) {
    const std::uint32_t alpha = rgba[4 * i + 3];
    for (int c = 0; c < 3; ++c) sums[4 * i + c] += rgba[4 * i + c] * alpha;
    sums[4 * i + 3] += alpha;
  }
}

// Zeros a pass's pixels in the row again, for the next pass row.
template <int bytesPerPixel>
void clearPassPixels(const PassColumns& columns, std::uint8_t* row) {
  std::uint8_t* at = row + static_cast<std::ptrdiff_t>(columns.first) * bytesPerPixel;
  const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(columns.step) * bytesPerPixel;
  for (int i = 0; i < columns.count; ++i, at += step) std::memset(at, 0, bytesPerPixel);
}

bool isKeyColour(const std::uint8_t* rgb) { return rgb[0] == 255 && rgb[1] == 0 && rgb[2] == 255; }

std::uint8_t roundedQuotient(std::uint64_t sum, std::uint64_t total) {
  return static_cast<std::uint8_t>((sum + total / 2) / total);
}

}  // namespace

bool AreaScaler::takeRow(int y) {
  if (y < 0 || y >= sourceHeight_ || rowsSeen_[y]) return false;
  rowsSeen_[y] = true;
  return true;
}

void AreaScaler::putRow(int y, const std::uint8_t* rgb) {
  if (keepsTransparency()) return putOpaqueRowWithAlpha(y, rgb);
  if (takeRow(y)) addRgbRow(y, rgb, false);
}

// Where transparency is kept, the stored forms become red, green, blue rows first (putRow).
void AreaScaler::putBlueGreenRedRow(int y, const std::uint8_t* bgr, [[maybe_unused]] int width) {
  assert(width == sourceWidth_ && "a row of another width");
  if (keepsTransparency()) return PictureSink::putBlueGreenRedRow(y, bgr, width);
  if (takeRow(y)) addRgbRow(y, bgr, true);
}

void AreaScaler::addRgbRow(int y, const std::uint8_t* pixels, bool blueFirst) {
  if (holdsWholly(y)) return holdRow(y, pixels, blueFirst);
  if (blueFirst) reduceRow<true>(pixels);
  else reduceRow<false>(pixels);
  addRow(y);
}

void AreaScaler::putIndexedRow(int y, const std::uint8_t* indexes, [[maybe_unused]] int width, const PaletteColours& palette) {
  assert(width == sourceWidth_ && "a row of another width");
  if (keepsTransparency()) return PictureSink::putIndexedRow(y, indexes, width, palette);
  if (!takeRow(y)) return;
  if (!palettePacked_) packPalette(palette);
  reduceIndexedRow(indexes, palette);
  addRow(y);
}

void AreaScaler::putRunRow(int y, const ColourRun* runs, std::size_t count, const std::uint8_t* indexes,
                           [[maybe_unused]] int width, const PaletteColours& palette) {
  assert(width == sourceWidth_ && "a row of another width");
  if (keepsTransparency()) return PictureSink::putRunRow(y, runs, count, indexes, width, palette);
  if (!takeRow(y)) return;
  if (!palettePacked_) packPalette(palette);
  reduceRuns(runs, count, indexes, palette);
  addRow(y);
}

void AreaScaler::putRgbaRow(int y, const std::uint8_t* rgba, [[maybe_unused]] int width) {
  assert(width == sourceWidth_ && "a row of another width");
  if (!keepsTransparency()) return PictureSink::putRgbaRow(y, rgba, width);
  if (takeRow(y)) addRgbaRow(y, rgba);
}

void AreaScaler::addRgbaRow(int y, const std::uint8_t* rgba) {
  if (holdsWholly(y)) return holdWeightedRow(y, rgba);
  addWeightedHeldRows();
  addAlphaWeighted(rgba, weightedHeld_.data(), static_cast<std::size_t>(sourceWidth_));
  addRow(y);
  std::fill(weightedHeld_.begin(), weightedHeld_.end(), 0);
}

// A picture without alpha is opaque, but for the key colour where that is transparent.
const std::uint8_t* AreaScaler::withOpaqueAlpha(const std::uint8_t* rgb, int count) {
  const bool keyed = transparency_ == Transparency::keptAndKeyed;
  for (int x = 0; x < count; ++x) {
    std::memcpy(&rgbaRow_[4 * x], rgb + 3 * x, 3);
    rgbaRow_[4 * x + 3] = keyed && isKeyColour(rgb + 3 * x) ? 0 : 255;
  }
  return rgbaRow_.data();
}

void AreaScaler::putOpaqueRowWithAlpha(int y, const std::uint8_t* rgb) {
  putRgbaRow(y, withOpaqueAlpha(rgb, sourceWidth_), sourceWidth_);
}

// A row reached by several passes is added once for each, with zeros where the others' pixels
// lie; it counts as delivered from its first pass on.
void AreaScaler::putPassRow(int y, const std::uint8_t* pixels, const PassColumns& columns, bool withAlpha) {
  assert((keepsTransparency() || !withAlpha) && "alpha for a scaler that does not keep it");
  assert(columns.count >= 0 && (columns.count == 0 || columns.first + (columns.count - 1) * columns.step < sourceWidth_) &&
         "pass pixels outside the row");
  if (y < 0 || y >= sourceHeight_) return;
  rowsSeen_[y] = true;
  if (keepsTransparency()) {
    spreadPassPixels<4>(withAlpha ? pixels : withOpaqueAlpha(pixels, columns.count), columns, passRow_.data());
    addRgbaRow(y, passRow_.data());
    clearPassPixels<4>(columns, passRow_.data());
  } else {
    spreadPassPixels<3>(pixels, columns, passRow_.data());
    addRgbRow(y, passRow_.data(), false);
    clearPassPixels<3>(columns, passRow_.data());
  }
}

std::uint64_t AreaScaler::rowStart(int y) const {
  return static_cast<std::uint64_t>(y) * scale_ * targetHeight_;
}

std::uint64_t AreaScaler::rowEnd(int y) const {
  return std::min<std::uint64_t>(rowStart(y + 1), static_cast<std::uint64_t>(fullHeight_) * targetHeight_);
}

void AreaScaler::addRow(int y) {
  const std::uint64_t sourceSide = fullHeight_, start = rowStart(y), end = rowEnd(y);
  for (std::uint64_t t = start / sourceSide; t <= (end - 1) / sourceSide; ++t) {
    const std::uint64_t weight = std::min(end, (t + 1) * sourceSide) - std::max(start, t * sourceSide);
    if (keepsTransparency()) addWeightedHeldInto(static_cast<int>(t), weight);
    else addRowInto(static_cast<int>(t), weight);
  }
}

// Channel c of a pixel is byte c, or byte 2 - c when blue comes first.
template <bool blueFirst>
void AreaScaler::reduceRow(const std::uint8_t* pixels) {
  constexpr int at[3] = {blueFirst ? 2 : 0, 1, blueFirst ? 0 : 2};
  const std::uint32_t wholeWeight = static_cast<std::uint32_t>(scale_ * targetWidth_);
  for (int t = 0; t < targetWidth_; ++t) {
    const ColumnSpan& span = columns_[t];
    std::uint32_t whole[3] = {0, 0, 0};
    if (span.last > span.first + 1)
      sumChannels(pixels + 3 * (span.first + 1), pixels + 3 * span.last, whole);
    const std::uint8_t* first = pixels + 3 * span.first;
    const std::uint8_t* last = pixels + 3 * span.last;
    for (int c = 0; c < 3; ++c)
      rowSums_[3 * t + c] =
          span.firstWeight * first[at[c]] + span.lastWeight * last[at[c]] + wholeWeight * whole[at[c]];
  }
}

void AreaScaler::packPalette(const PaletteColours& palette) {
  for (int i = 0; i < 256; ++i)
    packedPalette_[i] = packedLanes(palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]);
  palettePacked_ = true;
}

void AreaScaler::reduceIndexedRow(const std::uint8_t* indexes, const PaletteColours& palette) {
  const std::uint32_t wholeWeight = static_cast<std::uint32_t>(scale_ * targetWidth_);
  for (int t = 0; t < targetWidth_; ++t) {
    const ColumnSpan& span = columns_[t];
    std::uint32_t whole[3] = {0, 0, 0};
    if (span.last > span.first + 1)
      sumPackedColours(indexes + span.first + 1, indexes + span.last, packedPalette_.data(), whole);
    const std::uint8_t* first = &palette[3 * indexes[span.first]];
    const std::uint8_t* last = &palette[3 * indexes[span.last]];
    for (int c = 0; c < 3; ++c)
      rowSums_[3 * t + c] = span.firstWeight * first[c] + span.lastWeight * last[c] + wholeWeight * whole[c];
  }
}

// A run of one colour adds its colour times its overlap with each target column it reaches, in the
// units of the opening comment, so it costs the same however long it is; a run of indexes adds
// their colours as reduceIndexedRow does, in each column it reaches. Runs past the width, and the
// part of a last pixel of less than the scale past it, are ignored.
void AreaScaler::reduceRuns(const ColourRun* runs, std::size_t count, const std::uint8_t* indexes,
                            const PaletteColours& palette) {
  std::fill(rowSums_.begin(), rowSums_.end(), 0);
  const std::uint64_t sourceSide = fullWidth_, pixelWidth = static_cast<std::uint64_t>(scale_) * targetWidth_;
  std::uint64_t position = 0, columnEnd = sourceSide;
  std::uint32_t red = 0, green = 0, blue = 0;  // the sums of target column t's runs of one colour so far
  int t = 0, x = 0;                            // the column and the pixel the run starts in
  for (const ColourRun* run = runs; run < runs + count; ++run) {
    const std::uint64_t end = position + run->length * pixelWidth;
    // A run of indexes adds its colours itself, and is black to the overlaps below.
    std::uint32_t runRed = run->rgb[0], runGreen = run->rgb[1], runBlue = run->rgb[2];
    if (run->fromIndexes) {
      const std::uint64_t indexesEnd = std::min<std::uint64_t>(x + std::uint64_t{run->length}, sourceWidth_);
      addIndexedRun(indexes, x, static_cast<int>(indexesEnd), t, palette);
      runRed = runGreen = runBlue = 0;
    }
    for (; end >= columnEnd; columnEnd += sourceSide) {
      const std::uint32_t overlap = static_cast<std::uint32_t>(columnEnd - position);
      std::uint32_t* sums = &rowSums_[3 * t];
      sums[0] += red + overlap * runRed;
      sums[1] += green + overlap * runGreen;
      sums[2] += blue + overlap * runBlue;
      red = green = blue = 0;
      position = columnEnd;
      if (++t == targetWidth_) return;
    }
    const std::uint32_t overlap = static_cast<std::uint32_t>(end - position);
    red += overlap * runRed;
    green += overlap * runGreen;
    blue += overlap * runBlue;
    position = end;
    x += static_cast<int>(run->length);
  }
  rowSums_[3 * t] += red;
  rowSums_[3 * t + 1] += green;
  rowSums_[3 * t + 2] += blue;
}

// The pixels from start to end, in each target column from t on that covers some: the first
// there, the last, and the whole ones between them, weighted as reduceIndexedRow weighs them.
void AreaScaler::addIndexedRun(const std::uint8_t* indexes, int start, int end, int t, const PaletteColours& palette) {
  if (start >= end) return;
  const std::uint32_t wholeWeight = static_cast<std::uint32_t>(scale_ * targetWidth_);
  for (; t < targetWidth_ && columns_[t].first < end; ++t) {
    const ColumnSpan& span = columns_[t];
    const std::uint32_t firstWeight = start <= span.first ? span.firstWeight : 0;
    const std::uint32_t lastWeight = end > span.last ? span.lastWeight : 0;
    const int wholeStart = std::max(start, span.first + 1), wholeEnd = std::min(end, span.last);
    std::uint32_t whole[3] = {0, 0, 0};
    if (wholeEnd > wholeStart) sumPackedColours(indexes + wholeStart, indexes + wholeEnd, packedPalette_.data(), whole);
    const std::uint8_t* first = &palette[3 * indexes[std::max(start, span.first)]];
    const std::uint8_t* last = &palette[3 * indexes[std::min(end - 1, span.last)]];
    std::uint32_t* sums = &rowSums_[3 * t];
    sums[0] += firstWeight * first[0] + lastWeight * last[0] + wholeWeight * whole[0];
    sums[1] += firstWeight * first[1] + lastWeight * last[1] + wholeWeight * whole[1];
    sums[2] += firstWeight * first[2] + lastWeight * last[2] + wholeWeight * whole[2];
  }
}

// Held rows are added with one weight, a whole row's: a last row of less is not held.
bool AreaScaler::holdsWholly(int y) const {
  const std::uint64_t sourceSide = fullHeight_, start = rowStart(y), end = rowEnd(y);
  return end - start == static_cast<std::uint64_t>(scale_) * targetHeight_ && start / sourceSide == (end - 1) / sourceSide;
}

void AreaScaler::holdRow(int y, const std::uint8_t* pixels, bool blueFirst) {
  const int target = static_cast<int>(rowStart(y) / static_cast<std::uint64_t>(fullHeight_));
  if (heldRows_ > 0 && (target != heldTarget_ || blueFirst != heldBlueFirst_ || heldRows_ == maxHeldRows))
    addHeldRows();
  addBytes(pixels, heldSums_.data(), heldSums_.size());
  heldTarget_ = target;
  heldBlueFirst_ = blueFirst;
  ++heldRows_;
}

void AreaScaler::addHeldRows() {
  if (heldRows_ == 0) return;
  std::uint64_t* out = &sums_[static_cast<std::size_t>(heldTarget_) * targetWidth_ * 3];
  if (heldBlueFirst_) addHeldRowsInto<true>(out);
  else addHeldRowsInto<false>(out);
  std::fill(heldSums_.begin(), heldSums_.end(), 0);
  heldRows_ = 0;
}

// Each held row lies wholly in the target row, so weighs the target side, as in addRow.
template <bool blueFirst>
void AreaScaler::addHeldRowsInto(std::uint64_t* out) {
  constexpr int at[3] = {blueFirst ? 2 : 0, 1, blueFirst ? 0 : 2};
  const std::uint64_t wholeWeight = static_cast<std::uint64_t>(scale_) * targetWidth_;
  const std::uint64_t rowWeight = static_cast<std::uint64_t>(scale_) * targetHeight_;
  for (int t = 0; t < targetWidth_; ++t) {
    const ColumnSpan& span = columns_[t];
    const std::uint16_t* first = heldSums_.data() + 3 * span.first;
    const std::uint16_t* last = heldSums_.data() + 3 * span.last;
    std::uint64_t whole[3] = {0, 0, 0};
    for (const std::uint16_t* p = first + 3; p < last; p += 3)
      for (int c = 0; c < 3; ++c) whole[c] += p[c];
    for (int c = 0; c < 3; ++c)
      out[3 * t + c] += (std::uint64_t{span.firstWeight} * first[at[c]] + std::uint64_t{span.lastWeight} * last[at[c]] +
                         wholeWeight * whole[at[c]]) * rowWeight;
  }
}

void AreaScaler::addRowInto(int targetRow, std::uint64_t weight) {
  std::uint64_t* out = &sums_[static_cast<std::size_t>(targetRow) * targetWidth_ * 3];
  for (std::size_t i = 0; i < rowSums_.size(); ++i) out[i] += rowSums_[i] * weight;
}

void AreaScaler::holdWeightedRow(int y, const std::uint8_t* rgba) {
  const int target = static_cast<int>(rowStart(y) / static_cast<std::uint64_t>(fullHeight_));
  if (heldRows_ > 0 && target != heldTarget_) addWeightedHeldRows();
  addAlphaWeighted(rgba, weightedHeld_.data(), static_cast<std::size_t>(sourceWidth_));
  heldTarget_ = target;
  ++heldRows_;
}

void AreaScaler::addWeightedHeldRows() {
  if (heldRows_ == 0) return;
  addWeightedHeldInto(heldTarget_, static_cast<std::uint64_t>(scale_) * targetHeight_);
  std::fill(weightedHeld_.begin(), weightedHeld_.end(), 0);
  heldRows_ = 0;
}

// As addHeldRowsInto, on four values a pixel.
void AreaScaler::addWeightedHeldInto(int targetRow, std::uint64_t weight) {
  std::uint64_t* out = &sums_[static_cast<std::size_t>(targetRow) * targetWidth_ * 4];
  const std::uint64_t wholeWeight = static_cast<std::uint64_t>(scale_) * targetWidth_;
  for (int t = 0; t < targetWidth_; ++t) {
    const ColumnSpan& span = columns_[t];
    const std::uint32_t* first = weightedHeld_.data() + 4 * span.first;
    const std::uint32_t* last = weightedHeld_.data() + 4 * span.last;
    std::uint64_t whole[4] = {0, 0, 0, 0};
    for (const std::uint32_t* p = first + 4; p < last; p += 4)
      for (int c = 0; c < 4; ++c) whole[c] += p[c];
    for (int c = 0; c < 4; ++c)
      out[4 * t + c] += (std::uint64_t{span.firstWeight} * first[c] + std::uint64_t{span.lastWeight} * last[c] +
                         wholeWeight * whole[c]) * weight;
  }
}

void AreaScaler::addUndeliveredRowsAsBlack() {
  const std::vector<std::uint8_t> black = blackRow(sourceWidth_, true);
  for (int y = 0; y < sourceHeight_; ++y)
    if (!rowsSeen_[y]) putRgbaRow(y, black.data(), sourceWidth_);
}

StoredPicture AreaScaler::weightedResult() const {
  const std::size_t pixels = static_cast<std::size_t>(targetWidth_) * targetHeight_;
  StoredPicture picture{targetWidth_, targetHeight_, std::vector<std::uint8_t>(pixels * 3, 0),
                        std::vector<std::uint8_t>(pixels, 0)};
  const std::uint64_t total = static_cast<std::uint64_t>(fullWidth_) * fullHeight_;
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::uint64_t* sum = &sums_[4 * i];
    picture.alpha[i] = roundedQuotient(sum[3], total);
    if (picture.alpha[i] == 0) continue;
    for (int c = 0; c < 3; ++c) picture.rgb[3 * i + c] = roundedQuotient(sum[c], sum[3]);
  }
  return picture;
}

StoredPicture AreaScaler::result() {
  if (keepsTransparency() && !sums_.empty()) {
    addUndeliveredRowsAsBlack();
    addWeightedHeldRows();
    return weightedResult();
  }
  addHeldRows();
  StoredPicture picture{targetWidth_, targetHeight_, {}};
  picture.rgb.assign(static_cast<std::size_t>(targetWidth_) * targetHeight_ * 3, 0);
  if (sums_.empty()) return picture;
  const std::uint64_t total = static_cast<std::uint64_t>(fullWidth_) * fullHeight_;
  for (std::size_t i = 0; i < sums_.size(); ++i)
    picture.rgb[i] = roundedQuotient(sums_[i], total);
  return picture;
}

}  // namespace platform
