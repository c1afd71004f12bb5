#include "report/engine/ReportDrawingReplay.h"
#include "report/engine/ReportUnits.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QSize>

#include <algorithm>
#include <cmath>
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
    // The drawing's painter reports every setting it replays, changed or not; only the
    // changes are handed on, as each one the target hears of goes into a PDF page.
    const DirtyFlags dirty = current.state();
    if ((dirty & DirtyPen) && current.pen() != m_target.pen()) m_target.setPen(current.pen());
    if ((dirty & DirtyBrush) && current.brush() != m_target.brush()) m_target.setBrush(current.brush());
    if ((dirty & DirtyBrushOrigin) && current.brushOrigin() != m_target.brushOrigin())
      m_target.setBrushOrigin(current.brushOrigin());
    if ((dirty & DirtyBackground) && current.backgroundBrush() != m_target.background())
      m_target.setBackground(current.backgroundBrush());
    if ((dirty & DirtyBackgroundMode) && current.backgroundMode() != m_target.backgroundMode())
      m_target.setBackgroundMode(current.backgroundMode());
    if (dirty & DirtyFont) SetFont(current.font());
    if ((dirty & DirtyHints) && current.renderHints() != m_target.renderHints()) {
      m_target.setRenderHints(m_target.renderHints(), false);
      m_target.setRenderHints(current.renderHints(), true);
    }
    if ((dirty & DirtyCompositionMode) && current.compositionMode() != m_target.compositionMode())
      m_target.setCompositionMode(current.compositionMode());
    if ((dirty & DirtyOpacity) && current.opacity() != m_target.opacity())
      m_target.setOpacity(current.opacity());
    if (dirty & DirtyTransform) {
      const QTransform transform = current.transform() * m_base;
      if (transform != m_target.transform()) m_target.setTransform(transform);
    }
    if (dirty & DirtyClipPath) AddClip(current.clipPath(), current.clipOperation());
    if (dirty & DirtyClipRegion) {
      QPainterPath path;
      path.addRegion(current.clipRegion());
      AddClip(path, current.clipOperation());
    }
    if (dirty & DirtyClipEnabled) m_clipEnabled = current.isClipEnabled();
  }

  void drawPath(const QPainterPath& path) override {
    ApplyClip(Stroked(path.controlPointRect()));
    m_target.drawPath(path);
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QRectF bounds;
    for (int i = 0; i < count; ++i) bounds |= QRectF(points[i], QSizeF(0, 0));
    ApplyClip(Stroked(bounds));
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
    QRectF bounds;
    for (int i = 0; i < count; ++i) bounds |= rects[i].normalized();
    ApplyClip(Stroked(bounds));
    m_target.drawRects(rects, count);
  }
  void drawRects(const QRect* rects, int count) override {
    QRectF bounds;
    for (int i = 0; i < count; ++i) bounds |= QRectF(rects[i]).normalized();
    ApplyClip(Stroked(bounds));
    m_target.drawRects(rects, count);
  }
  void drawLines(const QLineF* lines, int count) override {
    QRectF bounds;
    for (int i = 0; i < count; ++i) bounds |= QRectF(lines[i].p1(), lines[i].p2()).normalized();
    ApplyClip(Stroked(bounds));
    m_target.drawLines(lines, count);
  }
  void drawLines(const QLine* lines, int count) override {
    QRectF bounds;
    for (int i = 0; i < count; ++i)
      bounds |= QRectF(QPointF(lines[i].p1()), QPointF(lines[i].p2())).normalized();
    ApplyClip(Stroked(bounds));
    m_target.drawLines(lines, count);
  }
  void drawEllipse(const QRectF& rect) override {
    ApplyClip(Stroked(rect.normalized()));
    m_target.drawEllipse(rect);
  }
  void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override {
    ApplyClip(m_target.transform().mapRect(rect.normalized()));
    m_target.drawPixmap(rect, pixmap, source);
  }
  void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    ApplyClip(m_target.transform().mapRect(rect.normalized()));
    m_target.drawImage(rect, image, source, flags);
  }
  // Texts stay texts: drawn again from their characters in the item's font.
  void drawTextItem(const QPointF& position, const QTextItem& item) override {
    // The text's box (its glyphs' extent) measured in the drawing's coordinates.
    const QRectF box = QFontMetricsF(item.font()).boundingRect(item.text()).translated(position);
    ApplyClip(m_target.transform().mapRect(box));
    SetFont(item.font());
    m_target.drawText(position, item.text());
  }

 private:
  // A point size counts at the device's resolution; the drawing's coordinates are those of
  // the recording, so the size is rescaled to keep the text's size in the drawing.
  void SetFont(const QFont& font) {
    if (m_hasFont && font == m_font) return;
    m_font = font;
    m_hasFont = true;
    QFont target = font;
    if (target.pixelSize() <= 0 && m_fontScale != 1.0)
      target.setPointSizeF(target.pointSizeF() * m_fontScale);
    m_target.setFont(target);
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

  // The device box of a shape with the given bounds drawn with the current pen, with room
  // for its joins and for antialiasing.
  QRectF Stroked(const QRectF& bounds) const {
    const QPen& pen = m_target.pen();
    const QTransform& transform = m_target.transform();
    double margin = 1.0;
    if (pen.style() != Qt::NoPen) {
      const double width = pen.widthF() > 0 ? pen.widthF() : 1.0;
      margin += pen.isCosmetic() ? width : width * std::sqrt(std::abs(transform.determinant()));
    }
    return transform.mapRect(bounds).adjusted(-margin, -margin, margin, margin);
  }

  // The device rectangle of a clip step; false when the step is no rectangle there (its
  // outline is not made of edges along the axes between the corners of its bounds).
  static bool StepRect(const TClipStep& step, QRectF& rect) {
    const QPainterPath mapped = step.Transform.map(step.Path);
    rect = mapped.boundingRect();
    if (mapped.elementCount() != 5) return false;
    const double near = 1e-6 * std::max({1.0, std::abs(rect.right()), std::abs(rect.bottom())});
    const auto same = [near](double a, double b) { return std::abs(a - b) <= near; };
    for (int i = 0; i < 5; ++i) {
      const QPointF point = mapped.elementAt(i);
      if (!(same(point.x(), rect.left()) || same(point.x(), rect.right())) ||
          !(same(point.y(), rect.top()) || same(point.y(), rect.bottom())))
        return false;
      if (i > 0) {
        const QPointF previous = mapped.elementAt(i - 1);
        if (!same(point.x(), previous.x()) && !same(point.y(), previous.y())) return false;
      }
    }
    return true;
  }

  // True when every step of the clip is a rectangle holding all of `bounds`.
  static bool ClipHolds(const std::vector<TClipStep>& clip, const QRectF& bounds) {
    for (const TClipStep& step : clip) {
      QRectF rect;
      // A device pixel of tolerance: the chart's labels are clipped to their own boxes.
      if (!StepRect(step, rect) || !rect.adjusted(-1, -1, 1, 1).contains(bounds)) return false;
    }
    return true;
  }

  // Sets the target's clip to the drawing's for a shape with the device box `bounds`. The
  // chart items set clips to their own boxes, which cut nothing off, and every clip
  // written to a PDF page makes it larger: a shape inside the drawing's clip is drawn with
  // the clip the target has when that holds it too, else with none. The drawing's clip
  // always stays within the target's own.
  void ApplyClip(const QRectF& bounds) {
    static const std::vector<TClipStep> None;
    const std::vector<TClipStep>& needed = m_clipEnabled ? m_clip : None;
    if (needed == m_appliedClip) return;
    const bool inside = ClipHolds(needed, bounds);
    if (inside && ClipHolds(m_appliedClip, bounds)) return;
    const std::vector<TClipStep>& wanted = inside ? None : needed;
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
  QFont m_font;             // the drawing's font last handed on
  bool m_hasFont = false;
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
        return qRound(m_size.width() * MmPerInch / m_dpi);
      case PdmHeightMM:
        return qRound(m_size.height() * MmPerInch / m_dpi);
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
