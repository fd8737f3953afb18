// Transparency through the program, headless: pictures imported with and without transparency
// kept, skins that hold alpha opened, changed, saved, split and built again, the 16-bit strip, and
// the checkerboard the window shows under transparent pixels. Pictures are written and the saved
// files read back through Qt, independent of the program's own codecs.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "platform/images.h"
#include "platform/surface.h"
#include "strip/export.h"
#include "strip/import.h"
#include "strip/opened_skin.h"
#include "strip/skin.h"
#include "support/codec_testing.h"
#include "support/program_driver.h"
#include "support/temp_folder.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

const std::string suffix = ".emuletoolbar.kad02.png";

// Red, green, blue, alpha.
struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

using RgbaAt = std::function<Rgba(int x, int y)>;

// Every fully transparent pixel the program keeps or saves.
constexpr Rgba transparentBlack = {0, 0, 0, 0};

void writeRgbaPng(const std::string& path, int width, int height, const RgbaAt& colourAt) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgba c = colourAt(x, y);
      image.setPixel(x, y, qRgba(c.r, c.g, c.b, c.a));
    }
  ASSERT_TRUE(image.save(QString::fromStdString(path), "PNG")) << path;
}

// A saved file's pixels through Qt, with alpha.
Rgba filePixel(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
}

QImage readWithQt(const std::string& path) {
  return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_ARGB32);
}

// The colour type in a PNG file's IHDR.
int colourTypeOf(const std::string& path) { return readFileBytes(path).at(25); }

Rgba slotPixel(int slot, int x, int y) {
  const std::uint32_t c = stripPixel(slotSize * slot + x, y);
  return {int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF), stripAlpha(slotSize * slot + x, y)};
}

// Different in every pixel; alpha 0 and 255 among the values between.
Rgba patternAt(int x, int y) {
  const int a = (x * 37 + y * 11) % 5 == 0 ? 0 : (x + y) % 3 == 0 ? 255 : (x * 7 + y * 5) % 256;
  return {(x * 8 + 3) % 256, (y * 8 + 5) % 256, (x * 3 + y * 5) % 256, a};
}

// An opaque disc of one colour over fully transparent white, as an icon with a soft edge would be.
constexpr Rgba discColour = {200, 40, 60, 255};
Rgba discAt(int x, int y) {
  const int dx = 2 * x + 1 - 48, dy = 2 * y + 1 - 48;
  return dx * dx + dy * dy < 36 * 36 ? discColour : Rgba{255, 255, 255, 0};
}

class Transparency : public testing::Test {
 protected:
  void SetUp() override { resetProgram(); }
  void TearDown() override { resetProgram(); }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  void importKeeping(const std::string& file, int slot, bool keep) {
    importsKeepTransparency = keep;
    std::string whyNot;
    ASSERT_TRUE(loadPictureIntoSlot(file, slot, whyNot)) << whyNot;
  }

  TempFolder folder;
};

// Each picture into slot 2 with transparency kept and with it ignored: what every slot pixel must
// then be, given the picture's pixel at the same place (the pictures of 32 x 32) or not.
TEST_F(Transparency, PicturesKeepTheirTransparencyOnlyWhenAsked) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> write;
    std::function<void(int x, int y, const Rgba& kept, const Rgba& ignored)> expect;
  };
  const Case cases[] = {
      {"RGBA 32x32, pixel for pixel",
       [](const std::string& p) { writeRgbaPng(p, 32, 32, patternAt); },
       [](int x, int y, const Rgba& kept, const Rgba& ignored) {
         const Rgba source = patternAt(x, y);
         EXPECT_EQ(kept, (source.a == 0 ? transparentBlack : source));
         EXPECT_EQ(ignored, (Rgba{source.r, source.g, source.b, 255}));
       }},
      {"RGBA 48x48: no edge pixel takes the white under the transparency",
       [](const std::string& p) { writeRgbaPng(p, 48, 48, discAt); },
       [](int, int, const Rgba& kept, const Rgba& ignored) {
         EXPECT_TRUE((kept.a == 0 ? kept == transparentBlack : Rgba{kept.r, kept.g, kept.b, 255} == discColour)) << kept;
         EXPECT_EQ(ignored.a, 255);
       }},
      {"fully transparent black",
       [](const std::string& p) { writeRgbaPng(p, 20, 12, [](int, int) { return transparentBlack; }); },
       [](int, int, const Rgba& kept, const Rgba& ignored) {
         EXPECT_EQ(kept, transparentBlack);
         EXPECT_EQ(ignored, (Rgba{0, 0, 0, 255}));
       }},
      {"RGB with tRNS on (1, 2, 3)",
       [](const std::string& p) {
         std::vector<std::uint32_t> rows(32);
         for (int y = 0; y < 32; ++y) rows[y] = y % 2 ? 0x030201 : 0x406080;
         writeFile(p, pngFromChunks({pngHeaderChunk(32, 32, false), pngChunk("tRNS", {0, 1, 0, 2, 0, 3}),
                                     pngChunk("IDAT", zlibCompressed(plainPngRows(32, rows))), pngChunk("IEND", {})}));
       },
       [](int, int y, const Rgba& kept, const Rgba& ignored) {
         EXPECT_EQ(kept, (y % 2 ? transparentBlack : Rgba{0x80, 0x60, 0x40, 255}));
         EXPECT_EQ(ignored, (y % 2 ? Rgba{1, 2, 3, 255} : Rgba{0x80, 0x60, 0x40, 255}));
       }},
      {"64x64 24-bit BMP keyed with (255, 0, 255): no edge pixel keeps any of the key colour",
       [](const std::string& p) {
         std::vector<std::uint32_t> pixels;
         for (int y = 0; y < 64; ++y)
           for (int x = 0; x < 64; ++x) {
             const int dx = 2 * x + 1 - 64, dy = 2 * y + 1 - 64;
             pixels.push_back(dx * dx + dy * dy < 50 * 50 ? 0x287814 : 0xFF00FF);
           }
         writeFile(p, bitmap({.width = 64, .height = 64, .bits = 24, .data = packedRows(64, 64, 24, asBlueGreenRed(pixels))}));
       },
       [](int, int, const Rgba& kept, const Rgba& ignored) {
         EXPECT_TRUE(kept == transparentBlack || (kept.r == 0x14 && kept.g == 0x78 && kept.b == 0x28)) << kept;
         EXPECT_EQ(ignored.a, 255);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = path("picture");
    c.write(file);
    importKeeping(file, 2, true);
    std::vector<Rgba> kept;
    for (int y = 0; y < slotSize; ++y)
      for (int x = 0; x < slotSize; ++x) kept.push_back(slotPixel(2, x, y));
    importKeeping(file, 2, false);
    for (int y = 0; y < slotSize; ++y)
      for (int x = 0; x < slotSize; ++x) c.expect(x, y, kept[y * slotSize + x], slotPixel(2, x, y));
    EXPECT_FALSE(platform::imageHoldsTransparency(toolbarStripImage));
  }
}

// The faults the option is for, seen in the slot: without it the disc's edge is mixed with white,
// and the keyed bitmap keeps pink; with it, edge pixels are partly transparent.
TEST_F(Transparency, EdgesArePartlyTransparentWithTheOptionAndMixedWithout) {
  writeRgbaPng(path("disc.png"), 48, 48, discAt);
  const auto count = [](const std::function<bool(const Rgba&)>& holds) {
    int found = 0;
    for (int y = 0; y < slotSize; ++y)
      for (int x = 0; x < slotSize; ++x) found += holds(slotPixel(0, x, y));
    return found;
  };
  importKeeping(path("disc.png"), 0, true);
  EXPECT_GT(count([](const Rgba& p) { return p.a > 0 && p.a < 255; }), 10);
  importKeeping(path("disc.png"), 0, false);
  EXPECT_GT(count([](const Rgba& p) { return p != Rgba{255, 255, 255, 255} && p != discColour; }), 10);
}

// A skin with alpha, opened: its pixels and alpha exactly; one slot changed and saved, the other
// thirteen slots' pixels unchanged in the RGBA file; and imports after it keep transparency.
TEST_F(Transparency, AnOpenedSkinKeepsItsAlphaThroughAChangeAndASave) {
  const auto skinAt = [](int x, int y) { return patternAt(x % 37, y + x / 37); };
  const std::string skin = path("alpha" + suffix);
  writeRgbaPng(skin, stripWidth(), stripHeight(), skinAt);
  ASSERT_TRUE(openSkin(skin));
  EXPECT_TRUE(importsKeepTransparency);
  writeFile(path("keyed.bmp"), bitmap({.width = 2, .height = 1, .bits = 24, .data = packedRows(2, 1, 24, asBlueGreenRed({0xFF00FF, 0x563412}))}));
  std::string whyNot;
  ASSERT_TRUE(loadPictureIntoSlot(path("keyed.bmp"), 5, whyNot)) << whyNot;
  EXPECT_EQ(slotPixel(5, 0, 0), transparentBlack);
  EXPECT_EQ(slotPixel(5, 31, 0), (Rgba{0x12, 0x34, 0x56, 255}));

  const std::string saved = path("saved" + suffix);
  ASSERT_TRUE(saveStripTo(saved).ok());
  EXPECT_EQ(colourTypeOf(saved), 6);
  const QImage file = readWithQt(saved);
  for (int y = 0; y < stripHeight(); ++y)
    for (int x = 0; x < stripWidth(); ++x) {
      if (x / slotSize == 5) continue;
      const Rgba expected = skinAt(x, y);
      ASSERT_EQ(filePixel(file, x, y), (expected.a == 0 ? transparentBlack : expected)) << x << "," << y;
    }
}

// Splitting an RGBA skin writes RGBA slot files, every one of them, even an opaque slot holding
// (255, 0, 255); building from them with transparency kept gives back the same bytes.
TEST_F(Transparency, SplitThenBuildOfAnRgbaSkinGivesTheSameBytes) {
  const std::string source = path("source" + suffix);
  writeRgbaPng(source, stripWidth(), stripHeight(), [](int x, int y) {
    return x / slotSize == 3 ? Rgba{255, 0, 255, 255} : patternAt(x % 41, y);
  });
  ASSERT_TRUE(openSkin(source));
  const std::string original = path("original" + suffix);
  ASSERT_TRUE(saveStripTo(original).ok());
  ASSERT_TRUE(saveSlotsAsPictures(path("slots")).status.ok());
  std::vector<std::string> slotFiles;
  for (const fs::directory_entry& entry : fs::directory_iterator(path("slots"))) slotFiles.push_back(entry.path().string());
  std::sort(slotFiles.begin(), slotFiles.end());  // slot-01-..., slot-02-..., in slot order
  ASSERT_EQ(slotFiles.size(), static_cast<std::size_t>(slotCount));
  for (const std::string& file : slotFiles) EXPECT_EQ(colourTypeOf(file), 6) << file;

  resetProgram();
  importsKeepTransparency = true;
  for (int slot = 0; slot < slotCount; ++slot) {
    std::string whyNot;
    ASSERT_TRUE(loadPictureIntoSlot(slotFiles[slot], slot, whyNot)) << whyNot;
  }
  const std::string rebuilt = path("rebuilt" + suffix);
  ASSERT_TRUE(saveStripTo(rebuilt).ok());
  EXPECT_EQ(readFileBytes(rebuilt), readFileBytes(original));
}

// A 24-bit skin's (255, 0, 255) is the client's to key: opened and saved, it is the same file.
TEST_F(Transparency, ASkinWithoutAlphaKeepsItsKeyColourAndItsBytes) {
  fillStrip([](int x, int y) -> std::uint32_t { return (x + y) % 3 == 0 ? 0xFF00FF : 0x102030 + x; });
  const std::string skin = path("keyed" + suffix);
  ASSERT_TRUE(saveStripTo(skin).ok());
  const Bytes original = readFileBytes(skin);
  resetProgram();
  ASSERT_TRUE(openSkin(skin));
  EXPECT_FALSE(importsKeepTransparency);
  EXPECT_FALSE(platform::imageHoldsTransparency(toolbarStripImage));
  EXPECT_EQ(stripPixel(0, 0), 0xFF00FFu);
  const std::string saved = path("again" + suffix);
  ASSERT_TRUE(saveStripTo(saved).ok());
  EXPECT_EQ(readFileBytes(saved), original);
  EXPECT_EQ(colourTypeOf(saved), 2);
}

// Once every transparent pixel is overwritten by an opaque import, the strip is saved as today.
TEST_F(Transparency, AStripOpaqueAgainIsSavedWithoutAlpha) {
  writeRgbaPng(path("see-through.png"), 32, 32, patternAt);
  importKeeping(path("see-through.png"), 4, true);
  EXPECT_TRUE(platform::imageHoldsTransparency(toolbarStripImage));
  writeRgbaPng(path("opaque.png"), 32, 32, [](int x, int y) { return Rgba{x, y, 9, 255}; });
  importKeeping(path("opaque.png"), 4, true);
  const std::string saved = path("opaque" + suffix);
  ASSERT_TRUE(saveStripTo(saved).ok());
  EXPECT_EQ(colourTypeOf(saved), 2);
}

// On a 16-bit screen the alpha stays at 8 bits beside the 5-6-5 colours, and the file has both.
TEST_F(Transparency, SixteenBitStripKeepsEightBitAlpha) {
  resetProgram(16);
  writeRgbaPng(path("pattern.png"), 32, 32, patternAt);
  importKeeping(path("pattern.png"), 1, true);
  const std::string saved = path("deep" + suffix);
  ASSERT_TRUE(saveStripTo(saved).ok());
  const QImage file = readWithQt(saved);
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x) {
      const Rgba p = patternAt(x, y);
      const Rgba expected = p.a == 0 ? transparentBlack : Rgba{p.r & 0xF8, p.g & 0xFC, p.b & 0xF8, p.a};
      ASSERT_EQ(slotPixel(1, x, y).a, p.a) << x << "," << y;
      ASSERT_EQ(filePixel(file, slotSize + x, y), expected) << x << "," << y;
    }
}

// The window: transparent pixels over the 4 x 4 checkerboard of greys 192 and 128, partly
// transparent ones mixed with it, opaque ones as they are; no checkerboard while nothing is
// transparent.
TEST_F(Transparency, TheWindowShowsACheckerboardUnderTransparentPixels) {
  runFrames(1);
  EXPECT_EQ(surfacePixel(3, stripTop + 3), 0u);
  writeRgbaPng(path("pattern.png"), 32, 32, patternAt);
  importKeeping(path("pattern.png"), 6, true);
  runFrames(1);
  int transparent = 0, partly = 0;
  for (int y = 0; y < slotSize; ++y)
    for (int x = 0; x < slotSize; ++x) {
      const int stripX = 6 * slotSize + x;
      const Rgba p = patternAt(x, y);
      const int grey = (stripX / 4 + y / 4) % 2 == 0 ? 192 : 128;
      const auto mixed = [&](int c) { return (c * p.a + grey * (255 - p.a) + 127) / 255; };
      const std::uint32_t expected = mixed(p.r) | mixed(p.g) << 8 | mixed(p.b) << 16;
      transparent += p.a == 0;
      partly += p.a > 0 && p.a < 255;
      ASSERT_EQ(surfacePixel(stripX, stripTop + y), p.a == 0 ? grey * 0x010101u : expected) << x << "," << y;
    }
  EXPECT_GT(transparent, 0);
  EXPECT_GT(partly, 0);
  EXPECT_EQ(surfacePixel(3 * slotSize + 3, stripTop + 3), 0u);  // an opaque black slot
}

}  // namespace
