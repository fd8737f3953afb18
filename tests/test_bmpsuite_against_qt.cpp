// bmpsuite through our bitmap reader beside Qt's, the reader the program used before: every file
// either loads into a slot equal to the exact area mean of Qt's decode, or differs in a way listed
// here with its reason. The conformance pictures are beside the project; skipped without them.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <map>
#include <string>

#include "platform/codecs/area_scaler.h"
#include "platform/codecs/picture_decoding.h"
#include "support/codec_testing.h"

namespace {

using platform::PictureError;

constexpr int slotSide = 32;

// Where the verdict or the pixels differ from Qt's, and why.
struct KnownDifference {
  bool weLoad = true;
  bool qtLoads = true;
  int largestDifference = 0;  // per channel, in the slot
  const char* why = "";
};

// Qt widens a channel of under 8 bits by shifting (5 bits: 31 becomes 248) and leaves a channel
// of more than 8 bits black; we scale every channel to the full range, so that white is white.
constexpr KnownDifference fiveBitChannels{true, true, 7, "5-bit channels scaled, not shifted"};
constexpr KnownDifference wideChannels{true, true, 253, "channels of over 8 bits, black in Qt"};
// Qt leaves the pixels that run-length data never reaches, and the rows a cut-short file lacks, as
// memory held them; those are not compared (they are black here). Where the runs break the rules,
// Qt and we part ways on what they paint.
constexpr KnownDifference brokenRuns(int largestDifference) {
  return {true, true, largestDifference, "runs that break the rules, painted otherwise by Qt"};
}
constexpr KnownDifference qtRefuses{true, false, 0, ""};

const std::map<std::string, KnownDifference> knownDifferences = {
    {"g/rgb16.bmp", fiveBitChannels},
    {"g/rgb16-565.bmp", fiveBitChannels},
    {"g/rgb16-565pal.bmp", fiveBitChannels},
    {"g/rgb16bfdef.bmp", fiveBitChannels},
    {"q/rgb16faketrns.bmp", fiveBitChannels},
    {"q/rgba16-5551.bmp", fiveBitChannels},
    {"q/rgba16-4444.bmp", {true, true, 15, "4-bit channels: Qt's 15 is 240, ours 255"}},
    {"q/rgb16-231.bmp", {true, true, 127, "a 1-bit blue: Qt's 1 is 128, ours 255"}},
    {"q/rgb16-3103.bmp", wideChannels},
    {"q/rgba16-1924.bmp", wideChannels},
    {"q/rgb32-111110.bmp", wideChannels},
    {"q/rgb32-7187.bmp", wideChannels},
    {"q/rgba32-1010102.bmp", wideChannels},
    {"q/rgba32-61754.bmp", wideChannels},
    {"q/rgba32-81284.bmp", wideChannels},
    {"b/badrle.bmp", brokenRuns(134)},
    {"b/badrle4.bmp", brokenRuns(112)},
    {"b/badrle4bis.bmp", brokenRuns(207)},
    {"b/badrle4ter.bmp", brokenRuns(128)},
    {"b/badrlebis.bmp", brokenRuns(181)},
    {"b/badrleter.bmp", brokenRuns(166)},
    {"q/pal8os2sp.bmp", {true, true, 245, "Qt reads a full palette into the pixels; ours is g/pal8os2.bmp's"}},
    // Files Qt refuses that read well: kinds and headers Qt does not know, fields that play no part.
    {"q/pal2.bmp", qtRefuses},
    {"q/pal2color.bmp", qtRefuses},
    {"q/pal8os2v2-16.bmp", qtRefuses},
    {"q/rgb32h52.bmp", qtRefuses},
    {"q/rgba32h56.bmp", qtRefuses},
    {"q/rgba32abf.bmp", qtRefuses},
    {"q/pal8oversizepal.bmp", qtRefuses},
    {"b/badpalettesize.bmp", qtRefuses},
    {"b/badplanes.bmp", qtRefuses},
};

// Qt's decode into an image it is handed ready-made, filled with `fill` first: Qt's bitmap reader
// reuses an image of the size and format it needs, so the pixels it never writes keep the fill.
QImage qtDecodeOver(const QString& path, const QImage& shape, uint fill) {
  QImage image(shape.size(), shape.format());
  image.fill(fill);
  QImageReader reader(path, "bmp");
  if (!reader.read(&image)) return {};
  return image;
}

// A pixel as Qt stores it: its palette index where it has one, else its colour.
uint storedPixel(const QImage& image, int x, int y) {
  return image.colorCount() > 0 ? uint(image.pixelIndex(x, y)) : image.pixel(x, y);
}

// Qt's decode with the pixels it leaves undefined (damaged runs, rows a cut-short file lacks) taken
// from ours, so that only what both define is compared, never what memory happened to hold. A pixel
// is defined when two decodes over opposite fills agree on it.
QImage qtDecodeDefinedOnly(const QString& path, const QImage& shape, const platform::StoredPicture& oursWhole) {
  const QImage overZero = qtDecodeOver(path, shape, 0), overOnes = qtDecodeOver(path, shape, ~0u);
  if (overZero.isNull() || overOnes.isNull()) return {};
  QImage image = overZero.convertToFormat(QImage::Format_RGB888);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (storedPixel(overZero, x, y) == storedPixel(overOnes, x, y)) continue;
      const std::uint8_t* ours = &oursWhole.rgb[(std::size_t(y) * oursWhole.width + x) * 3];
      image.setPixel(x, y, qRgb(ours[0], ours[1], ours[2]));
    }
  }
  return image;
}

// Our decode at the given size: the slot, or the whole picture pixel for pixel.
bool ourDecode(const std::filesystem::path& path, int width, int height, platform::StoredPicture& out) {
  platform::AreaScaler scaler(width, height);
  platform::PictureFile file;
  if (platform::openPictureFile(path.string(), file) != PictureError::none) return false;
  if (!platform::bmpReader.readHeader(file).ok()) return false;
  if (!platform::bmpReader.decode(file, {width, height}, scaler).ok()) return false;
  out = scaler.result();
  return true;
}

// The slot Qt's decode gives, through the same exact area mean as ours; false when Qt refuses.
bool qtSlot(const std::filesystem::path& path, platform::StoredPicture& slot) {
  const QString name = QString::fromStdString(path.string());
  QImage image(name, "bmp");
  if (image.isNull()) return false;
  platform::StoredPicture oursWhole;
  if (ourDecode(path, image.width(), image.height(), oursWhole)) image = qtDecodeDefinedOnly(name, image, oursWhole);
  image = image.convertToFormat(QImage::Format_RGB888);
  platform::AreaScaler scaler(slotSide, slotSide);
  if (!scaler.begin(image.width(), image.height())) return false;
  for (int y = 0; y < image.height(); ++y) scaler.putRow(y, image.constScanLine(y));
  slot = scaler.result();
  return true;
}

int largestDifference(const platform::StoredPicture& a, const platform::StoredPicture& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) largest = std::max(largest, std::abs(a.rgb[i] - b.rgb[i]));
  return largest;
}

TEST(BmpsuiteAgainstQt, SlotsMatchQtsOrDifferForAListedReason) {
  SKIP_WITHOUT_TESTDATA();
  int compared = 0;
  for (const auto& entry : testing_support::readTestdataIndex()) {
    if (entry.suite != "bmpsuite") continue;
    SCOPED_TRACE(entry.file);
    const auto known = knownDifferences.find(entry.file);
    const KnownDifference expected = known == knownDifferences.end() ? KnownDifference{} : known->second;
    platform::StoredPicture ours, theirs;
    const bool weLoad = ourDecode(entry.path, slotSide, slotSide, ours), qtLoads = qtSlot(entry.path, theirs);
    if (entry.file.rfind("g/", 0) == 0) {
      EXPECT_TRUE(weLoad) << "a good file must load";
    }
    if (!weLoad && !qtLoads) continue;  // refused by both: the verdict holds
    EXPECT_EQ(weLoad, expected.weLoad) << expected.why;
    EXPECT_EQ(qtLoads, expected.qtLoads) << expected.why;
    if (!weLoad || !qtLoads) continue;
    EXPECT_EQ(largestDifference(ours, theirs), expected.largestDifference) << expected.why;
    ++compared;
  }
  EXPECT_GE(compared, 27);
}

}  // namespace
