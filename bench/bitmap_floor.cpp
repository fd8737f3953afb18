// A decode-only reference for the bitmap import: reads a bottom-up BI_RGB 24-bit or 8-bit bitmap,
// or an RLE8 one, in 128 KiB blocks as cat does and adds up every pixel's channels the plain way,
// with nothing of the program. Beside cat and import-bench it shows what the import's care buys.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::uint32_t u32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t{p[3]} << 24; }

constexpr std::size_t blockSize = 3 * 43690;  // about cat's 128 KiB, whole 24-bit pixels

// Adds up the pixels of one block: 24-bit ones, or 8-bit ones through the palette.
void sumPlain(const std::uint8_t* p, const std::uint8_t* end, int bits, const std::uint8_t* palette, std::uint64_t sum[3]) {
  if (bits == 8) {
    for (; p < end; ++p)
      for (int c = 0; c < 3; ++c) sum[c] += palette[4 * *p + 2 - c];
    return;
  }
  for (; end - p >= 3; p += 3)
    for (int c = 0; c < 3; ++c) sum[c] += p[2 - c];
}

// Runs count times their colour; absolute pixels one by one. Deltas are not followed.
void sumRunLength(const std::uint8_t* p, const std::uint8_t* end, const std::uint8_t* palette, std::uint64_t sum[3]) {
  while (end - p >= 2) {
    const int count = p[0], value = p[1];
    p += 2;
    if (count > 0) {
      for (int c = 0; c < 3; ++c) sum[c] += std::uint64_t{palette[4 * value + 2 - c]} * count;
    } else if (value >= 3) {
      for (int i = 0; i < value && p + i < end; ++i)
        for (int c = 0; c < 3; ++c) sum[c] += palette[4 * p[i] + 2 - c];
      p += (value + 1) / 2 * 2;
    } else if (value == 2) {
      p += 2;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bitmap-floor FILE.bmp\n");
    return 2;
  }
  const int file = open(argv[1], O_RDONLY);
  std::vector<std::uint8_t> block(blockSize), header;
  ssize_t got = file < 0 ? -1 : read(file, block.data(), blockSize);
  if (got < 54 + 1024) return 1;
  header.assign(block.begin(), block.begin() + 54 + 1024);  // with a 256-entry palette, if any
  const std::uint8_t* palette = &header[54];
  const int bits = header[28], compression = static_cast<int>(u32(&header[30]));
  std::size_t offset = u32(&header[10]);
  std::uint64_t sum[3] = {0, 0, 0};
  if (compression == 1) {  // the run-length data is small: read it whole
    std::vector<std::uint8_t> data(block.begin() + offset, block.begin() + got);
    while ((got = read(file, block.data(), blockSize)) > 0) data.insert(data.end(), block.begin(), block.begin() + got);
    sumRunLength(data.data(), data.data() + data.size(), palette, sum);
  } else {
    do {
      sumPlain(block.data() + offset, block.data() + got, bits, palette, sum);
      offset = 0;
    } while ((got = read(file, block.data(), blockSize)) > 0);
  }
  close(file);
  std::printf("%llu %llu %llu\n", static_cast<unsigned long long>(sum[0]), static_cast<unsigned long long>(sum[1]),
              static_cast<unsigned long long>(sum[2]));
  return 0;
}
