// Part-load efficiency (loss-separation model, measured points) and the efficiency class tables.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/EfficiencyClasses.h"
#include "model/MotorEfficiency.h"

namespace {

// Turns a fraction into a percent with one decimal, rounding half away from zero: 0.87345 gives
// round(873.45) = 873, then 87.3.
double RoundedPercent(double Fraction) {
  return std::round(Fraction * 1000) / 10;
}

// The part-load model takes the full-load efficiency, the load as a fraction of the rating and the
// share of the losses that stays constant. At load 1.0 it must give back the full-load value
// unchanged, which the last check pins to 1e-12.
TEST(PartLoadModelTest, StandardMotorGivesThePublishedCheckValues) {
  // A standard 10 hp motor of 86.8 % at full load, constant loss share 36 %.
  struct TCase {
    double Load, Percent;
  };
  // Each case is compared only after rounding to one decimal, so the one-decimal check figures are
  // fixed but the exact curve between them is not.
  for (const TCase& Case : {TCase{1.0, 86.8}, TCase{0.75, 87.3}, TCase{0.5, 86.3}, TCase{0.25, 80.4}})
    EXPECT_EQ(RoundedPercent(PartLoadModelEfficiency(0.868, Case.Load, 0.36)), Case.Percent) << Case.Load;
  EXPECT_NEAR(PartLoadModelEfficiency(0.868, 1.0, 0.36), 0.868, 1e-12);
}

TEST(PartLoadModelTest, PeaksWhereConstantAndLoadLossesAreEqual) {
  // sqrt(k / (1 - k)): 75 % for k = 0.36, 50 % for k = 0.2.
  for (const auto& [Share, Peak] : {std::pair{0.36, 0.75}, std::pair{0.2, 0.5}}) {
    // Each peak is checked only against its neighbours one hundredth of load away on either side,
    // which fixes where the maximum lies without fixing its height.
    const double AtPeak = PartLoadModelEfficiency(0.9, Peak, Share);
    EXPECT_GT(AtPeak, PartLoadModelEfficiency(0.9, Peak - 0.01, Share)) << Share;
    EXPECT_GT(AtPeak, PartLoadModelEfficiency(0.9, Peak + 0.01, Share)) << Share;
  }
  // A zero load and a zero full-load efficiency both give exactly 0.
  EXPECT_EQ(PartLoadModelEfficiency(0.9, 0, 0.36), 0);
  EXPECT_EQ(PartLoadModelEfficiency(0, 0.5, 0.36), 0);
  EXPECT_LT(PartLoadModelEfficiency(0.9, 1.25, 0.36), 0.9);  // above the rating the copper losses win
}

// The four points act as the efficiency in percent at 25, 50, 75 and 100 % load. For example,
// 0.375 lies halfway between 80 and 86, giving 83, and 0.6 gives 86 + 0.4 × 2 = 86.8.
TEST(MeasuredPointsTest, StraightLinesBetweenPointsHeldOutside) {
  const TEfficiencyPoints Points{80, 86, 88, 87};
  struct TCase {
    double Load, Percent;
  };
  // Loads below 0.25 keep the first point and loads above 1.0 keep the last, so 0, 0.1 and 1.25
  // are not extrapolated.
  const TCase Cases[] = {{0, 80},     {0.1, 80},     {0.25, 80}, {0.375, 83}, {0.5, 86},
                         {0.6, 86.8}, {0.875, 87.5}, {1.0, 87},  {1.25, 87}};
  // The result is a fraction, hence the scaling by 100 before comparing with the percent figures.
  for (const TCase& Case : Cases)
    EXPECT_NEAR(MeasuredPointsEfficiency(Points, Case.Load) * 100, Case.Percent, 1e-5) << Case.Load;
}

// The initialiser gives basis, nameplate efficiency, measured points and constant loss share, in
// that order; At answers from whichever curve Basis names at the time of the call.
TEST(MotorEfficiencyTest, BasisSelectsTheCurve) {
  TMotorEfficiency Motor{ebNameplate, 0.868, {80, 86, 88, 87}, 0.36};
  // The nameplate basis ignores the load and returns the nameplate fraction as given.
  EXPECT_EQ(Motor.At(0.3), 0.868);
  Motor.Basis = ebPartLoadModel;
  EXPECT_EQ(RoundedPercent(Motor.At(0.5)), 86.3);
  Motor.Basis = ebMeasuredPoints;
  // At 50 % load the measured basis returns the second point, 86 %, as a fraction.
  EXPECT_NEAR(Motor.At(0.5), 0.86, 1e-7);
}

// Every listed size of both frequencies, as published.
struct TTableCase {
  TEfficiencyClassTable Table;
  // The listed sizes in the table's own unit, ascending; each one is a column of Percent.
  std::vector<double> Ratings;
  std::vector<std::vector<double>> Percent;  // one row per class, lowest class first
};

TEST(EfficiencyClassTest, TablesHoldThePublishedValuesAtEveryListedSize) {
  const std::vector<double> Nema{1,  1.5, 2,  3,  5,  7.5, 10,  15,  20, 25,
                                 30, 40,  50, 60, 75, 100, 125, 150, 200};
  const TTableCase Cases[] = {
      {TEfficiencyClassTable::Iec50Hz,
       {0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55, 75, 90, 110, 132, 160},
       {{72.1, 75.0, 77.2, 79.7, 81.5, 83.1, 84.7, 86.0, 87.6, 88.7, 89.3,
         89.9, 90.7, 91.2, 91.7, 92.1, 92.7, 93.0, 93.3, 93.5, 93.8},
        {79.6, 81.4, 82.8, 84.3, 85.5, 86.6, 87.7, 88.7, 89.8, 90.6, 91.2,
         91.6, 92.3, 92.7, 93.1, 93.5, 94.0, 94.2, 94.5, 94.7, 94.9},
        {82.5, 84.1, 85.3, 86.7, 87.7, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6,
         93.0, 93.6, 93.9, 94.2, 94.6, 95.0, 95.2, 95.4, 95.6, 95.8},
        {85.7, 87.2, 88.2, 89.5, 90.4, 91.1, 91.9, 92.6, 93.3, 93.9, 94.2,
         94.5, 94.9, 95.2, 95.4, 95.7, 96.0, 96.1, 96.3, 96.4, 96.6}}},
      {TEfficiencyClassTable::NemaPremiumOpen60Hz,
       Nema,
       {{85.5, 86.5, 86.5, 89.5, 89.5, 91.0, 91.7, 93.0, 93.0, 93.6, 94.1, 94.1, 94.5, 95.0, 95.0, 95.4, 95.4,
         95.8, 95.8}}},
      {TEfficiencyClassTable::NemaPremiumEnclosed60Hz,
       Nema,
       {{85.5, 86.5, 86.5, 89.5, 89.5, 91.7, 91.7, 92.4, 93.0, 93.6, 93.6, 94.1, 94.5, 95.0, 95.4, 95.4, 95.4,
         95.8, 96.2}}},
  };
  for (const TTableCase& Case : Cases) {
    // The rating list must match element for element, so a size added to or dropped from a table
    // fails here.
    EXPECT_EQ(EfficiencyClassRatings(Case.Table), Case.Ratings);
    for (std::size_t Column = 0; Column < Case.Ratings.size(); ++Column) {
      const std::vector<TClassLimit> Limits = EfficiencyClassLimits(Case.Table, Case.Ratings[Column]);
      // An assert rather than an expect, because the row loop below indexes Percent by the rows
      // returned and must not run past it.
      ASSERT_EQ(Limits.size(), Case.Percent.size()) << Case.Ratings[Column];
      for (std::size_t Row = 0; Row < Limits.size(); ++Row)
        EXPECT_EQ(Limits[Row].Percent, Case.Percent[Row][Column])
            << Limits[Row].Name << " at " << Case.Ratings[Column];
    }
  }
  // Classes come lowest first, so front is IE1 and back is IE4 in the 50 Hz table.
  const std::vector<TClassLimit> Iec = EfficiencyClassLimits(TEfficiencyClassTable::Iec50Hz, 37);
  EXPECT_EQ(Iec.front().Name, "IE1");
  EXPECT_EQ(Iec.back().Name, "IE4");
  // The NEMA tables hold a single class each, so front is that class.
  EXPECT_EQ(EfficiencyClassLimits(TEfficiencyClassTable::NemaPremiumOpen60Hz, 50).front().Name,
            "NEMA Premium");
}

// A rating between two listed sizes takes the value of the nearer size, and the exact midpoint
// goes to the smaller one. Outside the listed range no class applies and the list is empty.
TEST(EfficiencyClassTest, RatingsBetweenSizesFollowTheMidpointRule) {
  struct TCase {
    TEfficiencyClassTable Table;
    double Rating;
    double FirstClassPercent;  // 0: no table value
  };
  const TCase Cases[] = {
      {TEfficiencyClassTable::Iec50Hz, 41, 91.2},      // up to the midpoint of 37 and 45: the 37 kW value
      {TEfficiencyClassTable::Iec50Hz, 41.1, 91.7},    // above it: the 45 kW value
      {TEfficiencyClassTable::Iec50Hz, 37.285, 91.2},  // 50 HP in kW
      {TEfficiencyClassTable::Iec50Hz, 7.457, 86.0},   // 10 HP in kW, just below 7.5
      {TEfficiencyClassTable::Iec50Hz, 0.55, 0},       // below the smallest listed size
      {TEfficiencyClassTable::Iec50Hz, 200, 0},        // above the largest
      {TEfficiencyClassTable::NemaPremiumEnclosed60Hz, 6.25, 89.5},
      {TEfficiencyClassTable::NemaPremiumEnclosed60Hz, 6.3, 91.7},
      {TEfficiencyClassTable::NemaPremiumEnclosed60Hz, 250, 0},
  };
  for (const TCase& Case : Cases) {
    const std::vector<TClassLimit> Limits = EfficiencyClassLimits(Case.Table, Case.Rating);
    // An empty list is mapped to 0, so out-of-range ratings share the same comparison as the
    // others.
    EXPECT_EQ(Limits.empty() ? 0 : Limits.front().Percent, Case.FirstClassPercent) << Case.Rating;
  }
}

// EfficiencyClassText compares a float percent with the 50 Hz classes at the given kilowatts and
// names the highest class reached. A value equal to a limit counts as meeting it.
TEST(EfficiencyClassTest, NamesTheHighestClassMet) {
  struct TCase {
    float Efficiency;
    double Kilowatts;
    const char* Text;
  };
  // At 37 kW the limits are 91.2, 92.7, 93.9 and 95.2, so 94.0 meets only IE3 and 91.1 falls below
  // IE1. At 7.457 kW the 7.5 kW column applies, with an IE1 limit of 86.0. At 500 kW, beyond the
  // table, the text is empty.
  const TCase Cases[] = {
      {93.9f, 37, "meets IE3"},    {94.0f, 37, "meets IE3"}, {95.2f, 37, "meets IE4"},
      {92.7f, 37, "meets IE2"},    {91.2f, 37, "meets IE1"}, {91.1f, 37, "below IE1"},
      {86.0f, 7.457, "meets IE1"}, {95.0f, 500, ""},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(EfficiencyClassText(Case.Efficiency, Case.Kilowatts), Case.Text) << Case.Efficiency;
}

}  // namespace
