// The texts of a load estimate: method names and notes, the reason for the choice, the warnings.
#include <array>
#include <cmath>
#include <cstddef>

#include "model/FieldLoad.h"
#include "model/Shared.h"

namespace {

std::string Number(double Value, std::int32_t Decimals) {
  return NumberToText(Value, 0, Decimals, NumberTextLocale);
}

std::string Percent(double Value) {
  return Number(Value, 0) + " %";
}

bool Has(std::uint32_t Bits, TFieldReading Field) {
  return (Bits & (1U << static_cast<std::uint32_t>(Field))) != 0;
}

// The missing values by name; three phases of a kind read as one, and the input power's two
// routes (a meter, or volts, amps and power factor) as one.
std::string MissingText(std::uint32_t Missing) {
  std::string Text;
  const bool PowerRoute = Has(Missing, TFieldReading::InputKilowatts);
  if (!PowerRoute) {
    if (Has(Missing, TFieldReading::VoltageL1L2)) AppendWithSeparator(Text, "Line voltages", ", ");
    if (Has(Missing, TFieldReading::CurrentL1)) AppendWithSeparator(Text, "Line currents", ", ");
    if (Has(Missing, TFieldReading::PowerFactor)) AppendWithSeparator(Text, "Power factor", ", ");
  }
  constexpr std::array<TFieldReading, 7> Others = {
      TFieldReading::RatedPower,    TFieldReading::FullLoadEfficiency, TFieldReading::InputKilowatts,
      TFieldReading::MeasuredSpeed, TFieldReading::NameplateVoltage,   TFieldReading::FullLoadCurrent,
      TFieldReading::FullLoadSpeed};
  for (TFieldReading Field : Others) {
    if (!Has(Missing, Field)) continue;
    AppendWithSeparator(Text,
                        Field == TFieldReading::InputKilowatts
                            ? "Input power (or volts, amps and power factor)"
                            : FieldReadingName(Field),
                        ", ");
  }
  if (Has(Missing, TFieldReading::SynchronousSpeed))
    AppendWithSeparator(Text, "Synchronous speed (or Line frequency and Poles)", ", ");
  return Text;
}

std::string Named(const TFieldLoadWarning& Warning) {
  return Warning.Field ? FieldReadingName(*Warning.Field) : "The reading";
}

std::string Rpm(double Value) {
  return Number(Value, 0) + " rpm";
}

}  // namespace

const char* FieldReadingName(TFieldReading Field) {
  static constexpr std::array<const char*, 18> Names = {
      "Voltage L1-L2",     "Voltage L2-L3",        "Voltage L3-L1",  "Current L1",     "Current L2",
      "Current L3",        "Input power",          "Power factor",   "Measured speed", "Nameplate voltage",
      "Full-load current", "Full-load speed",      "Line frequency", "Poles",          "Synchronous speed",
      "Rated power",       "Full-load efficiency", "Service factor"};
  return Names.at(static_cast<std::size_t>(Field));
}

std::string LoadMethodName(TLoadMethod Method) {
  switch (Method) {
    case TLoadMethod::InputPower:
      return "Input power";
    case TLoadMethod::LineCurrent:
      return "Line current";
    default:
      return "Slip";
  }
}

std::string LoadMethodNote(const TLoadMethodResult& Result) {
  switch (Result.Status) {
    case TLoadMethodStatus::NeedsReadings:
      return "Needs " + MissingText(Result.Missing);
    case TLoadMethodStatus::ImpossibleReading:
      return "A value it needs is impossible (see the warnings)";
    case TLoadMethodStatus::SupplySideOfDrive:
      return "Does not apply on the supply side of a drive";
    case TLoadMethodStatus::BelowNoLoadLosses:
      return Number(Result.InputKilowatts, 2) + " kW does not cover the motor's no-load losses";
    default:
      break;
  }
  switch (Result.Method) {
    case TLoadMethod::InputPower:
      return Number(Result.InputKilowatts, 2) +
             (Result.FromMeter ? " kW from the meter" : " kW from volts, amps and power factor") +
             ", solved against the part-load losses";
    case TLoadMethod::LineCurrent: {
      std::string Note = Result.VoltageCorrected ? "Voltage-corrected" : "Without voltage correction";
      if (!Result.Reliable) Note += "; unreliable below 50 % load, where the magnetising current dominates";
      return Note;
    }
    default:
      return std::string(Result.VoltageCorrected ? "Voltage-corrected" : "Without voltage correction") +
             "; 1 rpm of reading error moves it " + Number(Result.PointsPerRpm, 1) + " points";
  }
}

std::string LoadChoiceText(TLoadChoice Choice) {
  switch (Choice) {
    case TLoadChoice::InputPowerMeasured:
      return "Input power from the meter's kW: the most direct method.";
    case TLoadChoice::InputPowerFromVoltsAmps:
      return "Input power from volts, amps and power factor: the most direct method.";
    case TLoadChoice::LineCurrent:
      return "Line current: no input power was measured, and the current gives 50 % load or more.";
    case TLoadChoice::Slip:
      return "Slip: no input power was measured, and the line current is missing or gives under 50 % load.";
    case TLoadChoice::LineCurrentUnreliable:
      return "Line current below 50 % load: no other method could run, so take it as a rough figure.";
    default:
      return "No method could run: enter the readings and nameplate values a method needs.";
  }
}

std::string FieldLoadWarningText(const TFieldLoadWarning& Warning) {
  using enum TFieldLoadWarningKind;
  switch (Warning.Kind) {
    case NotPositive:
      return Named(Warning) + " must be above 0 (entered: " + Number(Warning.Value, 2) + ").";
    case PowerFactorOutOfRange:
      return "Power factor must be above 0 and at most 1 (entered: " + Number(Warning.Value, 2) + ").";
    case EfficiencyOutOfRange:
      return "Full-load efficiency must be below 100 % (entered: " + Number(Warning.Value * 100, 1) + " %).";
    case ServiceFactorBelowOne:
      return "Service factor must be 1 or more (entered: " + Number(Warning.Value, 2) + ").";
    case PolesNotEven:
      return "Poles must be an even number of 2 or more (entered: " +
             Number(Warning.Value, std::floor(Warning.Value) == Warning.Value ? 0 : 2) + ").";
    case CurrentAboveLimit:
      return Named(Warning) + " of " + Number(Warning.Value, 1) +
             " A is more than 3 x the full-load current (" + Number(Warning.Limit, 1) +
             " A): check the reading and the nameplate.";
    case SpeedAboveSynchronous:
      return "Measured speed of " + Rpm(Warning.Value) + " is above the synchronous speed of " +
             Rpm(Warning.Limit) +
             ": an induction motor runs below it; check the reading, the poles and the frequency.";
    case FullLoadSpeedNotBelowSynchronous:
      return "Full-load speed of " + Rpm(Warning.Value) + " must be below the synchronous speed of " +
             Rpm(Warning.Limit) + ".";
    case SynchronousSpeedMismatch:
      return "Synchronous speed of " + Rpm(Warning.Value) +
             " does not match 120 x frequency / poles = " + Rpm(Warning.Limit) + ".";
    case PowerAboveVoltsAmps:
      return "Input power of " + Number(Warning.Value, 2) + " kW is more than volts and amps allow (" +
             Number(Warning.Limit, 2) + " kVA): the readings contradict each other.";
    case LightLoad:
      return "Load of " + Percent(Warning.Value) +
             " is under 50 %: the motor is oversized and runs at low efficiency and power factor.";
    case BelowModelRange:
      return "Load of " + Percent(Warning.Value) +
             " is under 25 %: real motors lose efficiency faster there than the part-load model shows.";
    case Overload:
      return "Load of " + Percent(Warning.Value) + " is above " + Percent(Warning.Limit) +
             (Warning.Limit > 100 ? " (the service factor)" : " of the rating") +
             ": the motor is overloaded.";
    case VoltageUnbalance:
      return "Voltage unbalance of " + Number(Warning.Value, 1) +
             " % is over 1 %: it raises the motor's losses and heating (about " +
             Number(2 * Warning.Value * Warning.Value, 0) + " % more heating).";
    case MethodsDisagree:
      return "The methods disagree by " + Number(Warning.Value, 0) + " points of load (" +
             LoadMethodName(Warning.Methods[0]) + " against " + LoadMethodName(Warning.Methods[1]) +
             "): check the readings.";
    case SupplySideOfDrive:
      return "The readings were taken on the supply side of a drive: the line current and slip methods do "
             "not "
             "apply there, and the input power includes the drive's losses.";
    case SlipUncertain:
      return "The load comes from the slip alone: the nameplate full-load speed may be off by up to a fifth "
             "of "
             "the slip and is rounded to 5 rpm, and each rpm of reading error moves the load " +
             Number(Warning.Value, 1) + " points.";
  }
  return {};
}
