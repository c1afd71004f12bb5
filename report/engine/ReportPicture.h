#pragma once
// A picture shown by a picture view: a raster image (PNG, JPEG, BMP) or an SVG drawing
// that stays vector wherever the output can hold vectors. Pictures are immutable and
// shared between the views and prepared pages that show them.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QSizeF>

#include <memory>
#include <vector>

struct TSvgTextItem;

class QPainter;
class QRectF;
class QSvgRenderer;

class TReportPicture {
 public:
  // Reads a picture from its file's contents (the name's extension is not trusted).
  // Null when the file is missing or holds no picture Qt can read.
  static std::shared_ptr<const TReportPicture> FromFile(const QString& fileName);
  static std::shared_ptr<const TReportPicture> FromData(const QByteArray& data);
  static std::shared_ptr<const TReportPicture> FromImage(const QImage& image);
  ~TReportPicture();

  bool IsVector() const { return m_svg != nullptr; }
  // Natural size in mm (from the image's resolution, 96 dpi when it has none).
  QSizeF NaturalSizeMm() const { return m_naturalSizeMm; }
  // Draws the picture into `target` (painter coordinates); SVG stays vector.
  void Draw(QPainter& painter, const QRectF& target) const;
  // The picture as a raster image of the given pixel size (SVG is rendered on `background`).
  QImage ToImage(const QSize& pixelSize, const QColor& background = Qt::transparent) const;
  // The raster image as read; null for SVG.
  const QImage& Image() const { return m_image; }

  // The file as it was read and its MIME type ("image/png", "image/jpeg", "image/svg+xml"),
  // for outputs that embed pictures unchanged. BMP is converted to PNG here.
  const QByteArray& EmbeddableData() const { return m_data; }
  const QString& MimeType() const { return m_mimeType; }
  // PNG bytes of the picture (SVG rendered at `dpi` for its natural size).
  QByteArray ToPng(double dpi) const;

 private:
  TReportPicture() = default;
  void DrawSvg(QPainter& painter, const QRectF& target) const;
  QImage m_image;
  std::unique_ptr<QSvgRenderer> m_svg;
  // The renderer keeps state while it draws: pages drawn on several threads take turns.
  mutable QMutex m_svgLock;
  std::vector<TSvgTextItem> m_svgTexts;  // drawn as text after the rest of the drawing
  QSizeF m_naturalSizeMm;
  QByteArray m_data;
  QString m_mimeType;
  QByteArray m_sourceData;  // the file's bytes, kept for pictures read from files
};
