// The picture library's sentences for the user, one for each kind of failure, and the kinds the
// system's errors on opening and reading a file stand for.
#include "platform/codecs/picture_errors.h"

#include <cerrno>

namespace platform {
namespace {

std::uint64_t mebibytes(std::uint64_t bytes) { return (bytes + (1u << 20) - 1) >> 20; }

}  // namespace

PictureError pictureErrorForErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return PictureError::fileMissing;
    case ENAMETOOLONG:
      return PictureError::nameTooLong;
    case ELOOP:
      return PictureError::tooManyLinks;
    case EACCES:
    case EPERM:
      return PictureError::accessDenied;
    case ENOMEM:
      return PictureError::outOfMemory;
    case ENXIO:  // a socket, or a device with nothing behind it
    case ENODEV:
      return PictureError::notRegularFile;
    default:
      return PictureError::unreadable;
  }
}

std::string describePictureError(const PictureStatus& status) {
  switch (status.error) {
    case PictureError::none:
      return "The picture loaded.";
    case PictureError::fileMissing:
      return "The file does not exist.";
    case PictureError::nameTooLong:
      return "The file name is too long.";
    case PictureError::tooManyLinks:
      return "The path has too many levels of links, or a loop of them.";
    case PictureError::accessDenied:
      return "You do not have permission to read the file.";
    case PictureError::notRegularFile:
      return "This is not a regular file.";
    case PictureError::unreadable:
      return "The file could not be read.";
    case PictureError::notAPicture:
      return "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.";
    case PictureError::badBitmap:
      return "The file starts like a BMP picture but is not a bitmap the program can read.";
    case PictureError::bitmapHoldsJpegOrPng:
      return "The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.";
    case PictureError::unsupportedBitmap:
      return "64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are "
             "not supported.";
    case PictureError::badHeader:
      return "The picture's header is damaged.";
    case PictureError::noPixelData:
      return "The picture's header is whole, but no pixel data follows it.";
    case PictureError::badChecksum:
      return "The picture's data is damaged: a checksum does not match.";
    case PictureError::unsupportedTga:
      return "Colour-mapped and greyscale TGA pictures are not supported.";
    case PictureError::unsupportedTgaDepth:
      return "TGA pictures of " + std::to_string(status.bitsPerPixel) +
             " bits per pixel are not supported, only of 15, 16, 24 and 32.";
    case PictureError::unsupportedJpeg:
      return "12-bit and lossless JPEG pictures are not supported.";
    case PictureError::emptyPicture:
      return "The picture has no pixels.";
    case PictureError::tooLarge:
      return "The picture is too large: " + std::to_string(status.width) + " x " +
             std::to_string(status.height) + " pixels.";
    case PictureError::tooLargeToLoad:
      return "The picture is too large to load: its " + std::to_string(status.width) + " x " +
             std::to_string(status.height) + " pixels would take " + std::to_string(mebibytes(status.bytesNeeded)) +
             " MiB to decode, more than the " + std::to_string(mebibytes(maxDecodeBytes)) + " MiB allowed.";
    case PictureError::tooManyScans:
      return "The JPEG picture has more than 100 scans.";
    case PictureError::outOfMemory:
      return "There is not enough memory to load the picture.";
    case PictureError::fileTooLarge:
      return "The file is too large: an SVG or WebP picture may take at most " +
             std::to_string(mebibytes(maxWholeFileBytes)) + " MiB, an SVGZ one uncompressed.";
    case PictureError::badSvg:
      return "The SVG picture could not be drawn: it is damaged, or too large or too complex.";
  }
  return "The picture could not be loaded.";
}

}  // namespace platform
