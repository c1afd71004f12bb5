// The systems export and import as a round trip through the wizard: the systems of a project
// exported as CSV and imported into the same project in their place give the same inputs and
// the same results, for the five-system example and for a generated project of 250 systems.
#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"
#include "testsupport/WizardOpening.h"
#include "testsupport/WizardResultsJson.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"
#include "ui/wizard/SystemsExchange.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "data/SystemsExport.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Every system's inputs and calculated values, and the project totals. The captions of the
// flow points are left out: this edition neither shows them nor uses them, a list carries
// none, and an imported system has those of a system added in the editor.
QJsonObject Results(TProjectWizard& wizard) {
  QJsonArray systems;
  for (int i = 1; i <= ProjectSession().SystemCount(); ++i) {
    const QJsonObject system = WizardSystemResultsJson(wizard, i);
    QJsonObject inputs = system[u"inputs"_s].toObject();
    inputs.remove(u"Flow_PercentLabel"_s);
    systems.append(QJsonObject{{u"inputs"_s, inputs}, {u"values"_s, system[u"values"_s]}});
  }
  return {{u"systems"_s, systems}, {u"totals"_s, WizardProjectResultsJson(wizard)[u"totals"_s]}};
}

QString FirstDifference(const QJsonValue& a, const QJsonValue& b, const QString& path) {
  if (a == b) return {};
  if (a.isObject() && b.isObject()) {
    const QJsonObject x = a.toObject();
    for (auto it = x.begin(); it != x.end(); ++it) {
      const QString difference =
          FirstDifference(it.value(), b.toObject().value(it.key()), path + u'.' + it.key());
      if (!difference.isEmpty()) return difference;
    }
  }
  if (a.isArray() && b.isArray() && a.toArray().size() == b.toArray().size()) {
    for (qsizetype i = 0; i < a.toArray().size(); ++i) {
      const QString difference = FirstDifference(a[i], b[i], path + u'[' + QString::number(i) + u']');
      if (!difference.isEmpty()) return difference;
    }
  }
  return path + u": "_s + a.toVariant().toString() + u" became "_s + b.toVariant().toString();
}

class SystemsRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(InitializeProjectData());
    ProgramSettings().Load_Opt2();
    Wizard = std::make_unique<TProjectWizard>();
    ASSERT_TRUE(
        OpenProjectIntoWizard(*Wizard, QStringLiteral(WATTLORE_EXAMPLES "/Plant-Five-Systems.KTRVProj")));
  }

  // Exports the systems, puts the imported ones in their place and compares.
  void ExpectRoundTrip() {
    Wizard->PrepareCalculation();
    const QJsonObject before = Results(*Wizard);
    const QString csv = m_folder.filePath(u"systems.csv"_s);
    ASSERT_TRUE(WriteSystemsCsv(csv, ProjectSystemsTable(*Wizard)).Ok);
    const int count = ProjectSession().SystemCount();

    ProjectSession().SetSystemCount(0);
    TEnergySystem newSystem;
    const TSystemImport import = ImportSystemsCsvFile(csv, SystemImportContext(*Wizard, newSystem));
    ASSERT_TRUE(import.Ok()) << import.FileError.toStdString();
    ASSERT_TRUE(import.Problems.isEmpty()) << import.ProblemList().toStdString();
    EXPECT_TRUE(import.UnknownColumns.isEmpty());
    EXPECT_EQ(AddImportedSystems(*Wizard, import), count);
    Wizard->PrepareCalculation();
    const QJsonObject after = Results(*Wizard);
    const QString difference = FirstDifference(before, after, u"results"_s);
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
  }

  std::unique_ptr<TProjectWizard> Wizard;

 private:
  QTemporaryDir m_folder;
};

TEST_F(SystemsRoundTrip, TheFiveSystemExampleComesBackEqual) {
  ExpectRoundTrip();
}

TEST_F(SystemsRoundTrip, AGeneratedProjectOf250SystemsComesBackEqual) {
  TProjectAnalysis* project = ProjectAnalysis();
  const int examples = ProjectSession().SystemCount();
  ProjectSession().SetSystemCount(MaxSystemCount);
  for (int i = examples + 1; i <= MaxSystemCount; ++i) {
    TSystemAnalysis* system = project->SystemAnalysis(i);
    bool ok = false;
    system->Clone(ok, project->SystemAnalysis(1 + i % examples));
    ASSERT_TRUE(ok);
    system->SetApplication_Description("Motor " + std::to_string(i) + (i % 7 == 0 ? ", \"spare\"" : ""));
    system->SetCatalog_Number(i % 3 == 0 ? "Line 2\nhall B" : "Line 1");
    system->SetMtr_Hp(static_cast<float>(1 + i % 97) * 1.5f);
    system->SetMtr_Eff(80.0f + static_cast<float>(i % 150) / 10.0f);
    system->SetDrive_MotorEfficiency(91.3f + static_cast<float>(i % 40) / 10.0f);
    system->SetMotor_NumberOfTimesRewound(static_cast<float>(i % 5));
    system->SetMotor_EfficiencyLostPerRewind(0.5f + static_cast<float>(i % 4) / 2.0f);
    system->SetDrive_Sell_Price(static_cast<float>(500 + 37 * i));
    system->SetSystems(static_cast<std::uint16_t>(1 + i % 4));
    system->SetHoursSelect(i % 2 == 0 ? 1 : 0);
    system->SetHours_PerYear(static_cast<std::uint16_t>(1000 + 29 * i));
    system->SetHours_PerDay(static_cast<std::uint16_t>(1 + i % 24));
    system->SetUtility_MotorPowerRebate(static_cast<float>(i % 25) / 2.0f);
    system->SetUtility_MotorPowerRebatePer(i % 3 == 0 ? 1 : 0);
    system->SetUtility_MotorPowerRebateInterval(i % 2 == 0 ? 1 : 0);
    TLoadAndEfficiency load;
    load.LoadPercent = 40.0f + static_cast<float>(i % 90);
    load.OldBasis = static_cast<TEfficiencyBasis>(i % 3);
    load.OldPoints = {80.5f, 86, 88.25f, 89};
    load.NewBasis = static_cast<TEfficiencyBasis>((i / 3) % 3);
    load.NewPoints = {88, 92.5f, 94, 94.75f};
    load.ConstantLossShare = static_cast<float>(20 + i % 30);
    system->SetLoadAndEfficiency(load);
  }
  // The project's settings for every system, as opening a file of 250 systems gives them.
  bool ok = false;
  project->InitializeAll(ok);
  Wizard->SystemsTree().BuildSystemsTree();
  ExpectRoundTrip();
}

}  // namespace
