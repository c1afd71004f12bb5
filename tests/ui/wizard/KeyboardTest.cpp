// The keyboard: one Alt key per control in every view of every window, the platform's
// standard keys beside the program's own, Enter and Delete on the systems tree, and the
// cursor in the first field of each step.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "calc/EnglishFormulaDialog.h"
#include "calc/MetricFormulaDialog.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EmailReport.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/setup/ProgramSetupDialog.h"
#include "ui/wizard/ProjectWizard.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Every Alt key of the controls shown in `window` that more than one control answers to.
QStringList MnemonicClashes(QWidget& window) {
  std::map<QString, QStringList> owners;
  auto note = [&owners](const QString& text, const QString& owner) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty()) owners[key.toString()] << owner + u" \""_s + text + u'"';
  };
  auto shown = [&window](const QWidget* w) { return w->window() == &window && w->isVisible(); };
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
    if (shown(button)) note(button->text(), button->objectName());
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (shown(label) && label->buddy() != nullptr) note(label->text(), label->objectName());
  for (const QGroupBox* group : window.findChildren<QGroupBox*>())
    if (shown(group)) note(group->title(), group->objectName());
  for (const QTabBar* tabs : window.findChildren<QTabBar*>())
    if (shown(tabs))
      for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) note(tabs->tabText(i), tabs->parentWidget()->objectName());
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>())
    if (shown(bar))
      for (const QAction* menu : bar->actions()) note(menu->text(), u"menu"_s);
  QStringList clashes;
  for (const auto& [key, names] : owners)
    if (names.size() > 1) clashes << key + u": "_s + names.join(u", "_s);
  return clashes;
}

class KeyboardTest : public WizardInMainWindowTest {
 protected:
  // New Project of `kind` with the wizard left open on Step 1 (shown, not modal).
  TProjectWizard& OpenWizard(TKind kind) {
    NewProject(kind);
    TProjectWizard& wizard = Wizard();
    wizard.FormShow();
    wizard.StartProject();
    wizard.show();
    return wizard;
  }

  void ExpectUnique(QWidget& window, const QString& view) {
    const QStringList clashes = MnemonicClashes(window);
    EXPECT_TRUE(clashes.isEmpty()) << window.objectName().toStdString() << " " << view.toStdString() << ":\n"
                                   << clashes.join(u'\n').toStdString();
  }
};

}  // namespace

TEST_F(KeyboardTest, MnemonicsAreUniqueInEveryWizardView) {
  for (TKind kind : {TKind::Single, TKind::Multi}) {
    TProjectWizard& wizard = OpenWizard(kind);
    const QString project = kind == TKind::Single ? u"single"_s : u"multi"_s;
    wizard.FormShow();
    if (wizard.FormMode() == fmIntroduction) ExpectUnique(wizard, project + u" introduction"_s);
    wizard.StartProject();
    for (int step = 0; step < wizard.PageControl()->count(); ++step) {
      wizard.PageControl()->setCurrentIndex(step);
      ExpectUnique(wizard, project + u" step %1"_s.arg(step + 1));
    }
    if (kind == TKind::Multi) {
      wizard.OpenNewSystem();
      ExpectUnique(wizard, project + u" adding a system"_s);
      wizard.StoreNewSystem();
      wizard.EditSelectedSystem();
      ExpectUnique(wizard, project + u" editing a system"_s);
      wizard.CancelSystemEdit();
    }
    wizard.ShowSystemCalculation();
    ExpectUnique(wizard, project + u" system calculation"_s);
    for (int view : {mpSystemGraph, mpProjectGraph}) {
      wizard.SetGraphView(view);
      ExpectUnique(wizard, project + u" chart view %1"_s.arg(view));
    }
    wizard.SetGraphView(mpSteps);
    wizard.hide();
    Shown().QueueAnswer(TMsgResult::mrNo);  // "Save active project?": the edits are not kept
    Window().CloseActiveProject();
    Shown().Clear();
  }
}

TEST_F(KeyboardTest, MnemonicsAreUniqueInTheOtherWindows) {
  Window().show();
  ExpectUnique(Window(), u"home"_s);
  TProgramSetupDialog& setup = *Window().ProgramSetup();
  setup.show();
  for (int page = 0; page < setup.Pages()->count(); ++page) {
    setup.Pages()->setCurrentIndex(page);
    ExpectUnique(setup, u"page %1"_s.arg(page));
  }
  setup.hide();
  TFormulaMemory memory;
  TEnglishFormulaDialog english(memory);
  TMetricFormulaDialog metric(memory);
  for (QDialog* dialog :
       std::initializer_list<QDialog*>{&english, &metric, Window().AboutBox(), &Wizard().EmailReport()}) {
    dialog->show();
    auto* pages = dialog->findChild<QTabWidget*>();
    for (int page = 0; page < (pages != nullptr ? pages->count() : 1); ++page) {
      if (pages != nullptr) pages->setCurrentIndex(page);
      ExpectUnique(*dialog, u"page %1"_s.arg(page));
    }
    dialog->hide();
  }
}

// The program's keys stay first (the menu shows them); the platform's standard keys for
// the same commands work beside them.
TEST_F(KeyboardTest, MainWindowOffersTheStandardKeys) {
  struct TCase {
    const char* Command;
    QKeySequence::StandardKey Standard;
    QKeySequence Own;
  };
  const TCase cases[] = {
      {"&New Project", QKeySequence::New, QKeySequence(u"Ctrl+N"_s)},
      {"&Open Project", QKeySequence::Open, QKeySequence(u"Ctrl+O"_s)},
      {"&Save Project", QKeySequence::Save, QKeySequence(u"F2"_s)},
      {"Save Project &As...", QKeySequence::SaveAs, QKeySequence(u"F3"_s)},
      {"&Close Project", QKeySequence::Close, QKeySequence()},
      {"E&xit Program", QKeySequence::Quit, QKeySequence(u"Alt+X"_s)},
      {"&Contents and Index", QKeySequence::HelpContents, QKeySequence(u"F1"_s)},
  };
  for (const TCase& c : cases) {
    const QAction* action = nullptr;
    for (const QAction* a : Window().findChildren<QAction*>())
      if (a->text() == QString::fromUtf8(c.Command)) action = a;
    ASSERT_NE(action, nullptr) << c.Command;
    const QList<QKeySequence> keys = action->shortcuts();
    if (!c.Own.isEmpty()) {
      EXPECT_EQ(keys.value(0), c.Own) << c.Command;
    }
    for (const QKeySequence& standard : QKeySequence::keyBindings(c.Standard))
      EXPECT_TRUE(keys.contains(standard)) << c.Command << " lacks " << standard.toString().toStdString();
  }
}

TEST_F(KeyboardTest, EnterEditsAndDeleteRemovesTheSystemInTheTree) {
  TProjectWizard& wizard = OpenWizard(TKind::Multi);
  for (const QString& name : {u"Feed pump"_s, u"Return pump"_s}) {
    wizard.OpenNewSystem();
    wizard.findChild<QLineEdit*>(u"edtStp3_EditSyst_SystName"_s)->setText(name);
    wizard.StoreNewSystem();
  }
  QTreeWidget* tree = wizard.SystemsTreeControl();
  QTreeWidgetItem* root = tree->topLevelItem(0);
  tree->setFocus();

  // Enter on the root does nothing, not even a message.
  QTest::keyClick(tree, Qt::Key_Home);
  EXPECT_EQ(tree->currentItem(), root);
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(wizard.Step3Mode(), s3ProjectOverview);
  EXPECT_TRUE(Shown().Messages().isEmpty());

  // The arrow keys choose a system as a click does; Enter opens it in the editor.
  QTest::keyClick(tree, Qt::Key_Down);
  QTest::keyClick(tree, Qt::Key_Down);
  EXPECT_EQ(ProjectSession().CurrentSystem, 1);
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(wizard.Step3Mode(), s3SystemEditor);
  EXPECT_TRUE(wizard.EDIT_SYSTEM);
  EXPECT_EQ(wizard.findChild<QLineEdit*>(u"edtStp3_EditSyst_SystName"_s)->text(), u"Feed pump"_s);
  wizard.CancelSystemEdit();

  // Delete asks first; No keeps the system, Yes removes it.
  Shown().QueueAnswer(TMsgResult::mrNo);
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Delete system?"_s});
  EXPECT_EQ(ProjectSession().SystemCount(), 2);
  Shown().QueueAnswer(TMsgResult::mrYes);
  QTest::keyClick(tree, Qt::Key_Delete);
  EXPECT_EQ(ProjectSession().SystemCount(), 1);
  EXPECT_EQ(QString::fromStdString(ProjectAnalysis()->SystemAnalysis(1)->Application_Description()),
            u"Return pump"_s);
}

TEST_F(KeyboardTest, EachStepStartsInItsFirstField) {
  struct TCase {
    TKind Kind;
    QStringList FirstFields;  // Step 1 .. Step 5 reached with Continue
  };
  const TCase cases[] = {
      {TKind::Single,
       {u"edtStp2_UtilName"_s, u"edtStp3_EditSyst_SystName"_s, u"bibStp4_Over_Payb"_s, u"Page_R1"_s}},
      // Without systems the selector of Step 4 is hidden: its first control takes the cursor.
      {TKind::Multi, {u"edtStp2_UtilName"_s, u"tvwSystems"_s, u"BitBtn13"_s, u"Page_R1"_s}},
  };
  for (const TCase& c : cases) {
    TProjectWizard& wizard = OpenWizard(c.Kind);
    EXPECT_EQ(wizard.focusWidget()->objectName(), u"edtStp1_Proj"_s);
    for (const QString& expected : c.FirstFields) {
      wizard.GoToNextStep();
      ASSERT_NE(wizard.focusWidget(), nullptr);
      EXPECT_EQ(wizard.focusWidget()->objectName(), expected)
          << "step " << wizard.PageControl()->currentIndex() + 1;
    }
    if (c.Kind == TKind::Multi) {
      wizard.PageControl()->setCurrentIndex(2);
      wizard.OpenNewSystem();
      EXPECT_EQ(wizard.focusWidget()->objectName(), u"edtStp3_EditSyst_SystName"_s) << "adding a system";
    }
    wizard.hide();
    Shown().QueueAnswer(TMsgResult::mrNo);  // "Save active project?": the edits are not kept
    Window().CloseActiveProject();
    Shown().Clear();
  }
}
