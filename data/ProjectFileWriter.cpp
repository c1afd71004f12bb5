#include "data/ProjectFileWriter.h"

#include "data/ProjectDocument.h"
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
  const QString text = FormatSlotValue(slot, true, value);
  if (readsBack(text) || !std::isfinite(stored)) return text;
  for (int decimals = SlotDecimals(slot) + 1; decimals <= 9; ++decimals) {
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
// A value the document may leave unset (a document read from a file) in its slot's format.
QString OptionalNumber(int slot, const std::optional<double>& value) {
  return Number(slot, value.value_or(0));
}

// One efficiency curve: its ten points in the format of the curve's slots.
QString CurveList(int firstSlot, const std::array<double, 10>& points) {
  QStringList values;
  for (int point = 0; point < SlotPointCount; ++point) values << Number(firstSlot + point, points[point]);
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
  return {field.Key, Number(slot, value), false, FormatSlotValue(slot, true, value)};
}
// The item of a slot-mapped field with the project's value (Step 2's).
TItem ProjectItem(TSlot slot, double value) {
  return {SystemSlotField(slot).Key, Number(slot, value)};
}

// The items of a system block, in writing order.
QList<TItem> SystemItems(const TEnergySystem& s, const TProjectDocument& document) {
  const TCustomerInfo& project = document.Customer;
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
      {u"CHU", Integer(project.Kw_Kva)},
      SlotItem(s, SlotMotorEfficiency),
      SlotItem(s, SlotEfficiencyLostPerRewind),
      SlotItem(s, SlotMotorFla),
      SlotItem(s, SlotTimesRewound),
      SlotItem(s, SlotMotorPower),
      // A kW project keeps the kW as typed beside the HP; its presence also tells the reader
      // that the file was written with exact values, not as earlier versions wrote it.
      {u"MKW", document.PowerInKw.value_or(false) ? Number(SlotMotorPower, s.Mtr_Kw()) : QString()},
      SlotItem(s, SlotMotorPrice),
      SlotItem(s, SlotMotorRpm),
      {u"MVL", Integer(s.Voltage())},
      SlotItem(s, SlotNumberOfSystems),
      SlotItem(s, SlotDaysPerWeek),
      SlotItem(s, SlotHoursPerDay),
      SlotItem(s, SlotHoursPerYear),
      {u"HSL", Integer(s.HoursSelect())},
      SlotItem(s, SlotWeeksPerYear),
      ProjectItem(SlotAlternateRate, project.Alternate_Rate),
      ProjectItem(SlotDemandCharge, project.Demand_Charge),
      SlotItem(s, SlotDemandRebate),
      ProjectItem(SlotUtilityRebate, project.Utility_Rebate),
      {u"URI", project.Utility_IncentiveRebateInterval == 0 ? u"0"_s : u"1"_s},
      SlotItem(s, SlotMotorPowerRebate),
      {u"UMI", Integer(s.Utility_MotorPowerRebateInterval())},
      {u"URP", Integer(s.Utility_MotorPowerRebatePer())},
      {u"UNM", project.Utility_Name},
      ProjectItem(SlotUtilityRate, project.Utility_Rate),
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

}  // namespace

QByteArray ProjectDocumentContent(const TProjectDocument& document) {
  const TCustomerInfo& c = document.Customer;
  TProjectFileText out;
  out.Section(u"FILE INFO", {});
  out.Line(u"FILE TYPE  : WATTLORE FILE 2.1.0.2"_s);
  out.Line(u"DATE       : "_s + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  if (const QStringList lifeCycle = LifeCycleSectionLines(document.LifeCycle); !lifeCycle.isEmpty()) {
    out.Line(u'[' + LifeCycleSectionName.toString() + u']');
    for (const QString& line : lifeCycle) out.Line(line);
  }
  out.Section(u"PROJECT", c.Project);
  out.Section(u"POWER", document.PowerInKw.value_or(false) ? u"KW"_s : u"HP"_s);
  out.Section(u"CURRENCY MODE", Integer(document.CurrencyMode.value_or(1)));
  out.Section(u"CUSTOM CURRENCY", document.CustomCurrency.value_or(QString()));
  out.Section(u"DIMENSION MODE", Flag(document.MetricUnits.value_or(false)));
  out.Section(u"CARBON FOOTPRINT MODE", Integer(document.Co2Source.value_or(0)));
  out.Section(u"CARBON FOOTPRINT TITLE", document.Co2Title.value_or(QString()));
  out.Section(u"CFP01", OptionalNumber(SlotCarbonFactor1, document.Co2Factors[1]));
  out.Section(u"CFP02", OptionalNumber(SlotCarbonFactor2, document.Co2Factors[2]));
  out.Section(u"CFP03", OptionalNumber(SlotCarbonFactor3, document.Co2Factors[3]));
  out.Section(u"CFPC1", OptionalNumber(SlotCarbonFactor, document.Co2Factors[0]));
  out.Section(u"DRIVE EFFICIENCY", OptionalNumber(SlotDriveEfficiency, document.DriveEfficiency));
  out.Section(u"PROJECT-TYPE", c.Project_Type == 1 ? u"1"_s : u"0"_s);
  out.Section(u"CONTACT", c.Contact);
  out.Section(u"COMPANY", c.Company);
  out.Section(u"TITLE", c.Title);
  out.Section(u"ADDRESS", c.Address);
  out.Section(u"CITY", c.City);
  out.Section(u"STATE", c.State);
  out.Section(u"ZIP", c.Zip);
  out.Section(u"COUNTRY", c.Country);
  out.Section(u"TEL-AREA", c.Tel_Area);
  out.Section(u"TELNUM", c.Tel_Num);
  out.Section(u"FAXNUM", c.Fax_Num);
  out.Section(u"EMAIL", c.E_Mail);
  out.Section(u"CUSTOM1 EFFICIENCY SELECTED", Flag(document.Custom1Selected.value_or(false)));
  out.Section(u"CUSTOM2 EFFICIENCY SELECTED", Flag(document.Custom2Selected.value_or(false)));
  // An empty title shows as the curve's name; written as that, since an empty section
  // would leave the title of the program's settings in force when the file is opened.
  const auto title = [](const std::optional<QString>& text, const QString& name) {
    return text.value_or(QString()).isEmpty() ? name : *text;
  };
  out.Section(u"CUSTOM1 TITLE", title(document.Custom1Title, u"Custom 1"_s));
  out.Section(u"CUSTOM2 TITLE", title(document.Custom2Title, u"Custom 2"_s));
  const auto curve = [&document](std::size_t index, int firstSlot) {
    return CurveList(firstSlot, document.Curves[index].value_or(std::array<double, 10>{}));
  };
  out.Section(u"OUTLET DAMPER EFFICIENCY", curve(0, SlotOutletDamperCurveFirst));
  out.Section(u"INLET VANE EFFICIENCY", curve(1, SlotInletVaneCurveFirst));
  out.Section(u"THROTTLING VALVE EFFICIENCY", curve(2, SlotThrottlingValveCurveFirst));
  out.Section(u"CUSTOM1 EFFICIENCY", curve(3, SlotCustom1CurveFirst));
  out.Section(u"CUSTOM2 EFFICIENCY", curve(4, SlotCustom2CurveFirst));

  TEnergySystem newSystem;
  bool created = false;
  newSystem.Create(created);
  ResetSystemToDefaults(&newSystem);
  const QList<TItem> defaults = SystemItems(newSystem, document);
  for (const auto& system : document.Systems)
    WriteSystem(out, *system, SystemItems(*system, document), defaults);
  return ToWindows1252(out.Text());
}

QByteArray Project_File_Content(TProjectWizardFields& Fields) {
  return ProjectDocumentContent(ProjectDocumentInMemory(Fields));
}

bool Write_Project_File(const QString& FileName, TProjectWizardFields& Fields, QString* Error) {
  const TSafeWriteResult result = WriteFileSafely(FileName, Project_File_Content(Fields));
  if (Error) *Error = result.Error;
  return !ShowFileError(!result.Ok);
}
