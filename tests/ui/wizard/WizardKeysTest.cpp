// The wizard covers the main window and the person works in it: its menu holds the main
// window's project commands with the same keys, and the standard keys do there what the
// main window's menu does, with the same questions.
#include "tests/ui/wizard/WizardInMainWindowFixture.h"

#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "ui/editor/SystemEditor.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/setup/ProgramSetupDialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kDash = u" \u2014 "_s;

class WizardKeysTest : public WizardInMainWindowTest {
 protected:
  // Opens `file` and runs `inWizard` while the wizard is shown modally over the main window,
  // as a person sees it; the project-kind dialog answers `kind`, Program Setup switches to kW.
  void InWizard(const QString& file, const std::function<void(TProjectWizard&)>& inWizard,
                TKind kind = TKind::Multi) {
    TModalRunnerScope runner([&inWizard, kind](QDialog& form) {
      if (auto* kindDialog = qobject_cast<TProjectKindDialog*>(&form)) {
        if (kind == TKind::Single) kindDialog->SetUpSingleSystemProject();
        if (kind == TKind::Multi) kindDialog->SetUpMultiSystemProject();
        return form.result();
      }
      if (auto* setup = qobject_cast<TProgramSetupDialog*>(&form)) {
        setup->findChild<QRadioButton*>(u"rdoKw"_s)->click();
        setup->findChild<QPushButton*>(u"btnOK"_s)->click();
        return form.result();
      }
      auto* wizard = qobject_cast<TProjectWizard*>(&form);
      if (wizard == nullptr) return form.result();
      wizard->show();
      QApplication::setActiveWindow(wizard);
      inWizard(*wizard);
      wizard->hide();
      return wizard->result();
    });
    ASSERT_TRUE(Window().OpenProjectFile(file, false));
  }

  // Types into a field of the wizard and leaves the cursor there, as a person who then
  // presses a key does.
  static void Type(TProjectWizard& wizard, QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    ASSERT_EQ(QApplication::focusWidget(), field) << "the wizard " << wizard.objectName().toStdString();
  }

  static void Press(const QKeySequence& key) {
    QTest::keySequence(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
  }

  // A saved project named `projectName` in file `name`, typed into the wizard's Step 1;
  // the window is left with no project open.
  QString SavedNamedProject(const QString& name, const QString& projectName) {
    NewProject(TKind::Single);
    Wizard().findChild<QLineEdit*>(u"edtStp1_Proj"_s)->setText(projectName);
    Shown().QueueFileName(FilePath(name));
    Window().SaveProjectAs();
    Window().CloseActiveProject();
    Shown().Clear();
    return FilePath(name);
  }

  static QByteArray FileText(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

// A command of the wizard's menu by its text.
QAction* WizardCommand(TProjectWizard& wizard, const QString& text) {
  for (QAction* action : wizard.MenuBar()->findChildren<QAction*>())
    if (action->text() == text) return action;
  return nullptr;
}

}  // namespace

// The wizard's menu offers the main window's project commands with the very keys.
TEST_F(WizardKeysTest, MenuHoldsTheMainWindowsCommandsWithTheirKeys) {
  TProjectWizard& wizard = Wizard();
  for (const QString& text :
       {u"&New Project"_s, u"&Open Project"_s, u"Save Project &As..."_s, u"&Save Project"_s,
        u"&Close Project"_s, u"&Import Systems..."_s, u"&Export Systems..."_s, u"Program Set&up"_s}) {
    const QAction* own = WizardCommand(wizard, text);
    ASSERT_NE(own, nullptr) << text.toStdString();
    const QAction* main = nullptr;
    for (const QAction* action : Window().menuBar()->findChildren<QAction*>())
      if (action->text() == text) main = action;
    ASSERT_NE(main, nullptr) << text.toStdString();
    EXPECT_EQ(own->shortcuts(), main->shortcuts()) << text.toStdString();
  }
  for (const char* key : {"Ctrl+S", "Ctrl+O", "Ctrl+N", "Ctrl+W", "Ctrl+Shift+S", "F1"}) {
    bool found = false;
    for (const QAction* action : wizard.MenuBar()->findChildren<QAction*>())
      found = found || action->shortcuts().contains(QKeySequence(QString::fromLatin1(key)));
    EXPECT_TRUE(found) << key;
  }
}

// Ctrl+S and Ctrl+Shift+S save what the wizard shows, the text still being typed included;
// the caption names the file once and the program once.
TEST_F(WizardKeysTest, SaveKeysSaveWhatTheWizardShows) {
  const QString file = SavedProject(u"pump.KTRVProj"_s);
  QString caption;
  InWizard(file, [&](TProjectWizard& wizard) {
    EXPECT_EQ(wizard.windowTitle(), u"pump.KTRVProj"_s + kDash + u"Corvane Wattlore"_s);
    Type(wizard, wizard.findChild<QLineEdit*>(u"edtStp1_Proj"_s), u"North Plant"_s);
    EXPECT_EQ(wizard.windowTitle(), u"pump.KTRVProj *"_s + kDash + u"Corvane Wattlore"_s);
    Press(QKeySequence(u"Ctrl+S"_s));
    EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Project Saved."_s});
    EXPECT_TRUE(FileText(file).contains("North Plant"));
    EXPECT_FALSE(ProjectSession().IsModified());

    // The one system of a single-system project is the editor's, stored as a step change
    // stores it.
    Shown().Clear();
    wizard.PageControl()->setCurrentIndex(2);
    auto* power = wizard.findChild<TWizardSlotEdit*>(TWizardSlotEdit::ComponentName(SlotMotorPower));
    Type(wizard, power, u"75"_s);
    Shown().QueueFileName(FilePath(u"copy.KTRVProj"_s));
    Press(QKeySequence(u"Ctrl+Shift+S"_s));
    ASSERT_EQ(Shown().FileRequests().size(), 1);
    EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Project Saved."_s});
    EXPECT_FLOAT_EQ(ProjectAnalysis()->SystemAnalysis(1)->MotorPowerIn(ProjectPowerKwSelected()), 75.0f);
    EXPECT_EQ(ProjectSession().FileName(), FilePath(u"copy.KTRVProj"_s));
    caption = wizard.windowTitle();
    EXPECT_TRUE(wizard.isVisible());
  });
  EXPECT_EQ(caption, u"copy.KTRVProj"_s + kDash + u"Corvane Wattlore"_s);
  EXPECT_EQ(Window().windowTitle(), caption);
}

// Ctrl+N, Ctrl+O and Ctrl+W ask what the main window asks; the project opened or started
// shows in the wizard, and without a project the wizard gives way to the main window.
TEST_F(WizardKeysTest, ProjectKeysAskAsTheMainWindowAndShowTheResult) {
  const QString pump = SavedNamedProject(u"pump.KTRVProj"_s, u"Pump Station"_s);
  const QString fan = SavedNamedProject(u"fan.KTRVProj"_s, u"Fan House"_s);
  bool stillShown = true;
  InWizard(pump, [&](TProjectWizard& wizard) {
    auto* name = wizard.findChild<QLineEdit*>(u"edtStp1_Proj"_s);
    Type(wizard, name, u"Changed"_s);

    Shown().QueueAnswer(TMsgResult::mrNo);  // "Save active project?"
    Press(QKeySequence(u"Ctrl+N"_s));
    EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Save active project?"_s});
    EXPECT_TRUE(ProjectSession().IsActive());
    EXPECT_EQ(ProjectSession().Customer.Project_Type, 1);
    EXPECT_TRUE(ProjectSession().FileName().isEmpty());
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(FileText(pump).contains("Changed"), false);

    Shown().Clear();
    Shown().QueueFileName(fan);
    Press(QKeySequence(u"Ctrl+O"_s));
    EXPECT_EQ(ProjectSession().FileName(), fan);
    EXPECT_EQ(name->text(), u"Fan House"_s);
    EXPECT_EQ(wizard.windowTitle(), u"fan.KTRVProj"_s + kDash + u"Corvane Wattlore"_s);
    EXPECT_TRUE(wizard.isVisible());

    Type(wizard, name, u"Changed again"_s);
    Shown().Clear();
    Shown().QueueAnswer(TMsgResult::mrCancel);
    Press(QKeySequence(u"Ctrl+W"_s));
    EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Save active project?"_s});
    EXPECT_TRUE(ProjectSession().IsActive());
    EXPECT_EQ(name->text(), u"Changed again"_s);
    EXPECT_TRUE(wizard.isVisible());

    Shown().QueueAnswer(TMsgResult::mrNo);
    Press(QKeySequence(u"Ctrl+W"_s));
    EXPECT_FALSE(ProjectSession().IsActive());
    stillShown = wizard.isVisible();
  });
  EXPECT_FALSE(stillShown);
  EXPECT_EQ(Window().windowTitle(), u"Corvane Wattlore"_s);
}

// Program Setup and Import from the wizard's menu: the wizard shows what they changed.
TEST_F(WizardKeysTest, SetupAndImportFromTheMenuShowInTheWizard) {
  const QString file = SavedProject(u"pump.KTRVProj"_s);
  InWizard(file, [&](TProjectWizard& wizard) {
    Press(QKeySequence(u"F5"_s));
    EXPECT_EQ(wizard.Editor().PowerUnitLabel()->text(), u"kW"_s);

    QSignalSpy help(WizardCommand(wizard, u"&Contents and Index"_s), &QAction::triggered);
    Press(QKeySequence(u"F1"_s));
    EXPECT_EQ(help.count(), 1);

    Shown().QueueAnswer(TMsgResult::mrNo);  // "Save active project?"
    Press(QKeySequence(u"Ctrl+N"_s));
    Shown().Clear();
    Shown().QueueFileName(QStringLiteral(WATTLORE_FIXTURES "/data/PlantMotorList.csv"));
    Shown().QueueAnswer(TMsgResult::mrOk);
    WizardCommand(wizard, u"&Import Systems..."_s)->trigger();
    EXPECT_GT(ProjectSession().SystemCount(), 0);
    const QTreeWidgetItem* root = wizard.SystemsTreeControl()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    int nodes = 0;
    for (int c = 0; c < root->childCount(); ++c) nodes += root->child(c)->childCount();
    EXPECT_EQ(nodes, ProjectSession().SystemCount());
  });
}
