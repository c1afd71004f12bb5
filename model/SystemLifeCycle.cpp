#include "model/SystemLifeCycle.h"

#include <algorithm>

#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"

namespace {

constexpr std::int32_t NewMotor = 1;
constexpr std::int32_t OldMotor = 3;
constexpr std::uint16_t OneTimeInterval = 1;
constexpr std::uint16_t YearlyInterval = 0;
constexpr double MonthsPerYear = 12;
constexpr double YearsInTable = 5;

// The demand charge the old motor pays: its highest power (or kVA) at the points it runs at
// least 1 % of the time, billed every month. The new motor pays this less the specified
// saved demand charge, so that the two costs differ by exactly the specified saving.
double oldMotorDemandCostPerYear(const TSystemAnalysis& System) {
  double Highest = 0;
  for (std::int32_t Point = 1; Point <= FlowPercentCount; ++Point)
    if (System.FlowPercent_FlowTime(OldMotor, Point) >= 1)
      Highest = std::max(Highest, System.FlowPercent_OperatingPowerRequired(OldMotor, Point));
  if (System.Kw_Kva() > 0) {
    const double Conversion = System.Settings().Kva_Conversion;
    Highest = Conversion != 0 ? Highest / Conversion : 0;
  }
  return Highest * MonthsPerYear * System.Demand_Charge();
}

double oneTimeRebates(const TSystemAnalysis& System) {
  const double MotorPower =
      System.Utility_MotorPowerRebateInterval() == OneTimeInterval ? System.UtilityMotorPowerRebate() : 0;
  return MotorPower + System.FlowControl_EarnedUtilityDemandChargeRebate(OldMotor);
}

double yearlyRebates(const TSystemAnalysis& System) {
  return System.Utility_MotorPowerRebateInterval() == YearlyInterval ? System.UtilityMotorPowerRebate() : 0;
}

}  // namespace

TLifeCycleAmounts SystemLifeCycleAmounts(const TSystemAnalysis& System) {
  const double Count = System.Systems();
  const double DemandCost = oldMotorDemandCostPerYear(System);
  TLifeCycleAmounts Amounts;
  Amounts.investment = (System.EquipmentCost() + System.InstallationCost() - oneTimeRebates(System)) * Count;
  Amounts.yearlySavings = System.FlowControl_SavedCostPerYear(OldMotor) * Count;
  Amounts.yearlyRebates = yearlyRebates(System) * Count;
  Amounts.keepCostPerYear = (System.FlowControl_OperatingCostPerYear(OldMotor) + DemandCost) * Count;
  Amounts.replaceCostPerYear = (System.FlowControl_OperatingCostPerYear(NewMotor) + DemandCost -
                                System.FlowControl_SavedUtilityDemandChargePerYear(OldMotor)) *
                               Count;
  return Amounts;
}

// The specified payback divides the start deficit by the average yearly gain of the five-year
// table: the saved cost, the yearly rebate and a fifth of the demand-charge rebate of year 1.
TLifeCycleVerdictResult SystemLifeCycleVerdict(const TSystemAnalysis& System, double ThresholdYears) {
  const double Count = System.Systems();
  const double OneTimeMotorPower =
      System.Utility_MotorPowerRebateInterval() == OneTimeInterval ? System.UtilityMotorPowerRebate() : 0;
  const double AtFailureDeficit =
      (System.EquipmentCost() + System.InstallationCost() - OneTimeMotorPower) * Count;
  const double AvoidedRewind = System.Motor_Price() * Count;
  const double Saved = System.FlowControl_SavedCostPerYear(OldMotor) * Count;
  const double Gain =
      Saved <= 0 ? 0
                 : Saved + (yearlyRebates(System) +
                            System.FlowControl_EarnedUtilityDemandChargeRebate(OldMotor) / YearsInTable) *
                               Count;
  TLifeCycleVerdictResult Result;
  Result.replaceAtFailurePaybackYears = SimplePaybackYears(AtFailureDeficit, Gain);
  Result.replaceNowPaybackYears = SimplePaybackYears(AtFailureDeficit + AvoidedRewind, Gain);
  Result.verdict =
      LifeCycleVerdict(Result.replaceNowPaybackYears, Result.replaceAtFailurePaybackYears, ThresholdYears);
  return Result;
}

TSystemLifeCycle SystemLifeCycle(const TSystemAnalysis& System, const TLifeCycleInputs& Inputs) {
  TSystemLifeCycle Result;
  Result.amounts = SystemLifeCycleAmounts(System);
  Result.streams = LifeCycleStreams(Result.amounts, Inputs);
  Result.figures = LifeCycleFigures(Result.streams, Inputs);
  Result.verdict = SystemLifeCycleVerdict(System, Inputs.clamped().thresholdYears);
  return Result;
}

TProjectLifeCycle ProjectLifeCycle(const std::vector<TSystemLifeCycle>& Systems,
                                   const TLifeCycleInputs& Inputs) {
  TProjectLifeCycle Result;
  Result.streams = LifeCycleStreams(TLifeCycleAmounts{}, Inputs);
  for (const TSystemLifeCycle& System : Systems) {
    Result.streams.add(System.streams);
    switch (System.verdict.verdict) {
      case TLifeCycleVerdict::ReplaceNow:
        ++Result.replaceNowCount;
        break;
      case TLifeCycleVerdict::ReplaceAtFailure:
        ++Result.replaceAtFailureCount;
        break;
      case TLifeCycleVerdict::RewindAtFailure:
        ++Result.rewindAtFailureCount;
        break;
    }
  }
  Result.figures = LifeCycleFigures(Result.streams, Inputs);
  return Result;
}

TProjectLifeCycle ProjectLifeCycle(const TProjectAnalysis& Project, const TLifeCycleInputs& Inputs) {
  std::vector<TSystemLifeCycle> Systems;
  // An incomplete system has no figures: it adds nothing, as it adds nothing to the totals.
  for (std::int32_t Index = 1; Index <= Project.SystemCount(); ++Index)
    if (const TSystemAnalysis* System = Project.SystemAnalysis(Index); System && !System->IsIncomplete())
      Systems.push_back(SystemLifeCycle(*System, Inputs));
  return ProjectLifeCycle(Systems, Inputs);
}
