#pragma once
// A main window on a fresh settings store and fresh project data, driven through the
// scripted dialog seam and the modal-form runner.

#include "app/FatalErrors.h"
#include "common/ModalForms.h"
#include "dialogs/AppSel2.h"
#include "mainwindow/MainWindow.h"

#include "CustomerInfo.h"
#include "ProjectGlobals.h"
#include "ScriptedDialogSeam.h"
#include "SettingsStore.h"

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
    RouteDataMessagesToDialogs();
    ASSERT_TRUE(InitializeProjectData());
    m_window = std::make_unique<TForm1>();
    m_window->FormShow();
    m_dialogs.Clear();
  }
  void TearDown() override { m_window.reset(); }

  TForm1& Window() { return *m_window; }
  TScriptedDialogSeam& Shown() { return m_dialogs; }
  QString FilePath(const QString& name) const { return m_files.filePath(name); }

  // New Project with the project-kind dialog answered.
  void NewProject(TKind kind) {
    TModalRunnerScope runner([kind](QDialog& form) {
      if (auto* kindDialog = qobject_cast<TAppSel2*>(&form)) {
        if (kind == TKind::Single) kindDialog->SetUpSingleSystemProject();
        if (kind == TKind::Multi) kindDialog->SetUpMultiSystemProject();
      }
      return form.result();
    });
    Window().NewProjectClick();
  }

  // A saved single-system project named `projectName` in file `name`; the window is
  // left with no project open.
  QString SavedProject(const QString& name, const QString& projectName = QStringLiteral("Pump Station")) {
    NewProject(TKind::Single);
    CustomerInfo_Rec.Project = projectName;
    Shown().QueueFileName(FilePath(name));
    Window().SaveAsClick();
    EXPECT_FALSE(ProjectModified);
    Window().CloseActiveProject();
    Shown().Clear();
    return FilePath(name);
  }

  QString StoredValue(const QString& section, const QString& name) const {
    TReg store;
    store.SetPath(QStringLiteral("SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP"));
    return store.ReadString(section, name, QStringLiteral("<missing>"));
  }

  QString StatusText(int panel) const { return m_window->StatusPanel(panel)->text(); }

private:
  QTemporaryDir m_config;
  QTemporaryDir m_files;
  TScriptedDialogSeam m_dialogs;
  TDialogSeamScope m_scope{m_dialogs};
  std::unique_ptr<TForm1> m_window;
};
