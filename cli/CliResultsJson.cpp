/*
 * Builds the JSON of the results command from the project analysis and the project session in
 * memory. Tables pair each JSON key with a reader. The macros stringize the member name as the
 * key, so a key always matches the member it reads. Values are laid out per flow-control
 * alternative, and within that per flow-percent point or per payback year. A system's inputs are
 * always written, while its values and life cycle are null when it is incomplete; the label texts
 * come from the result routine run for that system.
 */
#include "cli/CliResultsJson.h"
#include "cli/CliJsonNumber.h"

#include "report/results/ProjectResultRun.h"
#include "report/results/ResultSlots.h"

#include "cli/CliLifeCycleJson.h"
#include "data/IncompleteSystems.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/SystemTitle.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using TSystem = TSystemAnalysis;
using TProject = TProjectAnalysis;

// One number per flow-control alternative, from FlowControlLow to FlowControlHigh inclusive and in
// that order; `read` gets the alternative's number.
template <typename Read>
QJsonArray PerAlternative(Read read) {
  QJsonArray values;
  for (int alternative = FlowControlLow; alternative <= FlowControlHigh; ++alternative)
    values.append(JsonNumber(read(alternative)));
  return values;
}

// One row per alternative, and each row holds read(alternative, i) for i from 1 to count, so the
// indices are one-based. With a count of 0 every row is empty.
template <typename Read>
QJsonArray PerAlternativeAndIndex(Read read, int count) {
  QJsonArray rows;
  for (int alternative = FlowControlLow; alternative <= FlowControlHigh; ++alternative) {
    QJsonArray row;
    for (int i = 1; i <= count; ++i) row.append(JsonNumber(read(alternative, i)));
    rows.append(row);
  }
  return rows;
}

// #Name turns the member name into a string literal, and u"" ... ""_s joins it into a QString, so
// the key is the member's own name. The lambda captures nothing and so converts to the plain
// function pointer the tables hold.
#define VORN_PROJECT_ALTERNATIVE(Name)                                                                  \
  {                                                                                                     \
    u"" #Name ""_s, [](const TProject& p) { return PerAlternative([&p](int a) { return p.Name(a); }); } \
  }
// Per alternative, one value for each of PaybackYearCount payback years, indexed from 1.
#define VORN_PROJECT_COLUMN(Name)                                                                   \
  {                                                                                                 \
    u"" #Name ""_s, [](const TProject& p) {                                                         \
      return PerAlternativeAndIndex([&p](int a, int c) { return p.Name(a, c); }, PaybackYearCount); \
    }                                                                                               \
  }

// QJsonObject sorts its keys, so the order of this list does not change the output, and a
// duplicated name would keep only the last value inserted.
QJsonObject ProjectTotals(const TProject& project) {
  const std::vector<std::pair<QString, QJsonArray (*)(const TProject&)>> totals{
      VORN_PROJECT_ALTERNATIVE(FlowControl_Co2WeightPerYearTotal),
      VORN_PROJECT_ALTERNATIVE(FlowControl_OperatingPowerPerYearTotal),
      VORN_PROJECT_ALTERNATIVE(FlowControl_PaybackTime),
      VORN_PROJECT_ALTERNATIVE(FlowControl_SavedCo2WeightPerYearTotal),
      VORN_PROJECT_ALTERNATIVE(FlowControl_SavedCostPerYearTotal),
      VORN_PROJECT_ALTERNATIVE(FlowControl_SavedOperatingCostPerYearTotal),
      VORN_PROJECT_ALTERNATIVE(FlowControl_SavedOperatingPowerPerYearTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_CumulativePaybackTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_EquipmentCostTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_ExpensesTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_InstallationCostTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_PaybackTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_SavedCostTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_SavedOperatingCostTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_SavedUtilityDemandChargeTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_UtilityIncentiveTotal),
      VORN_PROJECT_COLUMN(PaybackPerYear_UtilityRebateTotal),
  };
  QJsonObject result;
  for (const auto& [name, read] : totals) result.insert(name, read(project));
  return result;
}

// The three input macros differ only in conversion: numbers pass through JsonNumber, std::string
// texts through fromStdString, and flags become JSON booleans.
#define VORN_INPUT(Name)                                                              \
  {                                                                                   \
    u"" #Name ""_s, [](const TSystem& s) { return QJsonValue(JsonNumber(s.Name())); } \
  }
#define VORN_TEXT_INPUT(Name)                                                                     \
  {                                                                                               \
    u"" #Name ""_s, [](const TSystem& s) { return QJsonValue(QString::fromStdString(s.Name())); } \
  }
#define VORN_FLAG_INPUT(Name)                                             \
  {                                                                       \
    u"" #Name ""_s, [](const TSystem& s) { return QJsonValue(s.Name()); } \
  }
// For each point p from FlowPercentLow to FlowPercentHigh, Convert maps the member's value to
// JSON. PointNumber, PointText and PointFlag give this macro one function per value type.
#define VORN_POINT_INPUT(Name, Convert)                                                          \
  {                                                                                              \
    u"" #Name ""_s, [](const TSystem& s) {                                                       \
      QJsonArray points;                                                                         \
      for (int p = FlowPercentLow; p <= FlowPercentHigh; ++p) points.append(Convert(s.Name(p))); \
      return QJsonValue(points);                                                                 \
    }                                                                                            \
  }

// The four measured efficiencies at 25, 50, 75 and 100 % load.
#define VORN_EFFICIENCY_POINTS(Name)                                       \
  {                                                                        \
    u"" #Name ""_s, [](const TSystem& s) {                                 \
      QJsonArray points;                                                   \
      for (const float point : s.Name()) points.append(JsonNumber(point)); \
      return QJsonValue(points);                                           \
    }                                                                      \
  }

QJsonValue PointNumber(double value) {
  return JsonNumber(value);
}
QJsonValue PointText(const std::string& value) {
  return QString::fromStdString(value);
}
QJsonValue PointFlag(bool value) {
  return value;
}

// Inputs are written for every system, complete or not. Motor_Power is the one key not named after
// its member: it reads MotorPowerIn in the project's selected power unit.
QJsonObject SystemInputs(const TSystem& system) {
  const std::vector<std::pair<QString, QJsonValue (*)(const TSystem&)>> inputs{
      VORN_INPUT(Alternate_Rate),
      VORN_TEXT_INPUT(Application_Description),
      VORN_INPUT(Application_Type),
      VORN_FLAG_INPUT(AutoSearchChanged),
      VORN_FLAG_INPUT(AutoSearchDrive),
      VORN_INPUT(Bypass_Required),
      VORN_TEXT_INPUT(Catalog_Number),
      VORN_INPUT(Days_PerWeek),
      VORN_INPUT(Demand_Charge),
      VORN_INPUT(Demand_Rebate),
      VORN_INPUT(Drive_MotorEfficiency),
      VORN_INPUT(Drive_Sell_Price),
      VORN_INPUT(Fla),
      VORN_INPUT(Flow_Control),
      VORN_FLAG_INPUT(Flow_IsAcrossTheLine),
      VORN_INPUT(Head),
      VORN_INPUT(Hours_PerDay),
      VORN_INPUT(Hours_PerYear),
      VORN_INPUT(HoursSelect),
      VORN_INPUT(Installation_Cost),
      VORN_INPUT(Kw_Kva),
      VORN_INPUT(Motor_EfficiencyLostPerRewind),
      VORN_INPUT(Motor_NumberOfTimesRewound),
      VORN_INPUT(Motor_Price),
      VORN_INPUT(Motor_Rpm),
      VORN_INPUT(Mtr_Eff),
      VORN_INPUT(Mtr_Hp),
      VORN_INPUT(Mtr_Kw),
      {u"Motor_Power"_s,
       [](const TSystem& s) { return QJsonValue(JsonNumber(s.MotorPowerIn(ProjectPowerKwSelected()))); }},
      VORN_INPUT(Systems),
      VORN_INPUT(Utility_MotorPowerRebate),
      VORN_INPUT(Utility_MotorPowerRebateInterval),
      VORN_INPUT(Utility_MotorPowerRebatePer),
      VORN_TEXT_INPUT(Utility_Name),
      VORN_INPUT(Utility_Rate),
      VORN_INPUT(Voltage),
      VORN_INPUT(Weeks_PerYear),
      VORN_POINT_INPUT(Flow_Percent, PointNumber),
      VORN_POINT_INPUT(Flow_Time, PointNumber),
      VORN_POINT_INPUT(Flow_PercentLabel, PointText),
      VORN_POINT_INPUT(Flow_IsPeak, PointFlag),
      VORN_INPUT(Motor_LoadPercent),
      VORN_INPUT(Motor_EfficiencyBasis),
      VORN_EFFICIENCY_POINTS(Motor_EfficiencyPoints),
      VORN_INPUT(Drive_MotorEfficiencyBasis),
      VORN_EFFICIENCY_POINTS(Drive_MotorEfficiencyPoints),
      VORN_INPUT(Motor_ConstantLossShare),
  };
  QJsonObject result;
  for (const auto& [name, read] : inputs) result.insert(name, read(system));
  return result;
}

// Expands exactly as VORN_INPUT does, with the values table as its context.
#define VORN_SCALAR(Name)                                                             \
  {                                                                                   \
    u"" #Name ""_s, [](const TSystem& s) { return QJsonValue(JsonNumber(s.Name())); } \
  }
#define VORN_ALTERNATIVE(Name)                                                                         \
  {                                                                                                    \
    u"" #Name ""_s,                                                                                    \
        [](const TSystem& s) { return QJsonValue(PerAlternative([&s](int a) { return s.Name(a); })); } \
  }
// Per alternative, one value per flow-percent point, indexed 1 to FlowPercentCount.
// VORN_POINT_INPUT instead runs from FlowPercentLow to FlowPercentHigh.
#define VORN_POINT(Name)                                                                          \
  {                                                                                               \
    u"" #Name ""_s, [](const TSystem& s) {                                                        \
      return QJsonValue(                                                                          \
          PerAlternativeAndIndex([&s](int a, int p) { return s.Name(a, p); }, FlowPercentCount)); \
    }                                                                                             \
  }
#define VORN_COLUMN(Name)                                                                         \
  {                                                                                               \
    u"" #Name ""_s, [](const TSystem& s) {                                                        \
      return QJsonValue(                                                                          \
          PerAlternativeAndIndex([&s](int a, int c) { return s.Name(a, c); }, PaybackYearCount)); \
    }                                                                                             \
  }

// Every key is present even for an incomplete system, so a reader of the output always sees the
// same set of keys.
QJsonObject SystemValues(const TSystem& system) {
  const std::vector<std::pair<QString, QJsonValue (*)(const TSystem&)>> values{
      VORN_SCALAR(OperatingTimePerYear),
      VORN_SCALAR(EquipmentCost),
      VORN_SCALAR(InstallationCost),
      VORN_SCALAR(UtilityMotorPowerRebate),
      VORN_SCALAR(Co2WeightPerPower),
      VORN_ALTERNATIVE(FlowControl_Co2WeightPerYear),
      VORN_ALTERNATIVE(FlowControl_EarnedUtilityDemandChargeRebate),
      VORN_ALTERNATIVE(FlowControl_OperatingCostPerYear),
      VORN_ALTERNATIVE(FlowControl_OperatingPowerPerYear),
      VORN_ALTERNATIVE(FlowControl_PaybackTime),
      VORN_ALTERNATIVE(FlowControl_SavedCo2WeightPerYear),
      VORN_ALTERNATIVE(FlowControl_SavedCostPerYear),
      VORN_ALTERNATIVE(FlowControl_SavedOperatingCostPerYear),
      VORN_ALTERNATIVE(FlowControl_SavedOperatingPowerPerYear),
      VORN_ALTERNATIVE(FlowControl_SavedPowerRequiredMinimum),
      VORN_ALTERNATIVE(FlowControl_SavedUtilityDemandChargePerYear),
      VORN_POINT(FlowPercent_Co2WeightPerYear),
      VORN_POINT(FlowPercent_FlowPercent),
      VORN_POINT(FlowPercent_FlowTime),
      VORN_POINT(FlowPercent_OperatingCostPerHour),
      VORN_POINT(FlowPercent_OperatingCostPerYear),
      VORN_POINT(FlowPercent_OperatingPowerPerYear),
      VORN_POINT(FlowPercent_OperatingPowerRequired),
      VORN_POINT(FlowPercent_OperatingTimePerYear),
      VORN_POINT(FlowPercent_SavedOperatingPowerPerYear),
      VORN_POINT(FlowPercent_ShaftPower),
      VORN_POINT(FlowPercent_LoadPercent),
      VORN_POINT(FlowPercent_MotorEfficiency),
      VORN_COLUMN(PaybackPerYear_CumulativePayback),
      VORN_COLUMN(PaybackPerYear_EquipmentCost),
      VORN_COLUMN(PaybackPerYear_Expenses),
      VORN_COLUMN(PaybackPerYear_InstallationCost),
      VORN_COLUMN(PaybackPerYear_Payback),
      VORN_COLUMN(PaybackPerYear_SavedCost),
      VORN_COLUMN(PaybackPerYear_SavedOperatingCost),
      VORN_COLUMN(PaybackPerYear_SavedUtilityDemandCharge),
      VORN_COLUMN(PaybackPerYear_Savings),
      VORN_COLUMN(PaybackPerYear_UtilityRebate),
  };
  // An incomplete system has no figures: each value is null.
  QJsonObject result;
  // The ternary tests incompleteness first, so no result member is ever read for an incomplete
  // system.
  for (const auto& [name, read] : values)
    result.insert(name, system.IsIncomplete() ? QJsonValue(QJsonValue::Null) : read(system));
  return result;
}

// The systems saved before all their values were entered, with the names of the missing ones.
QJsonArray IncompleteSystemsJson() {
  // One object per incomplete system: its Number as index, its title, and its missing inputs as
  // the names MissingInputNames gives.
  QJsonArray systems;
  for (const TIncompleteSystem& system : ProjectIncompleteSystems())
    systems.append(
        QJsonObject{{u"index"_s, system.Number},
                    {u"title"_s, system.Title},
                    {u"missing"_s, QJsonArray::fromStringList(MissingInputNames(system.Missing))}});
  return systems;
}

// The colour word of a payback text: red when the routine gave it red, else blue.
QString ColourWord(const QColor& colour) {
  // Only an exact match with Qt::red gives "red"; any other colour, an invalid one included, gives
  // "blue".
  return colour == QColor(Qt::red) ? u"red"_s : u"blue"_s;
}

}  // namespace

// Slots start at 2, so slots 0 and 1 are never written, and a slot with no label names is skipped.
// Only the first label name becomes the key, so two slots sharing a first name leave only the
// later text. Slots 20 and 21 also get "<name>.color".
QJsonObject ResultLabelsJson(const TResultTexts& texts) {
  QJsonObject labels;
  for (int slot = 2; slot < ResultSlotCount; ++slot) {
    const QStringList names = ResultSlotLabelNames(slot);
    if (names.isEmpty()) continue;
    const QString& name = names.constFirst();
    labels.insert(name, texts.Text(name));
    if (slot == 20 || slot == 21) labels.insert(name + u".color"_s, ColourWord(texts.Colour(name)));
  }
  return labels;
}

QJsonObject ProjectResultsJson() {
  // Dereferenced without a check: the project analysis must exist before this is called.
  const TProject& project = *ProjectAnalysis();
  QJsonArray order;
  // At most SystemCount entries, and never past the end of SystemOrder. With 3 systems and an
  // order list of 5, the first 3 are written; with a list of 2, only 2 are written.
  for (int i = 0; i < ProjectSession().SystemCount() && i < ProjectSession().SystemOrder.size(); ++i)
    order.append(ProjectSession().SystemOrder.at(i));
  // compatibilityMode is written as its integer value. The Cfp numbers go through JsonNumber,
  // while the names, settings and flags are inserted as they are.
  QJsonObject result{
      {u"name"_s, ProjectSession().Customer.Project},
      {u"projectType"_s, ProjectSession().Customer.Project_Type},
      {u"systemCount"_s, ProjectSession().SystemCount()},
      {u"powerKwSelected"_s, project.Power_Kw_Selected()},
      {u"currencyMode"_s, ProjectSession().Settings.CurrencyMode},
      {u"currencySymbol"_s, ProjectSession().Settings.CurrencySymbol},
      {u"metricUnits"_s, ProjectSession().Settings.MetricUnits},
      {u"co2Source"_s, project.Carbon_Foot_Print_Selection()},
      {u"Cfp_Lbs"_s, JsonNumber(project.Cfp_Lbs())},
      {u"Cfp_Lbs1"_s, JsonNumber(project.Cfp_Lbs1())},
      {u"Cfp_Lbs2"_s, JsonNumber(project.Cfp_Lbs2())},
      {u"Cfp_Lbs3"_s, JsonNumber(project.Cfp_Lbs3())},
      {u"compatibilityMode"_s, static_cast<int>(project.CompatibilityMode())},
      {u"L3s"_s, project.CumulativePayback()},
      {u"Kva_Conversion"_s, JsonNumber(project.Kva_Conversion())},
      {u"Utility_Rebate"_s, JsonNumber(project.Utility_Rebate())},
      {u"Utility_IncentiveRebateInterval"_s, project.Utility_IncentiveRebateInterval()},
      {u"systemOrder"_s, order},
  };
  result.insert(u"totals"_s, ProjectTotals(project));
  result.insert(u"incomplete"_s, IncompleteSystemsJson());
  // Reads the life-cycle inputs as they stand now, so overrides set by the caller beforehand
  // appear here.
  result.insert(u"lifeCycle"_s, ProjectLifeCycleJson(ProjectLifeCycleInputs()));
  return result;
}

// run.Show(systemIndex) runs the result routine for the system and yields the texts that become
// its labels; the overload below builds everything else.
QJsonObject SystemResultsJson(TProjectResultRun& run, int systemIndex) {
  return SystemResultsJson(systemIndex, ResultLabelsJson(run.Show(systemIndex)));
}

QJsonObject SystemResultsJson(int systemIndex, const QJsonObject& labels) {
  // systemIndex goes to SystemAnalysis unchecked; WriteResultsDocument passes 1 through
  // SystemCount.
  const TSystem& system = *ProjectAnalysis()->SystemAnalysis(systemIndex);
  // Like values, lifeCycle is null for an incomplete system, and SystemLifeCycleJson is then never
  // called.
  return QJsonObject{
      {u"index"_s, systemIndex},
      {u"title"_s, SystemTitle(systemIndex)},
      {u"inputs"_s, SystemInputs(system)},
      {u"values"_s, SystemValues(system)},
      {u"labels"_s, labels},
      {u"lifeCycle"_s, system.IsIncomplete()
                           ? QJsonValue(QJsonValue::Null)
                           : QJsonValue(SystemLifeCycleJson(systemIndex, ProjectLifeCycleInputs()))},
  };
}
