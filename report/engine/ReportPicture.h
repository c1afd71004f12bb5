#pragma once
// A picture shown by a picture view: a raster image (PNG, JPEG, BMP), an SVG drawing or a
// drawing recorded in memory (a chart drawn for the report), the last two staying vector
// wherever the output can hold vectors. Pictures are immutable and shared between the
// views and prepared pages that show them; they may be drawn from several threads.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QPicture>
#include <QSize>
#include <QSizeF>

#include <memory>
#include <mutex>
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
  // A drawing recorded on a canvas of `sizePx` pixels at `dpi` (the resolution its fonts
  // were measured at). Drawn straight from the recording: its texts stay text and its
  // lines vectors, and nothing is converted unless an output asks for SVG bytes. Null
  // for an empty recording or size.
  static std::shared_ptr<const TReportPicture> FromDrawing(const QPicture& drawing, const QSize& sizePx,
                                                           int dpi);
  ~TReportPicture();

  bool IsVector() const { return m_svg != nullptr || !m_drawing.isEmpty(); }
  // Natural size in mm (from the image's resolution, 96 dpi when it has none).
  QSizeF NaturalSizeMm() const { return m_naturalSizeMm; }
  // Draws the picture into `target` (painter coordinates); SVG stays vector.
  void Draw(QPainter& painter, const QRectF& target) const;
  // The picture as a raster image of the given pixel size (SVG is rendered on `background`).
  QImage ToImage(const QSize& pixelSize, const QColor& background = Qt::transparent) const;
  // A vector picture drawn as ToImage() does, onto `canvas`, whose pixels are used again
  // when it has the size and format already.
  void DrawOnto(QImage& canvas, const QSize& pixelSize, const QColor& background) const;
  // The raster image as read; null for SVG.
  const QImage& Image() const { return m_image; }

  // The file as it was read and its MIME type ("image/png", "image/jpeg", "image/svg+xml"),
  // for outputs that embed pictures unchanged. BMP is converted to PNG here, and a recorded
  // drawing to SVG on the first call.
  const QByteArray& EmbeddableData() const;
  const QString& MimeType() const { return m_mimeType; }
  // PNG bytes of the picture (SVG rendered at `dpi` for its natural size).
  QByteArray ToPng(double dpi) const;
  // Bytes that are equal exactly for pictures that show the same, without converting a
  // recorded drawing: the recording, or the embeddable data of the other pictures.
  const QByteArray& ContentKey() const { return m_drawing.isEmpty() ? m_data : m_drawing; }

 private:
  TReportPicture() = default;
  void DrawSvg(QPainter& painter, const QRectF& target) const;
  void DrawRecording(QPainter& painter, const QRectF& target) const;
  QImage m_image;
  std::unique_ptr<QSvgRenderer> m_svg;
  // The renderer keeps state while it draws: pages drawn on several threads take turns.
  mutable QMutex m_svgLock;
  std::vector<TSvgTextItem> m_svgTexts;  // drawn as text after the rest of the drawing
  QSizeF m_naturalSizeMm;
  QByteArray m_data;
  QString m_mimeType;
  QByteArray m_sourceData;  // the file's bytes, kept for pictures read from files
  // A recorded drawing: the recording (played by one thread at a time, as playing moves
  // its read position), its bytes as ContentKey, its canvas and resolution, and its SVG
  // once made.
  mutable QPicture m_recording;
  mutable QMutex m_playing;
  QByteArray m_drawing;
  QSize m_drawingSize;
  int m_drawingDpi = 96;
  mutable std::once_flag m_drawingSvgOnce;
  mutable QByteArray m_drawingSvg;
};
