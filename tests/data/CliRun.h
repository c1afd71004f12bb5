#pragma once
// Runs wattlore-cli (WATTLORE_CLI) as a person runs it and keeps what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct TCliRun {
  int exitCode = -1;
  QString out;
  QString err;
};

inline TCliRun RunCli(const QStringList& args,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(WATTLORE_CLI), args);
  EXPECT_TRUE(process.waitForFinished(120000));
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}
