#pragma once
// The input fields and calculators that both formula dialogs share, and the values the
// dialogs remember while the program runs.

#include "calc/Formulas.h"

#include <QStringView>

#include <array>
#include <cstddef>

// The calculators, in the order of their pages and groups.
enum class TFormulaCalculator {
  Fan,
  Pump,
  Rotating,
  Linear,
  TorqueFromPower,
  TorqueFromForce,
  AverageTorque,
  SynchronousSpeed,
  Slip,
  Resistance,
  Current,
  Voltage,
  ThreePhase,
};
inline constexpr std::size_t kFormulaCalculatorCount = 13;

// The input fields, named as their controls, in the order of their calculators.
enum class TFormulaField {
  F1,
  FANPRESS,
  FANEFF1,
  GPM,
  PUMPPRES,
  GRAVITY1,
  PUMPEFF1,
  TRQ1,
  SPEED1,
  TRQ2,
  VELO,
  HP1,
  SPEED2,
  FORCE1,
  RAD,
  FLT,
  BDT,
  LRT,
  FREQ,
  POLES,
  SYNCSPEED,
  FULLSPEED,
  VOLTS,
  AMPS,
  VOLTS2,
  RES1,
  AMPS2,
  RES2,
  VOLT5,
  CURR5,
  HP5,
  PF5,
  EFF5,
};
inline constexpr std::size_t kFormulaFieldCount = 33;

struct TFormulaFieldInfo {
  QStringView Name;     // objectName of the field
  QStringView Caption;  // the label in front of it
  TFormulaCalculator Calculator;
  int MaxLength;  // characters the user may type
  int Decimals;   // decimals the field is shown with
};

struct TFormulaCalculatorInfo {
  QStringView ResultName;  // objectName of the result label
  QStringView GroupCaption;
  int Page;  // 0-based page of the dialog
};

const TFormulaFieldInfo& FormulaFieldInfo(TFormulaField Field);
const TFormulaCalculatorInfo& FormulaCalculatorInfo(TFormulaCalculator Calculator);
// The order in which showing a dialog runs the calculators.
const std::array<TFormulaCalculator, kFormulaCalculatorCount>& FormulaShowOrder();

// The fields whose value is a fraction kept within 0.1..1 (efficiencies, power factor).
bool IsFractionField(TFormulaField Field);

inline constexpr std::size_t Index(TFormulaField Field) {
  return static_cast<std::size_t>(Field);
}
inline constexpr std::size_t Index(TFormulaCalculator Calculator) {
  return static_cast<std::size_t>(Calculator);
}

using TFormulaValues = std::array<double, kFormulaFieldCount>;

// What a dialog remembers between showings: every input value, the pressure unit of
// the fan and of the pump calculator, and the three-phase selection (list indexes).
struct TFormulaMemory {
  TFormulaValues Values{};
  int FanPressureUnit = 0;
  int PumpPressureUnit = 0;
  int AcSelection = 0;

  double& operator[](TFormulaField Field) { return Values[Index(Field)]; }
  double operator[](TFormulaField Field) const { return Values[Index(Field)]; }
};

TFormulaMemory EnglishFormulaDefaults();
TFormulaMemory MetricFormulaDefaults();
