#include "ui/mainwindow/MainWindow.h"

#include "ui/common/AppIdentity.h"
#include "ui/common/Branding.h"
#include "ui/common/ModalForms.h"
#include "ui/common/ProjectCommands.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/ProjectKindDialog.h"
#include "ui/dialogs/SplashScreen.h"
#include "ui/help/Launch.h"
#include "ui/help/LinkLabel.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/mainwindow/FileDialogs.h"
#include "ui/mainwindow/HomePanel.h"
#include "ui/mainwindow/WindowPlaceSettings.h"
#include "ui/mainwindow/WizardForMainWindow.h"
#include "ui/setup/ProgramSetupDialog.h"
#include "ui/update/UpdateController.h"

#include "calc/FieldLoadDialog.h"
#include "calc/FormulaDialogs.h"
#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "files/BoundedFileRead.h"
#include "model/EnergyHelper.h"
#include "seam/DialogSeam.h"
#include "widgets/ScrollingPage.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

TMainWindow* g_MainWindow = nullptr;

const QString kProgram = u"PROGRAM"_s;
const QString kHistory = u"FHIS"_s;

QString NoProjectActiveText() {
  return u"There is currently no project active. Start a new project by clicking on the "
         "\"New Project\" button."_s;
}

QString ProgramFolderPath() {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString FolderOf(const QString& fileName) {
  return QFileInfo(fileName).absolutePath();
}

}  // namespace

TMainWindow* Form1() {
  return g_MainWindow;
}

TMainWindow::TMainWindow(TWizardChoice wizard, QWidget* parent) : QMainWindow(parent) {
  g_MainWindow = this;
  setObjectName(u"Form1"_s);
  setWindowTitle(AppTitle());
  setWindowIcon(ProgramIcon());

  // FormCreate: the help file and the settings key.
  hlpHelp.SetChmFile(HelpFileName());
  m_SettingsStore.SetPath(SettingsPath());
  m_WindowPlaces = std::make_unique<TSettingsWindowPlaceStore>(m_SettingsStore);
  InstallWindowPlaceStore(m_WindowPlaces.get());
  KeepWindowPlace(*this, u"MainWindow"_s, QSize(980, 640));
  m_Update = new TUpdateController(this);

  m_Home = new THomePanel(this);
  // On a small screen the home panel scrolls and the window keeps its title bar on the screen.
  setCentralWidget(new TScrollingPage(m_Home));
  connect(m_Home, &THomePanel::recentProjectClicked, this, &TMainWindow::OpenRecentProject);

  CreateMenus();
  CreateToolBar();
  CreateStatusBar();

  // The forms, created once, in the order the program has always used.
  m_AboutBox = new TAboutBox(this);
  m_ProgramSetup = new TProgramSetupDialog(this);
  m_ProgramSetup->SetUpdateController(m_Update);
  if (wizard == TWizardChoice::ProjectWizard)
    m_Wizard = std::make_unique<TWizardForMainWindow>(*this);
  else
    m_Wizard = std::make_unique<TCustomerRecordWizard>();
  m_ProjectKindDialog = new TProjectKindDialog(this);
  connect(m_ProjectKindDialog, &TProjectKindDialog::helpRequested, this, &TMainWindow::GetHelp);

  // The caption and the status bar follow the project session.
  const TProjectSession* session = &ProjectSession();
  connect(session, &TProjectSession::activeChanged, this, &TMainWindow::ShowProjectState);
  connect(session, &TProjectSession::fileNameChanged, this, &TMainWindow::ShowProjectState);
  connect(session, &TProjectSession::modifiedChanged, this, &TMainWindow::ShowProjectState);

  SplashTimer.setSingleShot(true);
  SplashTimer.setInterval(2000);
  connect(&SplashTimer, &QTimer::timeout, this, &TMainWindow::SplashTimerTimer);
}

TMainWindow::~TMainWindow() {
  disconnect(&ProjectSession(), nullptr, this, nullptr);
  // Windows destroyed from here on remember nothing in a store that is going away.
  TWindowPlaceStore* previous = InstallWindowPlaceStore(nullptr);
  if (previous != m_WindowPlaces.get()) InstallWindowPlaceStore(previous);
  m_Wizard.reset();
  if (g_MainWindow == this) g_MainWindow = nullptr;
}

void TMainWindow::CreateMenus() {
  auto add = [this](QMenu* menu, TProjectCommand command, void (TMainWindow::*handler)()) {
    connect(AddProjectCommand(*menu, command), &QAction::triggered, this, handler);
  };

  QMenu* file = menuBar()->addMenu(u"&File"_s);
  add(file, TProjectCommand::NewProject, &TMainWindow::NewProject);
  add(file, TProjectCommand::ActiveProject, &TMainWindow::ShowActiveProject);
  add(file, TProjectCommand::OpenProject, &TMainWindow::OpenProject);
  file->addSeparator();
  add(file, TProjectCommand::SaveProjectAs, &TMainWindow::SaveProjectAs);
  add(file, TProjectCommand::SaveProject, &TMainWindow::SaveProject);
  add(file, TProjectCommand::CloseProject, &TMainWindow::CloseProject);
  file->addSeparator();
  add(file, TProjectCommand::ImportSystems, &TMainWindow::ImportSystems);
  add(file, TProjectCommand::ExportSystems, &TMainWindow::ExportSystems);
  file->addSeparator();
  add(file, TProjectCommand::ProgramSetup, &TMainWindow::OpenProgramSetup);
  file->addSeparator();
  for (int i = 0; i < 4; ++i) {
    QAction* entry = file->addAction(QString());
    entry->setObjectName(u"HIS%1"_s.arg(i + 1));
    entry->setVisible(false);
    connect(entry, &QAction::triggered, this, [this, i] { OpenRecentProject(i + 1); });
    m_HIS.at(i) = entry;
  }
  file->addSeparator();
  add(file, TProjectCommand::Exit, &TMainWindow::Quit);

  QMenu* tools = menuBar()->addMenu(u"&Tools"_s);
  QAction* calculator = tools->addAction(u"&Calculator"_s);
  connect(calculator, &QAction::triggered, this, [] { StartCalculator(); });
  connect(tools->addAction(u"Formulas (&English Units)"_s), &QAction::triggered, this,
          [this] { ShowFormulas(false); });
  connect(tools->addAction(u"Formulas (&Metric Units)"_s), &QAction::triggered, this,
          [this] { ShowFormulas(true); });
  QAction* fieldLoad = tools->addAction(u"Motor &Load from Field Readings..."_s);
  fieldLoad->setObjectName(u"actFieldLoadCalculator"_s);
  connect(fieldLoad, &QAction::triggered, this, [this] { ShowFieldLoadCalculator(this); });

  QMenu* help = menuBar()->addMenu(u"&Help"_s);
  connect(AddProjectCommand(*help, TProjectCommand::HelpContents), &QAction::triggered, this,
          [this] { GetHelp(u"HLP_CONTENTS"_s); });
  QAction* web = help->addAction(u"&Visit us on the Web"_s);
  connect(web, &QAction::triggered, this, [this] { OpenAddress(m_strWebAddress); });
  QAction* checkUpdate = help->addAction(u"Check for &Update"_s);
  connect(checkUpdate, &QAction::triggered, m_Update, &TUpdateController::CheckNow);
  help->addSeparator();
  QAction* about = help->addAction(u"&About"_s);
  connect(about, &QAction::triggered, this, &TMainWindow::ShowAbout);
}

void TMainWindow::CreateToolBar() {
  QToolBar* bar = addToolBar(u"Project"_s);
  bar->setObjectName(u"tbrProject"_s);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(QSize(40, 40));
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  auto add = [this, bar](const QString& name, const QString& text, const QString& icon, const QString& hint,
                         void (TMainWindow::*handler)()) {
    QAction* action = bar->addAction(ResourceIcon(icon), text);
    action->setObjectName(name);
    action->setToolTip(hint);
    connect(action, &QAction::triggered, this, handler);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) button->setMinimumWidth(104);
  };
  add(u"btnNewProject"_s, u"New Project"_s, u"new_project.svg"_s, u"Start a new project"_s,
      &TMainWindow::NewProject);
  add(u"btnOpenProject"_s, u"Open Project"_s, u"open_project.svg"_s, u"Open a saved project"_s,
      &TMainWindow::OpenProject);
  add(u"btnActiveProject"_s, u"Active Project"_s, u"active_project.svg"_s, u"Return to the active project"_s,
      &TMainWindow::ShowActiveProject);
}

void TMainWindow::CreateStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setSizeGripEnabled(true);
  const std::array<int, 4> stretch = {3, 2, 1, 1};
  for (int i = 0; i < 4; ++i) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(u"stbPanel%1"_s.arg(i + 1));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setContentsMargins(6, 1, 6, 1);
    panel->setMinimumWidth(i == 0 ? 260 : 150);
    bar->addPermanentWidget(panel, stretch.at(i));
    m_StatusPanels.at(i) = panel;
  }
  // Third panel: a click returns to the active project.
  m_StatusPanels[2]->setCursor(Qt::PointingHandCursor);
  m_StatusPanels[2]->installEventFilter(this);
  // Fourth panel: shown only when the update check reports a newer version.
  m_StatusPanels[3]->setToolTip(u"Click here to update software"_s);
  m_StatusPanels[3]->setStyleSheet(u"color: red; font-weight: bold;"_s);
  m_StatusPanels[3]->hide();
  m_StatusPanels[3]->setCursor(Qt::PointingHandCursor);
  m_StatusPanels[3]->installEventFilter(this);
  connect(m_Update, &TUpdateController::UpdateAvailable, this, [this](const QString& version) {
    m_StatusPanels[3]->setText(u"Version %1 available"_s.arg(version));
    m_StatusPanels[3]->show();
  });
}

bool TMainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_StatusPanels[2] && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    ShowActiveProject();
    return true;
  }
  if (watched == m_StatusPanels[3] && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    m_Update->ShowUpdateDialog();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainWindow::SetSplash(TSplashScreen* splash) {
  m_Splash = splash;
}

void TMainWindow::SplashTimerTimer() {
  SplashTimer.stop();
  if (m_Splash) {
    m_Splash->hide();
    m_Splash->deleteLater();
  }
}

void TMainWindow::FormShow() {
  SplashTimer.start();

  m_strWebAddress = m_SettingsStore.ReadString(WebAddressSection(), WebAddressValue(), DefaultWebAddress());
  m_Home->WebLink()->setText(m_strWebAddress);
  m_Home->WebLink()->SetURL(m_strWebAddress);
  m_AboutBox->SetWebAddress(m_strWebAddress);

  m_SettingsStore.WriteString(kProgram, u"PROGRAMPATH"_s, ProgramFolderPath());
  m_SettingsStore.WriteString(kProgram, u"PROGRAMVERSION"_s, ProgramVersion());

  m_strProjectFolder = m_SettingsStore.ReadString(kProgram, u"PROJECTPATH"_s, ProgramFolderPath());
  if (!QFileInfo(m_strProjectFolder).isDir()) m_strProjectFolder = ProgramFolderPath();

  for (int i = 0; i < 4; ++i)
    ProjectSession().Program.FileHistory.at(i) =
        m_SettingsStore.ReadString(kHistory, u"H%1"_s.arg(i + 1), QString());

  ProgramSettings().Load_Opt2();
  m_ProgramSetup->ShowSettings();

  if (!ProjectSession().Program.StartupFileName.isEmpty() &&
      QFileInfo(ProjectSession().Program.StartupFileName).isFile())
    OpenProjectFile(ProjectSession().Program.StartupFileName, false);

  RebuildHistoryMenu();
  Update_Status();
  // The automatic update check starts once the event loop runs, so it never delays the
  // first painting of the window.
  QTimer::singleShot(0, m_Update, &TUpdateController::StartAutomaticCheck);
}

bool TMainWindow::QuerySaveProject() {
  // What the system editor shows and the project does not hold yet is settled first, so
  // the save question knows whether the project changed.
  if (!m_Wizard->SettlePendingEdit()) return false;
  RefreshProjectModified();
  if (!ProjectSession().IsActive() || !ProjectSession().IsModified()) return true;
  switch (Dialogs().ShowMessage(u"Save active project?"_s, TMsgKind::Confirmation, mbYesNoCancel)) {
    case TMsgResult::mrYes:
      SaveProject();
      // Only a project that was really saved may be closed: a cancelled Save As or a
      // failed write keeps the work open.
      return !ProjectSession().IsModified();
    case TMsgResult::mrNo:
      return true;
    default:
      return false;
  }
}

bool TMainWindow::CloseActiveProject() {
  if (!QuerySaveProject()) return false;
  ProjectSession().SetModified(false);
  ProjectSession().SetFileName(QString());
  ProjectSession().SetActive(false);
  ProgramSettings().Load_Opt2();
  m_ProgramSetup->ShowSettings();
  // Nothing of the closed project may show up in the next one.
  ProjectSession().ForgetProject();
  m_Wizard->ForgetProject();
  Update_Status();
  return true;
}

void TMainWindow::NewProject() {
  if (!CloseActiveProject()) return;
  m_ProjectKindDialog->PrepareShow();
  ExecModal(*m_ProjectKindDialog);
  if (!m_ProjectKindDialog->NewProjectChoice()) return;
  ProjectSession().StartNewProject(m_ProjectKindDialog->Project_Type(),
                                   m_ProjectKindDialog->NewApplicationType());
  m_Wizard->ClearCustomer();
  RememberProjectBaseline();
  m_Wizard->ShowWizard();
  Update_Status();
}

void TMainWindow::OpenProject() {
  TFileDialogRequest request;
  request.Title = u"Open Project File"_s;
  request.InitialDir = m_strProjectFolder;
  request.Filter = BuildDialogFilter(u"Motor Energy Files"_s, {ProjectExtension()});
  request.FilterIndex = 1;
  const TFileDialogAnswer answer = Dialogs().GetOpenFileName(request);
  if (answer.Accepted) OpenProjectFile(answer.FileName, true);
}

bool TMainWindow::OpenProjectFile(const QString& FileName, bool AddToHistory) {
  if (!QFileInfo(FileName).isFile()) {
    Dialogs().ShowMessage(u"File does not exist."_s, TMsgKind::Error, mbOK);
    return false;
  }
  // The file is read once and checked before anything else happens: a file that does not
  // load leaves the open project as it was.
  const std::optional<QByteArray> content = ReadFileUpTo(FileName, MaxProjectFileSize);
  if (!content) {
    ShowFileError(true);
    return false;
  }
  const QString shownName = QFileInfo(FileName).fileName();
  if (!Read_Project_Content(*content, ProjectReadCheck, shownName)) return false;
  if (!CloseActiveProject()) return false;
  ProjectSession().ProjectSettingsInForce = true;
  if (!Read_Project_Content(*content, ProjectReadLoad, shownName)) {
    ProgramSettings().Load_Opt2();
    m_ProgramSetup->ShowSettings();
    return false;
  }
  m_ProgramSetup->ShowSettings();
  ProjectSession().SetModified(false);
  ProjectSession().SetFileName(FileName);
  ProjectSession().SetActive(true);
  ProjectSession().ResumingProject = true;
  RememberProjectFolder(FileName);

  m_Wizard->LoadCustomerInfoToForm();
  if (ProjectSession().Customer.Project_Type == 1) {
    ProjectSession().SetSystemCount(qMin(ProjectSession().SystemCount(), MaxSystemCount));
  } else {
    m_Wizard->Transfer_Record_To_System(1);
    ProjectSession().SetSystemCount(qMin(ProjectSession().SystemCount(), 1));
  }
  RememberProjectBaseline();
  Update_Status();
  if (AddToHistory) this->AddToHistory(FileName);
  m_Wizard->Update_System_Counter();
  ShowIncompleteSystemsAfterOpening();
  m_Wizard->ShowWizard();
  return true;
}

bool TMainWindow::CanSaveProject() {
  if (!m_Wizard->SettlePendingEdit()) return false;
  if (!ProjectSession().IsActive()) {
    Dialogs().ShowMessage(NoProjectActiveText(), TMsgKind::Information, mbOK);
    return false;
  }
  if (ProjectSession().Customer.Project_Type == 1 && ProjectSession().SystemCount() == 0) {
    Dialogs().ShowMessage(u"This project does not contain any systems."_s, TMsgKind::Confirmation, mbOK);
    return false;
  }
  return true;
}

bool TMainWindow::WriteProject(const QString& fileName) {
  return Write_Project_File(fileName, m_Wizard->WizardFields());
}

void TMainWindow::SaveProject() {
  if (!CanSaveProject()) return;
  if (ProjectSession().FileName().isEmpty()) {
    SaveProjectAs();
    return;
  }
  if (WriteProject(ProjectSession().FileName())) {
    RememberProjectBaseline();
    RememberProjectFolder(ProjectSession().FileName());
    Dialogs().ShowMessage(u"Project Saved."_s, TMsgKind::Information, mbOK);
  }
  Update_Status();
}

void TMainWindow::SaveProjectAs() {
  if (!CanSaveProject()) return;
  TFileDialogRequest request;
  request.Title = u"Save %1 File"_s.arg(u"Motor Wattlore"_s);
  request.InitialDir = SaveDialogFolder(ProjectSession().FileName(), m_strProjectFolder, ProgramFolderPath());
  request.Filter = BuildDialogFilter(u"%1 Files"_s.arg(u"Motor Wattlore"_s), {ProjectExtension()});
  request.FilterIndex = 1;
  request.FileName = ProposedProjectFileName(ProjectSession().FileName(), m_Wizard->ProjectName());
  const TFileDialogAnswer answer = Dialogs().GetSaveFileName(request);
  if (answer.Accepted) {
    const QString extension = u'.' + ProjectExtension();
    const QString typed = ExtractFileExt(answer.FileName);
    if (!typed.isEmpty() && typed.compare(extension, Qt::CaseInsensitive) != 0) {
      Dialogs().ShowMessage(
          u"The extension specified does not match the program's file extension, the program "
          "will automatically update the specified extension to the correct extension."_s,
          TMsgKind::Warning, mbOK);
    }
    const QString fileName = ChangeFileExt(answer.FileName, extension);
    const bool replace =
        !QFileInfo::exists(fileName) ||
        Dialogs().ShowMessage(u"%1 already exists.\rDo you want to replace it?"_s.arg(fileName),
                              TMsgKind::Warning, mbYesNo) == TMsgResult::mrYes;
    if (replace && WriteProject(fileName)) {
      RememberProjectBaseline();
      RememberProjectFolder(fileName);
      Dialogs().ShowMessage(u"Project Saved."_s, TMsgKind::Information, mbOK);
      AddToHistory(fileName);
      ProjectSession().SetFileName(fileName);
    }
  }
  Update_Status();
}

void TMainWindow::CloseProject() {
  CloseActiveProject();
}

void TMainWindow::ShowActiveProject() {
  if (ProjectSession().IsActive()) {
    ProjectSession().ResumingProject = true;
    m_Wizard->ShowWizard();
  } else if (Dialogs().ShowMessage(NoProjectActiveText(), TMsgKind::Confirmation, mbYes | mbCancel) ==
             TMsgResult::mrYes) {
    NewProject();
  }
  Update_Status();
}

void TMainWindow::OpenRecentProject(int entry) {
  if (entry < 1 || entry > 4) return;
  OpenProjectFile(ProjectSession().Program.FileHistory.at(entry - 1), false);
}

void TMainWindow::OpenProgramSetup() {
  ShowProgramSetup(0);
  Update_Status();
}

void TMainWindow::ShowProgramSetup(int page) {
  m_ProgramSetup->Pages()->setCurrentIndex(page);
  ProgramSettings().Load_Opt();
  m_ProgramSetup->ShowSettings();
  ExecModal(*m_ProgramSetup);
}

void TMainWindow::ShowFormulas(bool metric) {
  const TFormulaHelpHandler help = [this](const QString& topic) { GetHelp(topic); };
  if (metric) {
    ShowMetricFormulas(this, help, HorsepowerToKilowatts(1.0));
  } else {
    ShowEnglishFormulas(this, help);
  }
}

void TMainWindow::ShowAbout() {
  ExecModal(*m_AboutBox);
}

void TMainWindow::Quit() {
  close();
}

bool TMainWindow::FormCloseQuery() {
  if (!QuerySaveProject()) return false;
  m_SettingsStore.WriteString(kProgram, u"PROJECTPATH"_s, m_strProjectFolder);
  return true;
}

void TMainWindow::closeEvent(QCloseEvent* event) {
  if (FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TMainWindow::RememberProjectFolder(const QString& FileName) {
  const QString folder = FolderOf(FileName);
  if (QFileInfo(folder).isDir()) m_strProjectFolder = QDir::toNativeSeparators(folder);
}

void TMainWindow::AddToHistory(const QString& FileName) {
  for (int i = 3; i > 0; --i)
    ProjectSession().Program.FileHistory.at(i) = ProjectSession().Program.FileHistory.at(i - 1);
  ProjectSession().Program.FileHistory.at(0) = FileName;
  for (int i = 0; i < 4; ++i)
    m_SettingsStore.WriteString(kHistory, u"H%1"_s.arg(i + 1), ProjectSession().Program.FileHistory.at(i));
  RebuildHistoryMenu();
}

void TMainWindow::RebuildHistoryMenu() {
  for (QAction* entry : m_HIS) entry->setVisible(false);
  // The newest occurrence of a file stays in its place; later copies become gaps.
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (!ProjectSession().Program.FileHistory.at(i).isEmpty() &&
          ProjectSession().Program.FileHistory.at(j) == ProjectSession().Program.FileHistory.at(i))
        ProjectSession().Program.FileHistory.at(j).clear();
    }
  }
  for (int i = 0; i < 4; ++i) {
    const QString& entry = ProjectSession().Program.FileHistory.at(i);
    const bool shown = !entry.isEmpty() && !entry.startsWith(u'*') && QFileInfo(entry).isFile();
    QString caption = entry;
    m_HIS.at(i)->setText(caption.replace(u'&', u"&&"_s));
    m_HIS.at(i)->setVisible(shown);
    m_Home->SetRecentProject(i + 1, shown ? entry : QString());
  }
}

void TMainWindow::RememberProjectBaseline() {
  ProjectSession().RememberBaseline(Project_File_Content(m_Wizard->WizardFields()));
}

void TMainWindow::RefreshProjectModified() {
  ProjectSession().RefreshModified(Project_File_Content(m_Wizard->WizardFields()));
}

void TMainWindow::Update_Status() {
  RefreshProjectModified();
  ShowProjectState();
}

void TMainWindow::ShowProjectState() {
  UpdateCaption();
  QString name = m_Wizard->ProjectName();
  if (name.isEmpty()) {
    name = u"<No Name>"_s;
  } else if (name.size() > 32) {
    name = name.left(32) + u"..."_s;
  }
  m_StatusPanels[0]->setText(u"Project Name: %1"_s.arg(name));
  const QString kind = !ProjectSession().IsActive()                  ? u"<Not Defined>"_s
                       : ProjectSession().Customer.Project_Type == 1 ? u"Multi System Project"_s
                                                                     : u"Single System Project"_s;
  m_StatusPanels[1]->setText(u"Project Type: %1"_s.arg(kind));
  m_StatusPanels[2]->setText(ProjectSession().IsActive() ? u"Active"_s : u"Not Active"_s);
  m_StatusPanels[2]->setStyleSheet(ProjectSession().IsActive() ? u"color: red;"_s : u"color: black;"_s);
}

void TMainWindow::GetHelp(const QString& HelpStr) {
  hlpHelp.HelpTopic(HelpStr);
}

void TMainWindow::UpdateCaption() {
  const TProjectSession& session = ProjectSession();
  const QString caption = ProjectCaption(session.IsActive(), session.FileName(), session.IsModified());
  setWindowTitle(caption);
  m_Wizard->ShowCaption(caption);
}

QString ProjectCaption(bool active, const QString& fileName, bool modified) {
  if (!active) return AppTitle();
  QString document = fileName.isEmpty() ? u"Untitled"_s : QFileInfo(fileName).fileName();
  if (modified) document += u" *"_s;
  return document + u" \u2014 "_s + AppTitle();
}
