// The report options of Step 5: their rule, and their stored values in section PRG.
#include "data/ProjectSession.h"
#include "report/energy/EnergyReportWizard.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TEST_F(WizardTest, AtLeastOneReportSectionStaysSelected) {
  NewProject(0);
  // "Efficiency vs load" is offered, off until chosen, so the report's pages stay as they were.
  EXPECT_EQ(Find<QCheckBox>(u"G7"_s)->text(), u"Efficiency vs load"_s);
  EXPECT_FALSE(Find<QCheckBox>(u"G7"_s)->isChecked());
  auto* systemData = Find<QCheckBox>(u"Page_R2b"_s);
  auto* charts = Find<QCheckBox>(u"Page_R2c"_s);
  systemData->click();
  EXPECT_TRUE(Seam.Messages().isEmpty());
  charts->click();
  EXPECT_TRUE(systemData->isChecked());
  EXPECT_FALSE(charts->isChecked());
  EXPECT_EQ(Seam.MessageTexts(), QStringList{u"At least one report section has to be selected."_s});
  EXPECT_EQ(Seam.Messages().constFirst().Kind, TMsgKind::Information);

  Find<QRadioButton>(u"Page_R1"_s)->click();
  EXPECT_FALSE(systemData->isEnabled());
  EXPECT_FALSE(Find<QCheckBox>(u"G1"_s)->isEnabled());
  EXPECT_TRUE(Find<QCheckBox>(u"G2"_s)->isHidden());
  Wizard->FormClose();
  // Stored and loaded again at the next showing.
  Find<QRadioButton>(u"Page_R2"_s)->click();
  ProjectSession().ResumingProject = true;
  Wizard->FormShow();
  EXPECT_TRUE(Find<QRadioButton>(u"Page_R1"_s)->isChecked());
  EXPECT_FALSE(Find<QCheckBox>(u"Page_R2c"_s)->isChecked());
  TSettingsStore& store = ProgramSettings().Store;
  EXPECT_TRUE(store.ReadBoolean(u"PRG"_s, u"PR1"_s, false));
  EXPECT_FALSE(store.ReadBoolean(u"PRG"_s, u"G2"_s, true));
}

// A stored "Summary page first" choice stays (without one the box is on, see
// LifeCycleWizardTest.ReportOptionsDefaults), and the box's state is stored when the wizard closes.
TEST_F(WizardTest, SummaryPageFirstFollowsTheStoredChoice) {
  TSettingsStore& store = ProgramSettings().Store;
  NewProject(0);
  auto* summaryFirst = Find<QCheckBox>(u"chkStp5_SummFrst"_s);
  for (const bool stored : {false, true}) {
    store.WriteBoolean(u"PRG"_s, u"PR2S"_s, stored);
    summaryFirst->setChecked(!stored);
    ProjectSession().ResumingProject = true;
    Wizard->FormShow();
    EXPECT_EQ(summaryFirst->isChecked(), stored);
    EXPECT_EQ(Wizard->ReportSections().SummaryFirst, stored);
  }
  summaryFirst->click();
  Wizard->FormClose();
  EXPECT_FALSE(store.ReadBoolean(u"PRG"_s, u"PR2S"_s, true));
}
