// The WebP reader: lossless and lossy pictures, with alpha (the stored colour kept), the first
// frame of an animation at its place on the canvas, every cut of a file, and the files refused.
// The fixtures are encoded here with libwebp's encoder; animations are put together by hand.
#include <gtest/gtest.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <filesystem>

#include "support/codec_testing.h"

namespace {

using platform::PictureError;
using platform::webpReader;
using testing_support::Bytes;
using testing_support::decodeBytes;
using testing_support::Decoded;

// A pixel as RgbColor with its alpha in the top byte.
using Pixels = std::vector<std::uint32_t>;

// Tests name just the field they change, so {.lossless = false} still encodes at quality 90. For a
// lossless picture libwebp reads quality as effort, and the pixels come back the same at any
// value.
struct Encoding {
  bool lossless = true;
  int quality = 90;
};

// Returns a complete WebP file in memory. The pixels must number width * height, row by row from
// the top, because the import below reads that many without knowing the vector's size. Failures
// are reported with EXPECT, since ASSERT cannot be used in a function that returns a value.
Bytes encodeWebp(int width, int height, const Pixels& pixels, Encoding encoding = {}) {
  WebPConfig config;
  WebPConfigInit(&config);
  config.lossless = encoding.lossless;
  config.quality = static_cast<float>(encoding.quality);
  config.exact = 1;  // keep the colour under transparent pixels
  WebPPicture picture;
  WebPPictureInit(&picture);
  // Set before the import, which then stores the samples as ARGB. Otherwise they would be
  // converted to YUV at once, and a lossless picture would no longer hold the exact colours.
  picture.use_argb = 1;
  picture.width = width;
  picture.height = height;
  Bytes rgba;
  // Lowest byte first gives libwebp its R, G, B, A order: 0x8000FF00 becomes 00 FF 00 80, a
  // half-transparent green.
  for (std::uint32_t pixel : pixels)
    for (int shift : {0, 8, 16, 24}) rgba.push_back(std::uint8_t(pixel >> shift));
  EXPECT_TRUE(WebPPictureImportRGBA(&picture, rgba.data(), width * 4));
  WebPMemoryWriter writer;
  WebPMemoryWriterInit(&writer);
  picture.writer = WebPMemoryWrite;
  picture.custom_ptr = &writer;
  EXPECT_TRUE(WebPEncode(&config, &picture)) << picture.error_code;
  // The bytes are copied out before the writer is cleared, which frees its memory.
  Bytes out(writer.mem, writer.mem + writer.size);
  WebPMemoryWriterClear(&writer);
  WebPPictureFree(&picture);
  return out;
}

Pixels opaque(const std::vector<std::uint32_t>& colours) {
  Pixels pixels;
  for (std::uint32_t colour : colours) pixels.push_back(colour | 0xFF000000u);
  return pixels;
}

// A smooth picture with a different colour in every pixel, which lossy coding keeps close.
Pixels smoothPicture(int width, int height) {
  // Red grows with x and green with y, while blue stays at 0x40. In a 37x23 picture the last pixel
  // has red 36 * 255 / 37 = 248 and green 22 * 255 / 23 = 243, so it is 0xFF40F3F8. Colours stay
  // distinct as long as neither side exceeds 255.
  Pixels pixels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(0xFF000000u | std::uint32_t(x * 255 / width) | std::uint32_t(y * 255 / height) << 8 | 0x400000u);
  return pixels;
}

// Appends the low bytes of the value, least significant first, as RIFF and WebP store numbers: 9
// in three bytes is 09 00 00. Higher bytes are dropped.
void putLittle(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// The tag must have four characters, hence the space in "fmt ". The size field leaves out the
// padding byte that keeps the next chunk at an even offset: a payload of 5 bytes gives 4 + 4 + 5 +
// 1 = 14 bytes, with 5 as the stored size.
Bytes riffChunk(const char* tag, const Bytes& payload) {
  Bytes out(tag, tag + 4);
  putLittle(out, static_cast<std::uint32_t>(payload.size()), 4);
  out.insert(out.end(), payload.begin(), payload.end());
  if (payload.size() % 2) out.push_back(0);
  return out;
}

// The stored size counts the form and the chunks but not the eight bytes before them, so a file
// without chunks is 12 bytes long and stores 4.
Bytes riffFile(const char* form, const std::vector<Bytes>& chunks) {
  Bytes body(form, form + 4);
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  Bytes out = {'R', 'I', 'F', 'F'};
  putLittle(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

struct AnimationFrame {
  int x = 0, y = 0;  // even: the format stores half of each
  int width = 0, height = 0;
  Pixels pixels;
};

// An animation on a canvas, each frame a lossless picture of its own.
Bytes animatedWebp(int canvasWidth, int canvasHeight, const std::vector<AnimationFrame>& frames) {
  // The flags take four bytes, then each side of the canvas is stored less one in three: 7x5
  // becomes 6 and 4. The ANIM chunk holds a white background and a loop count of 0. The tests
  // expect black around the frame, so they also show that this background is not used.
  Bytes features = {0x02, 0, 0, 0};  // animation
  putLittle(features, canvasWidth - 1, 3);
  putLittle(features, canvasHeight - 1, 3);
  std::vector<Bytes> chunks = {riffChunk("VP8X", features), riffChunk("ANIM", Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0})};
  for (const AnimationFrame& frame : frames) {
    Bytes payload;
    // Offsets are halved and sizes stored less one, so a 3x2 frame at 4, 2 is written as 2, 1, 2,
    // 1, followed by a duration of 100 ms. With the flag byte this makes the 16 bytes that precede
    // the frame's picture data.
    for (int value : {frame.x / 2, frame.y / 2, frame.width - 1, frame.height - 1, 100}) putLittle(payload, value, 3);
    payload.push_back(0x02);  // not blended
    const Bytes still = encodeWebp(frame.width, frame.height, frame.pixels);
    // The first 12 bytes are the still's own RIFF header, which has no place inside a frame. The
    // chunk after it is already padded to an even length.
    payload.insert(payload.end(), still.begin() + 12, still.end());  // its VP8L chunk
    chunks.push_back(riffChunk("ANMF", payload));
  }
  return riffFile("WEBP", chunks);
}

// libwebp's own decode of the whole file, alpha dropped.
std::vector<std::uint32_t> libwebpPixels(const Bytes& file) {
  // If libwebp cannot decode the file it returns null, the loop does not run and the result is
  // empty. The colours are put together with red in the lowest byte, as in the fixtures.
  int width = 0, height = 0;
  std::uint8_t* rgb = WebPDecodeRGB(file.data(), file.size(), &width, &height);
  std::vector<std::uint32_t> pixels;
  for (int i = 0; rgb && i < width * height; ++i) pixels.push_back(rgb[3 * i] | rgb[3 * i + 1] << 8 | rgb[3 * i + 2] << 16);
  WebPFree(rgb);
  return pixels;
}

std::vector<std::uint32_t> withoutAlpha(const Pixels& pixels) {
  std::vector<std::uint32_t> colours;
  for (std::uint32_t pixel : pixels) colours.push_back(pixel & 0xFFFFFF);
  return colours;
}

TEST(WebpReader, RecognisesRiffFilesOfTheWebpForm) {
  const Bytes still = encodeWebp(3, 2, opaque(testing_support::picture3x2));
  EXPECT_TRUE(testing_support::recognised(webpReader, still));
  // This file differs from a WebP file in its form, so checking for "RIFF" alone would not pass
  // here.
  EXPECT_FALSE(testing_support::recognised(webpReader, riffFile("WAVE", {riffChunk("fmt ", Bytes(16, 1))})));
  EXPECT_FALSE(testing_support::recognised(webpReader, riffFile("AVI ", {})));
  // The form ends at byte 12, so 11 bytes are one too few to tell.
  EXPECT_FALSE(testing_support::recognised(webpReader, Bytes(still.begin(), still.begin() + 11)));
}

TEST(WebpReader, ReadsEveryKindOfPicture) {
  // Two pixels are fully transparent yet have a colour. They would come out black if the encoder
  // cleaned them or the reader multiplied by alpha.
  const Pixels translucent = {0x000000FFu, 0x8000FF00u, 0xFFFF0000u, 0x0010C080u, 0x40FFFFFFu, 0xC0204060u};
  const Pixels frame2 = {0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu};
  struct Case {
    const char* name;
    Bytes file;
    int width, height;
    std::vector<std::uint32_t> expected;  // exact
  };
  const Bytes lossy = encodeWebp(37, 23, smoothPicture(37, 23), {.lossless = false});
  Pixels lossyAlphaPixels = smoothPicture(37, 23);
  // Makes every third pixel fully transparent, 284 of 851, so that the lossy file has to carry
  // alpha.
  for (std::size_t i = 0; i < lossyAlphaPixels.size(); i += 3) lossyAlphaPixels[i] &= 0x00FFFFFF;
  const Bytes lossyWithAlpha = encodeWebp(37, 23, lossyAlphaPixels, {.lossless = false});
  // The canvas starts black. The frame's first pixel lands at index 2 * 7 + 4 = 18 and its last at
  // 3 * 7 + 6 = 27.
  std::vector<std::uint32_t> onCanvas(7 * 5, 0);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) onCanvas[(2 + y) * 7 + 4 + x] = testing_support::picture3x2[y * 3 + x];
  const Case cases[] = {
      {"lossless, 3x2", encodeWebp(3, 2, opaque(testing_support::picture3x2)), 3, 2, testing_support::picture3x2},
      {"lossless with alpha: the stored colours", encodeWebp(3, 2, translucent), 3, 2, withoutAlpha(translucent)},
      {"lossy, 37x23, as libwebp decodes it", lossy, 37, 23, libwebpPixels(lossy)},
      {"lossy with alpha, as libwebp decodes it", lossyWithAlpha, 37, 23, libwebpPixels(lossyWithAlpha)},
      {"animated: the first frame at 4, 2 on a 7x5 canvas, black around",
       animatedWebp(7, 5, {{4, 2, 3, 2, opaque(testing_support::picture3x2)}, {0, 0, 2, 2, frame2}}), 7, 5, onCanvas},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded out;
    decodeBytes(webpReader, testCase.file, out);
    ASSERT_TRUE(out.header.ok()) << int(out.header.error);
    ASSERT_TRUE(out.status.ok()) << int(out.status.error);
    EXPECT_EQ(out.header.width, testCase.width);
    EXPECT_EQ(out.header.height, testCase.height);
    ASSERT_EQ(out.sink.width, testCase.width);
    ASSERT_EQ(out.sink.height, testCase.height);
    EXPECT_EQ(testing_support::pixelsOf(out.sink), testCase.expected);
  }
}

// For a sink that keeps transparency the alpha comes with the stored colours, on the canvas with
// opaque black around a smaller frame; an opaque picture comes as RGB rows.
TEST(WebpReader, GivesItsAlphaToASinkThatKeepsIt) {
  const Pixels translucent = {0x000000FFu, 0x8000FF00u, 0xFFFF0000u, 0x0010C080u, 0x40FFFFFFu, 0xC0204060u};
  EXPECT_EQ(testing_support::decodeKeepingTransparency(webpReader, encodeWebp(3, 2, translucent)), translucent);
  // Unlike the canvas in the test above, the surroundings have alpha 255 here, because the
  // comparison includes alpha.
  Pixels onCanvas(7 * 5, 0xFF000000u);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) onCanvas[(2 + y) * 7 + 4 + x] = translucent[y * 3 + x];
  const Pixels frame2 = {0xFF112233u, 0xFF445566u, 0xFF778899u, 0xFFAABBCCu};
  EXPECT_EQ(testing_support::decodeKeepingTransparency(webpReader, animatedWebp(7, 5, {{4, 2, 3, 2, translucent}, {0, 0, 2, 2, frame2}})),
            onCanvas);
  Decoded out;
  // The sink is willing to take alpha, so a count of zero RGBA rows comes from the picture being
  // opaque.
  out.sink.keeping = true;
  decodeBytes(webpReader, encodeWebp(3, 2, opaque(testing_support::picture3x2)), out);
  EXPECT_EQ(out.sink.rgbaRows, 0);
}

// The lossy picture keeps close to what was encoded, so the comparisons above are not of two
// equally wrong decodes.
TEST(WebpReader, LossyStaysCloseToTheEncodedPicture) {
  const Pixels original = smoothPicture(37, 23);
  Decoded out;
  decodeBytes(webpReader, encodeWebp(37, 23, original, {.lossless = false, .quality = 95}), out);
  ASSERT_TRUE(out.status.ok());
  const std::vector<std::uint32_t> decoded = testing_support::pixelsOf(out.sink);
  for (std::size_t i = 0; i < original.size(); ++i)
    for (int shift : {0, 8, 16})
      EXPECT_NEAR(int(decoded[i] >> shift & 255), int(original[i] >> shift & 255), 8) << i;
}

// Every cut either is refused (its headers or its frame's header incomplete) or loads the rows
// decoded from what is there, the rest black; some cuts give part of the rows.
TEST(WebpReader, EveryCutKeepsTheRowsDelivered) {
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"lossy, 48x64", encodeWebp(48, 64, smoothPicture(48, 64), {.lossless = false})},
      {"lossless, 20x30", encodeWebp(20, 30, smoothPicture(20, 30))},
      {"animated", animatedWebp(8, 6, {{2, 2, 3, 2, opaque(testing_support::picture3x2)}})},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Decoded whole;
    decodeBytes(webpReader, testCase.file, whole);
    ASSERT_TRUE(whole.status.ok());
    // Counts the cuts that delivered some rows but not all of them.
    int partial = 0;
    for (std::size_t length = 0; length < testCase.file.size(); ++length) {
      SCOPED_TRACE(length);
      Decoded out;
      decodeBytes(webpReader, Bytes(testCase.file.begin(), testCase.file.begin() + static_cast<std::ptrdiff_t>(length)), out);
      if (!out.header.ok()) {
        EXPECT_TRUE(out.header.error == PictureError::badHeader || out.header.error == PictureError::noPixelData)
            << int(out.header.error);
        continue;
      }
      // Once the header of a cut file is accepted, decoding must succeed too, and the sink must
      // have the size of the whole picture.
      ASSERT_TRUE(out.status.ok());
      ASSERT_EQ(out.sink.rgb.size(), whole.sink.rgb.size());
      for (int y = 0; y < out.sink.height; ++y) {
        // rowOrder tells a row that was never delivered, which must be black, from one that was,
        // which must match the whole decode exactly.
        const bool delivered = std::find(out.sink.rowOrder.begin(), out.sink.rowOrder.end(), y) != out.sink.rowOrder.end();
        for (int x = 0; x < out.sink.width; ++x)
          ASSERT_EQ(out.sink.pixel(x, y), delivered ? whole.sink.pixel(x, y) : 0) << x << ", " << y;
      }
      partial += out.sink.rowsDelivered > 0 && out.sink.rowsDelivered < whole.sink.rowsDelivered;
    }
    // Without at least one partly delivered picture the row checks above would prove little. The
    // animated frame has just two rows, so it is not held to this.
    if (std::string(testCase.name) != "animated") {
      EXPECT_GT(partial, 0);
    }
  }
}

// A lossless picture's header with a size of its own and no pixel data after it.
Bytes losslessHeader(int width, int height) {
  // Width and height less one take 14 bits each, the width lowest, so a side can be at most 16384.
  // The bits above them stay zero.
  const std::uint32_t bits = std::uint32_t(width - 1) | std::uint32_t(height - 1) << 14;
  Bytes payload = {0x2F};
  putLittle(payload, bits, 4);
  payload.resize(32, 0);
  return riffFile("WEBP", {riffChunk("VP8L", payload)});
}

TEST(WebpReader, RefusesDamagedHeadersFramesTooLargeToHoldAndFilesOver256MiB) {
  Bytes damagedFrameHeader = encodeWebp(3, 2, opaque(testing_support::picture3x2));
  // Offset 20 is the first payload byte: 12 bytes of RIFF header, then 8 of chunk tag and size.
  damagedFrameHeader[20] = 0x00;  // the lossless signature
  Bytes features = {0x10, 0, 0, 0};
  putLittle(features, 9, 3);
  putLittle(features, 9, 3);
  Bytes cutAfterHeaders = riffFile("WEBP", {riffChunk("VP8X", features)});
  // The size was 4 + 8 + 10 = 22 and becomes 122, which still fits its lowest byte. The same file
  // with its true size is a case below and gives a different error.
  cutAfterHeaders[4] += 100;  // the RIFF size promises a frame that is not there
  struct Case {
    const char* name;
    Bytes file;
    PictureError error;
  };
  const Case cases[] = {
      {"only the RIFF header", riffFile("WEBP", {}), PictureError::badHeader},
      {"an unknown first chunk", riffFile("WEBP", {riffChunk("ABCD", Bytes(8, 1))}), PictureError::badHeader},
      {"a damaged frame header", damagedFrameHeader, PictureError::badHeader},
      {"extended headers, then the file ends", cutAfterHeaders, PictureError::noPixelData},
      {"extended headers and no frame in a whole file", riffFile("WEBP", {riffChunk("VP8X", features)}), PictureError::badHeader},
      {"lossless, 10000 x 10000: 381 MiB held by libwebp", losslessHeader(10000, 10000), PictureError::tooLargeToLoad},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    EXPECT_EQ(testing_support::readHeaderOf(webpReader, testCase.file).error, testCase.error);
  }
  testing_support::TempFolder folder;
  testing_support::writeFile(folder / "large.webp", encodeWebp(3, 2, opaque(testing_support::picture3x2)));
  // One byte over 256 MiB. The file still begins with a good picture, so its length alone is the
  // ground for refusal, and that comes from readHeader, as opening it succeeds.
  std::filesystem::resize_file(folder / "large.webp", (256u << 20) + 1);  // sparse
  platform::PictureFile file;
  ASSERT_EQ(platform::openPictureFile((folder / "large.webp").string(), file), PictureError::none);
  EXPECT_EQ(webpReader.readHeader(file).error, PictureError::fileTooLarge);
  // At four bytes a pixel, 8192 x 8192 is exactly 256 MiB and is still accepted, whereas 10000 x
  // 10000 above is not. Only the header is read, so the missing pixel data does not matter.
  const platform::PictureStatus large = testing_support::readHeaderOf(webpReader, losslessHeader(8192, 8192));
  EXPECT_EQ(large.error, PictureError::none);
  EXPECT_EQ(large.width, 8192);
}

}  // namespace
