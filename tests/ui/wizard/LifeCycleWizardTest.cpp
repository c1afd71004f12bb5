// The life-cycle economics in the wizard: Step 2's inputs range-checked and carried by the
// project file, Step 4's panel for the system and the project, and the verdicts in Step 3's
// overview and systems tree.
#include "tests/ui/wizard/ExampleProjects.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "report/energy/EnergyReportWizard.h"
#include "report/results/LifeCycleChart.h"
#include "report/results/LifeCycleTexts.h"
#include "testsupport/WizardOpening.h"
#include "ui/wizard/LifeCyclePanel.h"
#include "ui/wizard/LifeCycleVerdictMarks.h"

#include "data/ProjectFileWriter.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "model/SystemLifeCycle.h"
#include "report/results/ResultFormat.h"

#include <QCheckBox>
#include <QLineSeries>
#include <QRadioButton>
#include <QValueAxis>

using namespace Qt::StringLiterals;

namespace {

class LifeCycleWizardTest : public WizardTest {
 protected:
  // Types into a Step 2 field and leaves it; returns the text shown afterwards.
  QString TypeIntoInput(const QString& name, const QString& text) {
    auto* edit = Find<QLineEdit>(name);
    edit->setText(text);
    emit edit->editingFinished();
    return edit->text();
  }
  TLifeCyclePanel& Panel() { return *Find<TLifeCyclePanel>(u"grpStp4_LifeCycl"_s); }
};

TEST_F(LifeCycleWizardTest, InputsAreRangeCheckedAndTravelWithTheProject) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  EXPECT_EQ(Find<QLineEdit>(u"edtStp2_LifeCyclPerd"_s)->text(), u"10"_s);
  EXPECT_EQ(Find<QLineEdit>(u"edtStp2_LifeCyclDiscRate"_s)->text(), u"7.00"_s);
  ProjectSession().SetModified(false);

  struct TCase {
    const char16_t* Field;
    const char16_t* Typed;
    const char16_t* Shown;
    int Beeps;
  };
  const TCase cases[] = {
      {u"edtStp2_LifeCyclPerd", u"45", u"30", 1},        {u"edtStp2_LifeCyclPerd", u"0", u"1", 1},
      {u"edtStp2_LifeCyclPerd", u"15", u"15", 0},        {u"edtStp2_LifeCyclDiscRate", u"-3", u"0.00", 1},
      {u"edtStp2_LifeCyclDiscRate", u"5.5", u"5.50", 0}, {u"edtStp2_LifeCyclEnrgEscl", u"-25", u"-20.00", 1},
      {u"edtStp2_LifeCyclEnrgEscl", u"", u"-20.00", 0},  {u"edtStp2_LifeCyclVerdThrs", u"3", u"3.00", 0},
  };
  for (const TCase& c : cases) {
    const int before = Seam.Beeps();
    EXPECT_EQ(TypeIntoInput(QString::fromUtf16(c.Field), QString::fromUtf16(c.Typed)),
              QString::fromUtf16(c.Shown))
        << QString::fromUtf16(c.Typed).toStdString();
    EXPECT_EQ(Seam.Beeps() - before, c.Beeps) << QString::fromUtf16(c.Typed).toStdString();
  }
  EXPECT_TRUE(ProjectSession().IsModified());
  const TLifeCycleInputs& inputs = ProjectLifeCycleInputs();
  EXPECT_EQ(inputs.periodYears, 15);
  EXPECT_EQ(inputs.discountPercent, 5.5);
  EXPECT_EQ(inputs.escalationPercent, -20);
  EXPECT_EQ(inputs.thresholdYears, 3);
  EXPECT_TRUE(Project_File_Content(*Wizard).contains(
      "[LIFE-CYCLE "
      "ECONOMICS]\r\nPERIOD=15\r\nDISCOUNT=5.50\r\nESCALATION=-20.00\r\nTHRESHOLD=3.00\r\n"));

  // Opening a project without the section shows the defaults again.
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  EXPECT_EQ(Find<QLineEdit>(u"edtStp2_LifeCyclPerd"_s)->text(), u"10"_s);
  EXPECT_TRUE(ProjectLifeCycleInputs().isDefault());
}

TEST_F(LifeCycleWizardTest, Step4PanelShowsTheSystemAndTheProject) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, PlantFile));
  ASSERT_GT(ProjectSession().SystemCount(), 1);
  Wizard->Calculate_Single_System(2, 0);
  Panel().Refresh();
  const TLifeCycleInputs inputs = ProjectLifeCycleInputs();
  const TSystemLifeCycle system = SystemLifeCycle(*ProjectAnalysis()->SystemAnalysis(2), inputs);
  const TProjectLifeCycle project = ProjectLifeCycle(*ProjectAnalysis(), inputs);
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Capt3"_s), u"Net present value:"_s);
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Syst3"_s),
            FormatMoney(system.figures.netPresentValue, ProjectSession().Settings.CurrencySymbol));
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Proj3"_s),
            FormatMoney(project.figures.netPresentValue, ProjectSession().Settings.CurrencySymbol));
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Capt9"_s), u"Verdict:"_s);
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Syst9"_s), LifeCycleVerdictName(system.verdict.verdict));
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Proj12"_s), LifeCycleVerdictCountsText(project));
  EXPECT_FALSE(Find<QLabel>(u"lblStp4_LifeCycl_Proj3"_s)->isHidden());

  // The chart shows the system, or the project when chosen, over the whole period.
  TLifeCycleChart& chart = Panel().Chart();
  EXPECT_EQ(chart.Line()->count(), 11);
  EXPECT_EQ(chart.Line()->at(10).y(), system.figures.cumulativeDiscounted.back());
  Find<QComboBox>(u"cboStp4_LifeCycl_Chrt"_s)->setCurrentIndex(1);
  EXPECT_EQ(chart.Line()->at(10).y(), project.figures.cumulativeDiscounted.back());
  for (int year = 0; year <= 10; ++year) {
    EXPECT_GE(chart.Line()->at(year).y(), chart.LeftAxis()->min());
    EXPECT_LE(chart.Line()->at(year).y(), chart.LeftAxis()->max());
  }

  // A project of one system shows no project column.
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, ExampleFile));
  Wizard->Calculate_Single_System(1, 0);
  Panel().Refresh();
  EXPECT_TRUE(Find<QLabel>(u"lblStp4_LifeCycl_Proj3"_s)->isHidden());
  EXPECT_TRUE(Find<QComboBox>(u"cboStp4_LifeCycl_Chrt"_s)->isHidden());
  EXPECT_EQ(Label(u"lblStp4_LifeCycl_Syst9"_s), u"Replace now"_s);
}

TEST_F(LifeCycleWizardTest, VerdictsMarkTheOverviewAndTheTree) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, PlantFile));
  Wizard->SystemsTree().BuildSystemsTree();
  QTreeWidget* tree = Wizard->SystemsTreeControl();
  tree->setCurrentItem(tree->topLevelItem(0));
  Wizard->SystemsTree().RefreshSystemsTabs();
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_LifeCyclVerdCnts"_s),
            u"Life-cycle verdicts: "_s + ProjectVerdictCountsText());
  // Each system item names its own system's verdict beside its title.
  QStringList shown;
  const QTreeWidgetItem* root = tree->topLevelItem(0);
  for (int c = 0; c < root->childCount(); ++c)
    for (int s = 0; s < root->child(c)->childCount(); ++s) {
      const QTreeWidgetItem* item = root->child(c)->child(s);
      const auto data = item->data(0, Qt::UserRole).value<quintptr>();
      int index = 0;
      for (int i = 1; i <= ProjectSession().SystemCount(); ++i)
        if (reinterpret_cast<quintptr>(ProjectAnalysis()->SystemAnalysis(i)) == data) index = i;
      ASSERT_GT(index, 0);
      EXPECT_EQ(item->text(1), SystemVerdictText(index)) << index;
      shown << item->text(1);
    }
  EXPECT_EQ(shown.size(), ProjectSession().SystemCount());
  for (const QString& verdict : shown)
    EXPECT_TRUE(verdict == u"Replace now"_s || verdict == u"Replace at failure"_s ||
                verdict == u"Rewind at failure"_s)
        << verdict.toStdString();
  EXPECT_EQ(SystemNodeTitles().size(), ProjectSession().SystemCount());  // the titles stay in column 0

  tree->setCurrentItem(root->child(0)->child(0));
  Wizard->SystemsTree().RefreshSystemsTabs();
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_LifeCyclVerd_Valu"_s), root->child(0)->child(0)->text(1));
}

// The life-cycle pages are off unless chosen; the summary page comes first unless a choice
// not to was stored.
TEST_F(LifeCycleWizardTest, ReportOptionsDefaults) {
  ASSERT_TRUE(OpenProjectIntoWizard(*Wizard, PlantFile));
  Wizard->FormShow();
  auto* lifeCycle = Find<QCheckBox>(u"chkStp5_LifeCycl"_s);
  auto* summaryFirst = Find<QCheckBox>(u"chkStp5_SummFrst"_s);
  EXPECT_FALSE(lifeCycle->isChecked());
  EXPECT_TRUE(summaryFirst->isChecked());
  EXPECT_FALSE(Wizard->ReportSections().LifeCyclePages);
  EXPECT_TRUE(Wizard->ReportSections().SummaryFirst);
  summaryFirst->setChecked(false);
  EXPECT_FALSE(Wizard->ReportSections().SummaryFirst);
  lifeCycle->setChecked(true);
  summaryFirst->setChecked(true);
  EXPECT_TRUE(Wizard->ReportSections().LifeCyclePages);
  EXPECT_TRUE(Wizard->ReportSections().SummaryFirst);
  // They belong to the full report: the summary page alone disables them.
  Find<QRadioButton>(u"Page_R1"_s)->click();
  EXPECT_FALSE(lifeCycle->isEnabled());
  EXPECT_FALSE(summaryFirst->isEnabled());
}

}  // namespace
