#pragma once
// "Useful Formulas (Metric Units)": converts its inputs to English units, applies the
// English formula and shows the result in metric units.

#include "FormulaDialog.h"
#include "MetricFormulas.h"

class TFm2 final : public TFormulaDialog {
  Q_OBJECT

public:
  // `Memory` keeps the values between showings and must outlive the dialog.
  // `KilowattsPerHorsepower` turns horsepower results into kW (the factor in force).
  explicit TFm2(TFormulaMemory& Memory, QWidget* parent = nullptr,
                double KilowattsPerHorsepower = kCalcKilowattsPerHorsepower);

protected:
  TFormulaResult FanPower(double Flow, double Pressure, int PressureUnit, double Efficiency) const override;
  TFormulaResult PumpPower(double Flow, double Pressure, int PressureUnit, double SpecificGravity,
                           double Efficiency) const override;
  TFormulaResult RotatingPower(double Torque, double Rpm) const override;
  TFormulaResult LinearPower(double Force, double Velocity) const override;
  TFormulaResult TorqueOfPower(double Power, double Rpm) const override;
  TFormulaResult TorqueOfForce(double Force, double Radius) const override;
  QString PowerUnit() const override;
  QString TorqueUnit() const override;

private:
  double m_relKilowattsPerHorsepower;
};
