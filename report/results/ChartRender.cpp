// Chart drawing onto a painter.
#include "report/results/ChartRender.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QPainter>

void RenderChart(QChart& Chart, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize) {
  const QRectF Saved = Chart.geometry();
  const QRectF Layout(Chart.pos(), LogicalSize);
  Chart.setGeometry(Layout);
  // New data or titles are laid out on the next pass of the event loop; a chart whose size
  // did not change must be laid out now, or it would be drawn as it was before.
  QCoreApplication::sendPostedEvents(&Chart, QEvent::LayoutRequest);
  if (QGraphicsLayout* ChartLayout = Chart.layout()) ChartLayout->activate();
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing);
  Painter.setRenderHint(QPainter::TextAntialiasing);
  if (QGraphicsScene* Scene = Chart.scene()) {
    Scene->render(&Painter, Target, Layout, Qt::IgnoreAspectRatio);
  } else {
    // A chart outside any scene: draw it through a scene of its own for this call.
    QGraphicsScene Own;
    Own.addItem(&Chart);
    Own.render(&Painter, Target, Layout, Qt::IgnoreAspectRatio);
    Own.removeItem(&Chart);
  }
  Painter.restore();
  if (Saved.isValid()) Chart.setGeometry(Saved);
}

QPicture RecordChart(QChart& Chart, const QSize& Size) {
  QPicture Drawing;
  QPainter Painter;
  if (!Painter.begin(&Drawing)) return QPicture();
  RenderChart(Chart, Painter, QRectF(QPointF(0, 0), QSizeF(Size)), QSizeF(Size));
  Painter.end();
  return Drawing;
}

namespace {

// Drops the layout requests the event loop would carry out; RenderChart lays the chart out
// itself before it draws it.
class TDeferredChartLayouts final : public QObject {
 public:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    return Event->type() == QEvent::LayoutRequest || QObject::eventFilter(Watched, Event);
  }
};

}  // namespace

TChartGeometryHold::~TChartGeometryHold() {
  for (const auto& [Chart, Geometry] : m_saved) {
    if (!Chart) continue;
    Chart->removeEventFilter(m_deferLayouts.get());
    if (Geometry.isValid()) Chart->setGeometry(Geometry);
    // A request dropped while held leaves the layout waiting for one: the chart shows its
    // last contents once the event loop runs.
    QCoreApplication::postEvent(Chart, new QEvent(QEvent::LayoutRequest));
  }
}

void TChartGeometryHold::Hold(QChart& Chart, const QSizeF& LogicalSize) {
  for (const auto& Saved : m_saved)
    if (Saved.first == &Chart) return;
  if (!m_deferLayouts) m_deferLayouts = std::make_unique<TDeferredChartLayouts>();
  m_saved.emplace_back(&Chart, Chart.geometry());
  Chart.installEventFilter(m_deferLayouts.get());
  Chart.setGeometry(QRectF(Chart.pos(), LogicalSize));
}
