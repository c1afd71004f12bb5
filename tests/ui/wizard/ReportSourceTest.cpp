// The energy report prints the texts of the wizard's result presentation: every one of them is
// shown by a widget of the real wizard under the same name and with the same text, for every
// system of a project, so a renamed or a differently filled widget fails here.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "cli/CliProjectCommands.h"
#include "testsupport/WizardOpening.h"
#include "ui/wizard/ProjectWizardReport.h"

#include "data/ProjectSession.h"
#include "report/energy/EnergyReport.h"
#include "report/results/ResultTexts.h"

using namespace Qt::StringLiterals;

namespace {

// The text a widget shows: a list's current item, else its "text" property.
QString ShownText(const QWidget& Widget) {
  if (const auto* List = qobject_cast<const QComboBox*>(&Widget)) return List->currentText();
  return Widget.property("text").toString();
}

TEST_F(WizardTest, EveryTextTheReportPrintsIsShownByTheWizard) {
  ASSERT_TRUE(
      OpenProjectIntoWizard(*Wizard, QStringLiteral(WATTLORE_EXAMPLES "/Plant-Five-Systems.KTRVProj")));
  // Both rebate units and intervals, and hours counted per year.
  TSystemAnalysis& Second = *ProjectAnalysis()->SystemAnalysis(2);
  Second.SetUtility_MotorPowerRebateInterval(0);
  Second.SetUtility_MotorPowerRebatePer(1);
  Second.SetUtility_MotorPowerRebate(12.5f);
  ProjectAnalysis()->SystemAnalysis(3)->SetHoursSelect(1);

  const QStringList Sources = EnergyReportSources();
  ASSERT_GT(Sources.size(), 100);
  const TResultTexts& Texts = Wizard->Results().Texts();
  for (int System = 1; System <= ProjectSession().SystemCount(); ++System) {
    SCOPED_TRACE(System);
    ASSERT_TRUE(Wizard->ReportWizard().LoadReportSystem(System));
    for (const QString& Name : Sources) {
      ASSERT_TRUE(TResultTexts::IsName(Name)) << Name.toStdString();
      const QWidget* Widget = Wizard->findChild<QWidget*>(Name);
      ASSERT_NE(Widget, nullptr) << "no widget named " << Name.toStdString();
      EXPECT_EQ(ShownText(*Widget).toStdString(), Texts.Text(Name).toStdString()) << Name.toStdString();
    }
  }
  // The captions of the system data page, as the wizard shows them.
  EXPECT_EQ(Texts.Text(u"lblStp3_ProjMgmt_MotrPric"_s), u"Rewind Cost:"_s);
  EXPECT_EQ(Texts.Text(u"lblStp3_ProjMgmt_DrivPric"_s), u"New Motor:"_s);
  EXPECT_EQ(Texts.Text(u"cboStp3_EditSyst_UtilMotrPowrRebtPer"_s), u"$/HP"_s);
}

}  // namespace
