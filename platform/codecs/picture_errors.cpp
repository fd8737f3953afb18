// The picture library's sentences for the user, one for each kind of failure, and the kinds the
// system's errors on opening and reading a file stand for.
#include "platform/codecs/picture_errors.h"

#include <cerrno>

#include "platform/codecs/sentences.h"

namespace platform {
namespace {

// Rounds up to whole MiB: adding 2^20 - 1 before the shift makes any remainder count as one more.
// So 0 gives 0, 1 and 1048576 both give 1, and 1048577 gives 2. A need one byte over a limit of
// whole MiB therefore shows as a larger number than the limit, not as the same one.
std::uint64_t mebibytes(std::uint64_t bytes) { return (bytes + (1u << 20) - 1) >> 20; }

}  // namespace

// Works on the value passed in and does not read errno itself, so the caller has to keep errno
// from the failed call before another call changes it.
PictureError pictureErrorForErrno(int error) {
  switch (error) {
    case ENOENT:
    // Part of the path before the last name is not a directory, so the file cannot exist there:
    // the same answer as for a missing name.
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
      // Everything not listed ends here, EIO and EISDIR for example, and 0 as well, so this is to
      // be called only after a failure.
      return PictureError::unreadable;
  }
}

// Of the status, only the sentences with numbers in them read more than the kind of error. The
// switch has no default, which lets a compiler warn of a kind that has no case.
std::string describePictureError(const PictureStatus& status) {
  switch (status.error) {
    case PictureError::none:
      return sentence("picture errors", "The picture loaded.");
    case PictureError::fileMissing:
      return sentence("picture errors", "The file does not exist.");
    case PictureError::nameTooLong:
      return sentence("picture errors", "The file name is too long.");
    case PictureError::tooManyLinks:
      return sentence("picture errors", "The path has too many levels of links, or a loop of them.");
    case PictureError::accessDenied:
      return sentence("picture errors", "You do not have permission to read the file.");
    case PictureError::notRegularFile:
      return sentence("picture errors", "This is not a regular file.");
    case PictureError::unreadable:
      return sentence("picture errors", "The file could not be read.");
    case PictureError::notAPicture:
      // The formats are spelled out here, so a reader added to the store's table needs its format
      // added to this sentence too.
      return sentence("picture errors", "This is not a PNG, JPEG, TGA, BMP, GIF, WebP, SVG, icon or cursor picture.");
    case PictureError::badBitmap:
      return sentence("picture errors", "The file starts like a BMP picture but is not a bitmap the program can read.");
    case PictureError::bitmapHoldsJpegOrPng:
      return sentence("picture errors", "The BMP picture holds a JPEG or PNG picture meant for printers, which is not read.");
    case PictureError::unsupportedBitmap:
      return sentence("picture errors",
                      "64-bit BMP pictures, and OS/2 BMP pictures with Huffman or RLE24 compression, are "
                      "not supported.");
    case PictureError::badHeader:
      return sentence("picture errors", "The picture's header is damaged.");
    case PictureError::noPixelData:
      return sentence("picture errors", "The picture's header is whole, but no pixel data follows it.");
    case PictureError::badChecksum:
      return sentence("picture errors", "The picture's data is damaged: a checksum does not match.");
    case PictureError::unsupportedTga:
      return sentence("picture errors", "Colour-mapped and greyscale TGA pictures are not supported.");
    case PictureError::unsupportedTgaDepth:
      // Needs bitsPerPixel set in the status; a depth of 8 reads "TGA pictures of 8 bits per
      // pixel".
      return fillIn(sentence("picture errors", "TGA pictures of %1 bits per pixel are not supported, only of 15, 16, 24 and 32."),
                    {std::to_string(status.bitsPerPixel)});
    case PictureError::unsupportedJpeg:
      return sentence("picture errors", "12-bit and lossless JPEG pictures are not supported.");
    case PictureError::emptyPicture:
      return sentence("picture errors", "The picture has no pixels.");
    case PictureError::tooLarge:
      return fillIn(sentence("picture errors", "The picture is too large: %1 x %2 pixels."),
                    {std::to_string(status.width), std::to_string(status.height)});
    case PictureError::tooLargeToLoad:
      // The values stand in the order of %1 to %4. The need comes from the status, the limit from
      // the constant, both rounded up alike.
      return fillIn(sentence("picture errors",
                             "The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, "
                             "more than the %4 MiB allowed."),
                    {std::to_string(status.width), std::to_string(status.height),
                     std::to_string(mebibytes(status.bytesNeeded)), std::to_string(mebibytes(maxDecodeBytes))});
    case PictureError::tooManyScans:
      // The number is part of the text and has to change together with maxScans in jpeg_scans.h.
      return sentence("picture errors", "The JPEG picture has more than 100 scans.");
    case PictureError::outOfMemory:
      return sentence("picture errors", "There is not enough memory to load the picture.");
    case PictureError::fileTooLarge:
      return fillIn(sentence("picture errors",
                             "The file is too large: an SVG or WebP picture may take at most %1 MiB, an SVGZ one "
                             "uncompressed."),
                    {std::to_string(mebibytes(maxWholeFileBytes))});
    case PictureError::badSvg:
      return sentence("picture errors", "The SVG picture could not be drawn: it is damaged, or too large or too complex.");
    case PictureError::svgSupportMissing:
      return sentence("picture errors", "SVG pictures cannot be read: the SVG support (librsvg) is not installed.");
  }
  // Reached only by a value that no case names; without it such a value would run off the end of
  // the function, which is undefined behaviour.
  return sentence("picture errors", "The picture could not be loaded.");
}

}  // namespace platform
