#include "calc/CalcNumberText.h"
#include "tests/calc/LocaleText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

TEST(CalcNumberText, FormatsWithGroupingAndRoundsTiesAwayFromZero) {
  struct Case {
    double Value;
    int Decimals;
    QString English;
  };
  const Case cases[] = {
      {1800.0, 2, u"1,800.00"_s},
      {1234567.891, 2, u"1,234,567.89"_s},
      {999.999, 2, u"1,000.00"_s},
      {0.125, 2, u"0.13"_s},  // exact binary tie
      {0.375, 2, u"0.38"_s},
      {-0.125, 2, u"-0.13"_s},
      {2.5, 0, u"3"_s},
      {1.005, 2, u"1.00"_s},   // binary value lies below the tie
      {-0.001, 2, u"0.00"_s},  // no "-0.00"
      {-0.4, 0, u"0"_s},
      {-1234.5, 2, u"-1,234.50"_s},
      {4.0, 0, u"4"_s},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatCalcNumber(c.Value, c.Decimals), LocaleText(c.English)) << c.Value << " / " << c.Decimals;
}

TEST(CalcNumberText, ReadsDisplayTextAndCountsAnythingElseAsZero) {
  EXPECT_DOUBLE_EQ(ReadCalcNumber(LocaleText(u"1,800.50"_s)), 1800.5);
  EXPECT_DOUBLE_EQ(ReadCalcNumber(LocaleText(u" 95 "_s)), 95.0);
  EXPECT_DOUBLE_EQ(ReadCalcNumber(LocaleText(u".5"_s)), 0.5);
  EXPECT_DOUBLE_EQ(ReadCalcNumber(u""_s), 0.0);
  EXPECT_DOUBLE_EQ(ReadCalcNumber(u"abc"_s), 0.0);
  EXPECT_DOUBLE_EQ(ReadCalcNumber(LocaleText(u"1.2.3"_s)), 0.0);
}
