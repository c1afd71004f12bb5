#pragma once
// Numbers of the formula calculators in display form: the system locale's decimal and
// thousands separators, grouping in the integer part.

#include <QChar>
#include <QString>

struct TCalcSeparators {
  QChar Decimal;
  QChar Thousand;
};

// The separators of the system locale; "." and "," when the locale gives the same
// character for both.
TCalcSeparators CalcSeparators();

// `Value` with `Decimals` decimals and thousands grouping. Exact binary ties round away
// from zero (0.125 -> 0.13); a value that rounds to zero carries no sign.
QString FormatCalcNumber(double Value, int Decimals);

// The number in `Text`: blanks around it and thousands separators are ignored, the
// decimal separator is the locale's. Text that is not a number reads as 0.
double ReadCalcNumber(const QString& Text);
