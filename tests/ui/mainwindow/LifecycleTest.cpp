// The project lifecycle of the main window: New, Open, Save, Save As, Close and the
// question "Save active project?", with every message checked by its exact text.
#include "tests/ui/mainwindow/MainWindowFixture.h"

#include "data/ProjectSession.h"
#include "files/SafeFileWrite.h"

#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString kNoProject =
    u"There is currently no project active. Start a new project by clicking on the "
    "\"New Project\" button."_s;
const QString kExtensionWarning =
    u"The extension specified does not match the program's file extension, the program will "
    "automatically update the specified extension to the correct extension."_s;

}  // namespace

TEST_F(MainWindowTest, NewProjectOfEitherKindOrCancelled) {
  NewProject(TKind::Cancel);
  EXPECT_FALSE(ProjectSession().IsActive());
  EXPECT_FALSE(ProjectSession().NewProjectChoice);

  NewProject(TKind::Multi);
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().ProjectSettingsInForce);
  EXPECT_FALSE(ProjectSession().ResumingProject);
  EXPECT_EQ(ProjectSession().Customer.Project_Type, 1);
  EXPECT_EQ(ProjectSession().NewApplicationType, -1);
  EXPECT_EQ(ProjectSession().SystemCount(), 0);
  EXPECT_EQ(StatusText(1), u"Project Type: Multi System Project"_s);
  EXPECT_EQ(StatusText(2), u"Active"_s);

  // An unmodified project closes without a question.
  NewProject(TKind::Single);
  EXPECT_TRUE(Shown().Messages().isEmpty());
  EXPECT_EQ(ProjectSession().Customer.Project_Type, 0);
  EXPECT_EQ(ProjectSession().NewApplicationType, 0);
  EXPECT_EQ(StatusText(1), u"Project Type: Single System Project"_s);
}

TEST_F(MainWindowTest, SaveRefusalsAndNeverSavedProjectGoesToSaveAs) {
  Window().SaveProject();
  EXPECT_EQ(Shown().MessageTexts(), QStringList{kNoProject});
  Shown().Clear();

  NewProject(TKind::Multi);
  Window().SaveProject();
  Window().SaveProjectAs();
  EXPECT_EQ(Shown().MessageTexts(), (QStringList{u"This project does not contain any systems."_s,
                                                 u"This project does not contain any systems."_s}));
  EXPECT_TRUE(Shown().FileRequests().isEmpty()) << "nothing is written";
  Shown().Clear();

  NewProject(TKind::Single);
  Shown().QueueFileCancel();
  Window().SaveProject();
  ASSERT_EQ(Shown().FileRequests().size(), 1);
  const TFileDialogRequest& request = Shown().FileRequests().constFirst();
  EXPECT_EQ(request.Title, u"Save Motor Wattlore File"_s);
  EXPECT_EQ(request.Filter, u"Motor Wattlore Files (*.KTRVProj)|*.KTRVProj|"_s);
  EXPECT_EQ(request.FileName, u"Motor Energy Project"_s);
  EXPECT_TRUE(ProjectSession().FileName().isEmpty());
}

TEST_F(MainWindowTest, AFullDiskKeepsTheProjectOpenModifiedAndTheFileAsItWas) {
  NewProject(TKind::Single);
  Shown().QueueFileName(FilePath(u"plant"_s));
  Window().SaveProjectAs();
  const QString file = FilePath(u"plant.KTRVProj"_s);
  const auto read = [&] {
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
  };
  const QByteArray saved = read();
  ASSERT_TRUE(saved.startsWith("[FILE INFO]"));

  ProjectSession().Customer.Project = u"Changed on a full disk"_s;
  ProjectSession().SetModified(true);
  for (const bool saveAs : {false, true}) {
    Shown().Clear();
    if (saveAs) {
      Shown().QueueFileName(file);
      Shown().QueueAnswer(TMsgResult::mrYes);  // replace it
    }
    {
      TSafeFileWriteLimit full(200);
      saveAs ? Window().SaveProjectAs() : Window().SaveProject();
    }
    EXPECT_EQ(Shown().MessageTexts().constLast(), u"File Error."_s);
    EXPECT_TRUE(ProjectSession().IsActive());
    EXPECT_TRUE(ProjectSession().IsModified());
    EXPECT_EQ(ProjectSession().FileName(), file);
    EXPECT_EQ(read(), saved);
  }
}

// Save As starts in the folder of the last project (the documents folder before there is
// one, never the program's folder) and proposes the project's own name.
TEST_F(MainWindowTest, SaveAsStartsAtTheLastProjectWithTheProjectName) {
  const QString documents =
      QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  auto request = [this](const QString& projectName) {
    ProjectSession().Customer.Project = projectName;
    Shown().Clear();
    Shown().QueueFileCancel();
    Window().SaveProjectAs();
    return Shown().FileRequests().value(0);
  };
  NewProject(TKind::Single);
  TFileDialogRequest first = request(u"Pump Station: North/South"_s);
  EXPECT_EQ(first.InitialDir, documents);
  EXPECT_EQ(first.FileName, u"Pump Station_ North_South"_s);
  EXPECT_EQ(request(QString()).FileName, u"Motor Energy Project"_s);
  Window().CloseActiveProject();

  const QString saved = SavedProject(u"plant.KTRVProj"_s, u"Plant"_s);
  const QString folder = QDir::toNativeSeparators(QFileInfo(saved).absolutePath());
  NewProject(TKind::Single);
  EXPECT_EQ(request(u"Boiler house"_s).InitialDir, folder);
  Shown().QueueAnswer(TMsgResult::mrNo);  // "Save active project?": the named project is not kept
  Window().CloseActiveProject();
  Shown().Clear();

  ASSERT_TRUE(Window().OpenProjectFile(saved, false));
  const TFileDialogRequest reopened = request(u"Another name"_s);
  EXPECT_EQ(reopened.InitialDir, folder);
  EXPECT_EQ(reopened.FileName, u"plant"_s);
}

TEST_F(MainWindowTest, SaveAsExtensionRulesAndReplaceQuestion) {
  struct TCase {
    QString Typed;
    QString Written;
    bool Warned;
  };
  const TCase cases[] = {{u"plant.txt"_s, u"plant.KTRVProj"_s, true},
                         {u"lower.ktrvproj"_s, u"lower.KTRVProj"_s, false},
                         {u"bare"_s, u"bare.KTRVProj"_s, false}};
  NewProject(TKind::Single);
  for (const TCase& c : cases) {
    Shown().Clear();
    Shown().QueueFileName(FilePath(c.Typed));
    Window().SaveProjectAs();
    QStringList expected;
    if (c.Warned) expected << kExtensionWarning;
    expected << u"Project Saved."_s;
    EXPECT_EQ(Shown().MessageTexts(), expected) << c.Typed.toStdString();
    EXPECT_TRUE(QFileInfo::exists(FilePath(c.Written))) << c.Written.toStdString();
    EXPECT_EQ(ProjectSession().FileName(), FilePath(c.Written));
  }
  EXPECT_FALSE(QFileInfo::exists(FilePath(u"lower.ktrvproj"_s)));
  // The caption names the file the project was saved in.
  EXPECT_EQ(Window().windowTitle(),
            QFileInfo(ProjectSession().FileName()).fileName() + u" \u2014 Corvane Wattlore"_s);

  // An existing file: only Yes replaces it.
  ProjectSession().Customer.Project = u"Renamed"_s;
  for (const TMsgResult answer : {TMsgResult::mrNo, TMsgResult::mrYes}) {
    Shown().Clear();
    Shown().QueueFileName(FilePath(u"bare.KTRVProj"_s));
    Shown().QueueAnswer(answer);
    Window().SaveProjectAs();
    ASSERT_GE(Shown().Messages().size(), 1);
    EXPECT_EQ(Shown().Messages().at(0).Text,
              FilePath(u"bare.KTRVProj"_s) + u" already exists.\rDo you want to replace it?"_s);
    EXPECT_EQ(Shown().Messages().at(0).Buttons, mbYesNo);
    EXPECT_EQ(ProjectSession().IsModified(), answer == TMsgResult::mrNo);
  }
}

TEST_F(MainWindowTest, SaveActiveProjectQuestionKeepsUnsavedWorkOpen) {
  NewProject(TKind::Single);
  ProjectSession().Customer.Project = u"Unsaved work"_s;
  ProjectSession().SetModified(true);

  // Cancel keeps the project; Yes with the Save As dialog cancelled keeps it too.
  Shown().QueueAnswer(TMsgResult::mrCancel);
  EXPECT_FALSE(Window().CloseActiveProject());
  Shown().QueueAnswer(TMsgResult::mrYes);
  Shown().QueueFileCancel();
  EXPECT_FALSE(Window().CloseActiveProject());
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().IsModified());
  EXPECT_EQ(Shown().Messages().at(0).Text, u"Save active project?"_s);
  EXPECT_EQ(Shown().Messages().at(0).Buttons, mbYesNoCancel);
  EXPECT_EQ(Shown().Messages().at(0).Kind, TMsgKind::Confirmation);

  // Yes with a write that fails (no such folder) keeps it as well.
  Shown().Clear();
  Shown().QueueAnswer(TMsgResult::mrYes);
  Shown().QueueFileName(FilePath(u"no-such-folder/plant"_s));
  EXPECT_FALSE(Window().CloseActiveProject());
  EXPECT_EQ(Shown().MessageTexts(), (QStringList{u"Save active project?"_s, u"File Error."_s}));
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().IsModified());
  EXPECT_TRUE(ProjectSession().FileName().isEmpty());

  // Exit asks the same question and stays open.
  Shown().QueueAnswer(TMsgResult::mrCancel);
  EXPECT_FALSE(Window().FormCloseQuery());
  EXPECT_TRUE(ProjectSession().IsActive());

  // Yes with a file name saves and closes.
  Shown().Clear();
  Shown().QueueAnswer(TMsgResult::mrYes);
  Shown().QueueFileName(FilePath(u"saved"_s));
  EXPECT_TRUE(Window().CloseActiveProject());
  EXPECT_EQ(Shown().MessageTexts(), (QStringList{u"Save active project?"_s, u"Project Saved."_s}));
  EXPECT_TRUE(QFileInfo::exists(FilePath(u"saved.KTRVProj"_s)));
  EXPECT_FALSE(ProjectSession().IsActive());

  // No closes without saving.
  NewProject(TKind::Single);
  ProjectSession().SetModified(true);
  Shown().QueueAnswer(TMsgResult::mrNo);
  EXPECT_TRUE(Window().CloseActiveProject());
  EXPECT_FALSE(ProjectSession().IsActive());
  EXPECT_EQ(StatusText(2), u"Not Active"_s);
}

TEST_F(MainWindowTest, OpenGoodMissingAndInvalidFiles) {
  const QString good = SavedProject(u"good.KTRVProj"_s, u"Water Works"_s);
  ProjectSession().Customer.Project.clear();

  Shown().QueueFileName(good);
  Window().OpenProject();
  ASSERT_EQ(Shown().FileRequests().size(), 1);
  EXPECT_EQ(Shown().FileRequests().at(0).Title, u"Open Project File"_s);
  EXPECT_EQ(Shown().FileRequests().at(0).Filter, u"Motor Energy Files (*.KTRVProj)|*.KTRVProj|"_s);
  EXPECT_TRUE(Shown().Messages().isEmpty());
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().ResumingProject);
  EXPECT_FALSE(ProjectSession().IsModified());
  EXPECT_EQ(ProjectSession().FileName(), good);
  EXPECT_EQ(Window().windowTitle(), u"good.KTRVProj \u2014 Corvane Wattlore"_s);
  EXPECT_EQ(StatusText(0), u"Project Name: Water Works"_s);
  EXPECT_EQ(QDir::fromNativeSeparators(Window().ProjectFolder()), QFileInfo(good).absolutePath());

  // A missing file leaves the active project open.
  EXPECT_FALSE(Window().OpenProjectFile(FilePath(u"gone.KTRVProj"_s), true));
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"File does not exist."_s});
  EXPECT_EQ(Shown().Messages().at(0).Kind, TMsgKind::Error);
  EXPECT_TRUE(ProjectSession().IsActive());

  // An invalid file: the reader's message titled with the file, and the open project as it was.
  Shown().Clear();
  QFile invalid(FilePath(u"invalid.KTRVProj"_s));
  ASSERT_TRUE(invalid.open(QIODevice::WriteOnly));
  invalid.write("[PROJECT-TYPE]\r\n7\r\n");
  invalid.close();
  ProjectSession().Settings.CurrencyMode = 2;  // a setting of the open project, which is an edit of it
  const QString caption = Window().windowTitle();
  EXPECT_FALSE(Window().OpenProjectFile(invalid.fileName(), true));
  EXPECT_EQ(Shown().MessageTexts(), QStringList{u"Project Type Error: Line 2."_s});
  EXPECT_EQ(Shown().Messages().at(0).Caption, u"invalid.KTRVProj"_s);
  EXPECT_TRUE(ProjectSession().IsActive());
  EXPECT_TRUE(ProjectSession().ProjectSettingsInForce);
  EXPECT_EQ(ProjectSession().Settings.CurrencyMode, 2);
  EXPECT_EQ(ProjectSession().FileName(), good);
  EXPECT_EQ(Window().windowTitle(), caption);
}

TEST_F(MainWindowTest, AFileThatFailsToLoadChangesNothing) {
  QFile example(QStringLiteral(WATTLORE_FIXTURES "/data/Example.KTRVProj"));
  ASSERT_TRUE(example.open(QIODevice::ReadOnly));
  const QByteArray text = example.readAll();
  const qsizetype power = text.indexOf("MHP=");
  const qsizetype powerEnd = text.indexOf('\r', power);
  const int powerLine = static_cast<int>(text.first(power).count('\n')) + 1;
  QByteArray badPower = text;
  badPower.replace(power, powerEnd - power, "MHP=abc");
  struct TCase {
    const char* Name;
    QByteArray Content;
    bool Modified;
    QString Message;
  };
  const TCase cases[] = {
      {"power not a number, unsaved edits", badPower, true, u"Motor: Power Error: Line %1."_s.arg(powerLine)},
      {"truncated, no edits", text.first(text.indexOf("[SYSTEM ITEM END]")), false,
       u"Error: Item not closed."_s},
  };
  const QString good = SavedProject(u"good.KTRVProj"_s, u"Water Works"_s);
  for (const TCase& entry : cases) {
    SCOPED_TRACE(entry.Name);
    ASSERT_TRUE(Window().OpenProjectFile(good, false));
    if (entry.Modified) {
      ProjectSession().Customer.Project = u"Water Works North"_s;
      Window().Update_Status();
    }
    const QString caption = Window().windowTitle();
    const QString status = StatusText(0);
    const int currency = ProjectSession().Settings.CurrencyMode;
    QFile bad(FilePath(u"bad.KTRVProj"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(entry.Content);
    bad.close();
    Shown().Clear();
    EXPECT_FALSE(Window().OpenProjectFile(bad.fileName(), true));
    ASSERT_EQ(Shown().Messages().size(), 1);
    EXPECT_EQ(Shown().Messages().at(0).Text, entry.Message);
    EXPECT_EQ(Shown().Messages().at(0).Kind, TMsgKind::Error);
    EXPECT_EQ(Shown().Messages().at(0).Caption, u"bad.KTRVProj"_s);
    EXPECT_TRUE(ProjectSession().IsActive());
    EXPECT_EQ(ProjectSession().IsModified(), entry.Modified);
    EXPECT_EQ(ProjectSession().FileName(), good);
    EXPECT_EQ(ProjectSession().Customer.Project, entry.Modified ? u"Water Works North"_s : u"Water Works"_s);
    EXPECT_EQ(ProjectSession().Settings.CurrencyMode, currency);
    EXPECT_EQ(Window().windowTitle(), caption);
    EXPECT_EQ(StatusText(0), status);
    EXPECT_EQ(StatusText(2), u"Active"_s);
    Shown().QueueAnswer(TMsgResult::mrNo);
    Window().CloseActiveProject();
  }
}
