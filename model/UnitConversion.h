// Power, length and weight units: conversions and the unit words recognised in catalogue texts.
#pragma once

#include <cstdint>
#include <string_view>

// kW per HP: Precision 4 selects 0.7457, any other value 0.746.
double HorsepowerToKilowatts(double Value, std::int32_t Precision);
double KilowattsToHorsepower(double Value, std::int32_t Precision);

// Each test compares the whole text with its words without regard to case.
bool IsHorsepowerUnit(std::string_view Text);
bool IsKilowattUnit(std::string_view Text);
bool IsInchUnit(std::string_view Text);
bool IsMillimeterUnit(std::string_view Text);
bool IsKilogramUnit(std::string_view Text);
bool IsPoundUnit(std::string_view Text);

double InchesToMillimeters(double Value);
double MillimetersToInches(double Value);
double KilogramsToPounds(double Value);
double PoundsToKilograms(double Value);

// Numerator / Denominator, or a quiet NaN when Denominator is 0.
double SafeDivide(double Numerator, double Denominator);
