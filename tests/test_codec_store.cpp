// The picture store: where each file goes (the bitmap reader alone for "BM", else the readers in
// their order, then the test's own in the order added), why a load fails, deferred decodes that
// the resize or a drawing pass completes, the limits and the sentences for the user. Added readers
// stay for the whole process, so every test adds the same ones in the same order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <set>
#include <filesystem>

#include "platform/codecs/picture_store.h"
#include "support/codec_testing.h"

namespace {

using platform::DecodeHint;
using platform::PictureError;
using platform::PictureFile;
using platform::PictureSink;
using platform::PictureStatus;
using testing_support::Bytes;
using testing_support::picture3x2;
using testing_support::storedPixel;
using testing_support::TempFile;

// Fake readers for files that start with their two-letter tag, then the width and height as
// 16-bit values. They deliver pixel (x, y) as red x, green y, blue the reader's own colour, and
// record what they were asked to do.
struct FakeLog {
  // Both fakes add to these counts, so they tell how often a fake was asked, not which one; the
  // blue of the pixels tells that. lastHint holds the hint of the latest decode alone.
  int headersRead = 0, decodes = 0;
  DecodeHint lastHint;
};
FakeLog fakeLog;

// Compares exactly two bytes, so the tag's terminating zero plays no part.
bool startsWith(const PictureFile& file, const char* tag) {
  return std::memcmp(file.head, tag, 2) == 0;
}
// Low byte first: a width of 300 is stored as 44, 1 and comes back as 44 | 1 << 8 = 300.
int fakeWidth(const PictureFile& file) { return file.head[2] | file.head[3] << 8; }
int fakeHeight(const PictureFile& file) { return file.head[4] | file.head[5] << 8; }

// The status of the size check becomes the result of the load, which is how a test sees the file's
// width and height before a decode. It applies the limit for files, not the lower one for held
// pictures.
PictureStatus readFakeHeader(PictureFile& file) {
  ++fakeLog.headersRead;
  return platform::checkPictureSize(fakeWidth(file), fakeHeight(file));
}

// The blue value is a template argument, so each fake gets a decode function of its own with the
// same signature and no state to pass in.
template <std::uint8_t blue>
PictureStatus decodeFake(PictureFile& file, const DecodeHint& hint, PictureSink& sink) {
  // Counted before either early return, so a decode that fails is counted too.
  ++fakeLog.decodes;
  fakeLog.lastHint = hint;
  const int width = fakeWidth(file), height = fakeHeight(file);
  // Byte 6 is the mark that fakeFile writes. readFakeHeader does not look at it, so such a file
  // loads well and fails only once its pixels are wanted.
  if (file.head[6] == 'X') return {PictureError::badHeader};  // a decode that fails
  // The sink must accept the size before a row is sent. If it declines, the reason reported is the
  // sink's own, together with the size it declined.
  if (!sink.begin(width, height)) return {sink.refusal(), width, height};
  // The whole row is filled with blue once; the loops below overwrite red and green only, so each
  // third byte keeps the reader's colour.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3, blue);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The casts keep the low eight bits, so coordinates repeat from 256 on: x = 299 gives red
      // 43.
      row[3 * x] = static_cast<std::uint8_t>(x);
      row[3 * x + 1] = static_cast<std::uint8_t>(y);
    }
    // One buffer serves all rows, so a sink has to use or copy the bytes before it returns.
    sink.putRow(y, row.data());
  }
  return {PictureError::none, width, height};
}

// "ZZ" files go to the first fake; the second also takes "ZZ" but, added later, gets only
// "ZY". Neither may ever see a file that starts with "BM".
const platform::PictureReader firstFake = {
    .recognises = [](const PictureFile& file) { return startsWith(file, "ZZ") || startsWith(file, "BM"); },
    .readHeader = readFakeHeader,
    .decode = decodeFake<10>};
const platform::PictureReader secondFake = {
    .recognises = [](const PictureFile& file) { return startsWith(file, "ZZ") || startsWith(file, "ZY"); },
    .readHeader = readFakeHeader,
    .decode = decodeFake<20>};

// Builds the seven bytes the fakes read. 8001 becomes 65, 31, since 31 * 256 + 65 = 8001; a side
// above 65535 would lose its upper bits here. The default mark gives a file that decodes.
Bytes fakeFile(const char* tag, int width, int height, char mark = ' ') {
  return {std::uint8_t(tag[0]),     std::uint8_t(tag[1]), std::uint8_t(width),
          std::uint8_t(width >> 8), std::uint8_t(height), std::uint8_t(height >> 8),
          std::uint8_t(mark)};
}

// Gives each test the same readers, a zeroed log and, through TearDown, a store without pictures
// left by the test before.
class PictureStore : public testing::Test {
 protected:
  // Runs before each test, while the readers outlast a test. From the second test on, all three
  // calls are therefore repeats, and the order must still be firstFake, then secondFake.
  void SetUp() override {
    platform::addPictureReaderForTesting(firstFake);
    platform::addPictureReaderForTesting(secondFake);
    platform::addPictureReaderForTesting(firstFake);  // again: keeps its first place
    // The log is global, so without this reset the exact counts the tests expect would include the
    // decodes of earlier tests.
    fakeLog = {};
  }
  void TearDown() override { platform::releasePictures(); }

  // The temporary file exists during loadPicture and is gone when the caller gets the status, so
  // later steps cannot go back to the path.
  PictureStatus load(int number, const Bytes& bytes) {
    TempFile file(bytes);
    return platform::loadPicture(number, file.path());
  }
};

TEST_F(PictureStore, RefusedLoadsSayWhyAndHoldNoPicture) {
  // In a TGA header byte 2 is the image type and byte 16 the bits per pixel. Setting them to 3 and
  // 8 declares greyscale; the pixel data stays as it was.
  Bytes greyscale = testing_support::encodeTga(3, 2, picture3x2);
  greyscale[2] = 3;
  greyscale[16] = 8;
  // Byte 12 is the low half of the width. The high half is already 0 for a width of 3, so clearing
  // this one byte makes the width 0.
  Bytes noWidth = testing_support::encodeTga(3, 2, picture3x2);
  noWidth[12] = 0;
  struct Case {
    const char* name;
    Bytes bytes;
    PictureError error;
  };
  const Case cases[] = {
      {"an empty file", {}, PictureError::notAPicture},
      {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, PictureError::notAPicture},
      {"BM and text", Bytes{'B', 'M', 'a', 'n', 'y', ' ', 't', 'e', 'x', 't'},
       PictureError::badBitmap},
      {"a greyscale TGA", greyscale, PictureError::unsupportedTga},
      {"a TGA of width 0", noWidth, PictureError::emptyPicture},
  };
  for (const Case& testCase : cases) {
    // A good picture goes into the same number first. The null pointer below then shows that a
    // refused load also drops what the number held, not just that nothing was added.
    ASSERT_TRUE(load(4, testing_support::encodeTga(3, 2, picture3x2)).ok());
    EXPECT_EQ(load(4, testCase.bytes).error, testCase.error) << testCase.name;
    EXPECT_EQ(platform::pictureForDrawing(4), nullptr) << testCase.name;
  }
  EXPECT_EQ(fakeLog.headersRead, 0);  // "BM" went to the bitmap reader alone
}

TEST_F(PictureStore, FilesThatCannotBeOpenedSayWhy) {
  TempFile file({1, 2, 3});
  const std::string folder = std::filesystem::path(file.path()).parent_path().string();
  EXPECT_EQ(platform::loadPicture(0, folder + "/missing.png").error, PictureError::fileMissing);
  EXPECT_EQ(platform::loadPicture(0, "").error, PictureError::fileMissing);
  EXPECT_EQ(platform::loadPicture(0, folder).error, PictureError::notRegularFile);
  // A name of 256 characters is one more than the 255 that common Linux file systems allow for a
  // single name.
  EXPECT_EQ(platform::loadPicture(0, folder + "/" + std::string(256, 'n')).error, PictureError::nameTooLong);
  const std::string loop = folder + "/loop.png";
  // The target is relative and names the link itself, so following it leads back to the link
  // without end.
  std::filesystem::create_symlink("loop.png", loop);
  EXPECT_EQ(platform::loadPicture(0, loop).error, PictureError::tooManyLinks);
  // Permission bits do not stop root, so the check below would fail there. It comes last so that
  // the skip costs none of the checks above.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  std::filesystem::permissions(file.path(), std::filesystem::perms::none);
  const PictureStatus denied = platform::loadPicture(0, file.path());
  EXPECT_EQ(denied.error, PictureError::accessDenied);
  EXPECT_EQ(platform::describePictureError(denied), "You do not have permission to read the file.");
}

TEST_F(PictureStore, ReadersAreOfferedFilesInTheOrderAdded) {
  ASSERT_TRUE(load(1, fakeFile("ZZ", 2, 1)).ok());
  ASSERT_TRUE(load(2, fakeFile("ZY", 2, 1)).ok());
  // Blue sits in bits 16 to 23 of a stored pixel, so the shift leaves the mark of the reader that
  // decoded it. Both fakes recognise "ZZ"; 20 here would mean the later one was asked first.
  EXPECT_EQ(storedPixel(*platform::pictureForDrawing(1), 1, 0) >> 16, 10u);
  EXPECT_EQ(storedPixel(*platform::pictureForDrawing(2), 1, 0) >> 16, 20u);
}

TEST_F(PictureStore, ALoadReadsTheHeaderAndDefersTheDecode) {
  // Both sides differ and the width needs its high byte, so swapped sides or a lost byte (300
  // would become 44) would show.
  const PictureStatus loaded = load(3, fakeFile("ZZ", 300, 200));
  EXPECT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.width, 300);
  EXPECT_EQ(loaded.height, 200);
  EXPECT_EQ(fakeLog.headersRead, 1);
  EXPECT_EQ(fakeLog.decodes, 0);
  // The file was removed with its TempFile: the deferred decode reads the file still open.
  const PictureStatus resized = platform::resizePicture(3, 32, 32);
  // The resize is the first step that needs pixels, so the one decode happens here, and the hint
  // carries the size asked for to the reader.
  EXPECT_TRUE(resized.ok());
  EXPECT_EQ(fakeLog.decodes, 1);
  EXPECT_EQ(fakeLog.lastHint.targetWidth, 32);
  EXPECT_EQ(fakeLog.lastHint.targetHeight, 32);
  const platform::StoredPicture* picture = platform::pictureForDrawing(3);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 32);
  EXPECT_EQ(picture->height, 32);
  // Still one: the drawing pass takes what the resize stored and does not decode again.
  EXPECT_EQ(fakeLog.decodes, 1);
}

TEST_F(PictureStore, ADrawingPassDecodesAtFullSize) {
  ASSERT_TRUE(load(0, fakeFile("ZZ", 5, 3)).ok());
  const platform::StoredPicture* picture = platform::pictureForDrawing(0);
  ASSERT_NE(picture, nullptr);
  // A target of 0 x 0 is how the hint says that no particular size is wanted.
  EXPECT_EQ(fakeLog.lastHint.targetWidth, 0);
  EXPECT_EQ(fakeLog.lastHint.targetHeight, 0);
  // The sizes are asserted, not just expected, because the loop below would read outside a smaller
  // picture.
  ASSERT_EQ(picture->width, 5);
  ASSERT_EQ(picture->height, 3);
  // The expected value is red x, green y, blue 10 from the low byte up: pixel (4, 2) must be
  // 0x0A0204.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(storedPixel(*picture, x, y), x | y << 8 | 10 << 16);
  // A second drawing pass gets the same picture at the same address, and the count below shows
  // that it cost no decode.
  EXPECT_EQ(platform::pictureForDrawing(0), picture);
  EXPECT_EQ(fakeLog.decodes, 1);
}

TEST_F(PictureStore, TgaPicturesLoadResizeAndDraw) {
  // Stored from the bottom right corner, so rows and columns both run backwards in the file; the
  // pixels must still come out from the top left.
  ASSERT_TRUE(
      load(0, testing_support::encodeTga(3, 2, picture3x2, {.runLength = true, .originIsTop = false, .originIsRight = true})).ok());
  const platform::StoredPicture* picture = platform::pictureForDrawing(0);
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(storedPixel(*picture, i % 3, i / 3), picture3x2[i]) << i;

  // With a single source pixel, scaling has nothing to blend it with, so all 1024 results can be
  // compared exactly.
  ASSERT_TRUE(load(1, testing_support::encodeTga(1, 1, {0x123456})).ok());
  ASSERT_TRUE(platform::resizePicture(1, 32, 32).ok());
  picture = platform::pictureForDrawing(1);
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 32 * 32; ++i) ASSERT_EQ(storedPixel(*picture, i % 32, i / 32), 0x123456u) << i;
}

TEST_F(PictureStore, A32x32PictureResizedTo32x32KeepsItsPixels) {
  std::vector<std::uint32_t> pixels(32 * 32);
  // Multiplying and masking gives neighbours unrelated colours, for example 0x3779B1 for i = 1, so
  // a shift or blur of even one pixel changes the result.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  ASSERT_TRUE(load(7, testing_support::encodeTga(32, 32, pixels)).ok());
  ASSERT_TRUE(platform::resizePicture(7, 32, 32).ok());
  const platform::StoredPicture* picture = platform::pictureForDrawing(7);
  ASSERT_NE(picture, nullptr);
  for (int i = 0; i < 32 * 32; ++i) ASSERT_EQ(storedPixel(*picture, i % 32, i / 32), pixels[i]) << i;
  // Resizing a decoded picture scales what it holds.
  ASSERT_TRUE(platform::resizePicture(7, 1, 1).ok());
  // Asked for again, since the pointer from before the resize belongs to the old 32 x 32 picture.
  picture = platform::pictureForDrawing(7);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 1);
  EXPECT_EQ(picture->height, 1);
}

// A picture too large to hold whole can still be resized, since the resize never holds it.
TEST_F(PictureStore, PicturesTooLargeToHoldAreRefusedOnlyForADrawingPass) {
  // 8001 x 8000 is 64,008,000 pixels: above the 64 million that may be held, but below the 256
  // million a file may have, so the load succeeds.
  ASSERT_TRUE(load(0, fakeFile("ZZ", 8001, 8000)).ok());
  EXPECT_EQ(platform::pictureForDrawing(0), nullptr);
  EXPECT_EQ(platform::resizePicture(0, 32, 32).error, PictureError::none);  // freed: nothing to do

  // The refused drawing pass emptied the number, so the file has to be loaded again before the
  // resize can be tried.
  ASSERT_TRUE(load(0, fakeFile("ZZ", 8001, 8000)).ok());
  ASSERT_TRUE(platform::resizePicture(0, 32, 32).ok());
  const platform::StoredPicture* picture = platform::pictureForDrawing(0);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 32);
}

TEST_F(PictureStore, FailedResizesFreeThePicture) {
  struct Case {
    const char* name;
    Bytes bytes;
    int width, height;
    PictureError error;
  };
  // The last three files are sound, so their errors can come only from the size asked for. 65536
  // is the first side past the limit.
  const Case cases[] = {
      {"a decode that fails", fakeFile("ZZ", 4, 4, 'X'), 32, 32, PictureError::badHeader},
      {"a size of 0", fakeFile("ZZ", 4, 4), 0, 32, PictureError::emptyPicture},
      {"a negative size", fakeFile("ZZ", 4, 4), 32, -1, PictureError::emptyPicture},
      {"a side over 65535", fakeFile("ZZ", 4, 4), 65536, 1, PictureError::tooLarge},
  };
  for (const Case& testCase : cases) {
    ASSERT_TRUE(load(2, testCase.bytes).ok()) << testCase.name;
    EXPECT_EQ(platform::resizePicture(2, testCase.width, testCase.height).error, testCase.error)
        << testCase.name;
    EXPECT_EQ(platform::pictureForDrawing(2), nullptr) << testCase.name;
  }
  // The same failing decode, now reached by a drawing pass. That call returns no status, so the
  // null pointer is the only sign of the failure.
  ASSERT_TRUE(load(2, fakeFile("ZZ", 4, 4, 'X')).ok());
  EXPECT_EQ(platform::pictureForDrawing(2), nullptr);
}

TEST_F(PictureStore, NumbersHoldingNoPictureIgnoreEverything) {
  // An empty number gives success, not an error, so ok() from a resize does not prove that there
  // is a picture to draw.
  EXPECT_TRUE(platform::resizePicture(9, 32, 32).ok());
  EXPECT_EQ(platform::pictureForDrawing(9), nullptr);
  platform::freePicture(9);
  ASSERT_TRUE(load(9, fakeFile("ZZ", 2, 2)).ok());
  // Two neighbouring numbers are filled so that freeing 9 can be seen to leave 10 alone, while
  // releasePictures empties both.
  ASSERT_TRUE(load(10, fakeFile("ZZ", 2, 2)).ok());
  platform::freePicture(9);
  EXPECT_EQ(platform::pictureForDrawing(9), nullptr);
  EXPECT_NE(platform::pictureForDrawing(10), nullptr);
  platform::releasePictures();
  EXPECT_EQ(platform::pictureForDrawing(10), nullptr);
}

// Every kind a load can fail with; a new kind belongs here.
const PictureError everyFailure[] = {
    PictureError::nameTooLong,   PictureError::noPixelData,
    PictureError::fileMissing,   PictureError::accessDenied,         PictureError::notRegularFile,
    PictureError::tooManyLinks,
    PictureError::unreadable,    PictureError::notAPicture,          PictureError::badBitmap,
    PictureError::bitmapHoldsJpegOrPng, PictureError::unsupportedBitmap, PictureError::badHeader,
    PictureError::badChecksum,   PictureError::unsupportedTga,       PictureError::unsupportedTgaDepth,
    PictureError::unsupportedJpeg, PictureError::emptyPicture,       PictureError::tooLarge,
    PictureError::tooLargeToLoad, PictureError::tooManyScans,        PictureError::outOfMemory,
    PictureError::fileTooLarge,  PictureError::badSvg,               PictureError::svgSupportMissing,
};

// One plain sentence a kind, no two alike, and the kinds that carry numbers say them.
TEST(PictureErrors, EachKindHasItsOwnSentence) {
  std::set<std::string> sentences;
  for (PictureError error : everyFailure) {
    SCOPED_TRACE(static_cast<int>(error));
    // After the kind come width, height, bits per pixel and bytes. All are filled in, so a kind
    // that states one of them has a value to print.
    const std::string sentence = platform::describePictureError({error, 70001, 3, 13, 384000000});
    // Must hold before front() and back() are used, which are undefined on an empty string.
    ASSERT_GT(sentence.size(), 1u);
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(sentence.front())) || std::isdigit(static_cast<unsigned char>(sentence.front())))
        << sentence;
    EXPECT_EQ(sentence.back(), '.') << sentence;
    // insert reports false in second when the set already holds the sentence, which is how a
    // duplicate is found.
    EXPECT_TRUE(sentences.insert(sentence).second) << "said for another kind too: " << sentence;
  }
  EXPECT_NE(platform::describePictureError({PictureError::tooLarge, 70001, 3}).find("70001 x 3"), std::string::npos);
  EXPECT_NE(platform::describePictureError({PictureError::unsupportedTgaDepth, 3, 2, 13}).find(" 13 bits"), std::string::npos);
  // 384,000,000 bytes are about 366.2 MiB, and the sentence says 367, so the figure is rounded up.
  EXPECT_EQ(platform::describePictureError({PictureError::tooLargeToLoad, 8000, 8000, 0, 384000000}),
            "The picture is too large to load: its 8000 x 8000 pixels would take 367 MiB to decode, more than the "
            "256 MiB allowed.");
}

TEST(PictureSizes, SidesMustBeBetween1And65535AndPicturesAtMost256MillionPixels64MillionHeld) {
  // The sides are 64 bits wide so that 1 << 40 reaches the checks whole; cut to 32 bits it would
  // be 0 and count as empty, not too large.
  struct Case {
    std::uint64_t width, height;
    PictureError side, held;
  };
  // Pairs on both sides of each limit: 16000 x 16000 is exactly 256 million and passes. 65535 x
  // 3906 is 255,979,710 and passes too, while 3907 x 65535 is 256,045,245 and does not.
  const Case cases[] = {
      {1, 1, PictureError::none, PictureError::none},
      {65535, 1, PictureError::none, PictureError::none},
      {0, 5, PictureError::emptyPicture, PictureError::emptyPicture},
      {5, 0, PictureError::emptyPicture, PictureError::emptyPicture},
      {65536, 5, PictureError::tooLarge, PictureError::tooLarge},
      {5, 1ull << 40, PictureError::tooLarge, PictureError::tooLarge},
      {8000, 8000, PictureError::none, PictureError::none},
      {8001, 8000, PictureError::none, PictureError::tooLarge},
      {16000, 16000, PictureError::none, PictureError::tooLarge},
      {16001, 16000, PictureError::tooLarge, PictureError::tooLarge},
      {65535, 3906, PictureError::none, PictureError::tooLarge},
      {3907, 65535, PictureError::tooLarge, PictureError::tooLarge},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::checkPictureSize(c.width, c.height).error, c.side)
        << c.width << "x" << c.height;
    EXPECT_EQ(platform::checkHeldPictureSize(c.width, c.height).error, c.held)
        << c.width << "x" << c.height;
  }
  // A side that does not fit an int is reported as the largest int instead of wrapping round; the
  // other side keeps its value.
  const PictureStatus huge = platform::checkPictureSize(1ull << 40, 7);
  EXPECT_EQ(huge.width, INT32_MAX);
  EXPECT_EQ(huge.height, 7);
}

}  // namespace
