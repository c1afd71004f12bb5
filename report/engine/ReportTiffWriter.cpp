#include "report/engine/ReportTiffWriter.h"

#include <tiffio.h>

#include <cstdio>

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
  m_tiff = TIFFClientOpen("report", "w", &device, ReadDevice, WriteDevice, SeekDevice, CloseDevice,
                          SizeOfDevice, MapDevice, UnmapDevice);
  if (!m_tiff) {
    error = u"Cannot create the TIFF file."_s;
    return false;
  }
  m_pageCount = pageCount;
  m_pageNo = 0;
  return true;
}

bool TReportTiffWriter::AddPage(const QImage& source, double dpi, QString& error) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  const auto width = static_cast<uint32_t>(image.width());
  const auto height = static_cast<uint32_t>(image.height());
  TIFFSetField(m_tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
  TIFFSetField(m_tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(m_pageNo),
               static_cast<uint16_t>(m_pageCount));
  TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, width);
  TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, height);
  TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, uint16_t{8});
  TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t{3});
  TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(m_tiff, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0));
  TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, static_cast<float>(dpi));
  TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, static_cast<float>(dpi));
  for (uint32_t y = 0; y < height; ++y) {
    auto* line = const_cast<uchar*>(image.constScanLine(static_cast<int>(y)));
    if (TIFFWriteScanline(m_tiff, line, y, 0) < 0) {
      error = u"Cannot write page "_s + QString::number(m_pageNo + 1) + u" of the TIFF file."_s;
      return false;
    }
  }
  if (!TIFFWriteDirectory(m_tiff)) {
    error = u"Cannot write page "_s + QString::number(m_pageNo + 1) + u" of the TIFF file."_s;
    return false;
  }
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
