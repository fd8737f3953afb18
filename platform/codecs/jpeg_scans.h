// The scan walk of a multi-scan JPEG file: its markers read as libjpeg reads them, to count the
// scans, find where a marker segment cut short makes the rest unusable, which components have a
// first DC scan, and which AC scans a decode at a reduced size need not read at all.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// clang-format off
#include <jpeglib.h>
// clang-format on

#include "platform/codecs/picture_file.h"

namespace platform {

constexpr int maxScans = 100;  // thousands of scans take seconds each

// A part of the file that libjpeg is not given.
struct ByteRange {
  std::uint64_t start, end;
};

struct AcScan {
  ByteRange bytes;  // from its SOS marker to the marker after its data
  int componentId;
};

// What walking a multi-scan file's markers found.
struct ScanLayout {
  int scans = 0;
  std::uint64_t usableLength = 0;  // up to the marker segment that the file cuts short, if any
  std::vector<AcScan> acScans;
  std::vector<int> dcComponentIds;  // the components that have a first DC scan in the usable part
};

inline bool isRestart(int marker) { return marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7; }

// A scan that brings the first bits of its components' DC coefficients: any sequential scan, and
// a progressive one from coefficient 0 (Ss) with no earlier pass over its bits (Ah).
inline bool isFirstDcScan(bool progressive, int spectralStart, int successiveHigh) {
  return !progressive || (spectralStart == 0 && successiveHigh == 0);
}

// Walks the whole file from its first marker on; stops past maxScans scans.
ScanLayout walkScans(const PictureFile& file, bool progressive);

// Appends, in file order, the AC scans of the components that the decode at info's output size
// reads only the DC coefficients of.
void skipUnusedScans(const jpeg_decompress_struct& info, const ScanLayout& layout, std::vector<ByteRange>& skipped);

}  // namespace platform
