// TProjectAnalysis: life cycle, settings and curves, and how a change reaches the
// systems and the project totals.
#include "model/ProjectAnalysis.h"

namespace {

constexpr std::int32_t FullFlowIndex = 2;
constexpr std::int32_t PresentControlIndex = 3;

bool IsApplicationIndex(std::int32_t Application) {
  return Application >= 1 && Application <= ApplicationCount;
}

}  // namespace

TProjectAnalysis::TProjectAnalysis() = default;
TProjectAnalysis::~TProjectAnalysis() = default;

void TProjectAnalysis::Create(bool& Success) {
  Success = false;
  m_bcsClassState = Initializing;
  m_bsaSystemAnalysis = std::make_unique<TSystemAnalysis[]>(MaximumSystems);
  for (std::int32_t Index = 0; Index < MaximumSystems; ++Index) {
    TSystemAnalysis& System = m_bsaSystemAnalysis[static_cast<std::size_t>(Index)];
    bool Created = false;
    System.Create(Created);
    if (Created)
      System.AddChangeEventHandler(Created,
                                   TEnergySystemChangeEvent::Of<&TProjectAnalysis::SystemChanged>(this));
    if (!Created) {
      m_bcsClassState = Uninitialized;
      return;
    }
    System.SetOnReset([this](TSystemAnalysis& Sender) { SystemReset(Sender); });
  }
  m_bcsClassState = Initialized;
  Success = true;
}

void TProjectAnalysis::Clear(bool& Success, TProjectAnalysisSettings& Settings) {
  Settings = TProjectAnalysisSettings{};
  Success = true;
}

bool TProjectAnalysis::IsValidSystemIndex(std::int32_t SystemIndex) const {
  return SystemIndex >= 1 && SystemIndex <= MaximumSystems && SystemIndex <= m_intSystemCount;
}

TSystemAnalysis* TProjectAnalysis::SystemAnalysis(std::int32_t SystemIndex) const {
  if (!IsReadable() || SystemIndex < 1 || SystemIndex > MaximumSystems) return nullptr;
  return &m_bsaSystemAnalysis[static_cast<std::size_t>(SystemIndex - 1)];
}

// The totals cover systems 1..SystemCount, so a new count discards them.
void TProjectAnalysis::SetSystemCount(std::int32_t Value) {
  if (Value < 0 || Value > MaximumSystems || Value == m_intSystemCount) return;
  m_intSystemCount = Value;
  InvalidateTotals();
}

void TProjectAnalysis::Initialize(bool& Success, const TProjectAnalysisSettings& Settings) {
  Success = false;
  if (!IsReadable() || !IsValidSystemIndex(Settings.SystemIndex)) return;
  TSystemAnalysis& System = *SystemAnalysis(Settings.SystemIndex);
  const std::int32_t Application = System.Application_Type() + 1;
  const std::int32_t Control = System.Flow_Control() + PresentControlIndex;
  if (!IsApplicationIndex(Application) || Control < PresentControlIndex || Control > FlowControlHigh) return;
  TSystemAnalysisSettings SystemSettings;
  SystemSettings.Carbon_Foot_Print_Selection = m_intCo2Emissions_Selection;
  SystemSettings.Cfp_Lbs = m_relCo2Emissions_Custom;
  SystemSettings.Cfp_Lbs1 = m_relCo2Emissions_Coal;
  SystemSettings.Cfp_Lbs2 = m_relCo2Emissions_NaturalGas;
  SystemSettings.Cfp_Lbs3 = m_relCo2Emissions_Oil;
  SystemSettings.CompatibilityMode = m_bcmCompatibilityMode;
  SystemSettings.Kva_Conversion = m_relKvaPowerFactor;
  SystemSettings.CumulativePayback = m_blnPaybackPerYear_Cumulative;
  SystemSettings.Power_Kw_Selected = m_blnPower_IsInKw;
  const auto& Curves = m_baaApplication[static_cast<std::size_t>(Application - 1)];
  SystemSettings.Efficiency[0] = Curves[0];
  SystemSettings.Efficiency[1] = Curves[FullFlowIndex - 1];
  SystemSettings.Efficiency[PresentControlIndex - 1] = Curves[static_cast<std::size_t>(Control - 1)];
  System.Initialize(Success, SystemSettings);
}

void TProjectAnalysis::InitializeAll(bool& Success) {
  Success = false;
  if (!IsReadable() || m_intSystemCount <= 0) return;
  InvalidateTotals();
  TProjectAnalysisSettings Settings;
  for (Settings.SystemIndex = 1; Settings.SystemIndex <= m_intSystemCount; ++Settings.SystemIndex) {
    Initialize(Success, Settings);
    if (!Success) return;
  }
  Success = true;
}

double TProjectAnalysis::Efficiency(std::int32_t Application, std::int32_t FlowControlIndex,
                                    std::int32_t Point) const {
  if (!IsReadable() || !IsApplicationIndex(Application) || !IsFlowControlIndex(FlowControlIndex) ||
      !IsFlowPercentIndex(Point))
    return 0;
  return m_baaApplication[static_cast<std::size_t>(Application - 1)][static_cast<std::size_t>(
      FlowControlIndex - 1)][static_cast<std::size_t>(Point - 1)];
}

void TProjectAnalysis::SetEfficiency(std::int32_t Application, std::int32_t FlowControlIndex,
                                     std::int32_t Point, double Value) {
  if (!IsReadable() || !IsApplicationIndex(Application) || !IsFlowControlIndex(FlowControlIndex) ||
      FlowControlIndex == FullFlowIndex || !IsFlowPercentIndex(Point))
    return;
  StoreSetting(m_baaApplication[static_cast<std::size_t>(Application - 1)][static_cast<std::size_t>(
                   FlowControlIndex - 1)][static_cast<std::size_t>(Point - 1)],
               Value);
}

void TProjectAnalysis::CloneEfficiency(bool& Success, std::int32_t ApplicationIndexTo,
                                       std::int32_t ApplicationIndexFrom, std::int32_t FlowControlIndex) {
  Success = false;
  if (!IsReadable() || !IsApplicationIndex(ApplicationIndexTo) || !IsApplicationIndex(ApplicationIndexFrom) ||
      !IsFlowControlIndex(FlowControlIndex))
    return;
  if (ApplicationIndexTo != ApplicationIndexFrom)
    for (std::int32_t Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
      SetEfficiency(ApplicationIndexTo, FlowControlIndex, Point,
                    Efficiency(ApplicationIndexFrom, FlowControlIndex, Point));
  Success = true;
}

// A changed calculation setting initialises all systems again; each keeps its results when its
// own settings come out the same.
template <typename T>
void TProjectAnalysis::StoreSetting(T& Field, T Value) {
  if (!IsReadable() || Field == Value) return;
  Field = Value;
  bool Success = false;
  InitializeAll(Success);
}

void TProjectAnalysis::SetCarbon_Foot_Print_Selection(std::int32_t Value) {
  StoreSetting(m_intCo2Emissions_Selection, Value);
}
void TProjectAnalysis::SetCfp_Lbs(double Value) {
  StoreSetting(m_relCo2Emissions_Custom, Value);
}
void TProjectAnalysis::SetCfp_Lbs1(double Value) {
  StoreSetting(m_relCo2Emissions_Coal, Value);
}
void TProjectAnalysis::SetCfp_Lbs2(double Value) {
  StoreSetting(m_relCo2Emissions_NaturalGas, Value);
}
void TProjectAnalysis::SetCfp_Lbs3(double Value) {
  StoreSetting(m_relCo2Emissions_Oil, Value);
}
void TProjectAnalysis::SetCompatibilityMode(TCompatibilityMode Value) {
  StoreSetting(m_bcmCompatibilityMode, Value);
}
void TProjectAnalysis::SetKva_Conversion(double Value) {
  if (Value > 0) StoreSetting(m_relKvaPowerFactor, Value);
}
void TProjectAnalysis::SetCumulativePayback(bool Value) {
  StoreSetting(m_blnPaybackPerYear_Cumulative, Value);
}
void TProjectAnalysis::SetPower_Kw_Selected(bool Value) {
  StoreSetting(m_blnPower_IsInKw, Value);
}

void TProjectAnalysis::SetUtility_Rebate(float Value) {
  if (!IsReadable() || Value < 0 || Value == m_sngUtility_IncentiveRebate) return;
  m_sngUtility_IncentiveRebate = Value;
  InvalidateTotals();
}

void TProjectAnalysis::SetUtility_IncentiveRebateInterval(std::uint16_t Value) {
  if (!IsReadable() || Value == m_wrdUtility_IncentiveRebateInterval) return;
  m_wrdUtility_IncentiveRebateInterval = Value;
  InvalidateTotals();
}

// Registered second on every system: a new application or flow control needs the curves that
// belong to it, so that system is initialised again at once.
void TProjectAnalysis::SystemChanged(TEnergySystem& Sender, TEnergySystemValue ValueChanged) {
  if (ValueChanged != esvApplication_Type && ValueChanged != esvFlow_Type) return;
  if (m_intSystemCount <= 0) return;
  InvalidateTotals();
  for (std::int32_t Index = 1; Index <= m_intSystemCount; ++Index) {
    if (&m_bsaSystemAnalysis[static_cast<std::size_t>(Index - 1)] != &Sender) continue;
    TProjectAnalysisSettings Settings;
    Settings.SystemIndex = Index;
    bool Success = false;
    Initialize(Success, Settings);
    return;
  }
}

void TProjectAnalysis::SystemReset(TSystemAnalysis&) {
  InvalidateTotals();
}

void TProjectAnalysis::PaybackPerYear_PaybackTotal_AsArray(std::int32_t FlowControlIndex,
                                                           TPaybackYearArray_Single& Values) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex)) return;
  for (TPaybackYearRange Column = PaybackYearLow; Column <= PaybackYearHigh; ++Column)
    Values[static_cast<std::size_t>(Column - 1)] =
        static_cast<float>(PaybackPerYear_PaybackTotal(FlowControlIndex, Column));
}
