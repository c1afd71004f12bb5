#pragma once
// The systems of a project as a table: one row per system (in the order of the systems tree)
// with every input the systems import reads and the main results, and a last row with the
// project's totals. The CSV and the workbook export write it; the results are read from the
// project's system analyses, so the settings in force must have been handed to them.

#include "data/SystemColumns.h"

#include <QString>

#include <functional>
#include <vector>

class TProjectAnalysis;
class TSystemAnalysis;

// How a number is meant to be shown.
enum class TCellFormat { Text, Number, Percent, Money, Rate, Energy, Weight, Years };

struct TSystemsTableColumn {
  TSystemColumn Column;
  QString Header;  // with its unit, e.g. "Old Efficiency (%)"
  TCellFormat Format = TCellFormat::Text;
  int Decimals = 0;  // decimals shown
};

struct TSystemsTableCell {
  enum class TKind { Empty, Text, Single, Double } Kind = TKind::Empty;
  QString Text;
  double Number = 0;  // for Single, a float's value
  bool IsNumber() const { return Kind == TKind::Single || Kind == TKind::Double; }
};

struct TSystemsTableSettings {
  QString CurrencySymbol;
  bool MetricUnits = false;  // CO2 in kg, else lbs
  // The payback's text as the result screens show it for its years (with the five-year limit);
  // without one the label column stays empty.
  std::function<QString(double years)> PaybackLabel;
};

struct TSystemsTable {
  std::vector<TSystemsTableColumn> Columns;
  std::vector<std::vector<TSystemsTableCell>> Rows;
  std::vector<TSystemsTableCell> Totals;  // named "Project Total"
};

// The systems `order` names (1-based indexes; zeros are skipped).
TSystemsTable BuildSystemsTable(const TProjectAnalysis& project, const std::vector<int>& order,
                                const TSystemsTableSettings& settings);
// The number in the shortest text that reads back as the same value ("." as separator).
QString ExactNumberText(const TSystemsTableCell& cell);
