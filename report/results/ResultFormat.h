// Every result text is produced here: numbers in the display form (separators in force, grouping,
// rounding half away from zero, never "-0"), money, energy and weight with their unit choices,
// hours, payback words and the rebate sentences.
#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// The number in the display form with exactly Decimals decimals.
QString FormatNumber(double Value, int Decimals);
// Format N: no decimals for a whole number, otherwise the decimals the value holds (one at
// least, three at most); prefix, number and unit joined by single blanks, an empty prefix or
// unit left out.
QString FormatN(double Value, const QString& Prefix = {}, const QString& Unit = {});
// Format M: "$ 12,345", "$ -1,197".
QString FormatMoney(double Value, const QString& Currency);
// Format M2, a rate: as M, with the decimals the value holds (four at most), two at least when
// it lies strictly between 0 and 1 ("$ 0.10", "$ 0.092", "$ 12.5").
QString FormatMoney2(double Value, const QString& Currency);
// Format H: whole hours followed by " Hours".
QString FormatHours(double Value);
// The value marks of the charts: no decimals from 100 on, one from 10, else two; trailing
// zeros dropped.
QString FormatMark(double Value);

// A divisor and the unit text that follows a divided value.
struct TUnitChoice {
  double Divisor = 1;
  QString Unit;
};
// Energy group: " kWh", or " MWh" with divisor 1000 when the option is on and the present value
// exceeds 1000.
TUnitChoice EnergyUnit(double PresentValue, bool AutoPowerUnit);
// Weight group: the weight word, or the ton word with the threshold as divisor when the present
// value exceeds the threshold (independent of the automatic power unit option).
TUnitChoice WeightUnit(double PresentValue, double TonThreshold, const QString& WeightWord,
                       const QString& TonWord);
// Format E / EP: whole number of the divided value followed by the unit (" kWh").
QString FormatEnergy(double Value, const TUnitChoice& Unit);
// Format W / WP: two decimals of the divided value, one blank, the unit word.
QString FormatWeight(double Value, const TUnitChoice& Unit);

// Format P: "Never" (red) for an infinite time, "> 5 Years" for 6 (the marker of a payback
// beyond five years), "Immediately" for 0, otherwise three decimals and " Years"; all but "Never"
// in blue.
struct TPaybackText {
  QString Text;
  QColor Colour;
};
TPaybackText PaybackText(double Years);

// "One-time" for interval 1, "Yearly" otherwise.
QString RebateIntervalWord(std::uint16_t Interval);
// Slot 96: "$ 0 One-time".
QString UtilityRebateText(const QString& Currency, double Value, std::uint16_t Interval);
// Slot 97: "$ 12.5 per HP; Yearly" (per 0: the power word; otherwise "system").
QString MotorPowerRebateText(const QString& Currency, double Value, std::int32_t Per,
                             const QString& PowerWord, std::uint16_t Interval);
// Slot 3.
QString Co2Sentence(const QString& SourceName, double Co2PerKwh, const QString& WeightWord);
