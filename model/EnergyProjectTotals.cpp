// The project totals: sums of the systems' totals over systems 1..SystemCount, the project's
// utility incentive, and the project payback time. Each group is calculated on first read.
#include <array>
#include <limits>

#include "model/ProjectAnalysis.h"

namespace {

using TProject = TProjectAnalysis;
using TFlowControl = TProjectAnalysisFlowControl;

constexpr std::int32_t DriveIndex = 1;
constexpr std::int32_t FirstSavingIndex = 2;
constexpr std::size_t Start = 0;      // column 1
constexpr std::size_t FirstYear = 1;  // column 2
constexpr std::size_t FiveYears = 6;  // column 7
constexpr double YearsInTable = 5;

}  // namespace

void TProject::SumAlternative(double TFlowControl::*Result, TSystemTotal SystemTotal) const {
  std::array<double, FlowControlCount> Sums{};
  m_SystemTotals.Sum(SystemTotal, SystemAnalysis(1), m_intSystemCount, Sums.data());
  for (std::size_t I = 0; I < FlowControlCount; ++I) m_bepParameters.FlowControl[I].*Result = Sums[I];
}

TProject::TColumnSums TProject::SumOfSystems(TSystemTotal SystemTotal) const {
  TColumnSums Sums{};
  static_assert(sizeof(TColumnSums) == sizeof(double) * FlowControlCount * PaybackYearCount);
  m_SystemTotals.Sum(SystemTotal, SystemAnalysis(1), m_intSystemCount, Sums[0].data());
  return Sums;
}

void TProject::SumColumns(TPaybackYearDoubles TFlowControl::*Result, TSystemTotal SystemTotal) const {
  const TColumnSums Sums = SumOfSystems(SystemTotal);
  for (std::size_t I = 0; I < FlowControlCount; ++I) m_bepParameters.FlowControl[I].*Result = Sums[I];
}

// A one-time incentive is entered at the start, in year 1 and once in the total; a yearly one in
// every year and five times in the total.
void TProject::CalculateIncentive() const {
  const double Incentive = m_sngUtility_IncentiveRebate;
  const bool OneTime = m_wrdUtility_IncentiveRebateInterval == 1;
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TPaybackYearDoubles& Values =
        m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].PaybackPerYear_UtilityIncentiveTotal;
    Values.fill(OneTime ? 0 : Incentive);
    Values[Start] = OneTime ? Incentive : 0;
    Values[FirstYear] = Incentive;
    Values[FiveYears] = OneTime ? Incentive : YearsInTable * Incentive;
  }
}

void TProject::CalculateUtilityRebate() const {
  const TColumnSums Sums = SumOfSystems(stPaybackPerYear_UtilityRebate);
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    for (TPaybackYearRange C = PaybackYearLow; C <= PaybackYearHigh; ++C) {
      const auto A = static_cast<std::size_t>(I - 1);
      const auto Column = static_cast<std::size_t>(C - 1);
      m_bepParameters.FlowControl[A].PaybackPerYear_UtilityRebateTotal[Column] =
          Sums[A][Column] + PaybackPerYear_UtilityIncentiveTotal(I, C);
    }
}

// The systems' column sums plus the incentive, accumulated: a yearly incentive adds I, 2 I ... 5 I
// in years 1 to 5, a one-time incentive I in every column; the total column adds the total
// incentive once.
void TProject::CalculatePaybackWithIncentive(TPaybackYearDoubles TFlowControl::*Result,
                                             TSystemTotal SystemTotal) const {
  const bool OneTime = m_wrdUtility_IncentiveRebateInterval == 1;
  const TColumnSums Sums = SumOfSystems(SystemTotal);
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    const auto A = static_cast<std::size_t>(I - 1);
    double Incentive = 0;
    for (TPaybackYearRange C = PaybackYearLow; C <= PaybackYearHigh; ++C) {
      if (C == PaybackYearHigh || (C == 2 && OneTime)) Incentive = 0;
      Incentive = Incentive + PaybackPerYear_UtilityIncentiveTotal(I, C);
      const auto Column = static_cast<std::size_t>(C - 1);
      (m_bepParameters.FlowControl[A].*Result)[Column] = Sums[A][Column] + Incentive;
    }
  }
}

void TProject::CalculatePaybackTime() const {
  m_bepParameters.FlowControl[DriveIndex - 1].FlowControl_PaybackTime =
      std::numeric_limits<double>::infinity();
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].FlowControl_PaybackTime =
        PaybackYears(FlowControl_SavedCostPerYearTotal(I), PaybackPerYear_CumulativePaybackTotal(I, 1),
                     PaybackPerYear_CumulativePaybackTotal(I, 6));
}

double TProject::FlowControl_SimplePaybackYears(std::int32_t FlowControlIndex) const {
  return SimplePaybackYears(FlowControl_SavedCostPerYearTotal(FlowControlIndex),
                            PaybackPerYear_CumulativePaybackTotal(FlowControlIndex, 1),
                            PaybackPerYear_CumulativePaybackTotal(FlowControlIndex, 6));
}

void TProject::Calculate(TProjectAnalysisValue Group) const {
  using F = TFlowControl;
  switch (Group) {
    case pavFlowControl_OperatingPowerPerYearTotal:
      SumAlternative(&F::FlowControl_OperatingPowerPerYearTotal, stFlowControl_OperatingPowerPerYear);
      break;
    case pavFlowControl_SavedOperatingPowerPerYearTotal:
      SumAlternative(&F::FlowControl_SavedOperatingPowerPerYearTotal,
                     stFlowControl_SavedOperatingPowerPerYear);
      break;
    case pavFlowControl_SavedCostPerYearTotal:
      SumAlternative(&F::FlowControl_SavedCostPerYearTotal, stFlowControl_SavedCostPerYear);
      break;
    case pavPaybackPerYear_SavedOperatingCostTotal:
      SumColumns(&F::PaybackPerYear_SavedOperatingCostTotal, stPaybackPerYear_SavedOperatingCost);
      break;
    case pavPaybackPerYear_SavedUtilityDemandChargeTotal:
      SumColumns(&F::PaybackPerYear_SavedUtilityDemandChargeTotal, stPaybackPerYear_SavedUtilityDemandCharge);
      break;
    case pavPaybackPerYear_EquipmentCostTotal:
      SumColumns(&F::PaybackPerYear_EquipmentCostTotal, stPaybackPerYear_EquipmentCost);
      break;
    case pavPaybackPerYear_InstallationCostTotal:
      SumColumns(&F::PaybackPerYear_InstallationCostTotal, stPaybackPerYear_InstallationCost);
      break;
    case pavPaybackPerYear_UtilityIncentiveTotal:
      CalculateIncentive();
      break;
    case pavPaybackPerYear_UtilityRebateTotal:
      CalculateUtilityRebate();
      break;
    case pavPaybackPerYear_ExpensesTotal:
      SumColumns(&F::PaybackPerYear_ExpensesTotal, stPaybackPerYear_Expenses);
      break;
    case pavPaybackPerYear_PaybackTotal:
      CalculatePaybackWithIncentive(&F::PaybackPerYear_PaybackTotal, stPaybackPerYear_Payback);
      break;
    case pavFlowControl_SavedOperatingCostPerYearTotal:
      SumAlternative(&F::FlowControl_SavedOperatingCostPerYearTotal, stFlowControl_SavedOperatingCostPerYear);
      break;
    case pavFlowControl_PaybackTime:
      CalculatePaybackTime();
      break;
    case pavFlowControl_Co2WeightPerYearTotal:
      SumAlternative(&F::FlowControl_Co2WeightPerYearTotal, stFlowControl_Co2WeightPerYear);
      break;
    case pavFlowControl_SavedCo2WeightPerYearTotal:
      SumAlternative(&F::FlowControl_SavedCo2WeightPerYearTotal, stFlowControl_SavedCo2WeightPerYear);
      break;
    case pavPaybackPerYear_SavedCostTotal:
      SumColumns(&F::PaybackPerYear_SavedCostTotal, stPaybackPerYear_SavedCost);
      break;
    case pavPaybackPerYear_CumulativePaybackTotal:
      CalculatePaybackWithIncentive(&F::PaybackPerYear_CumulativePaybackTotal,
                                    stPaybackPerYear_CumulativePayback);
      break;
  }
  m_pavCalculatedValues.set(Group);
}
