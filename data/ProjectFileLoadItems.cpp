// The load and efficiency items of a system block: their checks, messages, where their values
// go, and their lines when writing.
#include "data/ProjectFileLoadItems.h"

#include "data/ProjectFileReaderState.h"
#include "model/EnergySystem.h"
#include "model/Shared.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The six items fall into three pairs, and each pair shares one parser and one range check in
// HandleLoadItem; Item then picks which setter receives the value.
enum class TLoadItem { Load, OldBasis, NewBasis, OldPoints, NewPoints, LossShare };

// Describes one accepted item key: the value kind, the inclusive limits a value must fall within,
// and the label that an error message names when it does not.
struct TLoadItemRule {
  const char16_t* Key;
  TLoadItem Item;
  double Minimum;
  double Maximum;
  const char16_t* Label;
};

// Every limit is inclusive. A basis accepts only 0, 1 or 2, each efficiency point must lie between
// 0 and 100, and load must lie between 1 and 150.
constexpr TLoadItemRule LoadItemRules[] = {
    {u"LDF", TLoadItem::Load, 1, 150, u"Motor: Load"},
    {u"OEB", TLoadItem::OldBasis, 0, 2, u"Motor Efficiency Basis"},
    {u"NEB", TLoadItem::NewBasis, 0, 2, u"Drive: Motor Efficiency Basis"},
    {u"OEP", TLoadItem::OldPoints, 0, 100, u"Motor Efficiency Points"},
    {u"NEP", TLoadItem::NewPoints, 0, 100, u"Drive: Motor Efficiency Points"},
    {u"LSK", TLoadItem::LossShare, 0, 100, u"Constant Loss Share"},
};

// Keys match without regard to case, so "ldf" finds the LDF rule; any other key gives null and
// HandleLoadItem lets the line pass.
const TLoadItemRule* FindLoadItem(QStringView key) {
  for (const TLoadItemRule& rule : LoadItemRules)
    if (key.compare(QStringView(rule.Key), Qt::CaseInsensitive) == 0) return &rule;
  return nullptr;
}

// The four efficiencies "e25,e50,e75,e100" (a trailing ";" allowed), each a number within the
// limits; nullopt otherwise.
std::optional<TEfficiencyPoints> ParsePoints(QStringView value, double minimum, double maximum) {
  QStringView text = TProjectFileReader::TrimBlanks(value);
  // Only one trailing ";" is dropped, so "90,91,92,93;;" keeps a ";" in its last field and that
  // field then fails to read.
  if (text.endsWith(u';')) text.chop(1);
  const QList<QStringView> fields = text.split(u',');
  // A missing or extra comma refuses the whole value, not just one field.
  if (fields.size() != EfficiencyPointCount) return std::nullopt;
  TEfficiencyPoints points{};
  for (qsizetype index = 0; index < fields.size(); ++index) {
    const std::string field = TProjectFileReader::TrimBlanks(fields[index]).toString().toStdString();
    // The NaN fallback makes a blank or unreadable field fail the check below instead of reading
    // as 0.
    const double number = TextToReal(field, NumberTextInvariant, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(number) || number < minimum || number > maximum) return std::nullopt;
    points[static_cast<std::size_t>(index)] = static_cast<float>(number);
  }
  return points;
}

// Percent values in the file: up to two decimals, without trailing zeros ("60", "62.5").
QString PercentText(float value) {
  // Trailing zeros are stripped after formatting, so "62.50" ends as "62.5" and "60.00" goes
  // through "60." to "60".
  QString text = QString::fromStdString(NumberToText(value, 0, 2, NumberTextInvariant));
  // Without this test a whole number such as "100" would lose its zeros and become "1".
  if (text.contains(u'.')) {
    while (text.endsWith(u'0')) text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
  }
  return text;
}

QString PointsText(const TEfficiencyPoints& points) {
  QStringList fields;
  for (const float point : points) fields << PercentText(point);
  // The fields are joined with "," and no trailing ";", which is the form ParsePoints reads back.
  return fields.join(u',');
}

}  // namespace

TProjectFileReader::TLineResult TProjectFileReader::HandleLoadItem(QStringView key, QStringView value,
                                                                   int lineNumber) {
  const TLoadItemRule* rule = FindLoadItem(key);
  // An unknown key is not an error here; the line is left alone and not counted.
  if (!rule) return TLineResult::Continue;
  // A blank value keeps the default that the system got when its item started, and it is not
  // counted.
  if (TrimBlanks(value).isEmpty()) return TLineResult::Continue;
  const QString label = QString::fromUtf16(rule->Label);
  TEnergySystem& system = *m_system;
  switch (rule->Item) {
    case TLoadItem::OldPoints:
    case TLoadItem::NewPoints: {
      const std::optional<TEfficiencyPoints> points = ParsePoints(value, rule->Minimum, rule->Maximum);
      // Error shows the message and stops the whole read.
      if (!points) return Error(label, lineNumber);
      if (rule->Item == TLoadItem::OldPoints)
        system.SetMotor_EfficiencyPoints(*points);
      else
        system.SetDrive_MotorEfficiencyPoints(*points);
      break;
    }
    case TLoadItem::OldBasis:
    case TLoadItem::NewBasis: {
      const std::int64_t basis = Integer(value);
      // The integer is compared against the double limits, so "3" fails and "2" passes.
      if (basis < rule->Minimum || basis > rule->Maximum) return Error(label, lineNumber);
      if (rule->Item == TLoadItem::OldBasis)
        system.SetMotor_EfficiencyBasis(static_cast<std::int32_t>(basis));
      else
        system.SetDrive_MotorEfficiencyBasis(static_cast<std::int32_t>(basis));
      break;
    }
    case TLoadItem::Load:
    case TLoadItem::LossShare: {
      // Unreadable text reads as 0, which the Load minimum of 1 refuses but the LossShare range
      // accepts.
      const double number = Number(value);
      if (number < rule->Minimum || number > rule->Maximum) return Error(label, lineNumber);
      if (rule->Item == TLoadItem::Load)
        system.SetMotor_LoadPercent(static_cast<float>(number));
      else
        system.SetMotor_ConstantLossShare(static_cast<float>(number));
      break;
    }
  }
  // Only accepted values are counted; HandleHeader checks the total when the item closes.
  ++m_itemFieldCount;
  return TLineResult::Continue;
}

// Lines come out in the order LDF, OEB, NEB, OEP, NEP, LSK, the same keys that HandleLoadItem
// reads.
QStringList Load_Item_Lines(const TEnergySystem& System) {
  QStringList lines;
  if (System.Motor_LoadPercent() != DefaultLoadPercent)
    lines << u"LDF="_s + PercentText(System.Motor_LoadPercent());
  if (System.Motor_EfficiencyBasis() != ebNameplate)
    lines << u"OEB="_s + QString::number(System.Motor_EfficiencyBasis());
  if (System.Drive_MotorEfficiencyBasis() != ebNameplate)
    lines << u"NEB="_s + QString::number(System.Drive_MotorEfficiencyBasis());
  // Value-initialized points count as not given and are never written.
  if (System.Motor_EfficiencyPoints() != TEfficiencyPoints{})
    lines << u"OEP="_s + PointsText(System.Motor_EfficiencyPoints());
  if (System.Drive_MotorEfficiencyPoints() != TEfficiencyPoints{})
    lines << u"NEP="_s + PointsText(System.Drive_MotorEfficiencyPoints());
  if (System.Motor_ConstantLossShare() != DefaultConstantLossShare)
    lines << u"LSK="_s + PercentText(System.Motor_ConstantLossShare());
  return lines;
}
