// Drawing a chart onto any painter (printer, SVG, image) at a chosen size, whether or not its
// view was ever shown.
#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

class QChart;
class QPainter;

// Lays the chart out at LogicalSize (pixels at 96 dpi: fonts keep their on-screen size relative
// to the chart) and draws it scaled into Target. The chart's own geometry is restored afterwards.
void RenderChart(QChart& Chart, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize);
// Writes the chart as an SVG drawing of Size pixels. False when the file cannot be written.
bool SaveChartSvg(QChart& Chart, const QString& FileName, const QSize& Size);
