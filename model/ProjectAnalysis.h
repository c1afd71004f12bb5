// TProjectAnalysis: the one project object. Owns the 250 system analyses, holds the
// project-wide settings and the efficiency curves of the three applications, hands each system
// its settings and adds the systems' results up to project totals and a project payback time.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>

#include "model/EnergyTypes.h"
#include "model/SystemAnalysis.h"
#include "model/SystemTotalsTable.h"

inline constexpr std::int32_t MaximumSystems = 250;
// Applications: 1 = fan, 2 = pump, 3 = cooling tower (a system's Application_Type + 1).
inline constexpr std::int32_t ApplicationCount = 3;

// What a caller hands to Initialize: Mode is carried for the callers, SystemIndex is 1-based.
struct TProjectAnalysisSettings {
  std::int32_t Mode = 0;
  std::int32_t SystemIndex = 0;
};

// Names the cached total groups.
enum TProjectAnalysisValue : std::int32_t {
  pavFlowControl_OperatingPowerPerYearTotal,
  pavFlowControl_SavedOperatingPowerPerYearTotal,
  pavFlowControl_SavedCostPerYearTotal,
  pavPaybackPerYear_SavedOperatingCostTotal,
  pavPaybackPerYear_SavedUtilityDemandChargeTotal,
  pavPaybackPerYear_EquipmentCostTotal,
  pavPaybackPerYear_InstallationCostTotal,
  pavPaybackPerYear_UtilityIncentiveTotal,
  pavPaybackPerYear_UtilityRebateTotal,
  pavPaybackPerYear_ExpensesTotal,
  pavPaybackPerYear_PaybackTotal,
  pavFlowControl_SavedOperatingCostPerYearTotal,
  pavFlowControl_PaybackTime,
  pavFlowControl_Co2WeightPerYearTotal,
  pavFlowControl_SavedCo2WeightPerYearTotal,
  pavPaybackPerYear_SavedCostTotal,
  pavPaybackPerYear_CumulativePaybackTotal,
};
inline constexpr int ProjectAnalysisValueCount = 17;
using TProjectAnalysisValues = std::bitset<ProjectAnalysisValueCount>;

// The project totals of one alternative (columns 0-based inside the arrays).
struct TProjectAnalysisFlowControl {
  double FlowControl_Co2WeightPerYearTotal = 0;
  double FlowControl_OperatingPowerPerYearTotal = 0;
  double FlowControl_PaybackTime = 0;
  double FlowControl_SavedCo2WeightPerYearTotal = 0;
  double FlowControl_SavedCostPerYearTotal = 0;
  double FlowControl_SavedOperatingCostPerYearTotal = 0;
  double FlowControl_SavedOperatingPowerPerYearTotal = 0;
  TPaybackYearDoubles PaybackPerYear_CumulativePaybackTotal{};
  TPaybackYearDoubles PaybackPerYear_EquipmentCostTotal{};
  TPaybackYearDoubles PaybackPerYear_ExpensesTotal{};
  TPaybackYearDoubles PaybackPerYear_InstallationCostTotal{};
  TPaybackYearDoubles PaybackPerYear_PaybackTotal{};
  TPaybackYearDoubles PaybackPerYear_SavedCostTotal{};
  TPaybackYearDoubles PaybackPerYear_SavedOperatingCostTotal{};
  TPaybackYearDoubles PaybackPerYear_SavedUtilityDemandChargeTotal{};
  TPaybackYearDoubles PaybackPerYear_UtilityIncentiveTotal{};
  TPaybackYearDoubles PaybackPerYear_UtilityRebateTotal{};
};

struct TProjectAnalysisParameters {
  std::array<TProjectAnalysisFlowControl, FlowControlCount> FlowControl{};
};

class TProjectAnalysis {
 public:
  TProjectAnalysis();
  ~TProjectAnalysis();
  TProjectAnalysis(const TProjectAnalysis&) = delete;
  TProjectAnalysis& operator=(const TProjectAnalysis&) = delete;

  // Creates the 250 system analyses and wires the project's handlers to each.
  void Create(bool& Success);
  TClassState ClassState() const { return m_bcsClassState; }

  // Hands one system its settings and curves (keeps its results when nothing changed).
  void Initialize(bool& Success, const TProjectAnalysisSettings& Settings);
  // Initialises systems 1..SystemCount; fails when SystemCount <= 0 or at the first failure.
  void InitializeAll(bool& Success);
  static void Clear(bool& Success, TProjectAnalysisSettings& Settings);
  // True when 1 <= SystemIndex <= 250 and SystemIndex <= SystemCount.
  bool IsValidSystemIndex(std::int32_t SystemIndex) const;
  // Copies one curve from one application to another, point by point through Efficiency.
  void CloneEfficiency(bool& Success, std::int32_t ApplicationIndexTo, std::int32_t ApplicationIndexFrom,
                       std::int32_t FlowControlIndex);
  void PaybackPerYear_PaybackTotal_AsArray(std::int32_t FlowControlIndex,
                                           TPaybackYearArray_Single& Values) const;
  // Appends the incentive settings and every project total to the developer dump file
  // (DebugDumpFileName() of VornDebugDump.h), or to FileName.
  void DebugLog() const;
  void DebugLog(const std::string& FileName) const;

  // The system analysis 1..250; nullptr when not Initialized or out of range.
  TSystemAnalysis* SystemAnalysis(std::int32_t SystemIndex) const;

  // Number of systems in use (0..250): systems 1..SystemCount take part in every total. The
  // project session reads and writes this one value. A value outside 0..250 is refused.
  std::int32_t SystemCount() const { return m_intSystemCount; }
  void SetSystemCount(std::int32_t Value);

  // Curve value of application 1..3, FlowControlIndex 1..7, curve point 1..10 (100 % .. 10 %).
  // A changed value initialises all systems again; FlowControlIndex 2 cannot be written.
  double Efficiency(std::int32_t Application, std::int32_t FlowControlIndex, std::int32_t Point) const;
  void SetEfficiency(std::int32_t Application, std::int32_t FlowControlIndex, std::int32_t Point,
                     double Value);

  // Settings. A write does nothing unless Initialized and different; the calculation settings
  // then initialise all systems again, the incentive only discards the project totals.
  std::int32_t Carbon_Foot_Print_Selection() const { return m_intCo2Emissions_Selection; }
  void SetCarbon_Foot_Print_Selection(std::int32_t Value);
  double Cfp_Lbs() const { return m_relCo2Emissions_Custom; }
  void SetCfp_Lbs(double Value);
  double Cfp_Lbs1() const { return m_relCo2Emissions_Coal; }
  void SetCfp_Lbs1(double Value);
  double Cfp_Lbs2() const { return m_relCo2Emissions_NaturalGas; }
  void SetCfp_Lbs2(double Value);
  double Cfp_Lbs3() const { return m_relCo2Emissions_Oil; }
  void SetCfp_Lbs3(double Value);
  TCompatibilityMode CompatibilityMode() const { return m_bcmCompatibilityMode; }
  void SetCompatibilityMode(TCompatibilityMode Value);
  double Kva_Conversion() const { return m_relKvaPowerFactor; }
  void SetKva_Conversion(double Value);  // refuses values <= 0
  bool CumulativePayback() const { return m_blnPaybackPerYear_Cumulative; }
  void SetCumulativePayback(bool Value);
  bool Power_Kw_Selected() const { return m_blnPower_IsInKw; }
  void SetPower_Kw_Selected(bool Value);
  float Utility_Rebate() const { return m_sngUtility_IncentiveRebate; }
  void SetUtility_Rebate(float Value);  // refuses negative values
  std::uint16_t Utility_IncentiveRebateInterval() const { return m_wrdUtility_IncentiveRebateInterval; }
  void SetUtility_IncentiveRebateInterval(std::uint16_t Value);

  // Which total groups are currently valid.
  const TProjectAnalysisValues& CalculatedValues() const { return m_pavCalculatedValues; }

  // Project totals (0 when not Initialized or an index is out of range).
#define VORN_PROJECT_ALTERNATIVE_READ(Name)                                   \
  double Name(std::int32_t FlowControlIndex) const {                          \
    return ReadAlternative(pav##Name, &TFlowControl::Name, FlowControlIndex); \
  }
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_Co2WeightPerYearTotal)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_OperatingPowerPerYearTotal)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_PaybackTime)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_SavedCo2WeightPerYearTotal)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_SavedCostPerYearTotal)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_SavedOperatingCostPerYearTotal)
  VORN_PROJECT_ALTERNATIVE_READ(FlowControl_SavedOperatingPowerPerYearTotal)
#undef VORN_PROJECT_ALTERNATIVE_READ
  // FlowControl_PaybackTime without its five-year limit (SimplePaybackYears).
  double FlowControl_SimplePaybackYears(std::int32_t FlowControlIndex) const;
#define VORN_PROJECT_COLUMN_READ(Name)                                           \
  double Name(std::int32_t FlowControlIndex, TPaybackYearRange Column) const {   \
    return ReadColumn(pav##Name, &TFlowControl::Name, FlowControlIndex, Column); \
  }
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_CumulativePaybackTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_EquipmentCostTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_ExpensesTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_InstallationCostTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_PaybackTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_SavedCostTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_SavedOperatingCostTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_SavedUtilityDemandChargeTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_UtilityIncentiveTotal)
  VORN_PROJECT_COLUMN_READ(PaybackPerYear_UtilityRebateTotal)
#undef VORN_PROJECT_COLUMN_READ

 private:
  using TFlowControl = TProjectAnalysisFlowControl;

  bool IsReadable() const {
    return m_bcsClassState == Initialized;
  }
  void Ensure(TProjectAnalysisValue Group) const {
    if (!m_pavCalculatedValues.test(Group)) Calculate(Group);
  }
  void Calculate(TProjectAnalysisValue Group) const;
  double ReadAlternative(TProjectAnalysisValue Group, double TFlowControl::*Member,
                         std::int32_t FlowControlIndex) const {
    if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex)) return 0;
    Ensure(Group);
    return m_bepParameters.FlowControl[FlowControlIndex - 1].*Member;
  }
  double ReadColumn(TProjectAnalysisValue Group, TPaybackYearDoubles TFlowControl::*Member,
                    std::int32_t FlowControlIndex, TPaybackYearRange Column) const {
    if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsPaybackYearIndex(Column)) return 0;
    Ensure(Group);
    return (m_bepParameters.FlowControl[FlowControlIndex - 1].*Member)[Column - 1];
  }

  // The total rules (VornEnergyProjectTotals.cpp).
  using TColumnSums = std::array<TPaybackYearDoubles, FlowControlCount>;
  TColumnSums SumOfSystems(TSystemTotal SystemTotal) const;
  void SumAlternative(double TFlowControl::*Result, TSystemTotal SystemTotal) const;
  void SumColumns(TPaybackYearDoubles TFlowControl::*Result, TSystemTotal SystemTotal) const;
  void CalculateIncentive() const;
  void CalculateUtilityRebate() const;
  void CalculatePaybackWithIncentive(TPaybackYearDoubles TFlowControl::*Result,
                                     TSystemTotal SystemTotal) const;
  void CalculatePaybackTime() const;

  void InvalidateTotals() {
    m_pavCalculatedValues.reset();
  }
  template <typename T>
  void StoreSetting(T& Field, T Value);
  void SystemChanged(TEnergySystem& Sender, TEnergySystemValue ValueChanged);
  void SystemReset(TSystemAnalysis& Sender);

  std::array<std::array<TFlowPercentDoubles, FlowControlCount>, ApplicationCount> m_baaApplication{};
  TCompatibilityMode m_bcmCompatibilityMode = bcmCorvane;
  TClassState m_bcsClassState = Uninitialized;
  mutable TProjectAnalysisParameters m_bepParameters;
  bool m_blnPaybackPerYear_Cumulative = false;
  bool m_blnPower_IsInKw = false;
  std::unique_ptr<TSystemAnalysis[]> m_bsaSystemAnalysis;
  std::int32_t m_intCo2Emissions_Selection = 0;
  mutable TProjectAnalysisValues m_pavCalculatedValues;
  double m_relCo2Emissions_Coal = 0;
  double m_relCo2Emissions_Custom = 0;
  double m_relCo2Emissions_NaturalGas = 0;
  double m_relCo2Emissions_Oil = 0;
  double m_relKvaPowerFactor = 0;
  float m_sngUtility_IncentiveRebate = 0;
  std::uint16_t m_wrdUtility_IncentiveRebateInterval = 0;
  std::int32_t m_intSystemCount = 0;
  mutable TSystemTotalsTable m_SystemTotals{MaximumSystems};
};
