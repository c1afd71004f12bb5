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
