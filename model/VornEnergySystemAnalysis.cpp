// TVornEnergySystemAnalysis: life cycle, settings, discarding results on change, and the reads
// that are not plain cached values.
#include "VornEnergySystemAnalysis.h"

#include <array>

namespace {

// The inputs whose change discards the results (ordinals of TVornEnergySystemValue).
constexpr std::array<bool, esvMotor_ConstantLossShare + 1> DiscardsResults = [] {
  // The table is value-initialized, so every ordinal not set below keeps the results when it
  // changes.
  std::array<bool, esvMotor_ConstantLossShare + 1> Table{};
  for (TVornEnergySystemValue Value :
       {esvBypassRequired, esvDrive_InstallationCost, esvDrive_MotorEfficiency, esvDrive_Price,
        esvFlow_IsAcrossTheLine, esvFlow_IsPeak, esvFlow_Percent, esvFlow_Time, esvKwKva, esvMotor_Efficiency,
        esvMotor_EfficiencyLostPerRewind, esvMotor_NumberOfTimesRewound, esvMotor_PowerHp, esvMotor_PowerKw,
        esvMotor_Price, esvUtility_Rate})
    Table[Value] = true;
  // This and the next loop mark whole inclusive ordinal ranges, so they depend on the declaration
  // order of TVornEnergySystemValue. A value declared between the two bounds discards results
  // without being listed.
  for (int Value = esvNumberOfSystems; Value <= esvUtility_MotorPowerRebatePer; ++Value) Table[Value] = true;
  for (int Value = esvMotor_LoadPercent; Value <= esvMotor_ConstantLossShare; ++Value) Table[Value] = true;
  return Table;
}();

// The comparison is exact, which matches the fill(1.0) in Initialize. A curve with no elements
// also counts as all ones.
bool IsAllOnes(const TVornFlowPercentDoubles& Curve) {
  for (double Value : Curve)
    if (Value != 1.0) return false;
  return true;
}

}  // namespace

// While the base record is created the state is Initializing. The change handler is registered
// only when that creation succeeded, and the final state is Initialized only when both steps
// succeeded.
void TVornEnergySystemAnalysis::Create(bool& Success) {
  m_bcsClassState = Initializing;
  TVornEnergySystem::Create(Success);
  if (Success)
    AddChangeEventHandler(Success, TVornEnergySystemChangeEvent::Of<&TVornEnergySystemAnalysis::SystemChanged>(this));
  m_bcsClassState = Success ? Initialized : Uninitialized;
}

// Only fills the caller's settings with default values. The analysis itself is not touched, and
// the call never fails.
void TVornEnergySystemAnalysis::Clear(bool& Success, TVornEnergySystemAnalysisSettings& Settings) {
  Settings = TVornEnergySystemAnalysisSettings{};
  Success = true;
}

// The record part must be live as well: an analysis whose record was never created has no reset
// handler and could never discard its results.
void TVornEnergySystemAnalysis::Initialize(bool& Success, const TVornEnergySystemAnalysisSettings& Settings) {
  Success = false;
  if (!IsInitialized()) return;
  // The previous state is kept so it can be restored on the no-change path. While Initializing,
  // SystemChanged ignores every event, because it acts only in state Initialized.
  const TVornClassState State = m_bcsClassState;
  m_bcsClassState = Initializing;
  // Settings equal to those in force keep the cached results valid, so nothing is recalculated.
  // The first Initialize always falls through, because the state was not yet Initialized.
  if (State == Initialized && !SettingsDiffer(Settings)) {
    m_bcsClassState = State;
    Success = true;
    return;
  }
  // The results were calculated under the old settings, so they are dropped before the new
  // settings take effect.
  DiscardResults();
  m_bepParameters.Settings = Settings;
  // Full-flow curves are forced to 1.0 whatever the caller passed. SettingsDiffer relies on this
  // and checks those curves only against all ones.
  for (std::int32_t Index = FlowControlLow; Index <= FlowControlHigh; ++Index)
    if (IsFullFlow(Index)) m_bepParameters.Settings.Efficiency[Index - 1].fill(1.0);
  m_bcsClassState = Initialized;
  Success = true;
}

// Compares the settings in force with new ones. The curve of a full-flow alternative is not
// compared; it must hold 1.0, which it does not when the system became full-flow since the last
// Initialize.
bool TVornEnergySystemAnalysis::SettingsDiffer(const TVornEnergySystemAnalysisSettings& Settings) const {
  const TVornEnergySystemAnalysisSettings& InForce = m_bepParameters.Settings;
  if (InForce.Carbon_Foot_Print_Selection != Settings.Carbon_Foot_Print_Selection ||
      InForce.Cfp_Lbs != Settings.Cfp_Lbs || InForce.Cfp_Lbs1 != Settings.Cfp_Lbs1 ||
      InForce.Cfp_Lbs2 != Settings.Cfp_Lbs2 || InForce.Cfp_Lbs3 != Settings.Cfp_Lbs3 ||
      InForce.CompatibilityMode != Settings.CompatibilityMode || InForce.Kva_Conversion != Settings.Kva_Conversion ||
      InForce.L3s != Settings.L3s || InForce.Power_Kw_Selected != Settings.Power_Kw_Selected)
    return true;
  for (std::int32_t Index = FlowControlLow; Index <= FlowControlHigh; ++Index) {
    const TVornFlowPercentDoubles& Curve = InForce.Efficiency[Index - 1];
    // A full-flow alternative differs only when its stored curve is no longer all ones, for
    // example when the system became full-flow after the last Initialize. Every other curve is
    // compared element by element with the new one.
    if (IsFullFlow(Index) ? !IsAllOnes(Curve) : Curve != Settings.Efficiency[Index - 1]) return true;
  }
  return false;
}

void TVornEnergySystemAnalysis::SystemChanged(TVornEnergySystem&, TVornEnergySystemValue ValueChanged) {
  if (m_bcsClassState != Initialized) return;
  // Negative ordinals and ordinals past esvMotor_ConstantLossShare fall outside the table and are
  // ignored before indexing.
  if (ValueChanged < 0 || ValueChanged > esvMotor_ConstantLossShare || !DiscardsResults[ValueChanged]) return;
  DiscardResults();
  // The reset handler is optional. It runs after the results are discarded, so anything it reads
  // is recalculated under the current inputs.
  if (m_evtReset) m_evtReset(*this);
}

void TVornEnergySystemAnalysis::DiscardResults() {
  // Clearing every bit marks all groups stale at once. The counter changes on every discard, so a
  // holder of an older generation number can tell its results are out of date.
  m_savCalculatedValues.reset();
  ++m_intResultsGeneration;
}

double TVornEnergySystemAnalysis::OperatingTimePerYear() const {
  if (!IsReadable()) return 0;
  // The cached field holds a valid value only after its group has been ensured. An unreadable
  // analysis returns 0 without calculating.
  Ensure(savOperatingTimePerYear);
  return m_bepParameters.OperatingTimePerYear;
}

double TVornEnergySystemAnalysis::FlowPercent_Efficiency(std::int32_t FlowControlIndex,
                                                         TFlowPercentRange Point) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsFlowPercentIndex(Point)) return 0;
  // This value is not cached; it is looked up in the curve at the point's flow each time. A
  // full-flow alternative runs at 100 %, so under bcmVeltrak it reads curve point 1, which
  // Initialize set to 1.0.
  return CurveValue(FlowControlIndex, FlowPercent_FlowPercent(FlowControlIndex, Point));
}

template <typename TArray>
void TVornEnergySystemAnalysis::FillArray(TPointRead Read, std::int32_t FlowControlIndex, TArray& Values) const {
  // On invalid input the array is left as it was, not zeroed.
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex)) return;
  for (std::size_t Index = 0; Index < Values.size(); ++Index)
    Values[Index] = static_cast<float>((this->*Read)(FlowControlIndex, static_cast<std::int32_t>(Index) + 1));
}

void TVornEnergySystemAnalysis::FlowPercent_Co2WeightPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                                          TFlowPercentArray_Single& Values) const {
  FillArray(&TVornEnergySystemAnalysis::FlowPercent_Co2WeightPerYearTotal, FlowControlIndex, Values);
}
void TVornEnergySystemAnalysis::FlowPercent_OperatingPowerPerYearTotal_AsArray(
    std::int32_t FlowControlIndex, TFlowPercentArray_Single& Values) const {
  FillArray(&TVornEnergySystemAnalysis::FlowPercent_OperatingPowerPerYearTotal, FlowControlIndex, Values);
}
void TVornEnergySystemAnalysis::FlowPercent_OperatingPowerRequiredTotal_AsArray(
    std::int32_t FlowControlIndex, TFlowPercentArray_Single& Values) const {
  FillArray(&TVornEnergySystemAnalysis::FlowPercent_OperatingPowerRequiredTotal, FlowControlIndex, Values);
}
void TVornEnergySystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal_AsArray(
    std::int32_t FlowControlIndex, TFlowPercentArray_Single& Values) const {
  FillArray(&TVornEnergySystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal, FlowControlIndex, Values);
}
void TVornEnergySystemAnalysis::PaybackPerYear_PaybackTotal_AsArray(std::int32_t FlowControlIndex,
                                                                    TPaybackYearArray_Single& Values) const {
  FillArray(&TVornEnergySystemAnalysis::PaybackPerYear_PaybackTotal, FlowControlIndex, Values);
}
