#include "calc/MetricFormulas.h"

#include <cmath>

namespace {

constexpr double kCfmPerCubicMeterPerMin = 35.314666721;
constexpr double kGpmPerCubicMeterPerMin = 264.179434502;
constexpr double kFtLbsPerNm = 0.737562149;
constexpr double kNmPerFtLb = 1.355817948;
constexpr double kLbsPerNewton = 0.224808943;
constexpr double kFeetPerMeter = 3.280839895;
constexpr double kKilowattsPerHorsepowerForTorque = 0.7457;  // fixed, whatever the factor in force

// Pressure in inches of water gauge, as the fan formula takes it.
double InchesWaterGauge(double pressure, TMetricPressureUnit unit) {
  switch (unit) {
    case TMetricPressureUnit::CentimetersWaterGauge:
      return pressure * 0.393700787;
    case TMetricPressureUnit::Pascals:
      return pressure * 0.004014736;
    case TMetricPressureUnit::Kilopascals:
      return pressure * 4.014735773;
    case TMetricPressureUnit::Millibars:
      return pressure * 0.401473577;
  }
  return 0.0;
}

// Pressure in feet of water, as the pump formula takes it.
double FeetOfWater(double pressure, TMetricPressureUnit unit) {
  switch (unit) {
    case TMetricPressureUnit::CentimetersWaterGauge:
      return pressure * 0.032808399;
    case TMetricPressureUnit::Pascals:
      return pressure * 0.000334561;
    case TMetricPressureUnit::Kilopascals:
      return pressure * 0.000334561 * 1000.0;
    case TMetricPressureUnit::Millibars:
      return pressure * 0.033456131;
  }
  return 0.0;
}

TFormulaResult Scaled(const TFormulaResult& result, double factor) {
  if (!result) return std::nullopt;
  const double value = *result * factor;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

TFormulaResult MetricFanKilowatts(double CubicMetersPerMin, double Pressure, TMetricPressureUnit Unit,
                                  double Efficiency, double KilowattsPerHorsepower) {
  return Scaled(FanHorsepower(CubicMetersPerMin * kCfmPerCubicMeterPerMin, InchesWaterGauge(Pressure, Unit),
                              TFanPressureUnit::InchesWaterGauge, Efficiency),
                KilowattsPerHorsepower);
}

TFormulaResult MetricPumpKilowatts(double CubicMetersPerMin, double Pressure, TMetricPressureUnit Unit,
                                   double SpecificGravity, double Efficiency, double KilowattsPerHorsepower) {
  return Scaled(PumpHorsepower(CubicMetersPerMin * kGpmPerCubicMeterPerMin, FeetOfWater(Pressure, Unit),
                               TPumpPressureUnit::FeetOfWater, SpecificGravity, Efficiency),
                KilowattsPerHorsepower);
}

TFormulaResult MetricRotatingKilowatts(double TorqueNm, double Rpm, double KilowattsPerHorsepower) {
  return Scaled(RotatingHorsepower(TorqueNm * kFtLbsPerNm, Rpm), KilowattsPerHorsepower);
}

TFormulaResult MetricLinearKilowatts(double ForceN, double VelocityMPerMin, double KilowattsPerHorsepower) {
  return Scaled(LinearHorsepower(ForceN * kLbsPerNewton, VelocityMPerMin * kFeetPerMeter),
                KilowattsPerHorsepower);
}

TFormulaResult MetricTorqueFromPower(double Kilowatts, double Rpm) {
  return Scaled(TorqueFromPower(Kilowatts / kKilowattsPerHorsepowerForTorque, Rpm), kNmPerFtLb);
}

TFormulaResult MetricTorqueFromForce(double ForceN, double RadiusM) {
  return Scaled(TorqueFromForce(ForceN * kLbsPerNewton, RadiusM * kFeetPerMeter), kNmPerFtLb);
}
