// The result routine on the example system, checked against hand-computed values:
// old motor 50 HP x 0.7457 / (0.86 - 2 x 0.01) = 44.3869 kW, x 8760 h = 388,829 kWh;
// new motor 37.285 / 0.954 = 39.0828 kW, 342,365 kWh; saved 46,464 kWh = $ 4,646 a year;
// CO2 at 0.705 lb/kWh: 274,125 lb = 137.06 tons, 241,368 lb = 120.68 tons, saved 16.38 tons;
// investment 6,000: cumulative year 1 -1,354, year 2 3,293 ... year 5 17,232; payback
// 6,000 / 4,646.39 = 1.291 years.
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QComboBox>
#include <QValueAxis>

#include "report/results/ResultCharts.h"
#include "report/results/ResultInputs.h"
#include "seam/ProgramErrors.h"
#include "tests/report/results/ResultFixture.h"

using namespace Qt::StringLiterals;

namespace {

using ResultRoutine = TResultFixture;

TEST_F(ResultRoutine, ExampleSystemLabels) {
  ASSERT_TRUE(Display());
  struct TCase {
    int Slot;
    QString Text;
  };
  const QList<TCase> Cases{
      {3,
       u"Carbon Dioxide (CO2) savings estimation based on electricity produced from Coal at 0.705 lbs of CO2 per kWh"_s},
      {99, u"Weight Units: English"_s},
      {91, u"<No Name>: 001"_s},
      {92, u"System"_s},
      {36, u"Old Motor"_s},
      {35, u"Flow Control:"_s},
      {52, u"Cumulative (Zero-crossing indicates break-even point)"_s},
      {20, u"1.291 Years"_s},
      {21, u"1.291 Years"_s},
      {41, u"50 HP"_s},
      {37, u"86 %"_s},
      {38, u"1 %"_s},
      {40, u"2"_s},
      {5, u"95.4 %"_s},
      {45, u"1"_s},
      {2, u"N/A"_s},
      {96, u"$ 0 One-time"_s},
      {97, u"$ 0 per HP; One-time"_s},
      {49, u"Hours per Day:"_s},
      {50, u"24 Hours"_s},
      {48, u"7 Days"_s},
      {51, u"52 Weeks"_s},
      {46, u"8,760 Hours"_s},
      {47, u"8,760 Hours"_s},
      {14, u"388,829 kWh"_s},
      {15, u"342,365 kWh"_s},
      {30, u"46,464 kWh"_s},
      {17, u"388,829 kWh"_s},
      {32, u"46,464 kWh"_s},
      {8, u"137.06 Ton(s)"_s},
      {9, u"120.68 Ton(s)"_s},
      {22, u"16.38 Ton(s)"_s},
      {24, u"16.38 Ton(s)"_s},
      {98, u"$ 0.10"_s},
      {6, u"$ 5,000"_s},
      {4, u"$ 1,000"_s},
      {28, u"$ 4,646"_s},
      {25, u"$ 4,646"_s},
      {27, u"$ 4,646"_s},
      {64, u"$ -1,354"_s},
      {65, u"$ 3,293"_s},
      {68, u"$ 17,232"_s},
      {63, u"$ 17,232"_s},
      {57, u"$ 6,000"_s},
      {59, u"$ 6,000"_s},
  };
  for (const TCase& Case : Cases) {
    EXPECT_EQ(LabelText(Case.Slot), Case.Text) << "slot " << Case.Slot;
    EXPECT_EQ(Helper.ResultText(Case.Slot), Case.Text) << "slot " << Case.Slot;
  }
  // A slot with two labels writes both; payback texts are blue.
  EXPECT_EQ(LabelText(91, 1), u"<No Name>: 001"_s);
  EXPECT_EQ(Label(u"PaybackLabel02"_s)->palette().color(QPalette::WindowText), QColor(Qt::blue));
  // The duty cycle rows: point 1 at 100 % of the time, the others empty.
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_FlowPerc1_Valu"_s)->text(), u"100"_s);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_FlowTime2_Valu"_s)->text(), u"0"_s);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_UtilRateType1_Valu"_s)->text(), u"Normal"_s);
}

TEST_F(ResultRoutine, UnitOptionsAndSettings) {
  TResultSettings Settings = Helper.Settings();
  Settings.AutoPowerUnit = true;
  Settings.MetricUnits = true;
  Settings.CurrencySymbol = u"\u20AC"_s;
  Helper.SetSettings(Settings);
  Project->SetCarbon_Foot_Print_Selection(3);
  Project->SetCfp_Lbs(0.3);
  Project->SetCumulativePayback(false);
  Project->SystemAnalysis(1)->SetUtility_MotorPowerRebateInterval(0);
  Project->SystemAnalysis(1)->SetUtility_MotorPowerRebate(12.5f);
  ASSERT_TRUE(Display());
  EXPECT_EQ(LabelText(14), u"389 MWh"_s);
  EXPECT_EQ(LabelText(30), u"46 MWh"_s);
  // 388,829 kWh x 0.3 kg = 116,649 kg: tons of 1000 kg.
  EXPECT_EQ(LabelText(8), u"116.65 Ton(s)"_s);
  EXPECT_EQ(
      LabelText(3),
      u"Carbon Dioxide (CO2) savings estimation based on electricity produced from User Defined at 0.300 kg of CO2 per kWh"_s);
  EXPECT_EQ(LabelText(99), u"Weight Units: Metric"_s);
  EXPECT_EQ(LabelText(52),
            u"Non-Cumulative (Break-even point is total cost divided by the savings per year)"_s);
  EXPECT_EQ(LabelText(97), u"\u20AC 12.5 per HP; Yearly"_s);
}

TEST_F(ResultRoutine, NoSavingMeansNeverInRed) {
  Project->SystemAnalysis(1)->SetDrive_MotorEfficiency(80);  // the new motor is worse
  ASSERT_TRUE(Display());
  EXPECT_EQ(LabelText(20), u"Never"_s);
  EXPECT_EQ(Label(u"PaybackLabel02"_s)->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(LabelText(28).left(3), u"$ -"_s);
}

TEST_F(ResultRoutine, InvalidCallsChangeNothing) {
  Helper.ResetResultLabels();
  EXPECT_FALSE(Display(2));  // beyond SystemCount
  EXPECT_FALSE(Display(0));
  EXPECT_FALSE(Display(1, 1));  // flow-control index outside 2..6
  EXPECT_FALSE(Display(1, 7));
  Project->SystemAnalysis(1)->SetApplication_Type(5);  // no curves for it: preparing the system fails
  EXPECT_FALSE(Display(1));
  for (const TResultSlot& Slot : ResultSlots())
    for (const QString& Name : ResultSlotLabelNames(Slot.Slot))
      EXPECT_EQ(Label(Name)->text(), u"N/A"_s) << Name.toStdString();
}

TEST_F(ResultRoutine, ResetKeepsColours) {
  Project->SystemAnalysis(1)->SetDrive_MotorEfficiency(80);
  ASSERT_TRUE(Display());
  Helper.ResetResultLabels();
  EXPECT_EQ(LabelText(20), u"N/A"_s);
  EXPECT_EQ(LabelText(91, 1), u"N/A"_s);
  EXPECT_EQ(Label(u"PaybackLabel02"_s)->palette().color(QPalette::WindowText), QColor(Qt::red));
}

TEST_F(ResultRoutine, ChartsOfTheExampleSystem) {
  TResultSettings Settings = Helper.Settings();
  Settings.AutoPowerUnit = true;
  Helper.SetSettings(Settings);
  ASSERT_TRUE(Display());
  auto* Power = dynamic_cast<TFlowBarChart*>(Helper.Chart(u"PowerChart1"_s));
  ASSERT_NE(Power, nullptr);
  EXPECT_EQ(Power->Set(0)->count(), 1);
  EXPECT_EQ(Power->Set(0)->label(), u"Old Motor "_s);
  EXPECT_EQ(Power->Set(1)->label(), u"New Motor"_s);
  EXPECT_NEAR(Power->Set(0)->at(0), 44.387, 0.001);
  EXPECT_EQ(Power->Layout().Lower, 100);
  EXPECT_EQ(Power->Layout().Upper, 100);
  EXPECT_EQ(Power->Layout().BarWidthPercent, 60);
  EXPECT_EQ(Power->LeftAxis()->titleText(), u"Power (kW)"_s);
  EXPECT_TRUE(Power->title().contains(u"Power Required: &lt;No Name&gt;: 001"_s));

  auto* Energy = dynamic_cast<TFlowBarChart*>(Helper.Chart(u"PowerChart2"_s));
  EXPECT_EQ(Energy->LeftAxis()->titleText(), u"Energy (MWh per year)"_s);
  EXPECT_NEAR(Energy->Set(0)->at(0), 388.829, 0.001);
  auto* Co2 = dynamic_cast<TFlowBarChart*>(Helper.Chart(u"Co2Chart"_s));
  EXPECT_EQ(Co2->LeftAxis()->titleText(), u"CO2 (tons per year)"_s);
  EXPECT_NEAR(Co2->Set(0)->at(0), 137.062, 0.001);
  auto* Savings = dynamic_cast<TFlowBarChart*>(Helper.Chart(u"SaveChart"_s));
  EXPECT_NEAR(Savings->Set(0)->at(0), 46.464, 0.001);
  EXPECT_EQ(Savings->LeftAxis()->titleText(), u"Energy (MWh per year)"_s);
  auto* Payback = dynamic_cast<TPaybackChart*>(Helper.Chart(u"PaybackChart1"_s));
  EXPECT_DOUBLE_EQ(Payback->LeftAxis()->min(), -6600);
  auto* ProjectPayback = dynamic_cast<TPaybackChart*>(Helper.Chart(u"PaybackChart2"_s));
  EXPECT_TRUE(ProjectPayback->title().contains(u"Simple Payback: Plant A"_s));
  EXPECT_TRUE(ProjectPayback->title().contains(u"Cumulative (Zero-crossing"_s));
  // The two-series lists carry the present name.
  QComboBox* List = Helper.SystemGraphPanel()->ShowValuesList(u"Co2Chart"_s);
  EXPECT_EQ(List->itemText(2), u"Old Motor "_s);

  // Option off: the charts stay in kWh however large.
  Settings.AutoPowerUnit = false;
  Helper.SetSettings(Settings);
  ASSERT_TRUE(Display());
  EXPECT_EQ(Energy->LeftAxis()->titleText(), u"Energy (kWh per year)"_s);
  EXPECT_NEAR(Energy->Set(0)->at(0), 388829.3, 0.5);

  // Metric units: the CO2 axis names metric tons.
  Settings.MetricUnits = true;
  Helper.SetSettings(Settings);
  ASSERT_TRUE(Display());
  EXPECT_EQ(Co2->LeftAxis()->titleText(), u"CO2 (metric tons per year)"_s);
}

}  // namespace

namespace {

// The texts by name hold what the labels show, and the inputs as the editor's fields echo them;
// a name the presentation does not have is a programming error.
TEST_F(ResultRoutine, TextsByName) {
  ASSERT_TRUE(Display());
  const TResultTexts& Texts = Helper.Texts();
  EXPECT_EQ(Texts.Text(u"Present_Kw"_s), u"388,829 kWh"_s);
  EXPECT_EQ(Texts.Text(u"SystemIdLabel"_s), LabelText(91));
  EXPECT_EQ(Texts.Text(SlotEditName(1)), u"24"_s);
  EXPECT_EQ(Texts.Text(SlotEditName(16)), u"100"_s);
  EXPECT_EQ(Texts.Text(QString::fromLatin1(RebateUnitListName)), u"$/HP"_s);

  QStringList Errors;
  const TProgramErrorHandler Previous =
      InstallProgramErrorHandler([&Errors](const QString& Text) { Errors << Text; });
  EXPECT_EQ(Texts.Text(u"No_Such_Label"_s), QString());
  Helper.SetResultLabel(100, u"x"_s);  // no slot 100: nothing is named, nothing is reported
  InstallProgramErrorHandler(Previous);
  EXPECT_EQ(Errors, QStringList{u"The result presentation has no text named \"No_Such_Label\"."_s});
}

TEST_F(ResultRoutine, FormWithoutSomeLabels) {
  // A form that lacks most labels: the routine still runs, the labels it has are written and the
  // texts stay available to the report.
  QWidget Partial;
  auto* Present = new QLabel(&Partial);
  Present->setObjectName(u"Present_Kw"_s);
  Present->hide();
  TResultPresenter Other;
  Other.Bind(&Partial);
  TProjectAnalysisSettings Settings;
  Settings.SystemIndex = 1;
  bool Success = false;
  Other.DisplaySystemResults(Success, Settings, 3);
  EXPECT_TRUE(Success);
  EXPECT_EQ(Present->text(), u"388,829 kWh"_s);
  EXPECT_EQ(Other.ResultText(15), u"342,365 kWh"_s);
  EXPECT_EQ(Other.Chart(u"PowerChart1"_s), nullptr);
}

}  // namespace
