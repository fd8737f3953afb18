// Writing an off-screen image to a file in a registered format.
#pragma once

#include <cstdint>
#include <string>

#include "platform/codecs/png_writer.h"

namespace platform {

constexpr std::uint32_t pngFormat = 0x474E50;  // 'P' | 'N' << 8 | 'G' << 16

void registerPngWriter();

// Writes the whole image: with its alpha when some pixel of it is not opaque, else its colours
// alone. The target is replaced only once every byte is on disk: on failure an existing file of
// that name is left as it was and no temporary file remains.
SaveError saveImage(int imageNumber, const std::string& path, std::uint32_t format);

// The same up to the last step: the file is complete and synced beside its target, and takes its
// place only through putFileInPlace (or is removed by discardFile), so that several files can be
// saved all or none. With alpha forced, the alpha is written even when every pixel is opaque.
SaveError saveImageAside(int imageNumber, const std::string& path, std::uint32_t format, PendingFile& pending,
                         bool forceAlpha = false);

}  // namespace platform
