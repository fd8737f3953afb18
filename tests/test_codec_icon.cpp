// The icon and cursor reader: which entry is taken, entries of every depth and PNG entries, a
// cursor, directories that lie about their entries and directories longer than a read block. And
// the block reader's part in that: two readers over one open file.
#include <gtest/gtest.h>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_store.h"
#include "support/codec_testing.h"

namespace {

using platform::iconReader;
using platform::PictureError;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;
using testing_support::putLittleEndian;

// A colour per pixel that differs with the entry's size, so the entry taken shows.
std::uint32_t colourAt(int side, int x, int y) { return ((x * 7 + side) & 0xFF) | ((y * 5) & 0xFF) << 8 | (side * 3 & 0xFF) << 16; }

// An entry's bitmap: a bitmap file less its 14-byte file header, its info header of twice the
// height, the colours bottom row first, then an AND mask of ones (which must play no part).
Bytes bitmapEntry(int width, int height, int bits) {
  using namespace testing_support;
  std::vector<std::uint32_t> palette, values;
  for (int i = 0; bits <= 8 && i < 1 << bits; ++i)
    palette.push_back(std::uint32_t(i * 17 & 0xFF) | std::uint32_t(255 - i) << 8 | std::uint32_t(i * 40 & 0xFF) << 16);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)  // a 32-bit pixel's fourth byte is 0, fully transparent: the colour still counts
      values.push_back(bits <= 8 ? std::uint32_t((x + y) % (1 << bits)) : asBlueGreenRed({colourAt(width, x, y)})[0]);
  const Bytes mask(static_cast<std::size_t>((width + 31) / 32 * 4 * height), 0xFF);
  Bytes entry = bitmap({.width = width, .height = 2 * height, .bits = bits, .palette = palette,
                        .data = followedBy(packedRows(width, height, bits, values), mask)});
  entry.erase(entry.begin(), entry.begin() + 14);
  return entry;
}

// The colour an entry of `bits` gives at (x, y).
std::uint32_t expectedAt(int width, int bits, int x, int y) {
  if (bits > 8) return colourAt(width, x, y);
  const int i = (x + y) % (1 << bits);
  return std::uint32_t(i * 17 & 0xFF) | std::uint32_t(255 - i) << 8 | std::uint32_t(i * 40 & 0xFF) << 16;
}

Bytes pngEntry(int side) {
  using namespace testing_support;
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(side), 0x336699);
  return pngFromChunks({pngHeaderChunk(side, side, false), pngChunk("IDAT", zlibCompressed(plainPngRows(side, rows))),
                        pngChunk("IEND", {})});
}

struct Entry {
  int side;  // the directory's width and height (0 means 256)
  Bytes data;
};

// A directory of the entries, then their data in order. `type` 1 is an icon, 2 a cursor.
Bytes iconFile(const std::vector<Entry>& entries, int type = 1) {
  Bytes out(6 + 16 * entries.size(), 0);
  putLittleEndian(out, 2, static_cast<std::uint32_t>(type), 2);
  putLittleEndian(out, 4, static_cast<std::uint32_t>(entries.size()), 2);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::size_t record = 6 + 16 * i;
    out[record] = out[record + 1] = std::uint8_t(entries[i].side);
    putLittleEndian(out, record + 4, type == 2 ? 3 : 1, 2);   // planes, or the hot spot's x
    putLittleEndian(out, record + 6, type == 2 ? 9 : 0, 2);   // depth (often 0), or the hot spot's y
    putLittleEndian(out, record + 8, static_cast<std::uint32_t>(entries[i].data.size()), 4);
    putLittleEndian(out, record + 12, static_cast<std::uint32_t>(out.size()), 4);
    out.insert(out.end(), entries[i].data.begin(), entries[i].data.end());
  }
  return out;
}

// An entry whose AND mask marks the pixels where (x + y) % 3 == 0 transparent, and whose 32-bit
// pixels, if any, have the alpha given (all of them the same).
Bytes maskedEntry(int width, int height, int bits, std::uint8_t alpha) {
  using namespace testing_support;
  Bytes entry = bitmapEntry(width, height, bits);
  const std::size_t maskStride = static_cast<std::size_t>((width + 31) / 32 * 4);
  const std::size_t maskAt = entry.size() - maskStride * height;
  std::fill(entry.begin() + static_cast<std::ptrdiff_t>(maskAt), entry.end(), 0);
  for (int row = 0; row < height; ++row)
    for (int x = 0; x < width; ++x)
      if ((x + (height - 1 - row)) % 3 == 0) entry[maskAt + row * maskStride + x / 8] |= std::uint8_t(0x80 >> x % 8);
  if (bits == 32)
    for (std::size_t at = 40 + 3; at < maskAt; at += 4) entry[at] = alpha;
  return entry;
}

// For a sink that keeps transparency: a 32-bit entry's alpha where any pixel has some, else the
// AND mask, which an entry of any other depth always has.
TEST(IconReader, GivesAlphaOrTheMaskToASinkThatKeepsIt) {
  struct Case {
    const char* name;
    int bits;
    std::uint8_t alpha;  // of every 32-bit pixel
    bool fromMask;
  };
  const Case cases[] = {{"4-bit, the mask", 4, 0, true},
                        {"24-bit, the mask", 24, 0, true},
                        {"32-bit, alpha all 0: the mask", 32, 0, true},
                        {"32-bit, alpha 77: the alpha", 32, 77, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> pixels =
        testing_support::decodeKeepingTransparency(iconReader, iconFile({{5, maskedEntry(5, 3, c.bits, c.alpha)}}));
    ASSERT_EQ(pixels.size(), 15u);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) {
        const std::uint32_t alpha = c.fromMask ? ((x + y) % 3 == 0 ? 0 : 255) : c.alpha;
        EXPECT_EQ(pixels[y * 5 + x], expectedAt(5, c.bits, x, y) | alpha << 24) << x << ", " << y;
      }
  }
}

TEST(IconReader, TakesTheRightEntryAndReadsItExactly) {
  struct Case {
    const char* name;
    Bytes file;
    int width, height, bits;  // of the entry that must be taken
  };
  const Case cases[] = {
      {"16, 32 and 48: the 32", iconFile({{16, bitmapEntry(16, 16, 24)}, {32, bitmapEntry(32, 32, 24)}, {48, bitmapEntry(48, 48, 24)}}), 32, 32, 24},
      {"two 32s: the deeper", iconFile({{32, bitmapEntry(32, 32, 4)}, {32, bitmapEntry(32, 32, 32)}, {32, bitmapEntry(32, 32, 8)}}), 32, 32, 32},
      {"16 and 48: the 48", iconFile({{16, bitmapEntry(16, 16, 24)}, {48, bitmapEntry(48, 48, 24)}}), 48, 48, 24},
      {"48 and 64: the smaller", iconFile({{64, bitmapEntry(64, 64, 24)}, {48, bitmapEntry(48, 48, 24)}}), 48, 48, 24},
      {"16 and 24: the larger", iconFile({{16, bitmapEntry(16, 16, 24)}, {24, bitmapEntry(24, 24, 8)}}), 24, 24, 8},
      {"1-bit", iconFile({{3, bitmapEntry(3, 2, 1)}}), 3, 2, 1},
      {"4-bit", iconFile({{3, bitmapEntry(3, 2, 4)}}), 3, 2, 4},
      {"8-bit", iconFile({{3, bitmapEntry(3, 2, 8)}}), 3, 2, 8},
      {"24-bit", iconFile({{3, bitmapEntry(3, 2, 24)}}), 3, 2, 24},
      {"32-bit, fully transparent", iconFile({{3, bitmapEntry(3, 2, 32)}}), 3, 2, 32},
      {"a cursor", iconFile({{16, bitmapEntry(16, 16, 8)}, {32, bitmapEntry(32, 32, 24)}}, 2), 32, 32, 24},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(iconReader, testCase.file, out);
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    ASSERT_EQ(out.sink.width, testCase.width);
    ASSERT_EQ(out.sink.height, testCase.height);
    for (int y = 0; y < testCase.height; ++y)
      for (int x = 0; x < testCase.width; ++x)
        ASSERT_EQ(out.sink.pixel(x, y), expectedAt(testCase.width, testCase.bits, x, y)) << x << ", " << y;
  }
}

TEST(IconReader, ReadsPngEntries) {
  Decoded out;
  decodeBytes(iconReader, iconFile({{16, bitmapEntry(16, 16, 8)}, {0, pngEntry(256)}}), out);
  ASSERT_TRUE(out.status.ok()) << int(out.header.error);
  EXPECT_EQ(out.sink.width, 256);
  EXPECT_EQ(out.sink.height, 256);
  EXPECT_EQ(out.sink.pixel(255, 255), 0x336699u);
}

// Through the store, as the import loads it: offered before the decoders, a 32 x 32 entry lands in
// the slot pixel for pixel.
TEST(IconReader, ThirtyTwoEntryFillsTheSlotPixelForPixel) {
  testing_support::TempFile file(iconFile({{16, bitmapEntry(16, 16, 24)}, {32, bitmapEntry(32, 32, 24)}}));
  ASSERT_TRUE(platform::loadPicture(0, file.path()).ok());
  ASSERT_TRUE(platform::resizePicture(0, 32, 32).ok());
  const platform::StoredPicture* slot = platform::pictureForDrawing(0);
  ASSERT_NE(slot, nullptr);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_EQ(testing_support::storedPixel(*slot, x, y), colourAt(32, x, y)) << x << ", " << y;
  platform::releasePictures();
}

TEST(IconReader, DirectoriesThatLie) {
  Bytes pastTheEnd = iconFile({{32, bitmapEntry(32, 32, 24)}});
  putLittleEndian(pastTheEnd, 6 + 12, 1u << 30, 4);
  Bytes countTooLarge = iconFile({{32, bitmapEntry(32, 32, 24)}});
  putLittleEndian(countTooLarge, 4, 60000, 2);
  Bytes cutShort = iconFile({{32, bitmapEntry(32, 32, 24)}});
  cutShort.resize(cutShort.size() / 2);
  struct Case {
    const char* name;
    Bytes file;
    PictureError error;
  };
  const Case cases[] = {
      {"the only entry past the file's end", pastTheEnd, PictureError::badHeader},
      {"a count that cannot fit", countTooLarge, PictureError::badHeader},
      {"an entry that is no bitmap", iconFile({{32, Bytes(64, 0x41)}}), PictureError::badBitmap},
      {"an entry cut short", cutShort, PictureError::none},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(iconReader, testCase.file, out);
    EXPECT_EQ(out.header.error, testCase.error);
  }
  // No entries: not an icon, so that a TGA file (which may start 00 00 02 00 00 00) still reaches
  // the TGA reader.
  EXPECT_FALSE(testing_support::recognised(iconReader, iconFile({})));
}

// The directory is read with one block reader and each entry's start with another, over the same
// open file: a directory of more than 16384 entries fills the directory's block more than once.
TEST(IconReader, DirectoriesLongerThanAReadBlock) {
  struct Case {
    std::size_t entries;
    std::size_t chosen;  // the one 32 x 32 entry; every other is 16 x 16
  };
  constexpr std::size_t perBlock = platform::FileReader::blockSize / 16;
  const Case cases[] = {
      {.entries = perBlock, .chosen = perBlock - 1},
      {.entries = perBlock + 1, .chosen = perBlock},
      {.entries = perBlock + 16, .chosen = perBlock + 15},
      {.entries = 65535, .chosen = 3 * perBlock + 7},
  };
  const Bytes small = bitmapEntry(16, 16, 24), wanted = bitmapEntry(32, 32, 24);
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.entries);
    Bytes file(6 + 16 * testCase.entries, 0);
    putLittleEndian(file, 2, 1, 2);
    putLittleEndian(file, 4, static_cast<std::uint32_t>(testCase.entries), 2);
    const std::size_t smallAt = file.size(), wantedAt = smallAt + small.size();
    for (std::size_t i = 0; i < testCase.entries; ++i) {
      const bool isWanted = i == testCase.chosen;
      const std::size_t record = 6 + 16 * i;
      file[record] = file[record + 1] = isWanted ? 32 : 16;
      putLittleEndian(file, record + 8, static_cast<std::uint32_t>(isWanted ? wanted.size() : small.size()), 4);
      putLittleEndian(file, record + 12, static_cast<std::uint32_t>(isWanted ? wantedAt : smallAt), 4);
    }
    file.insert(file.end(), small.begin(), small.end());
    file.insert(file.end(), wanted.begin(), wanted.end());
    Decoded out;
    decodeBytes(iconReader, file, out);
    ASSERT_TRUE(out.status.ok()) << int(out.header.error) << ", " << int(out.status.error);
    ASSERT_EQ(out.sink.width, 32);
    ASSERT_EQ(out.sink.height, 32);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(out.sink.pixel(x, y), colourAt(32, x, y)) << x << ", " << y;
  }
}

// Each reader reads from its own place in the file, whatever the other read last: reads taken in
// turn, each reader crossing its block's end more than once.
TEST(FileReader, TwoReadersOverOneFileEachReadTheirOwnBytes) {
  constexpr std::size_t blockSize = platform::FileReader::blockSize;
  Bytes bytes(3 * blockSize + 1000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
  testing_support::OpenedFile file(bytes);
  ASSERT_EQ(file.error, PictureError::none);
  struct Turn {
    std::uint64_t start;
    std::size_t chunk;  // read at a time
    std::uint64_t skipEvery = 0;  // a chunk skipped after every that many read, 0 for none
  };
  const Turn turns[] = {{.start = 0, .chunk = 4096}, {.start = blockSize / 2 + 3, .chunk = 1500, .skipEvery = 7}};
  platform::FileReader first(file.picture, turns[0].start, bytes.size());
  platform::FileReader second(file.picture, turns[1].start, bytes.size());
  platform::FileReader* readers[] = {&first, &second};
  std::uint64_t at[] = {turns[0].start, turns[1].start};
  std::uint64_t chunksRead[] = {0, 0};
  Bytes out;
  for (bool going = true; going;) {
    going = false;
    for (int r = 0; r < 2; ++r) {
      if (at[r] >= bytes.size()) continue;
      going = true;
      const Turn& turn = turns[r];
      const std::size_t expected = static_cast<std::size_t>(std::min<std::uint64_t>(turn.chunk, bytes.size() - at[r]));
      if (turn.skipEvery != 0 && ++chunksRead[r] % turn.skipEvery == 0) {
        ASSERT_TRUE(readers[r]->skip(expected));
      } else {
        out.assign(turn.chunk, 0);
        ASSERT_EQ(readers[r]->readUpTo(out.data(), turn.chunk), expected) << "reader " << r << " at " << at[r];
        ASSERT_TRUE(std::equal(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(expected), bytes.begin() + static_cast<std::ptrdiff_t>(at[r])))
            << "reader " << r << " at " << at[r];
      }
      at[r] += expected;
      ASSERT_EQ(readers[r]->position(), at[r] - turn.start);
    }
  }
  for (platform::FileReader* reader : readers) EXPECT_EQ(reader->ensure(1), 0u);
}

}  // namespace
