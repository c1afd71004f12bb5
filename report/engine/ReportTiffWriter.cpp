#include "report/engine/ReportTiffWriter.h"

#include "report/engine/ReportLzw.h"
#include "report/engine/ReportPixelRuns.h"

#include <tiffio.h>

#include <algorithm>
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

TIFF* OpenDevice(QIODevice& device, const char* mode) {
  return TIFFClientOpen("report", mode, &device, ReadDevice, WriteDevice, SeekDevice, CloseDevice,
                        SizeOfDevice, MapDevice, UnmapDevice);
}

// Strips of this many rows (about 240 KB of a letter page at 150 dpi): LZW starts over
// with every strip, and strips of a few rows compress to twice the size.
constexpr int RowsPerStrip = 64;

// One strip: each row's first pixel as it is, then each colour channel's difference from
// the pixel before (TIFF's horizontal predictor), LZW compressed. An unchanged pixel is
// three zero differences, so runs of one colour go to the compressor as runs of zeros.
// The encoder is the page's, started over for each strip, and its packer adds the strip
// to the page's data.
using TTiffLzw = TLzwEncoder<TTiffCodePacker>;

void CompressStrip(const QImage& image, int firstRow, int rows, TTiffCodePacker& packer, TTiffLzw& lzw) {
  lzw.BeginStream();
  const auto add = [&lzw](QRgb rgb, QRgb before) {
    lzw.Add(static_cast<quint8>(qRed(rgb) - qRed(before)));
    lzw.Add(static_cast<quint8>(qGreen(rgb) - qGreen(before)));
    lzw.Add(static_cast<quint8>(qBlue(rgb) - qBlue(before)));
  };
  const int width = image.width();
  for (int y = firstRow; y < firstRow + rows; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    add(line[0], qRgb(0, 0, 0));
    for (int x = 1; x < width;) {
      const int end = PixelRunEnd(line, x, width, line[x - 1]);
      if (end > x) {
        lzw.AddRun(0, 3 * (end - x));
        x = end;
        continue;
      }
      add(line[x], line[x - 1]);
      ++x;
    }
  }
  lzw.Finish();
  packer.Flush();
}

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
  return AddCompressedPage(CompressedPage(image, dpi), error);
}

TReportTiffWriter::TCompressedPage TReportTiffWriter::CompressedPage(const QImage& source, double dpi) {
  TCompressedPage page;
  if (source.isNull()) return page;
  // Opaque pixels in 32 bits, the format pages are drawn in.
  const QImage image =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  page.Width = static_cast<std::uint32_t>(image.width());
  page.Height = static_cast<std::uint32_t>(image.height());
  page.Dpi = static_cast<float>(dpi);
  TTiffCodePacker packer(page.Data);
  // Each thread keeps its encoder from page to page (see TLzwEncoder).
  thread_local TTiffLzw lzw;
  lzw.Configure(packer, 8, quint8{0});
  for (int y = 0; y < image.height(); y += RowsPerStrip) {
    CompressStrip(image, y, std::min(RowsPerStrip, image.height() - y), packer, lzw);
    page.StripEnds.push_back(page.Data.size());
  }
  return page;
}

bool TReportTiffWriter::AddCompressedPage(const TCompressedPage& page, QString& error) {
  bool ok = !page.StripEnds.empty();
  if (ok) {
    TIFFSetField(m_tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(m_tiff, TIFFTAG_PAGENUMBER, static_cast<uint16_t>(m_pageNo),
                 static_cast<uint16_t>(m_pageCount));
    SetPageTags(m_tiff, page.Width, page.Height, static_cast<uint32_t>(RowsPerStrip), page.Dpi);
    qsizetype begin = 0;
    for (std::size_t s = 0; ok && s < page.StripEnds.size(); ++s) {
      const auto size = static_cast<tmsize_t>(page.StripEnds[s] - begin);
      // libtiff only reads the data it is given.
      char* strip = const_cast<char*>(page.Data.constData() + begin);
      ok = TIFFWriteRawStrip(m_tiff, static_cast<uint32_t>(s), strip, size) == size;
      begin = page.StripEnds[s];
    }
    ok = ok && TIFFWriteDirectory(m_tiff);
  }
  if (!ok) {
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
