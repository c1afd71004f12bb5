// The program says what happened where a person needs a word: the beep when a typed
// number is corrected, however the field is left, and a message when no calculator can
// be started.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/wizard/ProjectWizard.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

class UserFeedbackTest : public WizardInMainWindowTest {
 protected:
  // A single-system project with the wizard shown, active, on Step 3.
  TProjectWizard& WizardOnStep3() {
    NewProject(TKind::Single);
    TProjectWizard& wizard = Wizard();
    wizard.FormShow();
    wizard.StartProject();
    wizard.show();
    wizard.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&wizard));
    wizard.PageControl()->setCurrentIndex(2);
    return wizard;
  }
};

}  // namespace

// However the person leaves a field with a number above its range (Tab, a click on a
// button, a click on a step's tab), the number is corrected with a beep, and the system
// never holds the number as typed.
namespace {

struct TLeaving {
  const char* Name;
  std::function<void(TProjectWizard&)> Leave;
};

const TLeaving kLeavings[] = {
    {"Tab", [](TProjectWizard& w) { QTest::keyClick(w.focusWidget(), Qt::Key_Tab); }},
    {"ClickOnContinue",
     [](TProjectWizard& w) { QTest::mouseClick(w.findChild<QPushButton*>(u"Continue"_s), Qt::LeftButton); }},
    {"ClickOnTheStep4Tab",
     [](TProjectWizard& w) {
       QTabBar* tabs = w.PageControl()->tabBar();
       QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
     }},
};

class CorrectedNumberTest : public UserFeedbackTest, public ::testing::WithParamInterface<TLeaving> {};

}  // namespace

TEST_P(CorrectedNumberTest, BeepsBeforeTheNumberIsUsed) {
  TProjectWizard& wizard = WizardOnStep3();
  auto* edit = wizard.findChild<TWizardSlotEdit*>(TWizardSlotEdit::ComponentName(SlotMotorEfficiency));
  ASSERT_NE(edit, nullptr);
  edit->setFocus(Qt::MouseFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, u"120"_s);
  ASSERT_TRUE(edit->hasFocus());
  Shown().Clear();
  GetParam().Leave(wizard);
  EXPECT_EQ(Shown().Beeps(), 1);
  EXPECT_EQ(DisplayTextToNumber(edit->text(), 0), SlotMaximum(SlotMotorEfficiency));
  EXPECT_LE(ProjectAnalysis()->SystemAnalysis(1)->Mtr_Eff(), SlotMaximum(SlotMotorEfficiency));
}

INSTANTIATE_TEST_SUITE_P(Leaving, CorrectedNumberTest, ::testing::ValuesIn(kLeavings),
                         [](const ::testing::TestParamInfo<TLeaving>& paramInfo) {
                           return std::string(paramInfo.param.Name);
                         });

TEST_F(UserFeedbackTest, MissingCalculatorIsSaid) {
  const QString expected =
      u"No calculator program could be started. Install one of these programs: gnome-calculator, kcalc, "
      "galculator or xcalc."_s;
  QTemporaryDir emptyBin;
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", emptyBin.path().toLocal8Bit());

  TProjectWizard& wizard = WizardOnStep3();
  wizard.OpenCalculator(false);
  EXPECT_EQ(Shown().MessageTexts(), QStringList{expected});

  Shown().Clear();
  for (QAction* action : Window().menuBar()->findChildren<QAction*>())
    if (action->text() == u"&Calculator"_s) action->trigger();
  EXPECT_EQ(Shown().MessageTexts(), QStringList{expected});
  qputenv("PATH", path);
}
