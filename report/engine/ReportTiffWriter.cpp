#include "ReportTiffWriter.h"

#include <QFile>

#include <tiffio.h>

using namespace Qt::StringLiterals;

TReportTiffWriter::~TReportTiffWriter() {
  if (m_tiff) TIFFClose(m_tiff);
}

bool TReportTiffWriter::Open(const QString& fileName, int pageCount, QString& error) {
  TIFFSetWarningHandler(nullptr);
  m_tiff = TIFFOpen(QFile::encodeName(fileName).constData(), "w");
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
  TIFFSetField(m_tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(m_pageNo), static_cast<uint16_t>(m_pageCount));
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
