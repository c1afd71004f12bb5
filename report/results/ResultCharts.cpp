// Result charts and their fill routines.
#include "report/results/ResultCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QSignalBlocker>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "model/Shared.h"
#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int AxisIncrement = 10;  // bottom axis increment of every flow-point chart

bool IsDrawn(const TFlowPercentArray_Single& FlowPercent, const TFlowPercentArray_Single& FlowTime,
             std::size_t Index) {
  return FlowPercent[Index] > 0 && FlowTime[Index] > 0;
}

// Indexes of the drawn points, ordered by flow percentage (left to right on the chart).
QList<std::size_t> DrawnPoints(const TFlowPercentArray_Single& FlowPercent,
                               const TFlowPercentArray_Single& FlowTime) {
  QList<std::size_t> Points;
  for (std::size_t Index = 0; Index < FlowPercent.size(); ++Index)
    if (IsDrawn(FlowPercent, FlowTime, Index)) Points << Index;
  std::stable_sort(Points.begin(), Points.end(),
                   [&](std::size_t A, std::size_t B) { return FlowPercent[A] < FlowPercent[B]; });
  return Points;
}

// Category texts of the bars; a repeated percentage gets a trailing blank to stay distinct.
QStringList CategoryTexts(const QList<double>& FlowPercents) {
  QStringList Texts;
  for (double Percent : FlowPercents) {
    QString Text = FormatMark(Percent);
    while (Texts.contains(Text)) Text += u' ';
    Texts << Text;
  }
  return Texts;
}

}  // namespace

TFlowBarChart::TFlowBarChart(const QString& Name, const QList<TSetStyle>& Sets) : TMarkedChart(Name) {
  m_serBars = new QBarSeries(this);
  for (const TSetStyle& Style : Sets) {
    auto* Set = new QBarSet(Style.Title, m_serBars);
    Set->setColor(Style.Colour);
    Set->setBorderColor(Style.Colour.darker(130));
    m_serBars->append(Set);
    m_lstSets << Set;
  }
  addSeries(m_serBars);
  m_axsBottom = new QBarCategoryAxis(this);
  m_axsBottom->setLabelsFont(ChartFont(9));
  m_axsBottom->setTitleFont(ChartFont(9, true));
  m_axsBottom->setGridLineVisible(false);
  addAxis(m_axsBottom, Qt::AlignBottom);
  m_serBars->attachAxis(m_axsBottom);
  m_serBars->attachAxis(m_axsLeft);
  legend()->setVisible(Sets.size() > 1);
}

QBarSet* TFlowBarChart::Set(int Index) const {
  return Index >= 0 && Index < m_lstSets.size() ? m_lstSets[Index] : nullptr;
}

void TFlowBarChart::SetLayout(const TFlowBarLayout& Layout) {
  m_lytLayout = Layout;
  m_serBars->setBarWidth(std::min(1.0, Layout.BarWidthPercent / 100.0));
  const QStringList Categories = CategoryTexts(Layout.FlowPercents);
  if (m_axsBottom->categories() != Categories) {
    m_axsBottom->clear();
    m_axsBottom->append(Categories);
  }
}

void TFlowBarChart::UpdateMarkPositions() {
  const double GroupWidth = m_serBars->barWidth();
  const double Sets = static_cast<double>(m_lstSets.size());
  double Low = 0;
  double High = 0;
  for (int SetIndex = 0; SetIndex < m_lstSets.size(); ++SetIndex) {
    QBarSet* Set = m_lstSets[SetIndex];
    QList<QPointF> Positions;
    QStringList Texts;
    for (int Bar = 0; Bar < Set->count(); ++Bar) {
      const double Value = Set->at(Bar);
      const double X = Bar + (SetIndex + 0.5 - Sets / 2) * (GroupWidth / Sets);
      Positions << QPointF(X, Value);
      Texts << FormatMark(Value);
      Low = std::min(Low, Value);
      High = std::max(High, Value);
    }
    SetMarks(Set, m_serBars, Positions, Texts);
  }
  // Room above the highest bar for its mark.
  SetLeftAxisAutoRange(Low, High > 0 ? High * 1.08 : High);
}

TPaybackChart::TPaybackChart(const QString& Name) : TMarkedChart(Name) {
  m_serZero = NewZeroLineSeries(this);
  m_serLine = NewCumulativeLineSeries(u"Payback"_s, this);
  addSeries(m_serZero);
  addSeries(m_serLine);
  m_axsBottom = new QValueAxis(this);
  StyleValueAxis(*m_axsBottom);
  m_axsBottom->setRange(0, 5);
  m_axsBottom->setTickType(QValueAxis::TicksDynamic);
  m_axsBottom->setTickAnchor(0);
  m_axsBottom->setTickInterval(1);
  m_axsBottom->setLabelFormat(u"%.0f"_s);
  m_axsBottom->setTitleText(u"Year"_s);
  addAxis(m_axsBottom, Qt::AlignBottom);
  for (QLineSeries* Series : {m_serZero, m_serLine}) {
    Series->attachAxis(m_axsBottom);
    Series->attachAxis(m_axsLeft);
  }
  legend()->setVisible(false);
}

void TPaybackChart::SetLastYear(int Year) {
  m_axsBottom->setMax(Year);
}

void SetChartTitle(QChart& Chart, const QString& Title, const QString& Subtitle) {
  QString Html = u"<div align=\"center\"><b>"_s + Title.toHtmlEscaped() + u"</b>"_s;
  if (!Subtitle.isEmpty())
    Html += u"<br><span style=\"font-size:9pt; font-weight:normal; color:#404040\">"_s +
            Subtitle.toHtmlEscaped() + u"</span>"_s;
  Chart.setTitle(Html + u"</div>"_s);
}

bool ExceedsAtDrawnPoints(const TFlowPercentArray_Single& FlowPercent,
                          const TFlowPercentArray_Single& FlowTime,
                          std::initializer_list<const TFlowPercentArray_Single*> Arrays, double Threshold) {
  for (const TFlowPercentArray_Single* Values : Arrays)
    for (std::size_t Index = 0; Index < FlowPercent.size(); ++Index)
      if (IsDrawn(FlowPercent, FlowTime, Index) && (*Values)[Index] > Threshold) return true;
  return false;
}

TFlowBarLayout FlowBarLayout(const TFlowPercentArray_Single& FlowPercent,
                             const TFlowPercentArray_Single& FlowTime) {
  TFlowBarLayout Layout;
  float Smallest = 100;
  float Largest = 1;
  for (std::size_t Index : DrawnPoints(FlowPercent, FlowTime)) {
    ++Layout.Count;
    Smallest = std::min(Smallest, FlowPercent[Index]);
    Largest = std::max(Largest, FlowPercent[Index]);
    Layout.FlowPercents << FlowPercent[Index];
  }
  const auto Increment = static_cast<std::uint8_t>(AxisIncrement);
  const int Upper = RoundUpToMultiple(static_cast<std::int32_t>(std::lround(Largest)), Increment, 100);
  const int Lower = RoundDownToMultiple(static_cast<std::int32_t>(std::lround(Smallest)), Increment, 0);
  Layout.AxisSet = Upper >= Lower;
  if (Layout.AxisSet) {
    Layout.Upper = Upper;
    Layout.Lower = Lower;
  }
  int Width = 3 * (Layout.Count + 1);
  if (Upper == Lower)
    Width *= 10;
  else if (Upper > Lower)
    Width *= 100 / (Upper - Lower);
  Layout.BarWidthPercent = Width;
  return Layout;
}

bool FillFlowBarSeries(TFlowBarChart* Chart, QBarSet* Series, const TFlowPercentArray_Single& FlowPercent,
                       double Divisor, const TFlowPercentArray_Single& Values,
                       const TFlowPercentArray_Single& FlowTime, bool MoreSetsFollow) {
  if (Chart == nullptr || Series == nullptr || Divisor == 0) return false;
  Series->remove(0, Series->count());
  Chart->BottomAxis()->setTitleText(u"Speed / FLA (%)"_s);
  QList<qreal> Heights;
  for (std::size_t Index : DrawnPoints(FlowPercent, FlowTime))
    Heights << (Divisor == 1 ? Values[Index] : Values[Index] / Divisor);
  Chart->SetLayout(FlowBarLayout(FlowPercent, FlowTime));
  Series->append(Heights);
  if (!MoreSetsFollow) Chart->UpdateMarkPositions();
  return true;
}

void FillPaybackSeries(TPaybackChart* Chart, QLineSeries* Line, QLineSeries* ZeroLine,
                       const TPaybackYearArray_Single& Values, const QString& Currency) {
  if (Chart == nullptr || Line == nullptr || ZeroLine == nullptr) return;
  QList<QPointF> Points;
  QList<QPointF> Zeros;
  QStringList Texts;
  double Low = 0;
  double High = 0;
  for (int Year = 0; Year <= 5; ++Year) {
    const double Value = Values[static_cast<std::size_t>(Year)];
    Points << QPointF(Year, Value);
    Zeros << QPointF(Year, 0);
    Texts << FormatMoney(Value, Currency);
    Low = std::min(Low, Value);
    High = std::max(High, Value);
  }
  Line->replace(Points);
  ZeroLine->replace(Zeros);
  Chart->SetMarks(Line, Line, Points, Texts);
  Chart->SetLeftAxisTitle(u"Savings ("_s + Currency + u')');
  // A start deficit fixes the minimum at 1.1 times the lowest value drawn. That is year 0
  // while the savings pay the investment back; with negative savings the later years lie
  // lower still and must stay inside the plot too.
  if (Values[0] >= 0)
    Chart->SetLeftAxisAutoRange(Low, High);
  else
    Chart->SetLeftAxisMinimumAutoMaximum(Low * 1.1, High);
}

void FillShowValuesCombo(QComboBox* Combo, const QString& PresentName) {
  if (Combo == nullptr) return;
  const QSignalBlocker Blocker(Combo);
  Combo->clear();
  Combo->addItems({u"None"_s, u"New Motor"_s, PresentName});
  Combo->setCurrentIndex(0);
}

void FillSingleShowValuesCombo(QComboBox* Combo, const QString& SeriesName) {
  if (Combo == nullptr) return;
  const QSignalBlocker Blocker(Combo);
  Combo->clear();
  Combo->addItems({u"None"_s, SeriesName});
  Combo->setCurrentIndex(0);
}

void ShowSeriesMarks(const QComboBox* Combo, TMarkedChart* Chart, QObject* Series) {
  if (Combo == nullptr || Chart == nullptr || Series == nullptr) return;
  Chart->SetMarksVisible(Series, Combo->currentIndex() == 1);
}

void ShowCompareMarks(const QComboBox* Combo, TMarkedChart* Chart, QObject* NewSeries,
                      QObject* PresentSeries) {
  if (Combo == nullptr || Chart == nullptr || NewSeries == nullptr || PresentSeries == nullptr) return;
  Chart->SetMarksVisible(NewSeries, Combo->currentIndex() == 1);
  Chart->SetMarksVisible(PresentSeries, Combo->currentIndex() == 2);
}
