/*
 * Records, in order, every signal the project session sends, the way the main window would hear
 * them, and checks that sequence while the tests drive the session. SetUp connects one lambda per
 * signal, each appending a word to Heard, and TearDown undoes the connections. One test follows
 * the modified mark against a saved baseline, where a text that differs only in its DATE line
 * counts as unchanged. The other checks that Reset clears the project but keeps the start-up
 * values.
 */
#include "data/ProjectSession.h"
#include "tests/data/DataTestSupport.h"

#include <QObject>

using namespace Qt::StringLiterals;

namespace {

// What the main window hears from the session: every signal, in order.
class ProjectSessionTest : public DataTest {
 protected:
  // The lambdas capture this, so each connection is stored and undone in TearDown before the
  // fixture goes away.
  void SetUp() override {
    DataTest::SetUp();
    TProjectSession* session = &ProjectSession();
    m_connections = {
        QObject::connect(session, &TProjectSession::activeChanged,
                         [this](bool active) { Heard << (active ? u"active"_s : u"inactive"_s); }),
        QObject::connect(session, &TProjectSession::fileNameChanged,
                         [this](const QString& name) { Heard << u"file " + name; }),
        QObject::connect(session, &TProjectSession::modifiedChanged,
                         [this](bool modified) { Heard << (modified ? u"modified"_s : u"unmodified"_s); }),
    };
  }
  // Disconnecting before DataTest::TearDown keeps any signal sent during the base teardown out of
  // Heard.
  void TearDown() override {
    for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
    DataTest::TearDown();
  }

  // Holds one entry per signal: "active"/"inactive", "file <name>" or "modified"/"unmodified".
  QStringList Heard;

 private:
  QList<QMetaObject::Connection> m_connections;
};

// The baseline text. Later texts differ from it in the DATE line, in the project line, or in both.
const QByteArray kSaved = "[PROJECT]\r\nDATE 01/02/2026\r\nPlant\r\n";

TEST_F(ProjectSessionTest, TheModifiedMarkFollowsTheBaselineAndSignalsEachChangeOnce) {
  TProjectSession& session = ProjectSession();
  session.RememberBaseline(kSaved);
  // While no project is active, a text that differs from the baseline leaves the mark off and
  // signals nothing.
  session.RefreshModified("[PROJECT]\r\nPlant 2\r\n");
  EXPECT_FALSE(session.IsModified()) << "no project is active";

  session.SetActive(true);
  session.SetFileName(u"plant.KTRVProj"_s);
  session.RefreshModified("[PROJECT]\r\nDATE 12/12/2026\r\nPlant\r\n");
  EXPECT_FALSE(session.IsModified()) << "only the date of saving differs";
  session.SetModified(true);  // an edit marks it at once
  // Setting the same value again signals nothing. Neither does the differing refresh that follows,
  // so the expected list holds one "modified".
  session.SetModified(true);
  session.RefreshModified("[PROJECT]\r\nDATE 01/02/2026\r\nPlant 2\r\n");
  EXPECT_TRUE(session.IsModified());
  // A new baseline clears the mark, and that sends the one "unmodified". Comparing against it
  // again ignores the DATE line.
  session.RememberBaseline("[PROJECT]\r\nPlant 2\r\n");
  EXPECT_FALSE(session.IsModified());
  EXPECT_FALSE(session.DiffersFromBaseline("[PROJECT]\r\nDATE 03/04/2026\r\nPlant 2\r\n"));

  EXPECT_EQ(Heard, QStringList({u"active"_s, u"file plant.KTRVProj"_s, u"modified"_s, u"unmodified"_s}));
}

TEST_F(ProjectSessionTest, ResetLeavesNothingOfTheProjectButTheStartUpValues) {
  TProjectSession& session = ProjectSession();
  // Taken before Reset because the temporary folder is a start-up value that Reset must leave
  // alone.
  const QString tempFolder = session.Program.TempFolder;
  session.StartNewProject(1, -1);
  session.SetFileName(u"plant.KTRVProj"_s);
  session.SetModified(true);
  session.CurrentSystem = 3;
  session.SystemOrder = {2, 1};
  session.Customer.Project = u"Plant"_s;
  session.Settings.CurrencyMode = 3;
  session.Settings.CustomCurrency = u"CHF"_s;
  session.Program.FileHistory.at(0) = u"recent.KTRVProj"_s;
  // Only the signals Reset itself sends are compared.
  Heard.clear();

  session.Reset();

  EXPECT_FALSE(session.IsActive());
  EXPECT_FALSE(session.IsModified());
  EXPECT_TRUE(session.FileName().isEmpty());
  EXPECT_EQ(session.CurrentSystem, -1);
  EXPECT_TRUE(session.SystemOrder.isEmpty());
  EXPECT_FALSE(session.ProjectSettingsInForce || session.NewProjectChoice || session.ResumingProject);
  EXPECT_EQ(session.Customer.Project_Type, -1);
  EXPECT_TRUE(session.Customer.Project.isEmpty());
  EXPECT_EQ(session.Settings.CurrencyMode, 1);
  EXPECT_EQ(session.Settings.CurrencySymbol, u"$"_s);
  EXPECT_TRUE(session.Settings.CustomCurrency.isEmpty());
  EXPECT_EQ(session.Program.FileHistory.at(0), u"recent.KTRVProj"_s) << "the start-up values stay";
  // Clears the recent-file entry after the check, so it does not carry into later tests that use
  // the same session.
  session.Program.FileHistory.at(0).clear();
  EXPECT_EQ(session.Program.TempFolder, tempFolder);
  // Reset sends the three signals in this order, and the file name it reports is empty.
  EXPECT_EQ(Heard, QStringList({u"inactive"_s, u"unmodified"_s, u"file "_s}));
}

}  // namespace
