// The calculation of one system: operating time, curve lookup, power, energy, cost, demand,
// the two compatibility modes, caching and discarding of results.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "tests/model/ModelTestSupport.h"

namespace {

using SystemAnalysisTest = ModelTest;

struct THoursCase {
  std::uint16_t Select, PerDay, DaysPerWeek, WeeksPerYear, PerYear;
  double Expected;
};

TEST_F(SystemAnalysisTest, OperatingTimePerYear) {
  const THoursCase Cases[] = {
      {0, 24, 7, 52, 100, 8760},  // 52 full weeks count as a full year
      {0, 24, 7, 51, 100, 8568},  {0, 12, 5, 52, 100, 3120},
      {1, 24, 7, 52, 4000, 4000}, {2, 24, 7, 52, 4000, 8760},
  };
  TSystemAnalysis& System = AddExampleSystem();
  for (const THoursCase& Case : Cases) {
    System.SetHoursSelect(Case.Select);
    System.SetHours_PerDay(Case.PerDay);
    System.SetDays_PerWeek(Case.DaysPerWeek);
    System.SetWeeks_PerYear(Case.WeeksPerYear);
    System.SetHours_PerYear(Case.PerYear);
    EXPECT_EQ(System.OperatingTimePerYear(), Case.Expected)
        << Case.PerDay << "x" << Case.DaysPerWeek << "x" << Case.WeeksPerYear << " select " << Case.Select;
  }
}

struct TLookupCase {
  std::uint16_t FlowPercent;
  double Corvane;
  double Veltrak;
};

// A present-control curve at 100 %, 90 %, ... 10 % flow.
constexpr std::array<double, 10> CustomCurve = {1.0, 0.85, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35, 0.3, 0.2};

TEST_F(SystemAnalysisTest, CurveLookupInBothModes) {
  const TLookupCase Cases[] = {
      {0, 0.2, 0.1},  // below 10 %: Veltrak extends the line through the 10 % and 20 % values
      {5, 0.2, 0.15},    {10, 0.2, 0.2},  {15, 0.3, 0.25},
      {85, 0.85, 0.775},  // Corvane takes the next step up, Veltrak the mean of 80 % and 90 %
      {100, 1.0, 1.0},   {105, 1.0, 1.0},
  };
  for (std::int32_t Point = 1; Point <= 10; ++Point)
    Project->SetEfficiency(1, 5, Point, CustomCurve[Point - 1]);
  TSystemAnalysis& System = AddExampleSystem();
  System.SetFlow_IsAcrossTheLine(false);
  System.SetFlow_Control(2);  // custom curve 1: the project initialises the system with it
  for (std::size_t Index = 0; Index < std::size(Cases); ++Index)
    System.SetFlow_Percent(static_cast<std::int32_t>(Index) + 1, Cases[Index].FlowPercent);
  for (TCompatibilityMode Mode : {bcmCorvane, bcmVeltrak}) {
    Project->SetCompatibilityMode(Mode);
    for (std::size_t Index = 0; Index < std::size(Cases); ++Index) {
      const double Expected = Mode == bcmCorvane ? Cases[Index].Corvane : Cases[Index].Veltrak;
      EXPECT_TRUE(IsNearRelative(System.FlowPercent_Efficiency(3, static_cast<std::int32_t>(Index) + 1),
                                 Expected, 1e-12))
          << "flow " << Cases[Index].FlowPercent << " mode " << Mode;
    }
  }
  // The extension below 10 % never goes below 0.
  Project->SetEfficiency(1, 5, 9, 0.9);
  EXPECT_EQ(System.FlowPercent_Efficiency(3, 1), 0.0);
}

struct TModeCase {
  TCompatibilityMode Mode;
  double DriveShaftPower;
  double DrivePower;
  double PresentPower;
  double SavedCostPerYear;
  double PaybackTime;
};

// The example system (50 HP; old motor 86 % less 2 x 1 % rewind losses; new motor 95.4 %;
// 8760 h at 0.100 per kWh; 3500 equipment and 1200 installation) in both modes. Under Veltrak
// every curve is a fraction of full power and the drive efficiency is the old motor's, so the
// new-motor curve of 100 (percent) makes the new motor draw 100 times the power.
TEST_F(SystemAnalysisTest, ExampleSystemInBothModes) {
  const double Infinite = std::numeric_limits<double>::infinity();
  const TModeCase Cases[] = {
      {bcmCorvane, 50, 50 * 0.7457 / 0.95400001525878906, 50 * 0.7457 / 0.84, 4646.38830775964,
       1.0115383581158781},
      {bcmVeltrak, 5000, 5000 * 0.746 / 0.84, 50 * 0.746 / 0.84, -3.5e5, Infinite},
  };
  TSystemAnalysis& System = AddExampleSystem();
  for (const TModeCase& Case : Cases) {
    Project->SetCompatibilityMode(Case.Mode);
    EXPECT_TRUE(IsNearRelative(System.FlowPercent_ShaftPower(1, 1), Case.DriveShaftPower)) << Case.Mode;
    EXPECT_TRUE(IsNearRelative(System.FlowPercent_ShaftPower(3, 1), 50)) << Case.Mode;
    EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(1, 1), Case.DrivePower))
        << Case.Mode;
    EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(3, 1), Case.PresentPower))
        << Case.Mode;
    EXPECT_TRUE(IsNearRelative(System.FlowControl_OperatingPowerPerYear(3), Case.PresentPower * 8760))
        << Case.Mode;
    if (Case.Mode == bcmCorvane)
      EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCostPerYear(3), Case.SavedCostPerYear)) << Case.Mode;
    else
      EXPECT_LT(System.FlowControl_SavedCostPerYear(3), Case.SavedCostPerYear);
    EXPECT_TRUE(IsNearRelative(System.FlowControl_PaybackTime(3), Case.PaybackTime)) << Case.Mode;
  }
}

TEST_F(SystemAnalysisTest, ExampleSystemEnergyAndCo2) {
  TSystemAnalysis& System = AddExampleSystem();
  Project->SetCfp_Lbs1(0.705);
  EXPECT_TRUE(IsNearRelative(System.FlowControl_OperatingPowerPerYear(1), 342365.4033290551));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_OperatingPowerPerYear(3), 388829.28571428574));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedOperatingPowerPerYear(3), 46463.88238523064, 1e-8));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCo2WeightPerYear(3), 0.705 * 46463.88238523064, 1e-8));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_Co2WeightPerYear(3, 1), 0.705 * 388829.28571428574));
  EXPECT_EQ(System.FlowControl_SavedCostPerYear(1), 0.0);
  EXPECT_EQ(System.FlowControl_PaybackTime(1), std::numeric_limits<double>::infinity());
  // Points without operating time add nothing.
  EXPECT_EQ(System.FlowPercent_OperatingPowerPerYear(3, 2), 0.0);
}

TEST_F(SystemAnalysisTest, FullFlowAlternativeRunsOnlyAtPointOne) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetFlow_IsAcrossTheLine(false);
  System.SetFlow_Control(1);
  System.SetFlow_Percent(1, 80);
  System.SetFlow_Time(1, 60);
  System.SetFlow_Percent(2, 50);
  System.SetFlow_Time(2, 40);
  EXPECT_EQ(System.FlowPercent_FlowTime(2, 1), 100.0);
  EXPECT_EQ(System.FlowPercent_FlowTime(2, 2), 0.0);
  EXPECT_EQ(System.FlowPercent_FlowPercent(2, 2), 100.0);
  EXPECT_EQ(System.FlowPercent_FlowPercent(3, 1), 80.0);
  EXPECT_EQ(System.FlowPercent_OperatingTimePerYear(3, 2), 0.4 * 8760);
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(2, 1), 50 * 0.7457 / 0.84));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_OperatingPowerPerYear(2), 50 * 0.7457 / 0.84 * 8760));
}

TEST_F(SystemAnalysisTest, DriveWithoutItsOwnEfficiencyUsesTheMotorsEfficiencyTimesTheDriveCurve) {
  for (std::int32_t Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 1, Point, 97);
  TSystemAnalysis& System = AddExampleSystem();
  System.SetDrive_MotorEfficiency(0);
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(1, 1), 50 * 0.7457 / (0.84 * 0.97)));
}

TEST_F(SystemAnalysisTest, ZeroEfficiencyLeavesThePointAtZero) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetMtr_Eff(2);  // 2 % less 2 x 1 % rewind losses
  EXPECT_EQ(System.FlowPercent_OperatingPowerRequired(3, 1), 0.0);
  EXPECT_GT(System.FlowPercent_OperatingPowerRequired(1, 1), 0.0);
  // A zero present-control curve is a zero cube-law divisor.
  System.SetFlow_IsAcrossTheLine(false);
  System.SetFlow_Control(3);
  for (std::int32_t Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 6, Point, 0);
  EXPECT_EQ(System.FlowPercent_ShaftPower(3, 1), 0.0);
}

TEST_F(SystemAnalysisTest, PeakPointsAreBilledAtTheAlternateRate) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetAlternate_Rate(0.05f);
  System.SetFlow_IsAcrossTheLine(false);
  System.SetFlow_Control(1);
  System.SetFlow_Percent(1, 100);
  System.SetFlow_Percent(2, 50);
  System.SetFlow_Time(1, 50);
  System.SetFlow_Time(2, 50);
  System.SetFlow_IsPeak(2, true);
  const double Normal = 0.1f;
  const double Alternate = 0.05f;
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingCostPerHour(3, 1),
                             Normal * System.FlowPercent_OperatingPowerRequired(3, 1)));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingCostPerHour(3, 2),
                             Alternate * System.FlowPercent_OperatingPowerRequired(3, 2)));
  // A full-flow alternative is billed at the alternate rate everywhere when the first
  // 100 % point is a peak point.
  System.SetFlow_IsPeak(1, true);
  System.SetFlow_IsPeak(2, false);
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingCostPerHour(2, 2),
                             Alternate * System.FlowPercent_OperatingPowerRequired(2, 2)));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingCostPerHour(3, 2),
                             Normal * System.FlowPercent_OperatingPowerRequired(3, 2)));
}

TEST_F(SystemAnalysisTest, DemandReductionHoldsAtEveryOperatingPoint) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetDemand_Charge(10);
  System.SetDemand_Rebate(20);
  const double Reduction = 50 * 0.7457 / 0.84 - 50 * 0.7457 / 0.95400001525878906;
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedPowerRequiredMinimum(3), Reduction));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedUtilityDemandChargePerYear(3), Reduction * 12 * 10));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_EarnedUtilityDemandChargeRebate(3), Reduction * 20));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCostPerYear(3),
                             System.FlowControl_SavedOperatingCostPerYear(3) + Reduction * 120));

  System.SetKw_Kva(1);
  EXPECT_TRUE(
      IsNearRelative(System.FlowControl_SavedUtilityDemandChargePerYear(3), Reduction / 0.98 * 12 * 10));

  // A point with less than 1 % of the time does not count; where the present system needs less
  // than the drive there is no candidate, and without any the reduction is 0.
  System.SetMtr_Eff(99);
  System.SetMotor_NumberOfTimesRewound(0);
  EXPECT_EQ(System.FlowControl_SavedPowerRequiredMinimum(3), 0.0);
}

TEST_F(SystemAnalysisTest, ZeroKvaConversionMakesTheDemandValuesNaN) {
  TSystemAnalysis System;
  bool Success = false;
  System.Create(Success);
  ResetSystemToDefaults(&System);
  System.SetMtr_Hp(50);
  System.SetMtr_Eff(86);
  System.SetDrive_MotorEfficiency(95.4f);
  System.SetDemand_Charge(10);
  System.SetKw_Kva(1);
  System.SetHoursSelect(1);
  System.SetHours_PerYear(8760);
  System.SetUtility_Rate(0.1f);
  TSystemAnalysisSettings Settings;
  Settings.Efficiency[0].fill(100);
  Settings.Kva_Conversion = 0;
  System.Initialize(Success, Settings);
  ASSERT_TRUE(Success);
  EXPECT_TRUE(std::isnan(System.FlowControl_SavedUtilityDemandChargePerYear(3)));
  EXPECT_TRUE(std::isnan(System.FlowControl_SavedCostPerYear(3)));
  EXPECT_TRUE(std::isnan(System.PaybackPerYear_Payback(3, 4)));
  EXPECT_FALSE(std::isnan(System.FlowControl_SavedOperatingCostPerYear(3)));
}

TEST_F(SystemAnalysisTest, ReadsOutsideTheRangesGiveZero) {
  TSystemAnalysis& System = AddExampleSystem();
  EXPECT_EQ(System.FlowControl_OperatingPowerPerYear(0), 0.0);
  EXPECT_EQ(System.FlowControl_OperatingPowerPerYear(8), 0.0);
  EXPECT_EQ(System.FlowPercent_OperatingPowerRequired(3, 11), 0.0);
  EXPECT_EQ(System.FlowPercent_OperatingPowerRequired(3, 0), 0.0);
  EXPECT_EQ(System.PaybackPerYear_Payback(3, 8), 0.0);
  EXPECT_EQ(System.FlowPercent_Efficiency(8, 1), 0.0);
  TSystemAnalysis Uncreated;
  EXPECT_EQ(Uncreated.FlowControl_OperatingPowerPerYear(3), 0.0);
  TFlowPercentArray_Single Values;
  Values.fill(-1);
  System.FlowPercent_OperatingPowerRequiredTotal_AsArray(8, Values);
  EXPECT_EQ(Values[0], -1.0f);
  System.FlowPercent_OperatingPowerRequiredTotal_AsArray(3, Values);
  EXPECT_EQ(Values[0], static_cast<float>(System.FlowPercent_OperatingPowerRequired(3, 1)));
}

struct TResetRecorder {
  const TSystemAnalysis* Analysis = nullptr;
  int Calls = 0;
  bool ResultsWereDiscarded = false;
  void Changed(TEnergySystem&, TEnergySystemValue) {
    ++Calls;
    ResultsWereDiscarded = Analysis->CalculatedValues().none();
  }
};

struct TChangeCase {
  const char* Name;
  void (*Change)(TSystemAnalysis&);
  bool Discards;
};

TEST_F(SystemAnalysisTest, OnlyInputsOfTheCalculationDiscardResults) {
  const TChangeCase Cases[] = {
      {"Utility_Name", [](TSystemAnalysis& S) { S.SetUtility_Name("Other Power"); }, false},
      {"Motor_Rpm", [](TSystemAnalysis& S) { S.SetMotor_Rpm(1780); }, false},
      {"Flow_PercentLabel", [](TSystemAnalysis& S) { S.SetFlow_PercentLabel(1, "Full"); }, false},
      {"Utility_Rate", [](TSystemAnalysis& S) { S.SetUtility_Rate(0.12f); }, true},
      {"Bypass_Required", [](TSystemAnalysis& S) { S.SetBypass_Required(1); }, true},
      {"Systems", [](TSystemAnalysis& S) { S.SetSystems(2); }, true},
      {"Utility_MotorPowerRebatePer", [](TSystemAnalysis& S) { S.SetUtility_MotorPowerRebatePer(1); }, true},
  };
  TSystemAnalysis& System = AddExampleSystem();
  int Resets = 0;
  System.SetOnReset([&Resets](TSystemAnalysis&) { ++Resets; });
  for (const TChangeCase& Case : Cases) {
    Resets = 0;
    System.FlowControl_PaybackTime(3);
    ASSERT_TRUE(System.CalculatedValues().any());
    Case.Change(System);
    EXPECT_EQ(System.CalculatedValues().none(), Case.Discards) << Case.Name;
    EXPECT_EQ(Resets, Case.Discards ? 1 : 0) << Case.Name;
  }
}

TEST_F(SystemAnalysisTest, TheAnalysisDiscardsItsResultsBeforeLaterListenersHearOfTheChange) {
  TSystemAnalysis& System = AddExampleSystem();
  TResetRecorder Later;
  Later.Analysis = &System;
  bool Success = false;
  System.AddChangeEventHandler(Success, TEnergySystemChangeEvent::Of<&TResetRecorder::Changed>(&Later));
  System.FlowControl_SavedCostPerYear(3);
  Project->FlowControl_SavedCostPerYearTotal(3);
  System.SetUtility_Rate(0.2f);
  EXPECT_EQ(Later.Calls, 1);
  EXPECT_TRUE(Later.ResultsWereDiscarded);
  EXPECT_TRUE(Project->CalculatedValues().none());
}

TEST_F(SystemAnalysisTest, InitializeKeepsResultsWhenTheSettingsAreUnchanged) {
  TSystemAnalysis& System = AddExampleSystem();
  const double Before = System.FlowControl_SavedCostPerYear(3);
  const auto Valid = System.CalculatedValues();
  InitializeSystem(1);
  EXPECT_EQ(System.CalculatedValues(), Valid);
  Project->SetCfp_Lbs1(0.5);
  EXPECT_TRUE(System.CalculatedValues().none());
  EXPECT_EQ(System.FlowControl_SavedCostPerYear(3), Before);
}

TEST_F(SystemAnalysisTest, FullFlowCurvesAreOneAfterTheNextInitialize) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetFlow_IsAcrossTheLine(false);
  System.SetFlow_Control(1);
  EXPECT_EQ(System.Settings().Efficiency[2][5], 0.0);  // no outlet-damper curve set
  System.SetFlow_IsAcrossTheLine(true);
  InitializeSystem(1);
  TFlowPercentDoubles Ones;
  Ones.fill(1.0);
  for (std::size_t Index = 1; Index < 7; ++Index)
    EXPECT_EQ(System.Settings().Efficiency[Index], Ones) << Index;
}

}  // namespace
