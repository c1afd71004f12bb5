// import IN.csv OUT [--into EXISTING] and export FILE OUT.csv|OUT.xlsx: a plant's motor list
// in and out of a project file.
#include "cli/CliProjectCommands.h"

#include "cli/CliCommands.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "report/results/ProjectResultRun.h"

#include "data/ProgramSettings.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectOpening.h"
#include "data/ProjectSystemsImport.h"
#include "data/ProjectWizardFields.h"
#include "data/SystemsExport.h"

#include <QFileInfo>

#include <cstdio>

using namespace Qt::StringLiterals;

// Arguments may come in any order. --into takes the next argument, and a second --into or one with
// no value is a usage error. Everything else counts as a file, and exactly two files are required,
// the CSV first.
int RunImportCommand(const QStringList& args) {
  QStringList files;
  QString into;
  for (qsizetype i = 0; i < args.size(); ++i) {
    if (args.at(i) == u"--into"_s) {
      if (++i >= args.size() || !into.isEmpty()) return CliUsageError();
      into = args.at(i);
    } else {
      files << args.at(i);
    }
  }
  if (files.size() != 2) return CliUsageError();
  const QString& csv = files.at(0);
  const QString& out = files.at(1);
  if (!InitializeProjectData()) return CliSetupError(csv);
  if (!into.isEmpty()) {
    if (!OpenProject(into)) return 1;
    // Project_Type 1 means multi-system, so a single-system or still-unknown project is refused.
    if (ProjectSession().Customer.Project_Type != 1) {
      PrintCliError(into, u"Systems can be imported only into a multi-system project."_s);
      return 1;
    }
  } else {
    StartNewMultiSystemProject();
  }
  // Checked before the CSV is read, so a full project fails even when the list is empty. Without
  // --into the error is printed under an empty file name.
  if (ProjectSession().SystemCount() >= MaxSystemCount) {
    PrintCliError(into, u"The project already holds 250 systems."_s);
    return 1;
  }

  TEnergySystem newSystem;
  const TSystemImport import = ImportSystemsCsvFile(csv, ProjectImportContext(newSystem));
  if (!import.Ok()) {
    PrintCliError(csv, import.FileError);
    return 1;
  }
  if (!import.UnknownColumns.isEmpty())
    PrintCliError(csv, u"Unknown columns ignored: %1"_s.arg(import.UnknownColumns.join(u", "_s)));
  // All or nothing: every problem is printed and then the command stops without writing. The total
  // is bad rows plus good systems, so 2 bad rows and 8 good ones print "2 of 10 rows".
  if (!import.Problems.isEmpty()) {
    for (const TSystemImportProblem& problem : import.Problems) PrintCliError(csv, problem.Text());
    PrintCliError(csv, u"%1 of %2 rows have errors; nothing was written."_s.arg(import.BadRowCount)
                           .arg(import.BadRowCount + static_cast<int>(import.Systems.size())));
    return 1;
  }
  // A limit message is printed as a notice only and does not stop the import.
  if (!import.LimitMessage.isEmpty()) PrintCliError(csv, import.LimitMessage);
  const int added = AddImportedSystemsToProject(import);
  // The project is settled as an opened one before it is written, so OUT matches what opening it
  // would show.
  SettleOpenedProject();
  TCustomerInfoWizardFields fields;
  QString error;
  if (!Write_Project_File(out, fields, &error)) {
    std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
    return 1;
  }
  // `added` is the count AddImportedSystemsToProject reports, not the number of CSV rows.
  std::printf("%s: %d systems imported.\n", out.toLocal8Bit().constData(), added);
  return 0;
}

// The suffix is compared in lower case and checked before any setup or opening, so a bad OUT name
// fails fast with a usage error.
int RunExportCommand(const QStringList& args) {
  if (args.size() != 2) return CliUsageError();
  const QString& file = args.at(0);
  const QString& out = args.at(1);
  const QString suffix = QFileInfo(out).suffix().toLower();
  if (suffix != u"csv"_s && suffix != u"xlsx"_s) {
    PrintCliError(out, u"Unknown export format: use .csv or .xlsx."_s);
    return CliUsageError();
  }
  if (!InitializeProjectData()) return CliSetupError(file);
  if (!OpenProject(file)) return 1;
  TProjectResultRun run;
  // The result routine is run over the opened project before the systems table is taken from it.
  run.ShowOpenedProject();
  const TSystemsTable table = ProjectSystemsTable();
  const TCustomerInfoWizardFields fields;
  const TSafeWriteResult written =
      suffix == u"csv"_s
          ? WriteSystemsCsv(out, table)
          : WriteSystemsXlsx(out, table, ProjectDataRows(fields, ProjectSession().Settings.CurrencySymbol),
                             ProjectSession().Settings.CurrencySymbol);
  if (written.Ok) return 0;
  std::fprintf(stderr, "%s\n", written.Error.toLocal8Bit().constData());
  return 1;
}
