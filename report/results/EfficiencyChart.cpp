#include "report/results/EfficiencyChart.h"

#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <limits>

#include "model/SystemAnalysis.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultAlternatives.h"
#include "report/results/ResultCharts.h"
#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int HighestLoad = 125;     // percent of the rated power
constexpr double AxisFromLoad = 20;  // the left axis follows the curves from this load on

QLineSeries* MakeCurve(TEfficiencyChart* Chart, const QString& Name, const QColor& Colour) {
  auto* Curve = new QLineSeries(Chart);
  Curve->setName(Name);
  QPen Pen(Colour);
  Pen.setWidthF(2.2);
  Curve->setPen(Pen);
  return Curve;
}

QScatterSeries* MakePoints(TEfficiencyChart* Chart, const QString& Name, const QColor& Colour) {
  auto* Points = new QScatterSeries(Chart);
  Points->setName(Name);
  Points->setColor(Colour);
  Points->setBorderColor(Colour.darker(130));
  Points->setMarkerSize(9);
  return Points;
}

}  // namespace

TEfficiencyChart::TEfficiencyChart(const QString& Name) : TMarkedChart(Name) {
  m_serOldCurve = MakeCurve(this, u"Old Motor"_s, PresentColour());
  m_serNewCurve = MakeCurve(this, u"New Motor"_s, NewMotorColour());
  m_serOldPoints = MakePoints(this, u"Old Motor operating points"_s, PresentColour());
  m_serNewPoints = MakePoints(this, u"New Motor operating points"_s, NewMotorColour());
  m_axsBottom = new QValueAxis(this);
  StyleValueAxis(*m_axsBottom);
  m_axsBottom->setRange(0, HighestLoad);
  m_axsBottom->setTickType(QValueAxis::TicksDynamic);
  m_axsBottom->setTickAnchor(0);
  m_axsBottom->setTickInterval(25);
  m_axsBottom->setLabelFormat(u"%.0f"_s);
  m_axsBottom->setTitleText(u"Load (% of rated power)"_s);
  addAxis(m_axsBottom, Qt::AlignBottom);
  for (QXYSeries* Series :
       std::initializer_list<QXYSeries*>{m_serOldCurve, m_serNewCurve, m_serOldPoints, m_serNewPoints}) {
    addSeries(Series);
    Series->attachAxis(m_axsBottom);
    Series->attachAxis(m_axsLeft);
  }
  SetLeftAxisTitle(u"Efficiency (%)"_s);
  legend()->setVisible(true);
  legend()->setAlignment(Qt::AlignBottom);
  for (QXYSeries* Points : std::initializer_list<QXYSeries*>{m_serOldPoints, m_serNewPoints})
    legend()->markers(Points).constFirst()->setVisible(false);
}

void FillEfficiencyChart(TEfficiencyChart& Chart, const TSystemAnalysis& System, const QString& OldName,
                         const QString& Title) {
  double Low = std::numeric_limits<double>::max();
  double High = 0;
  QList<QPointF> OldCurve;
  QList<QPointF> NewCurve;
  for (int Load = 0; Load <= HighestLoad; ++Load) {
    OldCurve.append({double(Load), System.OldMotorEfficiencyAt(Load)});
    NewCurve.append({double(Load), System.NewMotorEfficiencyAt(Load)});
    if (Load >= AxisFromLoad)
      for (const QPointF& Point : {OldCurve.constLast(), NewCurve.constLast()}) {
        Low = std::min(Low, Point.y());
        High = std::max(High, Point.y());
      }
  }
  Chart.OldCurve()->replace(OldCurve);
  Chart.NewCurve()->replace(NewCurve);
  Chart.OldCurve()->setName(OldName.trimmed().isEmpty() ? u"Old Motor"_s : OldName.trimmed());

  const auto MarkPoints = [&System](std::int32_t Alternative, QScatterSeries* Series,
                                    TEfficiencyChart& Target) {
    QList<QPointF> Points;
    QStringList Texts;
    for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point) {
      if (System.FlowPercent_FlowTime(Alternative, Point) <= 0) continue;
      const double Load = System.FlowPercent_LoadPercent(Alternative, Point);
      if (Load <= 0) continue;
      Points.append(
          {std::min(Load, double(HighestLoad)), System.FlowPercent_MotorEfficiency(Alternative, Point)});
      Texts.append(FormatNumber(Points.constLast().y(), 1) + u" %"_s);
    }
    Series->replace(Points);
    Target.SetMarks(Series, Series, Points, Texts);
  };
  MarkPoints(AlternativePresentSystem, Chart.OldPoints(), Chart);
  MarkPoints(AlternativeNewMotor, Chart.NewPoints(), Chart);
  if (High > 0) Chart.SetLeftAxisAutoRange(Low, High);
  SetChartTitle(Chart, u"Efficiency vs Load: "_s + Title);
}
