// Which rule fills which result group. A group is calculated for every alternative, point and
// column at once and then marked valid until an input or a setting changes.
#include "VornEnergySystemAnalysis.h"

// Each rule fills one group for all alternatives. It reads the groups it depends on through the
// readers, and OperatingTimePerYear, for one, ensures its group before reading it.
void TVornEnergySystemAnalysis::Calculate(TVornEnergySystemAnalysisValue Group) const {
  using A = TVornEnergySystemAnalysis;
  using F = TVornEnergySystemAnalysisFlowControl;
  switch (Group) {
    case savOperatingTimePerYear: CalculateOperatingTimePerYear(); break;
    case savFlowPercent_FlowTime: CalculateFlowTime(); break;
    case savFlowPercent_OperatingTimePerYear: CalculateFlowOperatingTime(); break;
    case savFlowPercent_FlowPercent: CalculateFlowPercent(); break;
    case savFlowPercent_ShaftPower: CalculateShaftPower(); break;
    case savFlowPercent_OperatingPowerRequired: CalculateOperatingPowerRequired(); break;
    case savFlowPercent_OperatingCostPerHour: CalculateOperatingCostPerHour(); break;
    // Per point, the cost per hour times the hours at that point. For example, 0.5 per hour over
    // 2000 hours gives 1000 per year.
    case savFlowPercent_OperatingCostPerYear:
      CalculatePointProduct(&F::FlowPercent_OperatingCostPerYear, &A::FlowPercent_OperatingCostPerHour,
                            &A::FlowPercent_OperatingTimePerYear);
      break;
    case savFlowPercent_OperatingPowerPerYear:
      CalculatePointProduct(&F::FlowPercent_OperatingPowerPerYear, &A::FlowPercent_OperatingPowerRequired,
                            &A::FlowPercent_OperatingTimePerYear);
      break;
    // Adds up all points of each alternative into one yearly figure.
    case savFlowControl_OperatingCostPerYear:
      CalculatePointSum(&F::FlowControl_OperatingCostPerYear, &A::FlowPercent_OperatingCostPerYear);
      break;
    case savFlowControl_OperatingPowerPerYear:
      CalculatePointSum(&F::FlowControl_OperatingPowerPerYear, &A::FlowPercent_OperatingPowerPerYear);
      break;
    case savFlowControl_SavedPowerRequiredMinimum: CalculateSavedPowerRequiredMinimum(); break;
    case savFlowControl_SavedUtilityDemandChargePerYear: CalculateSavedDemandCharge(); break;
    case savFlowControl_EarnedUtilityDemandChargeRebate: CalculateEarnedDemandChargeRebate(); break;
    // Each alternative 2..7 minus the drive (alternative 1); the drive itself gets no saved value.
    case savFlowControl_SavedOperatingCostPerYear:
      CalculateSavedAgainstDrive(&F::FlowControl_SavedOperatingCostPerYear, &A::FlowControl_OperatingCostPerYear);
      break;
    case savFlowControl_SavedOperatingPowerPerYear:
      CalculateSavedAgainstDrive(&F::FlowControl_SavedOperatingPowerPerYear, &A::FlowControl_OperatingPowerPerYear);
      break;
    case savFlowControl_SavedCostPerYear: CalculateSavedCost(); break;
    case savEquipmentCost: CalculateEquipmentCost(); break;
    case savInstallationCost: CalculateInstallationCost(); break;
    case savUtilityMotorPowerRebate: CalculateUtilityMotorPowerRebate(); break;
    // The start column is 0, years 1 to 5 each hold the same yearly saving, and the total is their
    // sum.
    case savPaybackPerYear_SavedOperatingCost:
      CalculateYearlyRow(&F::PaybackPerYear_SavedOperatingCost, &A::FlowControl_SavedOperatingCostPerYear);
      break;
    case savPaybackPerYear_EquipmentCost:
      CalculateInvestmentRow(&F::PaybackPerYear_EquipmentCost, &A::EquipmentCost);
      break;
    case savPaybackPerYear_InstallationCost:
      CalculateInvestmentRow(&F::PaybackPerYear_InstallationCost, &A::InstallationCost);
      break;
    case savPaybackPerYear_SavedUtilityDemandCharge:
      CalculateYearlyRow(&F::PaybackPerYear_SavedUtilityDemandCharge, &A::FlowControl_SavedUtilityDemandChargePerYear);
      break;
    case savPaybackPerYear_UtilityRebate: CalculateUtilityRebateRow(); break;
    // Expenses per column are equipment cost plus installation cost. With both entered at the
    // start and in year 1, the total counts the investment twice.
    case savPaybackPerYear_Expenses:
      CalculateSumRow(&F::PaybackPerYear_Expenses, &A::PaybackPerYear_EquipmentCost,
                      &A::PaybackPerYear_InstallationCost);
      break;
    case savPaybackPerYear_Savings:
      CalculateSumRow(&F::PaybackPerYear_Savings, &A::PaybackPerYear_SavedCost, &A::PaybackPerYear_UtilityRebate);
      break;
    // The plain payback row is accumulated only when the L3s setting is on.
    case savPaybackPerYear_Payback:
      CalculatePaybackRow(&F::PaybackPerYear_Payback, m_bepParameters.Settings.L3s);
      break;
    // Uses the saved cost per year and the cumulative payback at columns 1 and 6, so the
    // cumulative payback row must be calculable when this group is calculated.
    case savFlowControl_PaybackTime: CalculatePaybackTime(); break;
    case savCo2WeightPerPower: CalculateCo2WeightPerPower(); break;
    case savFlowControl_Co2WeightPerYear: CalculateCo2WeightPerYear(); break;
    case savFlowControl_SavedCo2WeightPerYear: CalculateSavedCo2WeightPerYear(); break;
    case savFlowPercent_Co2WeightPerYear: CalculatePointCo2WeightPerYear(); break;
    case savFlowPercent_SavedOperatingPowerPerYear: CalculateSavedPointPower(); break;
    case savPaybackPerYear_SavedCost:
      CalculateYearlyRow(&F::PaybackPerYear_SavedCost, &A::FlowControl_SavedCostPerYear);
      break;
    // Always accumulated. For example, a start of −1000, year 1 at −600 and years 2 to 5 at +400
    // each give year 2 −200, year 3 200 and year 5 1000.
    case savPaybackPerYear_CumulativePayback:
      CalculatePaybackRow(&F::PaybackPerYear_CumulativePayback, true);
      break;
  }
  // The bit is set only after the rule has written its values, so a reader never sees a
  // half-filled group marked valid.
  m_savCalculatedValues.set(Group);
}
