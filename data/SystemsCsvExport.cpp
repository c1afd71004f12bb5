/*
 * Turns a built systems table into CSV bytes. The first row holds the column headers, then comes
 * one row per system, then the totals row. Fields are joined by commas and each row ends with CR
 * LF. Text is quoted only where needed, numbers come from ExactNumberText, and a UTF-8 byte order
 * mark leads the bytes.
 */
#include "data/SystemsExport.h"

using namespace Qt::StringLiterals;

namespace {

QString CsvField(const QString& text) {
  // Semicolons force quoting too, so a reader that splits on semicolons still gets the right
  // fields.
  if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r') &&
      !text.contains(u';'))
    return text;
  QString quoted = text;
  quoted.replace(u"\""_s, u"\"\""_s);
  return u'"' + quoted + u'"';
}

QString CellText(const TSystemsTableCell& cell) {
  if (cell.IsNumber()) return ExactNumberText(cell);
  return CsvField(cell.Text);
}

void AppendRow(QString& out, const QStringList& fields) {
  out += fields.join(u',');
  out += u"\r\n"_s;
}

}  // namespace

QByteArray SystemsCsvContent(const TSystemsTable& table) {
  QString out;
  QStringList fields;
  for (const TSystemsTableColumn& column : table.Columns) fields << CsvField(column.Header);
  AppendRow(out, fields);
  const auto appendCells = [&out](const std::vector<TSystemsTableCell>& cells) {
    QStringList texts;
    for (const TSystemsTableCell& cell : cells) texts << CellText(cell);
    AppendRow(out, texts);
  };
  for (const auto& row : table.Rows) appendCells(row);
  appendCells(table.Totals);
  return "\xEF\xBB\xBF" + out.toUtf8();
}

TSafeWriteResult WriteSystemsCsv(const QString& fileName, const TSystemsTable& table) {
  return WriteFileSafely(fileName, SystemsCsvContent(table));
}
