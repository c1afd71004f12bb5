// wattlore-cli results and save: a project file opened through the wizard as Open Project
// does, its results as JSON, and the project written again.
#include "WizardTestSupport.h"

#include "CliResultsJson.h"
#include "CliWizardCommands.h"

#include "ProjectFileWriter.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
const QString ExampleFile = QStringLiteral(WATTLORE_EXAMPLES "/Example.KTRVProj");

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST_F(WizardTest, ResultsOfAnOpenedProjectFile) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  const QJsonObject project = ProjectResultsJson(*Wizard);
  EXPECT_EQ(project[u"projectType"_s].toInt(), 1);
  EXPECT_EQ(project[u"systemCount"_s].toInt(), 1);
  EXPECT_EQ(project[u"systemOrder"_s].toArray(), QJsonArray{1});
  EXPECT_EQ(project[u"currencySymbol"_s].toString(), u"$"_s);
  EXPECT_EQ(project[u"totals"_s][u"PaybackPerYear_PaybackTotal"_s].toArray().size(), 7);
  EXPECT_EQ(project[u"totals"_s][u"PaybackPerYear_PaybackTotal"_s][0].toArray().size(), 7);

  const QJsonObject system = SystemResultsJson(*Wizard, 1);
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
  EXPECT_FALSE(ProjectModified);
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

TEST_F(WizardTest, AFileThatFailsToOpenIsReported) {
  EXPECT_FALSE(OpenProjectIntoWizard(*Wizard, u"no such file.KTRVProj"_s));
}
