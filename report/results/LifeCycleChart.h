// The cumulative discounted cash flow over the analysis period, with the break-even point marked
// where the line crosses zero. The left axis always holds every point.
#pragma once

#include "model/LifeCycleEconomics.h"
#include "report/results/MarkedChart.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

class TLifeCycleChart : public TMarkedChart {
 public:
  explicit TLifeCycleChart(const QString& Name);
  QLineSeries* Line() const { return m_serLine; }
  QLineSeries* ZeroLine() const { return m_serZero; }
  QScatterSeries* BreakEven() const { return m_serBreakEven; }
  QValueAxis* BottomAxis() const { return m_axsBottom; }

 private:
  QLineSeries* m_serLine = nullptr;
  QLineSeries* m_serZero = nullptr;
  QScatterSeries* m_serBreakEven = nullptr;
  QValueAxis* m_axsBottom = nullptr;
};

// Years 0..N of the figures' cumulative discounted cash flow, the zero line, and the break-even
// point (the discounted payback) when it is reached after year 0; marks with the money texts.
void FillLifeCycleChart(TLifeCycleChart& Chart, const TLifeCycleFigures& Figures, const QString& Currency,
                        const QString& Title);
