// Power, length and weight units.
#include <gtest/gtest.h>

#include <cmath>

#include "model/UnitConversion.h"
#include "tests/model/ModelTestSupport.h"

namespace {

using UnitConversionTest = ModelTest;

TEST_F(UnitConversionTest, HorsepowerFactorFollowsTheCompatibilityMode) {
  EXPECT_DOUBLE_EQ(HorsepowerToKilowatts(10), 7.457);
  EXPECT_DOUBLE_EQ(KilowattsToHorsepower(7.457), 10);
  Project->SetCompatibilityMode(bcmVeltrak);
  EXPECT_DOUBLE_EQ(HorsepowerToKilowatts(10), 7.46);
  EXPECT_DOUBLE_EQ(KilowattsToHorsepower(7.46), 10);
  EXPECT_DOUBLE_EQ(HorsepowerToKilowatts(10, 4), 7.457);
  EXPECT_DOUBLE_EQ(HorsepowerToKilowatts(10, 2), 7.46);
}

TEST(UnitWordsTest, RecogniseWholeWordsWithoutRegardToCase) {
  EXPECT_TRUE(IsKilowattUnit("KW"));
  EXPECT_TRUE(IsKilowattUnit("Kilowatts"));
  EXPECT_FALSE(IsKilowattUnit("kws"));
  EXPECT_FALSE(IsKilowattUnit(" kw"));
  EXPECT_TRUE(IsHorsepowerUnit("HorsePower"));
  EXPECT_TRUE(IsInchUnit("\""));
  EXPECT_TRUE(IsInchUnit("Inches"));
  EXPECT_TRUE(IsMillimeterUnit("MM"));
  EXPECT_TRUE(IsKilogramUnit("Kilograms"));
  EXPECT_TRUE(IsPoundUnit("LBS"));
  EXPECT_FALSE(IsPoundUnit("kg"));
}

TEST(UnitConversionsTest, LengthAndWeightUseTheInternationalDefinitions) {
  EXPECT_DOUBLE_EQ(InchesToMillimeters(1), 25.4);
  EXPECT_DOUBLE_EQ(MillimetersToInches(254), 10);
  EXPECT_DOUBLE_EQ(PoundsToKilograms(1), 0.45359237);
  EXPECT_DOUBLE_EQ(KilogramsToPounds(0.45359237), 1);
}

TEST(UnitConversionsTest, SafeDivideGivesNaNThatPropagates) {
  EXPECT_DOUBLE_EQ(SafeDivide(3, 2), 1.5);
  const double Quotient = SafeDivide(3, 0);
  EXPECT_TRUE(std::isnan(Quotient));
  EXPECT_TRUE(std::isnan(Quotient * 12 * 5));
}

}  // namespace
