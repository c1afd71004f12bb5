#include "ui/wizard/ProjectWizardRegistration.h"

#include "ui/wizard/ProjectWizard.h"

#include "ui/help/Launch.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/setup/ProgramSetupDialog.h"

namespace {

// Program Setup's pages in this edition: Preferences, Carbon Footprint, Report Layout.
constexpr int MultipCarbonFootprintPage = 1;
constexpr int MultipReportLayoutPage = 2;

// The main window's view of the wizard.
class TWizardForMainWindow final : public TAbstractProjectWizard {
 public:
  explicit TWizardForMainWindow(TMainWindow& mainWindow) : m_Form(&mainWindow) {
    TProjectWizardHooks hooks;
    hooks.GetHelp = [&mainWindow](const QString& topic) { mainWindow.GetHelp(topic); };
    hooks.ShowCalculator = [] { StartCalculator(); };
    hooks.ShowProgramSetup = [&mainWindow](int page) {
      mainWindow.ShowProgramSetup(page == SetupPageCarbonFootprint ? MultipCarbonFootprintPage
                                                                   : MultipReportLayoutPage);
    };
    hooks.SaveProject = [&mainWindow] { mainWindow.btnSaveClick(); };
    hooks.SaveProjectAs = [&mainWindow] { mainWindow.SaveAsClick(); };
    hooks.UpdateStatus = [&mainWindow] { mainWindow.Update_Status(); };
    hooks.NewProjectShown = [&mainWindow] { mainWindow.RememberProjectBaseline(); };
    m_Form.SetHooks(std::move(hooks));
  }

  void ShowWizard() override { m_Form.ShowWizard(); }
  void ClearInfoClick() override { m_Form.ClearInfoClick(); }
  void ForgetProject() override { m_Form.ForgetProject(); }
  void LoadCustomerInfoToForm() override { m_Form.LoadCustomerInfoToForm(); }
  void Transfer_Record_To_System(int system) override { m_Form.Transfer_Record_To_System(system); }
  void Update_System_Counter() override { m_Form.Update_System_Counter(); }
  QString ProjectName() const override { return m_Form.ProjectName(); }
  TProjectWizardFields& WizardFields() override { return m_Form; }

 private:
  TProjectWizard m_Form;
};

}  // namespace

void RegisterProjectWizardWizard() {
  RegisterProjectWizard(
      [](TMainWindow& mainWindow) { return std::make_unique<TWizardForMainWindow>(mainWindow); });
}
