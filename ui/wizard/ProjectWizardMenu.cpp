// The wizard's menu bar: the main window's project commands with the same texts and keys
// (the main window is covered and blocked while the wizard is open, so its menus cannot be
// reached), the calculators and the help. Each command runs the main window's own function
// through the wizard's hooks, with the same questions; the wizard then shows what the
// command left: the project opened or started in its place, the settings changed, or, when
// no project is left, the main window.
#include "ui/wizard/ProjectWizard.h"

#include "ui/common/ProjectCommands.h"

#include "data/ProjectSession.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

void TProjectWizard::BuildMenuBar(QVBoxLayout& layout) {
  m_MenuBar = new QMenuBar(this);
  m_MenuBar->setObjectName(u"mnuWizard"_s);
  layout.setMenuBar(m_MenuBar);

  // The hook runs, then the wizard follows what it did.
  auto add = [this](QMenu* menu, TProjectCommand command, std::function<void()> TProjectWizardHooks::*hook,
                    void (TProjectWizard::*after)()) {
    connect(AddProjectCommand(*menu, command), &QAction::triggered, this, [this, hook, after] {
      if (m_Hooks.*hook) (m_Hooks.*hook)();
      if (after != nullptr) (this->*after)();
    });
  };
  QMenu* project = m_MenuBar->addMenu(u"Pro&ject"_s);
  add(project, TProjectCommand::NewProject, &TProjectWizardHooks::NewProject, &TProjectWizard::FollowProject);
  add(project, TProjectCommand::OpenProject, &TProjectWizardHooks::OpenProject,
      &TProjectWizard::FollowProject);
  project->addSeparator();
  connect(AddProjectCommand(*project, TProjectCommand::SaveProjectAs), &QAction::triggered, this,
          [this] { SaveProjectAs(); });
  connect(AddProjectCommand(*project, TProjectCommand::SaveProject), &QAction::triggered, this,
          [this] { SaveProject(); });
  add(project, TProjectCommand::CloseProject, &TProjectWizardHooks::CloseProject,
      &TProjectWizard::FollowProject);
  project->addSeparator();
  add(project, TProjectCommand::ImportSystems, &TProjectWizardHooks::ImportSystems,
      &TProjectWizard::FollowSettings);
  add(project, TProjectCommand::ExportSystems, &TProjectWizardHooks::ExportSystems, nullptr);
  project->addSeparator();
  add(project, TProjectCommand::ProgramSetup, &TProjectWizardHooks::OpenProgramSetup,
      &TProjectWizard::FollowSettings);

  // One Alt key for the menu bar: the steps' buttons use the others; the arrow keys reach
  // the other menus.
  QMenu* tools = m_MenuBar->addMenu(u"Tools"_s);
  connect(tools->addAction(u"&Calculator"_s), &QAction::triggered, this, [this] { OpenCalculator(false); });
  connect(tools->addAction(u"Formulas (&English Units)"_s), &QAction::triggered, this, [this] {
    if (m_Hooks.ShowFormulas) m_Hooks.ShowFormulas(false);
  });
  connect(tools->addAction(u"Formulas (&Metric Units)"_s), &QAction::triggered, this, [this] {
    if (m_Hooks.ShowFormulas) m_Hooks.ShowFormulas(true);
  });

  // F1 opens the help's contents, as in the main window; the step's own page is beside it
  // (and behind the wizard's Help button).
  QMenu* help = m_MenuBar->addMenu(u"Help"_s);
  connect(AddProjectCommand(*help, TProjectCommand::HelpContents), &QAction::triggered, this, [this] {
    if (m_Hooks.GetHelp) m_Hooks.GetHelp(u"HLP_CONTENTS"_s);
  });
  connect(help->addAction(u"Help on This &Step"_s), &QAction::triggered, this, [this] { ShowStepHelp(); });
  help->addSeparator();
  connect(help->addAction(u"&About"_s), &QAction::triggered, this, [this] {
    if (m_Hooks.ShowAbout) m_Hooks.ShowAbout();
  });
}

void TProjectWizard::FollowProject() {
  // The project opened or started in its place is shown already (ShowWizard while shown);
  // without a project the wizard has nothing to show.
  if (!ProjectSession().IsActive() && isVisible()) done(QDialog::Rejected);
}

void TProjectWizard::FollowSettings() {
  UpdateUnitCaptions();
  RefreshShownStep();
}
