// bmpsuite through our bitmap reader beside Qt's, the reader the program used before: every file
// either loads into a slot equal to the exact area mean of Qt's decode, or differs in a way listed
// here with its reason. The conformance pictures are beside the project; skipped without them.
#include <gtest/gtest.h>

#include <QImage>
#include <map>
#include <string>

#include "platform/codecs/area_scaler.h"
#include "platform/codecs/picture_decoding.h"
#include "support/codec_testing.h"

namespace {

using platform::PictureError;

constexpr int slotSide = 32;

// Where the verdict or the pixels differ from Qt's, and why.
constexpr int anyDifference = -1;  // Qt's pixels are whatever memory held: not compared

struct KnownDifference {
  bool weLoad = true;
  bool qtLoads = true;
  int largestDifference = 0;  // per channel, in the slot, or anyDifference
  const char* why = "";
};

// Qt widens a channel of under 8 bits by shifting (5 bits: 31 becomes 248) and leaves a channel
// of more than 8 bits black; we scale every channel to the full range, so that white is white.
constexpr KnownDifference fiveBitChannels{true, true, 7, "5-bit channels scaled, not shifted"};
constexpr KnownDifference wideChannels{true, true, 253, "channels of over 8 bits, black in Qt"};
// Qt paints the pixels run-length data never reaches with palette entry 0 and leaves the rows a
// cut-short file lacks as they were; they are black here, as they were in the program before.
constexpr KnownDifference unpaintedRuns{true, true, 255, "pixels the runs skip are black"};
constexpr KnownDifference transparentRuns{true, true, 172, "pixels the runs skip are black"};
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
    {"b/badrle.bmp", unpaintedRuns},
    {"b/badrle4.bmp", unpaintedRuns},
    {"b/badrle4bis.bmp", unpaintedRuns},
    {"b/badrle4ter.bmp", unpaintedRuns},
    {"b/badrlebis.bmp", unpaintedRuns},
    {"b/badrleter.bmp", unpaintedRuns},
    {"q/pal4rlecut.bmp", unpaintedRuns},
    {"q/pal8rlecut.bmp", unpaintedRuns},
    {"q/pal4rletrns.bmp", transparentRuns},
    {"q/pal8rletrns.bmp", transparentRuns},
    {"b/shortfile.bmp", {true, true, anyDifference, "Qt leaves the rows the file lacks uninitialised"}},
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

// The slot Qt's decode gives, through the same exact area mean as ours; false when Qt refuses.
bool qtSlot(const std::filesystem::path& path, platform::StoredPicture& slot) {
  const QImage image = QImage(QString::fromStdString(path.string()), "bmp").convertToFormat(QImage::Format_RGB888);
  if (image.isNull()) return false;
  platform::AreaScaler scaler(slotSide, slotSide);
  if (!scaler.begin(image.width(), image.height())) return false;
  for (int y = 0; y < image.height(); ++y) scaler.putRow(y, image.constScanLine(y));
  slot = scaler.result();
  return true;
}

bool ourSlot(const std::filesystem::path& path, platform::StoredPicture& slot) {
  platform::AreaScaler scaler(slotSide, slotSide);
  platform::PictureFile file;
  if (platform::openPictureFile(path.string(), file) != PictureError::none) return false;
  if (!platform::bmpReader.readHeader(file).ok()) return false;
  if (!platform::bmpReader.decode(file, {slotSide, slotSide}, scaler).ok()) return false;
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
    const bool weLoad = ourSlot(entry.path, ours), qtLoads = qtSlot(entry.path, theirs);
    if (entry.file.rfind("g/", 0) == 0) {
      EXPECT_TRUE(weLoad) << "a good file must load";
    }
    if (!weLoad && !qtLoads) continue;  // refused by both: the verdict holds
    EXPECT_EQ(weLoad, expected.weLoad) << expected.why;
    EXPECT_EQ(qtLoads, expected.qtLoads) << expected.why;
    if (!weLoad || !qtLoads) continue;
    if (expected.largestDifference != anyDifference) {
      EXPECT_EQ(largestDifference(ours, theirs), expected.largestDifference) << expected.why;
    }
    ++compared;
  }
  EXPECT_GE(compared, 27);
}

}  // namespace
