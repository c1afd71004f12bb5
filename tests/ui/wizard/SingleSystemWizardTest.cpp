// A single-system project from New Project to Step 5: captions, views, bottom bar, and the
// results of the example system (50 HP, old motor 86.0 % rewound twice at 1.0 %, new motor
// 95.4 %, 8760 hours, 0.100 $/kWh, price 5,000, installation 1,000).
#include "data/ProjectSession.h"
#include "data/Slot.h"
#include "tests/ui/wizard/WizardTestSupport.h"

#include <QChartView>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>

using namespace Qt::StringLiterals;

TEST_F(WizardTest, SingleSystemProjectFromNewProjectToTheReport) {
  ProjectSession().Settings.IntroScreenShown = true;
  NewProject(0);
  EXPECT_EQ(Wizard->FormMode(), fmIntroduction);
  EXPECT_EQ(Find<QLabel>(u"lblIntr_Step1"_s)->text(), u"Customer Information"_s);
  Wizard->StartProject();
  EXPECT_EQ(Wizard->FormMode(), fmMainPage);
  QTabWidget* steps = Wizard->PageControl();
  EXPECT_EQ(steps->tabText(0), u"Step 1. Customer Information"_s);
  EXPECT_EQ(steps->tabText(2), u"Step 3. Define System"_s);
  EXPECT_EQ(Label(u"Present_Kw"_s), u"N/A"_s);

  Find<QLineEdit>(u"edtStp1_Proj"_s)->setText(u"Plant A"_s);
  Wizard->GoToNextStep();
  Wizard->GoToNextStep();
  EXPECT_EQ(steps->currentIndex(), 2);
  EXPECT_EQ(Wizard->Step3Mode(), s3SystemEditor);
  EXPECT_EQ(Wizard->BottomBar(), bbStandard);
  // The example system: the defaults give 50 HP, 86.0 %, 1.0 %, 24 h x 7 d x 52 w.
  EXPECT_EQ(TypeInto(93, u"95.4"_s), u"95.4"_s);
  EXPECT_EQ(TypeInto(94, u"2"_s), u"2"_s);
  EXPECT_EQ(TypeInto(14, u"1000"_s), u"1,000"_s);
  Wizard->GoToNextStep();

  EXPECT_EQ(steps->currentIndex(), 3);
  EXPECT_EQ(Wizard->Step4Mode(), s4SingleOverview);
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_EQ(ProjectSession().CurrentSystem, 1);
  const std::vector<std::pair<QString, QString>> expected{
      {u"SystemIdLabel"_s, u"<No Name>: 001"_s},
      {u"Present_Kw"_s, u"388,829 kWh"_s},
      {u"Kw_System"_s, u"342,365 kWh"_s},
      {u"Kw_Saved"_s, u"46,464 kWh"_s},
      {u"Present_Co2"_s, u"137.06 Ton(s)"_s},
      {u"Co2_System"_s, u"120.68 Ton(s)"_s},
      {u"Co2_Saved"_s, u"16.38 Ton(s)"_s},
      {u"Tot_Single"_s, u"$ 4,646"_s},
      {u"PaybackLabel02"_s, u"1.291 Years"_s},
      {u"Net_Cash_Flow_Year1"_s, u"$ -1,354"_s},
      {u"Net_Cash_Flow_Total_5Year"_s, u"$ 17,232"_s},
      {u"lblStp4_Over_ProjName"_s, u"Plant A"_s},
      {u"lblStp4_Over_Head"_s, u"Payback Estimation for Selected New Motor"_s},
  };
  for (const auto& [name, text] : expected) EXPECT_EQ(Label(name), text) << name.toStdString();
  EXPECT_TRUE(ProjectSession().IsModified());

  Wizard->ShowSystemCalculation();
  EXPECT_EQ(Wizard->Step4Mode(), s4SystemCalculation);
  Wizard->GoToPreviousStep();  // stays on Step 4, back to its overview
  EXPECT_EQ(steps->currentIndex(), 3);
  EXPECT_EQ(Wizard->Step4Mode(), s4SingleOverview);

  Wizard->GoToNextStep();
  EXPECT_EQ(steps->currentIndex(), 4);
  EXPECT_EQ(Wizard->RightButtonMode(), rbClose);
  EXPECT_FALSE(Find<QPushButton>(u"Continue"_s)->isVisibleTo(Wizard.get()));
  EXPECT_TRUE(Find<QPushButton>(u"CloseButton"_s)->isVisibleTo(Wizard.get()));
  EXPECT_TRUE(Seam.Messages().isEmpty());
}

TEST_F(WizardTest, GoBackOnTheFirstStepClosesAndReopeningStartsOnStepOne) {
  ProjectSession().Settings.IntroScreenShown = false;
  NewProject(0);
  EXPECT_EQ(Wizard->FormMode(), fmMainPage);
  Wizard->GoToNextStep();
  Wizard->GoToNextStep();
  Wizard->GoToNextStep();
  Wizard->FormClose();
  ProjectSession().ResumingProject = true;
  Wizard->FormShow();
  EXPECT_EQ(Wizard->PageControl()->currentIndex(), 0);
  Wizard->setVisible(true);
  Wizard->GoToPreviousStep();
  EXPECT_FALSE(Wizard->isVisible());
}

TEST_F(WizardTest, OpenedProjectGoesStraightToStepOneEvenWithTheIntroduction) {
  ProjectSession().Settings.IntroScreenShown = true;
  ProjectSession().Customer.Project_Type = 0;
  ProjectSession().ResumingProject = true;
  Wizard->FormShow();
  EXPECT_EQ(Wizard->FormMode(), fmMainPage);
}

TEST_F(WizardTest, EveryResultSlotHasItsLabelsOnTheWizard) {
  for (int slot = 0; slot < ResultSlotCount; ++slot) {
    for (const QString& name : ResultSlotLabelNames(slot))
      EXPECT_NE(Wizard->findChild<QLabel*>(name), nullptr) << "slot " << slot << " " << name.toStdString();
  }
  for (int row = 0; row < DutyCycleRowCount; ++row)
    for (int point = 1; point <= 10; ++point)
      EXPECT_NE(Wizard->findChild<QLabel*>(DutyCycleLabelName(static_cast<TDutyCycleRow>(row), point)),
                nullptr);
}

TEST_F(WizardTest, PaybackChartsShowFiveYearsUntilTheUserPicksFewer) {
  NewProject(0);
  for (const QString& name : {u"PaybackChart1"_s, u"PaybackChart2"_s}) {
    ASSERT_NE(Wizard->Results().Chart(name), nullptr);  // the graph panels are built when first needed
    auto* view = Find<QChartView>(name);
    ASSERT_NE(view, nullptr);
    const auto* axis = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    auto* lastYear = Find<QComboBox>(u"cboXAxisMax_"_s + name);
    EXPECT_EQ(lastYear->currentText(), u"5 Years"_s);
    EXPECT_EQ(axis->max(), 5.0) << name.toStdString();
    lastYear->setCurrentIndex(1);
    EXPECT_EQ(axis->max(), 2.0) << name.toStdString();
  }
}

TEST_F(WizardTest, RestoreAsksFirstAndSitsWithTheUtilityInputs) {
  NewProject(0);
  auto* restore = Find<QPushButton>(u"bibStp2_Rstr"_s);
  EXPECT_TRUE(Find<QWidget>(u"pnlStp2_Util"_s)->isAncestorOf(restore));
  auto* name = Find<QLineEdit>(u"edtStp2_UtilName"_s);
  auto* rate = Find<TWizardSlotEdit>(TWizardSlotEdit::ComponentName(SlotUtilityRate));
  // Nothing to lose: no question.
  restore->click();
  EXPECT_TRUE(Seam.Messages().isEmpty());

  struct TCase {
    TMsgResult Answer;
    QString Name;
    QString Rate;
  };
  for (const TCase& entry : {TCase{TMsgResult::mrCancel, u"North Power"_s, u"0.092"_s},
                             TCase{TMsgResult::mrOk, QString(), u"0.100"_s}}) {
    SCOPED_TRACE(static_cast<int>(entry.Answer));
    name->setText(u"North Power"_s);
    TypeInto(SlotUtilityRate, u"0.092"_s);
    Seam.Clear();
    Seam.QueueAnswer(entry.Answer);
    restore->click();
    ASSERT_EQ(Seam.Messages().size(), 1);
    EXPECT_EQ(
        Seam.Messages().at(0).Text,
        u"Restore the utility's defaults? The utility name is emptied and the rate is set to $ 0.100."_s);
    EXPECT_EQ(Seam.Messages().at(0).ButtonTexts, (QStringList{u"Restore"_s, u"Cancel"_s}));
    EXPECT_EQ(name->text(), entry.Name);
    EXPECT_EQ(rate->text(), entry.Rate);
  }
}
