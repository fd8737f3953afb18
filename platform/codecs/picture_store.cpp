// The picture store: pictures by number, each either a deferred decode (the open file and the
// reader that checked its header) or decoded pixels, and the table of readers a file is offered
// to. A load decodes nothing; the resize decodes straight into the smaller size.
#include "platform/codecs/picture_store.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <new>

#include "platform/codecs/area_scaler.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/sentences.h"

namespace platform {
namespace {

struct HeldPicture {
  std::unique_ptr<PictureFile> file;  // open while the decode is deferred
  PictureReader reader{};
  StoredPicture pixels;  // while deferred: the size from the header, no pixels
  bool deferred() const { return file != nullptr; }
};

struct StoreState {
  std::vector<PictureReader> readers;
  std::map<int, HeldPicture> pictures;
};

StoreState& store() {
  static StoreState state;
  return state;
}

HeldPicture* findPicture(int number) {
  auto found = store().pictures.find(number);
  return found == store().pictures.end() ? nullptr : &found->second;
}

// Keeps the whole picture at its full size, within the limit for pictures held whole. Like every
// sink it refuses rather than throws: readers may call it from inside libpng or libjpeg.
class HoldingSink final : public PictureSink {
 public:
  StoredPicture picture;

  bool begin(int width, int height) override {
    PictureStatus size = checkHeldPictureSize(std::max(width, 0), std::max(height, 0));
    refusal_ = size.error;
    if (!size.ok()) return false;
    try {
      picture.rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    } catch (const std::bad_alloc&) {
      refusal_ = PictureError::outOfMemory;
      return false;
    }
    picture.width = width;
    picture.height = height;
    return true;
  }
  PictureError refusal() const override { return refusal_; }
  void putRow(int y, const std::uint8_t* rgb) override {
    if (y < 0 || y >= picture.height) return;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    std::copy(rgb, rgb + rowBytes, picture.rgb.begin() + y * rowBytes);
  }

 private:
  PictureError refusal_ = PictureError::none;
};

const PictureReader* readerFor(const PictureFile& file) {
  if (bmpReader.recognises(file)) return &bmpReader;
  if (iconReader.recognises(file)) return &iconReader;
  for (const PictureReader& reader : store().readers)
    if (reader.recognises(file)) return &reader;
  return nullptr;
}

void deliverStoredWithAlpha(const StoredPicture& pixels, PictureSink& sink) {
  const std::size_t width = static_cast<std::size_t>(pixels.width);
  std::vector<std::uint8_t> rgba(width * 4);
  for (int y = 0; y < pixels.height; ++y) {
    for (std::size_t x = 0, at = y * width; x < width; ++x, ++at) {
      std::copy_n(&pixels.rgb[3 * at], 3, &rgba[4 * x]);
      rgba[4 * x + 3] = pixels.alpha[at];
    }
    sink.putRgbaRow(y, rgba.data(), pixels.width);
  }
}

PictureStatus deliverStored(const StoredPicture& pixels, PictureSink& sink) {
  if (!sink.begin(pixels.width, pixels.height))
    return {sink.refusal(), pixels.width, pixels.height};
  if (!pixels.alpha.empty() && sink.keepsTransparency()) {
    deliverStoredWithAlpha(pixels, sink);
    return {PictureError::none, pixels.width, pixels.height};
  }
  const std::size_t rowBytes = static_cast<std::size_t>(pixels.width) * 3;
  for (int y = 0; y < pixels.height; ++y) sink.putRow(y, pixels.rgb.data() + y * rowBytes);
  return {PictureError::none, pixels.width, pixels.height};
}

PictureStatus decodeInto(HeldPicture& held, const DecodeHint& hint, PictureSink& sink) {
  if (held.deferred()) return held.reader.decode(*held.file, hint, sink);
  return deliverStored(held.pixels, sink);
}

// Replaces the picture by its scaled copy; a failure leaves it for the caller to free.
PictureStatus scalePicture(HeldPicture& held, int width, int height, Transparency transparency) {
  PictureStatus target = checkHeldPictureSize(std::max(width, 0), std::max(height, 0));
  if (!target.ok()) return target;
  try {
    AreaScaler scaler(width, height, transparency);
    PictureStatus status = decodeInto(held, DecodeHint{width, height}, scaler);
    if (!status.ok()) return status;
    held.pixels = scaler.result();
    held.file.reset();
    return target;
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory, held.pixels.width, held.pixels.height};
  }
}

PictureStatus decodeWhole(HeldPicture& held) {
  try {
    HoldingSink sink;
    PictureStatus status = held.reader.decode(*held.file, DecodeHint{}, sink);
    if (!status.ok()) return status;
    held.pixels = std::move(sink.picture);
    held.file.reset();
    return status;
  } catch (const std::bad_alloc&) {
    return {PictureError::outOfMemory, held.pixels.width, held.pixels.height};
  }
}

int clampToInt(std::uint64_t value) {
  return static_cast<int>(std::min<std::uint64_t>(value, INT_MAX));
}

std::uint64_t mebibytes(std::uint64_t bytes) { return (bytes + (1u << 20) - 1) >> 20; }

}  // namespace

PictureStatus checkPictureSize(std::uint64_t width, std::uint64_t height) {
  PictureStatus status{PictureError::none, clampToInt(width), clampToInt(height)};
  if (width == 0 || height == 0)
    status.error = PictureError::emptyPicture;
  else if (width > maxPictureSide || height > maxPictureSide || width * height > maxPixels)
    status.error = PictureError::tooLarge;
  return status;
}

PictureStatus checkHeldPictureSize(std::uint64_t width, std::uint64_t height) {
  PictureStatus status = checkPictureSize(width, height);
  if (status.ok() && width * height > maxHeldPixels) status.error = PictureError::tooLarge;
  return status;
}

void addPictureReader(const PictureReader& reader) {
  // Registration is for the whole process: registering a reader again keeps its first place.
  for (const PictureReader& known : store().readers)
    if (known.decode == reader.decode) return;
  store().readers.push_back(reader);
}

// A decode holds buffers of up to hundreds of megabytes for a moment. glibc's malloc hands a
// large one to mmap and back to the system when freed, but then raises that threshold to the
// freed size, so that later buffers of that size come from the heap, where what is freed stays
// with the process: the window's memory grew by half over a few hundred imports of large
// pictures. A fixed threshold keeps every large buffer going back.
static void returnLargeBuffersToTheSystem() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

void registerPictureReaders() {
  returnLargeBuffersToTheSystem();
  registerPngReader();
  registerTgaReader();
  registerJpegReader();
  registerGifReader();
  registerWebpReader();
  registerSvgReader();
}

PictureStatus loadPicture(int number, const std::string& path) {
  freePicture(number);
  auto file = std::make_unique<PictureFile>();
  if (PictureError error = openPictureFile(path, *file); error != PictureError::none)
    return {error};
  const PictureReader* reader = file->size == 0 ? nullptr : readerFor(*file);
  if (!reader) return {PictureError::notAPicture};
  PictureStatus header = reader->readHeader(*file);
  if (!header.ok()) return header;
  store().pictures[number] =
      HeldPicture{std::move(file), *reader, {header.width, header.height, {}}};
  return header;
}

PictureStatus resizePicture(int number, int width, int height, Transparency transparency) {
  HeldPicture* held = findPicture(number);
  if (!held) return {};
  if (!held->deferred() && held->pixels.width == width && held->pixels.height == height)
    return {PictureError::none, width, height};
  PictureStatus status = scalePicture(*held, width, height, transparency);
  if (!status.ok()) freePicture(number);
  return status;
}

const StoredPicture* pictureForDrawing(int number) {
  HeldPicture* held = findPicture(number);
  if (!held) return nullptr;
  if (held->deferred() && !decodeWhole(*held).ok()) {
    freePicture(number);
    return nullptr;
  }
  return &held->pixels;
}

void freePicture(int number) { store().pictures.erase(number); }

void releasePictures() { store().pictures.clear(); }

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
      return fillIn(sentence("picture errors",
                             "The picture is too large to load: its %1 x %2 pixels would take %3 MiB to decode, "
                             "more than the %4 MiB allowed."),
                    {std::to_string(status.width), std::to_string(status.height),
                     std::to_string(mebibytes(status.bytesNeeded)), std::to_string(mebibytes(maxDecodeBytes))});
    case PictureError::tooManyScans:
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
  }
  return sentence("picture errors", "The picture could not be loaded.");
}

}  // namespace platform
