// The item lines of a system block and the parameter lines of the older variant's
// DATA ENERGY SAVER section: their checks, error labels and where their values go.
#include "data/ProjectFileReader.h"
#include "data/ProjectFileReaderState.h"
#include "data/SystemSlotField.h"
#include "model/EnergyHelper.h"
#include "model/EnergySystem.h"

#include <QHash>
#include <QStringTokenizer>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The older variant stored the motor efficiency as a fraction.
constexpr double kOlderTypeEfficiencyScale = 100;
// The lower limit of a number that is only validated: a negative number passes.
constexpr double kNoMinimum = -std::numeric_limits<double>::infinity();
// The motor power's maximum (5000 HP) in kW, rounded up so that its conversion passes.
constexpr double kMaximumKilowatts = 3729;

}  // namespace

struct TProjectItemRules {
  enum class TKind { Text, Integer, Number, List };
  using TApply = void (*)(TProjectFileReader& reader, QStringView value);

  struct TRule {
    const char16_t* Key;
    TKind Kind;
    // The range of the value: for a value applied to the calculation the range of its
    // input in the editor; for a list, the range of its first field.
    double Minimum;
    double Maximum;
    const char16_t* Label;
    // Null: a field of the system field table that is applied when read goes in through
    // the table; any other value is only validated in this edition.
    TApply Apply;
    double OlderTypeScale = 1;  // the value is checked and applied times this in older files
    // A system saved before this value was entered holds 0 for it; that 0 is accepted, and the
    // system opens as incomplete.
    bool ZeroWhenNotEntered = false;
  };

  static TEnergySystem& S(TProjectFileReader& r) { return *r.m_system; }
  static double Scale(const TProjectFileReader& r, const TRule& rule) {
    return r.m_olderFileType ? rule.OlderTypeScale : 1;
  }
  static float F(QStringView v) { return static_cast<float>(TProjectFileReader::Number(v)); }
  static std::int32_t I(QStringView v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(TProjectFileReader::Integer(v), INT32_MIN, INT32_MAX));
  }
  static std::uint16_t W(QStringView v) {
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(TProjectFileReader::Integer(v), 0, 65535));
  }
  static std::string T(QStringView v) { return v.toString().toStdString(); }

  static void App(TProjectFileReader& r, QStringView v) { S(r).SetApplication_Description(T(v)); }
  static void Cat(TProjectFileReader& r, QStringView v) { S(r).SetCatalog_Number(T(v)); }
  static void Chu(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Kw_Kva = I(v);
    S(r).SetKw_Kva(I(v));
  }
  static void Mef(TProjectFileReader& r, QStringView v) {
    // Scaled as read and only then made a 32-bit value, so an older file's 0.525 gives the
    // same 52.5 as a current file's 52.5.
    const double scale = r.m_olderFileType ? kOlderTypeEfficiencyScale : 1;
    const float efficiency = static_cast<float>(TProjectFileReader::Number(v) * scale);
    S(r).SetMtr_Eff(efficiency);
    if (S(r).Drive_MotorEfficiency() == 0) S(r).SetDrive_MotorEfficiency(efficiency);
  }
  // The kW that this program writes beside the HP of a kW project: the value typed, exactly.
  static void Mkw(TProjectFileReader& r, QStringView v) {
    if (!r.PowerInKw()) return;
    S(r).SetMtr_Kw(F(v));
    r.m_powerWrittenExactly = true;
  }
  static void Mhp(TProjectFileReader& r, QStringView v) {
    S(r).SetMtr_Hp(F(v));
    // Earlier versions wrote the HP with one decimal; this program writes the decimals a
    // value needs.
    const QStringView text = TProjectFileReader::TrimBlanks(v);
    const qsizetype point = text.indexOf(u'.');
    if (point >= 0 && text.size() - point - 1 > 1) r.m_powerWrittenExactly = true;
  }
  static void Hsl(TProjectFileReader& r, QStringView v) { S(r).SetHoursSelect(W(v)); }
  // Whether the new motor's price was typed over (the editor keeps the mark) and whether it
  // is searched for: kept, so a saved system reads back whole.
  static void Asc(TProjectFileReader& r, QStringView v) { S(r).SetAutoSearchChanged(W(v) != 0); }
  static void Asd(TProjectFileReader& r, QStringView v) { S(r).SetAutoSearchDrive(W(v) != 0); }
  // The captions of the ten flow points, as the writer joins them (every ";" removed first).
  static void Fpl(TProjectFileReader& r, QStringView v) {
    QString list = v.toString();
    list.remove(u';');
    int point = 1;
    for (const QStringView caption : QStringTokenizer(list, u','))
      if (point <= 10) S(r).SetFlow_PercentLabel(point++, caption.toString().toStdString());
  }
  static void Umr(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_MotorPowerRebate = F(v);
    S(r).SetUtility_MotorPowerRebate(F(v));
  }
  static void Umi(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_MotorPowerRebateInterval = W(v);
    S(r).SetUtility_MotorPowerRebateInterval(W(v));
  }
  static void Urp(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_MotorPowerRebatePer = I(v);
    S(r).SetUtility_MotorPowerRebatePer(I(v));
  }
  static void Unm(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_Name = v.toString();
    S(r).SetUtility_Name(T(v));
  }
  // The project's Step 2 values, written into every system's block: the last block's count
  // for the project. A negative amount, which the program never writes, counts as none.
  static float Amount(QStringView v) { return std::max(0.0f, F(v)); }
  static void Art(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Alternate_Rate = Amount(v);
    S(r).SetAlternate_Rate(Amount(v));
  }
  static void Dch(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Demand_Charge = Amount(v);
    S(r).SetDemand_Charge(Amount(v));
  }
  static void Dmr(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Demand_Rebate = Amount(v);
    S(r).SetDemand_Rebate(Amount(v));
  }
  static void Urb(TProjectFileReader& r, QStringView v) { r.m_document.Customer.Utility_Rebate = Amount(v); }
  static void Uri(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_IncentiveRebateInterval = W(v);
  }
  static void Urt(TProjectFileReader& r, QStringView v) {
    r.m_document.Customer.Utility_Rate = F(v);
    S(r).SetUtility_Rate(F(v));
  }

  static const TRule* Find(QStringView key) {
    using K = TKind;
    static const TRule rules[] = {
        {u"APP", K::Text, 0, 0, u"", App},
        {u"ATP", K::Integer, 0, 2, u"Application Type", nullptr},
        {u"ASC", K::Integer, 0, 1, u"Auto Search Changed", Asc},
        {u"ASD", K::Integer, 0, 1, u"Auto Search Drive", Asd},
        {u"BYR", K::Integer, 0, 1, u"Bypass Required", nullptr},
        {u"CAT", K::Text, 0, 0, u"", Cat},
        {u"INC", K::Number, 0, 1000000, u"Drive Installation Cost", nullptr},
        {u"DME", K::Number, 50, 100, u"Drive: Motor Efficiency", nullptr, 1, true},
        {u"SPR", K::Number, 0, 1000000, u"Drive: Price", nullptr},
        {u"PRS", K::List, 0, 1, u"Is Peak", nullptr},
        // The minimum head enters no result, but it is kept, so a saved system reads back whole.
        {u"MHR", K::Number, kNoMinimum, 1000, u"Minimum Head", nullptr},
        {u"FTC", K::List, 0, 100, u"Flow Percent", nullptr},
        {u"FPL", K::List, 0, 0, u"Flow Percent Label", Fpl},
        {u"DTC", K::List, 0, 100, u"Flow Time", nullptr},
        {u"FLW", K::Integer, 0, 4, u"Flow Type", nullptr},
        {u"CHU", K::Integer, 0, 1, u"kW/kVA", Chu},
        {u"MEF", K::Number, 50, 100, u"Motor Efficiency", Mef, kOlderTypeEfficiencyScale, true},
        {u"MEL", K::Number, 0, 5, u"Motor Efficiency Lost Per Rewind", nullptr},
        {u"MFL", K::Number, kNoMinimum, 2000, u"Motor: FLA", nullptr},
        {u"MNR", K::Number, 0, 10, u"Number of Times Rewound", nullptr},
        // 0 (not entered) gives no savings; earlier versions wrote a small kW motor as 0.1.
        {u"MHP", K::Number, 0, 5000, u"Motor: Power", Mhp},
        {u"MKW", K::Number, 0, kMaximumKilowatts, u"Motor: Power", Mkw},
        {u"MPR", K::Number, 0, 1000000, u"Motor Price", nullptr},
        {u"MRM", K::Integer, 0, 3600, u"Motor: RPM", nullptr},
        {u"MVL", K::Integer, 0, 2, u"Motor: Voltage", nullptr},
        {u"NSY", K::Integer, 0, 250, u"Number of Systems", nullptr},
        {u"DPW", K::Integer, 1, 7, u"Days per Week", nullptr},
        {u"HPD", K::Integer, 1, 24, u"Hours per Day", nullptr},
        {u"HPY", K::Integer, 0, 8760, u"Hours per Year", nullptr},
        {u"HSL", K::Integer, 0, 1, u"Hours Selection", Hsl},
        {u"WPY", K::Integer, 1, 52, u"Weeks per Year", nullptr},
        {u"ART", K::Number, kNoMinimum, 10, u"Utility Alternate Rate", Art},
        {u"DCH", K::Number, kNoMinimum, 100, u"Demand Charge", Dch},
        {u"DMR", K::Number, kNoMinimum, 100, u"Demand Charge Rebate", Dmr},
        {u"URB", K::Number, kNoMinimum, 99999, u"Incentive Rebate", Urb},
        {u"URI", K::Integer, 0, 1, u"Incentive Rebate Interval", Uri},
        {u"UMR", K::Number, 0, 9999, u"Motor Power Rebate", Umr},
        {u"UMI", K::Integer, 0, 1, u"Motor Power Rebate Interval", Umi},
        {u"URP", K::Integer, 0, 1, u"Motor Power Rebate Per", Urp},
        {u"UNM", K::Text, 0, 0, u"", Unm},
        {u"URT", K::Number, 0, 10, u"Utility Rate", Urt},
    };
    // Keys are three ASCII letters: one number each, whatever their case.
    const auto code = [](QStringView text) {
      std::uint32_t value = 0;
      for (const QChar c : text) value = value << 8 | (c.unicode() < 128 ? (c.unicode() & ~0x20u) : 0xFFu);
      return value;
    };
    static const QHash<std::uint32_t, const TRule*> byCode = [&] {
      QHash<std::uint32_t, const TRule*> table;
      for (const TRule& rule : rules) table.insert(code(QStringView(rule.Key)), &rule);
      return table;
    }();
    return key.size() == 3 ? byCode.value(code(key), nullptr) : nullptr;
  }

  // The system field that a rule without an own apply function goes into; null when none.
  static const TSystemSlotField* TableField(const TRule& rule) {
    if (rule.Apply) return nullptr;
    const TSystemSlotField* field = FindSystemSlotField(rule.Key);
    return field && field->AppliedWhenRead ? field : nullptr;
  }
  // Whether the value goes into the calculation (rather than being only validated).
  static bool Applies(const TRule& rule) { return rule.Apply || TableField(rule); }
  static void ApplyValue(TProjectFileReader& r, const TRule& rule, QStringView v) {
    if (rule.Apply)
      rule.Apply(r, v);
    else if (const TSystemSlotField* field = TableField(rule))
      field->Write(S(r), rule.Kind == TKind::Integer ? W(v) : F(v));
  }

  // Whether `value` passes the rule's check. Numbers and integers test both limits (a
  // number only validated has no lower one); a value applied to the calculation must also
  // be one its type holds. A list needs ten fields, and for some keys a first field within
  // the limits.
  static bool Passes(const TRule& rule, QStringView value, double scale) {
    switch (rule.Kind) {
      case TKind::Text:
        return true;
      case TKind::Number: {
        if (Applies(rule) && !TProjectFileReader::IsNumber(value)) return false;
        const double number = TProjectFileReader::Number(value) * scale;
        if (rule.ZeroWhenNotEntered && number == 0) return true;
        return number >= rule.Minimum && number <= rule.Maximum;
      }
      case TKind::Integer: {
        if (Applies(rule) && TProjectFileReader::IsOverflowingNumber(value)) return false;
        const std::int64_t number = TProjectFileReader::Integer(value);
        return number >= rule.Minimum && number <= rule.Maximum;
      }
      case TKind::List: {
        const std::optional<QString> field = TProjectFileReader::FirstListField(value);
        if (!field) return false;
        if (rule.Maximum == 0) return true;  // labels: any texts
        const std::int64_t first = TProjectFileReader::Integer(*field);
        return first >= rule.Minimum && first <= rule.Maximum;
      }
    }
    return false;
  }
};

bool IsAcceptedProjectItem(QStringView key, QStringView value) {
  const TProjectItemRules::TRule* rule = TProjectItemRules::Find(key);
  return rule == nullptr || TProjectItemRules::Passes(*rule, value, 1);
}

TProjectFileReader::TLineResult TProjectFileReader::HandleItem(QStringView trimmed, int lineNumber) {
  if (trimmed.size() < 4 || trimmed[3] != u'=') return TLineResult::Continue;
  QStringView key = trimmed.first(3);
  if (m_olderFileType) {
    // The older variant had the two rebates' keys the other way round.
    static const std::pair<QStringView, QStringView> swaps[] = {
        {u"URB", u"UMR"}, {u"URI", u"UMI"}, {u"UMR", u"URB"}, {u"UMI", u"URI"}};
    for (const auto& [from, to] : swaps)
      if (key.compare(from, Qt::CaseInsensitive) == 0) {
        key = to;
        break;
      }
  }
  const TProjectItemRules::TRule* rule = TProjectItemRules::Find(key);
  if (!rule) return HandleLoadItem(key, trimmed.mid(4), lineNumber);
  const QStringView value = trimmed.mid(4);
  const bool numeric =
      rule->Kind == TProjectItemRules::TKind::Number || rule->Kind == TProjectItemRules::TKind::Integer;
  if (numeric && TrimBlanks(value).isEmpty()) return TLineResult::Continue;
  if (!TProjectItemRules::Passes(*rule, value, TProjectItemRules::Scale(*this, *rule)))
    return Error(QString::fromUtf16(rule->Label), lineNumber);
  if (TProjectItemRules::Applies(*rule)) {
    TProjectItemRules::ApplyValue(*this, *rule, value);
    ++m_itemFieldCount;
  }
  return TLineResult::Continue;
}

TProjectFileReader::TLineResult TProjectFileReader::HandleDataEnergySaver(QStringView upper, int lineNumber) {
  // "P" + three digits + "=A1-" + two digits + "=" + the value up to the first ";".
  const auto isDigit = [&](qsizetype i) { return upper[i] >= u'0' && upper[i] <= u'9'; };
  bool valid = upper.size() >= 13 && upper[0] == u'P' && isDigit(1) && isDigit(2) && isDigit(3) &&
               upper[4] == u'=' && upper[5] == u'A' && upper[6] == u'1' && upper[7] == u'-' && isDigit(8) &&
               isDigit(9) && upper[10] == u'=';
  QStringView value;
  if (valid) {
    value = upper.mid(11);
    const qsizetype semicolon = value.indexOf(u';');
    if (semicolon >= 0) value = value.first(semicolon);
    valid = !value.isEmpty() && std::all_of(value.begin(), value.end(), [](QChar c) {
      return (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
    });
  }
  const int parameter = valid ? upper.mid(1, 3).toInt() : 0;
  if (!valid) return Error(u"Data Energy Saver"_s, lineNumber);
  if (const QString label = ApplyDataEnergySaverValue(parameter, value); !label.isEmpty())
    return Error(label, lineNumber);
  return TLineResult::Continue;
}

QString TProjectFileReader::ApplyDataEnergySaverValue(int parameter, QStringView value) {
  // Applied like the item or section of the same meaning, within the same range and with
  // the same message when out of it.
  const QString applied;
  const auto applyItem = [&](QStringView key) {
    const TProjectItemRules::TRule& rule = *TProjectItemRules::Find(key);
    if (!TProjectItemRules::Passes(rule, value, TProjectItemRules::Scale(*this, rule)))
      return QString::fromUtf16(rule.Label);
    TProjectItemRules::ApplyValue(*this, rule, value);
    ++m_itemFieldCount;
    return applied;
  };
  const auto factor = [&](int index) {
    if (!IsCo2Factor(value)) return u"CFP Ratio"_s;
    m_document.Co2Factors[static_cast<std::size_t>(index)] = Number(value);
    return applied;
  };
  const auto choice = [&](std::optional<bool>& selected) {
    if (value == u"0" || value == u"1") selected = value == u"1";
    return applied;
  };
  switch (parameter) {
    case 1:
      return applyItem(u"HPD");
    case 2:
      return applyItem(u"DPW");
    case 3:
      return applyItem(u"WPY");
    case 4:
      return applyItem(u"URT");
    case 5:
      return applyItem(u"MHP");
    case 6:
      return applyItem(u"MEF");
    case 7:
    case 20:
      m_document.DriveEfficiency = Number(value);
      return applied;
    case 8:
      return applyItem(u"UMR");
    case 9:
      return applyItem(u"SPR");
    case 71:
      return choice(m_document.Custom1Selected);
    case 72:
      return choice(m_document.Custom2Selected);
    case 73:
      return applyItem(u"UMI");
    case 74:
      return factor(0);
    case 75:
      return applied;
    case 76:
    case 77:
    case 78:
      return factor(parameter - 75);
    default:
      // 10..19 flow times and 21..70 curve points are read but not applied in this edition.
      if ((parameter >= 10 && parameter <= 19) || (parameter >= 21 && parameter <= 70)) return applied;
      return u"Data Energy Saver"_s;
  }
}
