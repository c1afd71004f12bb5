#pragma once
// Reads a plant's motor list (CSV, one row per system, a header row naming the columns of
// SystemColumns.h) into system records ready to be added to a project. Every value passes the
// range checks of the system editor's fields; every bad value of every row is reported with
// its line, column and reason, and a row with a bad value is not taken.
//
// The text is RFC 4180 CSV (quoted fields with separators, quotes and line breaks), UTF-8 with
// or without a byte order mark, or Windows-1252 when it is not valid UTF-8. The separator is a
// comma or a semicolon, whichever the header line holds more of; with the semicolon a decimal
// comma is accepted. The quoting rules are kept strictly (a quote inside a field that is not
// quoted whole, a field left open at the end): such a file is refused with the line, since
// every field after the fault would be read wrongly.

#include "model/EnergySystem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

struct TSystemImportContext {
  // The inputs of a new system: every input a file leaves out or leaves empty keeps its value.
  const TEnergySystem* NewSystem = nullptr;
  bool PowerInKw = false;  // the project's power unit
  QString CurrencySymbol;  // accepted in front of or behind amounts
  // The electricity rate of the project every row must have; none: the first row's rate.
  std::optional<float> ProjectRate;
  int Capacity = 250;  // the number of systems the project can still take
};

struct TSystemImportProblem {
  int Line = 0;    // the line the row starts on (the header is line 1)
  QString Column;  // the column's header as written in the file; empty for the whole row
  QString Reason;
  // "Line 7, column "Old Efficiency": 120 is above the maximum of 100."
  QString Text() const;
};

struct TSystemImport {
  QString FileError;  // set when the file as a whole cannot be used; then nothing else is set
  std::vector<std::unique_ptr<TEnergySystem>> Systems;  // the good rows, in file order
  QList<int> SystemLines;                               // the line of each good row
  QList<TSystemImportProblem> Problems;                 // every bad value of every row
  int BadRowCount = 0;
  QStringList UnknownColumns;  // headers that name no column, as written
  QString LimitMessage;        // set when the file holds more systems than the project can take
  std::optional<float> Rate;   // the rows' electricity rate, when the file has the column

  bool Ok() const { return FileError.isEmpty(); }
  // The problems one per line, for a message or a copy.
  QString ProblemList() const;
};

TSystemImport ImportSystemsCsv(const QByteArray& bytes, const TSystemImportContext& context);
// Reads the file (at most 16 MB) and imports it; "The file cannot be read." when it can't.
TSystemImport ImportSystemsCsvFile(const QString& fileName, const TSystemImportContext& context);
