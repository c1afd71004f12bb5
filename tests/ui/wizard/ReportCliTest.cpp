// wattlore-cli report: the energy report of a project file written as a PDF, its sections
// chosen by options, and its exit codes, run as a person runs it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include "tests/ui/wizard/ExampleProjects.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

TProgramRun RunProgram(const QString& program, const QStringList& args, const QString& configHome = {}) {
  QProcess process;
  if (!configHome.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, configHome);
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
  }
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
  return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

class ReportCli : public ::testing::Test {
 protected:
  TProgramRun Report(const QStringList& args) {
    return RunProgram(QStringLiteral(WATTLORE_CLI), args, Folder.filePath(u"config"_s));
  }
  QString Out(const QString& name) const { return Folder.filePath(name); }
  static int Pages(const QString& pdf) {
    const TProgramRun info = RunProgram(u"pdfinfo"_s, {pdf});
    for (const QString& line : info.out.split(u'\n'))
      if (line.startsWith(u"Pages:"_s)) return line.mid(6).trimmed().toInt();
    return -1;
  }
  QTemporaryDir Folder;
};

}  // namespace

TEST_F(ReportCli, FullReportShowsTheWizardResults) {
  const QString pdf = Out(u"out.pdf"_s);
  const TProgramRun run = Report({u"report"_s, ExampleFile, u"-o"_s, pdf});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QString text = RunProgram(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out;
  // The texts of the wizard's result labels (PaybackLabel02, Present_Kw) for this project.
  EXPECT_TRUE(text.contains(u"388,829"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"1.012 Years"_s)) << text.toStdString();
  EXPECT_TRUE(text.contains(u"Supply fan 1"_s));
  EXPECT_GT(Pages(pdf), 1);
}

TEST_F(ReportCli, SummaryIsOnePage) {
  const QString pdf = Out(u"summary.pdf"_s);
  const TProgramRun run = Report({u"report"_s, ExampleFile, u"-o"_s, pdf, u"--summary"_s});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(Pages(pdf), 1);
}

TEST_F(ReportCli, UsageErrorsExitTwoBeforeTheFileIsRead) {
  const struct {
    QStringList args;
  } cases[] = {
      {{u"report"_s, ExampleFile, u"-o"_s, Out(u"a.pdf"_s), u"--bogus"_s}},
      {{u"report"_s, ExampleFile}},  // no -o
      {{u"report"_s, u"missing.KTRVProj"_s, u"--charts"_s, u"9"_s, u"-o"_s, Out(u"b.pdf"_s)}},
      {{u"report"_s}},
  };
  for (const auto& c : cases) {
    const TProgramRun run = Report(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(run.err.contains(u"Usage"_s) || run.err.contains(u"usage"_s)) << run.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(Out(u"a.pdf"_s)));
}

TEST_F(ReportCli, MissingFileExitsOne) {
  const QString pdf = Out(u"none.pdf"_s);
  const TProgramRun run = Report({u"report"_s, Out(u"missing.KTRVProj"_s), u"-o"_s, pdf});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(QFile::exists(pdf));
}
