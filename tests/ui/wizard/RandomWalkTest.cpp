// A seeded random walk through the real main window and wizard: clicks, keys and typed
// text as a person produces them, with the project lifecycle in between. After every
// action it checks what a person must be able to trust: the windows name one system,
// nothing stored changes unless an action edited it, the modified mark, caption and
// status bar tell the truth, nothing of a closed project survives, a typed value is either
// in the project or the person chose to discard it, a failed open changes nothing, and every
// result is the same after a unit switch as before it.
//
// WATTLORE_WALK_SEEDS (how many seeds, default 1), WATTLORE_WALK_FIRST_SEED (default 1)
// and WATTLORE_WALK_STEPS (actions per seed, default 200) make the walk longer.
#include "tests/ui/wizard/ShownWizard.h"

#include "ui/app/FatalErrors.h"
#include "ui/editor/SystemEditor.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/setup/ProgramSetupDialog.h"
#include "ui/tree/SystemsTree.h"
#include "ui/tree/SystemsTreeWidget.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"
#include "model/SystemLifeCycle.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

using namespace Qt::StringLiterals;

namespace {

int EnvNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// The file text without the lines that a unit or currency switch may change and the date.
QByteArray Without(const QByteArray& text, std::initializer_list<const char*> sections) {
  QList<QByteArray> lines = text.split('\n');
  QList<QByteArray> kept;
  bool skipValue = false;
  for (const QByteArray& line : lines) {
    if (skipValue) {
      skipValue = false;
      continue;
    }
    if (line.startsWith("DATE ")) continue;
    bool listed = false;
    for (const char* section : sections) listed = listed || line.trimmed() == QByteArray("[") + section + "]";
    skipValue = listed;
    kept << line;
  }
  return kept.join('\n');
}

// The first line in which two file texts differ, for the fault report.
QString FirstDifference(const QByteArray& expected, const QByteArray& actual) {
  const QList<QByteArray> a = expected.split('\n');
  const QList<QByteArray> b = actual.split('\n');
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const QByteArray left = i < a.size() ? a[i].trimmed() : QByteArray("<end>");
    const QByteArray right = i < b.size() ? b[i].trimmed() : QByteArray("<end>");
    if (left != right)
      return u" (line %1: '%2' became '%3')"_s.arg(i + 1).arg(QString::fromLatin1(left),
                                                              QString::fromLatin1(right));
  }
  return {};
}

// ---- Results across a unit switch ---------------------------------------------------

// The text without the lines a power-unit switch may change: the rebate amounts, which it
// converts when they are paid per power unit, and the kW beside the HP, which is written in
// kW projects only.
QByteArray WithoutUnitLines(const QByteArray& text) {
  QList<QByteArray> kept;
  for (const QByteArray& line : text.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith("UMR=") && !trimmed.startsWith("MKW=")) kept << line;
  }
  return kept.join('\n');
}

// What a person reads of each system and of the project: savings, rebates, payback, net
// present value and verdict.
std::vector<double> ResultFigures() {
  std::vector<double> figures;
  const TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr || !ProjectSession().IsActive()) return figures;
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index) {
    const TSystemAnalysis& system = *project->SystemAnalysis(index);
    const TSystemLifeCycle lifeCycle = SystemLifeCycle(system, ProjectLifeCycleInputs());
    figures.insert(figures.end(),
                   {system.FlowControl_SavedCostPerYearTotal(3),
                    system.UtilityMotorPowerRebate() * system.Systems(), system.FlowControl_PaybackTime(3),
                    lifeCycle.figures.netPresentValue, static_cast<double>(lifeCycle.verdict.verdict)});
  }
  if (ProjectSession().SystemCount() > 0) figures.push_back(project->FlowControl_PaybackTime(3));
  return figures;
}

// The first figure that differs beyond rounding, or an empty text.
QString ChangedFigure(const std::vector<double>& before, const std::vector<double>& after) {
  if (before.size() != after.size()) return u"%1 figures became %2"_s.arg(before.size()).arg(after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool same = before[i] == after[i] || std::abs(before[i] - after[i]) <= 1e-4 * std::abs(before[i]);
    if (!same)
      return u"figure %1: %2 became %3"_s.arg(i).arg(before[i], 0, 'g', 10).arg(after[i], 0, 'g', 10);
  }
  return {};
}

QByteArray FileText(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an action may do to the project's stored inputs.
enum class TKind {
  View,     // nothing (a pending edit of the system editor may be stored)
  Edit,     // anything
  Convert,  // the power unit or currency only
};

// Button names of the wizard the walk presses, with what they may change.
struct TButton {
  const char16_t* Name;
  TKind Kind;
};
constexpr TButton WizardButtons[] = {
    {u"Continue", TKind::View},
    {u"GoBack", TKind::View},
    {u"CloseButton", TKind::View},
    {u"AddSystem", TKind::View},
    {u"bibAddSystem", TKind::Edit},
    {u"AddSystemGoBack", TKind::View},
    {u"EditSystem", TKind::View},
    {u"RemoveSystem", TKind::Edit},
    {u"SystemCalc", TKind::View},
    {u"bibUpdateSystem", TKind::View},
    {u"BitBtn11", TKind::View},
    {u"ClearInfo", TKind::Edit},
    {u"bibStp2_Rstr", TKind::Edit},
    {u"BitBtn13", TKind::View},
    {u"BitBtn12", TKind::View},
    {u"BitBtn14", TKind::View},
    {u"bibStp4_Over_Payb", TKind::View},
    {u"bibStp4_Over_Co2Emis", TKind::View},
    {u"bibStp4_Over_EnrgUsge", TKind::View},
    {u"CfpButton", TKind::Convert},
    {u"BitBtn10", TKind::Convert},
    {u"BitBtn15", TKind::View},
    {u"SaveButton", TKind::View},
    {u"BitBtn22", TKind::View},
    {u"BitBtn23", TKind::View},
};

class TRandomWalk {
 public:
  TRandomWalk(TMainWindow& window, TScriptedDialogSeam& seam, const QString& folder, unsigned seed, int steps)
      : m_Window(window), m_Seam(seam), m_Folder(folder), m_Random(seed), m_Seed(seed), m_Steps(steps) {}

  void Run() {
    TModalRunnerScope runner([this](QDialog& form) { return RunForm(form); });
    while (m_Done < m_Steps && m_Fault.isEmpty()) MainWindowAction();
  }
  QString Fault() const { return m_Fault; }

 private:
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_Random); }
  bool Chance(int percent) { return Pick(100) < percent; }

  QByteArray Content() { return Project_File_Content(m_Window.Wizard().WizardFields()); }

  void Log(const QString& action) {
    m_Log.push_back(QString::number(m_Done) + u": "_s + action);
    if (m_Log.size() > 25) m_Log.pop_front();
    ++m_Done;
  }
  void Fail(const QString& what) {
    if (!m_Fault.isEmpty()) return;
    m_Fault = u"seed %1, action %2: %3\nlast actions:\n  "_s.arg(m_Seed).arg(m_Done - 1).arg(what) +
              QStringList(m_Log.begin(), m_Log.end()).join(u"\n  "_s);
  }

  // Answers for whatever the next action asks: messages and file dialogs.
  void ScriptAnswers() {
    m_Seam.Clear();
    const TMsgResult answers[] = {TMsgResult::mrYes, TMsgResult::mrNo, TMsgResult::mrCancel};
    m_Answers.clear();
    for (int i = 0; i < 3; ++i) {
      m_Answers << answers[Pick(3)];
      m_Seam.QueueAnswer(m_Answers.last());
    }
    m_BrokenQueued.clear();
    if (Chance(15)) {
      m_Seam.QueueFileCancel();
    } else {
      const QString pooled = PoolFile();
      // A broken file now and then, chosen aside from the walk's own draws.
      if (m_BrokenChoice(m_BrokenRandom) < 10) m_BrokenQueued = BrokenFile();
      m_Seam.QueueFileName(m_BrokenQueued.isEmpty() ? pooled : m_BrokenQueued);
    }
  }
  QString PoolFile() {
    // Copies of the examples: saving over them must not touch the originals.
    const int entry = Pick(6);
    if (entry < 2) {
      const QString name = entry == 0 ? u"Plant-Five-Systems.KTRVProj"_s : u"Example.KTRVProj"_s;
      const QString copy = m_Folder + u'/' + name;
      if (!QFileInfo::exists(copy)) QFile::copy(ExampleProjectFile(name), copy);
      return copy;
    }
    return m_Folder + u"/walk%1.KTRVProj"_s.arg(entry - 2);
  }
  bool Saved() const { return m_Seam.MessageTexts().contains(u"Project Saved."_s); }

  // ---- The main window -------------------------------------------------------------

  void MainWindowAction() {
    ScriptAnswers();
    switch (Pick(9)) {
      case 0:
        Log(u"File > New Project"_s);
        m_ExpectFresh = true;
        m_Window.NewProject();
        break;
      case 1: {
        Log(u"File > Open Project"_s + (m_BrokenQueued.isEmpty() ? QString() : u" (a broken file)"_s));
        m_Opened = true;
        const TLifecycleState before = LifecycleState();
        m_Window.OpenProject();
        if (!m_BrokenQueued.isEmpty()) CheckFailedOpen(before);
        break;
      }
      case 2:
        Log(u"File > Save Project"_s);
        m_Window.SaveProject();
        CheckSavedFile();
        break;
      case 3:
        Log(u"File > Save Project As"_s);
        m_Window.SaveProjectAs();
        CheckSavedFile();
        break;
      case 4:
        Log(u"File > Close Project"_s);
        m_Window.CloseProject();
        break;
      case 5:
        Log(u"Active Project"_s);
        m_Window.ShowActiveProject();
        break;
      case 6: {
        const int entry = 1 + Pick(4);
        if (!m_Window.HistoryAction(entry)->isVisible()) return;
        Log(u"history entry %1"_s.arg(entry));
        m_Opened = true;
        m_Window.HistoryAction(entry)->trigger();
        break;
      }
      case 7: {
        Log(u"File > Program Setup"_s);
        const QByteArray content = Content();
        const std::vector<double> figures = ResultFigures();
        m_Window.OpenProgramSetup();
        CheckConverted(content);
        CheckSameResults(figures);
        break;
      }
      default:
        Log(u"Escape on the main window"_s);
        QTest::keyClick(&m_Window, Qt::Key_Escape);
        break;
    }
    m_ExpectFresh = false;
    m_Opened = false;
    QCoreApplication::processEvents();
    CheckMainWindow();
  }

  void CheckMainWindow() {
    const bool differs = ProjectSession().IsActive() && ProjectSession().DiffersFromBaseline(Content());
    if (ProjectSession().IsModified() != differs)
      Fail(u"the project is %1marked modified but its file text %2"_s.arg(
          ProjectSession().IsModified() ? u""_s : u"not "_s, differs ? u"differs"_s : u"is unchanged"_s));
    // The file first (or "Untitled"), " *" while modified, the program's name once.
    QString caption = u"Corvane Wattlore"_s;
    if (ProjectSession().IsActive()) {
      const QString file = ProjectSession().FileName();
      caption = (file.isEmpty() ? u"Untitled"_s : QFileInfo(file).fileName()) +
                (ProjectSession().IsModified() ? u" *"_s : QString()) + u" \u2014 "_s + caption;
    }
    if (m_Window.windowTitle() != caption)
      Fail(u"caption '%1', expected '%2'"_s.arg(m_Window.windowTitle(), caption));
    QString name = m_Window.Wizard().ProjectName();
    if (name.isEmpty()) name = u"<No Name>"_s;
    if (name.size() > 32) name = name.left(32) + u"..."_s;
    if (m_Window.StatusPanel(0)->text() != u"Project Name: "_s + name)
      Fail(u"status bar '%1' for project '%2'"_s.arg(m_Window.StatusPanel(0)->text(), name));
    if (m_Window.StatusPanel(2)->text() != (ProjectSession().IsActive() ? u"Active"_s : u"Not Active"_s))
      Fail(u"status bar says '%1'"_s.arg(m_Window.StatusPanel(2)->text()));
    if (!ProjectSession().IsActive()) CheckNothingLeft(u"after the project was closed"_s);
  }

  void CheckNothingLeft(const QString& when) {
    TProjectWizard* wizard = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<TProjectWizard*>(top)) wizard = found;
    if (wizard == nullptr) return;
    QStringList left;
    for (const char16_t* name : {u"edtStp1_Proj", u"edtStp1_Cont", u"edtStp1_Comp", u"edtStp2_UtilName",
                                 u"edtStp3_EditSyst_SystName"}) {
      const auto* field = wizard->findChild<QLineEdit*>(QString::fromUtf16(name));
      if (!field->text().isEmpty() || field->isUndoAvailable()) left << QString::fromUtf16(name);
    }
    if (ProjectSession().SystemCount() != 0) left << u"%1 systems"_s.arg(ProjectSession().SystemCount());
    if (wizard->DefinedSystemsList()->count() != 0) left << u"the Step 4 selector"_s;
    if (wizard->findChild<QLabel*>(u"SystemIdLabel"_s)->text() != u"N/A"_s) left << u"the Step 4 heading"_s;
    if (!wizard->Results().Chart(u"PaybackChart1"_s)->title().isEmpty()) left << u"the payback chart"_s;
    if (!left.isEmpty()) Fail(u"%1 these still show it: %2"_s.arg(when, left.join(u", "_s)));
  }

  void CheckSavedFile() {
    if (!Saved() || ProjectSession().FileName().isEmpty()) return;
    if (Without(FileText(ProjectSession().FileName()), {}) != Without(Content(), {}))
      Fail(u"the saved file is not the project in memory"_s);
  }

  void CheckConverted(const QByteArray& before) {
    const QList<QByteArray> was = WithoutUnitLines(Without(before, {"POWER", "CURRENCY MODE"})).split('\n');
    const QList<QByteArray> is = WithoutUnitLines(Without(Content(), {"POWER", "CURRENCY MODE"})).split('\n');
    for (qsizetype i = 0; i < std::max(was.size(), is.size()); ++i)
      if (was.value(i) != is.value(i)) {
        Fail(u"a unit or currency switch changed a stored input ('%1' became '%2')"_s.arg(
            QString::fromLatin1(was.value(i).trimmed()), QString::fromLatin1(is.value(i).trimmed())));
        return;
      }
  }

  // Every result is the same after a unit switch as before it.
  void CheckSameResults(const std::vector<double>& before) {
    const QString changed = ChangedFigure(before, ResultFigures());
    if (!changed.isEmpty()) Fail(u"a unit or currency switch changed a result: "_s + changed);
  }

  // ---- The forms shown modally -------------------------------------------------------

  int RunForm(QDialog& form) {
    if (auto* kind = qobject_cast<TProjectKindDialog*>(&form)) {
      const int choice = Pick(5);
      Log(choice == 0 ? u"  kind: cancel"_s : choice % 2 == 1 ? u"  kind: multi"_s : u"  kind: single"_s);
      if (choice % 2 == 1) kind->SetUpMultiSystemProject();
      if (choice != 0 && choice % 2 == 0) kind->SetUpSingleSystemProject();
      return form.result();
    }
    if (auto* setup = qobject_cast<TProgramSetupDialog*>(&form)) return RunSetup(*setup);
    if (auto* wizard = qobject_cast<TProjectWizard*>(&form)) return RunWizard(*wizard);
    return QDialog::Rejected;
  }

  int RunSetup(QDialog& setup) {
    const bool kw = Chance(50);
    const int currency = Pick(3);
    const bool ok = Chance(80);
    Log(u"  setup: %1, currency %2, %3"_s.arg(kw ? u"kW"_s : u"HP"_s)
            .arg(currency)
            .arg(ok ? u"OK"_s : u"Cancel"_s));
    // Program Setup is not shown on screen here: its buttons are clicked as the keyboard would.
    setup.findChild<QRadioButton*>(kw ? u"rdoKw"_s : u"rdoHp"_s)->click();
    setup.findChild<QRadioButton*>(u"rdoCurrency%1"_s.arg(currency))->click();
    setup.findChild<QPushButton*>(ok ? u"btnOK"_s : u"btnCancel"_s)->click();
    return setup.result();
  }

  int RunWizard(TProjectWizard& wizard) {
    wizard.show();
    QApplication::setActiveWindow(&wizard);
    if (m_ExpectFresh) CheckFreshProject(wizard);
    if (m_Opened) CheckOpenedFile();
    while (m_Done < m_Steps && m_Fault.isEmpty() && wizard.isVisible()) WizardAction(wizard);
    if (wizard.isVisible()) {
      Log(u"  wizard closed by the walk's end"_s);
      m_Seam.Clear();
      m_Seam.QueueAnswer(TMsgResult::mrNo);
      wizard.CloseWizard();
    }
    return wizard.result();
  }

  void CheckFreshProject(TProjectWizard& wizard) {
    m_ExpectFresh = false;
    if (ProjectSession().IsModified()) Fail(u"a new project is marked modified"_s);
    const QStringList editor = EditorFields(wizard);
    if (m_FreshEditor.isEmpty()) m_FreshEditor = editor;
    if (editor != m_FreshEditor) Fail(u"a new project's system editor shows something of an earlier one"_s);
    CheckNothingLeft(u"in a new project"_s);
  }

  void CheckOpenedFile() {
    m_Opened = false;
    if (ProjectSession().IsModified()) Fail(u"an opened project is marked modified"_s);
    // A file the walk saved reads back as the very text it was saved as.
    if (QFileInfo(ProjectSession().FileName()).fileName().startsWith(u"walk"_s) &&
        Without(FileText(ProjectSession().FileName()), {}) != Without(Content(), {}))
      Fail(u"the opened project is not its file"_s +
           FirstDifference(Without(FileText(ProjectSession().FileName()), {}), Without(Content(), {})));
  }

  static QStringList EditorFields(TProjectWizard& wizard) {
    QStringList state;
    for (const QLineEdit* edit : wizard.Editor().Page()->findChildren<QLineEdit*>()) state << edit->text();
    return state;
  }

  QList<QWidget*> VisibleWidgets(TProjectWizard& wizard, auto filter) {
    QList<QWidget*> found;
    for (QWidget* widget : wizard.findChildren<QWidget*>())
      if (widget->isVisible() && widget->isEnabled() && filter(widget)) found << widget;
    return found;
  }

  void WizardAction(TProjectWizard& wizard) {
    ScriptAnswers();
    if (Chance(8)) {
      StandardKeyAction(wizard);
      return;
    }
    const QByteArray before = Content();
    // A typed text is settled (corrected to its range, stored) when its field is left or
    // the editor's changes are applied: until then any action may store it.
    const bool editorPending =
        wizard.Editor().HasPendingEdit() &&
        (ProjectSession().Customer.Project_Type != 1 || wizard.Step3Mode() == s3SystemEditor);
    const bool pendingBefore = editorPending || (m_Typed != nullptr && m_Typed->hasFocus());
    if (m_Typed != nullptr && !m_Typed->hasFocus()) m_Typed = nullptr;
    const bool chartShown = wizard.MainPageMode() != mpSteps;
    const std::vector<double> figures = ResultFigures();
    TKind kind = TKind::View;
    bool escape = false;
    bool saving = false;
    bool typing = false;
    switch (Pick(10)) {
      case 0: {
        QTabBar* tabs = wizard.PageControl()->tabBar();
        const int tab = Pick(tabs->count());
        if (!tabs->isVisible()) return;
        Log(u"  tab %1"_s.arg(tab + 1));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        break;
      }
      case 1:
      case 2: {
        QList<QPushButton*> buttons;
        QList<TKind> kinds;
        for (const TButton& entry : WizardButtons) {
          auto* button = wizard.findChild<QPushButton*>(QString::fromUtf16(entry.Name));
          if (button != nullptr && button->isVisible() && button->isEnabled()) {
            buttons << button;
            kinds << entry.Kind;
          }
        }
        if (buttons.isEmpty()) return;
        const int chosen = Pick(static_cast<int>(buttons.size()));
        Log(u"  button %1"_s.arg(buttons[chosen]->objectName()));
        kind = kinds[chosen];
        saving = buttons[chosen]->objectName() == u"BitBtn15"_s ||
                 buttons[chosen]->objectName() == u"SaveButton"_s;
        QTest::mouseClick(buttons[chosen], Qt::LeftButton);
        break;
      }
      case 3:
      case 4: {
        const QList<QWidget*> fields = VisibleWidgets(wizard, [](QWidget* widget) {
          auto* edit = qobject_cast<QLineEdit*>(widget);
          return edit != nullptr && !edit->isReadOnly() &&
                 qobject_cast<QComboBox*>(edit->parentWidget()) == nullptr;
        });
        if (fields.isEmpty()) return;
        auto* field = static_cast<QLineEdit*>(fields[Pick(static_cast<int>(fields.size()))]);
        const bool number = qobject_cast<TWizardSlotEdit*>(field) != nullptr;
        const QString text = number ? QString::number(Pick(400)) + (Chance(30) ? u".5"_s : QString())
                                    : QStringList{u"Pump"_s, u"North"_s, u"B7"_s, QString()}[Pick(4)];
        Log(u"  type '%1' into %2"_s.arg(text, field->objectName()));
        kind = TKind::Edit;
        typing = true;
        m_Typed = field;
        field->setFocus();
        field->selectAll();
        if (text.isEmpty()) {
          QTest::keyClick(field, Qt::Key_Delete);
        } else {
          QTest::keyClicks(field, text);
        }
        break;
      }
      case 5: {
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Enter};
        const Qt::Key key = keys[Pick(4)];
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != &wizard) target = &wizard;
        Log(u"  key %1 on %2"_s.arg(QKeySequence(key).toString(), target->objectName()));
        escape = key == Qt::Key_Escape;
        QTest::keyClick(target, key);
        break;
      }
      case 6: {
        QTreeWidget* tree = wizard.SystemsTreeControl();
        if (!tree->isVisible()) return;
        QList<QTreeWidgetItem*> items = tree->findItems(u"*"_s, Qt::MatchWildcard | Qt::MatchRecursive);
        QTreeWidgetItem* item = items[Pick(static_cast<int>(items.size()))];
        tree->scrollToItem(item);
        if (Chance(70)) {
          Log(u"  click tree node '%1'"_s.arg(item->text(0)));
          QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        } else {
          const bool down = Chance(50);
          Log(down ? u"  tree key Down"_s : u"  tree key Up"_s);
          tree->setFocus();
          QTest::keyClick(tree, down ? Qt::Key_Down : Qt::Key_Up);
        }
        break;
      }
      case 7: {
        QComboBox* selector = wizard.DefinedSystemsList();
        if (!selector->isVisible() || selector->count() < 2) return;
        const bool down = Chance(50);
        Log(down ? u"  selector Down"_s : u"  selector Up"_s);
        selector->setFocus();
        QTest::keyClick(selector, down ? Qt::Key_Down : Qt::Key_Up);
        break;
      }
      case 8: {
        QTreeWidget* tree = wizard.SystemsTreeControl();
        const QTreeWidgetItem* root = tree->topLevelItem(0);
        if (!tree->isVisible() || root == nullptr || root->childCount() == 0 ||
            root->child(0)->childCount() < 2)
          return;
        QTreeWidgetItem* category = root->child(0);
        const int from = Pick(category->childCount());
        const int onto = Pick(category->childCount());
        Log(u"  drag system node %1 onto %2"_s.arg(from).arg(onto));
        kind = TKind::Edit;
        bool ok = false;
        bool accept = false;
        const QPoint fromPoint = tree->visualItemRect(category->child(from)).center();
        const QPoint ontoPoint = tree->visualItemRect(category->child(onto)).center();
        wizard.SystemsTree().TreeView()->MouseDown(ok, Qt::LeftButton, fromPoint);
        wizard.SystemsTree().TreeView()->DragOver(ok, tree, ontoPoint, accept);
        if (!accept) return;
        wizard.SystemsTree().TreeView()->DragDrop(ok, tree, ontoPoint);
        emit static_cast<TSystemsTreeWidget*>(tree)->nodeDropped();
        break;
      }
      default: {
        const bool down = Chance(50);
        Log(down ? u"  key Tab"_s : u"  key Shift+Tab"_s);
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || target->window() != &wizard) target = &wizard;
        QTest::keyClick(target, down ? Qt::Key_Tab : Qt::Key_Backtab,
                        down ? Qt::NoModifier : Qt::ShiftModifier);
        break;
      }
    }
    QCoreApplication::processEvents();
    CheckWizard(wizard, before, pendingBefore, editorPending, kind, escape, chartShown, saving);
    CheckTypedValuesKept(wizard, before, editorPending, typing);
    if (kind == TKind::Convert && !pendingBefore) CheckSameResults(figures);
  }

  // ---- The standard keys in the wizard -----------------------------------------------

  // Ctrl+S, Ctrl+Shift+S, Ctrl+N, Ctrl+O, Ctrl+W and F1 do in the wizard what the main
  // window's menu does. Afterwards the wizard is shown exactly while a project is active and
  // its caption is the main window's; after saving, the modified mark, caption and status
  // bar tell the truth and the saved file is the project in memory.
  void StandardKeyAction(TProjectWizard& wizard) {
    const char* keys[] = {"Ctrl+S", "Ctrl+Shift+S", "Ctrl+N", "Ctrl+O", "Ctrl+W", "F1"};
    const QString key = QString::fromLatin1(keys[Pick(6)]);
    Log(u"  key %1 in the wizard"_s.arg(key));
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || target->window() != &wizard) target = &wizard;
    m_Typed = nullptr;
    QTest::keySequence(target, QKeySequence(key));
    QCoreApplication::processEvents();
    if (wizard.isVisible() != ProjectSession().IsActive())
      Fail(u"after %1 the wizard is %2 but %3 project is active"_s.arg(
          key, wizard.isVisible() ? u"shown"_s : u"closed"_s,
          ProjectSession().IsActive() ? u"a"_s : u"no"_s));
    if (wizard.isVisible() && wizard.windowTitle() != m_Window.windowTitle())
      Fail(u"the wizard's caption '%1' is not the main window's '%2'"_s.arg(wizard.windowTitle(),
                                                                            m_Window.windowTitle()));
    // Saving ends with the main window's status refresh: the mark, caption and status bar
    // are exact then (other keys may leave a mark that the wizard refreshes on closing).
    if (key.contains(u'S')) {
      CheckMainWindow();
      CheckSavedFile();
    }
  }

  void CheckWizard(TProjectWizard& wizard, const QByteArray& before, bool pendingBefore, bool editorPending,
                   TKind kind, bool escape, bool chartShown, bool saving) {
    const QByteArray after = Content();
    // A single-system project gets its one system from the editor at its first step change.
    const bool firstSystem =
        ProjectSession().Customer.Project_Type != 1 && !before.contains("[SYSTEM ITEM START]");
    if (kind == TKind::View && !pendingBefore && !firstSystem && Without(before, {}) != Without(after, {}))
      Fail(u"an action that edits nothing changed the project's stored inputs"_s +
           FirstDifference(Without(before, {}), Without(after, {})));
    if (kind == TKind::Convert && !pendingBefore) CheckConverted(before);
    // Saving from the wizard is a lifecycle command: the mark is exact afterwards.
    if (saving && ProjectSession().IsModified() !=
                      (ProjectSession().IsActive() && ProjectSession().DiffersFromBaseline(after)))
      Fail(u"after saving from the wizard the modified mark is %1"_s.arg(
          ProjectSession().IsModified() ? u"set"_s : u"clear"_s));
    if (saving) CheckSavedFile();
    if (escape && chartShown && !wizard.isVisible()) Fail(u"Esc on a chart closed the wizard"_s);
    if (escape && editorPending && !chartShown && !wizard.isVisible()) {
      bool asked = false;
      for (const TShownMessage& message : m_Seam.Messages())
        asked = asked || message.Buttons == mbYesNoCancel;
      if (!asked) Fail(u"Esc dropped a pending edit without asking"_s);
    }
    if (wizard.isVisible()) {
      const TShownSystem shown = ShownSystem(wizard);
      if (!shown.IsOneSystem()) Fail(u"more than one system on screen: "_s + shown.Describe());
    }
  }

  // ---- Typed values and failed opens -------------------------------------------------

  // A typed value is either in the project or the person chose to discard it: the editor
  // holds no change while it is out of sight, and a change it held before an action (other
  // than more typing) is gone only when the action stored it or the person answered
  // "Discard" to the leave question.
  void CheckTypedValuesKept(TProjectWizard& wizard, const QByteArray& before, bool editorPending,
                            bool typing) {
    const bool multi = ProjectSession().Customer.Project_Type == 1;
    const bool editorShown = wizard.isVisible() && wizard.FormMode() == fmMainPage &&
                             wizard.MainPageMode() == mpSteps && wizard.PageControl()->currentIndex() == 2 &&
                             (!multi || wizard.Step3Mode() == s3SystemEditor);
    const bool pendingAfter = wizard.Editor().HasPendingEdit();
    if (!editorShown && pendingAfter) Fail(u"the system editor holds a change that is out of sight"_s);
    if (!editorPending || typing || (editorShown && pendingAfter)) return;
    if (Without(before, {}) != Without(Content(), {})) return;
    const QList<TShownMessage>& shown = m_Seam.Messages();
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (shown[i].Text != kLeaveQuestion) continue;
      const TMsgResult answer = i < m_Answers.size() ? m_Answers[i] : TMsgResult::mrYes;
      if (answer == TMsgResult::mrNo) return;
    }
    Fail(u"a typed change left the system editor without being stored or discarded"_s);
  }

  // Copies of a project that fail to load: a power that is no number, a file cut short.
  QString BrokenFile() {
    QByteArray text = FileText(ExampleProjectFile(u"Example.KTRVProj"_s));
    const bool cut = m_BrokenChoice(m_BrokenRandom) < 50;
    if (cut) {
      text.truncate(text.indexOf("[SYSTEM ITEM END]"));
    } else {
      const qsizetype power = text.indexOf("MHP=");
      text.replace(power, text.indexOf('\r', power) - power, "MHP=abc");
    }
    const QString name = m_Folder + (cut ? u"/broken-end.KTRVProj"_s : u"/broken-power.KTRVProj"_s);
    QFile file(name);
    if (file.open(QIODevice::WriteOnly)) file.write(text);
    return name;
  }

  struct TLifecycleState {
    QByteArray Content;
    QString FileName;
    bool Active = false;
    bool Modified = false;
    QString Caption;
    QStringList Status;
    bool operator==(const TLifecycleState&) const = default;
  };
  TLifecycleState LifecycleState() {
    return {
        Content(),
        ProjectSession().FileName(),
        ProjectSession().IsActive(),
        ProjectSession().IsModified(),
        m_Window.windowTitle(),
        {m_Window.StatusPanel(0)->text(), m_Window.StatusPanel(1)->text(), m_Window.StatusPanel(2)->text()}};
  }

  // A failed open changes nothing, and its one message names the file.
  void CheckFailedOpen(const TLifecycleState& before) {
    if (m_Seam.FileRequests().isEmpty()) return;
    if (!(LifecycleState() == before)) Fail(u"a file that failed to open changed the program's state"_s);
    const QString name = QFileInfo(m_BrokenQueued).fileName();
    if (m_Seam.Messages().size() != 1 || m_Seam.Messages().first().Caption != name ||
        m_Seam.Messages().first().Kind != TMsgKind::Error)
      Fail(u"a file that failed to open said: '%1'"_s.arg(m_Seam.MessageTexts().join(u"' '"_s)));
  }

  static inline const QString kLeaveQuestion = u"The system has changes that were not applied. Apply them?"_s;

  TMainWindow& m_Window;
  TScriptedDialogSeam& m_Seam;
  QString m_Folder;
  std::mt19937 m_Random;
  unsigned m_Seed;
  int m_Steps;
  int m_Done = 0;
  bool m_ExpectFresh = false;
  bool m_Opened = false;
  QStringList m_FreshEditor;
  QPointer<QLineEdit> m_Typed;
  std::deque<QString> m_Log;
  QString m_Fault;
  // The answers queued for the action, the broken file queued, and the draws of the broken
  // files, apart from the walk's own so that a seed walks the same way with and without them.
  QList<TMsgResult> m_Answers;
  QString m_BrokenQueued;
  std::mt19937 m_BrokenRandom{m_Seed};
  std::uniform_int_distribution<int> m_BrokenChoice{0, 99};
};

class RandomWalkTest : public ShownWizardTest {};

}  // namespace

TEST_F(RandomWalkTest, RandomWalkThroughTheWindowsKeepsTheProjectTrue) {
  const int first = EnvNumber("WATTLORE_WALK_FIRST_SEED", 1);
  const int seeds = EnvNumber("WATTLORE_WALK_SEEDS", 1);
  const int steps = EnvNumber("WATTLORE_WALK_STEPS", 200);
  for (int seed = first; seed < first + seeds; ++seed) {
    // Every seed starts from a program without a project.
    Shown().QueueAnswer(TMsgResult::mrNo);
    Window().CloseActiveProject();
    TRandomWalk walk(Window(), Shown(), QFileInfo(FilePath(u"x"_s)).absolutePath(),
                     static_cast<unsigned>(seed), steps);
    walk.Run();
    ASSERT_EQ(walk.Fault(), QString()) << walk.Fault().toStdString();
  }
}

// A project of an earlier version with a system saved before its efficiencies were entered:
// opened (named in one message), saved, opened again unchanged, and then the walk goes on
// with it among its files.
TEST_F(RandomWalkTest, HalfEnteredSystemIsSavedReopenedAndWalked) {
  const QString earlier = FilePath(u"earlier.KTRVProj"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(WATTLORE_FIXTURES "/data/HalfEnteredSystems.KTRVProj"), earlier));
  const QString walked = FilePath(u"walk0.KTRVProj"_s);  // a file of the walk's pool
  const QString opened =
      IncompleteSystemsOpenedText({{2, u"Fan saved early"_s, miOldMotorEfficiency | miNewMotorEfficiency}});
  TModalRunnerScope runner(InWizard({}));
  for (const QString& file : {earlier, walked}) {
    Shown().Clear();
    ASSERT_TRUE(Window().OpenProjectFile(file, false));
    EXPECT_EQ(Shown().MessageTexts(), QStringList{opened}) << file.toStdString();
    EXPECT_FALSE(ProjectSession().IsModified());
    if (file == earlier) {
      Shown().QueueFileName(walked);
      Window().SaveProjectAs();
      ASSERT_TRUE(QFile::exists(walked));
    } else {
      QFile saved(walked);
      ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
      EXPECT_EQ(Without(saved.readAll(), {}),
                Without(Project_File_Content(Window().Wizard().WizardFields()), {}));
    }
  }
  TRandomWalk walk(Window(), Shown(), QFileInfo(walked).absolutePath(), 1u,
                   EnvNumber("WATTLORE_WALK_STEPS", 200));
  walk.Run();
  ASSERT_EQ(walk.Fault(), QString()) << walk.Fault().toStdString();
}
