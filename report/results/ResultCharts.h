// The two kinds of result chart and the routines that fill them: bars over the flow points of a
// duty cycle (power, energy, savings, CO2) and the payback line over years 0 to 5. Also the
// "Show values" lists and the switching of the value marks.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

#include "model/EnergyTypes.h"
#include "report/results/MarkedChart.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QComboBox;
class QLineSeries;

// Where the bars of a flow-point chart lie: the drawn points, the bottom axis range (multiples
// of 10 around the drawn percentages, within 0..100) and the bar width in percent.
struct TFlowBarLayout {
  int Count = 0;
  int Lower = 0;
  int Upper = 0;
  bool AxisSet = false;  // false when no point was drawn
  int BarWidthPercent = 0;
  QList<double> FlowPercents;  // x position of each drawn bar, in flow point order
};

// Bars over the flow points; one bar set per compared alternative, side by side.
class TFlowBarChart : public TMarkedChart {
 public:
  struct TSetStyle {
    QString Title;
    QColor Colour;
  };
  TFlowBarChart(const QString& Name, const QList<TSetStyle>& Sets);
  QBarSeries* Series() const { return m_serBars; }
  QBarSet* Set(int Index) const;
  int SetCount() const { return static_cast<int>(m_lstSets.size()); }
  QBarCategoryAxis* BottomAxis() const { return m_axsBottom; }
  const TFlowBarLayout& Layout() const { return m_lytLayout; }
  void SetLayout(const TFlowBarLayout& Layout);
  // Moves each set's marks to its bars (after values or the layout changed).
  void UpdateMarkPositions();

 private:
  QBarSeries* m_serBars = nullptr;
  QList<QBarSet*> m_lstSets;
  QBarCategoryAxis* m_axsBottom = nullptr;
  TFlowBarLayout m_lytLayout;
};

// The payback line over years 0..5 with a zero line.
class TPaybackChart : public TMarkedChart {
 public:
  explicit TPaybackChart(const QString& Name);
  QLineSeries* Line() const { return m_serLine; }
  QLineSeries* ZeroLine() const { return m_serZero; }
  QValueAxis* BottomAxis() const { return m_axsBottom; }
  // The "X-axis Max:" choice: the last year shown (1..5).
  void SetLastYear(int Year);

 private:
  QLineSeries* m_serLine = nullptr;
  QLineSeries* m_serZero = nullptr;
  QValueAxis* m_axsBottom = nullptr;
};

// Sets the chart title, with a smaller second line when Subtitle is not empty.
void SetChartTitle(QChart& Chart, const QString& Title, const QString& Subtitle = {});

// True when any of the arrays holds a value above Threshold at a point whose flow percentage
// and flow time are both above 0 (the points that are drawn).
bool ExceedsAtDrawnPoints(const TFlowPercentArray_Single& FlowPercent,
                          const TFlowPercentArray_Single& FlowTime,
                          std::initializer_list<const TFlowPercentArray_Single*> Arrays, double Threshold);

// Fills one bar set over the flow points that have flow and time, each value divided by
// Divisor, and sets the bottom axis and the bar width. Nothing for a missing chart or set or a
// divisor of 0. Returns false when it did nothing. The marks and the left axis follow unless
// MoreSetsFollow: a chart whose sets are filled one after another then sets its axis once,
// for all of them, instead of once a set (each new range costs QtCharts a relayout of the
// axis labels).
bool FillFlowBarSeries(TFlowBarChart* Chart, QBarSet* Series, const TFlowPercentArray_Single& FlowPercent,
                       double Divisor, const TFlowPercentArray_Single& Values,
                       const TFlowPercentArray_Single& FlowTime, bool MoreSetsFollow = false);
// The layout rule alone (bars counted, axis range, bar width).
TFlowBarLayout FlowBarLayout(const TFlowPercentArray_Single& FlowPercent,
                             const TFlowPercentArray_Single& FlowTime);

// Fills the payback line with years 0..5 (values 1..6 of the seven columns) and the zero line
// with six zeros; the left axis scales automatically unless year 0 is negative, then its minimum
// is year 0 times 1.1. Nothing for a missing chart or series.
void FillPaybackSeries(TPaybackChart* Chart, QLineSeries* Line, QLineSeries* ZeroLine,
                       const TPaybackYearArray_Single& Values, const QString& Currency);

// "None", "New Motor" and the present name, item 0 selected, without signalling the change.
void FillShowValuesCombo(QComboBox* Combo, const QString& PresentName);
// A fixed "Show values" list ("None" and the series' name).
void FillSingleShowValuesCombo(QComboBox* Combo, const QString& SeriesName);
// Marks of Series visible exactly when item 1 is selected.
void ShowSeriesMarks(const QComboBox* Combo, TMarkedChart* Chart, QObject* Series);
// Marks of NewSeries visible when item 1, of PresentSeries when item 2 is selected.
void ShowCompareMarks(const QComboBox* Combo, TMarkedChart* Chart, QObject* NewSeries,
                      QObject* PresentSeries);
