// The name table of the report's fields.
#include "report/energy/EnergyReportValues.h"

#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EnergyReportLoadRows.h"
#include "report/energy/EnergyReportWizard.h"
#include "report/results/ResultFormat.h"
#include "report/results/ResultInputs.h"
#include "report/results/ResultPresenter.h"

#include <QHash>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using TValueFunction = std::function<QString(const TEnergyReportValues&)>;

// Flow point k (1..10) stands for the flow percentage 110 - 10 k (100 .. 10).
int FlowPercentOfPoint(int Point) {
  return 110 - 10 * Point;
}

const TEnergySystem* LoadedSystem(const TEnergyReportValues& Values) {
  const TProjectAnalysis* Project = ProjectAnalysis();
  return Project ? Project->SystemAnalysis(Values.System()) : nullptr;
}

bool HoursPerYear(const TEnergyReportValues& Values) {
  const TEnergySystem* System = LoadedSystem(Values);
  return System && System->HoursSelect() != 0;
}

QString EditText(const TEnergyReportValues& Values, int Slot) {
  return Values.Text(SlotEditName(Slot));
}

// The captions of the project-management items whose Field_/Label_ pairs copy the item's
// value label and caption label.
constexpr const char* ProjectItems[] = {"CataNumb",     "DrivInstCost",
                                        "DrivMotrEffc", "DrivPric",
                                        "MotrEffc",     "MotrEffcLostPerRwnd",
                                        "MotrFla",      "MotrNumbOfTimeRwnd",
                                        "MotrPowr",     "MotrPric",
                                        "MotrRpm",      "MotrVltg",
                                        "NumbOfSyst",   "UtilAltrRate",
                                        "UtilDmndChrg", "UtilDmndChrgRebt",
                                        "UtilInctRebt", "UtilMotrPowrRebt",
                                        "UtilRate"};

// A field: its value, and the result texts it reads.
struct TNameEntry {
  TValueFunction Function;
  QStringList Sources;
};

struct TNameTable {
  QHash<QString, TNameEntry> Entries;  // by lower-case name

  void Copy(const QString& Name, const QString& Source) {
    Entries.insert(Name.toLower(),
                   {[Source](const TEnergyReportValues& V) -> QString { return V.Text(Source); }, {Source}});
  }
  void Compute(const QString& Name, const QStringList& Sources, TValueFunction Function) {
    Entries.insert(Name.toLower(), {std::move(Function), Sources});
  }
};

void AddLabelCopies(TNameTable& T) {
  for (const QString& Name :
       {u"Application_Name"_s, u"Application_Name2"_s, u"Application_Name3"_s, u"Application_Name4"_s,
        u"Application_Name5"_s, u"Application_Name6"_s, u"System_Id01"_s})
    T.Copy(Name, u"SystemIdLabel"_s);
  T.Copy(u"Application_Field01"_s, u"SystemType"_s);
  T.Copy(u"System_Id02"_s, u"SystemType"_s);
  T.Copy(u"System_Id03"_s, u"FlowType"_s);
  T.Copy(u"Co2Label"_s, u"Co2LabelMain"_s);
  T.Copy(u"WeightLabel"_s, u"WeightLabelMain"_s);
  for (const char* Item : ProjectItems) {
    const QString Name = QString::fromLatin1(Item);
    T.Copy(u"Field_"_s + Name, u"lblStp3_ProjMgmt_%1_Valu"_s.arg(Name));
    T.Copy(u"Label_"_s + Name, u"lblStp3_ProjMgmt_"_s + Name);
  }
  T.Copy(u"Label_DrivData"_s, u"lblStp3_EditSyst_DrivData"_s);
  T.Copy(u"Label_DrivSele"_s, u"lblStp3_EditSyst_DrivSele"_s);
  T.Copy(u"Label_DriveSystem"_s, u"lblStp4_Over_CrbnFtpr_VariSpedDriv"_s);
  T.Copy(u"Label_PresentSystem"_s, u"lblStp4_Over_CrbnFtpr_FlowCtrl"_s);
  for (int K = 1; K <= 10; ++K)
    T.Copy(u"FlowPercentLabel%1_Value"_s.arg(K), u"lblStp3_ProjMgmt_FlowPercLabl%1_Valu"_s.arg(K));

  struct TPair {
    const char* Name;
    const char* Label;
  };
  static constexpr TPair Pairs[] = {
      {"Field_Savings01", "Opr_Hours"},
      {"Field_Savings02", "Present_Kw"},
      {"Field_Savings03", "Kw_System"},
      {"Field_SavingsTotal", "Kw_Saved"},
      {"Field_SavingsTotal01", "Tot_Opr_Hours"},
      {"Field_SavingsTotal02", "Tot_Present_Kw"},
      {"Field_SavingsTotal03", "Tot_Kw_System"},
      {"Field_SavingsTotalTotal", "Tot_Kw_Saved"},
      {"Field_EstimationSingle01", "Energy_Saved"},
      {"Field_EstimationSingle02", "Demand_Saved"},
      {"Field_EstimationSingle03", "Tot_Single"},
      {"Field_EstimationTotal01", "Tot_Energy_Saved"},
      {"Field_EstimationTotal02", "Tot_Demand_Saved"},
      {"Field_EstimationTotal03", "Tot_Multi"},
      {"Field_Single_Cfp01", "Present_Co2"},
      {"Field_Single_Cfp02", "Co2_System"},
      {"Field_Single_Cfp03", "Co2_Saved"},
      {"Field_Total_Cfp01", "Tot_Present_Co2"},
      {"Field_Total_Cfp02", "Tot_Co2_System"},
      {"Field_Total_Cfp03", "Tot_Co2_Saved"},
      {"Field_SimplePaybackTime", "PaybackLabel02"},
      {"Field_TotalPaybackY101", "Tot_Equipment_Cost"},
      {"Field_TotalPaybackY102", "Tot_Install_Cost"},
      {"Field_TotalPaybackY103", "Tot_Util_Rebate"},
      {"Field_TotalPaybackY104", "Tot_Energy_Saved_Year1"},
      {"Field_TotalPaybackY204", "Tot_Energy_Saved_Year2"},
      {"Field_TotalPaybackY304", "Tot_Energy_Saved_Year3"},
      {"Field_TotalPaybackY404", "Tot_Energy_Saved_Year4"},
      {"Field_TotalPaybackY504", "Tot_Energy_Saved_Year5"},
      {"Field_TotalPaybackYT01", "Tot_Equipment_Cost_5Years"},
      {"Field_TotalPaybackYT02", "Tot_Install_Cost_5Years"},
      {"Field_TotalPaybackYT03", "Tot_Util_Rebate_5Years"},
      {"Field_TotalPaybackYT04", "Tot_Energy_Saved_After_5Years"},
      {"Field_TotalPaybackTTotal01", "Net_Cash_Flow_Total_5Year"},
      {"PaybPerYear_Expn_FlowCtrl_Year1", "lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"},
      {"PaybPerYear_ExpnTotl_FlowCtrl_5YearSum", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"},
      {"PaybPerYear_ExpnTotl_FlowCtrl_Year1", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1"},
      {"Field_SavdUtilDmndChrg_Totl", "lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"},
  };
  for (const TPair& P : Pairs) T.Copy(QString::fromLatin1(P.Name), QString::fromLatin1(P.Label));
  for (int Year = 1; Year <= 5; ++Year) {
    T.Copy(u"Field_TotalPaybackTotal0%1"_s.arg(Year), u"Net_Cash_Flow_Year%1"_s.arg(Year));
    T.Copy(u"Field_SavdUtilDmndChrg_Yer%1"_s.arg(Year),
           u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer%1"_s.arg(Year));
  }
}

void AddConditionalValues(TNameTable& T) {
  for (int Year = 2; Year <= 5; ++Year) {
    // A rebate paid yearly shows in every year.
    const QString Label = u"Tot_Util_Rebate_Year%1"_s.arg(Year);
    T.Compute(u"Field_TotalPaybackY"_s + QString::number(Year) + u"03"_s, {Label},
              [Label](const TEnergyReportValues& V) -> QString {
                const TEnergySystem* System = LoadedSystem(V);
                return System && System->Utility_MotorPowerRebateInterval() == 0 ? V.Text(Label) : QString();
              });
  }
  const auto PumpOnly = [&T](const QString& Name, const QString& Label) {
    T.Compute(Name, {Label}, [Label](const TEnergyReportValues& V) -> QString {
      const TEnergySystem* System = LoadedSystem(V);
      return System && System->Application_Type() == 1 ? V.Text(Label) : QString();
    });
  };
  PumpOnly(u"Field_FlowMiniHead"_s, u"lblStp3_ProjMgmt_FlowMiniHead_Valu"_s);
  PumpOnly(u"Label_FlowMiniHead"_s, u"lblStp3_ProjMgmt_FlowMiniHead"_s);
}

// A system's load and efficiency bases; empty for a system that keeps the default.
void AddLoadValues(TNameTable& T) {
  for (const TEnergyReportLoadRow& Row : EnergyReportLoadRows()) {
    const QString Item = QString::fromLatin1(Row.Item);
    T.Compute(u"Label_"_s + Item, {}, [&Row](const TEnergyReportValues& V) -> QString {
      const TEnergySystem* System = LoadedSystem(V);
      return System && Row.Shown(*System) ? QString::fromLatin1(Row.Caption) : QString();
    });
    T.Compute(u"Field_"_s + Item, {}, [&Row](const TEnergyReportValues& V) -> QString {
      const TEnergySystem* System = LoadedSystem(V);
      return System && Row.Shown(*System) ? Row.Value(*System) : QString();
    });
  }
}

void AddDutyCycleValues(TNameTable& T) {
  for (int Point = 1; Point <= 10; ++Point) {
    const int Percent = FlowPercentOfPoint(Point);
    // "A": the point runs at the alternate (off-peak) rate.
    T.Compute(u"Field_Rate%1"_s.arg(Percent), {}, [Point](const TEnergyReportValues& V) -> QString {
      const TEnergySystem* System = LoadedSystem(V);
      return System && System->Flow_IsPeak(Point) ? u"A"_s : u"B"_s;
    });
    T.Compute(u"Field_TimeFlow%1"_s.arg(Percent), {SlotEditName(15 + Point)},
              [Point](const TEnergyReportValues& V) -> QString { return EditText(V, 15 + Point) + u" %"_s; });
    T.Compute(u"Field_Flow%1"_s.arg(Percent), {SlotEditName(25 + Point)},
              [Point](const TEnergyReportValues& V) -> QString { return EditText(V, 25 + Point) + u" %"_s; });
    T.Compute(u"Field_TimeHFlow%1"_s.arg(Percent), {}, [Point](const TEnergyReportValues& V) -> QString {
      const TEnergySystem* System = LoadedSystem(V);
      const double Time = System ? System->Flow_Time(Point) : 0.0;
      return FormatNumber(Time / 100.0 * V.YearlyHours(), 0);
    });
  }
}

void AddOperatingHours(TNameTable& T) {
  static constexpr int DaySlots[] = {1, 2, 3};
  static constexpr const char* DayUnits[] = {" Hours", " Days", " Weeks"};
  static constexpr const char* DayCaptions[] = {
      "lblStp3_ProjMgmt_HorsPerDayOrYear", "lblStp3_ProjMgmt_DaysPerWeek", "lblStp3_ProjMgmt_WeekPerYear"};
  for (int Row = 0; Row < 3; ++Row) {
    T.Compute(u"Field_Operation0%1"_s.arg(Row + 1), {SlotEditName(37), SlotEditName(DaySlots[Row])},
              [Row](const TEnergyReportValues& V) -> QString {
                if (HoursPerYear(V)) return Row == 0 ? QString(EditText(V, 37) + u" Hours"_s) : u" "_s;
                return EditText(V, DaySlots[Row]) + QString::fromLatin1(DayUnits[Row]);
              });
    const QString Caption = QString::fromLatin1(DayCaptions[Row]);
    T.Compute(u"Field_Opr_Label%1"_s.arg(Row + 1), {Caption},
              [Row, Caption](const TEnergyReportValues& V) -> QString {
                if (HoursPerYear(V) && Row > 0) return u" "_s;
                return V.Text(Caption);
              });
  }
  T.Compute(u"Field_TotalHours"_s, {SlotEditName(37)}, [](const TEnergyReportValues& V) -> QString {
    if (HoursPerYear(V)) return EditText(V, 37) + u" Hours"_s;
    return FormatNumber(V.YearlyHours(), 0) + u" Hours/Year"_s;
  });
  T.Compute(u"Field_TotHours_Label"_s, {},
            [](const TEnergyReportValues&) -> QString { return u"Total Hours:"_s; });
}

const TNameTable& NameTable() {
  static const TNameTable Table = [] {
    TNameTable T;
    AddLabelCopies(T);
    AddConditionalValues(T);
    AddLoadValues(T);
    AddDutyCycleValues(T);
    AddOperatingHours(T);
    return T;
  }();
  return Table;
}

}  // namespace

QString ReportFieldName(const QString& Name) {
  static const QString Prefix = u"ArrayDS."_s;
  if (!Name.startsWith(Prefix, Qt::CaseInsensitive)) return Name;
  QString Field = Name.mid(Prefix.size()).trimmed();
  if (Field.size() >= 2 && Field.startsWith(u'"') && Field.endsWith(u'"'))
    Field = Field.mid(1, Field.size() - 2);
  return Field;
}

QString TEnergyReportValues::Text(const QString& Name) const {
  return m_wizard.ResultPresenter().Texts().Text(Name);
}

double TEnergyReportValues::YearlyHours() const {
  const TEnergySystem* System = LoadedSystem(*this);
  if (!System) return 0;
  const double Hours = System->HoursSelect() != 0 ? double(System->Hours_PerYear())
                                                  : double(System->Hours_PerDay()) * System->Days_PerWeek() *
                                                        System->Weeks_PerYear();
  return Hours == 8736.0 ? 8760.0 : Hours;
}

QString TEnergyReportValues::Value(const QString& Name) const {
  const auto& Entries = NameTable().Entries;
  const auto It = Entries.constFind(ReportFieldName(Name).toLower());
  return It == Entries.cend() ? QString() : It->Function(*this);
}

QStringList EnergyReportFieldSources() {
  QStringList Sources;
  for (const TNameEntry& Entry : NameTable().Entries)
    for (const QString& Source : Entry.Sources)
      if (!Sources.contains(Source)) Sources << Source;
  return Sources;
}
