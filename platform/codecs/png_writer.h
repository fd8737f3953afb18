// The strip file's encoder: 8-bit RGB rows into a PNG of one fixed layout (IHDR, IDAT chunks of
// 8192 bytes, IEND; filter None on every row; zlib level 9), written to a temporary file beside
// the target (through any links) and renamed over it only once every byte is on disk.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/save_errors.h"

namespace platform {

// rgb holds width * height * 3 bytes, rows top first. On failure an existing target is left as it
// was and no temporary file remains. A target that is a link is written through: the file it
// leads to is replaced, or created when the link dangles. A replaced file keeps its permission
// bits and, where the user may set them, its owner and group.
SaveError writePngFile(const std::string& path, const std::uint8_t* rgb, int width, int height);

// How the encoded bytes reach the file. Tests pass one that fails part way, as a full disk does;
// null returns to the system's write.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
void useWriteFunctionForTesting(WriteFunction write);

// False makes the temporary file a named one from the start, as on a file system without O_TMPFILE.
void useUnnamedTemporaryForTesting(bool allowed);

}  // namespace platform
