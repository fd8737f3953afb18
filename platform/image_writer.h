// Writing an off-screen image to a file in a registered format, and making the folder it goes in.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codecs/png_writer.h"

namespace platform {

constexpr std::uint32_t pngFormat = 0x474E50;  // 'P' | 'N' << 8 | 'G' << 16

void registerPngWriter();

// The image writer's own reasons, found before any file is touched.
enum class ImageError {
  none,
  noImage,   // the image could not be read back
  noWriter,  // no writer for that format
};

// Why an image was not saved: the image writer's own reason, or else the file writer's.
struct SaveStatus {
  ImageError image = ImageError::none;
  SaveError file = SaveError::none;
  bool ok() const { return image == ImageError::none && file == SaveError::none; }
};

// One plain sentence for the user, ending in a full stop.
std::string describeSaveStatus(const SaveStatus& status);

// Writes the whole image: with its alpha when some pixel of it is not opaque, else its colours
// alone. The target is replaced only once every byte is on disk: on failure an existing file of
// that name is left as it was and no temporary file remains.
SaveStatus saveImage(int imageNumber, const std::string& path, std::uint32_t format);

// The same up to the last step: the file is complete and synced beside its target, and takes its
// place only through putFileInPlace (or is removed by discardFile), so that several files can be
// saved all or none. With alpha forced, the alpha is written even when every pixel is opaque.
SaveStatus saveImageAside(int imageNumber, const std::string& path, std::uint32_t format, PendingFile& pending,
                          bool forceAlpha = false);

// The folder, made when its parent exists (`made` then says so): none when it exists or was made,
// notAFolder when a file has its name, else why it could not be made.
SaveError makeFolder(const std::string& path, bool& made);

}  // namespace platform
