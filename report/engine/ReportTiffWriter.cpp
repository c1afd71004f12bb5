#include "report/engine/ReportTiffWriter.h"

#include <QBuffer>

#include <tiffio.h>

#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

QIODevice* DeviceOf(thandle_t handle) {
  return static_cast<QIODevice*>(handle);
}

tmsize_t ReadDevice(thandle_t handle, void* data, tmsize_t size) {
  return static_cast<tmsize_t>(DeviceOf(handle)->read(static_cast<char*>(data), size));
}

tmsize_t WriteDevice(thandle_t handle, void* data, tmsize_t size) {
  return static_cast<tmsize_t>(DeviceOf(handle)->write(static_cast<const char*>(data), size));
}

toff_t SeekDevice(thandle_t handle, toff_t offset, int whence) {
  QIODevice* device = DeviceOf(handle);
  const auto delta = static_cast<qint64>(offset);
  const qint64 base = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
  if (!device->seek(base + delta)) return static_cast<toff_t>(-1);
  return static_cast<toff_t>(device->pos());
}

int CloseDevice(thandle_t) {
  return 0;
}  // the device belongs to the caller

toff_t SizeOfDevice(thandle_t handle) {
  return static_cast<toff_t>(DeviceOf(handle)->size());
}

int MapDevice(thandle_t, void**, toff_t*) {
  return 0;
}

void UnmapDevice(thandle_t, void*, toff_t) {}

TIFF* OpenDevice(QIODevice& device, const char* mode) {
  return TIFFClientOpen("report", mode, &device, ReadDevice, WriteDevice, SeekDevice, CloseDevice,
                        SizeOfDevice, MapDevice, UnmapDevice);
}

// Strips of this many rows (about 240 KB of a letter page at 150 dpi): LZW starts over
// with every strip, and strips of a few rows compress to twice the size.
constexpr uint32_t RowsPerStrip = 64;

// RGB in strips, LZW with the horizontal predictor.
void SetPageTags(TIFF* tiff, uint32_t width, uint32_t height, uint32_t rowsPerStrip, float dpi) {
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t{8});
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t{3});
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, rowsPerStrip);
  TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tiff, TIFFTAG_XRESOLUTION, dpi);
  TIFFSetField(tiff, TIFFTAG_YRESOLUTION, dpi);
}

}  // namespace

void SilenceTiffLibraryMessages() {
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandler(nullptr);
}

TReportTiffWriter::~TReportTiffWriter() {
  if (m_tiff) TIFFClose(m_tiff);
}

bool TReportTiffWriter::Open(QIODevice& device, int pageCount, QString& error) {
  SilenceTiffLibraryMessages();
  m_tiff = OpenDevice(device, "w");
  if (!m_tiff) {
    error = u"Cannot create the TIFF file."_s;
    return false;
  }
  m_pageCount = pageCount;
  m_pageNo = 0;
  return true;
}

bool TReportTiffWriter::AddPage(const QImage& image, double dpi, QString& error) {
  const QByteArray page = CompressedPage(image, dpi, error);
  return !page.isEmpty() && AddCompressedPage(page, error);
}

QByteArray TReportTiffWriter::CompressedPage(const QImage& source, double dpi, QString& error) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadWrite);
  TIFF* tiff = OpenDevice(buffer, "w");
  bool ok = tiff != nullptr;
  if (ok) {
    SetPageTags(tiff, static_cast<uint32_t>(image.width()), static_cast<uint32_t>(image.height()),
                RowsPerStrip, static_cast<float>(dpi));
    for (int y = 0; ok && y < image.height(); ++y)
      ok = TIFFWriteScanline(tiff, const_cast<uchar*>(image.constScanLine(y)), static_cast<uint32_t>(y), 0) >=
           0;
    ok = ok && TIFFWriteDirectory(tiff);
    TIFFClose(tiff);
  }
  if (!ok) {
    error = u"Cannot compress a page of the TIFF file."_s;
    return {};
  }
  return data;
}

bool TReportTiffWriter::AddCompressedPage(const QByteArray& page, QString& error) {
  const auto failed = [&] {
    error = u"Cannot write page "_s + QString::number(m_pageNo + 1) + u" of the TIFF file."_s;
    return false;
  };
  QByteArray data = page;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  TIFF* source = OpenDevice(buffer, "r");
  if (!source) return failed();
  uint32_t width = 0, height = 0, rowsPerStrip = 0;
  float dpi = 0;
  uint64_t* stripSizes = nullptr;
  bool ok = TIFFGetField(source, TIFFTAG_IMAGEWIDTH, &width) &&
            TIFFGetField(source, TIFFTAG_IMAGELENGTH, &height) &&
            TIFFGetField(source, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip) &&
            TIFFGetField(source, TIFFTAG_XRESOLUTION, &dpi) &&
            TIFFGetField(source, TIFFTAG_STRIPBYTECOUNTS, &stripSizes);
  if (ok) {
    TIFFSetField(m_tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(m_tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(m_pageNo),
                 static_cast<uint16_t>(m_pageCount));
    SetPageTags(m_tiff, width, height, rowsPerStrip, dpi);
    std::vector<char> strip;
    for (uint32_t s = 0; ok && s < TIFFNumberOfStrips(source); ++s) {
      strip.resize(static_cast<std::size_t>(stripSizes[s]));
      const auto size = static_cast<tmsize_t>(strip.size());
      ok = TIFFReadRawStrip(source, s, strip.data(), size) == size &&
           TIFFWriteRawStrip(m_tiff, s, strip.data(), size) == size;
    }
    ok = ok && TIFFWriteDirectory(m_tiff);
  }
  TIFFClose(source);
  if (!ok) return failed();
  ++m_pageNo;
  return true;
}

bool TReportTiffWriter::Close(QString& error) {
  if (!m_tiff) return true;
  const bool ok = TIFFFlush(m_tiff) == 1;
  TIFFClose(m_tiff);
  m_tiff = nullptr;
  if (!ok) error = u"Cannot finish the TIFF file."_s;
  return ok;
}
