#include "report/results/LifeCycleChart.h"

#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

#include "report/results/LifeCycleTexts.h"
#include "report/results/ResultCharts.h"
#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

// About ten labelled years on the bottom axis whatever the period.
double YearStep(int Years) {
  return Years <= 10 ? 1 : Years <= 20 ? 2 : 5;
}

}  // namespace

TLifeCycleChart::TLifeCycleChart(const QString& Name) : TMarkedChart(Name) {
  m_serZero = NewZeroLineSeries(this);
  m_serLine = NewCumulativeLineSeries(u"Cumulative discounted cash flow"_s, this);
  m_serBreakEven = new QScatterSeries(this);
  m_serBreakEven->setName(u"Break-even"_s);
  m_serBreakEven->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
  m_serBreakEven->setMarkerSize(11);
  m_serBreakEven->setColor(QColor(0xC0, 0x30, 0x30));
  m_serBreakEven->setBorderColor(QColor(0x80, 0x10, 0x10));
  addSeries(m_serZero);
  addSeries(m_serLine);
  addSeries(m_serBreakEven);
  m_axsBottom = new QValueAxis(this);
  StyleValueAxis(*m_axsBottom);
  m_axsBottom->setTickType(QValueAxis::TicksDynamic);
  m_axsBottom->setTickAnchor(0);
  m_axsBottom->setLabelFormat(u"%.0f"_s);
  m_axsBottom->setTitleText(u"Year"_s);
  addAxis(m_axsBottom, Qt::AlignBottom);
  for (QXYSeries* Series : std::initializer_list<QXYSeries*>{m_serZero, m_serLine, m_serBreakEven}) {
    Series->attachAxis(m_axsBottom);
    Series->attachAxis(m_axsLeft);
  }
  legend()->setVisible(false);
}

void FillLifeCycleChart(TLifeCycleChart& Chart, const TLifeCycleFigures& Figures, const QString& Currency,
                        const QString& Title) {
  const std::vector<double>& Values = Figures.cumulativeDiscounted;
  const int Years = std::max(1, static_cast<int>(Values.size()) - 1);
  QList<QPointF> Points;
  QStringList Texts;
  double Low = 0;
  double High = 0;
  for (std::size_t Year = 0; Year < Values.size(); ++Year) {
    Points << QPointF(static_cast<double>(Year), Values[Year]);
    Texts << FormatMoney(Values[Year], Currency);
    Low = std::min(Low, Values[Year]);
    High = std::max(High, Values[Year]);
  }
  Chart.Line()->replace(Points);
  Chart.ZeroLine()->replace({QPointF(0, 0), QPointF(Years, 0)});
  Chart.BreakEven()->clear();
  if (Figures.discountedPaybackYears && *Figures.discountedPaybackYears > 0) {
    const QPointF BreakEven(*Figures.discountedPaybackYears, 0);
    Chart.BreakEven()->append(BreakEven);
    Chart.SetMarks(Chart.BreakEven(), Chart.BreakEven(), {BreakEven},
                   {u"Break-even "_s + LifeCycleYearsText(*Figures.discountedPaybackYears)});
    Chart.SetMarksVisible(Chart.BreakEven(), true);
  } else {
    Chart.SetMarks(Chart.BreakEven(), Chart.BreakEven(), {}, {});
  }
  Chart.SetMarks(Chart.Line(), Chart.Line(), Points, Texts);
  Chart.BottomAxis()->setRange(0, Years);
  Chart.BottomAxis()->setTickInterval(YearStep(Years));
  Chart.SetLeftAxisTitle(u"Cash flow ("_s + Currency + u')');
  Chart.SetLeftAxisAutoRange(Low, High);
  SetChartTitle(Chart, Title);
}
