// TSystemAnalysis: a system record that also calculates. For seven flow-control
// alternatives it derives power, energy, cost, CO2, savings, demand effects, a seven-column
// payback table and the payback time. Every result group is calculated on first read, cached,
// and discarded when an input it depends on changes.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "model/EnergySystem.h"
#include "model/EnergyTypes.h"

using TFlowPercentDoubles = std::array<double, FlowPercentCount>;
using TPaybackYearDoubles = std::array<double, PaybackYearCount>;
// One efficiency curve per alternative: Efficiency[FlowControlIndex - 1][CurvePoint - 1], curve
// point 1 at 100 % flow ... curve point 10 at 10 % flow.
using TEfficiencyCurves = std::array<TFlowPercentDoubles, FlowControlCount>;

// The settings a project hands to a system.
struct TSystemAnalysisSettings {
  std::int32_t Carbon_Foot_Print_Selection = 0;  // 0 coal, 1 natural gas, 2 oil, 3 user defined
  double Cfp_Lbs = 0;                            // CO2 per kWh, user defined
  double Cfp_Lbs1 = 0;                           // coal
  double Cfp_Lbs2 = 0;                           // natural gas
  double Cfp_Lbs3 = 0;                           // oil
  TCompatibilityMode CompatibilityMode = bcmCorvane;
  TEfficiencyCurves Efficiency{};
  double Kva_Conversion = 0;       // kVA = kW / Kva_Conversion
  bool CumulativePayback = false;  // payback per year shown cumulative
  bool Power_Kw_Selected = false;
};

// Names the cached result groups; each covers its value for all alternatives, points, columns.
enum TSystemAnalysisValue : std::int32_t {
  savOperatingTimePerYear,
  savFlowPercent_FlowTime,
  savFlowPercent_OperatingTimePerYear,
  savFlowPercent_FlowPercent,
  savFlowPercent_ShaftPower,
  savFlowPercent_OperatingPowerRequired,
  savFlowPercent_OperatingCostPerHour,
  savFlowPercent_OperatingCostPerYear,
  savFlowPercent_OperatingPowerPerYear,
  savFlowControl_OperatingCostPerYear,
  savFlowControl_OperatingPowerPerYear,
  savFlowControl_SavedPowerRequiredMinimum,
  savFlowControl_SavedUtilityDemandChargePerYear,
  savFlowControl_EarnedUtilityDemandChargeRebate,
  savFlowControl_SavedOperatingCostPerYear,
  savFlowControl_SavedOperatingPowerPerYear,
  savFlowControl_SavedCostPerYear,
  savEquipmentCost,
  savInstallationCost,
  savUtilityMotorPowerRebate,
  savPaybackPerYear_SavedOperatingCost,
  savPaybackPerYear_EquipmentCost,
  savPaybackPerYear_InstallationCost,
  savPaybackPerYear_SavedUtilityDemandCharge,
  savPaybackPerYear_UtilityRebate,
  savPaybackPerYear_Expenses,
  savPaybackPerYear_Savings,
  savPaybackPerYear_Payback,
  savFlowControl_PaybackTime,
  savCo2WeightPerPower,
  savFlowControl_Co2WeightPerYear,
  savFlowControl_SavedCo2WeightPerYear,
  savFlowPercent_Co2WeightPerYear,
  savFlowPercent_SavedOperatingPowerPerYear,
  savPaybackPerYear_SavedCost,
  savPaybackPerYear_CumulativePayback,
};
inline constexpr int SystemAnalysisValueCount = 36;
using TSystemAnalysisValues = std::bitset<SystemAnalysisValueCount>;

// The results of one alternative (points and columns 0-based inside the arrays).
struct TSystemAnalysisFlowControl {
  TFlowPercentDoubles FlowPercent_Co2WeightPerYear{};
  TFlowPercentDoubles FlowPercent_FlowPercent{};
  TFlowPercentDoubles FlowPercent_FlowTime{};
  TFlowPercentDoubles FlowPercent_OperatingCostPerHour{};
  TFlowPercentDoubles FlowPercent_OperatingCostPerYear{};
  TFlowPercentDoubles FlowPercent_OperatingPowerPerYear{};
  TFlowPercentDoubles FlowPercent_OperatingPowerRequired{};
  TFlowPercentDoubles FlowPercent_OperatingTimePerYear{};
  TFlowPercentDoubles FlowPercent_SavedOperatingPowerPerYear{};
  TFlowPercentDoubles FlowPercent_ShaftPower{};
  TPaybackYearDoubles PaybackPerYear_CumulativePayback{};
  TPaybackYearDoubles PaybackPerYear_EquipmentCost{};
  TPaybackYearDoubles PaybackPerYear_Expenses{};
  TPaybackYearDoubles PaybackPerYear_InstallationCost{};
  TPaybackYearDoubles PaybackPerYear_Payback{};
  TPaybackYearDoubles PaybackPerYear_SavedCost{};
  TPaybackYearDoubles PaybackPerYear_SavedOperatingCost{};
  TPaybackYearDoubles PaybackPerYear_SavedUtilityDemandCharge{};
  TPaybackYearDoubles PaybackPerYear_Savings{};
  TPaybackYearDoubles PaybackPerYear_UtilityRebate{};
  double FlowControl_Co2WeightPerYear = 0;
  double FlowControl_EarnedUtilityDemandChargeRebate = 0;
  double FlowControl_OperatingCostPerYear = 0;
  double FlowControl_OperatingPowerPerYear = 0;
  double FlowControl_PaybackTime = 0;
  double FlowControl_SavedCo2WeightPerYear = 0;
  double FlowControl_SavedCostPerYear = 0;
  double FlowControl_SavedOperatingCostPerYear = 0;
  double FlowControl_SavedOperatingPowerPerYear = 0;
  double FlowControl_SavedPowerRequiredMinimum = 0;
  double FlowControl_SavedUtilityDemandChargePerYear = 0;
};

// The settings in force and every cached result.
struct TSystemAnalysisParameters {
  double Co2WeightPerPower = 0;
  double EquipmentCost = 0;
  std::array<TSystemAnalysisFlowControl, FlowControlCount> FlowControl{};
  double InstallationCost = 0;
  TSystemAnalysisSettings Settings;
  std::int32_t OperatingTimePerYear = 0;
  double UtilityMotorPowerRebate = 0;
};

class TSystemAnalysis;
// Called after the results were discarded because an input changed.
using TSystemAnalysisResetEvent = std::function<void(TSystemAnalysis& Sender)>;

class TSystemAnalysis : public TEnergySystem {
 public:
  using TEnergySystem::Clear;

  // Creates the record part and registers the analysis' reset handler as the first listener.
  void Create(bool& Success);
  TClassState ClassState() const { return m_bcsClassState; }
  // Takes over the settings; keeps every result when they equal the settings in force.
  void Initialize(bool& Success, const TSystemAnalysisSettings& Settings);
  // Sets every field of a settings record to 0 or false.
  static void Clear(bool& Success, TSystemAnalysisSettings& Settings);
  const TSystemAnalysisSettings& Settings() const { return m_bepParameters.Settings; }
  // Which result groups are currently valid.
  const TSystemAnalysisValues& CalculatedValues() const { return m_savCalculatedValues; }
  // Counts how often the results were discarded: equal counts mean unchanged results.
  std::uint64_t ResultsGeneration() const { return m_intResultsGeneration; }
  // Appends the settings in force, every input and every result to the developer dump file
  // (DebugDumpFileName() of VornDebugDump.h), or to FileName.
  void DebugLog() const;
  void DebugLog(const std::string& FileName) const;

  const TSystemAnalysisResetEvent& OnReset() const { return m_evtReset; }
  void SetOnReset(TSystemAnalysisResetEvent Handler) { m_evtReset = std::move(Handler); }

  // Single values (0 unless Initialized).
  double Co2WeightPerPower() const {
    return ReadSingle(savCo2WeightPerPower, &TParameters::Co2WeightPerPower);
  }
  double EquipmentCost() const { return ReadSingle(savEquipmentCost, &TParameters::EquipmentCost); }
  double InstallationCost() const { return ReadSingle(savInstallationCost, &TParameters::InstallationCost); }
  double OperatingTimePerYear() const;
  double OperatingTimePerYearTotal() const { return OperatingTimePerYear() * Systems(); }
  double UtilityMotorPowerRebate() const {
    return ReadSingle(savUtilityMotorPowerRebate, &TParameters::UtilityMotorPowerRebate);
  }

  // The curve value that applies at the point's flow; calculated on every read.
  double FlowPercent_Efficiency(std::int32_t FlowControlIndex, TFlowPercentRange Point) const;

  // The motor's load at the point in percent of its rated power (shaft power over rated power),
  // and the efficiency in percent of the motor that runs the alternative at that load: the new
  // motor's for the drive when one is given, else the old motor's less its rewind losses (the
  // drive curve not included). Calculated on every read (out of range: 0).
  double FlowPercent_LoadPercent(std::int32_t FlowControlIndex, TFlowPercentRange Point) const;
  double FlowPercent_MotorEfficiency(std::int32_t FlowControlIndex, TFlowPercentRange Point) const;
  // The efficiency curves in percent at a load in percent of the rated power, for the charts:
  // the old motor less its rewind losses, and the motor that runs the drive alternative.
  double OldMotorEfficiencyAt(double LoadPercent) const;
  double NewMotorEfficiencyAt(double LoadPercent) const;

  // Per-point results (FlowControlIndex 1..7, point 1..10; out of range: 0).
#define VORN_POINT_READ(Name)                                                  \
  double Name(std::int32_t FlowControlIndex, TFlowPercentRange Point) const {  \
    return ReadPoint(sav##Name, &TFlowControl::Name, FlowControlIndex, Point); \
  }
  VORN_POINT_READ(FlowPercent_Co2WeightPerYear)
  VORN_POINT_READ(FlowPercent_FlowPercent)
  VORN_POINT_READ(FlowPercent_FlowTime)
  VORN_POINT_READ(FlowPercent_OperatingCostPerHour)
  VORN_POINT_READ(FlowPercent_OperatingCostPerYear)
  VORN_POINT_READ(FlowPercent_OperatingPowerPerYear)
  VORN_POINT_READ(FlowPercent_OperatingPowerRequired)
  VORN_POINT_READ(FlowPercent_OperatingTimePerYear)
  VORN_POINT_READ(FlowPercent_SavedOperatingPowerPerYear)
  VORN_POINT_READ(FlowPercent_ShaftPower)
#undef VORN_POINT_READ

  // Payback-table results (FlowControlIndex 1..7, column 1..7; out of range: 0).
#define VORN_COLUMN_READ(Name)                                                   \
  double Name(std::int32_t FlowControlIndex, TPaybackYearRange Column) const {   \
    return ReadColumn(sav##Name, &TFlowControl::Name, FlowControlIndex, Column); \
  }
  VORN_COLUMN_READ(PaybackPerYear_CumulativePayback)
  VORN_COLUMN_READ(PaybackPerYear_EquipmentCost)
  VORN_COLUMN_READ(PaybackPerYear_Expenses)
  VORN_COLUMN_READ(PaybackPerYear_InstallationCost)
  VORN_COLUMN_READ(PaybackPerYear_Payback)
  VORN_COLUMN_READ(PaybackPerYear_SavedCost)
  VORN_COLUMN_READ(PaybackPerYear_SavedOperatingCost)
  VORN_COLUMN_READ(PaybackPerYear_SavedUtilityDemandCharge)
  VORN_COLUMN_READ(PaybackPerYear_Savings)
  VORN_COLUMN_READ(PaybackPerYear_UtilityRebate)
#undef VORN_COLUMN_READ

  // Per-alternative results (FlowControlIndex 1..7; out of range: 0).
#define VORN_ALTERNATIVE_READ(Name)                                           \
  double Name(std::int32_t FlowControlIndex) const {                          \
    return ReadAlternative(sav##Name, &TFlowControl::Name, FlowControlIndex); \
  }
  VORN_ALTERNATIVE_READ(FlowControl_Co2WeightPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_EarnedUtilityDemandChargeRebate)
  VORN_ALTERNATIVE_READ(FlowControl_OperatingCostPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_OperatingPowerPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_PaybackTime)
  VORN_ALTERNATIVE_READ(FlowControl_SavedCo2WeightPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_SavedCostPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_SavedOperatingCostPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_SavedOperatingPowerPerYear)
  VORN_ALTERNATIVE_READ(FlowControl_SavedPowerRequiredMinimum)
  VORN_ALTERNATIVE_READ(FlowControl_SavedUtilityDemandChargePerYear)
#undef VORN_ALTERNATIVE_READ
  // FlowControl_PaybackTime without its five-year limit (SimplePaybackYears).
  double FlowControl_SimplePaybackYears(std::int32_t FlowControlIndex) const;

  // Totals: the value multiplied by Systems (the number of identical systems).
#define VORN_TOTAL_READ(Name, Indexes, Arguments) \
  double Name##Total Indexes const {              \
    return Name Arguments * Systems();            \
  }
#define VORN_ALTERNATIVE_TOTAL(Name) \
  VORN_TOTAL_READ(Name, (std::int32_t FlowControlIndex), (FlowControlIndex))
#define VORN_POINT_TOTAL(Name) \
  VORN_TOTAL_READ(Name, (std::int32_t FlowControlIndex, TFlowPercentRange Point), (FlowControlIndex, Point))
#define VORN_COLUMN_TOTAL(Name) \
  VORN_TOTAL_READ(Name, (std::int32_t FlowControlIndex, TPaybackYearRange Column), (FlowControlIndex, Column))
  VORN_ALTERNATIVE_TOTAL(FlowControl_Co2WeightPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_OperatingPowerPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_SavedCo2WeightPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_SavedCostPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_SavedOperatingCostPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_SavedOperatingPowerPerYear)
  VORN_ALTERNATIVE_TOTAL(FlowControl_SavedUtilityDemandChargePerYear)
  VORN_POINT_TOTAL(FlowPercent_Co2WeightPerYear)
  VORN_POINT_TOTAL(FlowPercent_OperatingPowerPerYear)
  VORN_POINT_TOTAL(FlowPercent_OperatingPowerRequired)
  VORN_POINT_TOTAL(FlowPercent_SavedOperatingPowerPerYear)
  VORN_COLUMN_TOTAL(PaybackPerYear_CumulativePayback)
  VORN_COLUMN_TOTAL(PaybackPerYear_EquipmentCost)
  VORN_COLUMN_TOTAL(PaybackPerYear_Expenses)
  VORN_COLUMN_TOTAL(PaybackPerYear_InstallationCost)
  VORN_COLUMN_TOTAL(PaybackPerYear_Payback)
  VORN_COLUMN_TOTAL(PaybackPerYear_SavedCost)
  VORN_COLUMN_TOTAL(PaybackPerYear_SavedOperatingCost)
  VORN_COLUMN_TOTAL(PaybackPerYear_SavedUtilityDemandCharge)
  VORN_COLUMN_TOTAL(PaybackPerYear_UtilityRebate)
#undef VORN_COLUMN_TOTAL
#undef VORN_POINT_TOTAL
#undef VORN_ALTERNATIVE_TOTAL
#undef VORN_TOTAL_READ

  // The ten (or seven) totals of an alternative as 32-bit floats for the charts; Values is left
  // untouched when not Initialized or the index is outside 1..7.
  void FlowPercent_Co2WeightPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                 TFlowPercentArray_Single& Values) const;
  void FlowPercent_OperatingPowerPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                      TFlowPercentArray_Single& Values) const;
  void FlowPercent_OperatingPowerRequiredTotal_AsArray(std::int32_t FlowControlIndex,
                                                       TFlowPercentArray_Single& Values) const;
  void FlowPercent_SavedOperatingPowerPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                           TFlowPercentArray_Single& Values) const;
  void PaybackPerYear_PaybackTotal_AsArray(std::int32_t FlowControlIndex,
                                           TPaybackYearArray_Single& Values) const;

 private:
  // Reads the cached results directly to fill the project's table of system totals.
  friend class TSystemTotalsTable;
  using TParameters = TSystemAnalysisParameters;
  using TFlowControl = TSystemAnalysisFlowControl;

  // An incomplete system reads as one without results: every read gives 0, its totals add 0.
  bool IsReadable() const {
    return m_bcsClassState == Initialized && !IsIncomplete();
  }
  // Calculates the group when it is not valid.
  void Ensure(TSystemAnalysisValue Group) const {
    if (!m_savCalculatedValues.test(Group)) Calculate(Group);
  }
  void Calculate(TSystemAnalysisValue Group) const;

  double ReadSingle(TSystemAnalysisValue Group, double TParameters::*Member) const {
    if (!IsReadable()) return 0;
    Ensure(Group);
    return m_bepParameters.*Member;
  }
  double ReadAlternative(TSystemAnalysisValue Group, double TFlowControl::*Member,
                         std::int32_t FlowControlIndex) const {
    if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex)) return 0;
    Ensure(Group);
    return m_bepParameters.FlowControl[FlowControlIndex - 1].*Member;
  }
  double ReadPoint(TSystemAnalysisValue Group, TFlowPercentDoubles TFlowControl::*Member,
                   std::int32_t FlowControlIndex, TFlowPercentRange Point) const {
    if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsFlowPercentIndex(Point)) return 0;
    Ensure(Group);
    return (m_bepParameters.FlowControl[FlowControlIndex - 1].*Member)[Point - 1];
  }
  double ReadColumn(TSystemAnalysisValue Group, TPaybackYearDoubles TFlowControl::*Member,
                    std::int32_t FlowControlIndex, TPaybackYearRange Column) const {
    if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsPaybackYearIndex(Column)) return 0;
    Ensure(Group);
    return (m_bepParameters.FlowControl[FlowControlIndex - 1].*Member)[Column - 1];
  }

  using TPointRead = double (TSystemAnalysis::*)(std::int32_t, std::int32_t) const;
  using TSingleRead = double (TSystemAnalysis::*)() const;
  using TPointDoubles = TFlowPercentDoubles TFlowControl::*;
  using TColumnDoubles = TPaybackYearDoubles TFlowControl::*;
  using TAlternativeDouble = double TFlowControl::*;

  template <typename TArray>
  void FillArray(TPointRead Read, std::int32_t FlowControlIndex, TArray& Values) const;

  // The results of every alternative, once the group is valid.
  std::array<TFlowControl, FlowControlCount>& Need(TSystemAnalysisValue Group) const {
    Ensure(Group);
    return m_bepParameters.FlowControl;
  }

  // The rules, one per result group (VornEnergySystemAnalysisRules.cpp and
  // VornEnergySystemAnalysisPayback.cpp); alternatives, points and columns counted from 0.
  bool IsFullFlow(std::int32_t FlowControlIndex) const;
  bool IsAlternateRatePoint(std::int32_t FlowControlIndex, TFlowPercentRange Point) const;
  double CurveValue(std::int32_t FlowControlIndex, double FlowPercent) const;
  double PointEfficiency(std::size_t Alternative, std::size_t Point) const;
  // Load and efficiency of the motors (VornEnergySystemAnalysisLoad.cpp); fractions.
  TMotorEfficiency OldMotor() const;
  TMotorEfficiency NewMotor() const;
  bool RunsNewMotor(std::size_t Alternative) const;
  double LoadFraction(std::size_t Alternative, std::size_t Point) const;
  double OldMotorEfficiency(const TMotorEfficiency& Motor, double Load) const;
  double DemandReduction(std::size_t Alternative) const;
  void CalculateOperatingTimePerYear() const;
  void CalculateFlowTime() const;
  void CalculateFlowOperatingTime() const;
  void CalculateFlowPercent() const;
  void CalculateShaftPower() const;
  void CalculateOperatingPowerRequired() const;
  void CalculateOperatingCostPerHour() const;
  void CalculatePointPerYear(TPointDoubles Result, TSystemAnalysisValue PerHourGroup,
                             TPointDoubles PerHour) const;
  void CalculatePointSum(TAlternativeDouble Result, TSystemAnalysisValue PointGroup,
                         TPointDoubles PointValue) const;
  void CalculateSavedAgainstDrive(TAlternativeDouble Result, TSystemAnalysisValue ValueGroup,
                                  TAlternativeDouble Value) const;
  void CalculateSavedPointPower() const;
  void CalculateSavedPowerRequiredMinimum() const;
  void CalculateSavedDemandCharge() const;
  void CalculateEarnedDemandChargeRebate() const;
  void CalculateSavedCost() const;
  void CalculateEquipmentCost() const;
  void CalculateInstallationCost() const;
  void CalculateUtilityMotorPowerRebate() const;
  void CalculateInvestmentRow(TColumnDoubles Row, TSingleRead Investment) const;
  void CalculateYearlyRow(TColumnDoubles Row, TSystemAnalysisValue YearlyGroup,
                          TAlternativeDouble Yearly) const;
  void CalculateUtilityRebateRow() const;
  void CalculateSumRow(TColumnDoubles Row, TSystemAnalysisValue FirstGroup, TColumnDoubles First,
                       TSystemAnalysisValue SecondGroup, TColumnDoubles Second) const;
  void CalculatePaybackRow(TColumnDoubles Row, bool Accumulate) const;
  void CalculatePaybackTime() const;
  void CalculateCo2WeightPerPower() const;
  void CalculateCo2WeightPerYear() const;
  void CalculatePointCo2WeightPerYear() const;
  void CalculateSavedCo2WeightPerYear() const;

  void SystemChanged(TEnergySystem& Sender, TEnergySystemValue ValueChanged);
  bool SettingsDiffer(const TSystemAnalysisSettings& Settings) const;
  void DiscardResults();

  mutable TSystemAnalysisValues m_savCalculatedValues;
  TClassState m_bcsClassState = Uninitialized;
  mutable TSystemAnalysisParameters m_bepParameters;
  TSystemAnalysisResetEvent m_evtReset;
  std::uint64_t m_intResultsGeneration = 0;
};

// Years until an investment is paid back, from the yearly saved cost and the cumulative payback
// at the start and after year 5: infinite without a saving, 0 when paid back at once, 6 when not
// within five years, else the start deficit over the average yearly gain.
double PaybackYears(double SavedCostPerYear, double StartCumulative, double FifthYearCumulative);
// The same without the five-year limit: the start deficit over the average yearly gain of the
// five years also beyond them; infinite when the savings never pay it back.
double SimplePaybackYears(double SavedCostPerYear, double StartCumulative, double FifthYearCumulative);
