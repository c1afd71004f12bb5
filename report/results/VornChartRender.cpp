// Chart drawing onto a painter.
#include "VornChartRender.h"

#include <QChart>
#include <QFile>
#include <QGraphicsScene>
#include <QPainter>
#include <QSvgGenerator>

using namespace Qt::StringLiterals;

void RenderChart(QChart& Chart, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize) {
  const QRectF Saved = Chart.geometry();
  const QRectF Layout(Chart.pos(), LogicalSize);
  Chart.setGeometry(Layout);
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

bool SaveChartSvg(QChart& Chart, const QString& FileName, const QSize& Size) {
  QSvgGenerator Generator;
  Generator.setFileName(FileName);
  Generator.setSize(Size);
  Generator.setViewBox(QRect(QPoint(0, 0), Size));
  Generator.setTitle(Chart.objectName());
  QPainter Painter;
  if (!Painter.begin(&Generator)) return false;
  RenderChart(Chart, Painter, QRectF(QPointF(0, 0), QSizeF(Size)), QSizeF(Size));
  return Painter.end() && QFile::exists(FileName);
}
