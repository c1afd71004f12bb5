// File > "Import Systems..." and "Export Systems...": a plant's motor list (CSV) into the open
// multi-system project or a new one, and the project's systems out as CSV or an Excel workbook.
#include "ui/mainwindow/MainWindow.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/mainwindow/FileDialogs.h"

#include "seam/DialogSeam.h"

#include <QFileInfo>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString CsvFilter = u"CSV Files (*.csv)|*.csv|Excel Workbooks (*.xlsx)|*.xlsx|"_s;

// The bad rows stand in the message itself; a long list is cut after this many lines.
constexpr qsizetype ListedProblems = 15;
// The names of systems the project has already that a question lists.
constexpr qsizetype ListedNames = 10;

// The notes that come with an import that can go ahead: unknown columns and the limit.
QString ImportNotes(const TSystemImport& import) {
  QStringList notes;
  if (!import.UnknownColumns.isEmpty())
    notes << u"These columns are not known and are ignored: %1"_s.arg(import.UnknownColumns.join(u", "_s));
  if (!import.LimitMessage.isEmpty()) notes << import.LimitMessage;
  return notes.join(u"\n\n"_s);
}

// Up to `limit` entries, one a line, and how many more there are.
QString ListedLines(const QStringList& entries, qsizetype limit) {
  QStringList shown = entries.mid(0, limit);
  if (entries.size() > limit) shown << u"... and %1 more."_s.arg(entries.size() - limit);
  return shown.join(u'\n');
}

QString ProblemLines(const TSystemImport& import) {
  QStringList lines;
  for (const TSystemImportProblem& problem : import.Problems) lines << problem.Text();
  return ListedLines(lines, ListedProblems);
}

// Asks whether to import; true when the import may go ahead.
bool ConfirmImport(const TSystemImport& import) {
  const int good = static_cast<int>(import.Systems.size());
  const QString notes = ImportNotes(import);
  if (good == 0) {
    Dialogs().ShowMessage(
        u"None of the %1 rows can be imported. The rows and their errors:\n\n"_s.arg(import.BadRowCount) +
            ProblemLines(import),
        TMsgKind::Error, mbOK);
    return false;
  }
  const TMsgButtonTexts buttons{{mbOK, u"Import %1 systems"_s.arg(good)}, {mbCancel, u"Cancel"_s}};
  if (import.BadRowCount > 0) {
    QString text = u"%1 of %2 rows have errors and are left out:\n\n"_s.arg(import.BadRowCount)
                       .arg(import.BadRowCount + good) +
                   ProblemLines(import);
    if (!notes.isEmpty()) text += u"\n\n"_s + notes;
    text += u"\n\nImport the %1 other systems?"_s.arg(good);
    return Dialogs().ShowChoice(text, TMsgKind::Warning, buttons) == TMsgResult::mrOk;
  }
  if (notes.isEmpty()) return true;
  return Dialogs().ShowChoice(notes + u"\n\nImport the %1 systems?"_s.arg(good), TMsgKind::Confirmation,
                              buttons) == TMsgResult::mrOk;
}

// The names of the project's systems that the file's systems carry too.
QStringList NamesInProject(const TSystemImport& import) {
  QSet<QString> inProject;
  for (int i = 1; i <= ProjectSession().SystemCount(); ++i)
    if (const TSystemAnalysis* system = ProjectAnalysis()->SystemAnalysis(i))
      inProject.insert(QString::fromStdString(system->Application_Description()));
  QStringList names;
  for (const auto& system : import.Systems) {
    const QString name = QString::fromStdString(system->Application_Description());
    if (!name.isEmpty() && inProject.contains(name) && !names.contains(name)) names << name;
  }
  return names;
}

enum class TImportWay { Add, Replace, Cancel };

// A project that has systems: the file's systems are added to them or replace them.
TImportWay AskImportWay(const TSystemImport& import, const QString& fileName) {
  const int count = ProjectSession().SystemCount();
  if (count == 0) return TImportWay::Add;
  QString text =
      u"The project has %1 systems. Add the systems of %2 to them, or replace them?"_s.arg(count).arg(
          QFileInfo(fileName).fileName());
  const QStringList names = NamesInProject(import);
  if (!names.isEmpty())
    text += u"\n\nThese names are in the project already:\n"_s + ListedLines(names, ListedNames);
  const TMsgResult answer = Dialogs().ShowChoice(
      text, TMsgKind::Confirmation,
      {{mbYes, u"Add to the %1 systems"_s.arg(count)}, {mbNo, u"Replace them"_s}, {mbCancel, u"Cancel"_s}});
  if (answer == TMsgResult::mrYes) return TImportWay::Add;
  if (answer == TMsgResult::mrNo) return TImportWay::Replace;
  return TImportWay::Cancel;
}

}  // namespace

void TMainWindow::ImportSystems() {
  // Preparing the new systems' inputs empties the system editor.
  if (!Wizard().SettlePendingEdit()) return;
  if (ProjectSession().IsActive() && ProjectSession().Customer.Project_Type != 1) {
    Dialogs().ShowMessage(u"Systems can be imported only into a multi-system project."_s,
                          TMsgKind::Information, mbOK);
    return;
  }
  if (ProjectSession().IsActive() && ProjectSession().SystemCount() >= MaxSystemCount) {
    Dialogs().ShowMessage(u"Maximum number of systems reached."_s, TMsgKind::Information, mbOK);
    return;
  }
  TFileDialogRequest request;
  request.Title = u"Import Systems"_s;
  request.InitialDir = ProjectFolder();
  request.Filter = u"CSV Files (*.csv)|*.csv|All Files (*.*)|*.*|"_s;
  const TFileDialogAnswer answer = Dialogs().GetOpenFileName(request);
  if (!answer.Accepted) return;

  // Without a project the systems go into a new multi-system project.
  const bool newProject = !ProjectSession().IsActive();
  if (newProject) {
    ProjectSession().StartNewProject(1, -1);
    Wizard().ClearCustomer();
    RememberProjectBaseline();
  }
  TEnergySystem newSystem;
  TSystemImportContext context = Wizard().SystemImportContext(newSystem);
  TSystemImport import = ImportSystemsCsvFile(answer.FileName, context);
  TImportWay way = import.Ok() ? AskImportWay(import, answer.FileName) : TImportWay::Cancel;
  if (way == TImportWay::Replace) {
    // The file's systems as they go into a project without systems: all places free, the
    // file's electricity rate the project's.
    context.Capacity = MaxSystemCount;
    context.ProjectRate.reset();
    import = ImportSystemsCsvFile(answer.FileName, context);
  }
  if (!import.Ok())
    Dialogs().ShowMessage(u"The systems cannot be imported from %1: %2"_s.arg(
                              QFileInfo(answer.FileName).fileName(), import.FileError),
                          TMsgKind::Error, mbOK);
  if (way == TImportWay::Cancel || !import.Ok() || !ConfirmImport(import)) {
    if (newProject) CloseActiveProject();
    Update_Status();
    return;
  }
  const int added = way == TImportWay::Replace ? Wizard().ReplaceWithImportedSystems(import)
                                               : Wizard().AddImportedSystems(import);
  Update_Status();
  Dialogs().ShowMessage(u"%1 systems imported."_s.arg(added), TMsgKind::Information, mbOK);
}

void TMainWindow::ExportSystems() {
  if (!ProjectSession().IsActive() || ProjectSession().SystemCount() == 0) {
    Dialogs().ShowMessage(u"There are no systems to export."_s, TMsgKind::Information, mbOK);
    return;
  }
  if (!ConfirmOutputWithIncompleteSystems(u"export"_s)) return;
  TFileDialogRequest request;
  request.Title = u"Export Systems"_s;
  request.InitialDir = SaveDialogFolder(ProjectSession().FileName(), ProjectFolder(), QString());
  request.FileName = ProposedProjectFileName(ProjectSession().FileName(), Wizard().ProjectName()) + u".csv"_s;
  request.Filter = CsvFilter;
  request.DefaultExt = u"csv"_s;
  request.OverwritePrompt = true;
  const TFileDialogAnswer answer = Dialogs().GetSaveFileName(request);
  if (!answer.Accepted) return;
  QString fileName = answer.FileName;
  QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix != u"csv"_s && suffix != u"xlsx"_s) {
    suffix = answer.FilterIndex == 2 ? u"xlsx"_s : u"csv"_s;
    fileName += u'.' + suffix;
  }
  const TSystemsTable table = Wizard().SystemsTable();
  const TSafeWriteResult written =
      suffix == u"csv"_s ? WriteSystemsCsv(fileName, table)
                         : WriteSystemsXlsx(fileName, table,
                                            ProjectDataRows(Wizard().WizardFields(),
                                                            ProjectSession().Settings.CurrencySymbol),
                                            ProjectSession().Settings.CurrencySymbol);
  if (!written.Ok)
    Dialogs().ShowMessage(u"The systems cannot be exported: %1"_s.arg(written.Error), TMsgKind::Error, mbOK);
}
