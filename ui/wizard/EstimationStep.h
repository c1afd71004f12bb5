#pragma once
// Step 4 of the wizard, the energy estimation: the overview of one system with the
// project totals of a multi-system project, the system selector, the chart buttons, the
// life-cycle panel, and the system calculation view with the payback analysis year by
// year. Every value is a result label, written by the result routine and read by the
// report. What the buttons and the selector ask for is left to the wizard.

#include "ui/wizard/ViewMode.h"

#include <QWidget>

class QComboBox;
class QLabel;
class TLifeCyclePanel;

// The views of the step.
enum TStep4Mode { s4MultiOverview = 1, s4SingleOverview = 2, s4SystemCalculation = 3 };

class TEstimationStep final : public QWidget {
  Q_OBJECT
 public:
  explicit TEstimationStep(QWidget* parent = nullptr);

  int Mode() const { return m_vmView.Current(); }
  void SetMode(int mode) { m_vmView.Set(mode); }
  // The system selector of a multi-system project.
  QComboBox* DefinedSystemsList() const { return m_cboDefinedSystems; }
  void ShowProjectName(const QString& name);
  // The line under the project totals that names how many systems they leave out; empty
  // hides it.
  void ShowIncompleteSystemsLine(const QString& line);
  TLifeCyclePanel& LifeCycle() const { return *m_LifeCyclePanel; }

 signals:
  // "&Edit/View System", "&System Calculation", "Payback Graph &Total Project", "&Fleet".
  void editSystemRequested();
  void systemCalculationRequested();
  void projectGraphRequested();
  void fleetRequested();
  // A chart button: the page of the system's chart panel.
  void chartRequested(int tab);
  // "CO2": the carbon footprint settings.
  void carbonFootprintRequested();
  // The selector chose an item.
  void definedSystemChosen(int item);

 private:
  TViewMode m_vmView;
  QWidget* m_pnlOverview = nullptr;
  QWidget* m_pnlSelector = nullptr;
  QWidget* m_pnlProjectTotals = nullptr;
  QWidget* m_pnlSystemCalculation = nullptr;
  QComboBox* m_cboDefinedSystems = nullptr;
  QLabel* m_lblProjectName = nullptr;
  QLabel* m_lblIncompleteSystems = nullptr;
  TLifeCyclePanel* m_LifeCyclePanel = nullptr;
};
