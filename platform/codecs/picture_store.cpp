// The picture store: pictures by number, each either a deferred decode (the open file and the
// reader that checked its header) or decoded pixels, and the table of every reader, in the order a
// file is offered to them. A load decodes nothing; the resize decodes straight into the smaller
// size.
#include "platform/codecs/picture_store.h"

#include <malloc.h>

#include <algorithm>
#include <map>
#include <memory>
#include <new>

#include "platform/codecs/area_scaler.h"
#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/stored_picture.h"

namespace platform {
namespace {

struct HeldPicture {
  std::unique_ptr<PictureFile> file;  // open while the decode is deferred
  PictureReader reader{};
  StoredPicture pixels;  // while deferred: the size from the header, no pixels
  bool deferred() const { return file != nullptr; }
};

// A file goes to the first reader that recognises it. The bitmap reader takes every file that
// starts with "BM", so no other reader sees one; the icon reader comes before the decoders, whose
// order is the program's: PNG, TGA, JPEG, GIF, WebP, SVG.
const PictureReader* const pictureReaders[] = {&bmpReader, &iconReader, &pngReader, &tgaReader,
                                               &jpegReader, &gifReader, &webpReader, &svgReader};

struct StoreState {
  std::vector<PictureReader> testReaders;  // offered after the table's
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
  for (const PictureReader* reader : pictureReaders)
    if (reader->recognises(file)) return reader;
  for (const PictureReader& reader : store().testReaders)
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

// A decode holds buffers of up to hundreds of megabytes for a moment. glibc's malloc hands a
// large one to mmap and back to the system when freed, but then raises that threshold to the
// freed size, so that later buffers of that size come from the heap, where what is freed stays
// with the process: the window's memory grew by half over a few hundred imports of large
// pictures. A fixed threshold, set as the process starts, keeps every large buffer going back.
[[maybe_unused]] const int largeBuffersGoBack = mallopt(M_MMAP_THRESHOLD, 128 * 1024);

}  // namespace

void addPictureReaderForTesting(const PictureReader& reader) {
  // Adding a reader again keeps its first place.
  for (const PictureReader& known : store().testReaders)
    if (known.decode == reader.decode) return;
  store().testReaders.push_back(reader);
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

}  // namespace platform
