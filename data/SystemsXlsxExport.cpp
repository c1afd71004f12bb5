#include "data/SystemsExport.h"

#include "data/ProjectWizardFields.h"
#include "data/SlotTable.h"
#include "files/BoundedFileRead.h"
#include "model/Shared.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MaximumWorkbookSize = 256 * 1024 * 1024;
constexpr double MaximumColumnWidth = 60;

// The number format of Excel that shows a value as the program does.
QString NumberFormat(TCellFormat format, int decimals, const QString& currencySymbol) {
  QString number = decimals > 0 ? u"#,##0."_s + QString(decimals, u'0') : u"#,##0"_s;
  switch (format) {
    case TCellFormat::Money:
    case TCellFormat::Rate: {
      QString symbol = currencySymbol;
      symbol.replace(u"\""_s, u"\"\""_s);
      const QString prefix = u"\"%1\" "_s.arg(symbol);
      return prefix + number + u';' + prefix + u'-' + number;
    }
    case TCellFormat::Years:
    case TCellFormat::Percent:
      return decimals > 0 ? u"0."_s + QString(decimals, u'0') : u"0"_s;
    default:
      return number;
  }
}

// The text as the program shows it, for the column's width.
QString ShownText(const TSystemsTableCell& cell, const TSystemsTableColumn& column,
                  const QString& currencySymbol) {
  if (!cell.IsNumber()) return cell.Text;
  QString text = QString::fromStdString(NumberToText(cell.Number, 0, column.Decimals, NumberTextLocale));
  if (column.Format == TCellFormat::Money || column.Format == TCellFormat::Rate)
    text = currencySymbol + u' ' + text;
  return text;
}

class TWorkbook {
 public:
  explicit TWorkbook(const QString& fileName) {
    m_book = workbook_new(QFile::encodeName(fileName).constData());
  }
  ~TWorkbook() {
    // A workbook that was never closed is freed without writing.
    if (m_book != nullptr) workbook_close(m_book);
  }
  TWorkbook(const TWorkbook&) = delete;
  TWorkbook& operator=(const TWorkbook&) = delete;

  bool Valid() const { return m_book != nullptr; }
  lxw_workbook* Book() const { return m_book; }
  bool Close() {
    const lxw_error error = workbook_close(m_book);
    m_book = nullptr;
    return error == LXW_NO_ERROR;
  }

  lxw_format* Format(const QString& numberFormat, bool bold = false) {
    const QString key = numberFormat + (bold ? u"|b"_s : u"|"_s);
    if (lxw_format* known = m_formats.value(key)) return known;
    lxw_format* format = workbook_add_format(m_book);
    if (!numberFormat.isEmpty()) format_set_num_format(format, numberFormat.toUtf8().constData());
    if (bold) format_set_bold(format);
    m_formats.insert(key, format);
    return format;
  }

 private:
  lxw_workbook* m_book = nullptr;
  QHash<QString, lxw_format*> m_formats;
};

void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TSystemsTableCell& cell,
               lxw_format* format) {
  // A value kept in single precision is written as the decimal number it shows (95.4, not
  // the 95.4000015... its float widens to), as the CSV export writes it.
  if (cell.IsNumber())
    worksheet_write_number(sheet, row, col, ExactNumberText(cell).toDouble(), format);
  else if (!cell.Text.isEmpty())
    worksheet_write_string(sheet, row, col, cell.Text.toUtf8().constData(), format);
  else if (format != nullptr)
    worksheet_write_blank(sheet, row, col, format);
}

void WriteSystemsSheet(TWorkbook& book, const TSystemsTable& table, const QString& currencySymbol) {
  lxw_worksheet* sheet = workbook_add_worksheet(book.Book(), "Systems");
  lxw_format* header = book.Format({}, true);
  std::vector<double> widths(table.Columns.size(), 0);
  std::vector<lxw_format*> formats;
  std::vector<lxw_format*> totalFormats;
  for (std::size_t c = 0; c < table.Columns.size(); ++c) {
    const TSystemsTableColumn& column = table.Columns[c];
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), column.Header.toUtf8().constData(), header);
    widths[c] = static_cast<double>(column.Header.size());
    const QString numberFormat = column.Format == TCellFormat::Text
                                     ? QString()
                                     : NumberFormat(column.Format, column.Decimals, currencySymbol);
    formats.push_back(numberFormat.isEmpty() ? nullptr : book.Format(numberFormat));
    totalFormats.push_back(book.Format(numberFormat, true));
  }
  const auto writeRow = [&](lxw_row_t r, const std::vector<TSystemsTableCell>& cells,
                            const std::vector<lxw_format*>& rowFormats) {
    for (std::size_t c = 0; c < cells.size() && c < table.Columns.size(); ++c) {
      WriteCell(sheet, r, static_cast<lxw_col_t>(c), cells[c], rowFormats[c]);
      widths[c] = std::max(widths[c],
                           static_cast<double>(ShownText(cells[c], table.Columns[c], currencySymbol).size()));
    }
  };
  lxw_row_t r = 1;
  for (const auto& row : table.Rows) writeRow(r++, row, formats);
  writeRow(r, table.Totals, totalFormats);
  for (std::size_t c = 0; c < widths.size(); ++c)
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                         std::min(widths[c] + 2, MaximumColumnWidth), nullptr);
  worksheet_freeze_panes(sheet, 1, 0);
}

void WriteProjectSheet(TWorkbook& book, const TProjectDataRows& rows, const QString& currencySymbol) {
  lxw_worksheet* sheet = workbook_add_worksheet(book.Book(), "Project");
  lxw_format* label = book.Format({}, true);
  lxw_format* rate = book.Format(NumberFormat(TCellFormat::Rate, 3, currencySymbol));
  double labelWidth = 0;
  double valueWidth = 0;
  lxw_row_t r = 0;
  for (const auto& [name, value] : rows) {
    worksheet_write_string(sheet, r, 0, name.toUtf8().constData(), label);
    WriteCell(sheet, r, 1, value, value.IsNumber() ? rate : nullptr);
    labelWidth = std::max(labelWidth, static_cast<double>(name.size()));
    valueWidth = std::max(valueWidth, static_cast<double>(value.IsNumber() ? 12 : value.Text.size()));
    ++r;
  }
  worksheet_set_column(sheet, 0, 0, labelWidth + 2, nullptr);
  worksheet_set_column(sheet, 1, 1, std::min(valueWidth + 2, MaximumColumnWidth), nullptr);
}

}  // namespace

TProjectDataRows ProjectDataRows(const TProjectWizardFields& fields, const QString& currencySymbol) {
  Q_UNUSED(currencySymbol);
  const auto text = [](const QString& value) {
    return TSystemsTableCell{TSystemsTableCell::TKind::Text, value, 0};
  };
  const auto amount = [](const QString& shown) {
    return TSystemsTableCell{TSystemsTableCell::TKind::Double, {}, DisplayTextToNumber(shown, 0)};
  };
  QString phone = fields.AreaCodeFor().trimmed();
  if (!phone.isEmpty() && !fields.TelFor().trimmed().isEmpty()) phone += u' ';
  phone += fields.TelFor().trimmed();
  return {
      {u"Project"_s, text(fields.ProjectName())},
      {u"Contact"_s, text(fields.ContactFor())},
      {u"Company"_s, text(fields.CompanyFor())},
      {u"Title"_s, text(fields.TitleFor())},
      {u"Address"_s, text(fields.AddressFor())},
      {u"City"_s, text(fields.CityFor())},
      {u"State"_s, text(fields.StateFor())},
      {u"Zip"_s, text(fields.ZipFor())},
      {u"Country"_s, text(fields.CountryFor())},
      {u"Telephone"_s, text(phone)},
      {u"Fax"_s, text(fields.FaxFor())},
      {u"E-mail"_s, text(fields.EmailFor())},
      {u"Utility"_s, text(fields.UtilityName())},
      {u"Electricity Rate (per kWh)"_s, amount(fields.UtilityRateText())},
      {u"Alternate Rate (per kWh)"_s, amount(fields.AlternateRateText())},
      {u"Demand Charge"_s, amount(fields.DemandChargeText())},
      {u"Utility Rebate"_s, amount(fields.UtilityRebateText())},
      {u"Utility Rebate Interval"_s, text(RebateIntervalText(!fields.IncentiveYearly()))},
  };
}

TSafeWriteResult WriteSystemsXlsx(const QString& fileName, const TSystemsTable& table,
                                  const TProjectDataRows& projectData, const QString& currencySymbol) {
  // The library writes to a file name: a temporary file beside the target, whose content
  // then replaces the target through the safe write.
  const QFileInfo target(fileName);
  QTemporaryFile temporary(target.absoluteDir().filePath(u".%1.XXXXXX"_s.arg(target.fileName())));
  if (!temporary.open()) return {false, u"%1: %2"_s.arg(fileName, temporary.errorString())};
  temporary.close();
  {
    TWorkbook book(temporary.fileName());
    if (!book.Valid()) return {false, u"%1: The workbook cannot be created."_s.arg(fileName)};
    WriteSystemsSheet(book, table, currencySymbol);
    WriteProjectSheet(book, projectData, currencySymbol);
    if (!book.Close()) return {false, u"%1: The workbook cannot be written."_s.arg(fileName)};
  }
  const std::optional<QByteArray> content = ReadFileUpTo(temporary.fileName(), MaximumWorkbookSize);
  if (!content) return {false, u"%1: The workbook cannot be written."_s.arg(fileName)};
  return WriteFileSafely(fileName, *content);
}
