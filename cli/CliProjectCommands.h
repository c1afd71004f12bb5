#pragma once
// The wattlore-cli commands that open a project file: they read it into the project in
// memory without a window (OpenProjectFile settles it as the desktop program shows it) and
// then print its results, save it, exchange its systems or write its energy report. Only
// the report needs a QApplication, for the charts.

#include <QStringList>

#include <functional>

// results FILE: the results as JSON on stdout. 0; 1 when the file fails to open.
int RunResultsCommand(const QStringList& args);
// save FILE OUT: opens FILE and writes it to OUT with the project writer. 0; 1.
int RunSaveCommand(const QStringList& args);
// report FILE -o OUT [options]: opens FILE and writes its energy report to OUT. 0; 1 when
// the file fails or the report cannot be written; 2 for a usage error (checked first).
int RunReportCommand(const QStringList& args);
// import IN.csv OUT [--into EXISTING]: the systems of a CSV motor list into a new multi-system
// project (or appended to EXISTING's systems) written to OUT. Every bad row is printed and
// nothing is written: 1. 0 when written; 2 for a usage error.
int RunImportCommand(const QStringList& args);
// export FILE OUT.csv|OUT.xlsx: one row per system with its inputs and main results and a
// totals row, as CSV or as a workbook. 0; 1 when the file fails or OUT cannot be written.
int RunExportCommand(const QStringList& args);

// Reports that the program's data could not be set up before opening `fileName`; 1.
int CliSetupError(const QString& fileName);

// Opens `fileName` into the project in memory without a window (OpenProjectFile): the
// reader's messages and the warnings of incomplete systems go to stderr as "<file>:
// <message>". False when the file fails.
bool OpenProject(const QString& fileName);
// Runs `read` with the reader's messages going to stderr as "<file>: <message>"; a file
// refused without a message of its own gets "File rejected.". What `read` returned.
bool ReadWithMessages(const QString& fileName, const std::function<bool()>& read);
// "<file>: Warning: ..." on stderr for every incomplete system of the project in memory.
void WarnOfIncompleteSystems(const QString& fileName);
