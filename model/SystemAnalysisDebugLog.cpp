// The system's developer dump: the settings in force, every input and every result, in a fixed
// order. Reading a result calculates it when it is not valid, as a result screen would.
#include "model/DebugDump.h"
#include "model/DebugDumpTables.h"
#include "model/SystemAnalysis.h"

// The description of each value is its name.
#define VORN_LOG(Name) Log.LogValue(Name(), #Name)
#define VORN_LOG_POINTS(Name, Read)                                            \
  for (std::int32_t Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point) \
  Log.LogValue(Read(Point), Name, Point)
#define VORN_DUMP(Name) \
  { #Name, &TSystemAnalysis::Name }

void TSystemAnalysis::DebugLog() const {
  DebugLog(DebugDumpFileName());
}

void TSystemAnalysis::DebugLog(const std::string& FileName) const {
  TDebugLog Log;
  if (!CreateDumpLog(Log, FileName)) return;
  Log.LogValue(DumpStartMarker, "");

  const TSystemAnalysisSettings& InForce = Settings();
  Log.LogValue(InForce.Carbon_Foot_Print_Selection, "Carbon_Foot_Print_Selection");
  Log.LogValue(InForce.Cfp_Lbs, "Cfp_Lbs");
  Log.LogValue(InForce.Cfp_Lbs1, "Cfp_Lbs1");
  Log.LogValue(InForce.Cfp_Lbs2, "Cfp_Lbs2");
  Log.LogValue(InForce.Cfp_Lbs3, "Cfp_Lbs3");
  Log.LogValue(InForce.Kva_Conversion, "Kva_Conversion");
  Log.LogValue(InForce.CumulativePayback, "L3s");
  Log.LogValue(InForce.Power_Kw_Selected, "Power_Kw_Selected");
  LogAlternativeRows(Log, *this, FlowPercentHigh, {VORN_DUMP(FlowPercent_Efficiency)});

  VORN_LOG(Alternate_Rate);
  VORN_LOG(Application_Type);
  VORN_LOG(Days_PerWeek);
  VORN_LOG(Demand_Charge);
  VORN_LOG(Demand_Rebate);
  VORN_LOG(Drive_MotorEfficiency);
  VORN_LOG(Drive_Sell_Price);
  VORN_LOG(Flow_Control);
  VORN_LOG(Flow_IsAcrossTheLine);
  VORN_LOG_POINTS("Flow_Percent", Flow_Percent);
  VORN_LOG_POINTS("Flow_Time", Flow_Time);
  VORN_LOG(Hours_PerDay);
  VORN_LOG(Hours_PerYear);
  VORN_LOG(HoursSelect);
  VORN_LOG(Installation_Cost);
  VORN_LOG(Kw_Kva);
  VORN_LOG(Motor_EfficiencyLostPerRewind);
  VORN_LOG(Motor_NumberOfTimesRewound);
  VORN_LOG(Motor_Price);
  VORN_LOG(Motor_Rpm);
  VORN_LOG(Mtr_Eff);
  VORN_LOG(Mtr_Hp);
  VORN_LOG(Mtr_Kw);
  VORN_LOG_POINTS("Peak_Select", Flow_IsPeak);
  VORN_LOG(Systems);
  VORN_LOG(Utility_MotorPowerRebate);
  VORN_LOG(Utility_MotorPowerRebateInterval);
  VORN_LOG(Utility_MotorPowerRebatePer);
  VORN_LOG(Utility_Rate);
  VORN_LOG(Weeks_PerYear);

  VORN_LOG(OperatingTimePerYear);
  LogAlternativeRows(
      Log, *this, FlowPercentHigh,
      {VORN_DUMP(FlowPercent_FlowTime), VORN_DUMP(FlowPercent_OperatingTimePerYear),
       VORN_DUMP(FlowPercent_FlowPercent), VORN_DUMP(FlowPercent_ShaftPower),
       VORN_DUMP(FlowPercent_OperatingPowerRequired), VORN_DUMP(FlowPercent_OperatingCostPerHour),
       VORN_DUMP(FlowPercent_OperatingCostPerYear), VORN_DUMP(FlowPercent_OperatingPowerPerYear)});
  LogAlternatives(
      Log, *this,
      {VORN_DUMP(FlowControl_OperatingCostPerYear), VORN_DUMP(FlowControl_OperatingPowerPerYear),
       VORN_DUMP(FlowControl_SavedPowerRequiredMinimum),
       VORN_DUMP(FlowControl_SavedUtilityDemandChargePerYear),
       VORN_DUMP(FlowControl_EarnedUtilityDemandChargeRebate),
       VORN_DUMP(FlowControl_SavedOperatingCostPerYear), VORN_DUMP(FlowControl_SavedOperatingPowerPerYear),
       VORN_DUMP(FlowControl_SavedCostPerYear)});
  VORN_LOG(EquipmentCost);
  VORN_LOG(InstallationCost);
  VORN_LOG(UtilityMotorPowerRebate);
  LogAlternativeRows(
      Log, *this, PaybackYearHigh,
      {VORN_DUMP(PaybackPerYear_SavedOperatingCost), VORN_DUMP(PaybackPerYear_SavedCost),
       VORN_DUMP(PaybackPerYear_EquipmentCost), VORN_DUMP(PaybackPerYear_InstallationCost),
       VORN_DUMP(PaybackPerYear_SavedUtilityDemandCharge), VORN_DUMP(PaybackPerYear_UtilityRebate),
       VORN_DUMP(PaybackPerYear_Expenses), VORN_DUMP(PaybackPerYear_Savings),
       VORN_DUMP(PaybackPerYear_Payback), VORN_DUMP(PaybackPerYear_PaybackTotal),
       VORN_DUMP(PaybackPerYear_CumulativePayback), VORN_DUMP(PaybackPerYear_CumulativePaybackTotal)});
  LogAlternatives(Log, *this, {VORN_DUMP(FlowControl_PaybackTime)});
  VORN_LOG(Co2WeightPerPower);
  LogAlternatives(Log, *this,
                  {VORN_DUMP(FlowControl_Co2WeightPerYear), VORN_DUMP(FlowControl_SavedCo2WeightPerYear)});

  Log.LogValue(DumpStopMarker, "");
}

#undef VORN_DUMP
#undef VORN_LOG_POINTS
#undef VORN_LOG
