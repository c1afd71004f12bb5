#include "calc/CalcNumberText.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A value exactly halfway between two results of `Decimals` decimals is an odd multiple
// of 2^-(Decimals+1); moving it one step away from zero makes the conversion round it
// away from zero, whatever its own rule for ties.
double TiesAwayFromZero(double Value, int Decimals) {
  const double scaled = std::ldexp(Value, Decimals + 1);
  if (std::isfinite(scaled) && scaled == std::trunc(scaled) && std::fmod(std::fabs(scaled), 2.0) == 1.0)
    return std::nextafter(Value, Value > 0 ? std::numeric_limits<double>::infinity()
                                           : -std::numeric_limits<double>::infinity());
  return Value;
}

QString GroupThousands(const QString& digits, QChar separator) {
  QString grouped;
  const qsizetype count = digits.size();
  for (qsizetype i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) grouped += separator;
    grouped += digits.at(i);
  }
  return grouped;
}

}  // namespace

TCalcSeparators CalcSeparators() {
  const QLocale locale = QLocale::system();
  const QString decimal = locale.decimalPoint();
  const QString thousand = locale.groupSeparator();
  if (decimal.size() != 1 || thousand.size() != 1 || decimal == thousand) return {u'.', u','};
  return {decimal.at(0), thousand.at(0)};
}

QString FormatCalcNumber(double Value, int Decimals) {
  // Plain text first ("-1234.57"), then the locale's separators.
  QString plain = QString::number(TiesAwayFromZero(Value, Decimals), 'f', Decimals);
  if (!std::isfinite(Value)) return plain;
  const bool negative = plain.startsWith(u'-');
  if (negative) plain.remove(0, 1);
  const qsizetype point = plain.indexOf(u'.');
  const QString integerPart = point < 0 ? plain : plain.left(point);
  const QString fraction = point < 0 ? QString() : plain.mid(point + 1);

  const TCalcSeparators separators = CalcSeparators();
  QString text = GroupThousands(integerPart, separators.Thousand);
  if (!fraction.isEmpty()) text += separators.Decimal + fraction;
  const bool allZero =
      std::all_of(plain.cbegin(), plain.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
  return negative && !allZero ? u'-' + text : text;
}

double ReadCalcNumber(const QString& Text) {
  const TCalcSeparators separators = CalcSeparators();
  QString plain = Text.trimmed();
  plain.remove(separators.Thousand);
  plain.replace(separators.Decimal, u'.');
  bool ok = false;
  const double value = QLocale::c().toDouble(plain, &ok);
  return ok ? value : 0.0;
}
