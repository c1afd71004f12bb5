#include "report/engine/ReportJpegWriter.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include <jpeglib.h>

namespace {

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

// Compresses `image` (32-bit pixels) into `output`; false with `errors.Message` set on a
// failure. Only plain values live in this function, as a jump back into it requires.
bool Compress(const QImage& image, int quality, int dpi, TJpegOutput& output, TJpegErrors& errors) {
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
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;  // QRgb in memory on a little-endian machine
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.density_unit = 1;  // dots per inch
  info.X_density = static_cast<UINT16>(dpi);
  info.Y_density = static_cast<UINT16>(dpi);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the rows it is given.
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

QByteArray JpegImageData(const QImage& source, int quality, QString& error) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are read as blue, green, red, unused");
  if (source.isNull() || source.width() > JPEG_MAX_DIMENSION || source.height() > JPEG_MAX_DIMENSION) {
    error = QStringLiteral("The page is too large for a JPEG image.");
    return {};
  }
  const QImage image =
      source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  const int dpi = qRound(image.dotsPerMeterX() * 0.0254);
  TJpegOutput output;
  TJpegErrors errors{};
  const bool ok = Compress(image, quality, dpi, output, errors);
  QByteArray data;
  if (ok)
    data = QByteArray(reinterpret_cast<const char*>(output.Data), static_cast<qsizetype>(output.Size));
  else
    error = QString::fromLocal8Bit(errors.Message);
  std::free(output.Data);
  return data;
}
