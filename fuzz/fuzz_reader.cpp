// One picture reader as the store drives it: recognise, read the header, decode, both at the full
// size (for pictures small enough to hold) and for a 32 x 32 target through the real scaler, each
// with transparency ignored and kept. The sinks check the reader's promises: one begin before any
// row, rows inside the picture, RGBA rows only for a sink that keeps transparency. Pictures
// declared too large to decode here go to a sink that refuses them at begin.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/codecs/area_scaler.h"
#include "platform/codecs/picture_decoding.h"

namespace {

using fuzzing::require;
using platform::PictureError;

constexpr std::uint64_t maxFullSizePixels = 1 << 18;  // a full-size decode only for small pictures

// Holds the rows it is given, touching every byte of each, as a caller would.
class CheckingSink final : public platform::PictureSink {
 public:
  CheckingSink(const platform::PictureStatus& header, bool keeping) : header_(header), keeping_(keeping) {}

  bool begin(int width, int height) override {
    require(!begun_, "begin called twice");
    require(width == header_.width && height == header_.height, "size differs from the header");
    begun_ = true;
    rgb_.assign(static_cast<std::size_t>(width) * height * 3, 0);
    return true;
  }
  PictureError refusal() const override { return PictureError::outOfMemory; }
  void putRow(int y, const std::uint8_t* rgb) override {
    require(begun_, "a row before begin");
    require(y >= 0 && y < header_.height, "a row outside the picture");
    const std::size_t rowBytes = static_cast<std::size_t>(header_.width) * 3;
    std::copy(rgb, rgb + rowBytes, rgb_.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
  }
  bool keepsTransparency() const override { return keeping_; }
  void putRgbaRow(int y, const std::uint8_t* rgba, int width) override {
    require(keeping_, "an RGBA row for a sink that does not keep transparency");
    require(width == header_.width, "an RGBA row of another width");
    PictureSink::putRgbaRow(y, rgba, width);
  }

 private:
  platform::PictureStatus header_;
  bool keeping_;
  bool begun_ = false;
  std::vector<std::uint8_t> rgb_;
};

// Refuses every picture, as a sink that runs out of memory does.
class RefusingSink final : public platform::PictureSink {
 public:
  bool begin(int, int) override { return false; }
  PictureError refusal() const override { return PictureError::outOfMemory; }
  void putRow(int, const std::uint8_t*) override { fuzzing::ScratchFile::fail("a row after a refusal"); }
};

// Opens the input afresh and reads its header; false when the reader does not take it.
bool openAndReadHeader(const std::string& path, platform::PictureFile& file,
                       platform::PictureStatus& header) {
  if (platform::openPictureFile(path, file) != PictureError::none) return false;
  if (!platform::FUZZED_READER.recognises(file)) return false;
  header = platform::FUZZED_READER.readHeader(file);
  return header.ok();
}

void decodeFullSize(const std::string& path, bool keeping) {
  platform::PictureFile file;
  platform::PictureStatus header;
  if (!openAndReadHeader(path, file, header)) return;
  if (static_cast<std::uint64_t>(header.width) * header.height > maxFullSizePixels) return;
  CheckingSink sink(header, keeping);
  platform::FUZZED_READER.decode(file, platform::DecodeHint{}, sink);
}

void decodeTo32x32(const std::string& path, platform::Transparency transparency) {
  platform::PictureFile file;
  platform::PictureStatus header;
  if (!openAndReadHeader(path, file, header)) return;
  const platform::DecodeHint hint{32, 32};
  if (!fuzzing::worthDecoding(header.width, header.height)) {
    RefusingSink sink;
    require(platform::FUZZED_READER.decode(file, hint, sink).error != PictureError::none,
            "a refused picture decoded");
    return;
  }
  platform::AreaScaler scaler(32, 32, transparency);
  if (!platform::FUZZED_READER.decode(file, hint, scaler).ok()) return;
  const platform::StoredPicture scaled = scaler.result();
  require(scaled.rgb.size() == 32 * 32 * 3, "the scaled picture is not 32 x 32");
  require(scaled.alpha.size() == (transparency == platform::Transparency::ignored ? 0 : 32 * 32),
          "the scaled picture's alpha is not 32 x 32, or there without transparency kept");
  for (std::size_t i = 0; i < scaled.alpha.size(); ++i)
    require(scaled.alpha[i] != 0 || (scaled.rgb[3 * i] | scaled.rgb[3 * i + 1] | scaled.rgb[3 * i + 2]) == 0,
            "a fully transparent pixel is not black");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::ScratchFile input(data, size);
  for (bool keeping : {false, true}) decodeFullSize(input.path(), keeping);
  for (auto transparency : {platform::Transparency::ignored, platform::Transparency::keptAndKeyed})
    decodeTo32x32(input.path(), transparency);
  return 0;
}
