// Saving an off-screen image: its pixels read back at 8 bits per channel, then handed to the
// writer registered for the format. Also the user's sentence for each way a save can fail.
#include <cstdint>
#include <vector>

#include "platform/codecs/png_writer.h"
#include "platform/image_writer.h"
#include "platform/surface.h"

namespace platform {
namespace {

using ImageWriter = SaveError (*)(const std::string& path, const std::uint8_t* rgb, int width, int height);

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

}  // namespace

void registerPngWriter() {
  if (!writerFor(pngFormat)) state().writers.push_back({pngFormat, writePngFile});
}

std::string describeSaveError(SaveError error) {
  switch (error) {
    case SaveError::none: return "The file was saved.";
    case SaveError::noImage: return "The picture to save could not be read.";
    case SaveError::noWriter: return "This file format cannot be written.";
    case SaveError::folderMissing: return "The folder does not exist.";
    case SaveError::accessDenied: return "Permission denied.";
    case SaveError::readOnly: return "The file is read-only.";
    case SaveError::diskReadOnly: return "The disk is read-only.";
    case SaveError::folderHasName: return "A folder has that name.";
    case SaveError::diskFull: return "No space left on device.";
    case SaveError::pathTooLong: return "The path is longer than 259 characters.";
    case SaveError::nameTooLong: return "The file name is too long.";
    case SaveError::writeFailed: return "The file could not be written.";
  }
  return "The file could not be written.";
}

// The pixels are read before the file is touched, so a failed read leaves the disk alone.
SaveError saveImage(int imageNumber, const std::string& path, std::uint32_t format) {
  ImageWriter write = writerFor(format);
  if (!write) return SaveError::noWriter;
  std::vector<std::uint8_t> rgb;
  int width = 0, height = 0;
  if (!readImagePixels(imageNumber, rgb, width, height)) return SaveError::noImage;
  return write(path, rgb.data(), width, height);
}

}  // namespace platform
