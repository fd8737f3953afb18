// The icon and cursor reader: a directory of pictures of one icon in several sizes and depths, of
// which one is read: the 32 x 32 one where there is one. Each entry is a bitmap without its file
// header (its alpha and transparency mask play a part only for a sink that keeps transparency)
// or a PNG file, read by those readers.
// Refusals: badHeader (no entry whose data lies in the file), outOfMemory, and whatever the bitmap
// or PNG reader refuses the chosen entry for.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/codecs/file_reader.h"
#include "platform/codecs/picture_decoding.h"

namespace platform {
namespace {

constexpr std::uint64_t directoryHeaderSize = 6, directoryEntrySize = 16;
constexpr int slotSide = 32;  // the size the program wants; an entry of it needs no scaling
constexpr std::uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// An entry as its own data describes it: directories often leave the depth out, and a cursor's
// directory holds its hot spot where an icon's holds the depth.
struct IconEntry {
  std::uint64_t offset = 0, size = 0;
  std::uint64_t width = 0, height = 0;
  int depth = 0;
  bool isPng = false;
  std::uint64_t area() const { return width * height; }
};

int pngChannels(int colourType) {
  switch (colourType) {
    case 2: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 1;
  }
}

// The size and depth from the start of the entry's PNG header or bitmap info header. False when
// the data is too short to say.
bool describeEntryData(const std::uint8_t* data, std::size_t length, IconEntry& entry) {
  entry.isPng = length >= 8 && std::memcmp(data, pngSignature, 8) == 0;
  if (entry.isPng) {
    if (length < 26) return false;
    entry.width = readBigU32(data + 16);
    entry.height = readBigU32(data + 20);
    entry.depth = data[24] * pngChannels(data[25]);
    return true;
  }
  if (length < 16) return false;
  const bool os2 = readU32(data) == 12;
  entry.width = os2 ? readU16(data + 4) : readU32(data + 4);
  const std::uint32_t doubledHeight = os2 ? readU16(data + 6) : readU32(data + 8);
  entry.height = static_cast<std::int32_t>(doubledHeight) < 0 ? 0 : doubledHeight / 2;
  entry.depth = static_cast<int>(readU16(data + (os2 ? 10 : 14)));
  return true;
}

// The entries whose data lies at least in part inside the file.
std::vector<IconEntry> readDirectory(const PictureFile& file) {
  const std::uint64_t count = readU16(file.head + 4);
  std::vector<IconEntry> entries;
  if (directoryHeaderSize + count * directoryEntrySize > file.size) return entries;
  FileReader directory(file, directoryHeaderSize, count * directoryEntrySize);
  std::uint8_t record[directoryEntrySize];
  for (std::uint64_t i = 0; i < count && directory.read(record, sizeof record); ++i) {
    IconEntry entry{readU32(record + 12), readU32(record + 8)};
    std::uint8_t start[32];
    const std::size_t length = FileReader(file, entry.offset, std::min<std::uint64_t>(entry.size, 32)).readUpTo(start, 32);
    if (describeEntryData(start, length, entry)) entries.push_back(entry);
  }
  return entries;
}

bool isSlotSized(const IconEntry& entry) { return entry.width == slotSide && entry.height == slotSide; }

bool isLarger(const IconEntry& entry) {
  return entry.width >= slotSide && entry.height >= slotSide && !isSlotSized(entry);
}

// Of the entries that `qualifies`, the one `better` prefers; null when none qualifies.
template <typename Qualifies, typename Better>
const IconEntry* pick(const std::vector<IconEntry>& entries, Qualifies qualifies, Better better) {
  const IconEntry* chosen = nullptr;
  for (const IconEntry& entry : entries)
    if (qualifies(entry) && (!chosen || better(entry, *chosen))) chosen = &entry;
  return chosen;
}

// An exact 32 x 32 entry, the deepest of them; else the smallest larger one, deepest first; else
// the largest, deepest first.
const IconEntry* chooseEntry(const std::vector<IconEntry>& entries) {
  const auto any = [](const IconEntry&) { return true; };
  const auto deeper = [](const IconEntry& a, const IconEntry& b) { return a.depth > b.depth; };
  const auto smaller = [](const IconEntry& a, const IconEntry& b) {
    return a.area() != b.area() ? a.area() < b.area() : a.depth > b.depth;
  };
  const auto larger = [](const IconEntry& a, const IconEntry& b) {
    return a.area() != b.area() ? a.area() > b.area() : a.depth > b.depth;
  };
  if (const IconEntry* exact = pick(entries, isSlotSized, deeper)) return exact;
  if (const IconEntry* next = pick(entries, isLarger, smaller)) return next;
  return pick(entries, any, larger);
}

// The chosen entry's data, as a picture file of its own.
PictureStatus openChosenEntry(const PictureFile& file, PictureFile& part, bool& isPng) {
  const std::vector<IconEntry> entries = readDirectory(file);
  const IconEntry* chosen = chooseEntry(entries);
  if (!chosen) return {PictureError::badHeader};
  openPicturePart(file, chosen->offset, chosen->size, part);
  isPng = chosen->isPng;
  return {};
}

// An icon has no signature, and a TGA file may begin as a cursor's directory does (00 00 02 00):
// so the directory must also fit in the file, and its first entry's data start past it, inside.
bool recognisesIcon(const PictureFile& file) {
  if (file.headLength < directoryHeaderSize + directoryEntrySize) return false;
  const std::uint32_t type = readU16(file.head + 2);
  const std::uint64_t count = readU16(file.head + 4);
  const std::uint64_t directoryEnd = directoryHeaderSize + count * directoryEntrySize;
  const std::uint64_t firstData = readU32(file.head + directoryHeaderSize + 12);
  return readU16(file.head) == 0 && (type == 1 || type == 2) && count > 0 && directoryEnd <= file.size &&
         firstData >= directoryEnd && firstData < file.size;
}

PictureStatus readIconHeader(PictureFile& file) {
  PictureFile part;
  bool isPng = false;
  PictureStatus status = openChosenEntry(file, part, isPng);
  if (!status.ok()) return status;
  return isPng ? pngReader.readHeader(part) : readIconBitmapHeader(part);
}

PictureStatus decodeIcon(PictureFile& file, const DecodeHint& hint, PictureSink& sink) {
  PictureFile part;
  bool isPng = false;
  PictureStatus status = openChosenEntry(file, part, isPng);
  if (!status.ok()) return status;
  return isPng ? pngReader.decode(part, hint, sink) : decodeIconBitmap(part, sink);
}

}  // namespace

const PictureReader iconReader = {recognisesIcon, readIconHeader, decodeIcon};

}  // namespace platform
