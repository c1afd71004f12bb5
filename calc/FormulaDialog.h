#pragma once
// The common behaviour of the two formula dialogs: five pages of calculators, each
// run by its "Calculate" button and when the user leaves one of its fields; values
// and pressure units are kept in a TFormulaMemory that outlives the dialog.

#include "calc/FormulaDialogLayout.h"

#include <QDialog>

#include <functional>
#include <vector>

class TNumberFieldFilter;

// The calculators whose units differ between the dialogs, with inputs in the dialog's
// units, and the units of their results.
struct TFormulaUnitSystem {
  std::function<TFormulaResult(double Flow, double Pressure, int PressureUnit, double Efficiency)> FanPower;
  std::function<TFormulaResult(double Flow, double Pressure, int PressureUnit, double SpecificGravity,
                               double Efficiency)>
      PumpPower;
  std::function<TFormulaResult(double Torque, double Rpm)> RotatingPower;
  std::function<TFormulaResult(double Force, double Velocity)> LinearPower;
  std::function<TFormulaResult(double Power, double Rpm)> TorqueOfPower;
  std::function<TFormulaResult(double Force, double Radius)> TorqueOfForce;
  QString PowerUnit;   // of the fan, pump, rotating and linear results
  QString TorqueUnit;  // of the three torque results
};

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
  TFormulaDialog(const TFormulaDialogTexts& Texts, TFormulaUnitSystem Units, TFormulaMemory& Memory,
                 QWidget* parent);

  void showEvent(QShowEvent* event) override;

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

  TFormulaUnitSystem m_units;
  TFormulaMemory& m_memory;
  TFormulaWidgets m_widgets;
  std::vector<TNumberFieldFilter*> m_lstFieldFilters;
};
