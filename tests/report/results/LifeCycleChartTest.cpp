// The life-cycle chart and texts: every point inside the plot for any period, the break-even
// point where the discounted payback lies, and the words for figures that do not apply.
#include <gtest/gtest.h>

#include <QChartView>
#include <QCoreApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <limits>

#include "report/results/LifeCycleChart.h"
#include "report/results/LifeCycleTexts.h"

using namespace Qt::StringLiterals;

namespace {

// Builds the figures for an investment that saves the same amount every year, over Years years,
// with Escalation percent; the default is 2.
TLifeCycleFigures Figures(double Investment, double Savings, int Years, double Escalation = 2) {
  TLifeCycleInputs In;
  In.periodYears = Years;
  In.escalationPercent = Escalation;
  TLifeCycleAmounts Amounts;
  Amounts.investment = Investment;
  Amounts.yearlySavings = Savings;
  return LifeCycleFigures(LifeCycleStreams(Amounts, In), In);
}

TEST(TLifeCycleChart, EveryPointInsideThePlotAndTheBreakEvenMarked) {
  struct TCase {
    const char* Name;
    TLifeCycleFigures Figures;
    bool BreakEven;
  };
  // The cases cover a quick payback, a single year, a long period with a large gain, no payback, a
  // yearly loss and no investment.
  const TCase Cases[] = {
      {"paid back in year 3", Figures(10000, 4000, 10), true},
      {"one year", Figures(1000, 3000, 1), true},
      {"thirty years, large gain", Figures(5000, 90000, 30), true},
      {"never paid back", Figures(50000, 1000, 10), false},
      {"losing every year", Figures(5000, -800, 15, 10), false},
      {"nothing invested", Figures(0, 1000, 5), false},
  };
  // The view takes the chart. WA_DontShowOnScreen lets it lay out and paint at 640 x 360 without a
  // window appearing.
  QChartView View(new TLifeCycleChart(u"LifeCycleChart"_s));
  auto& Chart = static_cast<TLifeCycleChart&>(*View.chart());
  View.setAttribute(Qt::WA_DontShowOnScreen);
  View.resize(640, 360);
  View.show();
  // Marks on the line are turned on once, before any case fills the chart.
  Chart.SetMarksVisible(Chart.Line(), true);
  for (const TCase& Case : Cases) {
    FillLifeCycleChart(Chart, Case.Figures, u"$"_s, u"Test"_s);
    QCoreApplication::processEvents();
    // Widened by half a pixel so that points on the plot's edge still count as inside.
    const QRectF Plot = Chart.plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    const std::vector<double>& Values = Case.Figures.cumulativeDiscounted;
    ASSERT_EQ(Chart.Line()->count(), static_cast<int>(Values.size())) << Case.Name;
    // One point per entry, so the bottom axis ends at the last year's index.
    EXPECT_DOUBLE_EQ(Chart.BottomAxis()->max(), static_cast<double>(Values.size() - 1)) << Case.Name;
    for (std::size_t Year = 0; Year < Values.size(); ++Year) {
      EXPECT_GE(Values[Year], Chart.LeftAxis()->min()) << Case.Name << " year " << Year;
      EXPECT_LE(Values[Year], Chart.LeftAxis()->max()) << Case.Name << " year " << Year;
      EXPECT_TRUE(
          Plot.contains(Chart.mapToPosition(QPointF(static_cast<double>(Year), Values[Year]), Chart.Line())))
          << Case.Name << " year " << Year;
    }
    ASSERT_EQ(Chart.BreakEven()->count(), Case.BreakEven ? 1 : 0) << Case.Name;
    if (Case.BreakEven) {
      // The break-even mark sits on the zero line, at the discounted payback year.
      EXPECT_DOUBLE_EQ(Chart.BreakEven()->at(0).x(), *Case.Figures.discountedPaybackYears) << Case.Name;
      EXPECT_EQ(Chart.BreakEven()->at(0).y(), 0);
      EXPECT_TRUE(Chart.MarkTexts(Chart.BreakEven()).constFirst().startsWith(u"Break-even "_s));
      // Each label box of the break-even mark must lie inside the plot as well.
      for (const QRectF& Box : Chart.MarkBoxes(Chart.BreakEven()))
        EXPECT_TRUE(Plot.contains(Box)) << Case.Name;
    }
  }
}

TEST(LifeCycleTexts, FiguresThatDoNotApplyAreNamed) {
  const QList<TLifeCycleTextRow> Never =
      LifeCycleFigureRows(Figures(50000, 1000, 12), TLifeCycleInputs{12}, u"$"_s);
  // Finds a row by its caption and returns "(missing)" when no row has it, so a missing row shows
  // up in the failure message.
  auto Value = [](const QList<TLifeCycleTextRow>& Rows, const QString& Caption) {
    for (const TLifeCycleTextRow& Row : Rows)
      if (Row.Caption == Caption) return Row.Value;
    return u"(missing)"_s;
  };
  // A payback that never arrives within the 12-year period is shown as "> 12 years".
  EXPECT_EQ(Value(Never, u"Discounted payback:"_s), u"> 12 years"_s);
  EXPECT_EQ(Value(Never, u"Analysis period:"_s), u"12 years"_s);
  // With nothing invested, the rate of return and the savings ratio do not apply, and payback is
  // immediate.
  const QList<TLifeCycleTextRow> Free = LifeCycleFigureRows(Figures(0, 1000, 10), TLifeCycleInputs{}, u"$"_s);
  EXPECT_EQ(Value(Free, u"Internal rate of return:"_s), u"n/a"_s);
  EXPECT_EQ(Value(Free, u"Savings-to-investment ratio:"_s), u"n/a"_s);
  EXPECT_EQ(Value(Free, u"Discounted payback:"_s), u"0.00 years"_s);
  // -100 + 110 / (1 + r) = 0: 10.0 %.
  TLifeCycleInputs One;
  One.periodYears = 1;
  const QList<TLifeCycleTextRow> Rows = LifeCycleFigureRows(Figures(100, 110, 1), One, u"$"_s);
  EXPECT_EQ(Value(Rows, u"Internal rate of return:"_s), u"10.0 %"_s);
  EXPECT_EQ(Value(Rows, u"Net present value:"_s), u"$ 3"_s);  // -100 + 110 / 1.07 = 2.80

  TLifeCycleVerdictResult Verdict;
  Verdict.verdict = TLifeCycleVerdict::ReplaceAtFailure;
  // An infinite payback reads "Never", and 1.256 is rounded to two decimals, "1.26".
  Verdict.replaceNowPaybackYears = std::numeric_limits<double>::infinity();
  Verdict.replaceAtFailurePaybackYears = 1.256;
  const QList<TLifeCycleTextRow> VerdictRows = LifeCycleVerdictRows(Verdict);
  EXPECT_EQ(Value(VerdictRows, u"Verdict:"_s), u"Replace at failure"_s);
  EXPECT_EQ(Value(VerdictRows, u"Payback, replace now:"_s), u"Never"_s);
  EXPECT_EQ(Value(VerdictRows, u"Payback, replace at failure:"_s), u"1.26 years"_s);
}

}  // namespace
