#pragma once
// The engine's own test report (tests/fixtures/report/engine-test.xml, held as a
// resource): a summary page printed for the first of three records only, then a chart
// page for every record, so four pages in all. Values and pictures come from the
// callbacks below, as the energy report's handlers will provide them.

#include "report/engine/Report.h"

#include <QStringList>

extern const QString EngineTestCustomer;  // contains "Café & Söhne <Ltd>"

class TEngineTestReport {
 public:
  TEngineTestReport();
  // Prepares the report; fails the calling test when preparation does not succeed.
  TPreparedReport Prepare();

  TReport Report;
  TReportUserDataset Dataset{3};
  QStringList AskedNames;  // every name the value callback was asked for, in order
};

// All text of a prepared page, in drawing order, joined by newlines.
QString PreparedPageText(const TPreparedPage& page);

// Runs a program found on PATH; false when it is missing or fails. `output` gets stdout.
bool RunTool(const QString& program, const QStringList& arguments, QByteArray* output = nullptr);
bool HasTool(const QString& program);

// Copies a written file into the folder named by WATTLORE_KEEP_REPORT_OUTPUT, when set,
// so a developer can look at what the tests wrote.
void KeepForInspection(const QString& fileName);

// Puts "old contents" into `file`, standing for a report written before.
bool WriteOldFile(const QString& file);
// `file` still holds what WriteOldFile wrote, and nothing else is left in its folder.
void ExpectOnlyTheOldFile(const QString& file);
