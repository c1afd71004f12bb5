// The payback table and payback time of one system, and totals over identical systems.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "tests/model/ModelTestSupport.h"

namespace {

using Row = std::array<double, 7>;

class SystemPaybackTest : public ModelTest {
 protected:
  // The example system with a demand-charge rebate of 20 per kW and a motor-power rebate of
  // 10 per HP (500 for its 50 HP).
  TSystemAnalysis& AddRebatedSystem(std::uint16_t RebateInterval) {
    TSystemAnalysis& System = AddExampleSystem();
    System.SetDemand_Rebate(20);
    System.SetUtility_MotorPowerRebate(10);
    System.SetUtility_MotorPowerRebateInterval(RebateInterval);
    return System;
  }

  static Row Read(const TSystemAnalysis& System,
                  double (TSystemAnalysis::*Value)(std::int32_t, std::int32_t) const) {
    Row Values{};
    for (std::int32_t Column = 1; Column <= 7; ++Column) Values[Column - 1] = (System.*Value)(3, Column);
    return Values;
  }

  static void ExpectRow(const Row& Actual, const Row& Expected, const char* Name) {
    for (std::size_t Column = 0; Column < 7; ++Column)
      EXPECT_TRUE(IsNearRelative(Actual[Column], Expected[Column], 1e-12))
          << Name << " column " << Column + 1;
  }
};

struct TRebateCase {
  const char* Name;
  std::uint16_t Interval;
  Row Rebate;  // the motor-power rebate's part of the utility rebate row
};

TEST_F(SystemPaybackTest, PaybackTableColumnsWithOneTimeAndYearlyRebates) {
  const TRebateCase Cases[] = {
      {"one-time", 1, {500, 500, 0, 0, 0, 0, 500}},
      {"yearly", 0, {0, 500, 500, 500, 500, 500, 2500}},
      {"no valid interval", 2, {0, 0, 0, 0, 0, 0, 0}},
  };
  for (const TRebateCase& Case : Cases) {
    ReleaseEnergyModel();
    SetUp();
    TSystemAnalysis& System = AddRebatedSystem(Case.Interval);
    EXPECT_EQ(System.UtilityMotorPowerRebate(), 500.0) << Case.Name;
    const double Saved = System.FlowControl_SavedCostPerYear(3);
    const double Earned = System.FlowControl_EarnedUtilityDemandChargeRebate(3);
    ASSERT_GT(Earned, 100) << Case.Name;

    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_EquipmentCost), {3500, 3500, 0, 0, 0, 0, 3500},
              "equipment");
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_Expenses), {4700, 4700, 0, 0, 0, 0, 4700},
              "expenses");
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_SavedCost),
              {0, Saved, Saved, Saved, Saved, Saved, Saved * 5}, "saved cost");
    Row Rebate = Case.Rebate;
    Rebate[1] += Earned;  // the demand-charge rebate is earned once, in year 1
    Rebate[6] += Earned;
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_UtilityRebate), Rebate, Case.Name);

    Row Own{};
    for (std::size_t Column = 0; Column < 6; ++Column)
      Own[Column] = (Column == 0 ? 0 : Saved) + Rebate[Column] - (Column < 2 ? 4700 : 0);
    Own[6] = Own[1] + Own[2] + Own[3] + Own[4] + Own[5];
    Row Cumulative = Own;
    for (std::size_t Column = 2; Column < 6; ++Column) Cumulative[Column] += Cumulative[Column - 1];

    Project->SetCumulativePayback(false);
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_Payback), Own, Case.Name);
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_CumulativePayback), Cumulative, Case.Name);
    Project->SetCumulativePayback(true);
    ExpectRow(Read(System, &TSystemAnalysis::PaybackPerYear_Payback), Cumulative, Case.Name);
  }
}

TEST_F(SystemPaybackTest, RebatePerSystemOrPerShownPowerUnit) {
  TSystemAnalysis& System = AddRebatedSystem(1);
  Project->SetPower_Kw_Selected(true);
  EXPECT_TRUE(IsNearRelative(System.UtilityMotorPowerRebate(), 10 * static_cast<double>(System.Mtr_Kw())));
  System.SetUtility_MotorPowerRebatePer(1);
  EXPECT_EQ(System.UtilityMotorPowerRebate(), 10.0);
}

struct TPaybackTimeCase {
  double SavedCostPerYear, StartCumulative, FifthYearCumulative, Expected;
};

TEST(PaybackTimeTest, YearsUntilTheInvestmentIsPaidBack) {
  const double Infinite = std::numeric_limits<double>::infinity();
  const TPaybackTimeCase Cases[] = {
      {5000, -10000, 15000, 2},  // the start deficit over the average yearly gain
      {100, 0, 500, 0},          // paid back at once
      {100, -1000, -1, 6},       // not within five years
      {0, -1000, 500, Infinite}, {-5, -1000, 500, Infinite},
  };
  for (const TPaybackTimeCase& Case : Cases)
    EXPECT_EQ(PaybackYears(Case.SavedCostPerYear, Case.StartCumulative, Case.FifthYearCumulative),
              Case.Expected);
}

TEST_F(SystemPaybackTest, PaybackTimeOfTheSystem) {
  TSystemAnalysis& System = AddExampleSystem();
  EXPECT_TRUE(IsNearRelative(System.FlowControl_PaybackTime(3), 1.0115383581158781));
  System.SetInstallation_Cost(30000);  // 33,500 cannot be earned back in five years
  EXPECT_EQ(System.FlowControl_PaybackTime(3), 6.0);
  System.SetInstallation_Cost(0);
  System.SetUtility_MotorPowerRebate(100);  // 5000 one-time covers the 3500 at once
  EXPECT_EQ(System.FlowControl_PaybackTime(3), 0.0);
}

TEST_F(SystemPaybackTest, TotalsCountTheIdenticalSystems) {
  TSystemAnalysis& System = AddExampleSystem();
  const double Saved = System.FlowControl_SavedCostPerYear(3);
  const double Payback = System.PaybackPerYear_Payback(3, 4);
  const double Time = System.FlowControl_PaybackTime(3);
  System.SetSystems(3);
  EXPECT_EQ(System.FlowControl_SavedCostPerYearTotal(3), 3 * Saved);
  EXPECT_EQ(System.PaybackPerYear_PaybackTotal(3, 4), 3 * Payback);
  EXPECT_EQ(System.OperatingTimePerYearTotal(), 3 * 8760.0);
  EXPECT_EQ(System.FlowControl_SavedCostPerYear(3), Saved);
  EXPECT_TRUE(IsNearRelative(System.FlowControl_PaybackTime(3), Time));
  TPaybackYearArray_Single Values{};
  System.PaybackPerYear_PaybackTotal_AsArray(3, Values);
  EXPECT_EQ(Values[3], static_cast<float>(3 * Payback));

  System.SetSystems(0);
  EXPECT_EQ(System.FlowControl_SavedCostPerYearTotal(3), 0.0);
  EXPECT_EQ(System.FlowControl_OperatingPowerPerYearTotal(3), 0.0);
  EXPECT_EQ(System.FlowControl_PaybackTime(3), std::numeric_limits<double>::infinity());
}

}  // namespace
