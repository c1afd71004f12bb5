/*
 * Keeps one in-memory set of life-cycle inputs for the program and turns it to and from the
 * key=value lines of its project-file section. LifeCycleSectionLines writes only the values that
 * differ from a default-constructed TLifeCycleInputs, in the invariant number form.
 * ReadLifeCycleSectionLine parses one line at a time back into a given set, checking each known
 * key against the range constants of TLifeCycleInputs through RangedNumber.
 */
#include "data/ProjectLifeCycleInputs.h"

#include "model/Shared.h"

#include <QStringList>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView PeriodKey = u"PERIOD";
constexpr QStringView DiscountKey = u"DISCOUNT";
constexpr QStringView EscalationKey = u"ESCALATION";
constexpr QStringView ThresholdKey = u"THRESHOLD";

// The value when the text is a finite number inside Minimum..Maximum, rounded to the kept
// decimals.
std::optional<double> RangedNumber(QStringView Text, double Minimum, double Maximum) {
  // A NaN fallback makes unreadable text fail the isfinite test below, so it is rejected just like
  // an out-of-range value.
  const double Value = TextToReal(Text.toString().toStdString(), NumberTextInvariant,
                                  std::numeric_limits<double>::quiet_NaN());
  if (!std::isfinite(Value) || Value < Minimum || Value > Maximum) return std::nullopt;
  // The range is checked before rounding; with two kept decimals 7.456 becomes 7.46.
  const double Scale = std::pow(10.0, LifeCycleDecimals);
  return std::round(Value * Scale) / Scale;
}

}  // namespace

TLifeCycleInputs& ProjectLifeCycleInputs() {
  static TLifeCycleInputs Inputs;
  return Inputs;
}

void ResetProjectLifeCycleInputs() {
  ProjectLifeCycleInputs() = TLifeCycleInputs{};
}

QString LifeCycleValueText(double Value, bool Invariant) {
  return QString::fromStdString(
      NumberToText(Value, 0, LifeCycleDecimals, Invariant ? NumberTextInvariant : NumberTextLocale));
}

QStringList LifeCycleSectionLines(const TLifeCycleInputs& Inputs) {
  const TLifeCycleInputs Defaults;
  QStringList Lines;
  // Plain inequality against the defaults decides, so a value equal to its default is left out and
  // a set of all defaults gives no lines.
  if (Inputs.periodYears != Defaults.periodYears)
    Lines << PeriodKey.toString() + u'=' + QString::number(Inputs.periodYears);
  if (Inputs.discountPercent != Defaults.discountPercent)
    Lines << DiscountKey.toString() + u'=' + LifeCycleValueText(Inputs.discountPercent, true);
  if (Inputs.escalationPercent != Defaults.escalationPercent)
    Lines << EscalationKey.toString() + u'=' + LifeCycleValueText(Inputs.escalationPercent, true);
  if (Inputs.thresholdYears != Defaults.thresholdYears)
    Lines << ThresholdKey.toString() + u'=' + LifeCycleValueText(Inputs.thresholdYears, true);
  return Lines;
}

bool ReadLifeCycleSectionLine(QStringView Trimmed, TLifeCycleInputs& Inputs) {
  const qsizetype Equals = Trimmed.indexOf(u'=');
  // A line without '=' is not a value line and is skipped without failing the read.
  if (Equals < 0) return true;
  // Keys match after trimming and upper-casing, so " period =15" is read as PERIOD.
  const QString Key = Trimmed.first(Equals).trimmed().toString().toUpper();
  const QStringView Value = Trimmed.mid(Equals + 1);
  using L = TLifeCycleInputs;
  if (Key == PeriodKey) {
    const auto Years = RangedNumber(Value, L::MinimumPeriodYears, L::MaximumPeriodYears);
    // The period must be whole after rounding: 15.5 is rejected, while 15.004 rounds to 15.00 and
    // is read as 15.
    if (!Years || *Years != std::floor(*Years)) return false;
    Inputs.periodYears = static_cast<int>(*Years);
  } else if (Key == DiscountKey) {
    const auto Percent = RangedNumber(Value, L::MinimumDiscountPercent, L::MaximumDiscountPercent);
    if (!Percent) return false;
    Inputs.discountPercent = *Percent;
  } else if (Key == EscalationKey) {
    const auto Percent = RangedNumber(Value, L::MinimumEscalationPercent, L::MaximumEscalationPercent);
    if (!Percent) return false;
    Inputs.escalationPercent = *Percent;
  } else if (Key == ThresholdKey) {
    const auto Years = RangedNumber(Value, L::MinimumThresholdYears, L::MaximumThresholdYears);
    if (!Years) return false;
    Inputs.thresholdYears = *Years;
  }
  return true;
}
