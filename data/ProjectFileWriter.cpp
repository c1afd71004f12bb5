#include "ProjectFileWriter.h"

#include "CustomerInfo.h"
#include "ProjectFileLoadItems.h"
#include "ProjectGlobals.h"
#include "ProjectWizardFields.h"
#include "PrmTable.h"
#include "VornEnergyGlobals.h"
#include "VornEnergyHelper.h"
#include "VornEnergyProjectAnalysis.h"
#include "VornEnergySystemAnalysis.h"
#include "Windows1252.h"

#include <QDate>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

class TProjectFileText {
public:
  // "[NAME]", then the value on a line of its own when it is not empty.
  void Section(QStringView name, const QString& value) {
    Line(u'[' + name.toString() + u']');
    if (!value.isEmpty()) Line(value);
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
    if (!value.isEmpty()) Line(key.toString() + u'=' + value);
  }
  void ListItem(QStringView key, const QString& value) {
    if (!value.isEmpty()) Line(key.toString() + u'=' + value + u';');
  }
  void Line(const QString& text) {
    // A line break inside a value would end its line early and break the file's shape.
    QString line = text;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    m_text += line + u"\r\n";
  }
  const QString& Text() const { return m_text; }

private:
  QString m_text;
};

QString Number(int slot, double value) { return Format_Prm_Value(slot, true, value); }
QString Integer(std::int64_t value) { return QString::number(value); }
QString Flag(bool value) { return value ? u"1"_s : u"0"_s; }
QString Text(const std::string& value) { return QString::fromStdString(value); }
// A wizard field's display text as a file number: 0 when it holds no number.
QString FieldNumber(int slot, const QString& displayText) {
  return Number(slot, Display_Text_To_Number(displayText, 0));
}

QString CurveList(int firstSlot) {
  QStringList values;
  for (int slot = firstSlot; slot < firstSlot + 10; ++slot) values << Number(slot, Prm_Value(slot));
  return values.join(u',');
}

template <typename Read>
QString PointList(Read read) {
  QStringList values;
  for (int point = 1; point <= 10; ++point) values << read(point);
  return values.join(u',');
}

void WriteSystem(TProjectFileText& out, const TVornEnergySystem& s, TProjectWizardFields& fields) {
  out.Section(u"SYSTEM ITEM START", {});
  out.Item(u"APP", Text(s.Application_Description()));
  out.Item(u"ATP", Integer(s.Application_Type()));
  out.Item(u"ASC", Flag(s.AutoSearchChanged()));
  out.Item(u"ASD", Flag(s.AutoSearchDrive()));
  out.Item(u"BYR", Integer(s.Bypass_Required()));
  out.Item(u"CAT", Text(s.Catalog_Number()));
  out.Item(u"INC", Number(14, s.Installation_Cost()));
  out.Item(u"DME", Number(93, s.Drive_MotorEfficiency()));
  out.Item(u"SPR", Number(12, s.Drive_Sell_Price()));
  out.ListItem(u"PRS", PointList([&](int p) { return Flag(s.Flow_IsPeak(p)); }));
  out.Item(u"MHR", Number(36, s.Head()));
  out.ListItem(u"FTC", PointList([&](int p) { return Integer(s.Flow_Percent(p)); }));
  out.ListItem(u"FPL", PointList([&](int p) { return Text(s.Flow_PercentLabel(p)).remove(u','); }));
  out.ListItem(u"DTC", PointList([&](int p) { return Integer(s.Flow_Time(p)); }));
  out.Item(u"FLW", Integer(s.Flow_Control()));
  out.Item(u"CHU", Integer(fields.KvaKwIndex()));
  out.Item(u"MEF", Number(10, s.Mtr_Eff()));
  out.Item(u"MEL", Number(97, s.Motor_EfficiencyLostPerRewind()));
  out.Item(u"MFL", Number(9, s.Fla()));
  out.Item(u"MNR", Number(94, s.Motor_NumberOfTimesRewound()));
  out.Item(u"MHP", Number(8, s.Mtr_Hp()));
  out.Item(u"MPR", Number(95, s.Motor_Price()));
  out.Item(u"MRM", Number(96, s.Motor_Rpm()));
  out.Item(u"MVL", Integer(s.Voltage()));
  out.Item(u"NSY", Integer(s.Systems()));
  out.Item(u"DPW", Integer(s.Days_PerWeek()));
  out.Item(u"HPD", Integer(s.Hours_PerDay()));
  out.Item(u"HPY", Integer(s.Hours_PerYear()));
  out.Item(u"HSL", Integer(s.HoursSelect()));
  out.Item(u"WPY", Integer(s.Weeks_PerYear()));
  out.Item(u"ART", FieldNumber(5, fields.AlternateRateText()));
  out.Item(u"DCH", FieldNumber(6, fields.DemandChargeText()));
  out.Item(u"DMR", Number(13, s.Demand_Rebate()));
  out.Item(u"URB", FieldNumber(7, fields.UtilityRebateText()));
  out.Item(u"URI", fields.IncentiveYearly() ? u"0"_s : u"1"_s);
  out.Item(u"UMR", Number(92, s.Utility_MotorPowerRebate()));
  out.Item(u"UMI", Integer(s.Utility_MotorPowerRebateInterval()));
  out.Item(u"URP", Integer(s.Utility_MotorPowerRebatePer()));
  out.Item(u"UNM", fields.UtilityName());
  out.Item(u"URT", FieldNumber(4, fields.UtilityRateText()));
  for (const QString& line : Load_Item_Lines(s)) out.Line(line);
  out.SectionWithBlankLine(u"SYSTEM ITEM END", {});
}

// SystemOrder when it names each system 1..SystemCount once; otherwise index order, so a
// stale order can neither drop nor repeat a system.
QList<std::int32_t> WritingOrder() {
  const std::int32_t count = std::clamp(SystemCount(), 0, MaxSystemCount);
  QList<std::int32_t> order = SystemOrder.mid(0, count);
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
  const TVornEnergyProjectAnalysis* project = ProjectAnalysis();
  TProjectFileText out;
  out.Section(u"FILE INFO", {});
  out.Line(u"FILE TYPE  : WATTLORE FILE 2.1.0.2"_s);
  out.Line(u"DATE       : "_s + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
  out.Section(u"PROJECT", Fields.ProjectName());
  out.Section(u"POWER", project && project->Power_Kw_Selected() ? u"KW"_s : u"HP"_s);
  out.Section(u"CURRENCY MODE", Integer(CurrencyMode));
  out.Section(u"CUSTOM CURRENCY", CustomCurrency);
  out.Section(u"DIMENSION MODE", Flag(MetricUnits));
  out.Section(u"CARBON FOOTPRINT MODE", Integer(project ? project->Carbon_Foot_Print_Selection() : 0));
  out.Section(u"CARBON FOOTPRINT TITLE", CfpTitle);
  out.Section(u"CFP01", Number(39, Prm_Value(39)));
  out.Section(u"CFP02", Number(40, Prm_Value(40)));
  out.Section(u"CFP03", Number(41, Prm_Value(41)));
  out.Section(u"CFPC1", Number(38, Prm_Value(38)));
  out.Section(u"DRIVE EFFICIENCY", Number(11, Prm_Value(11)));
  out.Section(u"PROJECT-TYPE", CustomerInfo_Rec.Project_Type == 1 ? u"1"_s : u"0"_s);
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
  out.Section(u"CUSTOM1 EFFICIENCY SELECTED", Flag(Custom1Selected));
  out.Section(u"CUSTOM2 EFFICIENCY SELECTED", Flag(Custom2Selected));
  out.Section(u"CUSTOM1 TITLE", Custom1Title);
  out.Section(u"CUSTOM2 TITLE", Custom2Title);
  out.Section(u"OUTLET DAMPER EFFICIENCY", CurveList(42));
  out.Section(u"INLET VANE EFFICIENCY", CurveList(52));
  out.Section(u"THROTTLING VALVE EFFICIENCY", CurveList(62));
  out.Section(u"CUSTOM1 EFFICIENCY", CurveList(72));
  out.Section(u"CUSTOM2 EFFICIENCY", CurveList(82));

  Fields.RebuildSystemOrder();
  if (project)
    for (const std::int32_t index : WritingOrder())
      if (const TVornEnergySystem* system = project->SystemAnalysis(index)) WriteSystem(out, *system, Fields);
  return ToWindows1252(out.Text());
}

bool Write_Project_File(const QString& FileName, TProjectWizardFields& Fields) {
  const QByteArray content = Project_File_Content(Fields);
  QSaveFile file(FileName);
  if (!file.open(QIODevice::WriteOnly)) return !ShowFileError(true);
  if (file.write(content) != content.size()) {
    file.cancelWriting();
    file.commit();
    return !ShowFileError(true);
  }
  return !ShowFileError(!file.commit());
}
