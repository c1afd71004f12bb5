#pragma once
// The main window: the home screen of the program and the owner of the project
// lifecycle (New, Open, Save, Save As, Close, Active Project, Exit), the recent-file
// history, the status bar and the help component every form asks for help.

#include "data/SettingsStore.h"
#include "ui/help/HelpLauncher.h"
#include "ui/mainwindow/AbstractProjectWizard.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class TAboutBox;
class TProjectKindDialog;
class TLinkLabel;
class TSplashScreen;
class TProgramSetupDialog;
class TSettingsWindowPlaceStore;
class THomePanel;
class TUpdateController;

class TMainWindow final : public QMainWindow {
  Q_OBJECT
 public:
  // Creates the main window and, in this order, the About box, Program Setup, the
  // project wizard (or the stand-in that shows nothing) and the project-kind dialog.
  explicit TMainWindow(TWizardChoice wizard = TWizardChoice::ProjectWizard, QWidget* parent = nullptr);
  ~TMainWindow() override;

  // The first showing: settings, history, the file named on the command line.
  void FormShow();
  // The splash window that the first showing hides after two seconds.
  void SetSplash(TSplashScreen* splash);

  // Lifecycle.
  bool QuerySaveProject();
  bool CloseActiveProject();
  bool OpenProjectFile(const QString& FileName, bool AddToHistory);
  void AddToHistory(const QString& FileName);
  void RememberProjectFolder(const QString& FileName);
  void RebuildHistoryMenu();
  // Refreshes the modified state, the caption and the status bar.
  void Update_Status();
  // The project in memory is what was last started, opened or saved.
  void RememberProjectBaseline();
  void GetHelp(const QString& HelpStr);

  // Menu and button handlers.
  void NewProject();
  void OpenProject();
  void SaveProject();
  void SaveProjectAs();
  void CloseProject();
  void ImportSystems();  // "Import Systems..."
  void ExportSystems();  // "Export Systems..."
  void ShowActiveProject();
  void OpenRecentProject(int entry);  // 1..4
  void OpenProgramSetup();
  // Program Setup on one of its pages (0 Preferences, 1 Carbon Footprint, 2 Report
  // Layout) with the settings reloaded for it; the wizard's buttons use pages 1 and 2.
  void ShowProgramSetup(int page);
  void ShowFormulas(bool metric);
  void ShowAbout();
  void Quit();
  bool FormCloseQuery();

  // Parts of the window that tests and the other forms reach.
  THelpLauncher& Help() { return hlpHelp; }
  TAboutBox* AboutBox() const { return m_AboutBox; }
  TProgramSetupDialog* ProgramSetup() const { return m_ProgramSetup; }
  TProjectKindDialog* ProjectKindDialog() const { return m_ProjectKindDialog; }
  TAbstractProjectWizard& Wizard() const { return *m_Wizard; }
  // The initial folder of the Open and Save dialogs.
  QString ProjectFolder() const { return m_strProjectFolder; }
  // Status panel i (0..3).
  QLabel* StatusPanel(int i) const { return m_StatusPanels.at(i); }
  QAction* HistoryAction(int entry) const { return m_HIS.at(entry - 1); }
  QString WebAddress() const { return m_strWebAddress; }
  TUpdateController& Update() const { return *m_Update; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreateToolBar();
  void CreateStatusBar();
  void SplashTimerTimer();
  // What Save and Save As share: a pending edit of the system editor settled, and the two
  // refusals; true when saving may go on.
  bool CanSaveProject();
  // Writes the project; false (the project stays modified) when the write failed.
  bool WriteProject(const QString& fileName);
  // The modified state: the project's file text compared with the baseline.
  void RefreshProjectModified();
  // The caption and the status bar for the project in memory; follows the project
  // session's signals.
  void ShowProjectState();
  // The caption of the main window and of the wizard (ProjectCaption).
  void UpdateCaption();

  THelpLauncher hlpHelp;
  TSettingsStore m_SettingsStore;
  // Window sizes and positions are kept beside the other settings.
  std::unique_ptr<TSettingsWindowPlaceStore> m_WindowPlaces;
  TAboutBox* m_AboutBox = nullptr;
  TProgramSetupDialog* m_ProgramSetup = nullptr;
  std::unique_ptr<TAbstractProjectWizard> m_Wizard;
  TProjectKindDialog* m_ProjectKindDialog = nullptr;
  THomePanel* m_Home = nullptr;
  TUpdateController* m_Update = nullptr;
  std::array<QAction*, 4> m_HIS{};
  std::array<QLabel*, 4> m_StatusPanels{};
  QString m_strProjectFolder;
  QString m_strWebAddress;
  QTimer SplashTimer;
  QPointer<TSplashScreen> m_Splash;
};

// The caption of the windows that show a project, as desktop programs write it: the file
// first ("Untitled" before the project was saved), " *" while it is modified, then the
// program's name once ("Plant.KTRVProj * — Corvane Wattlore"); the program's name alone
// without a project.
QString ProjectCaption(bool active, const QString& fileName, bool modified);

// The main window of the program, once created (the other forms ask it for help and
// for the lifecycle); null before.
TMainWindow* Form1();
