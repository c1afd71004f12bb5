/*
 * Converts power between horsepower and kilowatts, length between inches and millimetres and
 * weight between pounds and kilograms, and tells whether a unit text names one of these units.
 * Each unit test compares the whole text with a fixed word list and folds only ASCII capitals, so
 * a text with surrounding spaces or dots matches nothing. SafeDivide stands apart: it returns a
 * quiet NaN instead of dividing by zero.
 */
#include "model/UnitConversion.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Example: 10 HP gives 7.457 kW at precision 4, and 7.46 kW at any other precision, including 0.
double KilowattsPerHorsepower(std::int32_t Precision) {
  return Precision == 4 ? 0.7457 : 0.746;
}

bool SameTextIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t Index = 0; Index < A.size(); ++Index) {
    // Only A to Z are folded; every other byte, non-ASCII letters included, must match exactly.
    auto Lower = [](char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; };
    if (Lower(A[Index]) != Lower(B[Index])) return false;
  }
  return true;
}

bool MatchesAnyWord(std::string_view Text, std::initializer_list<std::string_view> Words) {
  for (std::string_view Word : Words)
    if (SameTextIgnoringCase(Text, Word)) return true;
  return false;
}

constexpr double MillimetersPerInch = 25.4;
constexpr double KilogramsPerPound = 0.45359237;

}  // namespace

double HorsepowerToKilowatts(double Value, std::int32_t Precision) {
  return Value * KilowattsPerHorsepower(Precision);
}
double KilowattsToHorsepower(double Value, std::int32_t Precision) {
  return Value / KilowattsPerHorsepower(Precision);
}

bool IsHorsepowerUnit(std::string_view Text) {
  return MatchesAnyWord(Text, {"hp", "horsepower"});
}
bool IsKilowattUnit(std::string_view Text) {
  return MatchesAnyWord(Text, {"kw", "kilowatt", "kilowatts"});
}
bool IsInchUnit(std::string_view Text) {
  // A lone double quote counts as inches, as in 12".
  return MatchesAnyWord(Text, {"\"", "in", "inch", "inches"});
}
bool IsMillimeterUnit(std::string_view Text) {
  return MatchesAnyWord(Text, {"mm", "millimeter", "millimeters"});
}
bool IsKilogramUnit(std::string_view Text) {
  return MatchesAnyWord(Text, {"kg", "kilogram", "kilograms"});
}
bool IsPoundUnit(std::string_view Text) {
  return MatchesAnyWord(Text, {"lb", "lbs", "pound", "pounds"});
}

double InchesToMillimeters(double Value) {
  return Value * MillimetersPerInch;
}
double MillimetersToInches(double Value) {
  return Value / MillimetersPerInch;
}
double KilogramsToPounds(double Value) {
  return Value / KilogramsPerPound;
}
double PoundsToKilograms(double Value) {
  return Value * KilogramsPerPound;
}

double SafeDivide(double Numerator, double Denominator) {
  return Denominator != 0 ? Numerator / Denominator : std::numeric_limits<double>::quiet_NaN();
}
