#include "report/energy/EnergyReportChartPicture.h"

#include "report/engine/ReportPicture.h"
#include "report/results/ChartRender.h"

#include <QPicture>

std::shared_ptr<const TReportPicture> ChartReportPicture(QChart& Chart, const QSize& Size) {
  // The resolution fonts are measured at in a recording, asked of an empty picture: a
  // recorded one works out its bounding box, a pass over all its bytes, to answer.
  return TReportPicture::FromDrawing(RecordChart(Chart, Size), Size, QPicture().logicalDpiY());
}
