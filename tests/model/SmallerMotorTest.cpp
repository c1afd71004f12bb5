// The smaller motor for an oversized one: standard sizes, the 85 % rule, the premium efficiency at
// the smaller motor's load, energy and cost per year, payback, life-cycle figures and the verdict,
// against hand calculations written beside each figure.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "model/SmallerMotor.h"

namespace {

TEST(SmallerMotorTest, SmallestStandardSizeCarriesThePowerAtNoMoreThan85Percent) {
  struct TCase {
    TMotorSizeSeries Series;
    double Power;
    std::optional<double> Size;
  };
  using enum TMotorSizeSeries;
  const TCase Cases[] = {
      {NemaHorsepower, 8.5, 10},   // exactly 85 % of 10 hp
      {NemaHorsepower, 8.51, 15},  // a hair above
      {NemaHorsepower, 0.5, 1},    // below the smallest size
      {NemaHorsepower, 425, 500},  // 85 % of the largest
      {NemaHorsepower, 426, std::nullopt},
      {IecKilowatts, 0.6375, 0.75},  // 85 % of 0.75 kW
      {IecKilowatts, 0.64, 1.1},
      {IecKilowatts, 26, 37},  // 30 kW x 0.85 = 25.5 kW is too small
      {IecKilowatts, 341, std::nullopt},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(SmallestStandardSize(Case.Series, Case.Power), Case.Size) << Case.Power;
  EXPECT_EQ(StandardMotorSizes(NemaHorsepower).size(), 25U);
  EXPECT_EQ(StandardMotorSizes(IecKilowatts).back(), 400);
}

TEST(SmallerMotorTest, PremiumEfficiencyFollowsTheSeriesAndEnclosure) {
  using enum TMotorSizeSeries;
  EXPECT_DOUBLE_EQ(*PremiumFullLoadEfficiency(NemaHorsepower, 7.5, false), 0.917);  // enclosed
  EXPECT_DOUBLE_EQ(*PremiumFullLoadEfficiency(NemaHorsepower, 7.5, true), 0.91);    // open
  EXPECT_DOUBLE_EQ(*PremiumFullLoadEfficiency(IecKilowatts, 7.5, false), 0.904);    // IE3
  EXPECT_EQ(PremiumFullLoadEfficiency(NemaHorsepower, 250, false), std::nullopt) << "beyond the table";
  EXPECT_EQ(PremiumFullLoadEfficiency(IecKilowatts, 200, false), std::nullopt);
}

// A 50 hp motor whose fan needs 15 kW for 4000 h and 10 kW for 2000 h a year, at $ 0.10 per kWh. The old
// motor is 90 % at full load, the same-size replacement 94.5 %, both by the part-load model (k = 0.36).
TSmallerMotorInputs OversizedFan() {
  TSmallerMotorInputs In;
  In.Series = TMotorSizeSeries::NemaHorsepower;
  In.PresentRating = 50;
  In.Points = {{15, 4000}, {10, 2000}, {0, 500}};
  In.OldMotor = {ebPartLoadModel, 0.90, {}, 0.36};
  In.SameSizeMotor = {ebPartLoadModel, 0.945, {}, 0.36};
  In.PricePerKilowattHour = 0.10;
  In.SameSizeInvestment = 4000;
  return In;
}

// Efficiency of the loss model, written out: x / (x + (1 / eta - 1) (0.36 + 0.64 x^2)).
double ByHand(double FullLoad, double Load) {
  return Load / (Load + (1 / FullLoad - 1) * (0.36 + 0.64 * Load * Load));
}

TEST(SmallerMotorTest, OversizedFanGetsTheSmallerSizeWithItsFigures) {
  const TSmallerMotorProposal Proposal = ProposeSmallerMotor(OversizedFan());
  ASSERT_TRUE(Proposal.HasProposal());
  // 15 kW / 0.7457 = 20.12 hp needs 20.12 / 0.85 = 23.67 hp: 25 hp (18.6425 kW), loaded 15 / 18.6425 =
  // 80.46 %, NEMA Premium enclosed 93.6 % at full load, 93.83 % at that load.
  EXPECT_EQ(*Proposal.Rating, 25);
  EXPECT_NEAR(Proposal.RatingKilowatts, 18.6425, 1e-9);
  EXPECT_NEAR(Proposal.HighestLoad, 0.804613, 1e-6);
  EXPECT_DOUBLE_EQ(*Proposal.FullLoadEfficiency, 0.936);
  EXPECT_NEAR(*Proposal.EfficiencyAtHighestLoad, 0.938259, 1e-6);
  // Energy: 15 / 0.938259 x 4000 + 10 / eta(10 / 18.6425 = 53.64 %) = 0.935136 x 2000 = 85,335 kWh; the
  // same-size motor runs at 40.2 % and 26.8 %: 15 / 0.937149 x 4000 + 10 / 0.919024 x 2000 = 85,786 kWh;
  // the old one 15 / 0.886497 x 4000 + 10 / 0.856009 x 2000 = 91,046 kWh. The point without power costs
  // nothing.
  const double Smaller = 15 / ByHand(0.936, 15 / 18.6425) * 4000 + 10 / ByHand(0.936, 10 / 18.6425) * 2000;
  EXPECT_NEAR(Smaller, 85335.45, 0.01);
  EXPECT_NEAR(Proposal.Smaller.KilowattHours, Smaller, 1e-6);
  EXPECT_NEAR(Proposal.SameSize.KilowattHours, 85786.19, 0.01);
  EXPECT_NEAR(Proposal.Old.KilowattHours, 91046.35, 0.01);
  EXPECT_NEAR(Proposal.Smaller.Cost, 8533.55, 0.01);
  EXPECT_NEAR(Proposal.SavingOverSameSize, 45.07, 0.01);
  EXPECT_NEAR(Proposal.EnergySavingOverSameSize, 450.73, 0.01);
  // No price: no payback, no verdict.
  EXPECT_FALSE(Proposal.SimplePaybackYears);
  EXPECT_FALSE(Proposal.SmallerLifeCycle);
  EXPECT_FALSE(Proposal.ReplaceWithSmaller);
  EXPECT_STREQ(SmallerMotorVerdictText(), "Replace with a smaller motor");
}

TEST(SmallerMotorTest, VerdictWhenTheSmallerMotorCostsLessOverThePeriod) {
  // Against the same-size motor at $ 4,000 the smaller one saves $ 45.07 a year; over 10 years at 7 %
  // discount and 2 % escalation that is worth 45.073 / 0.05 x (1 - (1.02 / 1.07)^10) = $ 342.85, so it
  // wins up to a price of about $ 4,342.85. Its payback against keeping the old motor is the price over
  // 9,104.64 - 8,533.55 = $ 571.09 a year.
  struct TCase {
    double Price;
    bool Smaller;
  };
  for (const TCase& Case : {TCase{3000, true}, TCase{4300, true}, TCase{4400, false}}) {
    TSmallerMotorInputs In = OversizedFan();
    In.SmallerMotorPrice = Case.Price;
    const TSmallerMotorProposal Proposal = ProposeSmallerMotor(In);
    EXPECT_EQ(Proposal.ReplaceWithSmaller, Case.Smaller) << Case.Price;
    EXPECT_NEAR(*Proposal.SimplePaybackYears, Case.Price / 571.09, 1e-3) << Case.Price;
    const double Difference =
        Proposal.SameSizeLifeCycle->lifeCycleCostReplace - Proposal.SmallerLifeCycle->lifeCycleCostReplace;
    EXPECT_NEAR(Difference, 4000 - Case.Price + 342.85, 0.01) << Case.Price;
  }
}

TEST(SmallerMotorTest, NoProposalWhereNoSmallerListedSizeFits) {
  struct TCase {
    const char* Name;
    double PresentRating;
    double HighestKilowatts;
    TMotorSizeSeries Series;
    bool Rating, Proposal;
  };
  using enum TMotorSizeSeries;
  const TCase Cases[] = {
      // 15 kW needs 25 hp: nothing smaller than a 25 hp motor.
      {"already the right size", 25, 15, NemaHorsepower, false, false},
      // 15 kW needs 18.5 kW (15.725 kW at 85 %) in the IEC series; 22 kW present.
      {"IEC series", 22, 15, IecKilowatts, true, true},
      // 200 kW needs 250 kW, smaller than 315 kW, but the premium table ends at 160 kW.
      {"beyond the efficiency table", 315, 200, IecKilowatts, true, false},
      {"no power needed", 50, 0, NemaHorsepower, false, false},
  };
  for (const TCase& Case : Cases) {
    TSmallerMotorInputs In = OversizedFan();
    In.Series = Case.Series;
    In.PresentRating = Case.PresentRating;
    In.Points = {{Case.HighestKilowatts, 4000}};
    const TSmallerMotorProposal Proposal = ProposeSmallerMotor(In);
    EXPECT_EQ(Proposal.Rating.has_value(), Case.Rating) << Case.Name;
    EXPECT_EQ(Proposal.HasProposal(), Case.Proposal) << Case.Name;
  }
}

TEST(SmallerMotorTest, MotorYearCountsEveryPointAndNeverHidesAMissingEfficiency) {
  // Nameplate 90 % at every load: (10 x 1000 + 5 x 500) / 0.9 = 13,888.9 kWh, $ 1,388.89 at $ 0.10.
  const TMotorEfficiency Flat{ebNameplate, 0.9, {}, 0.36};
  const TMotorYear Year = MotorYear({{10, 1000}, {5, 500}}, 20, Flat, 0, 0.10);
  EXPECT_NEAR(Year.KilowattHours, 13888.89, 0.01);
  EXPECT_NEAR(Year.Cost, 1388.889, 1e-3);
  // Two rewinds of one point each take 2 points off: 12,500 / 0.88 = 14,204.5 kWh.
  EXPECT_NEAR(MotorYear({{10, 1000}, {5, 500}}, 20, Flat, 0.02, 0.10).KilowattHours, 14204.55, 0.01);
  const TMotorEfficiency None{ebNameplate, 0, {}, 0.36};
  EXPECT_EQ(MotorYear({{10, 1000}}, 20, None, 0, 0.10).KilowattHours,
            std::numeric_limits<double>::infinity());
}

}  // namespace
