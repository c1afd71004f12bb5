// What a person typed stays what it was: Enter in a field presses no button, a power
// unit switch converts the shown power instead of changing the motor, Step 4 shows the
// one system that was chosen, a closed project leaves nothing behind, Esc closes only its
// own window, and every way out of the system editor asks before a pending edit is dropped.
#include "tests/ui/wizard/ShownWizard.h"

#include "ui/editor/SystemEditor.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/setup/ProgramSetupDialog.h"

#include "data/ProjectSession.h"
#include "data/Slot.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Step3 = 2;
constexpr int Step4 = 3;

TWizardSlotEdit* SlotField(TProjectWizard& wizard, int slot) {
  return wizard.findChild<TWizardSlotEdit*>(TWizardSlotEdit::ComponentName(slot));
}

// Replaces the text of a field by typing, as a person does.
void Type(QLineEdit* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, text);
}

void ClickNode(QTreeWidget* tree, const QString& title) {
  const QList<QTreeWidgetItem*> found = tree->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1) << title.toStdString();
  tree->scrollToItem(found.first());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

QString LabelText(TProjectWizard& wizard, const QString& name) {
  const QLabel* label = wizard.findChild<QLabel*>(name);
  return label != nullptr ? label->text() : u"<missing>"_s;
}

// What the system editor shows: every field, list and check of its page.
QStringList EditorState(TProjectWizard& wizard) {
  QStringList state;
  const QWidget* page = wizard.Editor().Page();
  for (const QLineEdit* edit : page->findChildren<QLineEdit*>())
    state << edit->objectName() + u'=' + edit->text();
  for (const QComboBox* list : page->findChildren<QComboBox*>())
    state << list->objectName() + u'=' + QString::number(list->currentIndex());
  for (const QAbstractButton* check : page->findChildren<QAbstractButton*>())
    if (check->isCheckable()) state << check->objectName() + u'=' + QString::number(check->isChecked());
  return state;
}

}  // namespace

class KeptWorkTest : public ShownWizardTest {};

TEST_F(KeptWorkTest, EnterInAFieldPressesNoButtonAndClearIsAnEdit) {
  struct TCase {
    int Step;
    const char16_t* Field;
  };
  const TCase cases[] = {{0, u"edtStp1_Cont"},
                         {0, u"edtStp1_Proj"},
                         {1, u"edtStp2_UtilName"},
                         {2, u"edtStp3_EditSyst_SystName"}};
  bool stayedOpen = true;
  QStringList defaultButtons;
  QString contactAfterEnter;
  bool modifiedAfterEnter = true;
  bool modifiedAfterClear = false;
  TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
    for (const TCase& entry : cases) {
      wizard.PageControl()->setCurrentIndex(entry.Step);
      if (entry.Step == Step3) wizard.OpenNewSystem();
      auto* field = wizard.findChild<QLineEdit*>(QString::fromUtf16(entry.Field));
      ASSERT_NE(field, nullptr);
      field->setFocus();
      QTest::keyClick(field, Qt::Key_Return);
      QTest::keyClick(field, Qt::Key_Enter);
      stayedOpen = stayedOpen && wizard.isVisible() && wizard.PageControl()->currentIndex() == entry.Step;
    }
    // The graph panels, built when a graph is first shown, follow the same rule.
    wizard.SetGraphView(mpSystemGraph);
    auto* showValues = wizard.Results().SystemGraphPanel()->ShowValuesList(u"PaybackChart1"_s);
    showValues->setFocus();
    QTest::keyClick(showValues, Qt::Key_Return);
    stayedOpen = stayedOpen && wizard.Results().GraphView() == mpSystemGraph;
    wizard.SetGraphView(mpSteps);
    for (const QPushButton* button : wizard.findChildren<QPushButton*>())
      if (button->window() == &wizard && (button->isDefault() || button->autoDefault()))
        defaultButtons << button->objectName();
    contactAfterEnter = wizard.findChild<QLineEdit*>(u"edtStp1_Cont"_s)->text();
    modifiedAfterEnter = ProjectSession().IsModified();
    wizard.CancelNewSystem();
    wizard.PageControl()->setCurrentIndex(0);
    QTest::mouseClick(wizard.findChild<QPushButton*>(u"ClearInfo"_s), Qt::LeftButton);
    modifiedAfterClear = ProjectSession().IsModified();
  }));
  ASSERT_TRUE(Window().OpenProjectFile(Example(u"Plant-Five-Systems.KTRVProj"_s), false));
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(defaultButtons, QStringList());
  EXPECT_FALSE(contactAfterEnter.isEmpty());
  EXPECT_FALSE(modifiedAfterEnter);
  EXPECT_TRUE(modifiedAfterClear);
}

TEST_F(KeptWorkTest, PowerUnitSwitchConvertsTheShownPowerAndKeepsTheResults) {
  QString chosenUnit;
  const TScript script{
      [&](TProjectWizard& wizard) {
        wizard.PageControl()->setCurrentIndex(Step3);
        Type(SlotField(wizard, SlotMotorPower), u"60"_s);
        wizard.PageControl()->setCurrentIndex(Step4);
        const QString savings = LabelText(wizard, u"Kw_Saved"_s);
        const QString cost = LabelText(wizard, u"Energy_Saved"_s);
        ASSERT_NE(savings, u"N/A"_s);
        struct TSwitch {
          const char16_t* Unit;
          const char16_t* Field;
        };
        // 60 HP is 44.742 kW, shown with the decimals it is calculated with.
        for (const TSwitch& to : {TSwitch{u"rdoKw", u"44.742"}, TSwitch{u"rdoHp", u"60.0"},
                                  TSwitch{u"rdoKw", u"44.742"}, TSwitch{u"rdoHp", u"60.0"}}) {
          chosenUnit = QString::fromUtf16(to.Unit);
          wizard.ShowCarbonFootprintSetup();
          EXPECT_EQ(SlotField(wizard, SlotMotorPower)->text(), QString::fromUtf16(to.Field))
              << chosenUnit.toStdString();
          wizard.PageControl()->setCurrentIndex(Step3);
          wizard.PageControl()->setCurrentIndex(Step4);
          EXPECT_EQ(LabelText(wizard, u"Kw_Saved"_s), savings) << chosenUnit.toStdString();
          EXPECT_EQ(LabelText(wizard, u"Energy_Saved"_s), cost) << chosenUnit.toStdString();
        }
        EXPECT_EQ(ProjectAnalysis()->SystemAnalysis(1)->Mtr_Hp(), 60.0f);
      },
      [&](QDialog& setup) {
        setup.findChild<QRadioButton*>(chosenUnit)->click();
        setup.findChild<QPushButton*>(u"btnOK"_s)->click();
        return setup.result();
      },
      false};
  TModalRunnerScope runner(Runner(script));
  Window().NewProject();
}

TEST_F(KeptWorkTest, StepFourAndTheDetailPanelShowTheSystemLastChosen) {
  // The third system counts its hours per year, the others per day.
  QFile example(Example(u"Plant-Five-Systems.KTRVProj"_s));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  QByteArray text = example.readAll();
  const qsizetype third = text.indexOf("HSL=0", text.indexOf("APP=Filter backwash pump"));
  text.replace(third, 5, "HSL=1");
  const QString file = FilePath(u"plant.KTRVProj"_s);
  QFile copy(file);
  ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
  copy.write(text);
  copy.close();

  TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
    auto daysShown = [&wizard] {
      return wizard.findChild<QLabel*>(u"lblStp3_ProjMgmt_DaysPerWeek_Valu"_s)->isVisibleTo(&wizard);
    };
    wizard.PageControl()->setCurrentIndex(Step4);
    QComboBox* selector = wizard.DefinedSystemsList();
    selector->setCurrentIndex(selector->findText(u"Filter backwash pump"_s));
    TShownSystem shown = ShownSystem(wizard);
    EXPECT_EQ(shown.Heading, u"Filter backwash pump"_s) << shown.Describe().toStdString();
    EXPECT_TRUE(shown.IsOneSystem()) << shown.Describe().toStdString();

    wizard.PageControl()->setCurrentIndex(Step3);
    shown = ShownSystem(wizard);
    EXPECT_EQ(shown.Detail, u"Filter backwash pump"_s) << shown.Describe().toStdString();
    EXPECT_TRUE(shown.IsOneSystem()) << shown.Describe().toStdString();
    EXPECT_FALSE(daysShown());

    ClickNode(wizard.SystemsTreeControl(), u"Raw water intake pump 1"_s);
    EXPECT_TRUE(daysShown());
    wizard.PageControl()->setCurrentIndex(Step4);
    shown = ShownSystem(wizard);
    EXPECT_EQ(shown.Selector, u"Raw water intake pump 1"_s) << shown.Describe().toStdString();
    EXPECT_TRUE(shown.IsOneSystem()) << shown.Describe().toStdString();
    EXPECT_EQ(LabelText(wizard, u"lblStp3_ProjMgmt_MotrPowr_Valu"_s), u"100 HP"_s);

    wizard.PageControl()->setCurrentIndex(Step3);
    shown = ShownSystem(wizard);
    EXPECT_EQ(shown.Detail, u"Raw water intake pump 1"_s) << shown.Describe().toStdString();
    EXPECT_TRUE(shown.IsOneSystem()) << shown.Describe().toStdString();
    EXPECT_TRUE(daysShown());
  }));
  ASSERT_TRUE(Window().OpenProjectFile(file, false));
}

TEST_F(KeptWorkTest, NothingOfAClosedProjectSurvives) {
  // What Add System shows in a program that never had a project open.
  QStringList freshEditor;
  {
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.OpenNewSystem();
      freshEditor = EditorState(wizard);
    }));
    Window().NewProject();
  }
  Window().CloseProject();
  ASSERT_FALSE(freshEditor.isEmpty());

  {
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.PageControl()->setCurrentIndex(Step3);
      ClickNode(wizard.SystemsTreeControl(), u"Clear well high-service pump"_s);
      wizard.EditSelectedSystem();
      wizard.PageControl()->setCurrentIndex(Step4);
    }));
    ASSERT_TRUE(Window().OpenProjectFile(Example(u"Plant-Five-Systems.KTRVProj"_s), false));
  }
  Shown().QueueAnswer(TMsgResult::mrNo);
  ASSERT_TRUE(Window().CloseActiveProject());
  EXPECT_EQ(StatusText(0), u"Project Name: <No Name>"_s);

  struct TLeftOver {
    QStringList Editor;
    QString Contact;
    bool ContactUndo = true;
    QString Utility;
    QString Heading;
    QString Chart;
    int Selector = -1;
    int TreeNodes = -1;
  };
  auto leftOver = [](TProjectWizard& wizard) {
    TLeftOver left;
    auto* contact = wizard.findChild<QLineEdit*>(u"edtStp1_Cont"_s);
    left.Contact = contact->text();
    left.ContactUndo = contact->isUndoAvailable();
    left.Utility = wizard.findChild<QLineEdit*>(u"edtStp2_UtilName"_s)->text();
    left.Heading = LabelText(wizard, u"SystemIdLabel"_s);
    left.Chart = wizard.Results().Chart(u"PaybackChart1"_s)->title();
    left.Selector = wizard.DefinedSystemsList()->count();
    left.TreeNodes = static_cast<int>(
        wizard.SystemsTreeControl()->findItems(u"*"_s, Qt::MatchWildcard | Qt::MatchRecursive).size());
    wizard.OpenNewSystem();
    left.Editor = EditorState(wizard);
    return left;
  };
  TLeftOver afterNew;
  {
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) { afterNew = leftOver(wizard); }));
    Window().NewProject();
  }
  EXPECT_EQ(afterNew.Editor, freshEditor);
  EXPECT_EQ(afterNew.Contact, QString());
  EXPECT_FALSE(afterNew.ContactUndo);
  EXPECT_EQ(afterNew.Utility, QString());
  EXPECT_EQ(afterNew.Heading, u"N/A"_s);
  EXPECT_EQ(afterNew.Chart, QString());
  EXPECT_EQ(afterNew.Selector, 0);
  EXPECT_EQ(afterNew.TreeNodes, 2);  // the project and "No Systems Defined"

  // Opening another project after the five systems: Add System starts from defaults too.
  {
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.PageControl()->setCurrentIndex(Step3);
      ClickNode(wizard.SystemsTreeControl(), u"Sludge transfer pump"_s);
      wizard.EditSelectedSystem();
    }));
    Shown().QueueAnswer(TMsgResult::mrNo);
    ASSERT_TRUE(Window().OpenProjectFile(Example(u"Plant-Five-Systems.KTRVProj"_s), false));
  }
  QStringList afterOpen;
  {
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.OpenNewSystem();
      afterOpen = EditorState(wizard);
    }));
    Shown().QueueAnswer(TMsgResult::mrNo);
    ASSERT_TRUE(Window().OpenProjectFile(Example(u"Example.KTRVProj"_s), false));
  }
  EXPECT_EQ(afterOpen, freshEditor);
}

TEST_F(KeptWorkTest, EscClosesOnlyItsWindowAndAsksBeforeDroppingAnEdit) {
  struct TCase {
    TMsgResult Answer;
    bool WizardOpen;
    float StoredPower;
  };
  for (const TCase& entry : {TCase{TMsgResult::mrCancel, true, 100}, TCase{TMsgResult::mrNo, false, 100},
                             TCase{TMsgResult::mrYes, false, 120}}) {
    SCOPED_TRACE(static_cast<int>(entry.Answer));
    bool chartClosedAlone = false;
    bool open = false;
    QString field;
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.PageControl()->setCurrentIndex(Step4);
      wizard.ShowSystemChart(0);
      QTest::keyClick(wizard.Results().SystemGraphPanel(), Qt::Key_Escape);
      chartClosedAlone = wizard.isVisible() && wizard.MainPageMode() == mpSteps;

      wizard.PageControl()->setCurrentIndex(Step3);
      ClickNode(wizard.SystemsTreeControl(), u"Raw water intake pump 1"_s);
      wizard.EditSelectedSystem();
      Type(SlotField(wizard, SlotMotorPower), u"120"_s);
      Shown().QueueAnswer(entry.Answer);
      QTest::keyClick(SlotField(wizard, SlotMotorPower), Qt::Key_Escape);
      open = wizard.isVisible();
      field = SlotField(wizard, SlotMotorPower)->text();
    }));
    ASSERT_TRUE(Window().OpenProjectFile(Example(u"Plant-Five-Systems.KTRVProj"_s), false));
    EXPECT_TRUE(chartClosedAlone);
    EXPECT_EQ(open, entry.WizardOpen);
    ASSERT_FALSE(Shown().Messages().isEmpty());
    EXPECT_EQ(Shown().Messages().first().Buttons, mbYesNoCancel);
    if (entry.WizardOpen) {
      EXPECT_EQ(field, u"120"_s);
    }
    EXPECT_EQ(ProjectAnalysis()->SystemAnalysis(1)->Mtr_Hp(), entry.StoredPower);
    Shown().QueueAnswer(TMsgResult::mrNo);
    Window().CloseActiveProject();
    Shown().Clear();
  }
}

TEST_F(KeptWorkTest, EveryWayOutOfTheEditorAsksBeforeDroppingAnEdit) {
  // The ways out, taken while the power of "Raw water intake pump 1" (100 HP) reads 120; "new"
  // types the name of a new system instead.
  enum class TWay { StepTab, UpdateGoBack, AddGoBack, CloseProject, OpenProject, NewProject };
  struct TCase {
    const char* Name;
    TWay Way;
    TMsgResult Answer;
    bool StaysInEditor;
    float StoredPower;
    int Systems;
  };
  const TCase cases[] = {
      {"step tab, cancel", TWay::StepTab, TMsgResult::mrCancel, true, 100, 5},
      {"step tab, apply", TWay::StepTab, TMsgResult::mrYes, false, 120, 5},
      {"Go Back, discard", TWay::UpdateGoBack, TMsgResult::mrNo, false, 100, 5},
      {"Go Back, apply", TWay::UpdateGoBack, TMsgResult::mrYes, false, 120, 5},
      {"new system, Go Back, apply", TWay::AddGoBack, TMsgResult::mrYes, false, 100, 6},
      {"new system, Go Back, cancel", TWay::AddGoBack, TMsgResult::mrCancel, true, 100, 5},
      {"Close Project, cancel", TWay::CloseProject, TMsgResult::mrCancel, true, 100, 5},
      {"Open Project, cancel", TWay::OpenProject, TMsgResult::mrCancel, true, 100, 5},
      {"New Project, cancel", TWay::NewProject, TMsgResult::mrCancel, true, 100, 5},
  };
  const QString other = Example(u"Example.KTRVProj"_s);
  for (const TCase& entry : cases) {
    SCOPED_TRACE(entry.Name);
    bool inEditor = false;
    QString field;
    QString stepFourPower;
    TModalRunnerScope runner(InWizard([&](TProjectWizard& wizard) {
      wizard.PageControl()->setCurrentIndex(Step3);
      ClickNode(wizard.SystemsTreeControl(), u"Raw water intake pump 1"_s);
      QLineEdit* typed = nullptr;
      if (entry.Way == TWay::AddGoBack) {
        wizard.OpenNewSystem();
        typed = wizard.Editor().NameField();
        Type(typed, u"Clarifier drive"_s);
      } else {
        wizard.EditSelectedSystem();
        typed = SlotField(wizard, SlotMotorPower);
        Type(typed, u"120"_s);
      }
      Shown().Clear();
      Shown().QueueAnswer(entry.Answer);
      switch (entry.Way) {
        case TWay::StepTab: {
          QTabBar* tabs = wizard.PageControl()->tabBar();
          QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(Step4).center());
          break;
        }
        case TWay::UpdateGoBack:
          QTest::mouseClick(wizard.findChild<QPushButton*>(u"BitBtn11"_s), Qt::LeftButton);
          break;
        case TWay::AddGoBack:
          QTest::mouseClick(wizard.findChild<QPushButton*>(u"AddSystemGoBack"_s), Qt::LeftButton);
          break;
        case TWay::CloseProject:
          Window().CloseProject();
          break;
        case TWay::OpenProject:
          Window().OpenProjectFile(other, false);
          break;
        case TWay::NewProject:
          Window().NewProject();
          break;
      }
      inEditor = wizard.PageControl()->currentIndex() == Step3 && wizard.Step3Mode() == s3SystemEditor;
      field = typed->text();
      stepFourPower = LabelText(wizard, u"lblStp3_ProjMgmt_MotrPowr_Valu"_s);
    }));
    ASSERT_TRUE(Window().OpenProjectFile(Example(u"Plant-Five-Systems.KTRVProj"_s), false));
    ASSERT_FALSE(Shown().Messages().isEmpty());
    const TShownMessage& asked = Shown().Messages().first();
    EXPECT_EQ(asked.Text, u"The system has changes that were not applied. Apply them?"_s);
    EXPECT_EQ(asked.ButtonTexts, (QStringList{u"Apply"_s, u"Discard"_s, u"Cancel"_s}));
    EXPECT_EQ(inEditor, entry.StaysInEditor);
    // The typed text, or the same number as leaving the field shows it.
    const QStringList kept =
        entry.Way == TWay::AddGoBack ? QStringList{u"Clarifier drive"_s} : QStringList{u"120"_s, u"120.0"_s};
    if (entry.StaysInEditor) {
      EXPECT_TRUE(kept.contains(field)) << field.toStdString();
    }
    EXPECT_TRUE(ProjectSession().IsActive());
    EXPECT_EQ(ProjectSession().SystemCount(), entry.Systems);
    EXPECT_EQ(ProjectAnalysis()->SystemAnalysis(1)->Mtr_Hp(), entry.StoredPower);
    if (entry.Way == TWay::StepTab && !entry.StaysInEditor) {
      EXPECT_EQ(stepFourPower, u"120 HP"_s);
    }
    // Neither the leave question nor the save question may write over the example.
    Shown().Clear();
    Shown().QueueAnswer(TMsgResult::mrNo);
    Shown().QueueAnswer(TMsgResult::mrNo);
    Window().CloseActiveProject();
    Shown().Clear();
  }
}
