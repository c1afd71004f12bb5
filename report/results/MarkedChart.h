// A chart with value marks: small texts drawn above the data points of a series, switched on and
// off per series. The texts are formatted by the caller, so the marks read like the labels
// ("$ 12,345", "1,234.5").
#pragma once

#include <QChart>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

class QAbstractSeries;
class QLineSeries;
class QValueAxis;
class TChartMarkLayer;

class TMarkedChart : public QChart {
 public:
  explicit TMarkedChart(const QString& Name);
  ~TMarkedChart() override;

  // The marks of one series: Key identifies it (a line series or a bar set), Series is the
  // chart series the positions are given in.
  void SetMarks(QObject* Key, QAbstractSeries* Series, const QList<QPointF>& Positions,
                const QStringList& Texts);
  void SetMarksVisible(QObject* Key, bool Visible);
  bool MarksVisible(QObject* Key) const;
  // The texts of a series' marks (visible or not).
  QStringList MarkTexts(QObject* Key) const;
  // Where the marks of a series are drawn, in chart coordinates: above their points, below
  // them where there is no room above, and always inside the plot area; a null box for a
  // point outside the horizontal range of the plot (not drawn).
  QList<QRectF> MarkBoxes(QObject* Key);

  // The left axis and its automatic range: whole "nice" steps around Low..High.
  QValueAxis* LeftAxis() const { return m_axsLeft; }
  void SetLeftAxisAutoRange(double Low, double High);
  // Fixed minimum, automatic maximum (the payback chart with a start deficit).
  void SetLeftAxisMinimumAutoMaximum(double Minimum, double High);
  void SetLeftAxisTitle(const QString& Title);

  struct TMarkSet {
    QAbstractSeries* Series = nullptr;
    QList<QPointF> Positions;
    QStringList Texts;
    bool Visible = false;
  };
  const QHash<QObject*, TMarkSet>& MarkSets() const { return m_lstMarks; }

 protected:
  QValueAxis* m_axsLeft = nullptr;

 private:
  QHash<QObject*, TMarkSet> m_lstMarks;
  TChartMarkLayer* m_itmMarkLayer = nullptr;
};

// The chart font: Arial (Liberation Sans where Arial is not installed).
QFont ChartFont(qreal PointSize, bool Bold = false);
// The common look of every chart: fonts, margins, background, no animations.
void ApplyChartStyle(QChart& Chart);
// A value axis with the program's fonts and the separators in force.
void StyleValueAxis(QValueAxis& Axis);
// The range of a value axis around Low..High in round steps (1, 2 or 5 times a power of
// ten, about five of them), its ends on steps and a tick at every step.
void SetRoundRange(QValueAxis& Axis, double Low, double High);

// The series of a cumulative chart (payback, discounted cash flow): the dashed grey zero line,
// and the blue line with its points marked.
QLineSeries* NewZeroLineSeries(QObject* Parent);
QLineSeries* NewCumulativeLineSeries(const QString& Name, QObject* Parent);
