#pragma once
// The main window's view of the project wizard: owns the wizard form and wires its hooks
// (help, calculator, Program Setup, saving, the status bar) to the main window.

#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"
#include "ui/wizard/SystemsExchange.h"

class TMainWindow;

class TWizardForMainWindow final : public TAbstractProjectWizard {
 public:
  explicit TWizardForMainWindow(TMainWindow& mainWindow);

  void ShowWizard() override { m_Form.ShowWizard(); }
  void ClearCustomer() override { m_Form.ClearCustomer(); }
  void ForgetProject() override { m_Form.ForgetProject(); }
  void LoadCustomerInfoToForm() override { m_Form.LoadCustomerInfoToForm(); }
  void Transfer_Record_To_System(int system) override { m_Form.Transfer_Record_To_System(system); }
  void Update_System_Counter() override { m_Form.Update_System_Counter(); }
  bool SettlePendingEdit() override { return m_Form.SettlePendingSystemEdit(); }
  QString ProjectName() const override { return m_Form.ProjectName(); }
  void ShowCaption(const QString& caption) override { m_Form.setWindowTitle(caption); }
  TProjectWizardFields& WizardFields() override { return m_Form; }
  TSystemImportContext SystemImportContext(TEnergySystem& newSystem) override {
    return ::SystemImportContext(m_Form, newSystem);
  }
  int AddImportedSystems(const TSystemImport& import) override {
    return ::AddImportedSystems(m_Form, import);
  }
  int ReplaceWithImportedSystems(const TSystemImport& import) override {
    return ::ReplaceWithImportedSystems(m_Form, import);
  }
  TSystemsTable SystemsTable() override { return ProjectSystemsTable(m_Form); }

 private:
  TProjectWizard m_Form;
};
