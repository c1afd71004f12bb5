#pragma once
// A number of the JSON that wattlore-cli prints, or the contract's text for a value that is
// not finite ("NaN", "Infinity", "-Infinity").

#include <QJsonValue>
#include <QString>

#include <cmath>

inline QJsonValue JsonNumber(double value) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  return value;
}
