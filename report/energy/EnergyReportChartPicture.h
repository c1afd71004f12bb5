#pragma once
// The report's chart pictures: each chart recorded once as a drawing kept in memory.

#include <QSize>

#include <memory>

class QChart;
class TReportPicture;

// The chart as a report picture of Size pixels; null when nothing was drawn.
std::shared_ptr<const TReportPicture> ChartReportPicture(QChart& Chart, const QSize& Size);
