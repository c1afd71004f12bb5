#pragma once
// Writes the systems table of a project (SystemsTable.h) as CSV or as an Excel workbook. Both
// replace the target whole or not at all (SafeFileWrite.h).
//
// CSV: UTF-8 with a byte order mark (so spreadsheet programs take it as UTF-8), comma
// separated, CR LF, fields quoted where RFC 4180 asks for it; numbers with "." in the shortest
// text that reads back as the same value, so an import gives the same inputs.
//
// Workbook: the table on a sheet "Systems" with typed numbers in the program's display formats
// (thousands separators, currency symbol, the shown decimals), a frozen header row and columns
// as wide as their texts; the project's customer and utility data on a sheet "Project".

#include "data/SystemsTable.h"
#include "files/SafeFileWrite.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

class TProjectWizardFields;

QByteArray SystemsCsvContent(const TSystemsTable& table);
TSafeWriteResult WriteSystemsCsv(const QString& fileName, const TSystemsTable& table);

// The label and value of each line of the workbook's "Project" sheet.
using TProjectDataRows = QList<std::pair<QString, TSystemsTableCell>>;
TProjectDataRows ProjectDataRows(const TProjectWizardFields& fields, const QString& currencySymbol);

TSafeWriteResult WriteSystemsXlsx(const QString& fileName, const TSystemsTable& table,
                                  const TProjectDataRows& projectData, const QString& currencySymbol);
