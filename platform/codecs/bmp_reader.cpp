// The bitmap reader: Qt's own BMP reader, with the format named and no sniffing, reading into an
// image we allocate and fill first, since Qt leaves the pixels of missing rows (a cut-short file,
// an early end of a run-length bitmap) as it found them. The whole picture is held (a palette
// bitmap twice, as indexes).
#include <sys/mman.h>

#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/codecs/picture_decoding.h"
#include "platform/codecs/pixel_conversion.h"

namespace platform {
namespace {

// Qt's run-length decoder does not check the read of a run's colour index, so at the end of a
// cut-short file it paints the run with whatever its stack held. Palette bitmaps are read with
// padding after the file instead, enough for an absolute run (255 pixels) and for the runs that
// fill the widest row.
constexpr qint64 runPadding = 4096 + 2 * (maxPictureSide / 255 + 1);

// The open file followed by `paddingLength` bytes of one value.
class PaddedFile final : public QIODevice {
 public:
  PaddedFile(PictureFile& file, char padding, qint64 paddingLength)
      : file_(file.file),
        fileSize_(static_cast<qint64>(file.size)),
        padding_(padding),
        paddingLength_(paddingLength) {
    open(QIODevice::ReadOnly);
  }
  qint64 size() const override { return fileSize_ + paddingLength_; }
  bool seek(qint64 position) override {
    if (!QIODevice::seek(position)) return false;
    position_ = position;
    return true;
  }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    qint64 done = 0;
    if (position_ < fileSize_ &&
        (position_ == filePosition_ || fseeko(file_, position_, SEEK_SET) == 0)) {
      const qint64 wanted = std::min(maxSize, fileSize_ - position_);
      done = static_cast<qint64>(std::fread(data, 1, static_cast<std::size_t>(wanted), file_));
      if (done < wanted) fileSize_ = position_ + done;  // the file ended early or failed
    }
    const qint64 padded = std::clamp<qint64>(size() - position_ - done, 0, maxSize - done);
    std::memset(data + done, padding_, static_cast<std::size_t>(padded));
    position_ += done + padded;
    filePosition_ = done > 0 ? position_ - padded : -1;
    return done + padded;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::FILE* file_;
  qint64 fileSize_;
  qint64 position_ = 0;
  qint64 filePosition_ = -1;  // where the next fread reads, when known
  char padding_;
  qint64 paddingLength_;
};

// Qt's reader on the file, with the format named and no sniffing. It reads into the images we give
// it, so Qt's own allocation limit (128 MB) plays no part.
class BmpReading {
 public:
  BmpReading(PictureFile& file, char padding, qint64 paddingLength)
      : device_(file, padding, paddingLength) {
    reader_.setDevice(&device_);
    reader_.setFormat("bmp");
    reader_.setAutoDetectImageFormat(false);
  }
  QImageReader& reader() { return reader_; }

 private:
  PaddedFile device_;
  QImageReader reader_;
};

std::int64_t readS32(const std::uint8_t* bytes) {
  return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24);
}

// Qt refuses a zero or oversized side as it refuses damage; the declared size tells them apart.
// The OS/2 header (12 bytes) holds 16-bit sides, the later ones 32-bit sides.
PictureStatus headerRefusal(const PictureFile& file) {
  if (file.headLength < 26) return {PictureError::badBitmap};
  const std::int64_t infoSize = readS32(file.head + 14);
  const bool os2 = infoSize == 12;
  if (!os2 && (infoSize < 16 || infoSize > 124)) return {PictureError::badBitmap};
  const std::int64_t width = os2 ? file.head[18] | file.head[19] << 8 : readS32(file.head + 18);
  const std::int64_t height = os2 ? file.head[20] | file.head[21] << 8 : readS32(file.head + 22);
  if (width < 0) return {PictureError::badBitmap};
  PictureStatus status = checkHeldPictureSize(width, std::llabs(height));  // negative: top-down
  return status.ok() ? PictureStatus{PictureError::badBitmap} : status;
}

// The size from the header (a top-down bitmap gives a negative height) and the format Qt reads
// into.
PictureStatus readSize(PictureFile& file, QImage::Format& format) {
  BmpReading reading(file, 0, 0);
  const QSize size = reading.reader().size();
  format = reading.reader().imageFormat();
  if (format == QImage::Format_Invalid || size == QSize(-1, -1)) return headerRefusal(file);
  return checkHeldPictureSize(std::llabs(size.width()), std::llabs(size.height()));
}

// An image whose bytes are all `fill`, in huge pages where the system allows: the page faults of
// a picture held whole otherwise cost as much as Qt's decode of it. An image smaller than a huge
// page takes plain memory, which is quicker to get than a whole huge page.
QImage filledImage(int width, int height, QImage::Format format, char fill) {
  constexpr std::size_t hugePage = 2 << 20;
  const qsizetype bytesPerLine =
      (static_cast<qsizetype>(width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
  const std::size_t bytes = static_cast<std::size_t>(height) * bytesPerLine;
  const std::size_t alignment = bytes < hugePage ? alignof(std::max_align_t) : hugePage;
  const std::size_t rounded = (bytes + alignment - 1) / alignment * alignment;
  void* pixels = std::aligned_alloc(alignment, rounded);
  if (!pixels) return {};
  if (alignment == hugePage) madvise(pixels, rounded, MADV_HUGEPAGE);
  std::memset(pixels, fill, bytes);
  return QImage(static_cast<uchar*>(pixels), width, height, bytesPerLine, format, std::free,
                pixels);
}

// Reads into a new image of the size and format Qt will use, with every byte of the image and of
// any padding set to `fill`.
PictureStatus readFilled(PictureFile& file, const PictureStatus& size, QImage::Format format,
                         char fill, qint64 paddingLength, QImage& image) {
  image = filledImage(size.width, size.height, format, fill);
  if (image.isNull()) return {PictureError::outOfMemory, size.width, size.height};
  const uchar* pixels = image.constBits();
  BmpReading reading(file, fill, paddingLength);
  if (!reading.reader().read(&image)) return {PictureError::badBitmap, size.width, size.height};
  // An image Qt allocated itself would hold uninitialised pixels where the file has none.
  if (image.constBits() != pixels) return {PictureError::badBitmap, size.width, size.height};
  return size;
}

void putColour(QRgb colour, std::uint8_t* rgb) {
  rgb[0] = static_cast<std::uint8_t>(qRed(colour));
  rgb[1] = static_cast<std::uint8_t>(qGreen(colour));
  rgb[2] = static_cast<std::uint8_t>(qBlue(colour));
}

// Colour bitmaps: the pixels Qt did not write are zero and so black. Qt's 0xAARRGGBB is blue,
// green, red, alpha in memory; alpha plays no part.
void deliverDirect(QImage image, PictureSink& sink) {
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_ARGB32);
  const int width = image.width();
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < image.height(); ++y) {
    convertBlueGreenRed<4>(image.constScanLine(y), row.data(), width);
    sink.putRow(y, row.data());
  }
}

// Palette bitmaps: a zero pixel would show palette entry 0, so the file is read twice, with image
// and padding filled with 00 and with FF; a pixel that differs does not come from the file and is
// black.
void deliverIndexed(const QImage& zeroFilled, const QImage& oneFilled, PictureSink& sink) {
  const QImage first = zeroFilled.convertToFormat(QImage::Format_Indexed8);
  const QImage second = oneFilled.convertToFormat(QImage::Format_Indexed8);
  const QList<QRgb> palette = first.colorTable();
  const int width = first.width();
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * 3);
  for (int y = 0; y < first.height(); ++y) {
    const uchar* written = first.constScanLine(y);
    const uchar* check = second.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      const bool known = written[x] == check[x] && written[x] < palette.size();
      putColour(known ? palette[written[x]] : qRgb(0, 0, 0), &row[3 * x]);
    }
    sink.putRow(y, row.data());
  }
}

bool recognisesBmp(const PictureFile& file) {
  return file.headLength >= 2 && file.head[0] == 'B' && file.head[1] == 'M';
}

PictureStatus readBmpHeader(PictureFile& file) {
  QImage::Format format;
  return readSize(file, format);
}

PictureStatus decodeBmp(PictureFile& file, const DecodeHint&, PictureSink& sink) {
  QImage::Format format;
  PictureStatus size = readSize(file, format);
  if (!size.ok()) return size;
  // Qt reads palette bitmaps (1 to 8 bits) into indexed images, the others into 32-bit ones.
  const bool indexed = QImage::toPixelFormat(format).bitsPerPixel() <= 8;
  QImage image, check;
  PictureStatus read = readFilled(file, size, format, 0, indexed ? runPadding : 0, image);
  if (read.ok() && indexed) read = readFilled(file, size, format, '\xFF', runPadding, check);
  if (!read.ok()) return read;
  if (!sink.begin(size.width, size.height)) return {sink.refusal(), size.width, size.height};
  if (indexed)
    deliverIndexed(image, check, sink);
  else
    deliverDirect(std::move(image), sink);
  return size;
}

}  // namespace

const PictureReader bmpReader = {"BMP", recognisesBmp, readBmpHeader, decodeBmp};

}  // namespace platform
