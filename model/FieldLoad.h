// A running motor's load from field readings: every method the readings allow side by side (input
// power solved against the part-load loss model, line current with the voltage correction, slip
// with the voltage correction), the one chosen and why, the averages and unbalances, the motor's
// input power, efficiency, power factor and shaft power at that load, and every warning. Pure
// functions: the estimate allocates only for its warnings and reads no global state; the texts
// are made on demand in the display number format.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/FieldMeasurements.h"

enum class TLoadMethod : std::int32_t { InputPower, LineCurrent, Slip };
inline constexpr int LoadMethodCount = 3;

// Why a method gave what it gave.
enum class TLoadMethodStatus : std::int32_t {
  Ran,
  NeedsReadings,      // a value it needs was not entered (Missing lists them)
  ImpossibleReading,  // a value it needs is impossible (see the warnings)
  SupplySideOfDrive,  // current and slip do not follow the motor ahead of a drive
  BelowNoLoadLosses,  // input power at or below the no-load losses of the loss model
};

struct TLoadMethodResult {
  TLoadMethod Method = TLoadMethod::InputPower;
  TLoadMethodStatus Status = TLoadMethodStatus::NeedsReadings;
  std::optional<double> Load;  // fraction of the rated power
  bool Reliable = true;        // false: line current below 50 % load
  bool VoltageCorrected = false;
  bool FromMeter = false;     // input power: the meter's kW (else volts x amps x power factor)
  double InputKilowatts = 0;  // input power: the power the load was solved from
  double PointsPerRpm = 0;    // slip: points of load that one rpm of reading error moves
  std::uint32_t Missing = 0;  // bits 1 << TFieldReading of the values it still needs
};

enum class TLoadChoice : std::int32_t {
  None,
  InputPowerMeasured,
  InputPowerFromVoltsAmps,
  LineCurrent,            // no input power, current at 50 % load or more
  Slip,                   // no input power, current missing or below 50 %
  LineCurrentUnreliable,  // nothing but a current below 50 % load
};

enum class TFieldLoadWarningKind : std::int32_t {
  NotPositive,                       // Field: a reading of 0 or less
  PowerFactorOutOfRange,             // Field: power factor outside 0..1
  EfficiencyOutOfRange,              // Field: full-load efficiency not below 1
  ServiceFactorBelowOne,             // Field: service factor below 1
  PolesNotEven,                      // Field: poles not an even number of 2 or more
  CurrentAboveLimit,                 // Field: Value amps above Limit (3 x full-load current)
  SpeedAboveSynchronous,             // Field: Value rpm above the synchronous speed Limit
  FullLoadSpeedNotBelowSynchronous,  // Field: Value rpm not below the synchronous speed Limit
  SynchronousSpeedMismatch,          // Field: Value rpm against 120 f / poles = Limit
  PowerAboveVoltsAmps,               // Value kW above what sqrt(3) V I allows (Limit kW)
  LightLoad,                         // Value: load under 50 %
  BelowModelRange,                   // Value: load under 25 %, where motors fall faster than the model
  Overload,                          // Value: load above Limit (100 % or the service factor)
  VoltageUnbalance,                  // Value: percent over 1 %
  MethodsDisagree,                   // Value: points apart, between Methods[0] and Methods[1]
  SupplySideOfDrive,
  SlipUncertain,  // Value: points of load per rpm
};

struct TFieldLoadWarning {
  TFieldLoadWarningKind Kind = TFieldLoadWarningKind::NotPositive;
  std::optional<TFieldReading> Field;
  double Value = 0;
  double Limit = 0;
  std::array<TLoadMethod, 2> Methods{};
  // An impossible reading: the load methods that need it did not run.
  bool IsImpossibleReading() const;
};

struct TFieldLoadEstimate {
  std::optional<double> AverageVoltage;           // V, of the entered line voltages
  std::optional<double> AverageCurrent;           // A, of the entered line currents
  std::optional<double> VoltageUnbalancePercent;  // with all three voltages
  std::optional<double> CurrentUnbalancePercent;  // with all three currents
  std::optional<double> SynchronousSpeed;         // rpm
  std::array<TLoadMethodResult, LoadMethodCount> Methods{};
  TLoadChoice Choice = TLoadChoice::None;
  std::optional<double> Load;            // fraction of the rated power, of the chosen method
  std::optional<double> ShaftKilowatts;  // at that load
  std::optional<double> InputKilowatts;  // at that load
  std::optional<double> Efficiency;      // fraction, part-load model at that load
  std::optional<double> PowerFactor;     // fraction
  std::vector<TFieldLoadWarning> Warnings;

  const TLoadMethodResult& Method(TLoadMethod Which) const {
    return Methods[static_cast<std::size_t>(Which)];
  }
  std::optional<TLoadMethod> ChosenMethod() const;
  bool HasImpossibleReadings() const;
};

// Largest deviation from the average over the average, in percent; 0 for an average of 0.
double UnbalancePercent(const std::array<double, LinePhaseCount>& Readings);

// Load fraction x where the input power equals x P_r plus the losses of the part-load model,
// (1 - k) L x^2 + P_r x + (k L - P_in) = 0 with L = P_r (1 / eta_fl - 1); 0 or less when the
// input does not cover the no-load losses.
double LoadFromInputPower(double InputKilowatts, double RatedKilowatts, double FullLoadEfficiency,
                          double ConstantLossShare);

TFieldLoadEstimate EstimateFieldLoad(const TFieldMeasurements& Readings, const TRatedMotor& Motor);

// Texts in the display number format of the separators in force.
std::string LoadMethodName(TLoadMethod Method);               // "Input power", "Line current", "Slip"
std::string LoadMethodNote(const TLoadMethodResult& Result);  // what the method used or lacked
std::string LoadChoiceText(TLoadChoice Choice);
std::string FieldLoadWarningText(const TFieldLoadWarning& Warning);
