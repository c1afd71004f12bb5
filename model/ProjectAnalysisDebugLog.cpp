// The project's developer dump: the incentive settings and every project total, in a fixed
// order, appended after the system's dump. Reading a total calculates it when it is not valid.
#include "model/DebugDump.h"
#include "model/DebugDumpTables.h"
#include "model/ProjectAnalysis.h"

#define VORN_DUMP(Name) \
  { #Name, &TProjectAnalysis::Name }

void TProjectAnalysis::DebugLog() const {
  DebugLog(DebugDumpFileName());
}

void TProjectAnalysis::DebugLog(const std::string& FileName) const {
  TDebugLog Log;
  if (!CreateDumpLog(Log, FileName)) return;
  Log.LogValue(DumpStartMarker, "");
  Log.LogValue(std::int32_t{Utility_IncentiveRebateInterval()}, "Utility_IncentiveRebateInterval");
  Log.LogValue(double{Utility_Rebate()}, "Utility_Rebate");
  LogAlternatives(
      Log, *this,
      {VORN_DUMP(FlowControl_OperatingPowerPerYearTotal),
       VORN_DUMP(FlowControl_SavedOperatingPowerPerYearTotal), VORN_DUMP(FlowControl_SavedCostPerYearTotal)});
  LogAlternativeRows(
      Log, *this, PaybackYearHigh,
      {VORN_DUMP(PaybackPerYear_SavedOperatingCostTotal), VORN_DUMP(PaybackPerYear_SavedCostTotal),
       VORN_DUMP(PaybackPerYear_SavedUtilityDemandChargeTotal), VORN_DUMP(PaybackPerYear_EquipmentCostTotal),
       VORN_DUMP(PaybackPerYear_InstallationCostTotal), VORN_DUMP(PaybackPerYear_UtilityIncentiveTotal),
       VORN_DUMP(PaybackPerYear_UtilityRebateTotal), VORN_DUMP(PaybackPerYear_PaybackTotal),
       VORN_DUMP(PaybackPerYear_CumulativePaybackTotal)});
  LogAlternatives(
      Log, *this,
      {VORN_DUMP(FlowControl_SavedOperatingCostPerYearTotal), VORN_DUMP(FlowControl_PaybackTime),
       VORN_DUMP(FlowControl_Co2WeightPerYearTotal), VORN_DUMP(FlowControl_SavedCo2WeightPerYearTotal)});
  Log.LogValue(DumpStopMarker, "");
}

#undef VORN_DUMP
