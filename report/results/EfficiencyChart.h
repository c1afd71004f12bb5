// "Efficiency vs load": the old and the new motor's efficiency from 0 to 125 % of the rated
// power, with the system's operating points marked on each curve.
#pragma once

#include "report/results/MarkedChart.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;
class TSystemAnalysis;

class TEfficiencyChart : public TMarkedChart {
 public:
  explicit TEfficiencyChart(const QString& Name);
  QLineSeries* OldCurve() const { return m_serOldCurve; }
  QLineSeries* NewCurve() const { return m_serNewCurve; }
  QScatterSeries* OldPoints() const { return m_serOldPoints; }
  QScatterSeries* NewPoints() const { return m_serNewPoints; }
  QValueAxis* BottomAxis() const { return m_axsBottom; }

 private:
  QLineSeries* m_serOldCurve = nullptr;
  QLineSeries* m_serNewCurve = nullptr;
  QScatterSeries* m_serOldPoints = nullptr;
  QScatterSeries* m_serNewPoints = nullptr;
  QValueAxis* m_axsBottom = nullptr;
};

// Draws both curves of a system in 1 % steps of load and marks the points of its duty cycle
// that have operating time (old motor: the present system, new motor: the drive alternative),
// each mark labelled with its efficiency.
void FillEfficiencyChart(TEfficiencyChart& Chart, const TSystemAnalysis& System, const QString& OldName,
                         const QString& Title);
