#include "data/ProjectFileWriter.h"

#include "data/ProjectFileLoadItems.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "data/SlotTable.h"
#include "data/SystemSlotField.h"
#include "data/Windows1252.h"
#include "files/SafeFileWrite.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "model/SystemAnalysis.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

class TProjectFileText {
 public:
  // "[NAME]", then the value on a line of its own when it is not empty.
  void Section(QStringView name, const QString& value) {
    Line(u'[' + name.toString() + u']');
    if (!value.isEmpty()) ValueLine(value);
  }
  // "[NAME]", an empty line, and the value with an empty line after it when not empty.
  void SectionWithBlankLine(QStringView name, const QString& value) {
    Line(u'[' + name.toString() + u']');
    Line({});
    if (!value.isEmpty()) {
      Line(value);
      Line({});
    }
  }
  void Item(QStringView key, const QString& value) {
    if (!value.isEmpty()) ValueLine(key.toString() + u'=' + value);
  }
  void Line(const QString& text) { m_text += text + u"\r\n"; }
  // A line that holds a value. Texts are written as they are, with two exceptions that
  // would change the file's shape: a line break (it would end the line early) and a
  // Ctrl-Z (it ends the file) become blanks, and a text that would read back as a section
  // header ("[PROJECT]") is written with round brackets instead of square ones.
  void ValueLine(const QString& text) {
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ').replace(QChar(0x1A), u' ');
    if (IsProjectSectionHeader(line)) line.replace(u'[', u'(').replace(u']', u')');
    Line(line);
  }
  const QString& Text() const { return m_text; }

 private:
  QString m_text;
};

// A value in its slot's file format; a value with more decimals than its slot shows gets
// as many as it needs to read back as the same 32-bit value, so a save changes no value.
QString Number(int slot, double value) {
  const float stored = static_cast<float>(value);
  const auto readsBack = [stored](const QString& text) {
    return static_cast<float>(TextToReal(text.toStdString(), NumberTextInvariant, 0.0)) == stored;
  };
  const QString text = Format_Slot_Value(slot, true, value);
  if (readsBack(text) || !std::isfinite(stored)) return text;
  for (int decimals = Slot_Decimals(slot) + 1; decimals <= 9; ++decimals) {
    const QString longer = QString::number(value, 'f', decimals);
    if (readsBack(longer)) return longer;
  }
  return QString::number(stored, 'g', 9);
}
QString Integer(std::int64_t value) {
  return QString::number(value);
}
QString Flag(bool value) {
  return value ? u"1"_s : u"0"_s;
}
QString Text(const std::string& value) {
  return QString::fromStdString(value);
}
// A wizard field's display text as a file number: 0 when it holds no number. A field that
// shows its slot's value gives that value whole, not rounded to the shown decimals.
QString FieldNumber(int slot, const QString& displayText) {
  if (displayText == Format_Slot_Current(slot)) return Number(slot, Slot_Value(slot));
  return Number(slot, Display_Text_To_Number(displayText, 0));
}

// The slot's current value in its file format.
QString SlotNumber(int slot) {
  return Number(slot, Slot_Value(slot));
}

QString CurveList(int firstSlot) {
  QStringList values;
  for (int slot = firstSlot; slot < firstSlot + SlotPointCount; ++slot) values << SlotNumber(slot);
  return values.join(u',');
}

template <typename Read>
QString PointList(Read read) {
  QStringList values;
  for (int point = 1; point <= 10; ++point) values << read(point);
  return values.join(u',');
}

struct TItem {
  QStringView Key;
  QString Value;
  bool List = false;     // written with a ";" after the value
  QString Rounded = {};  // a number: the value with its slot's decimals
};

// The item of a slot-mapped field with the system's value: a count as a whole number, any
// other value in its slot's file format.
TItem SlotItem(const TEnergySystem& s, TSlot slot) {
  const TSystemSlotField& field = SystemSlotField(slot);
  const double value = field.Read(s);
  if (field.Rounding == TSlotRounding::Count) return {field.Key, Integer(static_cast<std::int64_t>(value))};
  return {field.Key, Number(slot, value), false, Format_Slot_Value(slot, true, value)};
}
// The item of a slot-mapped field with the text of its wizard field.
TItem FieldItem(TSlot slot, const QString& displayText) {
  return {SystemSlotField(slot).Key, FieldNumber(slot, displayText)};
}

// The items of a system block, in writing order.
QList<TItem> SystemItems(const TEnergySystem& s, TProjectWizardFields& fields) {
  return {
      {u"APP", Text(s.Application_Description())},
      {u"ATP", Integer(s.Application_Type())},
      {u"ASC", Flag(s.AutoSearchChanged())},
      {u"ASD", Flag(s.AutoSearchDrive())},
      {u"BYR", Integer(s.Bypass_Required())},
      {u"CAT", Text(s.Catalog_Number())},
      SlotItem(s, SlotInstallationCost),
      SlotItem(s, SlotDriveMotorEfficiency),
      SlotItem(s, SlotDrivePrice),
      {u"PRS", PointList([&](int p) { return Flag(s.Flow_IsPeak(p)); }), true},
      SlotItem(s, SlotMinimumHead),
      {u"FTC", PointList([&](int p) { return Integer(s.Flow_Percent(p)); }), true},
      {u"FPL", PointList([&](int p) { return Text(s.Flow_PercentLabel(p)).remove(u','); }), true},
      {u"DTC", PointList([&](int p) { return Integer(s.Flow_Time(p)); }), true},
      {u"FLW", Integer(s.Flow_Control())},
      {u"CHU", Integer(fields.KvaKwIndex())},
      SlotItem(s, SlotMotorEfficiency),
      SlotItem(s, SlotEfficiencyLostPerRewind),
      SlotItem(s, SlotMotorFla),
      SlotItem(s, SlotTimesRewound),
      SlotItem(s, SlotMotorPower),
      // A kW project keeps the kW as typed beside the HP; its presence also tells the reader
      // that the file was written with exact values, not as earlier versions wrote it.
      {u"MKW", ProjectPowerKwSelected() ? Number(SlotMotorPower, s.Mtr_Kw()) : QString()},
      SlotItem(s, SlotMotorPrice),
      SlotItem(s, SlotMotorRpm),
      {u"MVL", Integer(s.Voltage())},
      SlotItem(s, SlotNumberOfSystems),
      SlotItem(s, SlotDaysPerWeek),
      SlotItem(s, SlotHoursPerDay),
      SlotItem(s, SlotHoursPerYear),
      {u"HSL", Integer(s.HoursSelect())},
      SlotItem(s, SlotWeeksPerYear),
      FieldItem(SlotAlternateRate, fields.AlternateRateText()),
      FieldItem(SlotDemandCharge, fields.DemandChargeText()),
      SlotItem(s, SlotDemandRebate),
      FieldItem(SlotUtilityRebate, fields.UtilityRebateText()),
      {u"URI", fields.IncentiveYearly() ? u"0"_s : u"1"_s},
      SlotItem(s, SlotMotorPowerRebate),
      {u"UMI", Integer(s.Utility_MotorPowerRebateInterval())},
      {u"URP", Integer(s.Utility_MotorPowerRebatePer())},
      {u"UNM", fields.UtilityName()},
      FieldItem(SlotUtilityRate, fields.UtilityRateText()),
  };
}

// One system block. `defaults` are the items of a new system: an item that still holds
// that default and that the reader would refuse (days per week 0 of a system counted in
// hours per year) is left out, so reading the block back gives the same system. The load and
// efficiency-basis items follow, each only when it differs from its default.
void WriteSystem(TProjectFileText& out, const TEnergySystem& system, const QList<TItem>& items,
                 const QList<TItem>& defaults) {
  out.Section(u"SYSTEM ITEM START", {});
  for (qsizetype i = 0; i < items.size(); ++i) {
    const TItem& item = items[i];
    QString value = item.List ? item.Value + u';' : item.Value;
    if (!IsAcceptedProjectItem(item.Key, value)) {
      if (item.Value == defaults[i].Value) continue;
      // A unit conversion can carry a value a hair past its limit (0.20999998 HP): with
      // its slot's decimals it is the limit again.
      if (!item.Rounded.isEmpty() && IsAcceptedProjectItem(item.Key, item.Rounded)) value = item.Rounded;
    }
    out.Item(item.Key, value);
  }
  for (const QString& line : Load_Item_Lines(system)) out.Line(line);
  out.SectionWithBlankLine(u"SYSTEM ITEM END", {});
}

// SystemOrder when it names each system 1..SystemCount once; otherwise index order, so a
// stale order can neither drop nor repeat a system.
QList<std::int32_t> WritingOrder() {
  const std::int32_t count = std::clamp(ProjectSession().SystemCount(), 0, MaxSystemCount);
  QList<std::int32_t> order = ProjectSession().SystemOrder.mid(0, count);
  QList<std::int32_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  bool valid = sorted.size() == count;
  for (std::int32_t i = 0; valid && i < count; ++i) valid = sorted[i] == i + 1;
  if (valid) return order;
  order.clear();
  for (std::int32_t i = 1; i <= count; ++i) order << i;
  return order;
}

}  // namespace

QByteArray Project_File_Content(TProjectWizardFields& Fields) {
  const TProjectAnalysis* project = ProjectAnalysis();
  TProjectFileText out;
  out.Section(u"FILE INFO", {});
  out.Line(u"FILE TYPE  : WATTLORE FILE 2.1.0.2"_s);
  out.Line(u"DATE       : "_s + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  if (const QStringList lifeCycle = LifeCycleSectionLines(ProjectLifeCycleInputs()); !lifeCycle.isEmpty()) {
    out.Line(u'[' + LifeCycleSectionName.toString() + u']');
    for (const QString& line : lifeCycle) out.Line(line);
  }
  out.Section(u"PROJECT", Fields.ProjectName());
  out.Section(u"POWER", project && project->Power_Kw_Selected() ? u"KW"_s : u"HP"_s);
  out.Section(u"CURRENCY MODE", Integer(ProjectSession().Settings.CurrencyMode));
  out.Section(u"CUSTOM CURRENCY", ProjectSession().Settings.CustomCurrency);
  out.Section(u"DIMENSION MODE", Flag(ProjectSession().Settings.MetricUnits));
  out.Section(u"CARBON FOOTPRINT MODE", Integer(project ? project->Carbon_Foot_Print_Selection() : 0));
  out.Section(u"CARBON FOOTPRINT TITLE", ProjectSession().Settings.CfpTitle);
  out.Section(u"CFP01", SlotNumber(SlotCarbonFactor1));
  out.Section(u"CFP02", SlotNumber(SlotCarbonFactor2));
  out.Section(u"CFP03", SlotNumber(SlotCarbonFactor3));
  out.Section(u"CFPC1", SlotNumber(SlotCarbonFactor));
  out.Section(u"DRIVE EFFICIENCY", SlotNumber(SlotDriveEfficiency));
  out.Section(u"PROJECT-TYPE", ProjectSession().Customer.Project_Type == 1 ? u"1"_s : u"0"_s);
  out.Section(u"CONTACT", Fields.ContactFor());
  out.Section(u"COMPANY", Fields.CompanyFor());
  out.Section(u"TITLE", Fields.TitleFor());
  out.Section(u"ADDRESS", Fields.AddressFor());
  out.Section(u"CITY", Fields.CityFor());
  out.Section(u"STATE", Fields.StateFor());
  out.Section(u"ZIP", Fields.ZipFor());
  out.Section(u"COUNTRY", Fields.CountryFor());
  out.Section(u"TEL-AREA", Fields.AreaCodeFor());
  out.Section(u"TELNUM", Fields.TelFor());
  out.Section(u"FAXNUM", Fields.FaxFor());
  out.Section(u"EMAIL", Fields.EmailFor());
  out.Section(u"CUSTOM1 EFFICIENCY SELECTED", Flag(ProjectSession().Settings.Custom1Selected));
  out.Section(u"CUSTOM2 EFFICIENCY SELECTED", Flag(ProjectSession().Settings.Custom2Selected));
  // An empty title shows as the curve's name; written as that, since an empty section
  // would leave the title of the program's settings in force when the file is opened.
  out.Section(u"CUSTOM1 TITLE", ProjectSession().Settings.Custom1Title.isEmpty()
                                    ? u"Custom 1"_s
                                    : ProjectSession().Settings.Custom1Title);
  out.Section(u"CUSTOM2 TITLE", ProjectSession().Settings.Custom2Title.isEmpty()
                                    ? u"Custom 2"_s
                                    : ProjectSession().Settings.Custom2Title);
  out.Section(u"OUTLET DAMPER EFFICIENCY", CurveList(SlotOutletDamperCurveFirst));
  out.Section(u"INLET VANE EFFICIENCY", CurveList(SlotInletVaneCurveFirst));
  out.Section(u"THROTTLING VALVE EFFICIENCY", CurveList(SlotThrottlingValveCurveFirst));
  out.Section(u"CUSTOM1 EFFICIENCY", CurveList(SlotCustom1CurveFirst));
  out.Section(u"CUSTOM2 EFFICIENCY", CurveList(SlotCustom2CurveFirst));

  Fields.RebuildSystemOrder();
  TEnergySystem newSystem;
  bool created = false;
  newSystem.Create(created);
  ResetSystemToDefaults(&newSystem);
  const QList<TItem> defaults = SystemItems(newSystem, Fields);
  if (project)
    for (const std::int32_t index : WritingOrder())
      if (const TEnergySystem* system = project->SystemAnalysis(index))
        WriteSystem(out, *system, SystemItems(*system, Fields), defaults);
  return ToWindows1252(out.Text());
}

bool Write_Project_File(const QString& FileName, TProjectWizardFields& Fields, QString* Error) {
  const TSafeWriteResult result = WriteFileSafely(FileName, Project_File_Content(Fields));
  if (Error) *Error = result.Error;
  return !ShowFileError(!result.Ok);
}
