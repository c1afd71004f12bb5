#pragma once
// A main window on a fresh settings store and fresh project data, driven through the
// scripted dialog seam and the modal-form runner.

#include "ui/app/FatalErrors.h"
#include "ui/common/ModalForms.h"
#include "ui/dialogs/ProjectKindDialog.h"
#include "ui/mainwindow/MainWindow.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "data/SettingsStore.h"
#include "tests/support/ScriptedDialogSeam.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

enum class TKind { Single, Multi, Cancel };

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
    // No automatic update check: these tests never touch the network.
    QDir(m_config.path()).mkpath(QStringLiteral("CORVANE/KTRV32M_US"));
    QFile settings(m_config.filePath(QStringLiteral("CORVANE/KTRV32M_US/SETUP.ini")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[UPDATE]\nCHECK=0\n");
    settings.close();
    RouteProgramErrorsToDialogs();
    ASSERT_TRUE(InitializeProjectData());
    m_window = std::make_unique<TMainWindow>(WizardChoice());
    m_window->FormShow();
    m_dialogs.Clear();
  }
  void TearDown() override { m_window.reset(); }

  // The main window alone, with the stand-in for the wizard; the wizard tests choose the real one.
  virtual TWizardChoice WizardChoice() const { return TWizardChoice::CustomerRecordOnly; }

  TMainWindow& Window() { return *m_window; }
  TScriptedDialogSeam& Shown() { return m_dialogs; }
  QString FilePath(const QString& name) const { return m_files.filePath(name); }

  // New Project with the project-kind dialog answered.
  void NewProject(TKind kind) {
    TModalRunnerScope runner([kind](QDialog& form) {
      if (auto* kindDialog = qobject_cast<TProjectKindDialog*>(&form)) {
        if (kind == TKind::Single) kindDialog->SetUpSingleSystemProject();
        if (kind == TKind::Multi) kindDialog->SetUpMultiSystemProject();
      }
      return form.result();
    });
    Window().NewProject();
  }

  // A saved single-system project named `projectName` in file `name`; the window is
  // left with no project open.
  QString SavedProject(const QString& name, const QString& projectName = QStringLiteral("Pump Station")) {
    NewProject(TKind::Single);
    ProjectSession().Customer.Project = projectName;
    Shown().QueueFileName(FilePath(name));
    Window().SaveProjectAs();
    EXPECT_FALSE(ProjectSession().IsModified());
    Window().CloseActiveProject();
    Shown().Clear();
    return FilePath(name);
  }

  QString StoredValue(const QString& section, const QString& name) const {
    TSettingsStore store;
    store.SetPath(QStringLiteral("SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP"));
    return store.ReadString(section, name, QStringLiteral("<missing>"));
  }

  QString StatusText(int panel) const { return m_window->StatusPanel(panel)->text(); }

 private:
  QTemporaryDir m_config;
  QTemporaryDir m_files;
  TScriptedDialogSeam m_dialogs;
  TDialogSeamScope m_scope{m_dialogs};
  std::unique_ptr<TMainWindow> m_window;
};
