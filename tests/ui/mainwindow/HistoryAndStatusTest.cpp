// The recent-file history, the stored folders and the status bar of the main window.
#include "tests/ui/mainwindow/MainWindowFixture.h"

#include "data/ProjectSession.h"
#include "ui/dialogs/SplashScreen.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

TEST_F(MainWindowTest, HistoryKeepsDuplicatesStoredButShowsThemOnceAndNeverReorders) {
  const QString a = SavedProject(u"a.KTRVProj"_s);
  const QString b = SavedProject(u"b.KTRVProj"_s);
  // Save As put them into the history: b newest.
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H1"_s), b);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H2"_s), a);

  // Opening b again from the Open dialog stores it twice; the menu shows it once.
  Shown().QueueFileName(b);
  Window().OpenProject();
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H1"_s), b);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H2"_s), b);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H3"_s), a);
  EXPECT_TRUE(Window().HistoryAction(1)->isVisible());
  EXPECT_EQ(Window().HistoryAction(1)->text(), b);
  EXPECT_FALSE(Window().HistoryAction(2)->isVisible());
  EXPECT_TRUE(Window().HistoryAction(3)->isVisible());
  EXPECT_EQ(Window().HistoryAction(3)->text(), a);

  // Opening from the history does not move the entry to the top.
  Window().OpenRecentProject(3);
  EXPECT_EQ(ProjectSession().FileName(), a);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H1"_s), b);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H3"_s), a);

  // A file deleted after the menu was built: "File does not exist.".
  Shown().Clear();
  ASSERT_TRUE(QFile::remove(b));
  Window().OpenRecentProject(1);
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"File does not exist."_s});
  Window().RebuildHistoryMenu();
  EXPECT_FALSE(Window().HistoryAction(1)->isVisible());
}

TEST_F(MainWindowTest, HistoryAndFoldersComeFromTheStoreAtStart) {
  const QString a = SavedProject(u"a.KTRVProj"_s);
  TSettingsStore store;
  store.SetPath(u"SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP"_s);
  store.WriteString(u"FHIS"_s, u"H1"_s, u"*"_s + a);
  store.WriteString(u"FHIS"_s, u"H2"_s, FilePath(u"missing.KTRVProj"_s));
  store.WriteString(u"FHIS"_s, u"H3"_s, a);
  store.WriteString(u"PROGRAM"_s, u"PROJECTPATH"_s, FilePath(u"deleted-folder"_s));

  Window().FormShow();
  EXPECT_FALSE(Window().HistoryAction(1)->isVisible());
  EXPECT_FALSE(Window().HistoryAction(2)->isVisible());
  EXPECT_TRUE(Window().HistoryAction(3)->isVisible());
  const QString programFolder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  EXPECT_EQ(Window().ProjectFolder(), programFolder);
  EXPECT_EQ(StoredValue(u"PROGRAM"_s, u"PROGRAMPATH"_s), programFolder);
  EXPECT_EQ(StoredValue(u"PROGRAM"_s, u"PROGRAMVERSION"_s), u"2.1.0.2"_s);

  // Exit stores the folder of the Open and Save dialogs.
  Window().RememberProjectFolder(a);
  EXPECT_TRUE(Window().FormCloseQuery());
  EXPECT_EQ(QDir::fromNativeSeparators(StoredValue(u"PROGRAM"_s, u"PROJECTPATH"_s)),
            QFileInfo(a).absolutePath());
}

TEST_F(MainWindowTest, StatusBarTexts) {
  EXPECT_EQ(StatusText(0), u"Project Name: <No Name>"_s);
  EXPECT_EQ(StatusText(1), u"Project Type: <Not Defined>"_s);
  EXPECT_EQ(StatusText(2), u"Not Active"_s);
  EXPECT_TRUE(Window().StatusPanel(3)->isHidden());

  NewProject(TKind::Single);
  const QString forty = u"0123456789012345678901234567890123456789"_s;
  ProjectSession().Customer.Project = forty;
  Window().Update_Status();
  EXPECT_EQ(StatusText(0), u"Project Name: 01234567890123456789012345678901..."_s);
  ProjectSession().Customer.Project = forty.left(32);
  Window().Update_Status();
  EXPECT_EQ(StatusText(0), u"Project Name: "_s + forty.left(32));

  // Closing (without saving the new name) leaves nothing of the project, its name neither.
  Shown().QueueAnswer(TMsgResult::mrNo);
  Window().CloseProject();
  Shown().Clear();
  EXPECT_EQ(StatusText(0), u"Project Name: <No Name>"_s);
  EXPECT_EQ(StatusText(1), u"Project Type: <Not Defined>"_s);
  EXPECT_EQ(StatusText(2), u"Not Active"_s);

  // Active Project without a project offers a new one.
  Shown().QueueAnswer(TMsgResult::mrCancel);
  Window().ShowActiveProject();
  ASSERT_EQ(Shown().Messages().size(), 1);
  EXPECT_EQ(Shown().Messages().at(0).Kind, TMsgKind::Confirmation);
  EXPECT_EQ(Shown().Messages().at(0).Buttons, mbYes | mbCancel);
  EXPECT_FALSE(ProjectSession().IsActive());
  NewProject(TKind::Single);
  EXPECT_EQ(StatusText(0), u"Project Name: <No Name>"_s);

  // A click on the third panel returns to the active project.
  ProjectSession().ResumingProject = false;
  QTest::mouseClick(Window().StatusPanel(2), Qt::LeftButton);
  EXPECT_TRUE(ProjectSession().ResumingProject);
}

TEST_F(MainWindowTest, CaptionAndStatusFollowTheProjectSessionWithoutARefresh) {
  // One name: the file first, the program's name once.
  NewProject(TKind::Multi);
  EXPECT_EQ(Window().windowTitle(), u"Untitled \u2014 Corvane Wattlore"_s);
  EXPECT_EQ(StatusText(2), u"Active"_s);

  ProjectSession().SetModified(true);  // as an edit in the wizard marks it
  EXPECT_EQ(Window().windowTitle(), u"Untitled * \u2014 Corvane Wattlore"_s);
  ProjectSession().SetFileName(FilePath(u"plant.KTRVProj"_s));
  EXPECT_EQ(Window().windowTitle(), u"plant.KTRVProj * \u2014 Corvane Wattlore"_s);
  ProjectSession().SetModified(false);
  EXPECT_EQ(Window().windowTitle(), u"plant.KTRVProj \u2014 Corvane Wattlore"_s);
  ProjectSession().SetActive(false);
  EXPECT_EQ(Window().windowTitle(), u"Corvane Wattlore"_s);
  EXPECT_EQ(StatusText(1), u"Project Type: <Not Defined>"_s);
  EXPECT_EQ(StatusText(2), u"Not Active"_s);
}

TEST_F(MainWindowTest, CommandLineFileIsOpenedAtStartWithoutEnteringTheHistory) {
  const QString file = SavedProject(u"North Plant.KTRVProj"_s, u"North Plant"_s);
  const QString before = StoredValue(u"FHIS"_s, u"H1"_s);

  // The arguments are joined with single blanks, so an unquoted path with a blank survives.
  ProjectSession().Program.StartupFileName =
      TSplashScreen::JoinArguments({u"wattlore"_s, file.section(u' ', 0, 0), file.section(u' ', 1)});
  ASSERT_EQ(ProjectSession().Program.StartupFileName, file);
  Window().FormShow();
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_EQ(ProjectSession().FileName(), file);
  EXPECT_EQ(Window().windowTitle(), u"North Plant.KTRVProj \u2014 Corvane Wattlore"_s);
  EXPECT_EQ(StoredValue(u"FHIS"_s, u"H1"_s), before);

  // A start-up file that does not exist is ignored without a message.
  Window().CloseActiveProject();
  Shown().Clear();
  ProjectSession().Program.StartupFileName = FilePath(u"gone.KTRVProj"_s);
  Window().FormShow();
  EXPECT_FALSE(ProjectSession().IsActive());
  EXPECT_TRUE(Shown().Messages().isEmpty());
}
