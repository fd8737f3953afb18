// The strip file's encoder: 8-bit RGB (or RGBA) rows into a PNG of one fixed layout (IHDR, IDAT
// chunks of 8192 bytes, IEND; filter None on every row; zlib level 9), written to a temporary file beside
// the target (through any links) and renamed over it only once every byte is on disk; or kept
// aside, complete, until several files can take their places together.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/codecs/save_errors.h"

namespace platform {

// rgb holds width * height * 3 bytes, rows top first, or with alpha * 4 (red, green, blue, alpha),
// written as colour type 6 in the same layout. On failure an existing target is left as it
// was and no temporary file remains. A target that is a link is written through: the file it
// leads to is replaced, or created when the link dangles; but a link in a sticky folder anyone may
// write to is followed only when it belongs to the user or to the folder's owner, as the kernel
// follows links there. Only a regular file is replaced. A replaced file keeps its permission bits
// and, where the user may set them, its owner and group.
SaveError writePngFile(const std::string& path, const std::uint8_t* rgb, int width, int height,
                       bool withAlpha = false);

// A file written and synced under a temporary name beside the file it is to replace.
struct PendingFile {
  std::string temporary;    // "" when there is none
  std::string destination;  // the target, or the file its links lead to
};

// writePngFile up to the rename: every check, and every byte on disk.
SaveError writePngFileAside(const std::string& path, const std::uint8_t* rgb, int width, int height,
                            PendingFile& pending, bool withAlpha = false);
// Renames the file over its destination; on failure it is removed, as discardFile does.
SaveError putFileInPlace(PendingFile& pending);
// Removes the temporary file; the destination is left as it was.
void discardFile(PendingFile& pending);

// How the encoded bytes reach the file. Tests pass one that fails part way, as a full disk does;
// null returns to the system's write.
using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);
void useWriteFunctionForTesting(WriteFunction write);

// False makes the temporary file a named one from the start, as on a file system without O_TMPFILE.
void useUnnamedTemporaryForTesting(bool allowed);

}  // namespace platform
