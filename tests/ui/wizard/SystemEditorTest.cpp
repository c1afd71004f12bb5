// The system editor: the range check on leaving a field, reading grouped numbers, the
// change detection of Update, and what is stored into the system.
#include "tests/ui/wizard/WizardTestSupport.h"

#include "data/ProjectSession.h"
#include "ui/editor/SystemEditor.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TEST_F(WizardTest, LeavingAFieldCorrectsItsValueToTheSlotRange) {
  NewProject(0);
  struct TCase {
    int Slot;
    QString Typed;
    QString Shown;
    int Beeps;
  };
  const std::vector<TCase> cases{
      {SlotHoursPerDay, u"30"_s, u"24"_s, 1},          // hours per day above 24
      {SlotHoursPerDay, QString(), u"1"_s, 1},         // empty counts 0, below the minimum 1
      {SlotHoursPerDay, u"abc"_s, u"1"_s, 1},          // not a number counts 0
      {SlotMotorEfficiency, u"120"_s, u"100.0"_s, 1},  // old-motor efficiency
      {SlotDrivePrice, u"1,250"_s, u"1,250"_s, 0},     // grouped thousands
      {SlotDriveMotorEfficiency, u"95.4"_s, u"95.4"_s, 0},
      {SlotMotorPower, u"6000"_s, u"5,000.0"_s, 1},
  };
  for (const TCase& c : cases) {
    Seam.Clear();
    EXPECT_EQ(TypeInto(c.Slot, c.Typed), c.Shown) << c.Slot << " " << c.Typed.toStdString();
    EXPECT_EQ(Seam.Beeps(), c.Beeps) << c.Slot << " " << c.Typed.toStdString();
    EXPECT_TRUE(Seam.Messages().isEmpty());
  }
  Wizard->Set_Fields(iemEditToSlot);
  EXPECT_EQ(SlotValue(SlotDrivePrice), 1250.0f);
}

TEST_F(WizardTest, MotorPowerRebateIsLimitedPerPowerUnitOnly) {
  NewProject(0);
  QComboBox* unit = Wizard->Editor().RebateUnitList();
  unit->setCurrentIndex(1);  // per system
  EXPECT_EQ(TypeInto(92, u"300"_s), u"300.0"_s);
  unit->setCurrentIndex(0);  // per power unit: the field is checked again
  EXPECT_EQ(Find<QLineEdit>(u"A192"_s)->text(), u"250.0"_s);
  EXPECT_EQ(Seam.Beeps(), 1);
}

TEST_F(WizardTest, MotorPowerInKilowattsIsLimitedToTheConvertedMaximum) {
  NewProject(0);
  ProjectAnalysis()->SetPower_Kw_Selected(true);
  EXPECT_EQ(TypeInto(8, u"6000"_s), u"3,728.5"_s);  // 5,000 HP
  ProjectAnalysis()->SetPower_Kw_Selected(false);
}

TEST_F(WizardTest, UpdateWithoutChangesKeepsTheProjectUnmodified) {
  NewProject(1);
  Wizard->OpenNewSystem();
  Wizard->StoreNewSystem();
  ProjectSession().SetModified(false);
  Wizard->SystemsTreeControl()->setCurrentItem(SystemNode(0));
  Wizard->SystemsTree().RefreshSystemsTabs();
  Wizard->EditSelectedSystem();
  EXPECT_TRUE(Wizard->EDIT_SYSTEM);
  EXPECT_EQ(Wizard->BottomBar(), bbUpdate);
  Wizard->StoreEditedSystem();
  EXPECT_FALSE(ProjectSession().IsModified());
  EXPECT_EQ(Wizard->Step3Mode(), s3ProjectOverview);

  Wizard->EditSelectedSystem();
  TypeInto(97, u"1.5"_s);
  Wizard->StoreEditedSystem();
  EXPECT_TRUE(ProjectSession().IsModified());
  const TSystemAnalysis* system = ProjectAnalysis()->SystemAnalysis(1);
  // Stored as typed with its one decimal, not rounded to a whole number.
  EXPECT_FLOAT_EQ(system->Motor_EfficiencyLostPerRewind(), 1.5f);
  Wizard->EditSelectedSystem();
  EXPECT_EQ(Find<QLineEdit>(u"A197"_s)->text(), u"1.5"_s);
}

TEST_F(WizardTest, HoursPerYearViewShowsOneField) {
  NewProject(0);
  // The choice names what it selects (the file keeps 0 and 1).
  EXPECT_EQ(Find<QRadioButton>(u"rdoStp3_EditSyst_HorsSelc1"_s)->text(), u"Hours, days, weeks"_s);
  EXPECT_EQ(Find<QRadioButton>(u"rdoStp3_EditSyst_HorsSelc2"_s)->text(), u"Hours per year"_s);
  Wizard->Editor().SelectHoursPerYear(true);
  EXPECT_TRUE(Find<QWidget>(u"pnlStp3_EditSyst_HorsPerYear"_s)->isVisibleTo(Wizard.get()) ||
              !Find<QWidget>(u"pnlStp3_EditSyst_HorsPerYear"_s)->isHidden());
  EXPECT_TRUE(Find<QWidget>(u"pnlStp3_EditSyst_HorsPerDay"_s)->isHidden());
  TypeInto(37, u"4000"_s);
  Wizard->PrepareCalculation();
  EXPECT_EQ(ProjectAnalysis()->SystemAnalysis(1)->HoursSelect(), 1);
  EXPECT_EQ(Label(u"Opr_Hours"_s), u"4,000 Hours"_s);
  EXPECT_EQ(Label(u"lblStp3_ProjMgmt_HorsPerDayOrYear"_s), u"Hours per Year:"_s);
}

TEST_F(WizardTest, UpdateWithoutChangesKeepsTheProjectUnmodifiedInKilowatts) {
  ProjectAnalysis()->SetPower_Kw_Selected(true);
  NewProject(1);
  Wizard->OpenNewSystem();
  TypeInto(8, u"37.3"_s);
  Wizard->StoreNewSystem();
  for (const QString& power : {u"37.3"_s, u"55"_s, u"0.75"_s}) {
    Wizard->SystemsTreeControl()->setCurrentItem(SystemNode(0));
    Wizard->SystemsTree().RefreshSystemsTabs();
    Wizard->EditSelectedSystem();
    TypeInto(8, power);
    Wizard->StoreEditedSystem();
    ProjectSession().SetModified(false);
    Wizard->EditSelectedSystem();
    const QString shown = Find<QLineEdit>(TWizardSlotEdit::ComponentName(SlotMotorPower))->text();
    Wizard->StoreEditedSystem();
    EXPECT_FALSE(ProjectSession().IsModified()) << power.toStdString() << " shown as " << shown.toStdString();
  }
  ProjectAnalysis()->SetPower_Kw_Selected(false);
}
