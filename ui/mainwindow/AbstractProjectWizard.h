#pragma once
// What the main window needs from the project wizard.
//
// The main window creates its wizard once, after Program Setup, and keeps it for the
// program's life: the project wizard (TWizardForMainWindow), or, for the tests of the
// main window alone, TCustomerRecordWizard, which shows nothing and treats the customer
// record as the wizard's fields, so New, Open, Save and the status bar work without the
// wizard.

#include "data/ProjectWizardFields.h"
#include "data/SystemsCsvImport.h"
#include "data/SystemsExport.h"

#include <QString>

class TAbstractProjectWizard {
 public:
  virtual ~TAbstractProjectWizard() = default;
  // Shows the wizard modally (through ExecModal) for the project in memory.
  virtual void ShowWizard() = 0;
  // Empties every field of the Step 1 customer panel, the project name included.
  virtual void ClearCustomer() = 0;
  // After a project was closed: nothing of it is left in any form, list or chart.
  virtual void ForgetProject() = 0;
  // After a project file was read: the customer record into the Step 1 and 2 fields;
  // clears the project's modified mark and takes Project_Type from the record.
  virtual void LoadCustomerInfoToForm() = 0;
  // Copies system `system` (1-based) of the project into the system editor.
  virtual void Transfer_Record_To_System(int system) = 0;
  // Refreshes the overview's counter of systems.
  virtual void Update_System_Counter() = 0;
  // Before the project is saved, closed, replaced or given new systems: changes the system
  // editor shows but the project does not hold are applied or dropped as the person answers;
  // false when the person chose to go on editing.
  virtual bool SettlePendingEdit() { return true; }
  // The project name field of Step 1.
  virtual QString ProjectName() const = 0;
  // The caption of the project's windows, which the wizard shows as its own.
  virtual void ShowCaption(const QString&) {}
  // The fields the project writer takes from the wizard.
  virtual TProjectWizardFields& WizardFields() = 0;
  // The systems import and export of the File menu (SystemsExchange.h of the wizard); the
  // stand-in has no systems editor: it imports nothing and exports an empty table.
  virtual TSystemImportContext SystemImportContext(TEnergySystem& newSystem) {
    TSystemImportContext context;
    context.NewSystem = &newSystem;
    return context;
  }
  virtual int AddImportedSystems(const TSystemImport&) { return 0; }
  virtual int ReplaceWithImportedSystems(const TSystemImport&) { return 0; }
  virtual TSystemsTable SystemsTable() { return {}; }
};

// Which wizard a main window creates.
enum class TWizardChoice { ProjectWizard, CustomerRecordOnly };

// The stand-in that shows nothing.
class TCustomerRecordWizard final : public TAbstractProjectWizard {
 public:
  void ShowWizard() override {}
  void ClearCustomer() override;
  void ForgetProject() override { ClearCustomer(); }
  void LoadCustomerInfoToForm() override;
  void Transfer_Record_To_System(int) override {}
  void Update_System_Counter() override {}
  QString ProjectName() const override;
  TProjectWizardFields& WizardFields() override { return m_Fields; }

 private:
  TCustomerInfoWizardFields m_Fields;
};
