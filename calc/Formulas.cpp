#include "calc/Formulas.h"

#include <cmath>

namespace {

constexpr double kSqrt3 = 1.732;  // the rounded factor the three-phase formulas use

TFormulaResult Checked(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

TFormulaResult Divided(double numerator, double denominator) {
  if (denominator == 0.0) return std::nullopt;
  return Checked(numerator / denominator);
}

double FanConstant(TFanPressureUnit unit) {
  switch (unit) {
    case TFanPressureUnit::PoundsPerSquareFoot:
      return 33000.0;
    case TFanPressureUnit::PoundsPerSquareInch:
      return 229.0;
    case TFanPressureUnit::InchesWaterGauge:
      return 6356.0;
  }
  return 0.0;
}

double PumpConstant(TPumpPressureUnit unit) {
  switch (unit) {
    case TPumpPressureUnit::FeetOfWater:
      return 3960.0;
    case TPumpPressureUnit::PoundsPerSquareInch:
      return 1713.0;
  }
  return 0.0;
}

}  // namespace

TFormulaResult FanHorsepower(double Cfm, double Pressure, TFanPressureUnit Unit, double Efficiency) {
  return Divided(Cfm * Pressure, FanConstant(Unit) * Efficiency);
}

TFormulaResult PumpHorsepower(double Gpm, double Pressure, TPumpPressureUnit Unit, double SpecificGravity,
                              double Efficiency) {
  return Divided(Gpm * Pressure * SpecificGravity, PumpConstant(Unit) * Efficiency);
}

TFormulaResult RotatingHorsepower(double TorqueFtLbs, double Rpm) {
  return Divided(TorqueFtLbs * Rpm, 5252.0);
}

TFormulaResult LinearHorsepower(double ForceLbs, double VelocityFtPerMin) {
  return Divided(ForceLbs * VelocityFtPerMin, 33000.0);
}

TFormulaResult TorqueFromPower(double Horsepower, double Rpm) {
  return Divided(Horsepower * 5252.0, Rpm);
}

TFormulaResult TorqueFromForce(double ForceLbs, double RadiusFt) {
  return Checked(RadiusFt * ForceLbs);
}

TFormulaResult AverageAccelerationTorque(double FullLoad, double Breakdown, double LockedRotor) {
  return Checked(((FullLoad + Breakdown) / 2.0 + Breakdown + LockedRotor) / 3.0);
}

double CorrectedPoles(double Poles) {
  if (!(Poles > 1.0)) return 2.0;  // also a value that is no number
  const double whole = std::round(Poles);
  if (std::fmod(whole, 2.0) == 0.0) return whole;
  return whole == 99.0 ? 98.0 : whole + 1.0;
}

TFormulaResult SynchronousSpeed(double FrequencyHz, double Poles) {
  return Divided(FrequencyHz * 120.0, Poles);
}

bool SlipSpeedsValid(double SynchronousRpm, double FullLoadRpm) {
  return !(SynchronousRpm < FullLoadRpm);
}

TFormulaResult SlipPercent(double SynchronousRpm, double FullLoadRpm) {
  if (!SlipSpeedsValid(SynchronousRpm, FullLoadRpm)) return std::nullopt;
  const TFormulaResult fraction = Divided(SynchronousRpm - FullLoadRpm, SynchronousRpm);
  if (!fraction) return std::nullopt;
  return Checked(*fraction * 100.0);
}

TFormulaResult Resistance(double Volts, double Amps) {
  return Divided(Volts, Amps);
}

TFormulaResult Current(double Volts, double Ohms) {
  return Divided(Volts, Ohms);
}

TFormulaResult Voltage(double Amps, double Ohms) {
  return Checked(Amps * Ohms);
}

TFormulaResult ThreePhaseAc(TAcSelection Selection, double Volts, double Amps, double Kilowatts,
                            double PowerFactor, double Efficiency) {
  const double watts = Kilowatts * 1000.0;
  switch (Selection) {
    case TAcSelection::Amperes:
      return Divided(watts, PowerFactor * Volts * kSqrt3 * Efficiency);
    case TAcSelection::Efficiency:
      return Divided(watts, Volts * kSqrt3 * Amps * PowerFactor);
    case TAcSelection::PowerFactor:
      return Divided(watts, Volts * kSqrt3 * Amps * Efficiency);
    case TAcSelection::HorsePower:
      return Checked(PowerFactor * Efficiency * Volts * Amps * kSqrt3 / 746.0);
    case TAcSelection::Kilowatts:
      return Checked(PowerFactor * Efficiency * Volts * Amps * kSqrt3 / 1000.0);
    case TAcSelection::VoltAmperes:
      return Checked(Volts * Amps * kSqrt3 / 1000.0);
  }
  return std::nullopt;
}
