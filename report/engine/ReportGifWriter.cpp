#include "report/engine/ReportGifWriter.h"

#include <QHash>

#include <gif_lib.h>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TPalettedImage {
  std::vector<GifByteType> Indexes;
  std::vector<GifColorType> Colors;
};

// Exact palette when the image has at most 256 colours (text pages without pictures).
bool ExactPalette(const QImage& image, TPalettedImage& result) {
  QHash<QRgb, int> indexOf;
  result.Indexes.resize(static_cast<std::size_t>(image.width()) * image.height());
  std::size_t i = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb rgb = line[x] & 0xFFFFFFu;
      auto it = indexOf.constFind(rgb);
      if (it == indexOf.constEnd()) {
        if (indexOf.size() == 256) return false;
        it = indexOf.insert(rgb, static_cast<int>(indexOf.size()));
        result.Colors.push_back({static_cast<GifByteType>(qRed(rgb)), static_cast<GifByteType>(qGreen(rgb)),
                                 static_cast<GifByteType>(qBlue(rgb))});
      }
      result.Indexes[i++] = static_cast<GifByteType>(it.value());
    }
  }
  return true;
}

// Median cut through giflib, which works on 5 bits per channel (white would come out
// as 248, 248, 248); each entry is then recomputed as the mean of its pixels.
bool QuantisedPalette(const QImage& image, TPalettedImage& result) {
  const std::size_t count = static_cast<std::size_t>(image.width()) * image.height();
  std::vector<GifByteType> red(count), green(count), blue(count);
  std::size_t i = 0;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x, ++i) {
      red[i] = static_cast<GifByteType>(qRed(line[x]));
      green[i] = static_cast<GifByteType>(qGreen(line[x]));
      blue[i] = static_cast<GifByteType>(qBlue(line[x]));
    }
  }
  int size = 256;
  result.Colors.assign(256, GifColorType{0, 0, 0});
  result.Indexes.assign(count, 0);
  if (GifQuantizeBuffer(static_cast<unsigned>(image.width()), static_cast<unsigned>(image.height()), &size,
                        red.data(), green.data(), blue.data(), result.Indexes.data(),
                        result.Colors.data()) == GIF_ERROR) {
    return false;
  }
  std::vector<std::array<double, 4>> sums(256, {0, 0, 0, 0});
  for (i = 0; i < count; ++i) {
    auto& sum = sums[result.Indexes[i]];
    sum[0] += red[i];
    sum[1] += green[i];
    sum[2] += blue[i];
    sum[3] += 1;
  }
  for (int c = 0; c < 256; ++c) {
    const auto& sum = sums[static_cast<std::size_t>(c)];
    if (sum[3] == 0) continue;
    result.Colors[static_cast<std::size_t>(c)] = {static_cast<GifByteType>(qRound(sum[0] / sum[3])),
                                                  static_cast<GifByteType>(qRound(sum[1] / sum[3])),
                                                  static_cast<GifByteType>(qRound(sum[2] / sum[3]))};
  }
  return true;
}

int WriteToFile(GifFileType* gif, const GifByteType* data, int length) {
  auto* device = static_cast<QIODevice*>(gif->UserData);
  return static_cast<int>(device->write(reinterpret_cast<const char*>(data), length));
}

}  // namespace

bool WriteGifImage(const QImage& source, QIODevice& device, QString& error) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  TPalettedImage paletted;
  if (!ExactPalette(image, paletted)) {
    paletted = {};
    if (!QuantisedPalette(image, paletted)) {
      error = u"Cannot reduce the page to 256 colours."_s;
      return false;
    }
  }
  // GIF palettes have a power-of-two size.
  int paletteSize = 2;
  while (paletteSize < static_cast<int>(paletted.Colors.size())) paletteSize *= 2;
  paletted.Colors.resize(static_cast<std::size_t>(paletteSize), GifColorType{0, 0, 0});

  int code = 0;
  GifFileType* gif = EGifOpen(&device, WriteToFile, &code);
  if (!gif) {
    error = QString::fromUtf8(GifErrorString(code));
    return false;
  }
  ColorMapObject* map = GifMakeMapObject(paletteSize, paletted.Colors.data());
  bool ok = map && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) != GIF_ERROR &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) != GIF_ERROR;
  for (int y = 0; ok && y < image.height(); ++y) {
    ok = EGifPutLine(gif, paletted.Indexes.data() + static_cast<std::size_t>(y) * image.width(),
                     image.width()) != GIF_ERROR;
  }
  if (!ok) error = QString::fromUtf8(GifErrorString(gif->Error));
  GifFreeMapObject(map);
  if (EGifCloseFile(gif, &code) == GIF_ERROR && ok) {
    error = QString::fromUtf8(GifErrorString(code));
    ok = false;
  }
  return ok;
}
