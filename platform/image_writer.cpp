// Saving an off-screen image: its pixels read back at 8 bits per channel, with their alpha when
// the image holds transparency, then handed to the writer registered for the format, which writes
// the file aside for saveImage to put in place. And the folder a save goes in, made with the
// system's mkdir, its failures in the file writer's words.
#include "platform/image_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/codecs/png_writer.h"
#include "platform/codecs/sentences.h"
#include "platform/images.h"

namespace platform {
namespace {

using ImageWriter = SaveError (*)(const std::string& path, const std::uint8_t* pixels, int width, int height,
                                  PendingFile& pending, bool withAlpha);

struct RegisteredWriter {
  std::uint32_t format;
  ImageWriter write;
};

struct SavingState {
  std::vector<RegisteredWriter> writers;
};

SavingState& state() {
  static SavingState savingState;
  return savingState;
}

ImageWriter writerFor(std::uint32_t format) {
  for (const RegisteredWriter& writer : state().writers)
    if (writer.format == format) return writer.write;
  return nullptr;
}

// Red, green, blue, alpha; a fully transparent pixel as (0, 0, 0, 0), whatever colour it kept.
std::vector<std::uint8_t> withAlpha(const std::vector<std::uint8_t>& rgb, const std::vector<std::uint8_t>& alpha) {
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 0);
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    if (alpha[i] == 0) continue;
    std::copy_n(&rgb[3 * i], 3, &rgba[4 * i]);
    rgba[4 * i + 3] = alpha[i];
  }
  return rgba;
}

}  // namespace

void registerPngWriter() {
  if (!writerFor(pngFormat)) state().writers.push_back({pngFormat, writePngFileAside});
}

// The pixels are read before the file is touched, so a failed read leaves the disk alone.
SaveStatus saveImageAside(int imageNumber, const std::string& path, std::uint32_t format, PendingFile& pending,
                          bool forceAlpha) {
  pending = {};
  ImageWriter write = writerFor(format);
  if (!write) return {ImageError::noWriter};
  std::vector<std::uint8_t> rgb;
  int width = 0, height = 0;
  if (!readImagePixels(imageNumber, rgb, width, height)) return {ImageError::noImage};
  if (!forceAlpha && !imageHoldsTransparency(imageNumber))
    return {ImageError::none, write(path, rgb.data(), width, height, pending, false)};
  std::vector<std::uint8_t> alpha;
  readImageAlpha(imageNumber, alpha);
  return {ImageError::none, write(path, withAlpha(rgb, alpha).data(), width, height, pending, true)};
}

SaveStatus saveImage(int imageNumber, const std::string& path, std::uint32_t format) {
  PendingFile pending;
  const SaveStatus status = saveImageAside(imageNumber, path, format, pending);
  return status.ok() ? SaveStatus{ImageError::none, putFileInPlace(pending)} : status;
}

std::string describeSaveStatus(const SaveStatus& status) {
  switch (status.image) {
    case ImageError::noImage: return sentence("save errors", "The picture to save could not be read.");
    case ImageError::noWriter: return sentence("save errors", "This file format cannot be written.");
    case ImageError::none: break;
  }
  return describeSaveError(status.file);
}

// A folder already there is kept whatever the disk: mkdir may report a read-only disk before it
// sees that the folder exists.
SaveError makeFolder(const std::string& path, bool& made) {
  made = false;
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? SaveError::none : SaveError::notAFolder;
  made = mkdir(path.c_str(), 0777) == 0;
  return made ? SaveError::none : saveErrorForErrno(errno);
}

}  // namespace platform
