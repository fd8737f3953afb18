// The picture library's face, the picture store: pictures by number, loaded from files recognised
// by their content, resized with exact area averaging and freed, and why a load failed. Large
// pictures are not held whole: a load checks the header and the resize decodes the file straight
// into the smaller size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codecs/stored_picture.h"

namespace platform {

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

// The readers offered a file that does not start with "BM" and is no icon, in the order of
// registration.
void registerPngReader();
void registerTgaReader();
void registerJpegReader();
void registerGifReader();
void registerWebpReader();
void registerSvgReader();
// All of them, in the program's order: PNG, TGA, JPEG, GIF, WebP, SVG.
void registerPictureReaders();

// Replaces any picture of that number. On failure the number holds no picture.
PictureStatus loadPicture(int number, const std::string& path);

// What a resize does with the transparency a picture holds (an alpha channel, a transparent colour
// or palette index, an icon's mask).
enum class Transparency {
  ignored,  // every pixel opaque, in the colour it stores
  kept,     // each pixel's alpha the mean of the alpha it covers, its colour weighted by that alpha
  keptAndKeyed,  // as kept, and in a picture without alpha, (255, 0, 255) is fully transparent
};

// Replaces the picture by a copy of exactly width x height, each pixel the coverage-weighted mean
// of the source area it covers. A picture already of that size is unchanged. Nothing happens, and
// the result is ok, when the number holds no picture; on failure the number holds no picture.
// With transparency kept, a pixel of alpha 0 is (0, 0, 0, 0).
PictureStatus resizePicture(int number, int width, int height, Transparency transparency = Transparency::ignored);

void freePicture(int number);
void releasePictures();

// For the platform's drawing passes: the picture's pixels, decoding a picture that was loaded but
// not yet decoded at its full size. Null when the number holds no picture or its decode fails (the
// number is then freed).
const StoredPicture* pictureForDrawing(int number);

}  // namespace platform
