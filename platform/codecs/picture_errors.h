// Why a picture did not load, in the picture library's kinds, with one sentence for the user
// each; and the size limits those sentences name. The store, the file, the sinks and every reader
// speak these kinds; this header knows none of them.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr int maxPictureSide = 65535;
constexpr std::uint64_t maxPixels = 256u * 1000 * 1000;     // decoding more takes seconds
constexpr std::uint64_t maxHeldPixels = 64u * 1000 * 1000;  // for pictures held whole
// The working memory one decode may take of its own, apart from the sink's: today only a
// multi-scan JPEG's coefficients, which libjpeg holds for the whole picture until its last scan.
// With the scaler and libjpeg's other buffers an import's decode then stays under 300 MiB. A file
// that would need more is refused (tooLargeToLoad) before its coefficients are allocated.
constexpr std::uint64_t maxDecodeBytes = 256u << 20;
// The most a reader that takes the whole file into memory (SVG, WebP) reads; an SVGZ document's
// uncompressed text is held to it too.
constexpr std::uint64_t maxWholeFileBytes = 256u << 20;

// Why a picture did not load. Each kind has one sentence for the user (describePictureError).
enum class PictureError {
  none,
  fileMissing,       // no such file or folder
  nameTooLong,       // a name in the path, or the whole path, is over the system's limit
  tooManyLinks,      // a loop of links, or a chain longer than the system follows
  accessDenied,      // the file exists but may not be read
  notRegularFile,    // a folder, a FIFO, a socket or a device
  unreadable,        // a read error
  notAPicture,       // no reader recognises the content
  badBitmap,         // a bitmap's headers ("BM" file or icon entry) are damaged or of no known kind
  bitmapHoldsJpegOrPng,  // a bitmap whose pixels are an embedded JPEG or PNG (for printers)
  unsupportedBitmap,     // a 64-bit bitmap, or an OS/2 one with Huffman or RLE24 compression
  badHeader,         // recognised, but the header is damaged or cut short
  noPixelData,       // the header is whole, but no pixel data follows it
  badChecksum,       // a checksum shows the picture's data was altered
  unsupportedTga,    // colour-mapped or greyscale TGA
  unsupportedTgaDepth,  // a true-colour TGA of a depth other than 15, 16, 24, 32 (bitsPerPixel)
  unsupportedJpeg,   // 12-bit or lossless JPEG, or an unknown colour space
  emptyPicture,      // a width or a height of zero
  tooLarge,          // a side over 65535, over 256 million pixels, or over 64 million held whole
  tooLargeToLoad,    // decoding would hold more memory than one picture may take (bytesNeeded)
  tooManyScans,      // a progressive JPEG with more than 100 scans
  outOfMemory,       // an allocation failed
  fileTooLarge,      // a file read whole (SVG, WebP) over 256 MiB, or an SVGZ whose text is over
  badSvg,            // librsvg refused the document: not well-formed, or past its own limits
  svgSupportMissing,  // librsvg is not installed, or too old
};

struct PictureStatus {
  PictureError error = PictureError::none;
  int width = 0;  // the picture's size as its header gives it, where known
  int height = 0;
  int bitsPerPixel = 0;           // for unsupportedTgaDepth
  std::uint64_t bytesNeeded = 0;  // for tooLargeToLoad
  bool ok() const { return error == PictureError::none; }
};

// One plain sentence for the user, ending in a full stop.
std::string describePictureError(const PictureStatus& status);

// Why a file could not be opened or read, from the errno of the call that failed.
PictureError pictureErrorForErrno(int error);

}  // namespace platform
