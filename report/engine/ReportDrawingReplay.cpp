#include "report/engine/ReportDrawingReplay.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QSize>

#include <vector>

namespace {

// Passes the operations of a painter on the stand-in device on to the target painter.
class TReplayEngine : public QPaintEngine {
 public:
  TReplayEngine(QPainter& target, int dpi)
      : QPaintEngine(AllFeatures),
        m_target(target),
        m_base(target.transform()),
        m_fontScale(double(dpi) / target.device()->logicalDpiY()),
        m_hasBaseClip(target.hasClipping()) {
    if (m_hasBaseClip) m_baseClip = target.clipPath() * target.transform();
  }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& current) override {
    const DirtyFlags dirty = current.state();
    if (dirty & DirtyPen) m_target.setPen(current.pen());
    if (dirty & DirtyBrush) m_target.setBrush(current.brush());
    if (dirty & DirtyBrushOrigin) m_target.setBrushOrigin(current.brushOrigin());
    if (dirty & DirtyBackground) m_target.setBackground(current.backgroundBrush());
    if (dirty & DirtyBackgroundMode) m_target.setBackgroundMode(current.backgroundMode());
    if (dirty & DirtyFont) m_target.setFont(TargetFont(current.font()));
    if (dirty & DirtyHints) {
      m_target.setRenderHints(m_target.renderHints(), false);
      m_target.setRenderHints(current.renderHints(), true);
    }
    if (dirty & DirtyCompositionMode) m_target.setCompositionMode(current.compositionMode());
    if (dirty & DirtyOpacity) m_target.setOpacity(current.opacity());
    if (dirty & DirtyTransform) m_target.setTransform(current.transform() * m_base);
    if (dirty & DirtyClipPath) AddClip(current.clipPath(), current.clipOperation());
    if (dirty & DirtyClipRegion) {
      QPainterPath path;
      path.addRegion(current.clipRegion());
      AddClip(path, current.clipOperation());
    }
    if (dirty & DirtyClipEnabled) m_clipEnabled = current.isClipEnabled();
  }

  void drawPath(const QPainterPath& path) override {
    ApplyClip();
    m_target.drawPath(path);
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    ApplyClip();
    if (mode == PolylineMode)
      m_target.drawPolyline(points, count);
    else
      m_target.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << QPointF(points[i]);
    drawPolygon(polygon.constData(), count, mode);
  }
  void drawRects(const QRectF* rects, int count) override {
    ApplyClip();
    m_target.drawRects(rects, count);
  }
  void drawRects(const QRect* rects, int count) override {
    ApplyClip();
    m_target.drawRects(rects, count);
  }
  void drawLines(const QLineF* lines, int count) override {
    ApplyClip();
    m_target.drawLines(lines, count);
  }
  void drawLines(const QLine* lines, int count) override {
    ApplyClip();
    m_target.drawLines(lines, count);
  }
  void drawEllipse(const QRectF& rect) override {
    ApplyClip();
    m_target.drawEllipse(rect);
  }
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
    ApplyClip();
    m_target.drawPixmap(rect, pixmap, source);
  }
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    ApplyClip();
    m_target.drawImage(rect, image, source, flags);
  }
  // Texts stay texts: drawn again from their characters in the item's font.
  void drawTextItem(const QPointF& position, const QTextItem& item) override {
    ApplyClip();
    const QFont previous = m_target.font();
    m_target.setFont(TargetFont(item.font()));
    m_target.drawText(position, item.text());
    m_target.setFont(previous);
  }

 private:
  // A point size counts at the device's resolution; the drawing's coordinates are those of
  // the recording, so the size is rescaled to keep the text's size in the drawing.
  QFont TargetFont(QFont font) const {
    if (font.pixelSize() <= 0 && m_fontScale != 1.0) font.setPointSizeF(font.pointSizeF() * m_fontScale);
    return font;
  }

  // One step of the drawing's clip: a path in the coordinates of its transform.
  struct TClipStep {
    QPainterPath Path;
    Qt::ClipOperation Operation;
    QTransform Transform;
    bool operator==(const TClipStep&) const = default;
  };

  // The drawing's painter replays its whole clip after every restore; the clip is therefore
  // only noted here and handed on when something is drawn, and only when it changed: each
  // change of a PDF page's clip writes the clip path again.
  void AddClip(const QPainterPath& path, Qt::ClipOperation operation) {
    if (operation == Qt::NoClip || operation == Qt::ReplaceClip) m_clip.clear();
    if (operation != Qt::NoClip) m_clip.push_back({path, operation, m_target.transform()});
  }

  // Sets the target's clip to the drawing's, which always stays within the target's own.
  void ApplyClip() {
    static const std::vector<TClipStep> None;
    const std::vector<TClipStep>& wanted = m_clipEnabled ? m_clip : None;
    if (wanted == m_appliedClip) return;
    const QTransform transform = m_target.transform();
    // Each change is written to a PDF page: the first step replaces the clip in one go.
    m_target.setTransform(QTransform());
    if (m_hasBaseClip)
      m_target.setClipPath(m_baseClip);
    else if (wanted.empty())
      m_target.setClipping(false);
    for (const TClipStep& step : wanted) {
      m_target.setTransform(step.Transform);
      const bool replaces = &step == &wanted.front() && !m_hasBaseClip;
      m_target.setClipPath(step.Path, replaces ? Qt::ReplaceClip : Qt::IntersectClip);
    }
    m_target.setTransform(transform);
    m_appliedClip = wanted;
  }

  QPainter& m_target;
  QTransform m_base;
  double m_fontScale;
  bool m_hasBaseClip;
  QPainterPath m_baseClip;  // in device coordinates
  std::vector<TClipStep> m_clip;
  bool m_clipEnabled = false;
  std::vector<TClipStep> m_appliedClip;
};

class TReplayDevice : public QPaintDevice {
 public:
  TReplayDevice(QPainter& target, const QSize& size, int dpi)
      : m_engine(target, dpi), m_size(size), m_dpi(dpi) {}
  QPaintEngine* paintEngine() const override { return &m_engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return m_size.width();
      case PdmHeight:
        return m_size.height();
      case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dpi);
      case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpi);
      case PdmNumColors:
        return INT_MAX;
      case PdmDepth:
        return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return m_dpi;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  mutable TReplayEngine m_engine;
  QSize m_size;
  int m_dpi;
};

}  // namespace

void ReplayDrawing(const QPicture& drawing, const QSize& size, int dpi, QPainter& target) {
  target.save();
  {
    TReplayDevice device(target, size, dpi);
    QPainter painter(&device);
    painter.drawPicture(0, 0, drawing);
  }
  target.restore();
}
