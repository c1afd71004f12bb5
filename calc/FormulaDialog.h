#pragma once
// The common behaviour of the two formula dialogs: five pages of calculators, each
// run by its "Calculate" button and when the user leaves one of its fields; values
// and pressure units are kept in a TFormulaMemory that outlives the dialog.

#include "FormulaDialogLayout.h"

#include <QDialog>

#include <vector>

class TNumberFieldFilter;

class TFormulaDialog : public QDialog {
  Q_OBJECT

public:
  ~TFormulaDialog() override;

  // Shows the dialog modally on its first page and returns when it is closed.
  void ExecOnFirstPage();
  // What showing the dialog does: the remembered pressure units and values into the
  // controls, every calculator once, the three-phase fields enabled for the selection.
  void FormShow();
  // Runs one calculator as its "Calculate" button does.
  void Calculate(TFormulaCalculator Calculator);

signals:
  // The Help button asks for the help topic "FORMULAS".
  void helpRequested(const QString& topic);

protected:
  TFormulaDialog(const TFormulaDialogTexts& Texts, TFormulaMemory& Memory, QWidget* parent);

  void showEvent(QShowEvent* event) override;

  // The calculators whose units differ between the dialogs; inputs in the dialog's units.
  virtual TFormulaResult FanPower(double Flow, double Pressure, int PressureUnit, double Efficiency) const = 0;
  virtual TFormulaResult PumpPower(double Flow, double Pressure, int PressureUnit, double SpecificGravity,
                                   double Efficiency) const = 0;
  virtual TFormulaResult RotatingPower(double Torque, double Rpm) const = 0;
  virtual TFormulaResult LinearPower(double Force, double Velocity) const = 0;
  virtual TFormulaResult TorqueOfPower(double Power, double Rpm) const = 0;
  virtual TFormulaResult TorqueOfForce(double Force, double Radius) const = 0;
  // "HP" or "kW" for the power results, "ft-lbs" or "Nm" for the torque results.
  virtual QString PowerUnit() const = 0;
  virtual QString TorqueUnit() const = 0;

private:
  double Value(TFormulaField Field) const { return m_memory[Field]; }
  void ReadInputs(TFormulaCalculator Calculator);
  void ShowValues();
  void ShowField(TFormulaField Field);
  void Publish(TFormulaCalculator Calculator, const TFormulaResult& Result, const QString& Unit);
  void RunSynchronousSpeed();
  void RunSlip();
  void RunThreePhase();
  void LeaveField(TFormulaField Field);
  void EnableAcFields();
  TAcSelection AcSelection() const;
  void ConnectControls();

  TFormulaMemory& m_memory;
  TFormulaWidgets m_widgets;
  std::vector<TNumberFieldFilter*> m_lstFieldFilters;
};
