// TSystemAnalysis: life cycle, settings, discarding results on change, and the reads
// that are not plain cached values.
#include "model/SystemAnalysis.h"

#include <array>

namespace {

// The inputs whose change discards the results (ordinals of TEnergySystemValue).
constexpr std::array<bool, esvMotor_ConstantLossShare + 1> DiscardsResults = [] {
  std::array<bool, esvMotor_ConstantLossShare + 1> Table{};
  for (TEnergySystemValue Value :
       {esvBypassRequired, esvDrive_InstallationCost, esvDrive_MotorEfficiency, esvDrive_Price,
        esvFlow_IsAcrossTheLine, esvFlow_IsPeak, esvFlow_Percent, esvFlow_Time, esvKwKva, esvMotor_Efficiency,
        esvMotor_EfficiencyLostPerRewind, esvMotor_NumberOfTimesRewound, esvMotor_PowerHp, esvMotor_PowerKw,
        esvMotor_Price, esvUtility_Rate})
    Table[Value] = true;
  for (int Value = esvNumberOfSystems; Value <= esvUtility_MotorPowerRebatePer; ++Value) Table[Value] = true;
  for (int Value = esvMotor_LoadPercent; Value <= esvMotor_ConstantLossShare; ++Value) Table[Value] = true;
  return Table;
}();

bool IsAllOnes(const TFlowPercentDoubles& Curve) {
  for (double Value : Curve)
    if (Value != 1.0) return false;
  return true;
}

}  // namespace

void TSystemAnalysis::Create(bool& Success) {
  m_bcsClassState = Initializing;
  TEnergySystem::Create(Success);
  if (Success)
    AddChangeEventHandler(Success, TEnergySystemChangeEvent::Of<&TSystemAnalysis::SystemChanged>(this));
  m_bcsClassState = Success ? Initialized : Uninitialized;
}

void TSystemAnalysis::Clear(bool& Success, TSystemAnalysisSettings& Settings) {
  Settings = TSystemAnalysisSettings{};
  Success = true;
}

// The record part must be live as well: an analysis whose record was never created has no reset
// handler and could never discard its results.
void TSystemAnalysis::Initialize(bool& Success, const TSystemAnalysisSettings& Settings) {
  Success = false;
  if (!IsInitialized()) return;
  const TClassState State = m_bcsClassState;
  m_bcsClassState = Initializing;
  if (State == Initialized && !SettingsDiffer(Settings)) {
    m_bcsClassState = State;
    Success = true;
    return;
  }
  DiscardResults();
  m_bepParameters.Settings = Settings;
  for (std::int32_t Index = FlowControlLow; Index <= FlowControlHigh; ++Index)
    if (IsFullFlow(Index)) m_bepParameters.Settings.Efficiency[Index - 1].fill(1.0);
  m_bcsClassState = Initialized;
  Success = true;
}

// Compares the settings in force with new ones. The curve of a full-flow alternative is not
// compared; it must hold 1.0, which it does not when the system became full-flow since the last
// Initialize.
bool TSystemAnalysis::SettingsDiffer(const TSystemAnalysisSettings& Settings) const {
  const TSystemAnalysisSettings& InForce = m_bepParameters.Settings;
  if (InForce.Carbon_Foot_Print_Selection != Settings.Carbon_Foot_Print_Selection ||
      InForce.Cfp_Lbs != Settings.Cfp_Lbs || InForce.Cfp_Lbs1 != Settings.Cfp_Lbs1 ||
      InForce.Cfp_Lbs2 != Settings.Cfp_Lbs2 || InForce.Cfp_Lbs3 != Settings.Cfp_Lbs3 ||
      InForce.CompatibilityMode != Settings.CompatibilityMode ||
      InForce.Kva_Conversion != Settings.Kva_Conversion ||
      InForce.CumulativePayback != Settings.CumulativePayback ||
      InForce.Power_Kw_Selected != Settings.Power_Kw_Selected)
    return true;
  for (std::int32_t Index = FlowControlLow; Index <= FlowControlHigh; ++Index) {
    const TFlowPercentDoubles& Curve = InForce.Efficiency[Index - 1];
    if (IsFullFlow(Index) ? !IsAllOnes(Curve) : Curve != Settings.Efficiency[Index - 1]) return true;
  }
  return false;
}

void TSystemAnalysis::SystemChanged(TEnergySystem&, TEnergySystemValue ValueChanged) {
  if (m_bcsClassState != Initialized) return;
  if (ValueChanged < 0 || ValueChanged > esvMotor_ConstantLossShare || !DiscardsResults[ValueChanged]) return;
  DiscardResults();
  if (m_evtReset) m_evtReset(*this);
}

void TSystemAnalysis::DiscardResults() {
  m_savCalculatedValues.reset();
  ++m_intResultsGeneration;
}

double TSystemAnalysis::OperatingTimePerYear() const {
  if (!IsReadable()) return 0;
  Ensure(savOperatingTimePerYear);
  return m_bepParameters.OperatingTimePerYear;
}

double TSystemAnalysis::FlowPercent_Efficiency(std::int32_t FlowControlIndex, TFlowPercentRange Point) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsFlowPercentIndex(Point)) return 0;
  return CurveValue(FlowControlIndex, FlowPercent_FlowPercent(FlowControlIndex, Point));
}

template <typename TArray>
void TSystemAnalysis::FillArray(TPointRead Read, std::int32_t FlowControlIndex, TArray& Values) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex)) return;
  for (std::size_t Index = 0; Index < Values.size(); ++Index)
    Values[Index] = static_cast<float>((this->*Read)(FlowControlIndex, static_cast<std::int32_t>(Index) + 1));
}

void TSystemAnalysis::FlowPercent_Co2WeightPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                                TFlowPercentArray_Single& Values) const {
  FillArray(&TSystemAnalysis::FlowPercent_Co2WeightPerYearTotal, FlowControlIndex, Values);
}
void TSystemAnalysis::FlowPercent_OperatingPowerPerYearTotal_AsArray(std::int32_t FlowControlIndex,
                                                                     TFlowPercentArray_Single& Values) const {
  FillArray(&TSystemAnalysis::FlowPercent_OperatingPowerPerYearTotal, FlowControlIndex, Values);
}
void TSystemAnalysis::FlowPercent_OperatingPowerRequiredTotal_AsArray(
    std::int32_t FlowControlIndex, TFlowPercentArray_Single& Values) const {
  FillArray(&TSystemAnalysis::FlowPercent_OperatingPowerRequiredTotal, FlowControlIndex, Values);
}
void TSystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal_AsArray(
    std::int32_t FlowControlIndex, TFlowPercentArray_Single& Values) const {
  FillArray(&TSystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal, FlowControlIndex, Values);
}
void TSystemAnalysis::PaybackPerYear_PaybackTotal_AsArray(std::int32_t FlowControlIndex,
                                                          TPaybackYearArray_Single& Values) const {
  FillArray(&TSystemAnalysis::PaybackPerYear_PaybackTotal, FlowControlIndex, Values);
}
