/*
 * Builds the systems table from a project's analysis. One column definition per column gives its
 * header unit, display format, decimals, a function reading one system's cell and an optional
 * project total. BuildSystemsTable turns the definitions into headers, one row per listed system
 * and a totals row. ExactNumberText prints a cell's number as the shortest text that reads back to
 * the same value, for the CSV. The settings supply the currency symbol, weight unit and payback
 * label.
 */
#include "data/SystemsTable.h"
#include "data/IncompleteSystems.h"

#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"

#include <charconv>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using C = TSystemColumn;
using TCell = TSystemsTableCell;
using TSystem = TSystemAnalysis;

// The old motor is alternative 3, the new motor alternative 1.
constexpr std::int32_t OldMotor = 3;
constexpr std::int32_t NewMotor = 1;

// Single marks a float input so ExactNumberText prints it as a float; Double holds computed
// results.
TCell Text(const QString& text) {
  return {TCell::TKind::Text, text, 0};
}
TCell Text(const std::string& text) {
  return Text(QString::fromStdString(text));
}
TCell Single(float value) {
  return {TCell::TKind::Single, {}, value};
}
TCell Double(double value) {
  return {TCell::TKind::Double, {}, value};
}

// Value reads one system's cell, given whether the project uses kW; a non-empty Unit is added to
// the header.
struct TColumnDefinition {
  C Column;
  QString Unit;
  TCellFormat Format;
  int Decimals;
  std::function<TCell(const TSystem&, bool kw)> Value;
  // The project total; none for columns without one.
  std::function<TCell(const TProjectAnalysis&, const std::vector<const TSystem*>&)> Total;
};

// Adds `read` over the listed systems. The cost and count columns pass reads multiplied by the
// number of identical systems, and the energy, savings and CO2 columns add their analysis values
// as read.
template <typename Read>
std::function<TCell(const TProjectAnalysis&, const std::vector<const TSystem*>&)> Sum(Read read) {
  return [read](const TProjectAnalysis&, const std::vector<const TSystem*>& systems) {
    double total = 0;
    for (const TSystem* system : systems) total += read(*system);
    return Double(total);
  };
}

// The motor power of all systems in the project's power unit.
TCell PowerTotal(const TProjectAnalysis& project, const std::vector<const TSystem*>& systems) {
  // Example: 10 HP with 3 identical systems and 5 HP with 1 give 35, each power first taken in the
  // project's unit.
  double total = 0;
  for (const TSystem* system : systems)
    total += static_cast<double>(system->MotorPowerIn(project.Power_Kw_Selected())) * system->Systems();
  return Double(total);
}

// Years of a payback; empty when it is never reached.
TCell Years(double years) {
  // Non-finite years give an empty cell, so a never-reached payback shows blank.
  return std::isfinite(years) ? Double(years) : TCell{};
}

// Without a label function in the settings, the label cells stay empty.
TCell Label(const std::function<QString(double)>& label, double years) {
  return label ? Text(label(years)) : TCell{};
}

// This order is the order of the table's columns, and so of the CSV and the workbook. Money units
// use the settings' currency symbol, and weight units follow MetricUnits.
std::vector<TColumnDefinition> ColumnDefinitions(const TSystemsTableSettings& settings) {
  const QString money = settings.CurrencySymbol;
  const std::function<QString(double)> label = settings.PaybackLabel;
  const QString weight = settings.MetricUnits ? u"kg/yr"_s : u"lbs/yr"_s;
  // Two levels of lambda let one helper read point i of the old or new motor for each of the eight
  // point columns.
  const auto point = [](bool old, int i) {
    return [old, i](const TSystem& s, bool) {
      const auto& points = old ? s.Motor_EfficiencyPoints() : s.Drive_MotorEfficiencyPoints();
      return Single(points[static_cast<std::size_t>(i)]);
    };
  };
  return {
      {C::Name,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) { return Text(s.Application_Description()); },
       {}},
      {C::Description,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) { return Text(s.Catalog_Number()); },
       {}},
      {C::MotorPower,
       {},
       TCellFormat::Number,
       1,
       [](const TSystem& s, bool kw) { return Single(kw ? s.Mtr_Kw() : s.Mtr_Hp()); },
       PowerTotal},
      {C::PowerUnit,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem&, bool kw) { return Text(PowerUnitText(kw)); },
       {}},
      {C::OldEfficiency,
       u"%"_s,
       TCellFormat::Percent,
       1,
       [](const TSystem& s, bool) { return Single(s.Mtr_Eff()); },
       {}},
      {C::TimesRewound,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Motor_NumberOfTimesRewound()); },
       {}},
      {C::LossPerRewind,
       u"%"_s,
       TCellFormat::Percent,
       1,
       [](const TSystem& s, bool) { return Single(s.Motor_EfficiencyLostPerRewind()); },
       {}},
      {C::NewEfficiency,
       u"%"_s,
       TCellFormat::Percent,
       1,
       [](const TSystem& s, bool) { return Single(s.Drive_MotorEfficiency()); },
       {}},
      {C::NewMotorCost, money, TCellFormat::Money, 0,
       [](const TSystem& s, bool) { return Single(s.Drive_Sell_Price()); },
       Sum([](const TSystem& s) { return static_cast<double>(s.Drive_Sell_Price()) * s.Systems(); })},
      {C::InstallationCost, money, TCellFormat::Money, 0,
       [](const TSystem& s, bool) { return Single(s.Installation_Cost()); },
       Sum([](const TSystem& s) { return static_cast<double>(s.Installation_Cost()) * s.Systems(); })},
      {C::RewindCost, money, TCellFormat::Money, 0,
       [](const TSystem& s, bool) { return Single(s.Motor_Price()); },
       Sum([](const TSystem& s) { return static_cast<double>(s.Motor_Price()) * s.Systems(); })},
      {C::IdenticalSystems,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Systems()); },
       Sum([](const TSystem& s) { return static_cast<double>(s.Systems()); })},
      {C::HoursBasis,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) { return Text(HoursBasisText(s.HoursSelect() == 1)); },
       {}},
      {C::HoursPerDay,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Hours_PerDay()); },
       {}},
      {C::DaysPerWeek,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Days_PerWeek()); },
       {}},
      {C::WeeksPerYear,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Weeks_PerYear()); },
       {}},
      {C::HoursPerYear,
       {},
       TCellFormat::Number,
       0,
       [](const TSystem& s, bool) { return Single(s.Hours_PerYear()); },
       {}},
      {C::ElectricityRate,
       money + u"/kWh"_s,
       TCellFormat::Rate,
       3,
       [](const TSystem& s, bool) { return Single(s.Utility_Rate()); },
       {}},
      {C::Rebate,
       money,
       TCellFormat::Money,
       1,
       [](const TSystem& s, bool) { return Single(s.Utility_MotorPowerRebate()); },
       {}},
      {C::RebatePer,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool kw) { return Text(RebatePerText(s.Utility_MotorPowerRebatePer(), kw)); },
       {}},
      {C::RebateInterval,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) {
         // The import stores 1 for one-time and 0 for yearly, so this passes whether the interval
         // is one-time.
         return Text(RebateIntervalText(s.Utility_MotorPowerRebateInterval() != 0));
       },
       {}},
      {C::LoadPercent,
       u"%"_s,
       TCellFormat::Percent,
       2,
       [](const TSystem& s, bool) { return Single(s.Motor_LoadPercent()); },
       {}},
      {C::OldEfficiencyBasis,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) { return Text(EfficiencyBasisText(s.Motor_EfficiencyBasis())); },
       {}},
      {C::OldEfficiencyAt25, u"%"_s, TCellFormat::Percent, 2, point(true, 0), {}},
      {C::OldEfficiencyAt50, u"%"_s, TCellFormat::Percent, 2, point(true, 1), {}},
      {C::OldEfficiencyAt75, u"%"_s, TCellFormat::Percent, 2, point(true, 2), {}},
      {C::OldEfficiencyAt100, u"%"_s, TCellFormat::Percent, 2, point(true, 3), {}},
      {C::NewEfficiencyBasis,
       {},
       TCellFormat::Text,
       0,
       [](const TSystem& s, bool) { return Text(EfficiencyBasisText(s.Drive_MotorEfficiencyBasis())); },
       {}},
      {C::NewEfficiencyAt25, u"%"_s, TCellFormat::Percent, 2, point(false, 0), {}},
      {C::NewEfficiencyAt50, u"%"_s, TCellFormat::Percent, 2, point(false, 1), {}},
      {C::NewEfficiencyAt75, u"%"_s, TCellFormat::Percent, 2, point(false, 2), {}},
      {C::NewEfficiencyAt100, u"%"_s, TCellFormat::Percent, 2, point(false, 3), {}},
      {C::ConstantLossShare,
       u"%"_s,
       TCellFormat::Percent,
       2,
       [](const TSystem& s, bool) { return Single(s.Motor_ConstantLossShare()); },
       {}},
      {C::OldEnergy, u"kWh/yr"_s, TCellFormat::Energy, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_OperatingPowerPerYearTotal(OldMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_OperatingPowerPerYearTotal(OldMotor); })},
      {C::NewEnergy, u"kWh/yr"_s, TCellFormat::Energy, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_OperatingPowerPerYearTotal(NewMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_OperatingPowerPerYearTotal(NewMotor); })},
      {C::EnergySaved, u"kWh/yr"_s, TCellFormat::Energy, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_SavedOperatingPowerPerYearTotal(OldMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_SavedOperatingPowerPerYearTotal(OldMotor); })},
      {C::DemandSavings, money + u"/yr"_s, TCellFormat::Money, 0,
       [](const TSystem& s, bool) {
         return Double(s.FlowControl_SavedUtilityDemandChargePerYearTotal(OldMotor));
       },
       Sum([](const TSystem& s) { return s.FlowControl_SavedUtilityDemandChargePerYearTotal(OldMotor); })},
      {C::CostSavings, money + u"/yr"_s, TCellFormat::Money, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_SavedCostPerYearTotal(OldMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_SavedCostPerYearTotal(OldMotor); })},
      {C::OldCo2, weight, TCellFormat::Weight, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_Co2WeightPerYearTotal(OldMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_Co2WeightPerYearTotal(OldMotor); })},
      {C::Co2Saved, weight, TCellFormat::Weight, 0,
       [](const TSystem& s, bool) { return Double(s.FlowControl_SavedCo2WeightPerYearTotal(OldMotor)); },
       Sum([](const TSystem& s) { return s.FlowControl_SavedCo2WeightPerYearTotal(OldMotor); })},
      {C::SimplePayback, u"years"_s, TCellFormat::Years, 1,
       [](const TSystem& s, bool) { return Years(s.FlowControl_SimplePaybackYears(OldMotor)); },
       [](const TProjectAnalysis& project, const std::vector<const TSystem*>&) {
         // The project payback comes from the project's own analysis, since paybacks don't add up.
         return Years(project.FlowControl_SimplePaybackYears(OldMotor));
       }},
      {C::PaybackLabel,
       {},
       TCellFormat::Text,
       0,
       [label](const TSystem& s, bool) { return Label(label, s.FlowControl_PaybackTime(OldMotor)); },
       [label](const TProjectAnalysis& project, const std::vector<const TSystem*>&) {
         // label is a local of ColumnDefinitions, so the lambdas copy it to use it after that call
         // returns.
         return Label(label, project.FlowControl_PaybackTime(OldMotor));
       }},
  };
}

}  // namespace

// Indices of 0 or below, and those for which SystemAnalysis gives null, are skipped. Rows and
// totals cover only the systems found, in order's sequence.
TSystemsTable BuildSystemsTable(const TProjectAnalysis& project, const std::vector<int>& order,
                                const TSystemsTableSettings& settings) {
  const std::vector<TColumnDefinition> definitions = ColumnDefinitions(settings);
  TSystemsTable table;
  for (const TColumnDefinition& definition : definitions) {
    // A header H with unit "%" becomes "H (%)".
    const QString& header = SystemColumnInfo(definition.Column).Header;
    table.Columns.push_back({definition.Column,
                             definition.Unit.isEmpty() ? header : u"%1 (%2)"_s.arg(header, definition.Unit),
                             definition.Format, definition.Decimals});
  }
  std::vector<const TSystem*> systems;
  for (const int index : order)
    if (const TSystem* system = index > 0 ? project.SystemAnalysis(index) : nullptr)
      systems.push_back(system);
  // Every row reads power in the project's unit, matching its PowerUnit cell.
  const bool kw = project.Power_Kw_Selected();
  for (const TSystem* system : systems) {
    std::vector<TCell> row;
    row.reserve(definitions.size());
    // An incomplete system has no results: its result cells carry the mark instead.
    for (const TColumnDefinition& definition : definitions)
      row.push_back(system->IsIncomplete() && SystemColumnInfo(definition.Column).Result
                        ? Text(IncompleteMark())
                        : definition.Value(*system, kw));
    table.Rows.push_back(std::move(row));
  }
  // The Name cell "Project Total", with the empty power unit and hours basis cells, is what the
  // import recognises and skips. Columns without a Total get an empty cell.
  for (const TColumnDefinition& definition : definitions) {
    if (definition.Column == C::Name)
      table.Totals.push_back(Text(u"Project Total"_s));
    else
      table.Totals.push_back(definition.Total ? definition.Total(project, systems) : TCell{});
  }
  return table;
}

// std::to_chars without a format gives the shortest text that reads back to the same value, always
// with '.'. A Single cell prints as a float: 0.1f gives "0.1", where its double value would give
// "0.10000000149011612". The output is ASCII, so Latin-1 decoding is exact.
QString ExactNumberText(const TSystemsTableCell& cell) {
  char buffer[64];
  const auto result = cell.Kind == TSystemsTableCell::TKind::Single
                          ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(cell.Number))
                          : std::to_chars(buffer, buffer + sizeof buffer, cell.Number);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}
