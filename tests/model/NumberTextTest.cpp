// Number <-> text in the file and display forms, and the separators in force.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/EnergyHelper.h"
#include "model/Shared.h"

namespace {

// Set-up and tear-down both force the file-style separators, because the cases change the
// separators in force and those outlast a single test.
class NumberTextTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberSeparators(".", ","); }
  void TearDown() override { SetNumberSeparators(".", ","); }
};

// Options picks the file form (NumberTextInvariant) or the display form (NumberTextLocale).
// Decimal and Thousand are made the separators in force before the case runs, and a Width of 0
// adds no padding.
struct TRealFormatCase {
  double Value;
  int Width;
  int Decimals;
  std::uint8_t Options;
  const char* Decimal;
  const char* Thousand;
  const char* Expected;
};

// The invariant cases show that the file form ignores the separators in force: the decimal point
// stays "." and no grouping is added, even while "," is the decimal separator.
TEST_F(NumberTextTest, FormatsRealsRoundingHalfAwayFromZero) {
  const TRealFormatCase Cases[] = {
      {2.5, 0, 3, NumberTextInvariant, ",", ".", "2.500"},
      {2.5, 0, 3, NumberTextLocale, ",", ".", "2,500"},
      {1234567.891, 0, 2, NumberTextLocale, ".", ",", "1,234,567.89"},
      {1234567.891, 0, 2, NumberTextInvariant, ".", ",", "1234567.89"},
      {1234567.891, 0, 2, NumberTextLocale, ",", ".", "1.234.567,89"},
      {0.125, 0, 2, NumberTextInvariant, ".", ",", "0.13"},  // an exact binary tie goes up
      {2.675, 0, 2, NumberTextInvariant, ".", ",", "2.67"},  // stored just below the tie
      {0.5, 0, 0, NumberTextInvariant, ".", ",", "1"},
      {-2.5, 0, 0, NumberTextInvariant, ".", ",", "-3"},
      {-0.004, 0, 2, NumberTextInvariant, ".", ",", "0.00"},  // never "-0.00"
      {-0.4, 0, 0, NumberTextLocale, ".", ",", "0"},
      {-1197.4, 0, 0, NumberTextLocale, ".", ",", "-1,197"},
      {99.5, 0, 0, NumberTextLocale, ".", ",", "100"},
      {999999.5, 0, 0, NumberTextLocale, ".", ",", "1,000,000"},
      {5, 8, 2, NumberTextInvariant, ".", ",", "    5.00"},
      {5000, 7, 0, NumberTextLocale, ".", ",", "  5,000"},
      {-123.456, 0, 1, NumberTextLocale, ".", ",", "-123.5"},
      {1234.5, 0, 0, NumberTextLocale, ".", "\u00A0", "1\u00A0235"},
      {1234.5, 7, 1, NumberTextLocale, ".", "\u00A0", "1\u00A0234.5"},  // width counts characters
      {std::numeric_limits<double>::quiet_NaN(), 0, 2, NumberTextInvariant, ".", ",", "NAN"},
  };
  // Each case sets its own separators, so the order of the cases does not matter.
  for (const TRealFormatCase& Case : Cases) {
    SetNumberSeparators(Case.Decimal, Case.Thousand);
    EXPECT_EQ(NumberToText(Case.Value, Case.Width, Case.Decimals, Case.Options), Case.Expected)
        << Case.Value << " with " << Case.Decimals << " decimals";
  }
}

TEST_F(NumberTextTest, FormatsFloatsAndWholeNumbers) {
  EXPECT_EQ(NumberToText(0.1f, 0, 3, NumberTextInvariant), "0.100");
  EXPECT_EQ(NumberToText(95.4f, 0, 1, NumberTextInvariant), "95.4");
  EXPECT_EQ(NumberToText(0.705f, 0, 3, NumberTextLocale), "0.705");
  // Whole-number overloads ignore the decimals argument: -1234567 with 2 decimals gets no fraction
  // part, and only the display form groups the thousands.
  EXPECT_EQ(NumberToText(std::int32_t{-1234567}, 0, 2, NumberTextLocale), "-1,234,567");
  EXPECT_EQ(NumberToText(std::int32_t{-1234567}, 0, 2, NumberTextInvariant), "-1234567");
  // Width pads whole numbers too: 5000 in six places gets two leading blanks.
  EXPECT_EQ(NumberToText(std::uint16_t{5000}, 6, 0, NumberTextInvariant), "  5000");
  EXPECT_EQ(NumberToText(std::uint8_t{255}, 0, 0, NumberTextLocale), "255");
}

struct TRealReadCase {
  const char* Text;
  std::uint8_t Options;
  const char* Decimal;
  const char* Thousand;
  double Expected;
};

// Any text that is not a number in the selected form gives back the default, so -99 marks a failed
// read.
TEST_F(NumberTextTest, ReadsRealsOrGivesTheDefault) {
  constexpr double Default = -99;
  // Surrounding blanks, a sign, an exponent and a point with digits on one side only are accepted.
  // Trailing junk, a lone point, an exponent without digits, an out-of-range value and "inf" all
  // give the default.
  const TRealReadCase Cases[] = {
      {"1,234.5", NumberTextInvariant, ".", ",", Default},  // a comma is no part of a file number
      {"1,234.5", NumberTextLocale, ".", ",", 1234.5},
      {"1.234,5", NumberTextLocale, ",", ".", 1234.5},
      {" 1e3 ", NumberTextInvariant, ".", ",", 1000},
      {"2.5E-1", NumberTextInvariant, ".", ",", 0.25},
      {"-.5", NumberTextInvariant, ".", ",", -0.5},
      {"+2", NumberTextInvariant, ".", ",", 2},
      {"5.", NumberTextInvariant, ".", ",", 5},
      {"0.100", NumberTextInvariant, ".", ",", 0.1},
      {"abc", NumberTextInvariant, ".", ",", Default},
      {"", NumberTextInvariant, ".", ",", Default},
      {"   ", NumberTextLocale, ".", ",", Default},
      {".", NumberTextInvariant, ".", ",", Default},
      {"1.5x", NumberTextInvariant, ".", ",", Default},
      {"1e", NumberTextInvariant, ".", ",", Default},
      {"1 000", NumberTextInvariant, ".", ",", Default},
      {"1e999", NumberTextInvariant, ".", ",", Default},
      {"2,5", NumberTextLocale, ".", ",", 25},  // the thousands separator is removed wherever it stands
      {"inf", NumberTextInvariant, ".", ",", Default},
  };
  for (const TRealReadCase& Case : Cases) {
    SetNumberSeparators(Case.Decimal, Case.Thousand);
    // An exact comparison: the reader must yield the same double as the literal, so "0.100" must
    // give exactly 0.1.
    EXPECT_EQ(TextToReal(Case.Text, Case.Options, Default), Case.Expected) << '"' << Case.Text << '"';
  }
}

// The float overload rejects values that fit a double but not a float, so 1e39 gives the default
// 1.0f.
TEST_F(NumberTextTest, ReadsFloatsWithinTheirRange) {
  EXPECT_EQ(TextToReal("0.705", NumberTextInvariant, 1.0f), 0.705f);
  EXPECT_EQ(TextToReal("1e39", NumberTextInvariant, 1.0f), 1.0f);
}

TEST_F(NumberTextTest, ReadsWholeNumbersOrGivesTheDefault) {
  // Each integer reader keeps to its own type's range. Eleven digits fail for 32 bits but pass for
  // 64, and the word reader takes 0 to 65535 and nothing negative.
  EXPECT_EQ(TextToInteger(" 42 ", -1, NumberTextInvariant), 42);
  EXPECT_EQ(TextToInteger("-7", -1, NumberTextInvariant), -7);
  EXPECT_EQ(TextToInteger("4.2", -1, NumberTextInvariant), -1);
  EXPECT_EQ(TextToInteger("99999999999", -1, NumberTextInvariant), -1);
  // As with reals, a thousands separator is accepted only in the display form.
  EXPECT_EQ(TextToInteger("1,000", -1, NumberTextLocale), 1000);
  EXPECT_EQ(TextToInteger("1,000", -1, NumberTextInvariant), -1);
  EXPECT_EQ(TextToInt64("99999999999", -1, NumberTextInvariant), 99999999999);
  EXPECT_EQ(TextToWord("65535", 7, NumberTextInvariant), 65535);
  EXPECT_EQ(TextToWord("65536", 7, NumberTextInvariant), 7);
  EXPECT_EQ(TextToWord("-1", 7, NumberTextInvariant), 7);
}

// RemoveThousandSeparators drops only the thousands separator in force and keeps the decimal
// comma; ToInvariantNumberText also turns that comma into the file point.
TEST_F(NumberTextTest, RewritesDisplayTextsAsFileTexts) {
  SetNumberSeparators(",", ".");
  EXPECT_EQ(RemoveThousandSeparators("1.234.567,5"), "1234567,5");
  EXPECT_EQ(ToInvariantNumberText("1.234.567,5"), "1234567.5");
  // With an empty thousands separator nothing is removed, so the blank in "1 234.5" stays.
  SetNumberSeparators(".", "");
  EXPECT_EQ(RemoveThousandSeparators("1 234.5"), "1 234.5");
}

// SetupNumberSeparators takes the locale's separators and makes them both the system separators
// and the ones in force.
TEST_F(NumberTextTest, SystemLocaleSeparatorsBecomeTheSeparatorsInForce) {
  SetupNumberSeparators(",", "\u00A0");
  EXPECT_EQ(DecimalSeparator(), ",");
  EXPECT_EQ(ThousandSeparator(), "\u00A0");
  EXPECT_EQ(SystemDecimalSeparator(), ",");
  EXPECT_EQ(NumberToText(1234.5, 0, 1, NumberTextLocale), "1\u00A0234,5");

  // A locale whose two separators are the same character would make numbers unreadable.
  SetupNumberSeparators(",", ",");
  // When the two separators are equal, the file pair "." and "," is used instead, for the
  // separators in force and the system ones alike.
  EXPECT_EQ(DecimalSeparator(), ".");
  EXPECT_EQ(ThousandSeparator(), ",");
  EXPECT_EQ(SystemDecimalSeparator(), ".");
  EXPECT_EQ(SystemThousandSeparator(), ",");
}

}  // namespace
