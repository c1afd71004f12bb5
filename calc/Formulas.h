#pragma once
// The engineering formulas of the calculators in English units. A result that cannot
// be computed (a division by zero, an invalid operation, an overflow) is empty.

#include <optional>

using TFormulaResult = std::optional<double>;

// Pressure units of the fan calculator, in the order of its unit list.
enum class TFanPressureUnit { PoundsPerSquareFoot, PoundsPerSquareInch, InchesWaterGauge };
// Pressure units of the pump calculator, in the order of its unit list.
enum class TPumpPressureUnit { FeetOfWater, PoundsPerSquareInch };
// What the three-phase calculator computes, in the order of its selection list.
enum class TAcSelection { Amperes, Efficiency, PowerFactor, HorsePower, Kilowatts, VoltAmperes };

// Motor horsepower of a fan: flow in CFM, pressure in `Unit`, efficiency as a fraction.
TFormulaResult FanHorsepower(double Cfm, double Pressure, TFanPressureUnit Unit, double Efficiency);
// Motor horsepower of a pump: flow in US GPM, pressure in `Unit`, specific gravity.
TFormulaResult PumpHorsepower(double Gpm, double Pressure, TPumpPressureUnit Unit, double SpecificGravity,
                              double Efficiency);
// Horsepower of a rotating object: torque in ft-lbs at `Rpm`.
TFormulaResult RotatingHorsepower(double TorqueFtLbs, double Rpm);
// Horsepower of an object in linear motion: force in lbs at a velocity in ft/min.
TFormulaResult LinearHorsepower(double ForceLbs, double VelocityFtPerMin);
// Torque in ft-lbs of `Horsepower` at `Rpm`.
TFormulaResult TorqueFromPower(double Horsepower, double Rpm);
// Torque in ft-lbs of a force in lbs at a radius in ft.
TFormulaResult TorqueFromForce(double ForceLbs, double RadiusFt);
// Average acceleration torque from full-load, breakdown and locked-rotor torque (any
// one torque unit; the result has the same unit).
TFormulaResult AverageAccelerationTorque(double FullLoad, double Breakdown, double LockedRotor);

// A number of poles a motor can have: 1 or less becomes 2, an odd number (after
// rounding to whole poles) the next even one, except 99, which becomes 98.
double CorrectedPoles(double Poles);
// Synchronous speed in RPM at `FrequencyHz` with `Poles` poles (already corrected).
TFormulaResult SynchronousSpeed(double FrequencyHz, double Poles);
// False when the full-load speed exceeds the synchronous speed: slip is then refused.
bool SlipSpeedsValid(double SynchronousRpm, double FullLoadRpm);
// Slip in percent; empty when the speeds are not valid or cannot be computed.
TFormulaResult SlipPercent(double SynchronousRpm, double FullLoadRpm);

// Ohm's law.
TFormulaResult Resistance(double Volts, double Amps);
TFormulaResult Current(double Volts, double Ohms);
TFormulaResult Voltage(double Amps, double Ohms);

// The three-phase AC value chosen by `Selection` from voltage, current, power in kW,
// power factor and efficiency (fractions); the inputs the selection computes are unused.
TFormulaResult ThreePhaseAc(TAcSelection Selection, double Volts, double Amps, double Kilowatts,
                            double PowerFactor, double Efficiency);
