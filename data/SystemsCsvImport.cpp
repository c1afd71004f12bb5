/*
 * Imports systems from CSV bytes in stages: decode, pick the separator, parse strictly line by
 * line into records that know their start line, map the first record's headers to system columns,
 * then read each later record into a TEnergySystem. TRowReader wraps one record; it appends every
 * problem to the shared result list and marks its row bad. The Read* functions use it to set each
 * field the file gives. Rows with a problem are counted and dropped, the rest kept with their
 * lines, and one electricity rate is enforced across rows.
 */
#include "data/SystemsCsvImport.h"

#include "data/SystemColumns.h"
#include "data/SystemInputRanges.h"
#include "data/Windows1252.h"
#include "files/BoundedFileRead.h"
#include "model/Shared.h"

#include <QHash>
#include <QStringDecoder>

#include <csv.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;
// The export's totals row, which the import skips: this name and neither power unit nor
// hours basis, which the export writes for every system.
const QString TotalsRowName = u"Project Total"_s;

// A leading UTF-8 byte order mark is dropped. Only when the stateless UTF-8 decoder reports an
// error is the whole text taken as Windows-1252, so a file that mixes the two is read wholly as
// Windows-1252.
QString DecodeText(const QByteArray& bytes) {
  QByteArrayView view(bytes);
  if (view.startsWith("\xEF\xBB\xBF")) view = view.sliced(3);
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(view);
  if (!utf8.hasError()) return text;
  return FromWindows1252(view);
}

// Comma or semicolon, whichever the header line holds more of outside quotes.
char DetectSeparator(const QString& text) {
  // A quote toggles the quoted state, so separators inside quoted header names don't count, and
  // the first line break outside quotes ends the count. For example, Name;"Power, HP";Unit gives 2
  // semicolons and 0 commas, so ';'. A tie, including neither, gives ','.
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  for (const QChar c : text) {
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == u'\n' || c == u'\r') break;
    if (c == u',') ++commas;
    if (c == u';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

struct TCsvRecord {
  int Line = 0;
  QStringList Fields;
};

// Shared with libcsv's callbacks through the state pointer: FieldEnd fills Current and RecordEnd
// moves it into Records. BlankLines is indexed by 1-based line number.
struct TCsvParse {
  std::vector<TCsvRecord> Records;
  QStringList Current;
  int FeedLine = 1;     // the line being fed to the parser
  int LastEndLine = 0;  // the line the previous record ended on
  std::vector<bool> BlankLines;
  int FailedLine = 0;  // the line where the text stopped being CSV
};

// The bytes are the UTF-8 that ParseCsv re-encoded the text to, so they decode back unchanged.
void FieldEnd(void* data, size_t length, void* state) {
  auto* parse = static_cast<TCsvParse*>(state);
  parse->Current.append(QString::fromUtf8(static_cast<const char*>(data), static_cast<qsizetype>(length)));
}

void RecordEnd(int, void* state) {
  auto* parse = static_cast<TCsvParse*>(state);
  int start = parse->LastEndLine + 1;
  while (start < parse->FeedLine && static_cast<std::size_t>(start) < parse->BlankLines.size() &&
         parse->BlankLines[static_cast<std::size_t>(start)])
    ++start;
  parse->Records.push_back({start, std::move(parse->Current)});
  parse->Current.clear();
  parse->LastEndLine = parse->FeedLine;
}

// Parses the text line by line, so every record knows the line it starts on.
bool ParseCsv(const QString& text, char separator, TCsvParse& parse) {
  // Split after each '\n', each piece keeping its line end, so a CR LF stays whole and all the
  // pieces together are the whole text.
  const QByteArray utf8 = text.toUtf8();
  QList<QByteArrayView> lines;
  for (qsizetype begin = 0; begin < utf8.size();) {
    qsizetype end = utf8.indexOf('\n', begin);
    end = end < 0 ? utf8.size() : end + 1;
    lines.append(QByteArrayView(utf8).sliced(begin, end - begin));
    begin = end;
  }
  parse.BlankLines.assign(static_cast<std::size_t>(lines.size()) + 2, false);
  for (qsizetype i = 0; i < lines.size(); ++i)
    parse.BlankLines[static_cast<std::size_t>(i) + 1] = lines[i].trimmed().isEmpty();

  csv_parser parser;
  // Strict mode makes a quote inside an unquoted field an error; strict fini makes a quoted field
  // still open at the end an error.
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return false;
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  bool ok = true;
  // Feeding one line per call lets FeedLine tell the callbacks where parsing is. The parser keeps
  // its state between calls, so a quoted field may span lines. A return shorter than the line
  // marks the failing line.
  for (qsizetype i = 0; i < lines.size() && ok; ++i) {
    parse.FeedLine = static_cast<int>(i) + 1;
    const QByteArrayView line = lines[i];
    ok = csv_parse(&parser, line.data(), static_cast<size_t>(line.size()), FieldEnd, RecordEnd, &parse) ==
         static_cast<size_t>(line.size());
    if (!ok) parse.FailedLine = parse.FeedLine;
  }
  // Finishing ends a last record without a line break and fails on an open quote; FailedLine then
  // stays 0, which is how the caller tells the two errors apart.
  if (ok) ok = csv_fini(&parser, FieldEnd, RecordEnd, &parse) == 0;
  csv_free(&parser);
  return ok;
}

// "Per-Year", "per_year" and "PerYear" all become "peryear".
QString Simplified(const QString& text) {
  QString result;
  for (const QChar c : text)
    if (!c.isSpace() && c != u'-' && c != u'_') result.append(c.toLower());
  return result;
}

QString RangeText(float value, int decimals) {
  return QString::fromStdString(NumberToText(value, 0, decimals, NumberTextInvariant));
}

// One data row turned into a system record.
class TRowReader {
 public:
  // Holds only references, so the record, column map, headers, context and problem list must
  // outlive the reader. The map gives each column's field index.
  TRowReader(const TCsvRecord& record, const QHash<TSystemColumn, int>& columns, const QStringList& headers,
             const TSystemImportContext& context, bool decimalComma, QList<TSystemImportProblem>& problems)
      : m_record(record),
        m_columns(columns),
        m_headers(headers),
        m_context(context),
        m_decimalComma(decimalComma),
        m_problems(problems) {}

  bool HasColumn(TSystemColumn column) const { return m_columns.contains(column); }

  // The cell's text, trimmed; nullopt when the file has no such column or the cell is empty.
  std::optional<QString> Cell(TSystemColumn column) const {
    // A record shorter than the header counts as having empty cells there, not as an error.
    const auto found = m_columns.constFind(column);
    if (found == m_columns.constEnd() || *found >= m_record.Fields.size()) return std::nullopt;
    const QString text = m_record.Fields.at(*found).trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
  }

  // The problem is filed under the column's header as written in the file, at the record's start
  // line.
  void Problem(TSystemColumn column, const QString& reason) {
    const auto found = m_columns.constFind(column);
    m_problems.append(
        {m_record.Line, found != m_columns.constEnd() ? m_headers.at(*found) : QString(), reason});
    m_bad = true;
  }

  void RowProblem(const QString& reason) {
    m_problems.append({m_record.Line, QString(), reason});
    m_bad = true;
  }

  // An absent or empty cell gives nullopt without a problem, so the field keeps its value. Text
  // that isn't a finite number, or is out of range, gives nullopt and a problem.
  std::optional<double> Number(TSystemColumn column, const TInputRange& range) {
    const std::optional<QString> cell = Cell(column);
    if (!cell) return std::nullopt;
    QString text = *cell;
    const QString& symbol = m_context.CurrencySymbol;
    // The symbol may stand before or after the amount, and a trailing '%' is dropped: "12.5 %"
    // reads as 12.5.
    if (!symbol.isEmpty() && text.startsWith(symbol)) text = text.mid(symbol.size());
    if (!symbol.isEmpty() && text.endsWith(symbol)) text.chop(symbol.size());
    if (text.endsWith(u'%')) text.chop(1);
    text = text.trimmed();
    // Only with ';' as separator, and only when there is no dot: "1,5" becomes "1.5".
    if (m_decimalComma && text.contains(u',') && !text.contains(u'.')) text.replace(u',', u'.');
    const double value =
        TextToReal(text.toStdString(), NumberTextInvariant, std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(value)) {
      Problem(column, u"\"%1\" is not a number."_s.arg(*cell));
      return std::nullopt;
    }
    // The messages quote the cleaned text, without symbol or '%', and the limit at the range's
    // decimals.
    if (value < range.Minimum) {
      Problem(column,
              u"%1 is below the minimum of %2."_s.arg(text, RangeText(range.Minimum, range.Decimals)));
      return std::nullopt;
    }
    if (value > range.Maximum) {
      Problem(column,
              u"%1 is above the maximum of %2."_s.arg(text, RangeText(range.Maximum, range.Decimals)));
      return std::nullopt;
    }
    return value;
  }

  // A number of a field that keeps whole numbers: rounded as the field shows it.
  std::optional<double> WholeNumber(TSystemColumn column, const TInputRange& range) {
    // The range is checked before rounding: 7.6 becomes 8, while 24.4 against a maximum of 24 is
    // refused.
    const std::optional<double> value = Number(column, range);
    if (!value) return std::nullopt;
    return std::round(*value);
  }

  // The index of the cell's text among `choices` (each a list of accepted spellings).
  std::optional<int> Choice(TSystemColumn column, const std::vector<QStringList>& choices,
                            const QString& reason) {
    // The first list with a matching spelling gives the index. A cell matching no spelling reports
    // `reason` with the cell text in place of %1.
    const std::optional<QString> cell = Cell(column);
    if (!cell) return std::nullopt;
    const QString simplified = Simplified(*cell);
    for (std::size_t i = 0; i < choices.size(); ++i)
      for (const QString& spelling : choices[i])
        if (Simplified(spelling) == simplified) return static_cast<int>(i);
    Problem(column, reason.arg(*cell));
    return std::nullopt;
  }

  bool Bad() const { return m_bad; }
  int Line() const { return m_record.Line; }

 private:
  const TCsvRecord& m_record;
  const QHash<TSystemColumn, int>& m_columns;
  const QStringList& m_headers;
  const TSystemImportContext& m_context;
  bool m_decimalComma;
  QList<TSystemImportProblem>& m_problems;
  bool m_bad = false;
};

// Both flags of SystemSlotRange are false: the power unit is HP and the rebate is not per power
// unit.
TInputRange SlotRange(int slot) {
  return SystemSlotRange(slot, false, false);
}

void SetPower(TEnergySystem& system, bool kw, float power) {
  if (kw)
    system.SetMtr_Kw(power);
  else
    system.SetMtr_Hp(power);
}

// With a MotorPower column, the unit comes from the PowerUnit cell (0 HP, 1 kW), or from the
// project's unit when that cell is empty or absent. Otherwise the HP column is tried before the kW
// one, and only the first present column is read, even if its cell is empty.
void ReadPower(TRowReader& row, TEnergySystem& system, const TSystemImportContext& context) {
  using C = TSystemColumn;
  if (row.HasColumn(C::MotorPower)) {
    const std::optional<int> unit =
        row.Choice(C::PowerUnit, {{u"HP"_s, u"horsepower"_s}, {u"kW"_s, u"kilowatt"_s, u"kilowatts"_s}},
                   u"\"%1\" is not a power unit (HP or kW)."_s);
    // Stops when the row already has a problem, such as an unknown unit, so no power is checked
    // against the range of a guessed unit.
    if (row.Bad()) return;
    const bool kw = unit ? *unit == 1 : context.PowerInKw;
    const std::optional<double> power = row.Number(C::MotorPower, SystemSlotRange(SlotMotorPower, kw, false));
    if (power) SetPower(system, kw, static_cast<float>(*power));
    return;
  }
  for (const bool kw : {false, true}) {
    const TSystemColumn column = kw ? C::PowerKw : C::PowerHp;
    if (!row.HasColumn(column)) continue;
    const std::optional<double> power = row.Number(column, SystemSlotRange(SlotMotorPower, kw, false));
    if (power) SetPower(system, kw, static_cast<float>(*power));
    return;
  }
}

void ReadHours(TRowReader& row, TEnergySystem& system) {
  using C = TSystemColumn;
  const std::optional<int> basis = row.Choice(
      C::HoursBasis, {{u"per day"_s, u"day"_s, u"daily"_s}, {u"per year"_s, u"year"_s, u"yearly"_s}},
      u"\"%1\" is not an hours basis (per day or per year)."_s);
  const bool perDayColumns =
      row.HasColumn(C::HoursPerDay) || row.HasColumn(C::DaysPerWeek) || row.HasColumn(C::WeeksPerYear);
  // HoursSelect is 0 per day, 1 per year.
  if (basis) {
    system.SetHoursSelect(static_cast<std::uint16_t>(*basis));
  } else if (!row.HasColumn(C::HoursBasis) && (perDayColumns || row.HasColumn(C::HoursPerYear))) {
    system.SetHoursSelect(perDayColumns ? 0 : 1);
  }
  // Each field is a whole number, set on its own, so a file may give per-day values and yearly
  // hours together.
  const auto word = [&row](TSystemColumn column, int slot, void (TEnergySystem::*set)(std::uint16_t),
                           TEnergySystem& target) {
    if (const std::optional<double> value = row.WholeNumber(column, SlotRange(slot)))
      (target.*set)(static_cast<std::uint16_t>(*value));
  };
  word(C::HoursPerDay, SlotHoursPerDay, &TEnergySystem::SetHours_PerDay, system);
  word(C::DaysPerWeek, SlotDaysPerWeek, &TEnergySystem::SetDays_PerWeek, system);
  word(C::WeeksPerYear, SlotWeeksPerYear, &TEnergySystem::SetWeeks_PerYear, system);
  word(C::HoursPerYear, SlotHoursPerYear, &TEnergySystem::SetHours_PerYear, system);
}

void ReadRebate(TRowReader& row, TEnergySystem& system, const TSystemImportContext& context) {
  using C = TSystemColumn;
  const std::optional<int> per = row.Choice(
      C::RebatePer, {{u"HP"_s, u"per HP"_s}, {u"kW"_s, u"per kW"_s}, {u"system"_s, u"per system"_s}},
      u"\"%1\" is not a rebate basis (HP, kW or system)."_s);
  // Choice index 0 is per HP, 1 per kW, 2 per system. A per-unit basis that differs from the
  // project's unit is reported; the row is then bad and dropped, though the basis is still set
  // below.
  if (per && *per != 2 && (*per == 1) != context.PowerInKw) {
    row.Problem(C::RebatePer, u"The rebate is per %1, but the project gives motor power in %2."_s.arg(
                                  PowerUnitText(*per == 1), PowerUnitText(context.PowerInKw)));
  }
  // Stored 1 for per system, 0 for either power unit.
  if (per) system.SetUtility_MotorPowerRebatePer(*per == 2 ? 1 : 0);
  const std::optional<int> interval = row.Choice(C::RebateInterval,
                                                 {{u"one-time"_s, u"once"_s, u"one time"_s, u"onetime"_s},
                                                  {u"yearly"_s, u"annual"_s, u"annually"_s, u"every year"_s}},
                                                 u"\"%1\" is not a rebate interval (one-time or yearly)."_s);
  // Stored 1 for one-time, 0 for yearly.
  if (interval) system.SetUtility_MotorPowerRebateInterval(*interval == 0 ? 1 : 0);
  // The basis is read back after the change above, so the file's own basis decides the range the
  // rebate is checked against.
  const bool perPowerUnit = system.Utility_MotorPowerRebatePer() == 0;
  if (const std::optional<double> rebate =
          row.Number(C::Rebate, SystemSlotRange(SlotMotorPowerRebate, context.PowerInKw, perPowerUnit)))
    system.SetUtility_MotorPowerRebate(static_cast<float>(*rebate));
}

void ReadLoadAndEfficiency(TRowReader& row, TEnergySystem& system) {
  using C = TSystemColumn;
  // Works on a copy written back once, so fields the file lacks keep the new system's values.
  TLoadAndEfficiency value = system.LoadAndEfficiency();
  if (const auto load = row.Number(C::LoadPercent, LoadPercentRange))
    value.LoadPercent = static_cast<float>(*load);
  if (const auto share = row.Number(C::ConstantLossShare, ConstantLossShareRange))
    value.ConstantLossShare = static_cast<float>(*share);
  // The matched index is cast to TEfficiencyBasis, so this order must follow that enum.
  const std::vector<QStringList> bases = {{u"nameplate"_s},
                                          {u"part-load model"_s, u"part load"_s, u"model"_s},
                                          {u"measured points"_s, u"measured"_s, u"points"_s}};
  const QString basisReason =
      u"\"%1\" is not an efficiency basis (nameplate, part-load model or measured points)."_s;
  const auto motor = [&](TSystemColumn basisColumn, TSystemColumn firstPoint, TEfficiencyBasis& basis,
                         TEfficiencyPoints& points) {
    if (const auto chosen = row.Choice(basisColumn, bases, basisReason))
      basis = static_cast<TEfficiencyBasis>(*chosen);
    for (int i = 0; i < EfficiencyPointCount; ++i) {
      // The point columns are taken as consecutive TSystemColumn values from the 25% column, so
      // the enum must list them in order.
      const auto column = static_cast<TSystemColumn>(static_cast<int>(firstPoint) + i);
      if (const auto point = row.Number(column, EfficiencyPointRange))
        points[static_cast<std::size_t>(i)] = static_cast<float>(*point);
    }
  };
  motor(C::OldEfficiencyBasis, C::OldEfficiencyAt25, value.OldBasis, value.OldPoints);
  motor(C::NewEfficiencyBasis, C::NewEfficiencyAt25, value.NewBasis, value.NewPoints);
  system.SetLoadAndEfficiency(value);
}

// Reads the same column pairs the systems table writes, so a CSV export imports back to the same
// inputs. Name and Description never raise problems.
void ReadRow(TRowReader& row, TEnergySystem& system, const TSystemImportContext& context) {
  using C = TSystemColumn;
  if (const auto name = row.Cell(C::Name)) system.SetApplication_Description(name->toStdString());
  if (const auto description = row.Cell(C::Description)) system.SetCatalog_Number(description->toStdString());
  ReadPower(row, system, context);
  // Whole-number fields, the rewinds and costs, are rounded after the range check.
  const auto amount = [&row](TSystemColumn column, int slot, bool whole, void (TEnergySystem::*set)(float),
                             TEnergySystem& target) {
    const auto value = whole ? row.WholeNumber(column, SlotRange(slot)) : row.Number(column, SlotRange(slot));
    if (value) (target.*set)(static_cast<float>(*value));
  };
  amount(C::OldEfficiency, SlotMotorEfficiency, false, &TEnergySystem::SetMtr_Eff, system);
  amount(C::TimesRewound, SlotTimesRewound, true, &TEnergySystem::SetMotor_NumberOfTimesRewound, system);
  amount(C::LossPerRewind, SlotEfficiencyLostPerRewind, false,
         &TEnergySystem::SetMotor_EfficiencyLostPerRewind, system);
  amount(C::NewEfficiency, SlotDriveMotorEfficiency, false, &TEnergySystem::SetDrive_MotorEfficiency, system);
  amount(C::NewMotorCost, SlotDrivePrice, true, &TEnergySystem::SetDrive_Sell_Price, system);
  amount(C::InstallationCost, SlotInstallationCost, true, &TEnergySystem::SetInstallation_Cost, system);
  amount(C::RewindCost, SlotMotorPrice, true, &TEnergySystem::SetMotor_Price, system);
  amount(C::ElectricityRate, SlotUtilityRate, false, &TEnergySystem::SetUtility_Rate, system);
  if (const auto count = row.WholeNumber(C::IdenticalSystems, SlotRange(SlotNumberOfSystems)))
    system.SetSystems(static_cast<std::uint16_t>(*count));
  ReadHours(row, system);
  ReadRebate(row, system, context);
  ReadLoadAndEfficiency(row, system);
}

// A name compared without case matches the export's totals row. An exported system row always has
// a power unit and an hours basis, so a system named "Project Total" is still imported.
bool IsTotalsRow(const TRowReader& row) {
  using C = TSystemColumn;
  const auto name = row.Cell(C::Name);
  return name && name->compare(TotalsRowName, Qt::CaseInsensitive) == 0 && !row.Cell(C::PowerUnit) &&
         !row.Cell(C::HoursBasis);
}

// For example, a line of bare separators is skipped without a problem.
bool IsEmptyRecord(const TCsvRecord& record) {
  for (const QString& field : record.Fields)
    if (!field.trimmed().isEmpty()) return false;
  return true;
}

TSystemImport FileError(const QString& text) {
  TSystemImport result;
  result.FileError = text;
  return result;
}

}  // namespace

QString TSystemImportProblem::Text() const {
  if (Column.isEmpty()) return u"Line %1: %2"_s.arg(Line).arg(Reason);
  return u"Line %1, column \"%2\": %3"_s.arg(Line).arg(Column, Reason);
}

QString TSystemImport::ProblemList() const {
  QStringList lines;
  for (const TSystemImportProblem& problem : Problems) lines << problem.Text();
  return lines.join(u'\n');
}

TSystemImport ImportSystemsCsv(const QByteArray& bytes, const TSystemImportContext& context) {
  const QString text = DecodeText(bytes);
  const char separator = DetectSeparator(text);
  TCsvParse parse;
  // A FailedLine means csv_parse stopped inside the text; otherwise the end check failed.
  if (!ParseCsv(text, separator, parse)) {
    if (parse.FailedLine > 0)
      return FileError(
          u"Line %1: a quote stands where CSV allows none; a field that holds quotes must be quoted whole, "
          "its quotes doubled."_s.arg(parse.FailedLine));
    return FileError(u"A quoted field is not closed: the file ends inside quotes."_s);
  }
  if (parse.Records.empty()) return FileError(u"The file is empty."_s);

  const TCsvRecord& header = parse.Records.front();
  QHash<TSystemColumn, int> columns;
  TSystemImport result;
  // Empty headers are ignored and unknown ones listed. Two headers naming one column refuse the
  // file, naming both, since a row's value would be ambiguous.
  for (int i = 0; i < header.Fields.size(); ++i) {
    const QString name = header.Fields.at(i).trimmed();
    if (name.isEmpty()) continue;
    const std::optional<TSystemColumn> column = SystemColumnForHeader(name);
    if (!column) {
      result.UnknownColumns << name;
    } else if (columns.contains(*column)) {
      return FileError(u"The columns \"%1\" and \"%2\" give the same value."_s.arg(
          header.Fields.at(columns.value(*column)).trimmed(), name));
    } else {
      columns.insert(*column, i);
    }
  }
  if (columns.isEmpty()) return FileError(u"The header row names no known column."_s);

  const bool decimalComma = separator == ';';
  std::vector<const TCsvRecord*> rows;
  // Skips the header, blank records and the totals row. The throwaway problem list only satisfies
  // the reader's constructor, since Cell never adds a problem.
  for (std::size_t i = 1; i < parse.Records.size(); ++i) {
    const TCsvRecord& record = parse.Records[i];
    if (IsEmptyRecord(record)) continue;
    QList<TSystemImportProblem> none;
    if (IsTotalsRow(TRowReader(record, columns, header.Fields, context, decimalComma, none))) continue;
    rows.push_back(&record);
  }
  if (rows.empty()) return FileError(u"The file holds no systems."_s);
  // Rows are counted before their values are read, so bad rows use capacity too. For example, 300
  // rows against 250 keep the first 250; a negative capacity counts as 0 and keeps none.
  const int capacity = std::max(0, context.Capacity);
  if (static_cast<int>(rows.size()) > capacity) {
    result.LimitMessage =
        u"The file holds %1 systems, more than the %2 the project can take: only the first %2 are imported."_s
            .arg(rows.size())
            .arg(capacity);
    rows.resize(static_cast<std::size_t>(capacity));
  }

  // Without a project rate, the first good row giving one fixes it.
  std::optional<float> rate = context.ProjectRate;
  for (const TCsvRecord* record : rows) {
    TRowReader row(*record, columns, header.Fields, context, decimalComma, result.Problems);
    auto system = std::make_unique<TEnergySystem>();
    bool ok = false;
    system->Create(ok);
    if (context.NewSystem != nullptr) system->Clone(ok, context.NewSystem);
    // Extra fields are a row problem only if one of them holds text, so trailing separators are
    // allowed.
    if (header.Fields.size() < record->Fields.size()) {
      for (qsizetype i = header.Fields.size(); i < record->Fields.size(); ++i) {
        if (record->Fields.at(i).trimmed().isEmpty()) continue;
        row.RowProblem(u"The row has %1 fields, the header only %2."_s.arg(record->Fields.size())
                           .arg(header.Fields.size()));
        break;
      }
    }
    ReadRow(row, *system, context);
    // Only an otherwise good row with a rate takes part. Example: rows with 0.120 and 0.125 and no
    // project rate; the first fixes 0.120, and the second is reported and dropped.
    if (!row.Bad() && row.Cell(TSystemColumn::ElectricityRate)) {
      if (!rate) {
        rate = system->Utility_Rate();
      } else if (system->Utility_Rate() != *rate) {
        row.Problem(
            TSystemColumn::ElectricityRate,
            u"%1 differs from the rate of the project (%2): a project has one electricity rate."_s.arg(
                RangeText(system->Utility_Rate(), 3), RangeText(*rate, 3)));
      }
    }
    if (row.Bad()) {
      ++result.BadRowCount;
      continue;
    }
    result.Systems.push_back(std::move(system));
    result.SystemLines.append(record->Line);
  }
  // Reported whenever the column exists, even if no row filled it; it is then the context's rate
  // or none.
  if (columns.contains(TSystemColumn::ElectricityRate)) result.Rate = rate;
  return result;
}

TSystemImport ImportSystemsCsvFile(const QString& fileName, const TSystemImportContext& context) {
  const std::optional<QByteArray> bytes = ReadFileUpTo(fileName, MaximumFileSize);
  if (!bytes) return FileError(u"The file cannot be read."_s);
  return ImportSystemsCsv(*bytes, context);
}
