// File > "Import Systems..." and "Export Systems...": a plant's motor list (CSV) into the open
// multi-system project or a new one, and the project's systems out as CSV or an Excel workbook.
#include "ui/mainwindow/MainWindow.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectSession.h"
#include "ui/mainwindow/AbstractProjectWizard.h"
#include "ui/mainwindow/FileDialogs.h"

#include "seam/DialogSeam.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

const QString CsvFilter = u"CSV Files (*.csv)|*.csv|Excel Workbooks (*.xlsx)|*.xlsx|"_s;

// The notes that come with an import that can go ahead: unknown columns and the limit.
QString ImportNotes(const TSystemImport& import) {
  QStringList notes;
  if (!import.UnknownColumns.isEmpty())
    notes << u"These columns are not known and are ignored: %1"_s.arg(import.UnknownColumns.join(u", "_s));
  if (!import.LimitMessage.isEmpty()) notes << import.LimitMessage;
  return notes.join(u"\n\n"_s);
}

// Asks whether to import; true when the import may go ahead.
bool ConfirmImport(const TSystemImport& import) {
  const int good = static_cast<int>(import.Systems.size());
  const QString notes = ImportNotes(import);
  if (good == 0) {
    Dialogs().ShowMessageWithDetails(
        u"None of the %1 rows can be imported. The rows and their errors are listed below."_s.arg(
            import.BadRowCount),
        import.ProblemList(), TMsgKind::Error, mbOK);
    return false;
  }
  if (import.BadRowCount > 0) {
    QString text =
        u"%1 of %2 rows have errors and are left out; the rows and their errors are listed below.\n\n"
        "Import the %3 other systems?"_s.arg(import.BadRowCount)
            .arg(import.BadRowCount + good)
            .arg(good);
    if (!notes.isEmpty()) text += u"\n\n"_s + notes;
    return Dialogs().ShowMessageWithDetails(text, import.ProblemList(), TMsgKind::Warning, mbOKCancel) ==
           TMsgResult::mrOk;
  }
  if (notes.isEmpty()) return true;
  return Dialogs().ShowMessage(notes + u"\n\nImport the %1 systems?"_s.arg(good), TMsgKind::Confirmation,
                               mbOKCancel) == TMsgResult::mrOk;
}

}  // namespace

void TMainWindow::ImportSystems() {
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
  const TSystemImport import = ImportSystemsCsvFile(answer.FileName, Wizard().SystemImportContext(newSystem));
  const bool accepted = import.Ok() && ConfirmImport(import);
  if (!import.Ok())
    Dialogs().ShowMessage(u"The systems cannot be imported from %1: %2"_s.arg(
                              QFileInfo(answer.FileName).fileName(), import.FileError),
                          TMsgKind::Error, mbOK);
  if (!accepted) {
    if (newProject) CloseActiveProject();
    Update_Status();
    return;
  }
  const int added = Wizard().AddImportedSystems(import);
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
