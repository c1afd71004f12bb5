#include "report/engine/ReportPngWriter.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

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

// Feeds `size` bytes to the stream and appends what comes out; false on a zlib failure.
bool Deflate(z_stream& stream, const unsigned char* data, std::size_t size, int flush, QByteArray& out) {
  unsigned char chunk[64 * 1024];
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = uInt(size);
  int result = Z_OK;
  do {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = deflate(&stream, flush);
    if (result == Z_STREAM_ERROR) return false;
    out.append(reinterpret_cast<const char*>(chunk), qsizetype(sizeof chunk - stream.avail_out));
  } while (stream.avail_out == 0);
  return stream.avail_in == 0 && (flush != Z_FINISH || result == Z_STREAM_END);
}

// Compresses the filtered rows (8-bit RGB) as one zlib stream; empty on a zlib failure.
// Run-length matching only: after the Up filter the rows are runs of zeros broken by
// the few pixels that change from one row to the next, which it packs nearly as tight
// as the full search at a fraction of the time. zlib slides its tables along whenever
// its window fills, which then costs more than the compressing itself; so the rows go in
// pieces smaller than the window, each compressed afresh and ended on a byte boundary,
// which chain into one stream.
QByteArray CompressedRows(const QImage& rgb) {
  constexpr std::size_t PieceBytes = 48 * 1024;
  z_stream stream{};
  if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 1, Z_RLE) != Z_OK) return {};
  const std::size_t rowBytes = std::size_t(rgb.width()) * 3;
  const std::vector<unsigned char> zeros(rowBytes, 0);
  std::vector<unsigned char> piece;
  piece.reserve(std::max(PieceBytes, rowBytes + 1));
  const unsigned char* previous = zeros.data();
  QByteArray out("\x78\x01", 2);  // zlib header: deflate, 32 KB window, fastest
  uLong adler = adler32(0, nullptr, 0);
  bool ok = true;
  const auto compressPiece = [&](int flush) {
    adler = adler32(adler, piece.data(), uInt(piece.size()));
    ok = ok && deflateReset(&stream) == Z_OK && Deflate(stream, piece.data(), piece.size(), flush, out);
    piece.clear();
  };
  for (int y = 0, height = rgb.height(); ok && y < height; ++y) {
    if (!piece.empty() && piece.size() + rowBytes + 1 > PieceBytes) compressPiece(Z_SYNC_FLUSH);
    const unsigned char* current = rgb.constScanLine(y);
    const std::size_t at = piece.size();
    piece.resize(at + rowBytes + 1);
    piece[at] = FilterUp;
    unsigned char* target = piece.data() + at + 1;
    for (std::size_t i = 0; i < rowBytes; ++i)
      target[i] = static_cast<unsigned char>(current[i] - previous[i]);
    previous = current;
  }
  compressPiece(Z_FINISH);
  deflateEnd(&stream);
  if (!ok) return {};
  AppendBigEndian(out, quint32(adler));
  return out;
}

}  // namespace

QByteArray QuickPngOf(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const QByteArray rows = CompressedRows(rgb);
  if (rows.isEmpty()) return {};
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
