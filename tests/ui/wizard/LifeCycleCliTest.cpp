// wattlore-cli results with the life-cycle figures: the project's inputs, the overrides for
// what-ifs, the project figures from the summed cash flows, and the overrides' usage errors.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include "tests/ui/wizard/ExampleProjects.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TResults {
  int exitCode = -1;
  QJsonObject json;
};

struct TProgramOutput {
  int exitCode = -1;
  QByteArray out;
};

class LifeCycleCli : public ::testing::Test {
 protected:
  TProgramOutput Run(const QString& program, const QStringList& args) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, Folder.filePath(u"config"_s));
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    process.setProcessEnvironment(environment);
    process.start(program, args);
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitCode(), process.readAllStandardOutput()};
  }
  TResults Results(const QStringList& args) {
    const TProgramOutput run = Run(QStringLiteral(WATTLORE_CLI), QStringList{u"results"_s} + args);
    return {run.exitCode, QJsonDocument::fromJson(run.out).object()};
  }
  // Writes the report of `file` as a PDF with the options; returns its pages' texts.
  QStringList ReportPages(const QString& file, const QStringList& options) {
    const QString pdf = Folder.filePath(u"report.pdf"_s);
    QFile::remove(pdf);
    EXPECT_EQ(
        Run(QStringLiteral(WATTLORE_CLI), QStringList{u"report"_s, file, u"-o"_s, pdf} + options).exitCode,
        0);
    const QString text = QString::fromUtf8(Run(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).out);
    QStringList pages = text.split(u'\f');
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty()) pages.removeLast();
    return pages;
  }
  QTemporaryDir Folder;
};

TEST_F(LifeCycleCli, FiguresFollowTheProjectAndTheOverrides) {
  const TResults defaults = Results({ExampleFile});
  ASSERT_EQ(defaults.exitCode, 0);
  const QJsonObject project = defaults.json[u"project"_s][u"lifeCycle"_s].toObject();
  EXPECT_EQ(project[u"periodYears"_s].toInt(), 10);
  EXPECT_EQ(project[u"discountPercent"_s].toDouble(), 7.0);
  EXPECT_EQ(project[u"cashFlows"_s].toArray().size(), 11);
  const QJsonObject system = defaults.json[u"systems"_s][0][u"lifeCycle"_s].toObject();
  // The example saves about 4,650 a year: even replacing the running motor (5,000 + 1,200)
  // pays back within 1.4 years, below the 2-year threshold.
  EXPECT_EQ(system[u"verdict"_s].toString(), u"Replace now"_s);
  EXPECT_NEAR(system[u"replaceNowPaybackYears"_s].toDouble(), 6200.0 / 4700.0 * 1.012, 0.01);
  EXPECT_GT(system[u"internalRateOfReturnPercent"_s].toDouble(), 50);
  EXPECT_EQ(project[u"verdictCounts"_s][u"Replace now"_s].toInt(), 1);
  EXPECT_EQ(project[u"netPresentValue"_s].toDouble(), system[u"netPresentValue"_s].toDouble());

  const TResults whatIf =
      Results({ExampleFile, u"--period"_s, u"20"_s, u"--discount"_s, u"12.5"_s, u"--escalation"_s, u"0"_s});
  ASSERT_EQ(whatIf.exitCode, 0);
  const QJsonObject changed = whatIf.json[u"project"_s][u"lifeCycle"_s].toObject();
  EXPECT_EQ(changed[u"periodYears"_s].toInt(), 20);
  EXPECT_EQ(changed[u"discountPercent"_s].toDouble(), 12.5);
  const QJsonArray flows = changed[u"cashFlows"_s].toArray();
  ASSERT_EQ(flows.size(), 21);
  EXPECT_EQ(flows[1].toDouble(), flows[20].toDouble());  // no escalation
  // Every earlier member stays as it was.
  EXPECT_EQ(whatIf.json[u"systems"_s][0][u"labels"_s], defaults.json[u"systems"_s][0][u"labels"_s]);
}

TEST_F(LifeCycleCli, ProjectCashFlowsAreTheSumsOfTheSystems) {
  const TResults run = Results({PlantFile});
  ASSERT_EQ(run.exitCode, 0);
  const QJsonArray systems = run.json[u"systems"_s].toArray();
  ASSERT_GT(systems.size(), 1);
  const QJsonObject project = run.json[u"project"_s][u"lifeCycle"_s].toObject();
  const QJsonArray flows = project[u"cashFlows"_s].toArray();
  int counted = 0;
  for (const QString& verdict : {u"Replace now"_s, u"Replace at failure"_s, u"Rewind at failure"_s})
    counted += project[u"verdictCounts"_s][verdict].toInt();
  EXPECT_EQ(counted, systems.size());
  for (qsizetype year = 0; year < flows.size(); ++year) {
    double sum = 0;
    for (const QJsonValue& system : systems) sum += system[u"lifeCycle"_s][u"cashFlows"_s][year].toDouble();
    EXPECT_NEAR(flows[year].toDouble(), sum, 1e-6 * std::max(1.0, std::abs(sum))) << year;
  }
}

TEST_F(LifeCycleCli, OverridesOutOfRangeAreUsageErrors) {
  for (const QStringList& args :
       {QStringList{ExampleFile, u"--period"_s, u"31"_s}, QStringList{ExampleFile, u"--period"_s, u"2.5"_s},
        QStringList{ExampleFile, u"--discount"_s, u"-1"_s}, QStringList{ExampleFile, u"--escalation"_s},
        QStringList{ExampleFile, u"--horizon"_s, u"5"_s}})
    EXPECT_EQ(Results(args).exitCode, 2) << args.join(u' ').toStdString();
}

TEST_F(LifeCycleCli, ReportPagesAreAddedOnlyWhenChosen) {
  const QStringList plain = ReportPages(PlantFile, {});
  const QStringList withLifeCycle = ReportPages(PlantFile, {u"--life-cycle"_s});
  // One page per system and one for the project, the project's last.
  ASSERT_EQ(withLifeCycle.size(), plain.size() + 5 + 1);
  EXPECT_FALSE(plain.join(u' ').contains(u"Life-cycle economics"_s));
  EXPECT_EQ(withLifeCycle.join(u' ').count(u"Net present value:"_s), 6);
  EXPECT_TRUE(withLifeCycle.constLast().contains(u"Systems per verdict:"_s));
  EXPECT_TRUE(withLifeCycle.constLast().contains(u"Page %1 of %1"_s.arg(withLifeCycle.size())));
  // A single-system project has no project page.
  const QStringList single = ReportPages(ExampleFile, {u"--life-cycle"_s});
  EXPECT_EQ(single.size(), ReportPages(ExampleFile, {}).size() + 1);
  EXPECT_TRUE(single.constLast().contains(u"Verdict:"_s));
  EXPECT_TRUE(single.constLast().contains(u"Replace now"_s));
}

TEST_F(LifeCycleCli, SummaryFirstGivesTheSummaryAndTheFullReportInOneFile) {
  const QStringList summary = ReportPages(PlantFile, {u"--summary"_s});
  const QStringList both = ReportPages(PlantFile, {u"--summary-first"_s});
  // Without a stored choice the summary page comes first; a stored choice stays.
  const QStringList byDefault = ReportPages(PlantFile, {});
  QDir(Folder.path()).mkpath(u"config/CORVANE/KTRV32M_US"_s);
  QFile settings(Folder.filePath(u"config/CORVANE/KTRV32M_US/SETUP.ini"_s));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[PRG]\nPR2S=0\n");
  settings.close();
  const QStringList full = ReportPages(PlantFile, {});
  EXPECT_EQ(ReportPages(PlantFile, {u"--summary-first"_s}).size(), both.size());
  ASSERT_EQ(summary.size(), 1);
  EXPECT_EQ(byDefault, both);
  ASSERT_EQ(both.size(), full.size() + 1);
  // The same summary, numbered as the first page of the whole file.
  QString first = both.constFirst().simplified();
  first.replace(u"Page 1 of %1"_s.arg(both.size()), u"Page 1 of 1"_s);
  EXPECT_EQ(first, summary.constFirst().simplified());
  for (qsizetype page = 1; page < both.size(); ++page)
    EXPECT_FALSE(both[page].contains(u"Estimated Payback Time/ROI"_s)) << page;
}

}  // namespace
