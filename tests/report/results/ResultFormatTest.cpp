// Result texts: number formats, unit choices, payback words and rebate sentences.
#include <gtest/gtest.h>

#include <limits>

#include "model/Shared.h"
#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

// Puts other separators in force for one test and restores "." and "," afterwards.
struct TSeparatorScope {
  TSeparatorScope(const char* Decimal, const char* Thousand) { SetNumberSeparators(Decimal, Thousand); }
  ~TSeparatorScope() { SetNumberSeparators(".", ","); }
};

TEST(ResultFormat, NumberFormats) {
  struct TCase {
    QString Actual;
    QString Expected;
  };
  const QList<TCase> Cases{
      {FormatMoney(12345.4, u"$"_s), u"$ 12,345"_s},
      {FormatMoney(-1197.4, u"$"_s), u"$ -1,197"_s},
      {FormatMoney(-0.4, u"$"_s), u"$ 0"_s},
      {FormatMoney(2.5, u"\u20AC"_s), u"\u20AC 3"_s},
      // A rate keeps its own decimals: 0.092 per kWh is not shown as 0.09.
      {FormatMoney2(0.085, u"$"_s), u"$ 0.085"_s},
      {FormatMoney2(0.092f, u"$"_s), u"$ 0.092"_s},
      {FormatMoney2(1.25, u"$"_s), u"$ 1.25"_s},
      {FormatMoney2(12.5f, u"$"_s), u"$ 12.5"_s},
      {FormatMoney2(3, u"$"_s), u"$ 3"_s},
      {FormatMoney2(0, u"$"_s), u"$ 0"_s},
      {FormatMoney2(0.1f, u"$"_s), u"$ 0.10"_s},
      {FormatN(95.4f, {}, u"%"_s), u"95.4 %"_s},
      {FormatN(86.0f, {}, u"%"_s), u"86 %"_s},
      {FormatN(2), u"2"_s},
      // An input shows the decimals it holds, up to three.
      {FormatN(50.04f, {}, u"HP"_s), u"50.04 HP"_s},
      {FormatN(0.2685f, {}, u"HP"_s), u"0.269 HP"_s},
      {FormatN(1250.5, {}, u"Hours"_s), u"1,250.5 Hours"_s},
      {FormatHours(8760), u"8,760 Hours"_s},
      {UtilityRebateText(u"$"_s, 0, 1), u"$ 0 One-time"_s},
      {UtilityRebateText(u"$"_s, 500, 0), u"$ 500 Yearly"_s},
      {MotorPowerRebateText(u"$"_s, 12.5, 0, u"HP"_s, 0), u"$ 12.5 per HP; Yearly"_s},
      {MotorPowerRebateText(u"$"_s, 10.04f, 0, u"HP"_s, 1), u"$ 10.04 per HP; One-time"_s},
      {MotorPowerRebateText(u"$"_s, 250, 1, u"kW"_s, 1), u"$ 250 per system; One-time"_s},
      {FormatMark(1234.5), u"1,235"_s},
      {FormatMark(12.25), u"12.3"_s},
      {FormatMark(1.5), u"1.5"_s},
      {FormatMark(100), u"100"_s},
      {FormatMark(-0.0001), u"0"_s},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(Case.Actual, Case.Expected);
}

TEST(ResultFormat, SeparatorsInForce) {
  const TSeparatorScope Scope(",", ".");
  EXPECT_EQ(FormatMoney(12345, u"$"_s), u"$ 12.345"_s);
  EXPECT_EQ(PaybackText(2.5).Text, u"2,500 Years"_s);
  EXPECT_EQ(FormatWeight(4500, {2000, u"Ton(s)"_s}), u"2,25 Ton(s)"_s);
  EXPECT_EQ(FormatMark(12.25), u"12,3"_s);
}

TEST(ResultFormat, EnergyUnitChoice) {
  struct TCase {
    double Present;
    bool Auto;
    double Value;
    QString Expected;
  };
  const QList<TCase> Cases{
      {1000, true, 1000, u"1,000 kWh"_s},         // exactly 1000 stays kWh
      {1000.5, true, 388829.3, u"389 MWh"_s},     // above 1000 with the option on
      {5.0e6, false, 5.0e6, u"5,000,000 kWh"_s},  // option off: kWh however large
      {1500, true, 800, u"1 MWh"_s},              // the group follows the present value
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(FormatEnergy(Case.Value, EnergyUnit(Case.Present, Case.Auto)), Case.Expected) << Case.Present;
}

TEST(ResultFormat, WeightUnitChoice) {
  struct TCase {
    double Present;
    double Threshold;
    double Value;
    QString Expected;
  };
  const QList<TCase> Cases{
      {2000, 2000, 2000, u"2,000.00 lbs"_s},   // exactly 2000 lb stays in lbs
      {2000.1, 2000, 4500, u"2.25 Ton(s)"_s},  // above: tons with two decimals
      {1000, 1000, 1000, u"1,000.00 kg"_s},    // metric limit 1000 kg
      {1500, 1000, 1500, u"1.50 Ton(s)"_s},
  };
  for (const TCase& Case : Cases) {
    const QString Word = Case.Threshold == 1000 ? u"kg"_s : u"lbs"_s;
    EXPECT_EQ(FormatWeight(Case.Value, WeightUnit(Case.Present, Case.Threshold, Word, u"Ton(s)"_s)),
              Case.Expected);
  }
}

TEST(ResultFormat, PaybackWordsAndColours) {
  struct TCase {
    double Years;
    QString Text;
    QColor Colour;
  };
  const QList<TCase> Cases{
      {0, u"Immediately"_s, QColor(Qt::blue)},
      {6, u"> 5 Years"_s, QColor(Qt::blue)},
      {std::numeric_limits<double>::infinity(), u"Never"_s, QColor(Qt::red)},
      {2.5, u"2.500 Years"_s, QColor(Qt::blue)},
      {1.2913255, u"1.291 Years"_s, QColor(Qt::blue)},
  };
  for (const TCase& Case : Cases) {
    const TPaybackText Text = PaybackText(Case.Years);
    EXPECT_EQ(Text.Text, Case.Text);
    EXPECT_EQ(Text.Colour, Case.Colour) << Case.Text.toStdString();
  }
}

}  // namespace
