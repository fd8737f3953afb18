// The exact area-averaging scaler: identities, pictures it must fill or squeeze, blocks with known
// means, many sizes against a brute-force reference over every source pixel, and interlaced
// passes against whole rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "platform/codecs/area_scaler.h"

namespace {

using platform::AreaScaler;
using platform::PictureError;
using platform::StoredPicture;

// Fills the picture from a seeded mt19937, whose output the standard fixes, so a failing case
// comes back with the same pixels on the next run. Each byte takes the low 8 bits of one draw.
StoredPicture randomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  StoredPicture picture{width, height,
                        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  for (std::uint8_t& value : picture.rgb) value = static_cast<std::uint8_t>(random());
  return picture;
}

// Delivers the rows in the order given (all rows, top first, when empty).
StoredPicture scale(const StoredPicture& source, int width, int height,
                    std::vector<int> order = {}) {
  // An empty order is replaced by all rows, so this helper cannot express "deliver nothing"; tests
  // that need that drive an AreaScaler themselves.
  if (order.empty()) {
    order.resize(source.height);
    std::iota(order.begin(), order.end(), 0);
  }
  AreaScaler scaler(width, height);
  // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and so do
  // not compile in a function that returns a picture.
  EXPECT_TRUE(scaler.begin(source.width, source.height));
  // The row number goes straight into the source bytes, so an order may leave out, repeat or
  // rearrange rows but must stay within 0 to height - 1.
  for (int y : order) scaler.putRow(y, &source.rgb[static_cast<std::size_t>(y) * source.width * 3]);
  return scaler.result();
}

// Source pixel x covers [x * T, (x + 1) * T), target pixel t covers [t * S, (t + 1) * S).
double overlap(int source, int sourceSide, int target, int targetSide) {
  // Both sides are stretched to S * T units, which keeps the pixel borders whole numbers. With 3
  // source and 2 target pixels, source pixel 1 covers [2, 4) and target pixel 0 covers [0, 3), so
  // they share 1 unit; target pixel 1 covers [3, 6) and gets the other unit.
  const double start = std::max(double(source) * targetSide, double(target) * sourceSide);
  const double end = std::min(double(source + 1) * targetSide, double(target + 1) * sourceSide);
  // Pixels that do not touch give an end before the start. Without the clamp, two such negative
  // lengths, one across and one down, would multiply into a positive weight for a pixel far away.
  return std::max(0.0, end - start);
}

// Every target pixel from every source pixel; all the numbers are whole and exact in a double.
StoredPicture referenceScale(const StoredPicture& source, int width, int height) {
  StoredPicture target{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
  // The overlaps of one target pixel add up to the source width across and the source height down,
  // whatever the target size, so this product is the total weight to divide by.
  const double area = double(source.width) * source.height;
  for (int ty = 0; ty < height; ++ty)
    for (int tx = 0; tx < width; ++tx)
      for (int channel = 0; channel < 3; ++channel) {
        // The channel's weighted sum over the whole source. Pixels outside the target pixel add 0,
        // so there are no bounds to get wrong, at the cost of target pixels times source pixels in
        // work.
        double sum = 0;
        for (int sy = 0; sy < source.height; ++sy)
          for (int sx = 0; sx < source.width; ++sx)
            sum += overlap(sx, source.width, tx, width) * overlap(sy, source.height, ty, height) *
                   source.rgb[(static_cast<std::size_t>(sy) * source.width + sx) * 3 + channel];
        // Adding 0.5 and taking the floor rounds halves up: 127.5 becomes 128. The scaler has to
        // round the same way for the tests to ask for a difference of 0.
        target.rgb[(static_cast<std::size_t>(ty) * width + tx) * 3 + channel] =
            static_cast<std::uint8_t>(std::floor(sum / area + 0.5));
      }
  return target;
}

// Returns the largest difference of any colour byte, 0 when all agree. Alpha is not looked at, so
// the tests that keep transparency compare their vectors directly.
int maxDifference(const StoredPicture& a, const StoredPicture& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  int difference = 0;
  // The size checks above record a failure but do not stop, so the loop ends with the shorter
  // vector instead of reading past it.
  for (std::size_t i = 0; i < std::min(a.rgb.size(), b.rgb.size()); ++i)
    difference = std::max(difference, std::abs(a.rgb[i] - b.rgb[i]));
  return difference;
}

TEST(AreaScaler, MatchesTheReferenceForManySizes) {
  struct Case {
    int sourceWidth, sourceHeight, targetWidth, targetHeight;
  };
  // The cases mix shrinking and enlarging, also in opposite directions on the two sides. Most
  // sides do not divide evenly: at 65 to 3 a target column is 21 and 2/3 source pixels wide, so
  // pixels on a border are split between two columns.
  const Case cases[] = {
      {100, 37, 32, 32}, {37, 100, 32, 32}, {7, 5, 32, 32},  {33, 31, 32, 32}, {31, 33, 32, 32},
      {1, 300, 32, 32},  {300, 1, 32, 32},  {65, 97, 3, 7},  {64, 16, 32, 32}, {5, 3, 4, 2},
      {3000, 5, 7, 3},   {1100, 3, 1, 1},   {1000, 2, 3, 2}, {4000, 3, 32, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to "
                                    << c.targetWidth << "x" << c.targetHeight);
    const StoredPicture source =
        randomPicture(c.sourceWidth, c.sourceHeight, c.sourceWidth * 1000 + c.sourceHeight);
    // Compared with 0 and not with a tolerance: the scaler is held to the exact rounded mean, so
    // an error of a single step in any channel fails.
    EXPECT_EQ(maxDifference(scale(source, c.targetWidth, c.targetHeight),
                            referenceScale(source, c.targetWidth, c.targetHeight)),
              0);
  }
}

// A picture in the forms a file may store its rows: blue first, palette indexes, runs of a colour
// or of the indexes at their place.
struct StoredForms {
  StoredPicture picture;  // what the forms mean, red first
  // Of the stored forms, blueFirst alone holds the pixels of picture. The indexes and runs have
  // random content of their own, and their expected pixels come from expandedIndexes and
  // expandedRuns, which take just the size from picture.
  std::vector<std::uint8_t> blueFirst, indexes;
  // Three bytes per entry, entry i starting at 3 * i. The indexes are random bytes of any value,
  // so index 255 reads bytes 765 to 767.
  platform::PaletteColours palette{};
  // The lengths in a row add up to the picture's width, which expandedRuns relies on.
  std::vector<std::vector<platform::ColourRun>> runs;  // per row
};

// Indexed pixels with a random palette, and runs of 1 to `longestRun` pixels, which may reach over
// several target columns, a third of them of indexes, so that rows mix both kinds of runs.
StoredForms storedForms(int width, int height, int longestRun, unsigned seed) {
  std::mt19937 random(seed);
  StoredForms forms{randomPicture(width, height, seed), {}, {}, {}, {}};
  forms.blueFirst = forms.picture.rgb;
  for (std::size_t i = 0; i < forms.blueFirst.size(); i += 3) std::swap(forms.blueFirst[i], forms.blueFirst[i + 2]);
  for (std::uint8_t& value : forms.palette) value = static_cast<std::uint8_t>(random());
  for (int i = 0; i < width * height; ++i) forms.indexes.push_back(static_cast<std::uint8_t>(random()));
  forms.runs.resize(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width;) {
      const int length = std::min<int>(width - x, 1 + random() % longestRun);
      forms.runs[y].push_back({static_cast<std::uint32_t>(length), {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())},
                               random() % 3 == 0});
      x += length;
    }
  return forms;
}

StoredPicture expandedIndexes(const StoredForms& forms) {
  // Copied for its size; there is one index per pixel, so all the colours are overwritten below.
  StoredPicture picture = forms.picture;
  for (std::size_t i = 0; i < forms.indexes.size(); ++i)
    std::copy_n(&forms.palette[3 * forms.indexes[i]], 3, &picture.rgb[3 * i]);
  return picture;
}

StoredPicture expandedRuns(const StoredForms& forms) {
  StoredPicture picture = forms.picture;
  for (std::size_t x = 0, y = 0; y < forms.runs.size(); ++y)
    for (const platform::ColourRun& run : forms.runs[y])
      for (std::uint32_t n = 0; n < run.length; ++n, ++x)
        std::copy_n(run.fromIndexes ? &forms.palette[3 * forms.indexes[x]] : run.rgb, 3, &picture.rgb[3 * x]);
  return picture;
}

void putRuns(AreaScaler& scaler, const StoredForms& forms, int y, int width) {
  scaler.putRunRow(y, forms.runs[y].data(), forms.runs[y].size(), &forms.indexes[static_cast<std::size_t>(y) * width],
                   width, forms.palette);
}

TEST(AreaScaler, StoredFormsGiveTheReferenceMeans) {
  struct Case {
    int sourceWidth, sourceHeight, targetWidth, targetHeight, longestRun;
  };
  const Case cases[] = {
      {100, 37, 32, 32, 1},  {100, 37, 32, 32, 9}, {7, 5, 32, 32, 3},   {33, 31, 32, 32, 40},
      {300, 2, 32, 32, 200}, {65, 9, 3, 7, 70},    {3000, 3, 7, 3, 500}, {20000, 2, 2, 1, 9000},
      {65535, 1, 1, 1, 65535},
      // Columns of 8 to 15 whole pixels: every remainder of the eight indexes read at a time.
      {39, 3, 4, 2, 5},      {41, 3, 4, 2, 1},     {47, 2, 4, 1, 3},     {53, 2, 4, 1, 60},
      {59, 3, 4, 2, 2},      {65, 2, 4, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to " << c.targetWidth << "x"
                                    << c.targetHeight << ", runs up to " << c.longestRun);
    const StoredForms forms = storedForms(c.sourceWidth, c.sourceHeight, c.longestRun, c.sourceWidth + c.longestRun);
    AreaScaler blueFirst(c.targetWidth, c.targetHeight), indexed(c.targetWidth, c.targetHeight),
        runs(c.targetWidth, c.targetHeight);
    ASSERT_TRUE(blueFirst.begin(c.sourceWidth, c.sourceHeight) && indexed.begin(c.sourceWidth, c.sourceHeight) &&
                runs.begin(c.sourceWidth, c.sourceHeight));
    for (int y = c.sourceHeight - 1; y >= 0; --y) {
      const std::size_t start = static_cast<std::size_t>(y) * c.sourceWidth;
      blueFirst.putBlueGreenRedRow(y, &forms.blueFirst[3 * start], c.sourceWidth);
      indexed.putIndexedRow(y, &forms.indexes[start], c.sourceWidth, forms.palette);
      putRuns(runs, forms, y, c.sourceWidth);
    }
    EXPECT_EQ(maxDifference(blueFirst.result(), referenceScale(forms.picture, c.targetWidth, c.targetHeight)), 0);
    EXPECT_EQ(maxDifference(indexed.result(), referenceScale(expandedIndexes(forms), c.targetWidth, c.targetHeight)), 0);
    EXPECT_EQ(maxDifference(runs.result(), referenceScale(expandedRuns(forms), c.targetWidth, c.targetHeight)), 0);
  }
}

// The full picture a reduced one stands for: each of its pixels k x k pixels, those of the last row
// and column cut to the full size.
StoredPicture fullPictureOf(const StoredPicture& reduced, int fullWidth, int fullHeight, int scale) {
  // Column x of the full picture comes from reduced column x / scale. At 21 columns and 1/4,
  // columns 0 to 3 read pixel 0 and column 20 reads pixel 5, which stands for that one column. The
  // reduced picture therefore needs 6 columns, the side rounded up, or the index would run into
  // the next row.
  StoredPicture full{fullWidth, fullHeight, std::vector<std::uint8_t>(static_cast<std::size_t>(fullWidth) * fullHeight * 3)};
  for (int y = 0; y < fullHeight; ++y)
    for (int x = 0; x < fullWidth; ++x)
      std::copy_n(&reduced.rgb[(static_cast<std::size_t>(y / scale) * reduced.width + x / scale) * 3], 3,
                  &full.rgb[(static_cast<std::size_t>(y) * fullWidth + x) * 3]);
  return full;
}

// A picture decoded at 1/2, 1/4 or 1/8 (a JPEG) gives the means of the full picture it stands for,
// in every form, its last row and column weighted by the part of the full size they cover.
TEST(AreaScaler, AReducedPictureGivesTheMeansOfTheFullPicture) {
  struct Case {
    int fullWidth, fullHeight, scale, targetWidth, targetHeight;
  };
  const Case cases[] = {
      {21, 13, 2, 4, 3}, {21, 13, 4, 4, 3},  {67, 45, 8, 5, 3}, {67, 45, 8, 32, 32}, {41, 37, 2, 1, 1},
      {40, 36, 4, 3, 2}, {9, 300, 8, 2, 1},  {300, 9, 8, 1, 2}, {17, 17, 8, 3, 3},   {1, 1, 8, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fullWidth << "x" << c.fullHeight << " at 1/" << c.scale << " to "
                                    << c.targetWidth << "x" << c.targetHeight);
    const int width = platform::reducedSide(c.fullWidth, c.scale), height = platform::reducedSide(c.fullHeight, c.scale);
    const StoredForms forms = storedForms(width, height, 3, c.fullWidth * 100 + c.scale);
    AreaScaler rows(c.targetWidth, c.targetHeight), blueFirst(c.targetWidth, c.targetHeight),
        indexed(c.targetWidth, c.targetHeight), runs(c.targetWidth, c.targetHeight);
    for (AreaScaler* scaler : {&rows, &blueFirst, &indexed, &runs})
      ASSERT_TRUE(scaler->beginReduced(c.fullWidth, c.fullHeight, c.scale));
    for (int y = 0; y < height; ++y) {
      const std::size_t start = static_cast<std::size_t>(y) * width;
      rows.putRow(y, &forms.picture.rgb[3 * start]);
      blueFirst.putBlueGreenRedRow(y, &forms.blueFirst[3 * start], width);
      indexed.putIndexedRow(y, &forms.indexes[start], width, forms.palette);
      putRuns(runs, forms, y, width);
    }
    const auto reference = [&](const StoredPicture& reduced) {
      return referenceScale(fullPictureOf(reduced, c.fullWidth, c.fullHeight, c.scale), c.targetWidth, c.targetHeight);
    };
    EXPECT_EQ(maxDifference(rows.result(), reference(forms.picture)), 0);
    EXPECT_EQ(maxDifference(blueFirst.result(), reference(forms.picture)), 0);
    EXPECT_EQ(maxDifference(indexed.result(), reference(expandedIndexes(forms))), 0);
    EXPECT_EQ(maxDifference(runs.result(), reference(expandedRuns(forms))), 0);
  }
}

// The packed palette sums flush before a lane overflows: 65535 white indexes average to white.
TEST(AreaScaler, AWholeIndexedRowOfWhiteStaysWhite) {
  platform::PaletteColours palette{};
  // Only entry 7 is white and the rest of the palette stays black, so an index read wrongly would
  // darken the mean.
  std::fill_n(&palette[3 * 7], 3, 255);
  // One target pixel takes the whole row: 65535 x 255 = 16711425 in each channel, far more than 16
  // bits hold.
  const std::vector<std::uint8_t> indexes(65535, 7);
  AreaScaler scaler(1, 1);
  ASSERT_TRUE(scaler.begin(65535, 1));
  scaler.putIndexedRow(0, indexes.data(), 65535, palette);
  EXPECT_EQ(scaler.result().rgb, (std::vector<std::uint8_t>{255, 255, 255}));
}

// Rows that fall in one target row are summed column by column before they are reduced: more of
// them than 16-bit sums hold (bright, so that a sum kept too long overflows), in both forms,
// in order and shuffled, still give the reference means.
TEST(AreaScaler, ManyRowsPerTargetRowInMixedFormsStayExact) {
  // 1300 rows onto 2 target rows make 650 rows for each of them.
  StoredPicture source = randomPicture(7, 1300, 13);
  // Setting the upper four bits makes every byte at least 240. A 16-bit sum then overflows after
  // 273 rows at the latest, well before the 650 of a target row.
  for (std::uint8_t& value : source.rgb) value |= 0xF0;
  std::vector<std::uint8_t> blueFirst(source.rgb);
  for (std::size_t i = 0; i < blueFirst.size(); i += 3) std::swap(blueFirst[i], blueFirst[i + 2]);
  std::vector<int> order(source.height);
  std::iota(order.begin(), order.end(), 0);
  for (bool shuffled : {false, true}) {
    if (shuffled) std::shuffle(order.begin(), order.end(), std::mt19937(17));
    AreaScaler scaler(3, 2);
    ASSERT_TRUE(scaler.begin(source.width, source.height));
    for (int y : order) {
      const std::size_t start = static_cast<std::size_t>(y) * source.width * 3;
      // The first target row takes source rows 0 to 649, so changing form at row 400 puts both
      // forms into the same column sums. In the shuffled pass the forms alternate at random.
      if (y < 400) scaler.putBlueGreenRedRow(y, &blueFirst[start], source.width);
      else scaler.putRow(y, &source.rgb[start]);
    }
    EXPECT_EQ(maxDifference(scaler.result(), referenceScale(source, 3, 2)), 0) << shuffled;
  }
}

TEST(AreaScaler, SameSizeIsTheIdentity) {
  for (int side : {32, 1, 65535}) {
    // The longest side is tested with a single row, since 65535 pixels on both sides would be
    // refused as too large.
    const StoredPicture source = randomPicture(side, side == 65535 ? 1 : side, side);
    const StoredPicture result = scale(source, source.width, source.height);
    EXPECT_EQ(result.rgb, source.rgb) << side;
  }
}

TEST(AreaScaler, OnePixelFillsTheTarget) {
  const StoredPicture source{1, 1, {200, 17, 3}};
  const StoredPicture result = scale(source, 32, 32);
  // Compares whole pixels, the three bytes as a vector, and stops at the first wrong one; i / 3
  // prints its number.
  for (std::size_t i = 0; i < result.rgb.size(); i += 3)
    ASSERT_EQ((std::vector<std::uint8_t>(&result.rgb[i], &result.rgb[i] + 3)), source.rgb) << i / 3;
}

// 64 x 16 to 32 x 32: each target pixel is the mean of 2 neighbours in one source row, and each
// source row covers 2 target rows.
TEST(AreaScaler, SqueezesAndStretchesEachSideOnItsOwn) {
  const StoredPicture source = randomPicture(64, 16, 7);
  const StoredPicture result = scale(source, 32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      for (int c = 0; c < 3; ++c) {
        // y / 2 picks the source row that target rows 2n and 2n + 1 share, and 2 * x the left one
        // of the two neighbours.
        const int left = source.rgb[((y / 2) * 64 + 2 * x) * 3 + c];
        const int right = source.rgb[((y / 2) * 64 + 2 * x + 1) * 3 + c];
        // The added 1 rounds halves up in whole numbers: 10 and 13 give 24 / 2 = 12 for a mean of
        // 11.5.
        ASSERT_EQ(result.rgb[(y * 32 + x) * 3 + c], (left + right + 1) / 2) << x << "," << y;
      }
}

TEST(AreaScaler, TwoByTwoBlocksGiveTheirRoundedMean) {
  struct Case {
    std::uint8_t topLeft, topRight, bottomLeft, bottomRight, mean;
  };
  const Case cases[] = {
      {10, 20, 30, 40, 25},      {0, 0, 0, 1, 0},                   // 0.25
      {0, 1, 1, 1, 1},                                              // 0.75
      {0, 0, 1, 1, 1},                                              // 0.5 rounds up
      {255, 255, 254, 254, 255},                                    // 254.5
      {255, 255, 255, 255, 255}, {0, 0, 0, 0, 0}, {1, 2, 2, 2, 2},  // 1.75
  };
  for (const Case& c : cases) {
    // Red differs in the four pixels, green is 0 throughout, and blue is set in the bottom row
    // alone. A mix-up of channels or a lost row thus shows up as a wrong green or blue.
    const std::uint8_t blue = c.bottomRight;
    StoredPicture source{
        2, 2, {c.topLeft, 0, 0, c.topRight, 0, 0, c.bottomLeft, 0, blue, c.bottomRight, 0, blue}};
    const StoredPicture result = scale(source, 1, 1);
    EXPECT_EQ(result.rgb[0], c.mean) << int(c.topLeft) << " " << int(c.topRight) << " "
                                     << int(c.bottomLeft) << " " << int(c.bottomRight);
    EXPECT_EQ(result.rgb[1], 0);
    // The mean of 0, 0, blue, blue with halves rounded up: blue 255 gives 512 / 4 = 128 for 127.5,
    // and blue 40 gives 82 / 4 = 20.
    EXPECT_EQ(result.rgb[2], (2 * blue + 2) / 4);
  }
}

TEST(AreaScaler, RowOrderDoesNotMatter) {
  const StoredPicture source = randomPicture(100, 37, 3);
  const StoredPicture topFirst = scale(source, 32, 32);
  std::vector<int> order(37);
  // Filling from the back puts 0 last, so the rows are delivered from 36 down to 0.
  std::iota(order.rbegin(), order.rend(), 0);
  EXPECT_EQ(scale(source, 32, 32, order).rgb, topFirst.rgb);
  std::shuffle(order.begin(), order.end(), std::mt19937(5));
  EXPECT_EQ(scale(source, 32, 32, order).rgb, topFirst.rgb);
}

TEST(AreaScaler, UndeliveredRowsCountAsBlack) {
  const StoredPicture white{2, 2, std::vector<std::uint8_t>(12, 255)};
  // The sum is divided by the area of the whole picture and not by that of the delivered rows;
  // otherwise one white row of two would give 255.
  EXPECT_EQ(scale(white, 1, 1, {0}).rgb, (std::vector<std::uint8_t>{128, 128, 128}));  // 127.5
  // With as many target rows as source rows, the missing row 0 blackens its own target row and
  // leaves the other white.
  EXPECT_EQ(scale(white, 1, 2, {1}).rgb, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255}));
  AreaScaler nothingDelivered(2, 1);
  EXPECT_TRUE(nothingDelivered.begin(5, 5));
  EXPECT_EQ(nothingDelivered.result().rgb, std::vector<std::uint8_t>(6, 0));
}

TEST(AreaScaler, IgnoresRowsRepeatedOrOutsideThePicture) {
  const StoredPicture white{1, 2, std::vector<std::uint8_t>(6, 255)};
  AreaScaler scaler(1, 1);
  ASSERT_TRUE(scaler.begin(1, 2));
  // Row 0 must count once: 255 over two rows is 127.5, so 128, while counting a repeat would give
  // 255. Row 1 is left out on purpose so that this shows. -1 and 2 are the nearest numbers outside
  // the two rows.
  for (int y : {0, 0, 0, -1, 2, 1000}) scaler.putRow(y, white.rgb.data());
  EXPECT_EQ(scaler.result().rgb, (std::vector<std::uint8_t>{128, 128, 128}));
}

TEST(AreaScaler, RefusesSourcesWithoutPixelsOrTooLarge) {
  struct Case {
    int width, height;
    PictureError refusal;
  };
  // A side of 65536 is refused even with a single pixel on the other side. The last case has both
  // sides within range but 256045245 pixels; one row less, 255979710 pixels, is accepted in
  // TheLargestPictureDoesNotOverflow.
  const Case cases[] = {{0, 5, PictureError::emptyPicture},
                        {5, 0, PictureError::emptyPicture},
                        {-3, 5, PictureError::emptyPicture},
                        {65536, 1, PictureError::tooLarge},
                        {1, 65536, PictureError::tooLarge},
                        {65535, 3907, PictureError::tooLarge}};
  for (const Case& c : cases) {
    AreaScaler scaler(32, 32);
    EXPECT_FALSE(scaler.begin(c.width, c.height)) << c.width << "x" << c.height;
    EXPECT_EQ(scaler.refusal(), c.refusal) << c.width << "x" << c.height;
  }
}

// The largest sums: a full row of 255 over 65535 columns, weighed by a 3906-unit overlap, over a
// total area of 65535 x 3906 (the most pixels a picture may have; past 16 bits a side). Delivering
// only a few rows keeps this quick.
TEST(AreaScaler, TheLargestPictureDoesNotOverflow) {
  const int width = 65535, side = 3906;
  const std::vector<std::uint8_t> white(static_cast<std::size_t>(width) * 3, 255);
  AreaScaler scaler(1, side);
  ASSERT_TRUE(scaler.begin(width, side));
  // The first row, one in the middle and the last. Source and target have the same height, so
  // these three target rows must be white and their neighbours black. A white row sums to 255 x
  // 65535 x 3906 = 65274826050, which does not fit in 32 bits.
  const std::vector<int> delivered = {0, 2000, side - 1};
  for (int y : delivered) scaler.putRow(y, white.data());
  const StoredPicture result = scaler.result();
  for (int y = 0; y < side; ++y) {
    const bool isWhite = std::find(delivered.begin(), delivered.end(), y) != delivered.end();
    ASSERT_EQ(result.rgb[y * 3], isWhite ? 255 : 0) << y;
  }
}

TEST(AreaScaler, AveragesAWholeRowOf65535) {
  StoredPicture row = randomPicture(65535, 1, 11);
  double sum[3] = {};
  // Sums each channel directly, i % 3 choosing it, so this expected value does not depend on
  // referenceScale.
  for (std::size_t i = 0; i < row.rgb.size(); ++i) sum[i % 3] += row.rgb[i];
  const StoredPicture result = scale(row, 1, 1);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(result.rgb[c], std::floor(sum[c] / 65535 + 0.5)) << c;
}


// Transparency kept: a picture of red, green, blue, alpha bytes.
struct RgbaPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* row(int y) const { return &rgba[static_cast<std::size_t>(y) * width * 4]; }
};

// Alpha 0 and 255 common, as in icons, and every value between.
RgbaPicture randomRgbaPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  RgbaPicture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (std::size_t i = 0; i < picture.rgba.size(); ++i) {
    const std::uint8_t value = static_cast<std::uint8_t>(random());
    // Colours are kept as drawn. An alpha below 64 becomes 0 and one above 192 becomes 255, about
    // a quarter of the pixels each; the partial values left are 64 to 192. Transparent pixels keep
    // a random colour, which must not leak into the result.
    picture.rgba[i] = i % 4 != 3 ? value : value < 64 ? 0 : value > 192 ? 255 : value;
  }
  return picture;
}

StoredPicture scaleKeeping(const RgbaPicture& source, int width, int height, std::vector<int> order = {}) {
  if (order.empty()) {
    order.resize(source.height);
    std::iota(order.begin(), order.end(), 0);
  }
  // The counterpart of scale() for pictures with alpha: the same handling of the order, but a
  // scaler that keeps transparency and is fed RGBA rows.
  AreaScaler scaler(width, height, platform::Transparency::kept);
  EXPECT_TRUE(scaler.keepsTransparency());
  EXPECT_TRUE(scaler.begin(source.width, source.height));
  for (int y : order) scaler.putRgbaRow(y, source.row(y), source.width);
  return scaler.result();
}

// Alpha the plain mean, the colour weighted by alpha, (0, 0, 0, 0) where the alpha rounds to 0.
StoredPicture referenceScaleKeeping(const RgbaPicture& source, int width, int height) {
  const std::size_t pixels = static_cast<std::size_t>(width) * height;
  StoredPicture target{width, height, std::vector<std::uint8_t>(pixels * 3), std::vector<std::uint8_t>(pixels)};
  const double area = double(source.width) * source.height;
  for (int ty = 0; ty < height; ++ty)
    for (int tx = 0; tx < width; ++tx) {
      // Entries 0 to 2 collect colour times alpha and entry 3 the alpha itself, all with the same
      // area weights.
      double sums[4] = {};
      for (int sy = 0; sy < source.height; ++sy)
        for (int sx = 0; sx < source.width; ++sx) {
          const double weight = overlap(sx, source.width, tx, width) * overlap(sy, source.height, ty, height);
          const std::uint8_t* p = source.row(sy) + 4 * sx;
          for (int c = 0; c < 3; ++c) sums[c] += weight * p[c] * p[3];
          sums[3] += weight * p[3];
        }
      const std::size_t at = static_cast<std::size_t>(ty) * width + tx;
      target.alpha[at] = static_cast<std::uint8_t>(std::floor(sums[3] / area + 0.5));
      // Leaves the colour at 0, 0, 0. This also covers a mean above 0 but below 0.5, and it keeps
      // a fully transparent area from dividing 0 by 0 below.
      if (target.alpha[at] == 0) continue;
      // Divided by the sum of the alpha and not by the area, so transparent pixels neither darken
      // nor tint the colour.
      for (int c = 0; c < 3; ++c) target.rgb[3 * at + c] = static_cast<std::uint8_t>(std::floor(sums[c] / sums[3] + 0.5));
    }
  return target;
}

TEST(AreaScalerKeepingTransparency, MatchesTheReferenceForManySizesAndOrders) {
  struct Case {
    int sourceWidth, sourceHeight, targetWidth, targetHeight;
  };
  const Case cases[] = {{48, 48, 32, 32}, {100, 37, 32, 32}, {37, 100, 32, 32}, {7, 5, 32, 32},
                        {33, 31, 32, 32}, {1, 300, 32, 32},  {300, 1, 32, 32},  {65, 97, 3, 7},
                        {5, 3, 4, 2},     {1100, 3, 1, 1},   {4000, 3, 32, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to " << c.targetWidth << "x"
                                    << c.targetHeight);
    const RgbaPicture source = randomRgbaPicture(c.sourceWidth, c.sourceHeight, c.sourceWidth * 7 + c.sourceHeight);
    const StoredPicture expected = referenceScaleKeeping(source, c.targetWidth, c.targetHeight);
    std::vector<int> reversed(source.height);
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    // The empty order stands for all rows from the top, as scaleKeeping fills it in. Both orders
    // must match one and the same reference.
    for (const std::vector<int>& order : {std::vector<int>{}, reversed}) {
      const StoredPicture scaled = scaleKeeping(source, c.targetWidth, c.targetHeight, order);
      EXPECT_EQ(scaled.alpha, expected.alpha);
      EXPECT_EQ(scaled.rgb, expected.rgb);
    }
  }
}

// At its own size every pixel comes back, its alpha too; one of alpha 0 as (0, 0, 0, 0).
TEST(AreaScalerKeepingTransparency, CopiesAPictureOfTheTargetSizeExactly) {
  RgbaPicture source = randomRgbaPicture(32, 32, 5);
  const StoredPicture scaled = scaleKeeping(source, 32, 32);
  for (std::size_t i = 0; i < 32 * 32; ++i) {
    const std::uint8_t* p = &source.rgba[4 * i];
    ASSERT_EQ(scaled.alpha[i], p[3]) << i;
    // The source has random colours under alpha 0, so this also checks that they are cleared and
    // not copied.
    for (int c = 0; c < 3; ++c) ASSERT_EQ(scaled.rgb[3 * i + c], p[3] == 0 ? 0 : p[c]) << i;
  }
}

// Half an edge pixel covered: the icon's colour at half alpha, nothing of the colour stored under
// the transparent half.
TEST(AreaScalerKeepingTransparency, AHalfCoveredPixelTakesTheIconsColour) {
  // The second pixel is white with alpha 0. The alpha is 255 / 2 = 127.5, rounded to 128, and red
  // is (10 x 255 + 255 x 0) / 255 = 10, where a plain mean would give 133.
  const RgbaPicture source{2, 1, {10, 200, 30, 255, 255, 255, 255, 0}};
  const StoredPicture scaled = scaleKeeping(source, 1, 1);
  EXPECT_EQ(scaled.alpha, std::vector<std::uint8_t>{128});
  EXPECT_EQ(scaled.rgb, (std::vector<std::uint8_t>{10, 200, 30}));
}

// Rows of every form reach the kept sums as opaque pixels, but for (255, 0, 255) when keyed; rows
// never delivered are opaque black.
TEST(AreaScalerKeepingTransparency, OpaqueRowsAreOpaqueAndTheKeyColourTransparentWhenKeyed) {
  const std::uint8_t keyAndGreen[] = {255, 0, 255, 0, 255, 0};
  struct Case {
    const char* name;
    platform::Transparency transparency;
    std::vector<std::uint8_t> alpha, rgb;
  };
  // The same two pixels under both modes: with kept, the key colour is an ordinary opaque colour;
  // with keptAndKeyed, it turns into alpha 0 with its colour cleared, and green is untouched.
  const Case cases[] = {
      {"kept", platform::Transparency::kept, {255, 255}, {255, 0, 255, 0, 255, 0}},
      {"keyed", platform::Transparency::keptAndKeyed, {0, 255}, {0, 0, 0, 0, 255, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int form = 0; form < 3; ++form) {
      AreaScaler scaler(2, 1, c.transparency);
      ASSERT_TRUE(scaler.begin(2, 1));
      platform::PaletteColours palette{};
      std::copy(keyAndGreen, keyAndGreen + 6, palette.begin());
      const std::uint8_t indexes[] = {0, 1};
      // The same bytes as keyAndGreen, since both colours read the same with red and blue swapped.
      const std::uint8_t blueFirst[] = {255, 0, 255, 0, 255, 0};
      if (form == 0) scaler.putRow(0, keyAndGreen);
      if (form == 1) scaler.putIndexedRow(0, indexes, 2, palette);
      if (form == 2) scaler.putBlueGreenRedRow(0, blueFirst, 2);
      const StoredPicture scaled = scaler.result();
      EXPECT_EQ(scaled.alpha, c.alpha) << form;
      EXPECT_EQ(scaled.rgb, c.rgb) << form;
    }
  }
  // A missing row counts as opaque black here, not as transparent, even though the scaler is
  // keyed.
  AreaScaler nothingDelivered(2, 1, platform::Transparency::keptAndKeyed);
  ASSERT_TRUE(nothingDelivered.begin(5, 5));
  const StoredPicture black = nothingDelivered.result();
  EXPECT_EQ(black.alpha, std::vector<std::uint8_t>(2, 255));
  EXPECT_EQ(black.rgb, std::vector<std::uint8_t>(6, 0));
}

// 255 x 255 in every held sum of one target row of 65535 source rows: the most a 32-bit held sum
// takes.
TEST(AreaScalerKeepingTransparency, TheTallestPictureDoesNotOverflow) {
  const int width = 3, height = 65535;
  const std::vector<std::uint8_t> white(static_cast<std::size_t>(width) * 4, 255);
  AreaScaler scaler(1, 1, platform::Transparency::kept);
  ASSERT_TRUE(scaler.begin(width, height));
  // The same white row each time, 3 pixels wide to keep the test quick. The colour times alpha sum
  // of a column reaches 65025 x 65535 = 4261413375, just below the 4294967295 that 32 bits hold.
  for (int y = 0; y < height; ++y) scaler.putRgbaRow(y, white.data(), width);
  const StoredPicture result = scaler.result();
  EXPECT_EQ(result.alpha, std::vector<std::uint8_t>{255});
  EXPECT_EQ(result.rgb, (std::vector<std::uint8_t>{255, 255, 255}));
}

// Interlaced pictures: Adam7's passes, each from its first row and column in steps.
struct Pass {
  int firstRow, firstColumn, rowStep, columnStep;
};
constexpr Pass adam7[] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4}, {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};

platform::PassColumns columnsOf(const Pass& pass, int width) {
  return {pass.firstColumn, pass.columnStep, std::max(0, (width - pass.firstColumn + pass.columnStep - 1) / pass.columnStep)};
}

// A picture of whole rows of bytesPerPixel-byte pixels, given to the scaler as the rows of its
// first `passes` passes, each pass row's pixels gathered from the whole row.
void putPasses(platform::PassSink& sink, const std::vector<std::uint8_t>& picture, int width, int height,
               int bytesPerPixel, bool withAlpha, int passes = 7) {
  for (int p = 0; p < passes; ++p) {
    const platform::PassColumns columns = columnsOf(adam7[p], width);
    for (int y = adam7[p].firstRow; y < height && columns.count > 0; y += adam7[p].rowStep) {
      std::vector<std::uint8_t> pixels;
      for (int i = 0; i < columns.count; ++i) {
        const auto at = picture.begin() + (static_cast<std::ptrdiff_t>(y) * width + columns.first + i * columns.step) * bytesPerPixel;
        pixels.insert(pixels.end(), at, at + bytesPerPixel);
      }
      sink.putPassRow(y, pixels.data(), columns, withAlpha);
    }
  }
}

// What the first `passes` passes leave of a picture: their pixels, zero elsewhere; and whether
// each row is reached by any of them.
std::vector<std::uint8_t> leftByPasses(const std::vector<std::uint8_t>& picture, int width, int height,
                                       int bytesPerPixel, int passes, std::vector<bool>& rowsReached) {
  std::vector<std::uint8_t> left(picture.size(), 0);
  rowsReached.assign(height, false);
  for (int p = 0; p < passes; ++p)
    for (int y = adam7[p].firstRow; y < height; y += adam7[p].rowStep)
      for (int x = adam7[p].firstColumn; x < width; x += adam7[p].columnStep) {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * bytesPerPixel;
        std::copy_n(&picture[at], bytesPerPixel, &left[at]);
        rowsReached[y] = true;
      }
  return left;
}

// An RGB picture as the kept sums take it: opaque, but for the key colour when keyed.
std::vector<std::uint8_t> withAlphaAsKept(const std::vector<std::uint8_t>& rgb, platform::Transparency transparency) {
  std::vector<std::uint8_t> rgba;
  for (std::size_t at = 0; at < rgb.size(); at += 3) {
    const bool key = rgb[at] == 255 && rgb[at + 1] == 0 && rgb[at + 2] == 255;
    rgba.insert(rgba.end(), {rgb[at], rgb[at + 1], rgb[at + 2]});
    rgba.push_back(key && transparency == platform::Transparency::keptAndKeyed ? 0 : 255);
  }
  return rgba;
}

// Every pass, or the first few (as a file cut short gives them), sums to what whole rows sum to:
// the pixels the passes brought, zero between them (so transparent where transparency is kept,
// an RGB picture's pixels too), and rows no pass reached not delivered. Heights up to 600 hold
// more rows in one target row than a held sum of bytes may take at once.
TEST(AreaScaler, PassRowsGiveTheMeansOfWholeRows) {
  struct Case {
    int sourceWidth, sourceHeight, targetWidth, targetHeight;
  };
  const Case cases[] = {{100, 37, 32, 32}, {37, 100, 32, 32}, {7, 5, 32, 32}, {65, 97, 3, 7},
                        {1, 9, 1, 2},      {9, 1, 2, 1},      {5, 600, 1, 2}, {1100, 3, 1, 1}};
  const platform::Transparency transparencies[] = {platform::Transparency::ignored, platform::Transparency::kept,
                                                   platform::Transparency::keptAndKeyed};
  for (const Case& c : cases)
    for (platform::Transparency transparency : transparencies)
      for (bool withAlpha : {false, true})
        for (int passes : {7, 6, 3, 1}) {
          if (withAlpha && transparency == platform::Transparency::ignored) continue;
          SCOPED_TRACE(testing::Message() << c.sourceWidth << "x" << c.sourceHeight << " to " << c.targetWidth << "x"
                                          << c.targetHeight << ", transparency " << int(transparency)
                                          << (withAlpha ? ", RGBA" : ", RGB") << ", passes " << passes);
          const int bytesPerPixel = withAlpha ? 4 : 3;
          std::vector<std::uint8_t> picture = withAlpha ? randomRgbaPicture(c.sourceWidth, c.sourceHeight, 9).rgba
                                                        : randomPicture(c.sourceWidth, c.sourceHeight, 9).rgb;
          if (!withAlpha) std::copy_n(std::begin({255, 0, 255}), 3, picture.begin());  // the key colour
          AreaScaler byPasses(c.targetWidth, c.targetHeight, transparency);
          ASSERT_TRUE(byPasses.begin(c.sourceWidth, c.sourceHeight));
          putPasses(byPasses, picture, c.sourceWidth, c.sourceHeight, bytesPerPixel, withAlpha, passes);
          const bool rgbaRows = transparency != platform::Transparency::ignored;
          const int rowPixelBytes = rgbaRows ? 4 : 3;
          std::vector<bool> rowsReached;
          const std::vector<std::uint8_t> left =
              leftByPasses(rgbaRows && !withAlpha ? withAlphaAsKept(picture, transparency) : picture, c.sourceWidth,
                           c.sourceHeight, rowPixelBytes, passes, rowsReached);
          AreaScaler byRows(c.targetWidth, c.targetHeight, transparency);
          ASSERT_TRUE(byRows.begin(c.sourceWidth, c.sourceHeight));
          for (int y = 0; y < c.sourceHeight; ++y) {
            const std::uint8_t* row = &left[static_cast<std::size_t>(y) * c.sourceWidth * rowPixelBytes];
            if (!rowsReached[y]) continue;
            if (rgbaRows) byRows.putRgbaRow(y, row, c.sourceWidth);
            else byRows.putRow(y, row);
          }
          const StoredPicture expected = byRows.result(), scaled = byPasses.result();
          EXPECT_EQ(scaled.rgb, expected.rgb);
          EXPECT_EQ(scaled.alpha, expected.alpha);
        }
}

// Without transparency kept, RGBA rows lose their alpha and count with their stored colours.
TEST(AreaScaler, DropsTheAlphaOfRgbaRows) {
  // The first pixel has alpha 0 but a colour other than black, so weighting by alpha or clearing
  // it would change the result.
  const std::uint8_t rgba[] = {10, 20, 30, 0, 50, 60, 70, 255};
  AreaScaler scaler(2, 1);
  EXPECT_FALSE(scaler.keepsTransparency());
  ASSERT_TRUE(scaler.begin(2, 1));
  scaler.putRgbaRow(0, rgba, 2);
  const StoredPicture result = scaler.result();
  // A scaler that does not keep transparency returns no alpha bytes at all, rather than a plane
  // filled with 255.
  EXPECT_TRUE(result.alpha.empty());
  EXPECT_EQ(result.rgb, (std::vector<std::uint8_t>{10, 20, 30, 50, 60, 70}));
}

}  // namespace
