// wattlore-cli import and export, run as a person runs them: exit codes, messages, and that
// a refused import writes nothing.
#include "tests/data/CliRun.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CliSystems : public ::testing::Test {
 protected:
  TCliRun Run(const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, m_config.path());
    return RunCli(args, environment);
  }
  QString Path(const QString& name) const { return m_files.filePath(name); }
  QString Write(const QString& name, const QByteArray& content) const {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return Path(name);
  }
  static QByteArray Read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir m_config;
  QTemporaryDir m_files;
};

const QString kPlantList = QStringLiteral(WATTLORE_FIXTURES "/data/PlantMotorList.csv");
const QString kExample = QStringLiteral(WATTLORE_EXAMPLES "/Plant-Five-Systems.KTRVProj");

TEST_F(CliSystems, ImportWithBadRowsPrintsThemAllAndWritesNothing) {
  const QString out = Path(u"plant.KTRVProj"_s);
  const TCliRun run = Run({u"import"_s, kPlantList, out});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, QString());
  const QString p = kPlantList + u": "_s;
  EXPECT_EQ(run.err, p + u"Unknown columns ignored: Asset No.\n"_s + p +
                         uR"(Line 12, column "Old Motor Efficiency": 115 is above the maximum of 100.0.)"_s +
                         u'\n' + p + uR"(Line 25, column "HP": "75 PS" is not a number.)"_s + u'\n' + p +
                         uR"(Line 33, column "Hours/Day": "all day" is not a number.)"_s + u'\n' + p +
                         u"3 of 40 rows have errors; nothing was written.\n"_s);
  EXPECT_FALSE(QFile::exists(out));

  const TCliRun missing = Run({u"import"_s, Path(u"none.csv"_s), out});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, Path(u"none.csv"_s) + u": The file cannot be read.\n"_s);
  EXPECT_EQ(Run({u"import"_s, kPlantList}).exitCode, 2);
}

TEST_F(CliSystems, ImportWritesANewProjectOrAddsToAnExistingOne) {
  const QString csv = Write(u"motors.csv"_s,
                            "Name;Motor Power;Old Efficiency;New Efficiency;Electricity Rate\r\n"
                            "Chiller pump;22,5;89,5;94,1;0,092\r\n"
                            "Cooling fan;7,5;87;91;0,092\r\n");
  const QString fresh = Path(u"fresh.KTRVProj"_s);
  TCliRun run = Run({u"import"_s, csv, fresh});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, fresh + u": 2 systems imported.\n"_s);
  const QByteArray written = Read(fresh);
  EXPECT_TRUE(written.contains("[PROJECT-TYPE]\r\n1\r\n"));
  EXPECT_TRUE(written.contains("APP=Chiller pump\r\n"));
  EXPECT_TRUE(written.contains("MHP=22.5\r\n"));
  EXPECT_TRUE(written.contains("URT=0.092\r\n"));
  EXPECT_EQ(Run({u"check"_s, fresh}).exitCode, 0);

  const QString added = Path(u"added.KTRVProj"_s);
  run = Run({u"import"_s, csv, added, u"--into"_s, kExample});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(run.out, added + u": 2 systems imported.\n"_s);
  EXPECT_EQ(Read(added).count("[SYSTEM ITEM START]"), 7);
  EXPECT_TRUE(Read(added).contains("Harbor Street Water Treatment Plant"));
}

TEST_F(CliSystems, ExportWritesCsvOrWorkbookAndRefusesOtherFormats) {
  const QString csv = Path(u"plant.csv"_s);
  TCliRun run = Run({u"export"_s, kExample, csv});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QList<QByteArray> lines = Read(csv).split('\n');
  ASSERT_EQ(lines.size(), 5 + 3);
  EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBFName,Description,Motor Power,Power Unit,Old Efficiency (%)"));
  EXPECT_TRUE(lines[1].startsWith("Raw water intake pump 1,,100,HP,91,2,1,95.4,9800,2500,"));
  EXPECT_TRUE(lines[6].startsWith("Project Total,,"));

  const QString workbook = Path(u"plant.xlsx"_s);
  run = Run({u"export"_s, kExample, workbook});
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(Read(workbook).startsWith("PK"));

  run = Run({u"export"_s, kExample, Path(u"plant.ods"_s)});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.err.startsWith(Path(u"plant.ods"_s) + u": Unknown export format: use .csv or .xlsx.\n"_s));
  run = Run({u"export"_s, kExample, Path(u"missing/plant.csv"_s)});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(QFile::exists(Path(u"missing/plant.csv"_s)));
}

}  // namespace
