// The project: start-up set-up, settings, change propagation, totals, incentive and payback.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "tests/model/ModelTestSupport.h"

namespace {

using ProjectAnalysisTest = ModelTest;

// Right after the fixture's set-up the project holds no systems, but slots 1 and 250 already exist
// with default inputs, while indexes 0 and 251 give nullptr.
TEST_F(ProjectAnalysisTest, StartUpSetUp) {
  ASSERT_NE(EditSystem(), nullptr);
  ASSERT_NE(ReadSystem(), nullptr);
  EXPECT_EQ(EditSystem()->ClassState(), Initialized);
  EXPECT_EQ(Project->SystemCount(), 0);
  EXPECT_EQ(Project->Carbon_Foot_Print_Selection(), 0);
  EXPECT_EQ(Project->Cfp_Lbs(), 1.0);
  EXPECT_EQ(Project->CompatibilityMode(), bcmCorvane);
  EXPECT_EQ(Project->Kva_Conversion(), 0.98);
  EXPECT_TRUE(Project->CumulativePayback());
  EXPECT_FALSE(Project->Power_Kw_Selected());
  EXPECT_EQ(Project->Utility_IncentiveRebateInterval(), 1);
  // Curve 7 starts at 1.0 at every point for applications 1 to 3; the fixture wrote only curve 1.
  for (std::int32_t Application = 1; Application <= 3; ++Application)
    for (std::int32_t Point = 1; Point <= 10; ++Point)
      EXPECT_EQ(Project->Efficiency(Application, 7, Point), 1.0);
  for (std::int32_t Index : {1, 250}) {
    const TSystemAnalysis* System = Project->SystemAnalysis(Index);
    ASSERT_NE(System, nullptr);
    EXPECT_EQ(System->Systems(), 1);
    EXPECT_EQ(System->Flow_Control(), 4);
    EXPECT_TRUE(System->Flow_IsAcrossTheLine());
    EXPECT_EQ(System->Flow_Percent(1), 100);
  }
  EXPECT_EQ(Project->SystemAnalysis(0), nullptr);
  EXPECT_EQ(Project->SystemAnalysis(251), nullptr);
}

// With no systems InitializeAll reports failure, the sums are zero and the payback time is
// infinite.
TEST_F(ProjectAnalysisTest, WithoutSystemsEveryTotalIsZero) {
  bool Success = true;
  Project->InitializeAll(Success);
  EXPECT_FALSE(Success);
  EXPECT_EQ(Project->FlowControl_SavedCostPerYearTotal(3), 0.0);
  EXPECT_EQ(Project->PaybackPerYear_PaybackTotal(3, 7), 0.0);
  EXPECT_EQ(Project->FlowControl_PaybackTime(3), std::numeric_limits<double>::infinity());
  // Settings can still be written and read while the project has no systems.
  Project->SetCfp_Lbs2(0.5);
  EXPECT_EQ(Project->Cfp_Lbs2(), 0.5);
  // Slot 1 exists but, outside the project, has computed nothing.
  EXPECT_TRUE(Project->SystemAnalysis(1)->CalculatedValues().none());
}

// Valid indexes run from 1 to SystemCount. A count above 250 is refused and leaves the count as it
// was.
TEST_F(ProjectAnalysisTest, ValidSystemIndexesFollowTheSystemCount) {
  Project->SetSystemCount(3);
  EXPECT_FALSE(Project->IsValidSystemIndex(0));
  EXPECT_TRUE(Project->IsValidSystemIndex(3));
  EXPECT_FALSE(Project->IsValidSystemIndex(4));
  Project->SetSystemCount(251);
  EXPECT_EQ(Project->SystemCount(), 3);
  Project->SetSystemCount(250);
  EXPECT_TRUE(Project->IsValidSystemIndex(250));
  EXPECT_FALSE(Project->IsValidSystemIndex(251));
}

// A refused value leaves the stored one untouched: the conversion factor must be above zero, and
// the rebate must not be negative.
TEST_F(ProjectAnalysisTest, SettingsRefuseInvalidValues) {
  Project->SetKva_Conversion(0);
  Project->SetKva_Conversion(-1);
  EXPECT_EQ(Project->Kva_Conversion(), 0.98);
  Project->SetUtility_Rebate(-1);
  EXPECT_EQ(Project->Utility_Rebate(), 0.0f);
  Project->SetEfficiency(1, 2, 1, 0.5);  // the full-flow curve is never set
  // Application 4 is refused as well, and reading it back gives 0.
  Project->SetEfficiency(4, 3, 1, 0.5);
  EXPECT_EQ(Project->Efficiency(1, 2, 1), 0.0);
  EXPECT_EQ(Project->Efficiency(4, 3, 1), 0.0);
}

// The totals weight each system by its Systems count: the first counts once and the second twice.
// The power and expenses therefore come to three times one system's, at 4700 of expenses per
// system.
TEST_F(ProjectAnalysisTest, TotalsAddTheSystemsInUse) {
  TSystemAnalysis& First = AddExampleSystem();
  TSystemAnalysis& Second = AddExampleSystem();
  Second.SetUtility_Rate(0.3f);
  Second.SetSystems(2);
  const double Saved1 = First.FlowControl_SavedCostPerYear(3);
  const double Saved2 = Second.FlowControl_SavedCostPerYear(3);
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_SavedCostPerYearTotal(3), Saved1 + 2 * Saved2));
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_OperatingPowerPerYearTotal(1),
                             3 * First.FlowControl_OperatingPowerPerYear(1)));
  EXPECT_TRUE(IsNearRelative(Project->PaybackPerYear_ExpensesTotal(3, 7), 3 * 4700));
  // In column 7 the saved operating cost is expected to be five times the weighted yearly saving.
  EXPECT_TRUE(
      IsNearRelative(Project->PaybackPerYear_SavedOperatingCostTotal(3, 7), 5 * (Saved1 + 2 * Saved2)));
  // The third system waits outside the project.
  Project->SystemAnalysis(3)->SetMtr_Hp(500);
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_SavedCostPerYearTotal(3), Saved1 + 2 * Saved2));
  // Lowering the count drops the second system from the totals without touching its data.
  Project->SetSystemCount(1);
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_SavedCostPerYearTotal(3), Saved1));
}

// The project keeps its own results apart from each system's, so a change to one system must empty
// the project's results but leave the other system's alone.
TEST_F(ProjectAnalysisTest, ChangingOneSystemDiscardsOnlyItsResultsAndTheTotals) {
  TSystemAnalysis& First = AddExampleSystem();
  TSystemAnalysis& Second = AddExampleSystem();
  const double Before = Project->FlowControl_SavedCostPerYearTotal(3);
  ASSERT_TRUE(Second.CalculatedValues().any());
  First.SetUtility_Rate(0.2f);
  EXPECT_TRUE(Project->CalculatedValues().none());
  EXPECT_TRUE(Second.CalculatedValues().any());
  // Two identical systems first give 2S. With S' as the first's new saving, the total is S + S',
  // which equals 2S + S'/2 only when S' = 2S, so the test also pins that the new rate doubles the
  // first system's saving.
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_SavedCostPerYearTotal(3),
                             Before + First.FlowControl_SavedCostPerYear(3) / 2));
}

// Three different routes must each reach the totals: a project setting, an input of one system,
// and settings handed to one system by its own Initialize.
TEST_F(ProjectAnalysisTest, TotalsFollowEveryWayASystemsResultsChange) {
  TSystemAnalysis& First = AddExampleSystem();
  AddExampleSystem();
  Project->SetCfp_Lbs1(0.5);
  const double Co2 = Project->FlowControl_Co2WeightPerYearTotal(3);
  Project->SetCfp_Lbs1(1.0);  // a setting: every system is initialised again
  // Doubling the carbon factor doubles the total from both systems.
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_Co2WeightPerYearTotal(3), 2 * Co2));
  First.SetSystems(3);  // an input of one system
  // At factor 1.0 each unit gives Co2, so three units of the first plus one of the second give 4 ×
  // Co2.
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_Co2WeightPerYearTotal(3), 4 * Co2));
  // Settings handed to one system directly, past the project.
  TSystemAnalysisSettings Settings = First.Settings();
  Settings.Cfp_Lbs1 = 0.5;
  bool Success = false;
  First.Initialize(Success, Settings);
  Project->SetUtility_Rebate(1);  // only empties the project totals
  // The first system now runs at half the factor: 3 × Co2 / 2 + 1 × Co2 = 2.5 × Co2.
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_Co2WeightPerYearTotal(3), 2.5 * Co2));
}

// The project adds the systems one after the other from the first, also when it reuses what it
// added before a change; so its totals equal that sum to the last bit.
TEST_F(ProjectAnalysisTest, TotalsEqualTheSystemsAddedInOrderAfterAnyChange) {
  // Forty systems, each with its own utility rate, so their savings differ and a sum taken in
  // another order could differ in its last bits.
  for (int Index = 1; Index <= 40; ++Index) AddExampleSystem().SetUtility_Rate(0.05f + 0.003f * Index);
  // Sums the systems' own totals from index 1 up to SystemCount, in order, and compares with
  // EXPECT_EQ, so the project must add in exactly that order.
  auto ExpectInOrderSums = [this](const char* Step) {
    double SavedCost = 0;
    double Payback = 0;
    for (std::int32_t Index = 1; Index <= Project->SystemCount(); ++Index) {
      SavedCost += Project->SystemAnalysis(Index)->FlowControl_SavedCostPerYearTotal(3);
      Payback += Project->SystemAnalysis(Index)->PaybackPerYear_PaybackTotal(3, 4);
    }
    EXPECT_EQ(Project->FlowControl_SavedCostPerYearTotal(3), SavedCost) << Step;
    EXPECT_EQ(Project->PaybackPerYear_PaybackTotal(3, 4), Payback) << Step;
  };
  ExpectInOrderSums("all systems");
  // Each step below changes the results in a different way, and after each one the project must
  // give the in-order sum again.
  Project->SystemAnalysis(38)->SetUtility_Rate(0.31f);
  ExpectInOrderSums("a system of the last block changed");
  Project->SystemAnalysis(5)->SetMtr_Hp(75);
  ExpectInOrderSums("a system of the first block changed");
  Project->SetSystemCount(20);
  ExpectInOrderSums("fewer systems");
  // System 33 lies beyond the count of 20 and system 17 within it, so only 17 may change the
  // totals here; both count again once the count returns to 40.
  Project->SystemAnalysis(33)->SetSystems(4);
  Project->SystemAnalysis(17)->SetSystems(2);
  ExpectInOrderSums("a system outside the project changed");
  Project->SetSystemCount(40);
  ExpectInOrderSums("the systems are back");
  // As with any setting, every system is initialised again before the sums are compared.
  Project->SetCumulativePayback(false);
  ExpectInOrderSums("a setting changed");
}

// Curve 4 is set to 0.5 for application 1 and to 0.25 for application 2, at every point, before
// the system is added.
TEST_F(ProjectAnalysisTest, NewFlowControlBringsTheCurveOfItsApplication) {
  for (std::int32_t Point = 1; Point <= 10; ++Point) {
    Project->SetEfficiency(1, 4, Point, 0.5);  // fan outlet damper
    Project->SetEfficiency(2, 4, Point, 0.25);
  }
  TSystemAnalysis& System = AddExampleSystem();
  System.SetFlow_IsAcrossTheLine(false);
  const double Before = Project->FlowControl_OperatingPowerPerYearTotal(3);
  // Choosing flow control 1 loads the curve of the system's application, 0.5 here, and the test
  // expects the operating power to double.
  System.SetFlow_Control(1);
  EXPECT_EQ(System.FlowPercent_Efficiency(3, 1), 0.5);
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_OperatingPowerPerYearTotal(3), 2 * Before));
  // Application_Type 1 brings the curve stored under application 2, as the 0.25 shows.
  System.SetApplication_Type(1);
  EXPECT_EQ(System.FlowPercent_Efficiency(3, 1), 0.25);
  bool Success = true;
  System.SetApplication_Type(5);  // no such application: the system keeps its curves
  // InitializeAll reports the failure, yet the curve from the last valid application stays in
  // place.
  Project->InitializeAll(Success);
  EXPECT_FALSE(Success);
  EXPECT_EQ(System.FlowPercent_Efficiency(3, 1), 0.25);
}

// CloneEfficiency takes the target application, then the source application, then the curve, so
// here curve 3 of application 1 is copied to application 2.
TEST_F(ProjectAnalysisTest, CloneEfficiencyCopiesOneCurve) {
  for (std::int32_t Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 3, Point, Point / 10.0);
  bool Success = false;
  Project->CloneEfficiency(Success, 2, 1, 3);
  EXPECT_TRUE(Success);
  for (std::int32_t Point = 1; Point <= 10; ++Point)
    EXPECT_EQ(Project->Efficiency(2, 3, Point), Point / 10.0);
  // Copying an application onto itself succeeds, while an application outside the range fails.
  Project->CloneEfficiency(Success, 1, 1, 3);
  EXPECT_TRUE(Success);
  Project->CloneEfficiency(Success, 4, 1, 3);
  EXPECT_FALSE(Success);
}

using Row = std::array<double, 7>;

// Each Row holds what a 500 incentive adds to the seven payback columns, once for the payback and
// cumulative payback totals and once for the rebate total.
struct TIncentiveCase {
  const char* Name;
  std::uint16_t Interval;
  Row AddedToPayback;
  Row AddedToRebate;
};

// Interval 1 gives a one-time incentive and 0 a yearly one. Although two systems are in the
// project, the incentive is added once, 500 rather than 1000.
TEST_F(ProjectAnalysisTest, IncentiveEntersThePaybackAccumulated) {
  const TIncentiveCase Cases[] = {
      {"one-time", 1, {500, 500, 500, 500, 500, 500, 500}, {500, 500, 0, 0, 0, 0, 500}},
      {"yearly", 0, {0, 500, 1000, 1500, 2000, 2500, 2500}, {0, 500, 500, 500, 500, 500, 2500}},
  };
  // The totals without an incentive are taken once; each case then adds 500 and compares against
  // them.
  AddExampleSystem();
  AddExampleSystem().SetUtility_Rate(0.2f);
  Row Payback{}, Cumulative{}, Rebate{};
  for (std::int32_t Column = 1; Column <= 7; ++Column) {
    Payback[Column - 1] = Project->PaybackPerYear_PaybackTotal(3, Column);
    Cumulative[Column - 1] = Project->PaybackPerYear_CumulativePaybackTotal(3, Column);
    Rebate[Column - 1] = Project->PaybackPerYear_UtilityRebateTotal(3, Column);
  }
  for (const TIncentiveCase& Case : Cases) {
    Project->SetUtility_Rebate(0);
    Project->SetUtility_IncentiveRebateInterval(Case.Interval);
    // The system's computed values are recorded while the incentive is 0, and setting 500 must
    // leave them as they were, because the incentive enters only the project totals.
    const auto SystemResults = Project->SystemAnalysis(1)->CalculatedValues();
    Project->SetUtility_Rebate(500);
    EXPECT_EQ(Project->SystemAnalysis(1)->CalculatedValues(), SystemResults) << Case.Name;
    for (std::int32_t Column = 1; Column <= 7; ++Column) {
      const auto C = static_cast<std::size_t>(Column - 1);
      EXPECT_TRUE(IsNearRelative(Project->PaybackPerYear_PaybackTotal(3, Column),
                                 Payback[C] + Case.AddedToPayback[C], 1e-12))
          << Case.Name << " column " << Column;
      EXPECT_TRUE(IsNearRelative(Project->PaybackPerYear_CumulativePaybackTotal(3, Column),
                                 Cumulative[C] + Case.AddedToPayback[C], 1e-12))
          << Case.Name << " column " << Column;
      EXPECT_TRUE(IsNearRelative(Project->PaybackPerYear_UtilityRebateTotal(3, Column),
                                 Rebate[C] + Case.AddedToRebate[C], 1e-12))
          << Case.Name << " column " << Column;
    }
    // With a first argument of 1, the incentive total stays 0 in column 2.
    EXPECT_EQ(Project->PaybackPerYear_UtilityIncentiveTotal(1, 2), 0.0);
  }
  // The array form holds floats, with index 6 for column 7.
  TPaybackYearArray_Single Values{};
  Project->PaybackPerYear_PaybackTotal_AsArray(3, Values);
  EXPECT_EQ(Values[6], static_cast<float>(Project->PaybackPerYear_PaybackTotal(3, 7)));
}

// With a single system, the project payback time equals that system's.
TEST_F(ProjectAnalysisTest, ProjectPaybackTime) {
  TSystemAnalysis& System = AddExampleSystem();
  EXPECT_TRUE(IsNearRelative(Project->FlowControl_PaybackTime(3), System.FlowControl_PaybackTime(3), 1e-12));
  EXPECT_EQ(Project->FlowControl_PaybackTime(1), std::numeric_limits<double>::infinity());
  Project->SetUtility_Rebate(4700);  // a one-time incentive that pays the whole investment
  EXPECT_EQ(Project->FlowControl_PaybackTime(3), 0.0);
  Project->SetUtility_Rebate(0);
  // With zero units the system saves nothing, and the time is infinite again.
  System.SetSystems(0);
  EXPECT_EQ(Project->FlowControl_PaybackTime(3), std::numeric_limits<double>::infinity());
}

}  // namespace
