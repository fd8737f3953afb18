// Writing an off-screen image to a file in a registered format.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

constexpr std::uint32_t pngFormat = 0x474E50;  // 'P' | 'N' << 8 | 'G' << 16

void registerPngWriter();

// Why a save failed; one sentence each for the user (describeSaveError).
enum class SaveError {
  none,
  noImage,        // the image could not be read back
  noWriter,       // no writer for that format
  folderMissing,
  accessDenied,   // the folder may not be written
  readOnly,       // the file may not be written
  diskReadOnly,   // the file system is mounted read-only
  folderHasName,  // the target is a folder
  diskFull,
  pathTooLong,    // the dialog's path is over 259 characters
  nameTooLong,    // a name in the path is over the file system's limit
  writeFailed,    // any other failure of the file system
};

std::string describeSaveError(SaveError error);

// Writes the whole image. The target is replaced only once every byte is on disk: on failure an
// existing file of that name is left as it was and no temporary file remains.
SaveError saveImage(int imageNumber, const std::string& path, std::uint32_t format);

}  // namespace platform
