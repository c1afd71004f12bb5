/*
 * Builds a random project file in the reader's format from a seed, drawing every choice from one
 * mt19937_64. Generate picks a line ending and one of three variants, writes lines into m_text
 * through Line, Header and Section, and converts the text to Windows-1252 at the end. Along the
 * way it records in m_file what the reader should give back: the text of each wizard field, and
 * each system's name and catalog number, in block order. Many sections and items are left out or
 * varied at random, so the reader's defaults and tolerances are exercised too.
 */
#include "tests/data/RandomProjectFile.h"

#include "data/ProjectFileReader.h"
#include "data/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Generate appends to the members without clearing them, so each instance makes one file, as
// RandomProjectFile uses it.
class TGenerator {
 public:
  // A maxSystems below 1 becomes 1, so Int(1, m_maxSystems) always has a valid range.
  TGenerator(std::uint64_t seed, int maxSystems) : m_random(seed), m_maxSystems(std::max(1, maxSystems)) {}

  TRandomProjectFile Generate() {
    // Draws 0 to 6 give "\r\n" (7 in 10), 7 and 8 give "\n", and 9 gives "\r".
    const int eol = Int(0, 9);
    m_eol = eol < 7 ? u"\r\n"_s : eol < 9 ? u"\n"_s : u"\r"_s;
    // Draws 0 to 2 give the parameter-section file (3 in 20), 3 to 5 the older type (3 in 20), and
    // 6 to 19 the current file.
    const int variant = Int(0, 19);
    if (variant < 3) {
      ParameterSectionFile();
    } else {
      CurrentFile(variant < 6);
    }
    if (Chance(0.05)) m_text += QChar(0x1A) + Text(false);  // after a Ctrl-Z: ignored
    // The alphabet's é, ü and € all have Windows-1252 codes, so the conversion can encode every
    // character the generator writes.
    m_file.Content = ToWindows1252(m_text);
    return m_file;
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
  // Both bounds are inclusive.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
  QString IntText(int lo, int hi) { return QString::number(Int(lo, hi)); }

  // A number from lo to hi in one of the forms the reader takes: often a limit, up to
  // `maxDecimals` decimals, now and then with an exponent (not in the parameter section).
  QString Number(double lo, double hi, int maxDecimals, bool plainOnly = false) {
    if (Chance(0.08)) return Limit(lo);
    if (Chance(0.08)) return Limit(hi);
    // Rounds to the chosen number of decimals. Example: Number(50, 100, 1) with a draw of 0.4567
    // gives 72.835, times 10 is 728.35, rounded is 728, and the result is "72.8".
    const int decimals = Int(0, maxDecimals);
    const double scale = std::pow(10.0, decimals);
    const double value =
        std::round((lo + (hi - lo) * std::uniform_real_distribution<double>(0, 1)(m_random)) * scale) / scale;
    // Rounding can fall below lo when lo has more decimals than were drawn. For example, MHP with
    // 0 decimals turns 0.3 into 0, below 0.2, and so the limit "0.2" is written instead.
    if (value < lo || value > hi) return Limit(lo);
    // In 3 of 100 cases the exponent form is written, e.g. 72.8 as "7.280000e+01". Callers pass
    // plainOnly where that form must not appear.
    if (!plainOnly && Chance(0.03)) return QString::number(value, 'e', 6);
    return FormatNumber(value, decimals);
  }
  static QString FormatNumber(double value, int decimals) { return QString::number(value, 'f', decimals); }
  // A limit as written by hand: "0.2", "5000", "1000000".
  static QString Limit(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text;
  }

  // A text of the characters a person may use, the file's delimiters among them. Section
  // texts are raw lines (blanks kept, never blank only, never a section header); item
  // texts lose trailing blanks as the reader trims the line.
  QString Text(bool item) {
    // The alphabet holds the format's delimiters (=, [, ], comma, semicolon) among ordinary
    // letters, so the reader must take them as text.
    static const QString alphabet = u"abcdefghijXYZ 0123456789 =[]-.,;&<>\"'/()éü€"_s;
    static const QStringList samples = {u"Plant [North] = Phase 2"_s,
                                        u"A=B [x]"_s,
                                        u"Power=Co [1]"_s,
                                        u"Fan [A] = 1"_s,
                                        u"X=[9]"_s,
                                        u"[North]"_s,
                                        u"="_s,
                                        u"[x"_s,
                                        u"a]"_s,
                                        u" [ project ] "_s,
                                        u"[PROJECT"_s};
    QString text;
    // A quarter of the texts are samples built around brackets and '=', which look most like
    // headers and items.
    if (Chance(0.25)) {
      text = samples[Int(0, static_cast<int>(samples.size()) - 1)];
    } else {
      const int length = Int(1, 24);
      for (int i = 0; i < length; ++i) text += alphabet[Int(0, static_cast<int>(alphabet.size()) - 1)];
    }
    // Item texts can't keep trailing blanks, since the reader trims the line. A text that was only
    // blanks becomes "x".
    if (item) {
      while (text.endsWith(u' ')) text.chop(1);
      if (text.isEmpty()) text = u"x"_s;
    } else if (text.trimmed().isEmpty() || IsProjectSectionHeader(text)) {
      text = u"t" + text;
    }
    return text;
  }

  void Line(const QString& text) { m_text += text + m_eol; }
  // A header, now and then in other letter case or between blanks.
  void Header(const QString& name) {
    QString line = u'[' + name + u']';
    // Lower case in 1 of 10 headers, and two leading blanks plus a trailing one in 1 of 10,
    // independently.
    if (Chance(0.1)) line = line.toLower();
    if (Chance(0.1)) line = u"  "_s + line + u' ';
    Line(line);
  }
  void Section(const QString& name, const QString& value) {
    Header(name);
    Line(value);
  }
  // A project-wide text section whose text the wizard shows in `field`.
  void TextSection(const QString& name, const QString& field) {
    const QString text = Text(false);
    Section(name, text);
    // An empty field name means the wizard has no field to check, as for the titles below.
    if (!field.isEmpty()) m_file.FieldTexts[field] = text;
  }

  void CurrentFile(bool olderType) {
    m_file.Variant = olderType ? u"older type"_s : u"current"_s;
    m_olderType = olderType;
    // Older-type files always carry FILE INFO; current files carry it in 8 of 10.
    if (olderType || Chance(0.8)) {
      Header(u"FILE INFO"_s);
      Line(olderType ? (Chance(0.5) ? u"FILE TYPE  : PELMAR ENERGY FILE 1.0"_s
                                    : u"  File Type :  Pelmar Energy File"_s)
                     : u"FILE TYPE  : WATTLORE FILE 2.1.0.2"_s);
      Line(u"DATE       : 3/14/2024"_s);
    }
    // Power, currency and dimension together; or the first two alone (an older
    // single-system file); or none of them.
    const int units = Int(0, 19);
    const bool noUnits = units == 0;
    const bool noDimension = units == 1 || units == 2;
    if (Chance(0.9)) TextSection(u"PROJECT"_s, u"ProjectName"_s);
    if (!noUnits) Section(u"POWER"_s, Chance(0.5) ? u"HP"_s : Chance(0.5) ? u"KW"_s : u"kw"_s);
    if (!noUnits) Section(u"CURRENCY MODE"_s, IntText(0, 3));
    if (Chance(0.7)) Section(u"CUSTOM CURRENCY"_s, Text(false).left(3));
    if (!noUnits && !noDimension) Section(u"DIMENSION MODE"_s, IntText(0, 1));
    if (Chance(0.7)) Section(u"CARBON FOOTPRINT MODE"_s, IntText(0, 3));
    if (Chance(0.7)) TextSection(u"CARBON FOOTPRINT TITLE"_s, {});
    for (const QString& factor : {u"CFP01"_s, u"CFP02"_s, u"CFP03"_s, u"CFPC1"_s})
      if (Chance(0.7)) Section(factor, Number(0, 3, 3));
    if (Chance(0.7)) Section(u"DRIVE EFFICIENCY"_s, Number(50, 100, 1));
    // A multi-system type is never chosen for the older single-system layout of power and currency
    // without dimension.
    const bool multi = !noDimension && Chance(0.6);
    if (multi) {
      Section(u"PROJECT-TYPE"_s, u"1"_s);
    } else if (Chance(0.7)) {
      Section(u"PROJECT-TYPE"_s, u"0"_s);
    }
    const std::pair<QString, QString> customer[] = {
        {u"CONTACT"_s, u"ContactFor"_s}, {u"COMPANY"_s, u"CompanyFor"_s}, {u"TITLE"_s, u"TitleFor"_s},
        {u"ADDRESS"_s, u"AddressFor"_s}, {u"CITY"_s, u"CityFor"_s},       {u"STATE"_s, u"StateFor"_s},
        {u"ZIP"_s, u"ZipFor"_s},         {u"COUNTRY"_s, u"CountryFor"_s}, {u"TEL-AREA"_s, u"AreaCodeFor"_s},
        {u"TELNUM"_s, u"TelFor"_s},      {u"FAXNUM"_s, u"FaxFor"_s},      {u"EMAIL"_s, u"EmailFor"_s}};
    for (const auto& [section, field] : customer)
      if (Chance(0.6)) TextSection(section, field);
    for (const QString& selected : {u"CUSTOM1 EFFICIENCY SELECTED"_s, u"CUSTOM2 EFFICIENCY SELECTED"_s})
      if (Chance(0.7)) Section(selected, IntText(0, 1));
    for (const QString& title : {u"CUSTOM1 TITLE"_s, u"CUSTOM2 TITLE"_s})
      if (Chance(0.7)) TextSection(title, {});
    for (const QString& curve :
         {u"OUTLET DAMPER EFFICIENCY"_s, u"INLET VANE EFFICIENCY"_s, u"THROTTLING VALVE EFFICIENCY"_s,
          u"CUSTOM1 EFFICIENCY"_s, u"CUSTOM2 EFFICIENCY"_s})
      if (Chance(0.6)) Section(curve, List([this](int) { return Number(0, 1, 4, true); }, true));

    // A single-system file has one block, and 1 in 5 of the files without dimension have none. A
    // multi file mostly has up to six. With maxSystems 12, 85% of multi files have 1 to 6 blocks
    // and 15% have 1 to 12.
    int blocks = 1;
    if (multi)
      blocks = Chance(0.85) ? Int(1, std::min(6, m_maxSystems)) : Int(1, m_maxSystems);
    else if (noDimension && Chance(0.2))
      blocks = 0;
    // Each block that writes UNM overwrites this, so the last one written is recorded. If no block
    // writes it, the recorded name is empty.
    QString utilityName;
    for (int b = 0; b < blocks; ++b) SystemBlock(utilityName);
    m_file.FieldTexts[u"UtilityName"_s] = utilityName;
  }

  // Ten fields; the first never empty, the others now and then empty.
  QString List(const std::function<QString(int)>& field, bool onlyTheLastMayBeEmpty) {
    QStringList fields;
    for (int i = 0; i < 10; ++i) {
      // Field 0 is never empty. Any later field may be empty in 1 of 5 cases, or only field 9 when
      // onlyTheLastMayBeEmpty is set.
      const bool empty = i > 0 && (onlyTheLastMayBeEmpty ? i == 9 : true) && Chance(0.2);
      fields << (empty ? QString() : field(i));
    }
    return fields.join(u',');
  }

  // A list item's value: ten fields, any of the last nine empty now and then, and ";".
  QString ListItem(const std::function<QString(int)>& field) { return List(field, false) + u';'; }

  void Item(QString key, const QString& value) {
    // Items are collected rather than written so that the block can be shuffled. Keys are lower
    // case in 1 of 10, and two leading blanks appear in 1 of 20.
    if (Chance(0.1)) key = key.toLower();
    m_items << (Chance(0.05) ? u"  "_s : QString()) + key + u'=' + value;
  }

  void SystemBlock(QString& utilityName) {
    // m_items is a member, so it is cleared for each block.
    m_items.clear();
    // Decides HSL and which hours items are likely to be present.
    const bool perYear = Chance(0.5);
    const auto maybe = [this](double p, const QString& key, const std::function<QString()>& value) {
      if (Chance(p)) Item(key, value());
    };
    QString name;
    QString catalog;
    // The name is only assigned when APP is written, and then it is empty in 1 of 10. A block
    // without APP records an empty name.
    maybe(0.8, u"APP"_s, [&] { return name = Chance(0.1) ? QString() : Text(true); });
    // In 1 of 10 cases a non-numeric value is written.
    maybe(0.7, u"ATP"_s, [&] { return Chance(0.1) ? u"abc"_s : IntText(0, 2); });
    maybe(0.7, u"ASC"_s, [&] { return IntText(0, 1); });
    maybe(0.7, u"ASD"_s, [&] { return IntText(0, 1); });
    maybe(0.7, u"BYR"_s, [&] { return IntText(0, 1); });
    maybe(0.6, u"CAT"_s, [&] { return catalog = Text(true); });
    maybe(0.8, u"INC"_s, [&] { return Number(0, 1000000, 2); });
    maybe(0.8, u"DME"_s, [&] { return Number(50, 100, 3); });
    maybe(0.8, u"SPR"_s, [&] { return Number(0, 1000000, 2); });
    maybe(0.7, u"PRS"_s, [&] { return ListItem([this](int) { return IntText(0, 1); }); });
    maybe(0.7, u"MHR"_s, [&] { return Number(-50, 1000, 2); });
    maybe(0.7, u"FTC"_s, [&] { return ListItem([this](int) { return IntText(0, 100); }); });
    maybe(0.7, u"FPL"_s,
          [&] { return ListItem([this](int) { return Text(true).remove(u',').remove(u';'); }); });
    maybe(0.7, u"DTC"_s,
          [&] { return ListItem([this](int i) { return i == 0 ? IntText(0, 100) : u"0"_s; }); });
    maybe(0.7, u"FLW"_s, [&] { return IntText(0, 4); });
    maybe(0.7, u"CHU"_s, [&] { return IntText(0, 1); });
    // Older-type files get MEF between 0.5 and 1, current files between 50 and 100.
    maybe(0.85, u"MEF"_s, [&] { return m_olderType ? Number(0.5, 1, 4) : Number(50, 100, 3); });
    maybe(0.7, u"MEL"_s, [&] { return Number(0, 5, 2); });
    maybe(0.7, u"MFL"_s, [&] { return Number(-10, 2000, 1); });
    maybe(0.7, u"MNR"_s, [&] { return Number(0, 10, 1); });
    maybe(0.85, u"MHP"_s, [&] { return Number(0.2, 5000, 2); });
    maybe(0.7, u"MPR"_s, [&] { return Number(0, 1000000, 2); });
    maybe(0.7, u"MRM"_s, [&] { return IntText(0, 3600); });
    maybe(0.7, u"MVL"_s, [&] { return IntText(0, 2); });
    // Mostly 1 to 10 systems, but 1 in 5 draws from 0 to 250.
    maybe(0.7, u"NSY"_s, [&] { return Chance(0.8) ? IntText(1, 10) : IntText(0, 250); });
    // The items of the hours mode a system does not use are often left out.
    maybe(perYear ? 0.3 : 0.9, u"DPW"_s, [&] { return IntText(1, 7); });
    maybe(perYear ? 0.3 : 0.9, u"HPD"_s, [&] { return IntText(1, 24); });
    maybe(perYear ? 0.9 : 0.3, u"HPY"_s, [&] { return IntText(0, 8760); });
    maybe(0.9, u"HSL"_s, [&] { return perYear ? u"1"_s : u"0"_s; });
    maybe(perYear ? 0.3 : 0.9, u"WPY"_s, [&] { return IntText(1, 52); });
    maybe(0.6, u"ART"_s, [&] { return Number(-1, 10, 3); });
    maybe(0.6, u"DCH"_s, [&] { return Number(0, 100, 2); });
    maybe(0.6, u"DMR"_s, [&] { return Number(0, 100, 2); });
    // In older files URB and UMR, URI and UMI trade places: the same ranges serve both.
    maybe(0.6, u"URB"_s, [&] { return Number(0, 9999, 1); });
    maybe(0.6, u"URI"_s, [&] { return IntText(0, 1); });
    maybe(0.7, u"UMR"_s, [&] { return Number(0, 9999, 2); });
    maybe(0.7, u"UMI"_s, [&] { return IntText(0, 1); });
    maybe(0.7, u"URP"_s, [&] { return IntText(0, 1); });
    maybe(0.7, u"UNM"_s, [&] { return utilityName = Chance(0.1) ? QString() : Text(true); });
    maybe(0.85, u"URT"_s, [&] { return Number(0, 10, 4); });
    if (Chance(0.1)) Item(u"MHP"_s, QString());  // an empty number is ignored
    // The shuffle draws from m_random, so the order still follows from the seed.
    if (Chance(0.2)) std::shuffle(m_items.begin(), m_items.end(), m_random);

    Header(u"SYSTEM ITEM START"_s);
    for (const QString& item : m_items) Line(item);
    Header(u"SYSTEM ITEM END"_s);
    // A blank line after half the blocks.
    if (Chance(0.5)) Line({});
    // One entry per block, empty when the item is absent, so index i matches the i-th system the
    // reader returns.
    m_file.SystemNames << name;
    m_file.CatalogNumbers << catalog;
  }

  // The older variant with the parameter section: one system without block markers.
  void ParameterSectionFile() {
    m_file.Variant = u"parameter section"_s;
    Section(u"POWER"_s, Chance(0.5) ? u"HP"_s : u"KW"_s);
    Section(u"CURRENCY MODE"_s, IntText(0, 3));
    if (Chance(0.7))
      Section(u"APPLICATION"_s, QStringList{u"FAN"_s, u"pump"_s, u"Cooling Tower"_s}[Int(0, 2)]);
    Header(u"INFO"_s);
    // Twelve INFO lines in a fixed order. The last two are written but not checked.
    const QString fields[] = {
        u"ContactFor"_s, u"TitleFor"_s, u"CompanyFor"_s, u"AddressFor"_s,  u"ZipFor"_s, u"CountryFor"_s,
        u"TelFor"_s,     u"FaxFor"_s,   u"EmailFor"_s,   u"ProjectName"_s, {},          {}};
    for (const QString& field : fields) {
      // In 15 of 100 cases a line is left empty, and the empty text is what the wizard must show.
      const QString text = Chance(0.15) ? QString() : Text(false);
      Line(text);
      if (!field.isEmpty()) m_file.FieldTexts[field] = text;
    }
    Header(u"DATA ENERGY SAVER"_s);
    const auto parameter = [this](int number, const QString& value) {
      // Each parameter line is left out in 3 of 10 cases. Its value has already been drawn as an
      // argument, so the sequence of draws stays the same.
      if (Chance(0.3)) return;
      // Example: parameter(5, "12.5") writes "P005=A1-05=12.5", sometimes with ";". "P005=A1-05="
      // is 11 characters, so a one-character value always takes the ';' to reach 13.
      Line(u"P%1=A1-%2=%3%4"_s.arg(number, 3, 10, QChar(u'0'))
               .arg(number % 100, 2, 10, QChar(u'0'))
               .arg(value, value.size() == 1 || Chance(0.5) ? u";"_s : QString()));  // 13 characters at least
    };
    parameter(1, IntText(1, 24));
    parameter(2, IntText(1, 7));
    parameter(3, IntText(1, 52));
    parameter(4, Number(0, 10, 3, true));
    parameter(5, Number(0.2, 5000, 1, true));
    parameter(6, Number(50, 100, 2, true));
    parameter(7, Number(50, 100, 1, true));
    parameter(8, Number(0, 9999, 1, true));
    parameter(9, Number(0, 1000000, 0, true));
    for (int n = 10; n <= 19; ++n) parameter(n, IntText(0, 100));
    parameter(20, Number(50, 100, 1, true));
    for (int n = 21; n <= 70; ++n) parameter(n, Number(0, 1, 4, true));
    parameter(71, IntText(0, 1));
    parameter(72, IntText(0, 1));
    parameter(73, IntText(0, 1));
    parameter(74, Number(0, 3, 3, true));
    parameter(75, IntText(0, 9));
    for (int n = 76; n <= 78; ++n) parameter(n, Number(0, 3, 3, true));
    // This variant has one system, with no name, catalog number or utility name.
    m_file.FieldTexts[u"UtilityName"_s] = QString();
    m_file.SystemNames << QString();
    m_file.CatalogNumbers << QString();
  }

  // The only source of randomness.
  std::mt19937_64 m_random;
  int m_maxSystems;
  bool m_olderType = false;
  // Chosen once per file, so every line of a file ends alike.
  QString m_eol;
  QString m_text;
  QStringList m_items;
  // The result being built; Generate returns a copy of it.
  TRandomProjectFile m_file;
};

}  // namespace

// A fresh generator for each call, so each file depends only on seed and maxSystems.
TRandomProjectFile RandomProjectFile(std::uint64_t seed, int maxSystems) {
  return TGenerator(seed, maxSystems).Generate();
}
