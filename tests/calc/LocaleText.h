#pragma once
// Expected texts are written in English form ("1,800.00"); this turns them into the
// separators of the locale the tests run under.

#include "calc/CalcNumberText.h"

#include <QString>

inline QString LocaleText(const QString& english) {
  const TCalcSeparators separators = CalcSeparators();
  QString text;
  for (const QChar c : english) text += c == u',' ? separators.Thousand : c == u'.' ? separators.Decimal : c;
  return text;
}
