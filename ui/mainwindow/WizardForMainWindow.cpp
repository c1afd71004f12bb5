#include "ui/mainwindow/WizardForMainWindow.h"

#include "ui/help/Launch.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/setup/ProgramSetupDialog.h"

namespace {

// Program Setup's pages in this edition: Preferences, Carbon Footprint, Report Layout.
constexpr int MultipCarbonFootprintPage = 1;
constexpr int MultipReportLayoutPage = 2;

}  // namespace

TWizardForMainWindow::TWizardForMainWindow(TMainWindow& mainWindow) : m_Form(&mainWindow) {
  TProjectWizardHooks hooks;
  hooks.GetHelp = [&mainWindow](const QString& topic) { mainWindow.GetHelp(topic); };
  hooks.ShowCalculator = [] { StartCalculator(); };
  hooks.ShowProgramSetup = [&mainWindow](int page) {
    mainWindow.ShowProgramSetup(page == SetupPageCarbonFootprint ? MultipCarbonFootprintPage
                                                                 : MultipReportLayoutPage);
  };
  hooks.SaveProject = [&mainWindow] { mainWindow.SaveProject(); };
  hooks.SaveProjectAs = [&mainWindow] { mainWindow.SaveProjectAs(); };
  hooks.UpdateStatus = [&mainWindow] { mainWindow.Update_Status(); };
  hooks.NewProjectShown = [&mainWindow] { mainWindow.RememberProjectBaseline(); };
  hooks.NewProject = [&mainWindow] { mainWindow.NewProject(); };
  hooks.OpenProject = [&mainWindow] { mainWindow.OpenProject(); };
  hooks.CloseProject = [&mainWindow] { mainWindow.CloseProject(); };
  hooks.ImportSystems = [&mainWindow] { mainWindow.ImportSystems(); };
  hooks.ExportSystems = [&mainWindow] { mainWindow.ExportSystems(); };
  hooks.OpenProgramSetup = [&mainWindow] { mainWindow.OpenProgramSetup(); };
  hooks.ShowFormulas = [&mainWindow](bool metric) { mainWindow.ShowFormulas(metric); };
  hooks.ShowAbout = [&mainWindow] { mainWindow.ShowAbout(); };
  m_Form.SetHooks(std::move(hooks));
}
