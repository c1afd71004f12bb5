// Which rule fills which result group. A group is calculated for every alternative, point and
// column at once and then marked valid until an input or a setting changes.
#include "model/SystemAnalysis.h"

void TSystemAnalysis::Calculate(TSystemAnalysisValue Group) const {
  using A = TSystemAnalysis;
  using F = TSystemAnalysisFlowControl;
  switch (Group) {
    case savOperatingTimePerYear:
      CalculateOperatingTimePerYear();
      break;
    case savFlowPercent_FlowTime:
      CalculateFlowTime();
      break;
    case savFlowPercent_OperatingTimePerYear:
      CalculateFlowOperatingTime();
      break;
    case savFlowPercent_FlowPercent:
      CalculateFlowPercent();
      break;
    case savFlowPercent_ShaftPower:
      CalculateShaftPower();
      break;
    case savFlowPercent_OperatingPowerRequired:
      CalculateOperatingPowerRequired();
      break;
    case savFlowPercent_OperatingCostPerHour:
      CalculateOperatingCostPerHour();
      break;
    case savFlowPercent_OperatingCostPerYear:
      CalculatePointPerYear(&F::FlowPercent_OperatingCostPerYear, savFlowPercent_OperatingCostPerHour,
                            &F::FlowPercent_OperatingCostPerHour);
      break;
    case savFlowPercent_OperatingPowerPerYear:
      CalculatePointPerYear(&F::FlowPercent_OperatingPowerPerYear, savFlowPercent_OperatingPowerRequired,
                            &F::FlowPercent_OperatingPowerRequired);
      break;
    case savFlowControl_OperatingCostPerYear:
      CalculatePointSum(&F::FlowControl_OperatingCostPerYear, savFlowPercent_OperatingCostPerYear,
                        &F::FlowPercent_OperatingCostPerYear);
      break;
    case savFlowControl_OperatingPowerPerYear:
      CalculatePointSum(&F::FlowControl_OperatingPowerPerYear, savFlowPercent_OperatingPowerPerYear,
                        &F::FlowPercent_OperatingPowerPerYear);
      break;
    case savFlowControl_SavedPowerRequiredMinimum:
      CalculateSavedPowerRequiredMinimum();
      break;
    case savFlowControl_SavedUtilityDemandChargePerYear:
      CalculateSavedDemandCharge();
      break;
    case savFlowControl_EarnedUtilityDemandChargeRebate:
      CalculateEarnedDemandChargeRebate();
      break;
    case savFlowControl_SavedOperatingCostPerYear:
      CalculateSavedAgainstDrive(&F::FlowControl_SavedOperatingCostPerYear,
                                 savFlowControl_OperatingCostPerYear, &F::FlowControl_OperatingCostPerYear);
      break;
    case savFlowControl_SavedOperatingPowerPerYear:
      CalculateSavedAgainstDrive(&F::FlowControl_SavedOperatingPowerPerYear,
                                 savFlowControl_OperatingPowerPerYear, &F::FlowControl_OperatingPowerPerYear);
      break;
    case savFlowControl_SavedCostPerYear:
      CalculateSavedCost();
      break;
    case savEquipmentCost:
      CalculateEquipmentCost();
      break;
    case savInstallationCost:
      CalculateInstallationCost();
      break;
    case savUtilityMotorPowerRebate:
      CalculateUtilityMotorPowerRebate();
      break;
    case savPaybackPerYear_SavedOperatingCost:
      CalculateYearlyRow(&F::PaybackPerYear_SavedOperatingCost, savFlowControl_SavedOperatingCostPerYear,
                         &F::FlowControl_SavedOperatingCostPerYear);
      break;
    case savPaybackPerYear_EquipmentCost:
      CalculateInvestmentRow(&F::PaybackPerYear_EquipmentCost, &A::EquipmentCost);
      break;
    case savPaybackPerYear_InstallationCost:
      CalculateInvestmentRow(&F::PaybackPerYear_InstallationCost, &A::InstallationCost);
      break;
    case savPaybackPerYear_SavedUtilityDemandCharge:
      CalculateYearlyRow(&F::PaybackPerYear_SavedUtilityDemandCharge,
                         savFlowControl_SavedUtilityDemandChargePerYear,
                         &F::FlowControl_SavedUtilityDemandChargePerYear);
      break;
    case savPaybackPerYear_UtilityRebate:
      CalculateUtilityRebateRow();
      break;
    case savPaybackPerYear_Expenses:
      CalculateSumRow(&F::PaybackPerYear_Expenses, savPaybackPerYear_EquipmentCost,
                      &F::PaybackPerYear_EquipmentCost, savPaybackPerYear_InstallationCost,
                      &F::PaybackPerYear_InstallationCost);
      break;
    case savPaybackPerYear_Savings:
      CalculateSumRow(&F::PaybackPerYear_Savings, savPaybackPerYear_SavedCost, &F::PaybackPerYear_SavedCost,
                      savPaybackPerYear_UtilityRebate, &F::PaybackPerYear_UtilityRebate);
      break;
    case savPaybackPerYear_Payback:
      CalculatePaybackRow(&F::PaybackPerYear_Payback, m_bepParameters.Settings.CumulativePayback);
      break;
    case savFlowControl_PaybackTime:
      CalculatePaybackTime();
      break;
    case savCo2WeightPerPower:
      CalculateCo2WeightPerPower();
      break;
    case savFlowControl_Co2WeightPerYear:
      CalculateCo2WeightPerYear();
      break;
    case savFlowControl_SavedCo2WeightPerYear:
      CalculateSavedCo2WeightPerYear();
      break;
    case savFlowPercent_Co2WeightPerYear:
      CalculatePointCo2WeightPerYear();
      break;
    case savFlowPercent_SavedOperatingPowerPerYear:
      CalculateSavedPointPower();
      break;
    case savPaybackPerYear_SavedCost:
      CalculateYearlyRow(&F::PaybackPerYear_SavedCost, savFlowControl_SavedCostPerYear,
                         &F::FlowControl_SavedCostPerYear);
      break;
    case savPaybackPerYear_CumulativePayback:
      CalculatePaybackRow(&F::PaybackPerYear_CumulativePayback, true);
      break;
  }
  m_savCalculatedValues.set(Group);
}
