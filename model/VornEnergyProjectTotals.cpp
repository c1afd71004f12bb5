// The project totals: sums of the systems' totals over systems 1..SystemCount, the project's
// utility incentive, and the project payback time. Each group is calculated on first read.
#include <limits>

#include "VornEnergyProjectAnalysis.h"

namespace {

using TProject = TVornEnergyProjectAnalysis;
using TSystem = TVornEnergySystemAnalysis;
using TFlowControl = TVornEnergyProjectAnalysisFlowControl;

// Alternative 1 gets no incentive and an infinite payback time; incentives, rebates and payback
// times are worked out from alternative 2 on.
constexpr std::int32_t DriveIndex = 1;
constexpr std::int32_t FirstSavingIndex = 2;
// These are zero-based indexes into a payback row, one lower than the column numbers.
constexpr std::size_t Start = 0;      // column 1
constexpr std::size_t FirstYear = 1;  // column 2
constexpr std::size_t FiveYears = 6;  // column 7
// How many yearly columns a yearly incentive is counted in for the total column.
constexpr double YearsInTable = 5;

}  // namespace

// For each alternative, adds the system read over systems 1..m_intSystemCount in order and stores
// the sum in the cached parameters. A const method can write them only because they are mutable. A
// system count of 0 stores 0 everywhere.
void TProject::SumAlternative(double TFlowControl::*Result, TSystemAlternativeRead SystemTotal) const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I) {
    double Sum = 0;
    for (std::int32_t S = 1; S <= m_intSystemCount; ++S) Sum += (SystemAnalysis(S)->*SystemTotal)(I);
    m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].*Result = Sum;
  }
}

// As SumAlternative, but once per alternative and payback column; column C is stored at index C -
// 1.
void TProject::SumColumns(TVornPaybackYearDoubles TFlowControl::*Result, TSystemColumnRead SystemTotal) const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TPaybackYearRange C = PaybackYearLow; C <= PaybackYearHigh; ++C) {
      double Sum = 0;
      for (std::int32_t S = 1; S <= m_intSystemCount; ++S) Sum += (SystemAnalysis(S)->*SystemTotal)(I, C);
      (m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].*Result)[static_cast<std::size_t>(C - 1)] = Sum;
    }
}

// A one-time incentive is entered at the start, in year 1 and once in the total; a yearly one in
// every year and five times in the total.
void TProject::CalculateIncentive() const {
  const double Incentive = m_sngUtility_IncentiveRebate;
  // Interval 1 is the one-time case; every other interval is handled as yearly.
  const bool OneTime = m_wrdUtility_IncentiveRebateInterval == 1;
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)]
                                          .PaybackPerYear_UtilityIncentiveTotal;
    // Example with an incentive of 100: one-time gives 100, 100, 0, 0, 0, 0, 100 across the seven
    // columns; yearly gives 0, 100, 100, 100, 100, 100, 500.
    Values.fill(OneTime ? 0 : Incentive);
    Values[Start] = OneTime ? Incentive : 0;
    Values[FirstYear] = Incentive;
    Values[FiveYears] = OneTime ? Incentive : YearsInTable * Incentive;
  }
}

// Alternative 1's rebate row is not written here; each other alternative adds the project
// incentive at the same column to the systems' rebate sums.
void TProject::CalculateUtilityRebate() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    for (TPaybackYearRange C = PaybackYearLow; C <= PaybackYearHigh; ++C) {
      double Sum = 0;
      for (std::int32_t S = 1; S <= m_intSystemCount; ++S) Sum += SystemAnalysis(S)->PaybackPerYear_UtilityRebateTotal(I, C);
      m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].PaybackPerYear_UtilityRebateTotal
          [static_cast<std::size_t>(C - 1)] = Sum + PaybackPerYear_UtilityIncentiveTotal(I, C);
    }
}

// The systems' column sums plus the incentive, accumulated: a yearly incentive adds I, 2 I ... 5 I
// in years 1 to 5, a one-time incentive I in every column; the total column adds the total
// incentive once.
void TProject::CalculatePaybackWithIncentive(TVornPaybackYearDoubles TFlowControl::*Result,
                                             TSystemColumnRead SystemTotal) const {
  const bool OneTime = m_wrdUtility_IncentiveRebateInterval == 1;
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    double Incentive = 0;
    for (TPaybackYearRange C = PaybackYearLow; C <= PaybackYearHigh; ++C) {
      // The reset at column 2 keeps a one-time incentive from counting twice, since its row holds
      // it both at the start and in year 1. The reset at the last column makes the total column
      // carry the total incentive alone, not on top of the running sum. A yearly incentive needs
      // no reset at column 2 because its start column is 0.
      if (C == PaybackYearHigh || (C == 2 && OneTime)) Incentive = 0;
      Incentive = Incentive + PaybackPerYear_UtilityIncentiveTotal(I, C);
      double Sum = 0;
      for (std::int32_t S = 1; S <= m_intSystemCount; ++S) Sum += (SystemAnalysis(S)->*SystemTotal)(I, C);
      (m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].*Result)[static_cast<std::size_t>(C - 1)] =
          Sum + Incentive;
    }
  }
}

void TProject::CalculatePaybackTime() const {
  // Alternative 1 is given an infinite payback time rather than a computed one.
  m_bepParameters.FlowControl[DriveIndex - 1].FlowControl_PaybackTime = std::numeric_limits<double>::infinity();
  // Each other alternative's time comes from its yearly saved cost and its cumulative payback in
  // columns 1 and 6, the start and the fifth year.
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[static_cast<std::size_t>(I - 1)].FlowControl_PaybackTime =
        VornPaybackTime(FlowControl_SavedCostPerYearTotal(I), PaybackPerYear_CumulativePaybackTotal(I, 1),
                        PaybackPerYear_CumulativePaybackTotal(I, 6));
}

// Fills the cached values of one group, then marks the group in m_pavCalculatedValues. Groups that
// need other project totals read them through their accessors, not the cached fields.
void TProject::Calculate(TVornEnergyProjectAnalysisValue Group) const {
  using F = TFlowControl;
  switch (Group) {
    case pavFlowControl_OperatingPowerPerYearTotal:
      SumAlternative(&F::FlowControl_OperatingPowerPerYearTotal, &TSystem::FlowControl_OperatingPowerPerYearTotal);
      break;
    case pavFlowControl_SavedOperatingPowerPerYearTotal:
      SumAlternative(&F::FlowControl_SavedOperatingPowerPerYearTotal,
                     &TSystem::FlowControl_SavedOperatingPowerPerYearTotal);
      break;
    case pavFlowControl_SavedCostPerYearTotal:
      SumAlternative(&F::FlowControl_SavedCostPerYearTotal, &TSystem::FlowControl_SavedCostPerYearTotal);
      break;
    case pavPaybackPerYear_SavedOperatingCostTotal:
      SumColumns(&F::PaybackPerYear_SavedOperatingCostTotal, &TSystem::PaybackPerYear_SavedOperatingCostTotal);
      break;
    case pavPaybackPerYear_SavedUtilityDemandChargeTotal:
      SumColumns(&F::PaybackPerYear_SavedUtilityDemandChargeTotal,
                 &TSystem::PaybackPerYear_SavedUtilityDemandChargeTotal);
      break;
    case pavPaybackPerYear_EquipmentCostTotal:
      SumColumns(&F::PaybackPerYear_EquipmentCostTotal, &TSystem::PaybackPerYear_EquipmentCostTotal);
      break;
    case pavPaybackPerYear_InstallationCostTotal:
      SumColumns(&F::PaybackPerYear_InstallationCostTotal, &TSystem::PaybackPerYear_InstallationCostTotal);
      break;
    // The incentive depends only on the project's rebate amount and interval, not on any system.
    case pavPaybackPerYear_UtilityIncentiveTotal: CalculateIncentive(); break;
    case pavPaybackPerYear_UtilityRebateTotal: CalculateUtilityRebate(); break;
    case pavPaybackPerYear_ExpensesTotal:
      SumColumns(&F::PaybackPerYear_ExpensesTotal, &TSystem::PaybackPerYear_ExpensesTotal);
      break;
    // Payback and cumulative payback carry the incentive; the other column groups are plain sums
    // over the systems.
    case pavPaybackPerYear_PaybackTotal:
      CalculatePaybackWithIncentive(&F::PaybackPerYear_PaybackTotal, &TSystem::PaybackPerYear_PaybackTotal);
      break;
    case pavFlowControl_SavedOperatingCostPerYearTotal:
      SumAlternative(&F::FlowControl_SavedOperatingCostPerYearTotal,
                     &TSystem::FlowControl_SavedOperatingCostPerYearTotal);
      break;
    case pavFlowControl_PaybackTime: CalculatePaybackTime(); break;
    case pavFlowControl_Co2WeightPerYearTotal:
      SumAlternative(&F::FlowControl_Co2WeightPerYearTotal, &TSystem::FlowControl_Co2WeightPerYearTotal);
      break;
    case pavFlowControl_SavedCo2WeightPerYearTotal:
      SumAlternative(&F::FlowControl_SavedCo2WeightPerYearTotal, &TSystem::FlowControl_SavedCo2WeightPerYearTotal);
      break;
    case pavPaybackPerYear_SavedCostTotal:
      SumColumns(&F::PaybackPerYear_SavedCostTotal, &TSystem::PaybackPerYear_SavedCostTotal);
      break;
    case pavPaybackPerYear_CumulativePaybackTotal:
      CalculatePaybackWithIncentive(&F::PaybackPerYear_CumulativePaybackTotal,
                                    &TSystem::PaybackPerYear_CumulativePaybackTotal);
      break;
  }
  m_pavCalculatedValues.set(Group);
}
