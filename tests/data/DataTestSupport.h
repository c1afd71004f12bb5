#pragma once
// What the project data tests share: a private configuration folder per test, a fresh
// start-up of the project data, and recorders for user messages and programming errors.

#include "data/ProjectDataStartup.h"
#include "seam/DialogSeam.h"
#include "seam/ProgramErrors.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The small project that the data tests open, change and save.
inline const QString kExampleProjectFile = QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj");

// Records the messages shown through the dialog seam; the data layer never asks for a file
// or a printer, so those dialogs are cancelled.
class TRecordingDataMessages final : public TDialogSeam {
 public:
  TMsgResult ShowMessage(const QString& text, TMsgKind kind, TMsgButtons, const QString&) override {
    Texts << text;
    Kinds << kind;
    return TMsgResult::mrOk;
  }
  TFileDialogAnswer GetOpenFileName(const TFileDialogRequest&) override { return {}; }
  TFileDialogAnswer GetSaveFileName(const TFileDialogRequest&) override { return {}; }
  bool ExecPrintDialog(QPrinter&) override { return false; }
  void Beep() override {}

  QStringList Texts;
  QList<TMsgKind> Kinds;
};

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_config.isValid());
    m_previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_previousSeam = InstallDialogs(&Messages);
    m_previousHandler = InstallProgramErrorHandler([this](const QString& text) { ProgramErrors << text; });
    ASSERT_TRUE(InitializeProjectData());
  }
  void TearDown() override {
    InstallProgramErrorHandler(m_previousHandler);
    InstallDialogs(m_previousSeam);
    qputenv("XDG_CONFIG_HOME", m_previousConfig);
  }

  QString ConfigPath() const { return m_config.path(); }
  QString SetupIni() const { return m_config.path() + QStringLiteral("/CORVANE/KTRV32M_US/SETUP.ini"); }
  QString TempPath(const QString& name) const { return m_files.path() + u'/' + name; }

  static QByteArray ReadBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void WriteBytes(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  TRecordingDataMessages Messages;
  QStringList ProgramErrors;

 private:
  QTemporaryDir m_config;
  QTemporaryDir m_files;
  QByteArray m_previousConfig;
  TDialogSeam* m_previousSeam = nullptr;
  TProgramErrorHandler m_previousHandler;
};
