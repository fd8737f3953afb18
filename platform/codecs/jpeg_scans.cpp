// The scan walk: the file read forward through the picture library's block reader, marker by
// marker, past scan data as libjpeg passes it; the scan headers say which components each scan
// holds and whether it carries AC coefficients only.
#include "platform/codecs/jpeg_scans.h"

#include <algorithm>
#include <cstring>

#include "platform/codecs/file_reader.h"

namespace platform {
namespace {

constexpr int markerSos = 0xDA;

// The file from its start, a byte at a time or on to the next FF byte.
class MarkerWalk {
 public:
  explicit MarkerWalk(const PictureFile& file) : reader_(file, 0, file.size) {}

  // The next byte, or -1 at the end of the file.
  int next() {
    if (reader_.ensure(1) == 0) return -1;
    const int byte = reader_.data()[0];
    reader_.consume(1);
    return byte;
  }
  // Moves past the next FF byte; false at the end of the file.
  bool passNextFF() {
    for (std::size_t available; (available = reader_.ensure(searchSpan)) > 0;) {
      const auto* found = static_cast<const std::uint8_t*>(std::memchr(reader_.data(), 0xFF, available));
      if (found) {
        reader_.consume(static_cast<std::size_t>(found - reader_.data()) + 1);
        return true;
      }
      reader_.consume(available);
    }
    return false;
  }
  std::uint64_t position() const { return reader_.position(); }
  // Forward only: a damaged scan header read past the end of its segment ends where it was read.
  void moveTo(std::uint64_t position) {
    if (position > reader_.position()) reader_.skip(position - reader_.position());
  }

 private:
  static constexpr std::size_t searchSpan = 1 << 16;
  FileReader reader_;
};

// The next marker's code, found as libjpeg finds it (past any other bytes, fill bytes and stuffed
// zeros, so past scan data too), or -1 at the end of the file; markerAt is where its first FF is.
int nextMarker(MarkerWalk& walk, std::uint64_t& markerAt) {
  while (walk.passNextFF()) {
    markerAt = walk.position() - 1;
    int byte = walk.next();
    while (byte == 0xFF) byte = walk.next();
    if (byte != 0) return byte;
  }
  return -1;
}

bool isStandalone(int marker) { return isRestart(marker) || marker == 0x01; }

struct ScanHeader {
  std::vector<int> componentIds;
  int spectralStart = 0;
  int successiveHigh = 0;  // 0 in the first scan of a coefficient
};

ScanHeader readScanHeader(MarkerWalk& walk) {
  ScanHeader scan;
  const int components = std::max(walk.next(), 0);
  for (int i = 0; i < components; ++i) {
    scan.componentIds.push_back(walk.next());
    walk.next();  // the entropy tables
  }
  scan.spectralStart = walk.next();
  walk.next();  // the spectral end
  scan.successiveHigh = walk.next() >> 4;
  return scan;
}

// A progressive AC scan starts past coefficient 0 and has one component. A sequential scan holds
// all of its components' coefficients, whatever its header says of them (libjpeg ignores that).
// True for an AC scan, whose end the walk has yet to find.
bool addScan(const ScanHeader& scan, bool progressive, std::uint64_t markerAt, ScanLayout& layout) {
  const bool isAcScan = progressive && scan.spectralStart > 0 && scan.componentIds.size() == 1;
  if (isAcScan) layout.acScans.push_back({{markerAt, layout.usableLength}, scan.componentIds[0]});
  if (isFirstDcScan(progressive, scan.spectralStart, scan.successiveHigh))
    layout.dcComponentIds.insert(layout.dcComponentIds.end(), scan.componentIds.begin(), scan.componentIds.end());
  return isAcScan;
}

// A component decoded by the 1x1 IDCT (at 1/8, those at full sampling; libjpeg scales the others
// less) reads only its DC coefficients.
bool usesDcOnly(const jpeg_decompress_struct& info, int componentId) {
  for (int c = 0; c < info.num_components; ++c)
    if (info.comp_info[c].component_id == componentId) return info.comp_info[c].DCT_scaled_size == 1;
  return false;
}

}  // namespace

// libjpeg, given a marker segment cut short, errors out and loses the scans before it; a file
// cut inside scan data it reads to the cut. A segment's length counts from after its marker's
// code, as libjpeg counts it, whatever fill bytes come before the code.
ScanLayout walkScans(const PictureFile& file, bool progressive) {
  MarkerWalk walk(file);
  walk.moveTo(2);
  ScanLayout layout{0, file.size, {}, {}};
  std::uint64_t markerAt = 0;
  bool inAcScan = false;
  for (int marker; layout.scans <= maxScans && (marker = nextMarker(walk, markerAt)) >= 0;) {
    if (isStandalone(marker)) continue;
    if (inAcScan) layout.acScans.back().bytes.end = markerAt;
    inAcScan = false;
    if (marker == JPEG_EOI) break;
    const std::uint64_t lengthAt = walk.position();
    const int high = walk.next(), low = walk.next();
    const std::uint64_t length = static_cast<std::uint64_t>(high) << 8 | static_cast<std::uint64_t>(low);
    if (low < 0 || length < 2 || lengthAt + length > file.size) {
      layout.usableLength = markerAt;
      break;
    }
    if (marker == markerSos) {
      ++layout.scans;
      inAcScan = addScan(readScanHeader(walk), progressive, markerAt, layout);
    }
    walk.moveTo(lengthAt + length);
  }
  return layout;
}

void skipUnusedScans(const jpeg_decompress_struct& info, const ScanLayout& layout, std::vector<ByteRange>& skipped) {
  for (const AcScan& scan : layout.acScans)
    if (usesDcOnly(info, scan.componentId)) skipped.push_back(scan.bytes);
}

}  // namespace platform
