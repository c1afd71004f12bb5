#pragma once
// "Useful Formulas (English Units)".

#include "FormulaDialog.h"

class TFm final : public TFormulaDialog {
  Q_OBJECT

public:
  // `Memory` keeps the values between showings and must outlive the dialog.
  explicit TFm(TFormulaMemory& Memory, QWidget* parent = nullptr);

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
};
