// Result charts: the flow-point bar layout, the unit scan, the payback axis and the value marks.
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>

#include "report/results/ChartRender.h"
#include "report/results/ResultCharts.h"

using namespace Qt::StringLiterals;

namespace {

TFlowPercentArray_Single Array(std::initializer_list<float> Values) {
  TFlowPercentArray_Single Result{};
  std::size_t Index = 0;
  for (float Value : Values) Result[Index++] = Value;
  return Result;
}

const TFlowPercentArray_Single TenPoints = Array({100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
const TFlowPercentArray_Single TenTimes = Array({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});

TEST(ResultCharts, FlowBarLayout) {
  struct TCase {
    const char* Name;
    TFlowPercentArray_Single Percent;
    TFlowPercentArray_Single Time;
    int Count;
    int Lower;
    int Upper;
    int Width;
  };
  const QList<TCase> Cases{
      {"single point at 100 %", Array({100}), Array({100}), 1, 100, 100, 60},
      {"ten bars 10..100", TenPoints, TenTimes, 10, 10, 100, 33},
      {"time 0 is not drawn", Array({100, 50}), Array({100, 0}), 1, 100, 100, 60},
      {"flow 0 is not drawn", Array({100, 0}), Array({60, 40}), 1, 100, 100, 60},
      {"85 % rounds out to 80..90", Array({85}), Array({100}), 1, 80, 90, 60},
      {"three bars 80..100", Array({100, 90, 80}), Array({50, 30, 20}), 3, 80, 100, 60},
  };
  for (const TCase& Case : Cases) {
    const TFlowBarLayout Layout = FlowBarLayout(Case.Percent, Case.Time);
    EXPECT_EQ(Layout.Count, Case.Count) << Case.Name;
    EXPECT_TRUE(Layout.AxisSet) << Case.Name;
    EXPECT_EQ(Layout.Lower, Case.Lower) << Case.Name;
    EXPECT_EQ(Layout.Upper, Case.Upper) << Case.Name;
    EXPECT_EQ(Layout.BarWidthPercent, Case.Width) << Case.Name;
  }
  EXPECT_FALSE(FlowBarLayout(Array({}), Array({})).AxisSet);
}

TEST(ResultCharts, FillFlowBarSeriesDrawsOnlyPointsWithTime) {
  TFlowBarChart Chart(u"PowerChart1"_s, {{u"Old Motor "_s, Qt::red}, {u"New Motor"_s, Qt::green}});
  const auto Percent = Array({100, 50, 75});
  const auto Time = Array({60, 0, 40});
  const auto Values = Array({2000, 99999, 1500});
  ASSERT_TRUE(FillFlowBarSeries(&Chart, Chart.Set(0), Percent, 1000, Values, Time));
  ASSERT_EQ(Chart.Set(0)->count(), 2);
  // Left to right by flow percentage, each divided by the divisor.
  EXPECT_DOUBLE_EQ(Chart.Set(0)->at(0), 1.5);
  EXPECT_DOUBLE_EQ(Chart.Set(0)->at(1), 2.0);
  EXPECT_EQ(Chart.BottomAxis()->categories(), QStringList({u"75"_s, u"100"_s}));
  EXPECT_EQ(Chart.BottomAxis()->titleText(), u"Speed / FLA (%)"_s);
  EXPECT_EQ(Chart.MarkTexts(Chart.Set(0)), QStringList({u"1.5"_s, u"2"_s}));
  // 3 x (2 + 1) x (100 / (100 - 70))
  EXPECT_EQ(Chart.Layout().BarWidthPercent, 27);
  EXPECT_DOUBLE_EQ(Chart.Series()->barWidth(), 0.27);

  // A divisor of 0, a missing chart or a missing set change nothing.
  EXPECT_FALSE(FillFlowBarSeries(&Chart, Chart.Set(0), Percent, 0, Values, Time));
  EXPECT_FALSE(FillFlowBarSeries(nullptr, Chart.Set(0), Percent, 1, Values, Time));
  EXPECT_FALSE(FillFlowBarSeries(&Chart, nullptr, Percent, 1, Values, Time));
  EXPECT_EQ(Chart.Set(0)->count(), 2);

  // Sets filled one after another: the axis and the marks follow once, for both.
  const double Max = Chart.LeftAxis()->max();
  ASSERT_TRUE(FillFlowBarSeries(&Chart, Chart.Set(0), Percent, 1, Values, Time, true));
  EXPECT_EQ(Chart.LeftAxis()->max(), Max);
  ASSERT_TRUE(FillFlowBarSeries(&Chart, Chart.Set(1), Percent, 1, Array({500, 0, 400}), Time));
  EXPECT_GE(Chart.LeftAxis()->max(), 2000);
  EXPECT_EQ(Chart.MarkTexts(Chart.Set(0)), QStringList({u"1,500"_s, u"2,000"_s}));
  EXPECT_EQ(Chart.MarkTexts(Chart.Set(1)), QStringList({u"400"_s, u"500"_s}));
}

TEST(ResultCharts, UnitScanConsidersDrawnPointsOnly) {
  const auto Percent = Array({100, 50});
  const auto Time = Array({100, 0});
  const auto Small = Array({900, 5000});  // 5000 lies on a point with time 0
  const auto Large = Array({1000.5f, 0});
  EXPECT_FALSE(ExceedsAtDrawnPoints(Percent, Time, {&Small}, 1000));
  EXPECT_TRUE(ExceedsAtDrawnPoints(Percent, Time, {&Small, &Large}, 1000));
  EXPECT_FALSE(ExceedsAtDrawnPoints(Percent, Time, {&Small, &Large}, 2000));
}

TEST(ResultCharts, PaybackAxisMinimumFollowsStartDeficit) {
  TPaybackChart Chart(u"PaybackChart1"_s);
  const TPaybackYearArray_Single Deficit{-15000, -10000, -5000, 0, 5000, 10000, 10000};
  FillPaybackSeries(&Chart, Chart.Line(), Chart.ZeroLine(), Deficit, u"$"_s);
  EXPECT_DOUBLE_EQ(Chart.LeftAxis()->min(), -16500);
  EXPECT_GE(Chart.LeftAxis()->max(), 10000);
  EXPECT_EQ(Chart.LeftAxis()->titleText(), u"Savings ($)"_s);
  ASSERT_EQ(Chart.Line()->count(), 6);
  EXPECT_EQ(Chart.Line()->at(5), QPointF(5, 10000));
  EXPECT_EQ(Chart.ZeroLine()->count(), 6);
  EXPECT_EQ(Chart.MarkTexts(Chart.Line()).first(), u"$ -15,000"_s);

  const TPaybackYearArray_Single Gain{1000, 2000, 3000, 4000, 5000, 6000, 15000};
  FillPaybackSeries(&Chart, Chart.Line(), Chart.ZeroLine(), Gain, u"\u00A3"_s);
  EXPECT_LE(Chart.LeftAxis()->min(), 0);  // automatic: the zero line counts
  EXPECT_GE(Chart.LeftAxis()->max(), 6000);
  EXPECT_EQ(Chart.LeftAxis()->titleText(), u"Savings (\u00A3)"_s);
}

// Whatever the axis rule computes, every point and every visible mark lies inside the plot:
// negative savings (an old motor better than the new one) fall below the start deficit.
TEST(ResultCharts, PaybackPointsAndMarksStayInsidePlot) {
  struct TCase {
    const char* Name;
    TPaybackYearArray_Single Values;
  };
  const QList<TCase> Cases{
      {"negative savings", {-2500, -3563, -4627, -5691, -6755, -7819, -7819}},
      {"start deficit paid back", {-15000, -10000, -5000, 0, 5000, 10000, 10000}},
      {"gain from the start", {1000, 2000, 3000, 4000, 5000, 6000, 15000}},
      {"highest point on a step", {0, 2000, 4000, 6000, 8000, 10000, 10000}},
      {"all zero", {0, 0, 0, 0, 0, 0, 0}},
  };
  // The view owns the chart, as on the wizard's chart pages.
  QChartView View(new TPaybackChart(u"PaybackChart1"_s));
  auto& Chart = static_cast<TPaybackChart&>(*View.chart());
  View.setAttribute(Qt::WA_DontShowOnScreen);
  View.resize(640, 360);
  View.show();
  Chart.SetMarksVisible(Chart.Line(), true);
  for (const TCase& Case : Cases) {
    FillPaybackSeries(&Chart, Chart.Line(), Chart.ZeroLine(), Case.Values, u"$"_s);
    QCoreApplication::processEvents();
    const QRectF Plot = Chart.plotArea().adjusted(-0.5, -0.5, 0.5, 0.5);
    for (int Year = 0; Year <= 5; ++Year) {
      const double Value = Case.Values[static_cast<std::size_t>(Year)];
      EXPECT_GE(Value, Chart.LeftAxis()->min()) << Case.Name << " year " << Year;
      EXPECT_LE(Value, Chart.LeftAxis()->max()) << Case.Name << " year " << Year;
      EXPECT_TRUE(Plot.contains(Chart.mapToPosition(QPointF(Year, Value), Chart.Line())))
          << Case.Name << " year " << Year;
    }
    const QList<QRectF> Boxes = Chart.MarkBoxes(Chart.Line());
    ASSERT_EQ(Boxes.size(), 6) << Case.Name;
    for (const QRectF& Box : Boxes) EXPECT_TRUE(Plot.contains(Box)) << Case.Name;
  }
  // The start deficit rule itself is kept: year 0 is the lowest point there.
  FillPaybackSeries(&Chart, Chart.Line(), Chart.ZeroLine(), Cases[1].Values, u"$"_s);
  EXPECT_DOUBLE_EQ(Chart.LeftAxis()->min(), -16500);

  // A shortened bottom axis hides the later years and their marks.
  Chart.SetLastYear(2);
  QCoreApplication::processEvents();
  const QList<QRectF> Shortened = Chart.MarkBoxes(Chart.Line());
  EXPECT_FALSE(Shortened[2].isNull());
  EXPECT_TRUE(Shortened[3].isNull());
}

// A chart held at a drawing size is laid out when a picture of it is drawn, not by the event
// loop after every change; released, it is laid out with what it shows then, also when the
// size it was held at is its own.
TEST(ResultCharts, HeldChartIsLaidOutWhenDrawnAndAgainWhenReleased) {
  QChartView View(new TPaybackChart(u"PaybackChart1"_s));
  auto& Chart = static_cast<TPaybackChart&>(*View.chart());
  View.setAttribute(Qt::WA_DontShowOnScreen);
  View.resize(640, 360);
  View.show();
  QCoreApplication::processEvents();
  const QRectF Screen = Chart.plotArea();
  for (const QSizeF& Size : {QSizeF(1200, 800), Chart.size()}) {
    SCOPED_TRACE(testing::Message() << Size.width() << " x " << Size.height());
    {
      TChartGeometryHold Hold;
      Hold.Hold(Chart, Size);
      RecordChart(Chart, Size.toSize());
      const QRectF Drawn = Chart.plotArea();
      SetChartTitle(Chart, u"Simple Payback"_s, u"Cumulative"_s);
      QCoreApplication::processEvents();
      EXPECT_EQ(Chart.plotArea(), Drawn);
      RecordChart(Chart, Size.toSize());
      EXPECT_GT(Chart.plotArea().top(), Drawn.top()) << "the title's two lines, laid out for the picture";
      Chart.setTitle(QString());
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(Chart.plotArea(), Screen) << "without the title, at the view's size";
  }
}

TEST(ResultCharts, ShowValuesListsSwitchMarks) {
  TFlowBarChart Chart(u"Co2Chart"_s, {{u"Old Motor "_s, Qt::red}, {u"New Motor"_s, Qt::green}});
  QObject* Present = Chart.Set(0);
  QObject* New = Chart.Set(1);
  QComboBox Combo;
  FillShowValuesCombo(&Combo, u"Old Motor "_s);
  EXPECT_EQ(Combo.count(), 3);
  EXPECT_EQ(Combo.itemText(1), u"New Motor"_s);
  EXPECT_EQ(Combo.itemText(2), u"Old Motor "_s);

  struct TCase {
    int Item;
    bool NewVisible;
    bool PresentVisible;
  };
  for (const TCase& Case : {TCase{1, true, false}, TCase{2, false, true}, TCase{0, false, false}}) {
    Combo.setCurrentIndex(Case.Item);
    ShowCompareMarks(&Combo, &Chart, New, Present);
    EXPECT_EQ(Chart.MarksVisible(New), Case.NewVisible) << Case.Item;
    EXPECT_EQ(Chart.MarksVisible(Present), Case.PresentVisible) << Case.Item;
  }
  // Refilling the list on a new pass selects "None" but leaves the marks as the user set them.
  Combo.setCurrentIndex(2);
  ShowCompareMarks(&Combo, &Chart, New, Present);
  FillShowValuesCombo(&Combo, u"Old Motor "_s);
  EXPECT_EQ(Combo.currentIndex(), 0);
  EXPECT_TRUE(Chart.MarksVisible(Present));

  QComboBox Single;
  FillSingleShowValuesCombo(&Single, u"Payback"_s);
  Single.setCurrentIndex(1);
  ShowSeriesMarks(&Single, &Chart, Present);
  EXPECT_TRUE(Chart.MarksVisible(Present));
}

}  // namespace
