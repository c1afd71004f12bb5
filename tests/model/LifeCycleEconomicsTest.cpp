// Life-cycle figures against cases worked by hand, the verdict on systems built to fall in each
// class, and project figures from the summed cash flows of its systems.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "model/LifeCycleEconomics.h"
#include "model/SystemLifeCycle.h"
#include "tests/model/ModelTestSupport.h"

namespace {

// Builds inputs from percentages as the model takes them (7 means 7 %), so the tests divide by 100
// for their own formulas; thresholdYears keeps its default.
TLifeCycleInputs Inputs(int Years, double DiscountPercent, double EscalationPercent) {
  TLifeCycleInputs In;
  In.periodYears = Years;
  In.discountPercent = DiscountPercent;
  In.escalationPercent = EscalationPercent;
  return In;
}

// Runs the two model steps in order: LifeCycleStreams turns the amounts into yearly cash flows,
// and LifeCycleFigures discounts them. Both get the same inputs, so the figures read a stream
// whose length matches the period.
TLifeCycleFigures FiguresOf(double Investment, double Savings, double Rebates, const TLifeCycleInputs& In) {
  TLifeCycleAmounts Amounts;
  Amounts.investment = Investment;
  Amounts.yearlySavings = Savings;
  Amounts.yearlyRebates = Rebates;
  return LifeCycleFigures(LifeCycleStreams(Amounts, In), In);
}

// Present value of a saving S in year 1 that grows by e per year, over N years at rate d (a
// growing annuity): S / (d - e) x (1 - ((1 + e) / (1 + d))^N), and S x N / (1 + d) when d = e.
double GrowingAnnuity(double S, double D, double E, int N) {
  // When d equals e the ratio (1 + e) / (1 + d) is 1 and the general formula divides 0 by 0. Each
  // year's term S (1 + e)^(t-1) / (1 + d)^t is then S / (1 + d). Example: S = 1500, d = e = 0.04,
  // N = 10 gives 1500 x 10 / 1.04 = 14423.08.
  if (D == E) return S * N / (1 + D);
  return S / (D - E) * (1 - std::pow((1 + E) / (1 + D), N));
}

// D and E hold percentages, as passed to Inputs. Rebates is a level yearly amount that does not
// escalate.
struct TTextbookCase {
  const char* Name;
  double Investment, Savings, Rebates;
  int Years;
  double D, E;  // percent
};

TEST(LifeCycleEconomicsTest, NetPresentValueAndRatioMatchTheGrowingAnnuity) {
  const TTextbookCase Cases[] = {
      {"defaults", 10000, 2500, 0, 10, 7, 2},
      {"N = 1", 1000, 1200, 0, 1, 7, 2},
      {"N = 30", 50000, 4000, 0, 30, 7, 2},
      {"d = e", 10000, 1500, 0, 10, 4, 4},
      {"no discount, no escalation", 6000, 1000, 0, 8, 0, 0},
      {"falling prices", 6000, 1000, 0, 8, 5, -3},
      {"yearly rebate", 8000, 1000, 250, 12, 6, 3},
  };
  for (const TTextbookCase& Case : Cases) {
    // Fractions for the hand formulas only; the model gets the percentages.
    const double D = Case.D / 100, E = Case.E / 100;
    const TLifeCycleFigures F =
        FiguresOf(Case.Investment, Case.Savings, Case.Rebates, Inputs(Case.Years, Case.D, Case.E));
    // N + 1 flows: year 0 carries the investment and years 1 to N the savings.
    ASSERT_EQ(F.cashFlows.size(), static_cast<std::size_t>(Case.Years + 1)) << Case.Name;
    // A level rebate R is an annuity: R x (1 - (1 + d)^-N) / d, or R x N without discount.
    const double RebatePv =
        D == 0 ? Case.Rebates * Case.Years : Case.Rebates * (1 - std::pow(1 + D, -Case.Years)) / D;
    // The ratio counts rebates with the savings, so both enter the present value set against the
    // investment.
    const double SavingsPv = GrowingAnnuity(Case.Savings, D, E, Case.Years) + RebatePv;
    EXPECT_TRUE(IsNearRelative(F.netPresentValue, SavingsPv - Case.Investment, 1e-12)) << Case.Name;
    ASSERT_TRUE(F.savingsToInvestmentRatio.has_value()) << Case.Name;
    EXPECT_TRUE(IsNearRelative(*F.savingsToInvestmentRatio, SavingsPv / Case.Investment, 1e-12)) << Case.Name;
    // The last entry of the cumulative discounted series sums every discounted flow, year 0
    // included, so it must equal the net present value.
    EXPECT_TRUE(IsNearRelative(F.cumulativeDiscounted.back(), F.netPresentValue, 1e-12)) << Case.Name;
    // The escalated cash flow of the last year: S x (1 + e)^(N - 1) + R.
    EXPECT_TRUE(
        IsNearRelative(F.cashFlows.back(), Case.Savings * std::pow(1 + E, Case.Years - 1) + Case.Rebates))
        << Case.Name;
  }
}

TEST(LifeCycleEconomicsTest, NetPresentValueOfUnevenFlows) {
  // -1000 + 300 / 1.1 + 400 / 1.1^2 + 500 / 1.1^3 = -21.036814425244...
  EXPECT_TRUE(IsNearRelative(NetPresentValue({-1000, 300, 400, 500}, 0.10), -21.036814425244177, 1e-12));
  // At rate 0 nothing is discounted: -1000 + 300 + 400 + 500 = 200. Exact equality holds because
  // every term is a whole number.
  EXPECT_EQ(NetPresentValue({-1000, 300, 400, 500}, 0), 200);
}

TEST(LifeCycleEconomicsTest, InternalRateOfReturnIsFoundOrNotApplicable) {
  struct TCase {
    const char* Name;
    std::vector<double> Flows;
    std::optional<double> Expected;
  };
  // -100 + 60 x + 60 x^2 = 0 with x = 1 / (1 + r): x = (-3 + sqrt(69)) / 6, r = 1 / x - 1.
  const double TwoYearRate = 6 / (-3 + std::sqrt(69.0)) - 1;
  // -100 + 50 x + 40 x^2 = 0: x = (-5 + sqrt(185)) / 8, a negative rate.
  const double LosingRate = 8 / (-5 + std::sqrt(185.0)) - 1;
  // A rate is expected only where the flows change sign. All-positive, all-negative and all-zero
  // flows give no rate. The last case needs r = 999, since -1 + 1000 / (1 + r) = 0, so the search
  // must reach very large rates.
  const TCase Cases[] = {
      {"one year", {-100, 110}, 0.10},
      {"one payment after two years", {-1000, 0, 1210}, 0.10},
      {"two equal payments", {-100, 60, 60}, TwoYearRate},
      {"losing money", {-100, 50, 40}, LosingRate},
      {"only savings", {0, 100, 100}, std::nullopt},
      {"only costs", {-100, -10, -10}, std::nullopt},
      {"nothing at all", {0, 0, 0}, std::nullopt},
      {"paid back many times over", {-1, 1000}, 999},
  };
  for (const TCase& Case : Cases) {
    const std::optional<double> Rate = InternalRateOfReturn(Case.Flows);
    EXPECT_EQ(Rate.has_value(), Case.Expected.has_value()) << Case.Name;
    if (Rate && Case.Expected) {
      // Absolute tolerance, because the expected rates range from below zero up to 999.
      EXPECT_NEAR(*Rate, *Case.Expected, 1e-8) << Case.Name;
    }
  }
}

TEST(LifeCycleEconomicsTest, DiscountedPaybackIsInterpolatedWithinTheYear) {
  struct TCase {
    const char* Name;
    std::vector<double> Cumulative;
    std::optional<double> Expected;
  };
  // Between two years the payback is interpolated linearly. From -20 to 60 the series crosses zero
  // 20 / 80 = 0.25 of the way into year 3, giving 2.25. A series that starts at 0 pays back at 0.
  // A series that never reaches 0 gives no value.
  const TCase Cases[] = {
      {"reached exactly at year 2", {-100, -50, 0, 50}, 2.0},
      {"a quarter into year 3", {-100, -60, -20, 60}, 2.25},
      {"nothing to pay back", {0, 10}, 0.0},
      {"not within the period", {-100, -80, -60}, std::nullopt},
  };
  for (const TCase& Case : Cases) {
    const std::optional<double> Years = DiscountedPayback(Case.Cumulative);
    EXPECT_EQ(Years.has_value(), Case.Expected.has_value()) << Case.Name;
    if (Years && Case.Expected) {
      EXPECT_DOUBLE_EQ(*Years, *Case.Expected) << Case.Name;
    }
  }
  // N = 1: -100, then 220 / 1.1 = 200: cumulative -100, 100, paid back half-way through year 1.
  const TLifeCycleFigures One = FiguresOf(100, 220, 0, Inputs(1, 10, 0));
  ASSERT_TRUE(One.discountedPaybackYears.has_value());
  EXPECT_NEAR(*One.discountedPaybackYears, 0.5, 1e-12);
  // 30 years of 10 per year cannot repay 100000, so no payback is found within the period.
  EXPECT_FALSE(FiguresOf(100000, 10, 0, Inputs(30, 7, 2)).discountedPaybackYears.has_value());
}

TEST(LifeCycleEconomicsTest, InputsAreKeptInTheirRanges) {
  TLifeCycleInputs Out;
  Out.periodYears = 31;
  Out.discountPercent = -1;
  Out.escalationPercent = 99;
  Out.thresholdYears = -2;
  // clamped caps the period at 30, raises a negative discount to 0, caps escalation at 50 and
  // raises a negative threshold to 0.
  const TLifeCycleInputs In = Out.clamped();
  EXPECT_EQ(In.periodYears, 30);
  EXPECT_EQ(In.discountPercent, 0);
  EXPECT_EQ(In.escalationPercent, 50);
  EXPECT_EQ(In.thresholdYears, 0);
  // The unclamped inputs still give 31 flows, so the computation clamps the period itself: 31
  // years become 30, plus year 0.
  EXPECT_EQ(FiguresOf(1, 1, 0, Out).cashFlows.size(), 31u);
  TLifeCycleInputs Zero;
  Zero.periodYears = 0;
  // A period of 0 is raised to 1 year, so there are two flows.
  EXPECT_EQ(FiguresOf(1, 1, 0, Zero).cashFlows.size(), 2u);
  EXPECT_TRUE(TLifeCycleInputs{}.isDefault());
}

// With no investment the ratio would divide by zero and the flows never change sign, so both
// figures are absent. The cumulative series starts at 0, so the payback is 0.
TEST(LifeCycleEconomicsTest, NoInvestmentHasNoRatioAndPaysBackAtOnce) {
  const TLifeCycleFigures F = FiguresOf(0, 100, 0, TLifeCycleInputs{});
  EXPECT_FALSE(F.savingsToInvestmentRatio.has_value());
  EXPECT_FALSE(F.internalRateOfReturn.has_value());
  EXPECT_EQ(F.discountedPaybackYears, 0.0);
}

class SystemLifeCycleTest : public ModelTest {
 protected:
  // The example system with prices set in multiples of its yearly saving S, so that the two
  // paybacks are known: replacing now costs new motor + installation, at failure the rewind
  // price is avoided.
  TSystemAnalysis& AddPricedSystem(double NewMotor, double Rewind, double Installation,
                                   std::uint16_t Count = 1) {
    // S is read after the count is set. Because each price is a multiple of S, each payback in
    // years equals the sum of the multiples involved.
    TSystemAnalysis& System = AddExampleSystem();
    System.SetSystems(Count);
    const double S = System.FlowControl_SavedCostPerYear(3);
    System.SetDrive_Sell_Price(static_cast<float>(NewMotor * S));
    System.SetMotor_Price(static_cast<float>(Rewind * S));
    System.SetInstallation_Cost(static_cast<float>(Installation * S));
    // Recomputes the newly added system, which is the last one in the project.
    InitializeSystem(Project->SystemCount());
    return System;
  }
};

TEST_F(SystemLifeCycleTest, VerdictFallsInEachClass) {
  struct TCase {
    double NewMotor, Rewind, Installation;
    TLifeCycleVerdict Expected;
    double Now, AtFailure;
  };
  // Now is NewMotor + Installation. AtFailure is NewMotor + Installation - Rewind, because the
  // avoided rewind offsets the cost. Example: 2.0 + 0.5 - 1.0 = 1.5.
  const TCase Cases[] = {
      {1.0, 0.5, 0.5, TLifeCycleVerdict::ReplaceNow, 1.5, 1.0},
      {2.0, 1.0, 0.5, TLifeCycleVerdict::ReplaceAtFailure, 2.5, 1.5},
      {3.0, 0.5, 0.5, TLifeCycleVerdict::RewindAtFailure, 3.5, 3.0},
  };
  for (const TCase& Case : Cases) {
    TSystemAnalysis& System = AddPricedSystem(Case.NewMotor, Case.Rewind, Case.Installation);
    const TSystemLifeCycle Life = SystemLifeCycle(System, TLifeCycleInputs{});
    EXPECT_EQ(Life.verdict.verdict, Case.Expected) << Case.Now;
    EXPECT_NEAR(Life.verdict.replaceNowPaybackYears, Case.Now, 1e-6);
    EXPECT_NEAR(Life.verdict.replaceAtFailurePaybackYears, Case.AtFailure, 1e-6);
    // Within five years the payback at failure is the specified payback.
    EXPECT_NEAR(Life.verdict.replaceAtFailurePaybackYears, System.FlowControl_PaybackTime(3), 1e-9);
  }
  EXPECT_EQ(LifeCycleVerdictText(TLifeCycleVerdict::ReplaceNow), "Replace now");
  EXPECT_EQ(LifeCycleVerdictText(TLifeCycleVerdict::ReplaceAtFailure), "Replace at failure");
  EXPECT_EQ(LifeCycleVerdictText(TLifeCycleVerdict::RewindAtFailure), "Rewind at failure");
}

TEST_F(SystemLifeCycleTest, RebatesEnterTheCashFlowsAndTheVerdictAsInThePaybackTable) {
  // Count 2 gives two identical units in one system, so every project-level flow below is doubled.
  TSystemAnalysis& System = AddPricedSystem(2.0, 0.5, 0.5, 2);
  System.SetDemand_Charge(8);
  System.SetDemand_Rebate(20);
  System.SetUtility_MotorPowerRebate(10);
  System.SetUtility_MotorPowerRebateInterval(1);
  // Recomputes the system after the demand-charge and rebate inputs have changed.
  InitializeSystem(1);
  const TSystemLifeCycle Life = SystemLifeCycle(System, TLifeCycleInputs{});
  // CF0 = -(equipment + installation - one-time rebates), each over both identical systems.
  const double OneTime =
      System.UtilityMotorPowerRebate() + System.FlowControl_EarnedUtilityDemandChargeRebate(3);
  EXPECT_TRUE(IsNearRelative(Life.figures.cashFlows[0],
                             -2 * (System.EquipmentCost() + System.InstallationCost() - OneTime)));
  // Year 1 is not yet escalated, since the factor is (1 + e)^0, so it equals the plain yearly
  // saving of both units.
  EXPECT_TRUE(IsNearRelative(Life.figures.cashFlows[1], 2 * System.FlowControl_SavedCostPerYear(3)));
  // Confirms the demand charge actually yields a saving, so this saving is part of the year 1 flow
  // checked above.
  EXPECT_GT(System.FlowControl_SavedUtilityDemandChargePerYear(3), 0);
  EXPECT_NEAR(Life.verdict.replaceAtFailurePaybackYears, System.FlowControl_PaybackTime(3), 1e-9);
  // Keeping costs what replacing costs plus everything replacing earns.
  EXPECT_TRUE(IsNearRelative(Life.figures.lifeCycleCostKeep - Life.figures.lifeCycleCostReplace,
                             Life.figures.netPresentValue));
  EXPECT_GT(Life.figures.lifeCycleCostReplace, 0);
}

TEST_F(SystemLifeCycleTest, ProjectFiguresComeFromTheSummedCashFlows) {
  AddPricedSystem(1.0, 0.5, 0.5, 1);
  AddPricedSystem(6.0, 0.5, 0.5, 3);
  AddPricedSystem(2.0, 1.0, 0.5, 2);
  const TLifeCycleInputs In = Inputs(15, 6, 3);
  const TProjectLifeCycle Whole = ProjectLifeCycle(*Project, In);
  // 16 entries: year 0 plus the 15-year period set in In.
  std::vector<double> Sum(16, 0.0);
  double NpvSum = 0;
  // Indices 1 to 3 are the three systems added above, in order.
  for (std::int32_t Index = 1; Index <= 3; ++Index) {
    const TSystemLifeCycle Life = SystemLifeCycle(*Project->SystemAnalysis(Index), In);
    for (std::size_t T = 0; T < Sum.size(); ++T) Sum[T] += Life.figures.cashFlows[T];
    NpvSum += Life.figures.netPresentValue;
  }
  ASSERT_EQ(Whole.figures.cashFlows.size(), Sum.size());
  for (std::size_t T = 0; T < Sum.size(); ++T)
    EXPECT_TRUE(IsNearRelative(Whole.figures.cashFlows[T], Sum[T])) << T;
  EXPECT_TRUE(IsNearRelative(Whole.figures.netPresentValue, NpvSum));
  ASSERT_TRUE(Whole.figures.internalRateOfReturn.has_value());
  // The project rate is valid if it makes the summed flows' present value vanish. The tolerance is
  // absolute, in money units.
  EXPECT_NEAR(NetPresentValue(Sum, *Whole.figures.internalRateOfReturn), 0, 1e-4);
  // The counts are per system, not per unit, so the system with three units counts once. The
  // multiples repeat the verdict classes: 1.0 / 0.5 / 0.5 and 2.0 / 1.0 / 0.5 as in
  // VerdictFallsInEachClass, while 6.0 / 0.5 / 0.5 takes the third class.
  EXPECT_EQ(Whole.replaceNowCount, 1);
  EXPECT_EQ(Whole.replaceAtFailureCount, 1);
  EXPECT_EQ(Whole.rewindAtFailureCount, 1);
}

}  // namespace
