#include "report/engine/ReportPngWriter.h"

#include "report/engine/ReportDeflateRuns.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

constexpr unsigned char PngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Each row's filter: the difference to the row above, which is zero over the white room and
// along the bars and grid lines of a chart.
constexpr unsigned char FilterUp = 2;

void AppendBigEndian(QByteArray& out, quint32 value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data) {
  AppendBigEndian(out, quint32(data.size()));
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
  AppendBigEndian(out, quint32(crc32(crc32(0, nullptr, 0), checked, uInt(out.size() - start))));
}

// The rows as one zlib stream, each row led by its filter. With the Up filter a pixel
// becomes its difference to the pixel above, zero over the white room and along the
// bars and grid lines of a chart; a pixel whose difference is the same as its left
// neighbour's repeats the three bytes before it, and runs of those are one repeat each.
QByteArray CompressedRows(const QImage& image) {
  TDeflateRuns stream;
  const int width = image.width();
  const std::vector<QRgb> black(std::size_t(width), qRgb(0, 0, 0));
  const QRgb* above = black.data();
  const auto difference = [](QRgb pixel, QRgb up) {
    return std::array<std::uint8_t, 3>{static_cast<std::uint8_t>(qRed(pixel) - qRed(up)),
                                       static_cast<std::uint8_t>(qGreen(pixel) - qGreen(up)),
                                       static_cast<std::uint8_t>(qBlue(pixel) - qBlue(up))};
  };
  for (int y = 0, height = image.height(); y < height; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    stream.AddLiteral(FilterUp);
    if (y > 0 && std::memcmp(line, above, std::size_t(width) * sizeof(QRgb)) == 0) {
      // The row above again: all zeros.
      for (int i = 0; i < 3; ++i) stream.AddLiteral(0);
      if (width > 1) stream.AddRepeat(3 * std::int64_t(width - 1), 3);
      above = line;
      continue;
    }
    std::array<std::uint8_t, 3> left = difference(line[0], above[0]);
    for (const std::uint8_t byte : left) stream.AddLiteral(byte);
    for (int x = 1; x < width;) {
      int end = x;
      while (end < width && ((line[end] == line[end - 1] && above[end] == above[end - 1]) ||
                             difference(line[end], above[end]) == left))
        ++end;
      if (end > x) {
        stream.AddRepeat(3 * std::int64_t(end - x), 3);
        x = end;
        continue;
      }
      left = difference(line[x], above[x]);
      for (const std::uint8_t byte : left) stream.AddLiteral(byte);
      ++x;
    }
    above = line;
  }
  return stream.Finish();
}

}  // namespace

QByteArray QuickPngOf(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb =
      image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  const QByteArray rows = CompressedRows(rgb);
  QByteArray header;
  AppendBigEndian(header, quint32(rgb.width()));
  AppendBigEndian(header, quint32(rgb.height()));
  header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, adaptive filtering, no interlace
  QByteArray png(reinterpret_cast<const char*>(PngSignature), sizeof PngSignature);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", rows);
  AppendChunk(png, "IEND", {});
  return png;
}
