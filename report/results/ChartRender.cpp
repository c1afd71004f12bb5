// Chart drawing onto a painter.
#include "report/results/ChartRender.h"

#include <QBuffer>
#include <QChart>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSvgGenerator>

using namespace Qt::StringLiterals;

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

TChartGeometryHold::~TChartGeometryHold() {
  for (const auto& [Chart, Geometry] : m_saved)
    if (Chart && Geometry.isValid()) Chart->setGeometry(Geometry);
}

void TChartGeometryHold::Hold(QChart& Chart, const QSizeF& LogicalSize) {
  for (const auto& Saved : m_saved)
    if (Saved.first == &Chart) return;
  m_saved.emplace_back(&Chart, Chart.geometry());
  Chart.setGeometry(QRectF(Chart.pos(), LogicalSize));
}

namespace {

// The end of the start tag beginning at `From` (the index of its '>'), or -1.
qsizetype StartTagEnd(const QByteArray& Svg, qsizetype From) {
  char Quote = 0;
  for (qsizetype At = From; At < Svg.size(); ++At) {
    const char C = Svg[At];
    if (Quote != 0) {
      if (C == Quote) Quote = 0;
    } else if (C == '"' || C == '\'') {
      Quote = C;
    } else if (C == '>') {
      return At;
    }
  }
  return -1;
}

// Leaves out the groups with nothing inside: the SVG generator opens one for every change
// of pen, brush or font, and most of them stay empty. A picture without them is a quarter
// of the size and reads that much faster wherever it is used. A plain text pass over the
// generator's own output, not an XML reader: reading every picture twice as XML would add
// a quarter to a long report. (The report's SVG reader still drops the groups that become
// empty once it takes their texts out.)
QByteArray WithoutEmptyGroups(const QByteArray& Svg) {
  QByteArray Out;
  Out.reserve(Svg.size());
  qsizetype At = 0;
  while (At < Svg.size()) {
    const qsizetype Group = Svg.indexOf("<g", At);
    const bool IsGroup = Group >= 0 && Group + 2 < Svg.size() &&
                         (Svg[Group + 2] == ' ' || Svg[Group + 2] == '\n' || Svg[Group + 2] == '>');
    const qsizetype TagEnd = IsGroup ? StartTagEnd(Svg, Group + 2) : -1;
    if (TagEnd < 0) {
      Out.append(Svg.sliced(At, (Group < 0 ? Svg.size() : Group + 2) - At));
      At = Group < 0 ? Svg.size() : Group + 2;
      continue;
    }
    Out.append(Svg.sliced(At, Group - At));
    qsizetype Inside = TagEnd + 1;
    while (Inside < Svg.size() && QChar::isSpace(uchar(Svg[Inside]))) ++Inside;
    if (Svg[TagEnd - 1] == '/') {
      At = TagEnd + 1;  // <g .../>
    } else if (Svg.sliced(Inside).startsWith("</g>")) {
      At = Inside + 4;
    } else {
      Out.append(Svg.sliced(Group, TagEnd + 1 - Group));
      At = TagEnd + 1;
    }
  }
  return Out;
}

}  // namespace

bool SaveChartSvg(QChart& Chart, const QString& FileName, const QSize& Size) {
  QBuffer Drawing;
  Drawing.open(QIODevice::WriteOnly);
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Drawing);
  Generator.setSize(Size);
  Generator.setViewBox(QRect(QPoint(0, 0), Size));
  // The chart is laid out with the screen's font metrics: the drawing needs the same
  // resolution, or its texts come out smaller than the room made for them.
  const QScreen* Screen = QGuiApplication::primaryScreen();
  Generator.setResolution(Screen != nullptr ? qRound(Screen->logicalDotsPerInchY()) : 96);
  Generator.setTitle(Chart.objectName());
  QPainter Painter;
  if (!Painter.begin(&Generator)) return false;
  RenderChart(Chart, Painter, QRectF(QPointF(0, 0), QSizeF(Size)), QSizeF(Size));
  if (!Painter.end()) return false;
  // Groups that held only empty groups become empty once those are gone.
  QByteArray Svg = Drawing.data();
  for (qsizetype Before = -1; Before != Svg.size();) {
    Before = Svg.size();
    Svg = WithoutEmptyGroups(Svg);
  }
  QFile File(FileName);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Svg) == Svg.size() &&
         File.flush();
}
