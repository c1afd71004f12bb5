// The system editor's "Load and efficiency" group, the class helper beside the efficiencies,
// the overview's class names and the "Efficiency vs Load" chart.
#include "tests/ui/wizard/ExampleProjects.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "cli/CliResultsJson.h"
#include "report/results/EfficiencyChart.h"
#include "report/results/GraphPanel.h"
#include "testsupport/WizardOpening.h"
#include "testsupport/WizardResultsJson.h"
#include "ui/editor/EfficiencyClassButton.h"
#include "ui/editor/LoadEfficiencyGroup.h"
#include "ui/editor/SystemEditor.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"

#include <QFile>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The example project with its system at 60 % load, the old motor by the part-load model;
// as a single-system project when asked.
QString WritePartLoadExample(const QTemporaryDir& folder, bool singleSystem = false) {
  QByteArray content = ReadAll(ExampleFile);
  content.replace("\r\nURT=0.100\r\n", "\r\nURT=0.100\r\nLDF=60\r\nOEB=1\r\n");
  if (singleSystem) content.replace("[PROJECT-TYPE]\r\n1\r\n", "[PROJECT-TYPE]\r\n0\r\n");
  const QString file = folder.filePath(u"PartLoad.KTRVProj"_s);
  QFile out(file);
  EXPECT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(content);
  return file;
}

}  // namespace

TEST_F(WizardTest, OpeningAndSavingKeepsTheLoadAndEfficiencyInputs) {
  QTemporaryDir folder;
  const QString file = WritePartLoadExample(folder, true);
  // Opening a single-system project runs the step change, which stores the editor into
  // system 1: the group must carry the file's values, or they would be lost there.
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, file));
  ASSERT_EQ(ProjectSession().Customer.Project_Type, 0);
  const TEnergySystem& system = *ProjectAnalysis()->SystemAnalysis(1);
  EXPECT_EQ(system.Motor_LoadPercent(), 60.0f);
  EXPECT_EQ(system.Motor_EfficiencyBasis(), ebPartLoadModel);
  TLoadEfficiencyGroup* group = Wizard->Editor().LoadEfficiencyGroup();
  EXPECT_TRUE(group->Header()->isChecked()) << "open when a value differs from its default";
  EXPECT_EQ(Find<QLineEdit>(u"edtStp3_EditSyst_MotrLoad"_s)->text(), u"60"_s);
  EXPECT_EQ(Find<QComboBox>(u"cboStp3_EditSyst_MotrEffcBase"_s)->currentIndex(), 1);

  const QString saved = folder.filePath(u"Saved.KTRVProj"_s);
  ASSERT_TRUE(Write_Project_File(saved, *Wizard));
  EXPECT_TRUE(ReadAll(saved).contains("\r\nLDF=60\r\nOEB=1\r\n[SYSTEM ITEM END]"));

  // Back to the example (several systems): editing its system closes the group.
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  Wizard->LoadSystemIntoEditor(1);
  EXPECT_FALSE(group->Header()->isChecked());
  EXPECT_EQ(group->Value(), TLoadAndEfficiency{});
}

TEST_F(WizardTest, EditingTheGroupReachesTheSystem) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  Wizard->LoadSystemIntoEditor(1);
  Find<QLineEdit>(u"edtStp3_EditSyst_MotrLoad"_s)->setText(u"175"_s);  // limited to 150
  Find<QComboBox>(u"cboStp3_EditSyst_DrivMotrEffcBase"_s)->setCurrentIndex(ebMeasuredPoints);
  EXPECT_FALSE(Find<QWidget>(u"pnlStp3_EditSyst_DrivMotrEffcPnts"_s)->isHidden())
      << "shown for measured points";
  int index = 0;
  for (const char16_t* load : {u"25", u"50", u"75", u"100"})
    Find<QLineEdit>(u"edtStp3_EditSyst_DrivMotrEffcPnt"_s + QString::fromUtf16(load))
        ->setText(QString::number(90 + index++));
  Wizard->Editor().Update_Record_System(1);
  const TEnergySystem& system = *ProjectAnalysis()->SystemAnalysis(1);
  EXPECT_EQ(system.Motor_LoadPercent(), 150.0f);
  EXPECT_EQ(system.Drive_MotorEfficiencyBasis(), ebMeasuredPoints);
  EXPECT_EQ(system.Drive_MotorEfficiencyPoints(), (TEfficiencyPoints{90, 91, 92, 93}));
  EXPECT_TRUE(ProjectSession().IsModified());
}

TEST_F(WizardTest, ClassHelperOffersTheTablesForTheRatedPowerAndFillsTheValue) {
  // 50 HP = 37.285 kW: the 37 kW column of the IE table, the 50 HP column of NEMA Premium.
  const QList<TEfficiencyClassChoice> choices = EfficiencyClassChoices(50, false);
  QStringList texts;
  for (const TEfficiencyClassChoice& choice : choices) texts << choice.Text;
  EXPECT_EQ(texts, (QStringList{u"IE1 (50 Hz): 91.2 %"_s, u"IE2 (50 Hz): 92.7 %"_s, u"IE3 (50 Hz): 93.9 %"_s,
                                u"IE4 (50 Hz): 95.2 %"_s, u"NEMA Premium open (60 Hz): 94.5 %"_s,
                                u"NEMA Premium enclosed (60 Hz): 94.5 %"_s}));
  EXPECT_EQ(EfficiencyClassChoices(37, true).size(), 6);
  EXPECT_TRUE(EfficiencyClassChoices(500, true).isEmpty());

  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  auto* button = Find<TEfficiencyClassButton>(u"btnStp3_EditSyst_DrivMotrEffcClas"_s);
  button->Choose(choices[2]);
  EXPECT_EQ(Find<TWizardSlotEdit>(TWizardSlotEdit::ComponentName(SlotDriveMotorEfficiency))->text(),
            u"93.9"_s);
  EXPECT_NE(Find<TEfficiencyClassButton>(u"btnStp3_EditSyst_MotrEffcClas"_s), nullptr);
}

TEST_F(WizardTest, OverviewNamesTheClassAndTheChartDrawsBothMotors) {
  QTemporaryDir folder;
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, WritePartLoadExample(folder)));
  WizardSystemResultsJson(*Wizard, 1);  // runs the result routine for system 1
  // 86.0 % and 95.4 % at 50 HP (37 kW column).
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_MotrEffcClas_Valu"_s), u"below IE1"_s);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_DrivMotrEffcClas_Valu"_s), u"meets IE4"_s);

  auto* chart = dynamic_cast<TEfficiencyChart*>(
      Wizard->Results().Chart(QString::fromLatin1(ResultChartNames::EfficiencyChart)));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->OldCurve()->count(), 126);  // 0 .. 125 % load
  // The old motor's one operating point: 60 % load, the part-load model less two rewinds.
  ASSERT_EQ(chart->OldPoints()->count(), 1);
  EXPECT_DOUBLE_EQ(chart->OldPoints()->at(0).x(), 60.0);
  const double factor = 0.36 + 0.64 * 0.36;
  EXPECT_NEAR(chart->OldPoints()->at(0).y(), (0.6 / (0.6 + (1 / 0.86 - 1) * factor) - 0.02) * 100, 1e-4);
  EXPECT_NEAR(chart->NewPoints()->at(0).y(), 95.4, 1e-4);  // nameplate at every load
}
