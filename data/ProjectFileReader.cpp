/*
 * Turns a project file's bytes into a TProjectDocument. Read cuts the content at Ctrl-Z, decodes
 * it from Windows-1252, splits it into lines and passes each numbered line to HandleLine. A
 * bracketed line that names a known section becomes the current m_section through HandleHeader;
 * any other line goes to HandleValue, which dispatches on that section to customer fields, curves,
 * CO2 factors, settings or item handlers. Item values build up in m_system between the start and
 * end headers, and KeepSystem then copies m_system into the document. Finish accepts or refuses
 * the result depending on which of the power, currency and dimension sections appeared, and any
 * Error stops the read.
 */
#include "data/ProjectFileReader.h"

#include "data/CustomerInfo.h"
#include "data/ProgramSettings.h"
#include "data/ProjectFileReaderState.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "data/Windows1252.h"
#include "files/BoundedFileRead.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "seam/DialogSeam.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// Keys are upper-case with their brackets, the same form HandleLine builds with ToUpperAscii after
// trimming, so a header matches whatever its letter case and surrounding spaces. The table is
// built once, on the first call.
const QHash<QString, TProjectSection>& SectionNames() {
  using S = TProjectSection;
  static const QHash<QString, TProjectSection> names = {
      {u"[ADDRESS]"_s, S::Address},
      {u"[CITY]"_s, S::City},
      {u"[COMPANY]"_s, S::Company},
      {u"[CONTACT]"_s, S::Contact},
      {u"[COUNTRY]"_s, S::Country},
      {u"[EMAIL]"_s, S::Email},
      {u"[FAXNUM]"_s, S::FaxNum},
      {u"[PROJECT]"_s, S::Project},
      {u"[STATE]"_s, S::State},
      {u"[TEL-AREA]"_s, S::TelArea},
      {u"[TELNUM]"_s, S::TelNum},
      {u"[TITLE]"_s, S::Title},
      {u"[ZIP]"_s, S::Zip},
      {u"[POWER]"_s, S::Power},
      {u"[CURRENCY MODE]"_s, S::CurrencyMode},
      {u"[CUSTOM CURRENCY]"_s, S::CustomCurrency},
      {u"[DIMENSION MODE]"_s, S::DimensionMode},
      {u"[CARBON FOOTPRINT MODE]"_s, S::CarbonFootprintMode},
      {u"[CARBON FOOTPRINT TITLE]"_s, S::CarbonFootprintTitle},
      {u"[CFP01]"_s, S::Cfp01},
      {u"[CFP02]"_s, S::Cfp02},
      {u"[CFP03]"_s, S::Cfp03},
      {u"[CFPC1]"_s, S::Cfpc1},
      {u"[DRIVE EFFICIENCY]"_s, S::DriveEfficiency},
      {u"[PROJECT-TYPE]"_s, S::ProjectType},
      {u"[CUSTOM1 EFFICIENCY SELECTED]"_s, S::Custom1EfficiencySelected},
      {u"[CUSTOM2 EFFICIENCY SELECTED]"_s, S::Custom2EfficiencySelected},
      {u"[CUSTOM1 TITLE]"_s, S::Custom1Title},
      {u"[CUSTOM2 TITLE]"_s, S::Custom2Title},
      {u"[OUTLET DAMPER EFFICIENCY]"_s, S::OutletDamperEfficiency},
      {u"[INLET VANE EFFICIENCY]"_s, S::InletVaneEfficiency},
      {u"[THROTTLING VALVE EFFICIENCY]"_s, S::ThrottlingValveEfficiency},
      {u"[CUSTOM1 EFFICIENCY]"_s, S::Custom1Efficiency},
      {u"[CUSTOM2 EFFICIENCY]"_s, S::Custom2Efficiency},
      {u"[FILE INFO]"_s, S::FileInfo},
      {u"[SYSTEM ITEM START]"_s, S::SystemItemStart},
      {u"[SYSTEM ITEM END]"_s, S::SystemItemEnd},
      {u"[INCENTIVE]"_s, S::Incentive},
      {u"[CARBON FOOTPRINT WEIGHT]"_s, S::CarbonFootprintWeight},
      {u"[APPLICATION]"_s, S::Application},
      {u"[INFO]"_s, S::Info},
      {u"[DATA ENERGY SAVER]"_s, S::DataEnergySaver},
      {u'[' + LifeCycleSectionName.toString() + u']', S::LifeCycleEconomics},
  };
  return names;
}

// The customer-record field a raw-line section fills; null for other sections.
QString* CustomerField(TCustomerInfo& c, TProjectSection section) {
  using S = TProjectSection;
  switch (section) {
    case S::Address:
      return &c.Address;
    case S::City:
      return &c.City;
    case S::Company:
      return &c.Company;
    case S::Contact:
      return &c.Contact;
    case S::Country:
      return &c.Country;
    case S::Email:
      return &c.E_Mail;
    case S::FaxNum:
      return &c.Fax_Num;
    case S::Project:
      return &c.Project;
    case S::State:
      return &c.State;
    case S::TelArea:
      return &c.Tel_Area;
    case S::TelNum:
      return &c.Tel_Num;
    case S::Title:
      return &c.Title;
    case S::Zip:
      return &c.Zip;
    default:
      return nullptr;
  }
}

// Only ASCII a–z are raised, so a Windows-1252 letter such as 'é' keeps its case and cannot help a
// header match.
QString ToUpperAscii(QStringView text) {
  QString upper = text.toString();
  for (QChar& c : upper)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return upper;
}

// Ten fields separated by ",", the first nine not empty, each of digits, "." and "-".
bool IsEfficiencyList(QStringView upper) {
  // Exactly nine commas give ten fields. For example "1,2,3,4,5,6,7,8,9," passes with an empty
  // tenth field, while "1,,3,4,5,6,7,8,9,10" fails at the empty second field.
  if (upper.count(u',') != 9) return false;
  int field = 0;
  qsizetype fieldLength = 0;
  for (const QChar c : upper) {
    if (c == u',') {
      if (fieldLength == 0) return false;  // only the tenth field may be empty
      ++field;
      fieldLength = 0;
      continue;
    }
    if (!c.isDigit() && c != u'.' && c != u'-') return false;
    // isDigit also accepts non-ASCII digits; this check keeps only '0' to '9'.
    if (c.unicode() > 127) return false;
    ++fieldLength;
  }
  return field == 9;
}

struct TCurveSection {
  TProjectSection Section;
  const char16_t* Label;
};
// The position of each entry is also its index into m_document.Curves in HandleValue.
constexpr TCurveSection kCurveSections[] = {
    {TProjectSection::OutletDamperEfficiency, u"Outlet Damper Efficiency"},
    {TProjectSection::InletVaneEfficiency, u"Inlet Vane Efficiency"},
    {TProjectSection::ThrottlingValveEfficiency, u"Throttling Valve Efficiency"},
    {TProjectSection::Custom1Efficiency, u"Custom 1 Efficiency"},
    {TProjectSection::Custom2Efficiency, u"Custom 2 Efficiency"},
};

// Index into TProjectDocument::Co2Factors for a CO2 factor section.
int FactorIndex(TProjectSection section) {
  switch (section) {
    case TProjectSection::Cfp01:
      return 1;
    case TProjectSection::Cfp02:
      return 2;
    case TProjectSection::Cfp03:
      return 3;
    case TProjectSection::Cfpc1:
      return 0;
    default:
      return -1;
  }
}

// Accepts exactly one character from '0' to '0'+last. With last 3, "2" gives 2, while "4", "02" or
// "" give nullopt.
std::optional<std::int32_t> Choice(QStringView upper, int last) {
  if (upper.size() == 1 && upper[0] >= u'0' && upper[0] <= QChar(u'0' + last))
    return upper[0].unicode() - u'0';
  return std::nullopt;
}

}  // namespace

TProjectFileReader::TProjectFileReader(QString sourceName, bool powerInKwInForce)
    : m_sourceName(std::move(sourceName)), m_powerInKwInForce(powerInKwInForce) {}

// Only the space character is trimmed; a tab or other blank stays part of the text.
QStringView TProjectFileReader::TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

namespace {

// Number texts are ASCII; any other character becomes one that no number contains. Short
// texts stay in the string's own buffer, so reading a value allocates nothing.
std::string NumberText(QStringView text) {
  std::string ascii;
  ascii.reserve(static_cast<std::size_t>(text.size()));
  for (const QChar c : text) ascii.push_back(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f');
  return ascii;
}

}  // namespace

double TProjectFileReader::Number(QStringView text) {
  // Blank or unreadable text reads as 0.0, and a NaN result also becomes 0.0.
  const double value = TextToReal(NumberText(TrimBlanks(text)), NumberTextInvariant, 0.0);
  return std::isnan(value) ? 0.0 : value;
}

std::int64_t TProjectFileReader::Integer(QStringView text) {
  // Unreadable text reads as 0, the same value as "0", so IsNumber is the way to tell the two
  // apart.
  return TextToInt64(NumberText(TrimBlanks(text)), 0, NumberTextInvariant);
}

bool TProjectFileReader::IsNumber(QStringView text) {
  return !std::isnan(TextToReal(NumberText(TrimBlanks(text)), NumberTextInvariant,
                                std::numeric_limits<double>::quiet_NaN()));
}

// True only for text in valid number form whose value lies outside the range that can be read;
// other text, numbers or not, gives false.
bool TProjectFileReader::IsOverflowingNumber(QStringView text) {
  // The form that Number() and Integer() read: [sign] digits [. digits] [e [sign] digits].
  const std::string ascii = NumberText(text);
  std::string_view rest = ascii;
  while (!rest.empty() && static_cast<unsigned char>(rest.front()) <= ' ') rest.remove_prefix(1);
  while (!rest.empty() && static_cast<unsigned char>(rest.back()) <= ' ') rest.remove_suffix(1);
  const auto takeSign = [&rest] {
    const bool negative = !rest.empty() && rest.front() == '-';
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
    return negative;
  };
  const auto takeDigits = [&rest] {
    std::size_t count = 0;
    while (count < rest.size() && rest[count] >= '0' && rest[count] <= '9') ++count;
    const std::string_view digits = rest.substr(0, count);
    rest.remove_prefix(count);
    return digits;
  };
  takeSign();
  const std::string_view whole = takeDigits();
  std::string_view fraction;
  const bool point = !rest.empty() && rest.front() == '.';
  if (point) {
    rest.remove_prefix(1);
    fraction = takeDigits();
  }
  if (whole.empty() && fraction.empty()) return false;
  const bool hasExponent = !rest.empty() && (rest.front() == 'e' || rest.front() == 'E');
  std::int64_t exponent = 0;
  if (hasExponent) {
    rest.remove_prefix(1);
    const bool negative = takeSign();
    const std::string_view digits = takeDigits();
    if (digits.empty()) return false;
    // The exponent stops growing at 1,000,000, so a long run of exponent digits cannot overflow
    // int64 and still counts as out of range.
    for (const char c : digits) exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), 1'000'000);
    if (negative) exponent = -exponent;
  }
  if (!rest.empty()) return false;  // not a number: reads as 0

  if (!point && !hasExponent)  // a whole number that no 64-bit integer holds
    return TextToInt64(ascii, 0, NumberTextInvariant) == 0 && TextToInt64(ascii, 1, NumberTextInvariant) == 1;
  // If the text reads as a double, it is in range.
  if (!std::isnan(TextToReal(ascii, NumberTextInvariant, std::numeric_limits<double>::quiet_NaN())))
    return false;
  // Out of a double's range: too large when the first significant digit stands at a
  // positive power of ten, too small (read as 0) otherwise.
  const std::string digits = std::string(whole) + std::string(fraction);
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return false;
  // For "123.4e5", first is 0, so 3-1-0+5 = 7 > 0 and the value is too large. For "0.0012e-400"
  // the digits are "00012", first is 3, so 1-1-3-400 < 0 and the value counts as too small.
  return static_cast<std::int64_t>(whole.size()) - 1 - static_cast<std::int64_t>(first) + exponent > 0;
}

std::optional<QString> TProjectFileReader::FirstListField(QStringView value) {
  // Every ";" is removed before the value is split at ",".
  if (value.count(u',') != 9) return std::nullopt;
  // Only the first field is built, so removing ";" from it gives what a full split would give;
  // "5;,..." yields "5".
  QString first = value.first(value.indexOf(u',')).toString();
  first.remove(u';');
  return TrimBlanks(first).toString();
}

bool TProjectFileReader::IsCo2Factor(QStringView text) {
  // Program Setup takes factors from 0 to 2; files may hold up to 3.
  const double value = Number(text);
  // Overflowing text is checked on its own because Number could read it as 0, which would pass the
  // range.
  return !IsOverflowingNumber(text) && value >= 0 && value <= 3;
}

TProjectFileReader::TLineResult TProjectFileReader::Error(const QString& label, int lineNumber) {
  Dialogs().ShowMessage(label + u" Error: Line "_s + QString::number(lineNumber) + u'.', TMsgKind::Error,
                        mbOK, m_sourceName);
  m_failed = true;
  return TLineResult::Stop;
}

bool TProjectFileReader::Read(QByteArrayView content) {
  // Per read: an empty document, a fresh system, no section, no item.
  m_document = TProjectDocument();
  bool created = false;
  if (m_scratch.ClassState() != Initialized) m_scratch.Create(created);
  ResetSystemToDefaults(m_system);

  // Bytes from the first Ctrl-Z onward are dropped before decoding.
  const qsizetype end = content.indexOf('\x1A');  // Ctrl-Z ends the file
  const QString text = FromWindows1252(end < 0 ? content : content.first(end));
  const QStringView all(text);
  int lineNumber = 0;
  qsizetype pos = 0;
  while (pos < all.size()) {
    qsizetype stop = pos;
    while (stop < all.size() && all[stop] != u'\n' && all[stop] != u'\r') ++stop;
    const QStringView line = all.mid(pos, stop - pos);
    // CR LF, LF and a lone CR each end a line.
    pos = stop;
    if (pos < all.size() && all[pos] == u'\r') ++pos;
    // A '\n' is joined to the line only directly after the line or after its '\r'. So "a\r\nb"
    // gives two lines, while "a\n\rb" and "a\r\rb" each give three, the middle one empty.
    if (pos < all.size() && all[pos] == u'\n' && (pos == stop || all[stop] == u'\r')) ++pos;
    // Every line is counted, blank ones too, so messages show the file's own line numbers.
    if (HandleLine(line, ++lineNumber) == TLineResult::Stop) return false;
  }
  // Finish runs only when no line stopped the read.
  return Finish();
}

TProjectFileReader::TLineResult TProjectFileReader::HandleLine(QStringView raw, int lineNumber) {
  const QStringView trimmed = TrimBlanks(raw);
  const QString upper = ToUpperAscii(trimmed);
  // A bracketed line that is not a known header falls through as a value of the current section.
  if (upper.startsWith(u'[') && upper.endsWith(u']')) {
    const auto header = SectionNames().constFind(upper);
    if (header != SectionNames().constEnd()) return HandleHeader(*header, lineNumber);
  }
  return HandleValue(raw, trimmed, upper, lineNumber);
}

TProjectFileReader::TLineResult TProjectFileReader::HandleHeader(TProjectSection section, int lineNumber) {
  m_section = section;
  // Finish refuses content in which this never became true.
  m_headerSeen = true;
  if (section == TProjectSection::SystemItemStart) {
    m_itemOpen = true;
    m_itemFieldCount = 0;
    m_powerWrittenExactly = false;
    // Each item starts from defaults, so values from the previous item cannot carry over.
    ResetSystemToDefaults(m_system);
  } else if (section == TProjectSection::SystemItemEnd) {
    m_itemOpen = false;
    // Too many systems stop the read with no message, before the field count is checked.
    if (++m_itemCount > MaxSystemCount) {
      m_failed = true;
      return TLineResult::Stop;
    }
    // More than 40 accepted values in one item is refused; item handlers such as HandleLoadItem
    // raise this count.
    if (m_itemFieldCount > 40) return Error(u"Item Information"_s, lineNumber);
    // FinishSystem runs first, so the kW rounding and the record of missing inputs apply to the
    // copy that KeepSystem stores.
    FinishSystem(m_itemCount);
    KeepSystem();
  }
  return TLineResult::Continue;
}

TProjectFileReader::TLineResult TProjectFileReader::HandleValue(QStringView raw, QStringView trimmed,
                                                                QStringView upper, int lineNumber) {
  using S = TProjectSection;
  // The INFO section counts its empty lines too; every other section ignores them.
  if (m_section == S::Info) return HandleInfo(raw);
  // Safe to index trimmed below, since every later branch sees at least one character.
  if (trimmed.isEmpty()) return TLineResult::Continue;

  if (QString* field = CustomerField(m_document.Customer, m_section)) {
    *field = raw.toString();
    return TLineResult::Continue;
  }
  for (std::size_t index = 0; index < std::size(kCurveSections); ++index)
    if (kCurveSections[index].Section == m_section) {
      if (!IsEfficiencyList(upper)) return Error(QString::fromUtf16(kCurveSections[index].Label), lineNumber);
      // Kept in the document; putting it into force leaves the program's curves as they are.
      std::array<double, 10>& points = m_document.Curves[index].emplace();
      std::size_t point = 0;
      for (const QStringView field : QStringTokenizer(upper, u','))
        if (point < points.size()) points[point++] = Number(field);
      return TLineResult::Continue;
    }
  // Cfpc1 uses index 0 and Cfp01 to Cfp03 use indexes 1 to 3.
  if (const int factor = FactorIndex(m_section); factor >= 0) {
    if (!IsCo2Factor(trimmed)) return Error(u"CFP Ratio"_s, lineNumber);
    m_document.Co2Factors[static_cast<std::size_t>(factor)] = Number(trimmed);
    return TLineResult::Continue;
  }

  switch (m_section) {
    case S::Power:
      // Any other value is ignored and does not count the section as seen.
      if (upper == u"HP" || upper == u"KW") {
        m_document.PowerInKw = upper == u"KW";
        m_powerSeen = true;
      }
      break;
    case S::CurrencyMode:
      if (const auto mode = Choice(upper, 3)) {
        m_document.CurrencyMode = *mode;
        m_currencySeen = true;
      }
      break;
    case S::CustomCurrency:
      m_document.CustomCurrency = raw.toString();
      break;
    case S::DimensionMode:
      if (const auto metric = Choice(upper, 1)) {
        m_document.MetricUnits = *metric == 1;
        m_dimensionSeen = true;
      }
      break;
    case S::CarbonFootprintMode:
      if (const auto source = Choice(upper, 3)) m_document.Co2Source = *source;
      break;
    case S::CarbonFootprintTitle:
      m_document.Co2Title = raw.toString();
      break;
    case S::DriveEfficiency:
      m_document.DriveEfficiency = Number(trimmed);
      break;
    case S::ProjectType: {
      // Only a value that starts with an ASCII digit is read; "x1" or "-1" become -1 and are
      // refused.
      const std::int64_t type = trimmed[0].isDigit() && trimmed[0].unicode() < 128 ? Integer(trimmed) : -1;
      if (type != 0 && type != 1) return Error(u"Project Type"_s, lineNumber);
      m_document.Customer.Project_Type = static_cast<std::int32_t>(type);
      break;
    }
    case S::Custom1EfficiencySelected:
      if (const auto selected = Choice(upper, 1)) m_document.Custom1Selected = *selected == 1;
      break;
    case S::Custom2EfficiencySelected:
      if (const auto selected = Choice(upper, 1)) m_document.Custom2Selected = *selected == 1;
      break;
    case S::Custom1Title:
      m_document.Custom1Title = raw.toString();
      break;
    case S::Custom2Title:
      m_document.Custom2Title = raw.toString();
      break;
    case S::FileInfo:
      DetectFileType(trimmed);
      break;
    case S::SystemItemStart:
      // Lines inside an open item go to HandleItem.
      return HandleItem(trimmed, lineNumber);
    case S::Application:
      // The older variant's application type, validated like the item ATP.
      if (upper != u"FAN" && upper != u"PUMP" && upper != u"COOLING TOWER")
        return Error(u"Application Type"_s, lineNumber);
      break;
    case S::DataEnergySaver:
      return HandleDataEnergySaver(upper, lineNumber);
    case S::LifeCycleEconomics:
      if (!ReadLifeCycleSectionLine(trimmed, m_document.LifeCycle))
        return Error(u"Life-Cycle Economics"_s, lineNumber);
      break;
    default:
      break;
  }
  return TLineResult::Continue;
}

TProjectFileReader::TLineResult TProjectFileReader::HandleInfo(QStringView raw) {
  // Lines 1..12 of the older variant's INFO section, in this order.
  TCustomerInfo& c = m_document.Customer;
  // Ten customer fields come first, then the two custom titles; lines after the twelfth are
  // ignored.
  QString* const customer[] = {&c.Contact, &c.Title,   &c.Company, &c.Address, &c.Zip,
                               &c.Country, &c.Tel_Num, &c.Fax_Num, &c.E_Mail,  &c.Project};
  constexpr int CustomerLines = 10;
  if (m_infoLineCount < CustomerLines)
    *customer[m_infoLineCount] = raw.toString();
  else if (m_infoLineCount == CustomerLines)
    m_document.Custom1Title = raw.toString();
  else if (m_infoLineCount == CustomerLines + 1)
    m_document.Custom2Title = raw.toString();
  // The counter stops at 12, so later lines never move it on.
  if (m_infoLineCount < CustomerLines + 2) ++m_infoLineCount;
  return TLineResult::Continue;
}

void TProjectFileReader::DetectFileType(QStringView trimmed) {
  // "FILE TYPE : PELMAR ENERGY FILE ..." marks the older variant for the rest of the read.
  QStringView parts[2];
  int count = 0;
  // Empty parts are skipped, so "FILE TYPE :: PELMAR ENERGY FILE" still gives two parts.
  for (const QStringView part : QStringTokenizer(trimmed, u':')) {
    const QStringView blankTrimmed = TrimBlanks(part);
    if (blankTrimmed.isEmpty()) continue;
    parts[count++] = blankTrimmed;
    if (count == 2) break;
  }
  if (count == 2 && parts[0].compare(u"file type", Qt::CaseInsensitive) == 0 &&
      parts[1].startsWith(u"PELMAR ENERGY FILE", Qt::CaseInsensitive))
    m_olderFileType = true;
}

void TProjectFileReader::FinishSystem(int number) {
  // Earlier versions showed a kW project's motor power in kW with one decimal, converted
  // from the file's HP, and a single-system project was calculated with the kW shown; such
  // a file gives the same figures now.
  if (number == 1 && m_document.Customer.Project_Type != 1 && PowerInKw() && !m_powerWrittenExactly) {
    const QString shown = FormatSlotValue(SlotMotorPower, true, m_system->Mtr_Kw());
    // The power is formatted as the slot would show it and read back, so Mtr_Kw takes the rounded
    // value that the user would see.
    m_system->SetMtr_Kw(static_cast<float>(Number(shown)));
  }
  // Any nonzero mask of missing inputs records the system's number and description in Incomplete.
  if (const std::uint8_t missing = m_system->MissingInputs(); missing != 0)
    m_document.Incomplete.append(
        {number, QString::fromStdString(m_system->Application_Description()), missing});
}

bool TProjectFileReader::Finish() {
  // Without a single section header the content is no project (an empty file, another
  // kind of file, another encoding); it is refused like a file with too many systems.
  if (!m_headerSeen) return false;
  // A start header without a matching end header.
  if (m_itemOpen) {
    Dialogs().ShowMessage(u"Error: Item not closed."_s, TMsgKind::Error, mbOK, m_sourceName);
    return false;
  }
  // All three of power, currency and dimension mean a current file; power and currency alone mean
  // an older file; none of them falls back to defaults; any other mix is refused.
  if (m_powerSeen && m_currencySeen && m_dimensionSeen) {
    // A project file of this program.
  } else if (m_powerSeen && m_currencySeen) {
    // An older single-system file: one system, the values last read.
    if (m_itemCount == 0) FinishSystem(1);  // the values of the DATA ENERGY SAVER section
    m_itemCount = 1;
    m_document.Customer.Project_Type = 0;
    m_document.MetricUnits = false;
    // Any systems already kept are dropped, so the document holds exactly one copy of m_system.
    m_document.Systems.clear();
    KeepSystem();
  } else if (!m_powerSeen && !m_currencySeen && !m_dimensionSeen) {
    // A file with none of the three settings gets currency mode 1, imperial units and HP.
    m_document.CurrencyMode = 1;
    m_document.MetricUnits = false;
    m_document.PowerInKw = false;
  } else {
    // For example a dimension section without currency is refused without a message.
    return false;
  }
  return true;
}

void TProjectFileReader::KeepSystem() {
  // A separate copy is needed because ResetSystemToDefaults reuses m_system for the next item.
  auto system = std::make_unique<TEnergySystem>();
  bool ok = false;
  system->Create(ok);
  system->Clone(ok, m_system);
  m_document.Systems.push_back(std::move(system));
}

bool IsProjectSectionHeader(QStringView line) {
  // Uses the same normalization as HandleLine, so the answer matches what a read would treat as a
  // header.
  return SectionNames().contains(ToUpperAscii(TProjectFileReader::TrimBlanks(line)));
}

std::optional<TProjectDocument> ReadProjectDocument(QByteArrayView Content, const QString& SourceName) {
  // Each call uses a new reader, so no state from an earlier read survives.
  TProjectFileReader reader(SourceName, ProjectPowerKwSelected());
  if (!reader.Read(Content)) return std::nullopt;
  return std::move(reader.Document());
}

bool Read_Project_Content(QByteArrayView Content, int Mode, const QString& SourceName,
                          QList<TIncompleteSystem>* Incomplete) {
  std::optional<TProjectDocument> document = ReadProjectDocument(Content, SourceName);
  if (!document) return false;
  if (Incomplete) *Incomplete = document->Incomplete;
  // Incomplete is filled before anything is applied; any Mode other than ProjectReadLoad only
  // reads and checks the content.
  return Mode != ProjectReadLoad || ApplyProjectDocument(*document);
}

std::optional<TProjectDocument> ReadProjectDocumentFile(const QString& FileName) {
  const std::optional<QByteArray> content = ReadFileUpTo(FileName, MaxProjectFileSize);
  if (!content) {
    // A file that cannot be read up to MaxProjectFileSize gives a file error message, not a line
    // error.
    ShowFileError(true);
    return std::nullopt;
  }
  return ReadProjectDocument(*content, QFileInfo(FileName).fileName());
}

bool Read_Project_File(const QString& FileName, int Mode, QList<TIncompleteSystem>* Incomplete) {
  const std::optional<QByteArray> content = ReadFileUpTo(FileName, MaxProjectFileSize);
  if (!content) return !ShowFileError(true);
  return Read_Project_Content(*content, Mode, QFileInfo(FileName).fileName(), Incomplete);
}
