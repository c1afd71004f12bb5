/*
 * Builds shared, immutable report pictures from a file, raw bytes, a QImage or a recorded
 * QPicture, then draws or converts them on request. FromFile reads bounded bytes and keeps the 16
 * most recent results, keyed by file name and bytes. FromData tells SVG from raster by content.
 * Raster data is decoded with QImageReader: PNG and JPEG bytes are kept as read, and other formats
 * are re-encoded as PNG. Vector pictures are drawn through DrawSvg or DrawRecording, each under
 * its own mutex, and a recording is turned into SVG bytes only when EmbeddableData first asks.
 */
#include "report/engine/ReportPicture.h"

#include "report/engine/ReportDrawingReplay.h"
#include "report/engine/ReportDrawingSvg.h"
#include "report/engine/ReportSvgText.h"
#include "report/engine/ReportUnits.h"

#include "files/BoundedFileRead.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

// Logos and chart pictures are far smaller; anything beyond this is not a picture to show.
constexpr qint64 MaxPictureFileSize = 64 * 1024 * 1024;

// Counts as SVG when "<svg" is in the first 1024 bytes, or when the data starts with an XML
// declaration and "<svg" appears anywhere, so a long prolog before the root element still matches.
bool LooksLikeSvg(const QByteArray& data) {
  const QByteArray head = data.left(1024);
  return head.contains("<svg") || (head.trimmed().startsWith("<?xml") && data.contains("<svg"));
}

// An empty result tells FromData to re-encode the image as PNG, so only PNG and JPEG bytes are
// ever embedded unchanged.
QString MimeOfFormat(const QByteArray& format) {
  if (format == "png") return u"image/png"_s;
  if (format == "jpeg" || format == "jpg") return u"image/jpeg"_s;
  return {};
}

}  // namespace

TReportPicture::~TReportPicture() = default;

std::shared_ptr<const TReportPicture> TReportPicture::FromFile(const QString& fileName) {
  // Only a regular file is read, and only up to a bound: a logo setting that names a
  // pipe or /dev/zero must neither hang nor fill the memory.
  const std::optional<QByteArray> content = ReadFileUpTo(fileName, MaxPictureFileSize);
  // A file that cannot be read within MaxPictureFileSize gives null, and nothing is cached for it.
  if (!content) return nullptr;
  const QByteArray& data = *content;
  // A report shows the same few files on every page (logo, charts rewritten per
  // record): decoding is the costly part, so recently read contents are kept.
  struct TCached {
    QString FileName;
    std::shared_ptr<const TReportPicture> Picture;
  };
  // Function statics: one cache for all threads. The mutex stays held through decoding, so a
  // second caller asking for the same file waits, then finds the first caller's entry.
  static QMutex mutex;
  static std::deque<TCached> cache;
  constexpr std::size_t CacheSize = 16;
  QMutexLocker lock(&mutex);
  for (const TCached& entry : cache) {
    // A hit needs the same name and the same bytes: a chart rewritten under the same name between
    // records misses and is decoded again.
    if (entry.FileName == fileName && entry.Picture->m_sourceData == data) return entry.Picture;
  }
  // The cast is sound because FromData has just made a new object; it is needed only to record
  // m_sourceData for later cache comparisons.
  std::shared_ptr<TReportPicture> picture = std::const_pointer_cast<TReportPicture>(FromData(data));
  if (!picture) return nullptr;
  picture->m_sourceData = data;
  // Newest first; the 17th entry pushes the oldest out of the back, so the linear search never
  // scans more than 16.
  cache.push_front({fileName, picture});
  if (cache.size() > CacheSize) cache.pop_back();
  return picture;
}

std::shared_ptr<const TReportPicture> TReportPicture::FromData(const QByteArray& data) {
  if (data.isEmpty()) return nullptr;
  std::shared_ptr<TReportPicture> picture(new TReportPicture);
  if (LooksLikeSvg(data)) {
    TSvgSplit split;
    SplitSvgTexts(data, split);
    auto svg = std::make_unique<QSvgRenderer>(split.Drawing);
    // An SVG that Qt cannot parse gives null and is not tried as a raster image.
    if (!svg->isValid()) return nullptr;
    QSizeF size = svg->viewBoxF().size();
    // The view box size is used first, then the default size. A view box 96 units wide gives
    // MmPerInch mm, one inch.
    if (size.isEmpty()) size = svg->defaultSize();
    if (size.isEmpty()) return nullptr;
    // SVG user units count as CSS pixels (96 per inch).
    picture->m_naturalSizeMm = size * (MmPerInch / 96.0);
    picture->m_svg = std::move(svg);
    picture->m_svgTexts = std::move(split.Texts);
    // The original bytes, text elements included, are what outputs embed; split.Drawing only feeds
    // the renderer.
    picture->m_data = data;
    picture->m_mimeType = u"image/svg+xml"_s;
    return picture;
  }
  QBuffer buffer;
  buffer.setData(data);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  const QByteArray format = reader.format();
  QImage image = reader.read();
  if (image.isNull()) return nullptr;
  picture->m_data = data;
  // BMP, GIF and other formats fall through to the PNG branch below, which clears m_data and
  // writes the PNG into it through the buffer.
  picture->m_mimeType = MimeOfFormat(format);
  if (picture->m_mimeType.isEmpty()) {
    QBuffer png(&picture->m_data);
    picture->m_data.clear();
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    picture->m_mimeType = u"image/png"_s;
  }
  // No stored resolution means 96 dpi, about 3779.5 dots per metre. At that rate a 378 px wide
  // image is 378 / 3779.5 × 1000 ≈ 100 mm wide.
  const double dpmX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() : 96.0 / 0.0254;
  const double dpmY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() : 96.0 / 0.0254;
  picture->m_naturalSizeMm = QSizeF(image.width() / dpmX * 1000.0, image.height() / dpmY * 1000.0);
  picture->m_image = std::move(image);
  return picture;
}

// Goes through PNG so the picture has embeddable bytes and a MIME type like a read file. A null
// image or a failed save gives null.
std::shared_ptr<const TReportPicture> TReportPicture::FromImage(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "PNG")) return nullptr;
  return FromData(png);
}

std::shared_ptr<const TReportPicture> TReportPicture::FromDrawing(const QPicture& drawing,
                                                                  const QSize& sizePx, int dpi) {
  // Rejected here because DrawRecording divides by the canvas size.
  if (drawing.isNull() || sizePx.isEmpty() || dpi <= 0) return nullptr;
  std::shared_ptr<TReportPicture> picture(new TReportPicture);
  picture->m_recording.setData(drawing.data(), drawing.size());
  // m_drawing shares the recording's bytes rather than copying them. It serves as ContentKey, and
  // being non-empty is what marks a picture as a recorded drawing.
  picture->m_drawing = QByteArray::fromRawData(picture->m_recording.data(), picture->m_recording.size());
  picture->m_drawingSize = sizePx;
  picture->m_drawingDpi = dpi;
  // Canvas pixels count as CSS pixels (96 per inch), as SVG user units do.
  picture->m_naturalSizeMm = QSizeF(sizePx) * (MmPerInch / 96.0);
  // The SVG bytes themselves are made only in EmbeddableData.
  picture->m_mimeType = u"image/svg+xml"_s;
  return picture;
}

const QByteArray& TReportPicture::EmbeddableData() const {
  if (m_drawing.isEmpty()) return m_data;
  // Converted once; later calls and other threads get the same bytes. m_playing is taken because
  // the conversion plays the recording, as DrawRecording does.
  std::call_once(m_drawingSvgOnce, [this] {
    QMutexLocker playing(&m_playing);
    m_drawingSvg = SvgOfDrawing(m_recording, m_drawingSize, m_drawingDpi);
  });
  return m_drawingSvg;
}

void TReportPicture::Draw(QPainter& painter, const QRectF& target) const {
  if (!m_drawing.isEmpty()) {
    DrawRecording(painter, target);
  } else if (m_svg) {
    // The drawing's texts would otherwise take over the painter's current font.
    painter.save();
    painter.setFont(QFont());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    DrawSvg(painter, target);
    painter.restore();
  } else {
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_image);
    painter.restore();
  }
}

QImage TReportPicture::ToImage(const QSize& pixelSize, const QColor& background) const {
  // A raster image is returned as is when the size matches; otherwise it is stretched to exactly
  // pixelSize, ignoring aspect ratio. The background is not used for raster images.
  if (!IsVector()) {
    return m_image.size() == pixelSize
               ? m_image
               : m_image.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage image;
  DrawOnto(image, pixelSize, background);
  return image;
}

void TReportPicture::DrawOnto(QImage& canvas, const QSize& pixelSize, const QColor& background) const {
  const QImage::Format format =
      background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
  // The canvas is reused only when both size and format match; otherwise a new image replaces it.
  if (canvas.size() != pixelSize || canvas.format() != format) canvas = QImage(pixelSize, format);
  canvas.fill(background);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  if (m_svg)
    DrawSvg(painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
  else
    DrawRecording(painter, QRectF(QPointF(0, 0), QSizeF(pixelSize)));
}

void TReportPicture::DrawRecording(QPainter& painter, const QRectF& target) const {
  QMutexLocker playing(&m_playing);
  painter.save();
  painter.translate(target.topLeft());
  // Maps canvas pixels onto the target: an 800×600 canvas drawn into a 400×300 target is scaled by
  // 0.5 on each axis.
  painter.scale(target.width() / m_drawingSize.width(), target.height() / m_drawingSize.height());
  ReplayDrawing(m_recording, m_drawingSize, m_drawingDpi, painter);
  painter.restore();
}

void TReportPicture::DrawSvg(QPainter& painter, const QRectF& target) const {
  const QMutexLocker lock(&m_svgLock);
  m_svg->render(&painter, target);
  DrawSvgTexts(painter, m_svgTexts, m_svg->viewBoxF(), target);
}

QByteArray TReportPicture::ToPng(double dpi) const {
  // Stored PNG bytes are returned unchanged.
  if (!IsVector() && m_mimeType == u"image/png"_s) return m_data;
  const QSize size =
      IsVector() ? (m_naturalSizeMm * (dpi / MmPerInch)).toSize().expandedTo(QSize(1, 1)) : m_image.size();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ToImage(size).save(&buffer, "PNG");
  return png;
}
