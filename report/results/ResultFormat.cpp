// Result texts.
#include "report/results/ResultFormat.h"

#include <cmath>

#include "model/Shared.h"

using namespace Qt::StringLiterals;

namespace {

// The most decimals an input is shown with.
constexpr int MaximumInputDecimals = 3;

}  // namespace

QString FormatNumber(double Value, int Decimals) {
  return QString::fromStdString(NumberToText(Value, 0, Decimals, NumberTextLocale));
}

QString FormatN(double Value, const QString& Prefix, const QString& Unit) {
  // An input shows the decimals it holds (50.04 HP is not shown as 50.0 HP): at least one
  // when it has a fraction.
  const bool HasFraction = std::isfinite(Value) && std::trunc(Value) != Value;
  QString Text = FormatNumber(Value, HasFraction ? DecimalsNeeded(Value, 1, MaximumInputDecimals) : 0);
  if (!Prefix.isEmpty()) Text = Prefix + u' ' + Text;
  if (!Unit.isEmpty()) Text += u' ' + Unit;
  return Text;
}

QString FormatMoney(double Value, const QString& Currency) {
  return Currency + u' ' + FormatNumber(Value, 0);
}

QString FormatMoney2(double Value, const QString& Currency) {
  // A rate is shown with the decimals it holds: 0.092 per kWh is not shown as 0.09.
  return Currency + u' ' + FormatNumber(Value, DecimalsNeeded(Value, Value > 0 && Value < 1 ? 2 : 0, 4));
}

QString FormatHours(double Value) {
  return FormatNumber(Value, 0) + u" Hours"_s;
}

QString FormatMark(double Value) {
  const double Magnitude = std::fabs(Value);
  QString Text = FormatNumber(Value, Magnitude >= 100 ? 0 : Magnitude >= 10 ? 1 : 2);
  const QString Decimal = QString::fromStdString(DecimalSeparator());
  const qsizetype Point = Text.lastIndexOf(Decimal);
  if (Point < 0) return Text;
  qsizetype End = Text.size();
  while (End > Point + Decimal.size() && Text[End - 1] == u'0') --End;
  if (End == Point + Decimal.size()) End = Point;
  Text.truncate(End);
  return Text == u"-0"_s ? u"0"_s : Text;
}

TUnitChoice EnergyUnit(double PresentValue, bool AutoPowerUnit) {
  if (AutoPowerUnit && PresentValue > 1000) return {1000, u" MWh"_s};
  return {1, u" kWh"_s};
}

TUnitChoice WeightUnit(double PresentValue, double TonThreshold, const QString& WeightWord,
                       const QString& TonWord) {
  if (PresentValue > TonThreshold) return {TonThreshold, TonWord};
  return {1, WeightWord};
}

namespace {
// The divided value; no division when the divisor is exactly 1.
double Divided(double Value, double Divisor) {
  return Divisor == 1 ? Value : Value / Divisor;
}
}  // namespace

QString FormatEnergy(double Value, const TUnitChoice& Unit) {
  return FormatNumber(Divided(Value, Unit.Divisor), 0) + Unit.Unit;
}

QString FormatWeight(double Value, const TUnitChoice& Unit) {
  return FormatNumber(Divided(Value, Unit.Divisor), 2) + u' ' + Unit.Unit;
}

TPaybackText PaybackText(double Years) {
  const QColor Blue(Qt::blue);
  if (std::isinf(Years) && Years > 0) return {u"Never"_s, QColor(Qt::red)};
  if (Years == 6) return {u"> 5 Years"_s, Blue};
  if (Years == 0) return {u"Immediately"_s, Blue};
  return {FormatNumber(Years, 3) + u" Years"_s, Blue};
}

QString RebateIntervalWord(std::uint16_t Interval) {
  return Interval == 1 ? u"One-time"_s : u"Yearly"_s;
}

QString UtilityRebateText(const QString& Currency, double Value, std::uint16_t Interval) {
  return FormatN(Value, Currency, RebateIntervalWord(Interval));
}

QString MotorPowerRebateText(const QString& Currency, double Value, std::int32_t Per,
                             const QString& PowerWord, std::uint16_t Interval) {
  const QString PerWhat = Per == 0 ? PowerWord : u"system"_s;
  return FormatN(Value, Currency, u"per "_s + PerWhat + u"; "_s + RebateIntervalWord(Interval));
}

QString Co2Sentence(const QString& SourceName, double Co2PerKwh, const QString& WeightWord) {
  return u"Carbon Dioxide (CO2) savings estimation based on electricity produced from %1 at %2 %3 of CO2 per kWh"_s
      .arg(SourceName, FormatNumber(Co2PerKwh, 3), WeightWord);
}
