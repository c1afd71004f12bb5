#pragma once
// The calculators in metric units: the inputs are converted to English units, the
// English formula is applied and its result converted back.

#include "calc/Formulas.h"

// Pressure units of the metric fan and pump calculators, in the order of their lists.
enum class TMetricPressureUnit { CentimetersWaterGauge, Pascals, Kilopascals, Millibars };

// Kilowatts per horsepower used to show a horsepower result in kW unless the caller
// hands in the factor in force.
inline constexpr double kCalcKilowattsPerHorsepower = 0.7457;

// Fan motor power in kW: flow in m^3/min, pressure in `Unit`, efficiency as a fraction.
TFormulaResult MetricFanKilowatts(double CubicMetersPerMin, double Pressure, TMetricPressureUnit Unit,
                                  double Efficiency,
                                  double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);
// Pump motor power in kW: flow in m^3/min, pressure in `Unit`.
TFormulaResult MetricPumpKilowatts(double CubicMetersPerMin, double Pressure, TMetricPressureUnit Unit,
                                   double SpecificGravity, double Efficiency,
                                   double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);
// Power in kW of a rotating object: torque in Nm at `Rpm`.
TFormulaResult MetricRotatingKilowatts(double TorqueNm, double Rpm,
                                       double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);
// Power in kW of an object in linear motion: force in N at a velocity in m/min.
TFormulaResult MetricLinearKilowatts(double ForceN, double VelocityMPerMin,
                                     double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);
// Torque in Nm of a power in kW at `Rpm`.
TFormulaResult MetricTorqueFromPower(double Kilowatts, double Rpm);
// Torque in Nm of a force in N at a radius in m.
TFormulaResult MetricTorqueFromForce(double ForceN, double RadiusM);
