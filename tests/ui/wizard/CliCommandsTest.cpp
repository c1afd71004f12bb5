// wattlore-cli results and save: a project file opened through the wizard as Open Project
// does, its results as JSON, and the project written again.
#include "tests/ui/wizard/ExampleProjects.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"
#include "testsupport/WizardOpening.h"
#include "testsupport/WizardResultsJson.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
const QString TextsFixture = QStringLiteral(WATTLORE_FIXTURES "/data/TextsWithDelimiters.KTRVProj");
const QString OlderTypeFixture = QStringLiteral(WATTLORE_FIXTURES "/data/OlderTypeEfficiency.KTRVProj");

void WriteAll(const QString& fileName, const QByteArray& content) {
  QFile file(fileName);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST_F(WizardTest, ResultsOfAnOpenedProjectFile) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  const QJsonObject project = WizardProjectResultsJson(*Wizard);
  EXPECT_EQ(project[u"projectType"_s].toInt(), 1);
  EXPECT_EQ(project[u"systemCount"_s].toInt(), 1);
  EXPECT_EQ(project[u"systemOrder"_s].toArray(), QJsonArray{1});
  EXPECT_EQ(project[u"currencySymbol"_s].toString(), u"$"_s);
  EXPECT_EQ(project[u"totals"_s][u"PaybackPerYear_PaybackTotal"_s].toArray().size(), 7);
  EXPECT_EQ(project[u"totals"_s][u"PaybackPerYear_PaybackTotal"_s][0].toArray().size(), 7);

  const QJsonObject system = WizardSystemResultsJson(*Wizard, 1);
  EXPECT_EQ(system[u"title"_s].toString(), u"Supply fan 1"_s);
  const QJsonObject inputs = system[u"inputs"_s].toObject();
  EXPECT_EQ(inputs[u"Mtr_Hp"_s].toDouble(), 50.0);
  EXPECT_EQ(inputs[u"Utility_Name"_s].toString(), u"City Power"_s);
  EXPECT_EQ(inputs[u"Flow_Percent"_s].toArray().size(), 10);
  const QJsonObject values = system[u"values"_s].toObject();
  EXPECT_EQ(values[u"OperatingTimePerYear"_s].toDouble(), 8760.0);
  EXPECT_EQ(values[u"FlowPercent_ShaftPower"_s].toArray().size(), 7);
  EXPECT_EQ(values[u"FlowPercent_ShaftPower"_s][0].toArray().size(), 10);
  // Load and efficiency: the defaults, and the motors at full load with their nameplate values.
  EXPECT_EQ(inputs[u"Motor_LoadPercent"_s].toDouble(), 100.0);
  EXPECT_EQ(inputs[u"Motor_EfficiencyBasis"_s].toInt(), 0);
  EXPECT_EQ(inputs[u"Drive_MotorEfficiencyPoints"_s].toArray().size(), 4);
  EXPECT_EQ(inputs[u"Motor_ConstantLossShare"_s].toDouble(), 36.0);
  EXPECT_DOUBLE_EQ(values[u"FlowPercent_LoadPercent"_s][2][0].toDouble(), 100.0);
  EXPECT_NEAR(values[u"FlowPercent_MotorEfficiency"_s][2][0].toDouble(), 84.0, 1e-5);  // 86 less two rewinds
  EXPECT_NEAR(values[u"FlowPercent_MotorEfficiency"_s][0][0].toDouble(), 95.4, 1e-5);
  const QJsonObject labels = system[u"labels"_s].toObject();
  EXPECT_EQ(labels[u"Present_Kw"_s].toString(), u"388,829 kWh"_s);
  EXPECT_EQ(labels[u"Tot_Present_Kw3"_s].toString(), u"388,829 kWh"_s);
  EXPECT_EQ(labels[u"SystemIdLabel"_s].toString(), u"Supply fan 1"_s);
  EXPECT_EQ(labels[u"PaybackLabel02.color"_s].toString(), u"blue"_s);
  EXPECT_FALSE(labels.contains(u"lblApplTypeAggr_NumbOfSyst_Valu"_s));  // slots 0 and 1 are the tree's
  EXPECT_FALSE(ProjectSession().IsModified());
}

TEST_F(WizardTest, SavingAnOpenedProjectWritesItAgainUnchanged) {
  QTemporaryDir folder;
  const QString first = folder.filePath(u"first.KTRVProj"_s);
  const QString second = folder.filePath(u"second.KTRVProj"_s);
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  ASSERT_TRUE(Write_Project_File(first, *Wizard));
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, first));
  ASSERT_TRUE(Write_Project_File(second, *Wizard));
  EXPECT_EQ(ReadAll(first), ReadAll(second));
  EXPECT_TRUE(ReadAll(first).contains("APP=Supply fan 1\r\n"));
}

// Texts with "=", "[" and "]" pass through the wizard's fields unchanged, in a single- and
// in a multi-system project.
TEST_F(WizardTest, TextsOfAnOpenedFileAreSavedAsTheyWere) {
  QTemporaryDir folder;
  for (const QByteArray type : {"1", "0"}) {
    QByteArray content = ReadAll(TextsFixture);
    content.replace("[PROJECT-TYPE]\r\n1", QByteArray("[PROJECT-TYPE]\r\n").append(type));
    const QString opened = folder.filePath(u"opened.KTRVProj"_s);
    const QString saved = folder.filePath(u"saved.KTRVProj"_s);
    WriteAll(opened, content);
    ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, opened));
    ASSERT_TRUE(Write_Project_File(saved, *Wizard));
    const QByteArray written = ReadAll(saved);
    for (const char* line : {"[PROJECT]\r\nPlant [North] = Phase 2\r\n", "[COMPANY]\r\nA=B [x]\r\n",
                             "APP=Fan [A] = 1\r\n", "CAT=X=[9]\r\n", "UNM=Power=Co [1]\r\n"})
      EXPECT_TRUE(written.contains(line)) << "project type " << type.constData() << ": " << line;
  }
}

// An older file's efficiency fraction gives the results of the same motor in a current file.
TEST_F(WizardTest, AnOlderFilesEfficiencyGivesTheResultsOfACurrentFile) {
  QTemporaryDir folder;
  QByteArray current = ReadAll(OlderTypeFixture);
  current.replace("PELMAR ENERGY FILE 1.0", "WATTLORE FILE 2.1.0.2").replace("MEF=0.525", "MEF=52.5");
  const QString currentFile = folder.filePath(u"current.KTRVProj"_s);
  WriteAll(currentFile, current);
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, currentFile));
  const QJsonObject currentLabels = WizardSystemResultsJson(*Wizard, 1)[u"labels"_s].toObject();
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, OlderTypeFixture));
  const QJsonObject olderLabels = WizardSystemResultsJson(*Wizard, 1)[u"labels"_s].toObject();
  EXPECT_EQ(olderLabels, currentLabels);
  EXPECT_EQ(olderLabels[u"PaybackLabel02"_s].toString(), u"Never"_s);
  EXPECT_EQ(olderLabels[u"PaybackLabel02.color"_s].toString(), u"red"_s);
}

TEST_F(WizardTest, AFileThatFailsToOpenIsReported) {
  EXPECT_FALSE(OpenProjectIntoWizard(*Wizard, u"no such file.KTRVProj"_s));
}
