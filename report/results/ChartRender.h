// Drawing a chart onto any painter (printer, image, a recorded drawing) at a chosen size, whether or not its
// view was ever shown.
#pragma once

#include <QPicture>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QChart;
class QPainter;

// Lays the chart out at LogicalSize (pixels at 96 dpi: fonts keep their on-screen size relative
// to the chart) and draws it scaled into Target. The chart's own geometry is restored afterwards.
void RenderChart(QChart& Chart, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize);
// The chart drawn at Size pixels, recorded as a vector drawing (its fonts measured at the
// resolution of an empty QPicture).
QPicture RecordChart(QChart& Chart, const QSize& Size);

// Keeps charts laid out at one drawing size while many pictures of them are drawn (a report
// draws every chart once per system): each picture then costs one layout instead of two,
// since the chart no longer goes back to its on-screen size in between. Meanwhile a held
// chart is laid out only when a picture of it is drawn: the layouts the event loop would
// make after each refill, for a chart that may not even be drawn, are left out. Their
// geometry is put back, and a layout asked for, when the hold ends.
class TChartGeometryHold {
 public:
  TChartGeometryHold() = default;
  TChartGeometryHold(const TChartGeometryHold&) = delete;
  TChartGeometryHold& operator=(const TChartGeometryHold&) = delete;
  ~TChartGeometryHold();
  // Lays the chart out at LogicalSize until the hold ends (the first size held counts).
  void Hold(QChart& Chart, const QSizeF& LogicalSize);

 private:
  std::vector<std::pair<QPointer<QChart>, QRectF>> m_saved;
  std::unique_ptr<QObject> m_deferLayouts;  // the event filter of the held charts
};
