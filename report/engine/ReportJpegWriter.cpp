#include "report/engine/ReportJpegWriter.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace {

// Rows of a band: one row of libjpeg's 16 x 16 squares (its default chroma subsampling,
// 2 x 2).
constexpr int BandRows = 16;

// The most recent bands kept for a whole export: a page holds about a hundred, and the
// pages of a report repeat their layout every few pages.
constexpr std::size_t KeptBands = 256;

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back
// to Compress() with the message kept.
struct TJpegErrors {
  jpeg_error_mgr Manager;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  auto* errors = reinterpret_cast<TJpegErrors*>(info->err);
  (*info->err->format_message)(info, errors->Message);
  std::longjmp(errors->Jump, 1);
}

// What libjpeg fills in, kept outside the function that may be jumped back into.
struct TJpegOutput {
  unsigned char* Data = nullptr;
  unsigned long Size = 0;
};

// Compresses `rows` rows of `image` (32-bit pixels) from `top` into `output` as an image of
// its own, a restart marker after every band; false with `errors.Message` set on a
// failure. Only plain values live in this function, as a jump back into it requires.
bool Compress(const QImage& image, int top, int rows, int quality, int dpi, TJpegOutput& output,
              TJpegErrors& errors) {
  jpeg_compress_struct info;
  info.err = jpeg_std_error(&errors.Manager);
  errors.Manager.error_exit = JumpOnError;
  if (setjmp(errors.Jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &output.Data, &output.Size);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(rows);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;  // QRgb in memory on a little-endian machine
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.restart_in_rows = 1;
  info.density_unit = 1;  // dots per inch
  info.X_density = static_cast<UINT16>(dpi);
  info.Y_density = static_cast<UINT16>(dpi);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(top + static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// libjpeg's file for a run of bands, taken apart: everything before the coded data, and
// the coded bytes of each band without the restart markers between them.
struct TJpegParts {
  QByteArray Header;
  qsizetype HeightAt = -1;  // where the frame header holds the image's height
  std::vector<QByteArray> Bands;
};

bool SplitJpeg(const unsigned char* data, std::size_t size, TJpegParts& parts) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return false;
  std::size_t at = 2;
  for (;;) {  // the marker segments up to and including the start of the scan
    if (at + 4 > size || data[at] != 0xFF) return false;
    const unsigned char marker = data[at + 1];
    const std::size_t length = std::size_t(data[at + 2]) << 8 | data[at + 3];
    if (at + 2 + length > size) return false;
    if (marker == 0xC0) parts.HeightAt = qsizetype(at + 5);
    at += 2 + length;
    if (marker == 0xDA) break;
  }
  if (parts.HeightAt < 0 || size < at + 2 || data[size - 2] != 0xFF || data[size - 1] != 0xD9) return false;
  parts.Header = QByteArray(reinterpret_cast<const char*>(data), qsizetype(at));
  // In coded data a 0xFF byte is followed by 0x00 or begins a marker.
  const std::size_t end = size - 2;
  std::size_t start = at;
  while (const auto* ff = static_cast<const unsigned char*>(std::memchr(data + at, 0xFF, end - at))) {
    at = std::size_t(ff - data);
    if (at + 1 >= end) break;
    if (data[at + 1] >= 0xD0 && data[at + 1] <= 0xD7) {
      parts.Bands.emplace_back(reinterpret_cast<const char*>(data + start), qsizetype(at - start));
      start = at + 2;
    }
    at += 2;
  }
  parts.Bands.emplace_back(reinterpret_cast<const char*>(data + start), qsizetype(end - start));
  return true;
}

// Codes `count` bands from band `first` with libjpeg; false with `error` set on a failure.
bool CompressBands(const QImage& image, int first, int count, int quality, int dpi, TJpegParts& parts,
                   QString& error) {
  const int top = first * BandRows;
  const int rows = std::min(count * BandRows, image.height() - top);
  TJpegOutput output;
  TJpegErrors errors{};
  bool ok = Compress(image, top, rows, quality, dpi, output, errors);
  if (!ok) error = QString::fromLocal8Bit(errors.Message);
  if (ok && (!SplitJpeg(output.Data, output.Size, parts) || parts.Bands.size() != std::size_t(count))) {
    error = QStringLiteral("libjpeg wrote a file of an unexpected form.");
    ok = false;
  }
  std::free(output.Data);
  return ok;
}

// The page's file: the header with the page's height, and its bands with numbered restart
// markers between them.
QByteArray JoinedJpeg(QByteArray header, qsizetype heightAt, int height,
                      const std::vector<std::optional<QByteArray>>& bands) {
  header[heightAt] = char(height >> 8);
  header[heightAt + 1] = char(height & 0xFF);
  qsizetype size = header.size() + 2;
  for (const auto& band : bands) size += band->size() + 2;
  QByteArray file;
  file.reserve(size);
  file += header;
  for (std::size_t b = 0; b < bands.size(); ++b) {
    if (b > 0) {
      file += char(0xFF);
      file += char(0xD0 + (b - 1) % 8);
    }
    file += *bands[b];
  }
  file += char(0xFF);
  file += char(0xD9);
  return file;
}

}  // namespace

TJpegPageEncoder::TJpegPageEncoder(int quality) : m_quality(quality), m_bands(KeptBands) {}

QByteArray TJpegPageEncoder::Encode(const QImage& source, QString& error) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as blue, green, red, unused");
  if (source.isNull() || source.width() > JPEG_MAX_DIMENSION || source.height() > JPEG_MAX_DIMENSION) {
    error = QStringLiteral("The page is too large for a JPEG image.");
    return {};
  }
  const QImage image =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const int dpi = qRound(image.dotsPerMeterX() * 0.0254);
  const int bandCount = (image.height() + BandRows - 1) / BandRows;
  std::vector<TReportBandCache::TBand> keys;
  std::vector<std::optional<QByteArray>> bands;
  keys.reserve(std::size_t(bandCount));
  bands.reserve(std::size_t(bandCount));
  for (int b = 0; b < bandCount; ++b) {
    keys.push_back(
        TReportBandCache::Band(image, b * BandRows, std::min(BandRows, image.height() - b * BandRows)));
    bands.push_back(m_bands.Find(keys.back()));
  }
  // The header comes with the bands libjpeg codes: a page of known bands codes its last.
  if (std::all_of(bands.begin(), bands.end(), [](const auto& band) { return band.has_value(); }))
    bands.back().reset();

  TJpegParts firstRun;
  for (int first = 0; first < bandCount;) {
    if (bands[std::size_t(first)]) {
      ++first;
      continue;
    }
    int end = first + 1;
    while (end < bandCount && !bands[std::size_t(end)]) ++end;
    TJpegParts parts;
    if (!CompressBands(image, first, end - first, m_quality, dpi, parts, error)) return {};
    for (int b = first; b < end; ++b) {
      QByteArray& coded = parts.Bands[std::size_t(b - first)];
      m_bands.Offer(keys[std::size_t(b)], coded);
      bands[std::size_t(b)] = std::move(coded);
    }
    if (firstRun.HeightAt < 0) firstRun = std::move(parts);
    first = end;
  }
  return JoinedJpeg(firstRun.Header, firstRun.HeightAt, image.height(), bands);
}
