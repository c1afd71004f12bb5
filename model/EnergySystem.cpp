#include "model/EnergySystem.h"

#include <algorithm>

#include "model/EnergyHelper.h"

TEnergySystem::~TEnergySystem() {
  Destroy();
}

void TEnergySystem::Create(bool& Success) {
  m_bcsClassState = Initializing;
  m_lstChangeEventHandlers.clear();
  m_bcsClassState = Initialized;
  Success = true;
}

void TEnergySystem::Destroy() {
  if (!IsInitialized()) return;
  m_lstChangeEventHandlers.clear();
  m_bcsClassState = Uninitialized;
}

void TEnergySystem::AddChangeEventHandler(bool& Success, const TEnergySystemChangeEvent& Handler) {
  Success = false;
  if (!IsInitialized() || !Handler.HasCode()) return;
  if (std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), Handler) ==
      m_lstChangeEventHandlers.end())
    m_lstChangeEventHandlers.push_back(Handler);
  Success = true;
}

void TEnergySystem::RemoveChangeEventHandler(bool& Success, const TEnergySystemChangeEvent& Handler) {
  Success = false;
  if (!IsInitialized() || !Handler.HasCode()) return;
  auto Found = std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), Handler);
  if (Found != m_lstChangeEventHandlers.end()) m_lstChangeEventHandlers.erase(Found);
  Success = true;
}

// Calls the listeners in registration order. The count is taken when notification starts; a
// listener that removes entries shortens the run instead of reading past the list.
void TEnergySystem::Notify(TEnergySystemValue ValueChanged) {
  if (!IsInitialized()) return;
  const std::size_t Count = m_lstChangeEventHandlers.size();
  for (std::size_t Index = 0; Index < Count && Index < m_lstChangeEventHandlers.size(); ++Index) {
    const TEnergySystemChangeEvent Handler = m_lstChangeEventHandlers[Index];
    Handler(*this, ValueChanged);
  }
}

template <typename T>
void TEnergySystem::StoreAndNotify(T& Field, T Value, TEnergySystemValue ValueChanged) {
  if (!IsInitialized() || Field == Value) return;
  Field = Value;
  Notify(ValueChanged);
}

void TEnergySystem::StoreAmount(float& Field, float Value, TEnergySystemValue ValueChanged) {
  if (Value < 0) return;
  StoreAndNotify(Field, Value, ValueChanged);
}

void TEnergySystem::SetAlternate_Rate(float Value) {
  StoreAmount(m_sngUtility_AlternateRate, Value, esvUtility_AlternateRate);
}
void TEnergySystem::SetApplication_Description(const std::string& Value) {
  m_strApplication_Description = Value;
}
void TEnergySystem::SetApplication_Type(std::int32_t Value) {
  StoreAndNotify(m_intApplication_Type, Value, esvApplication_Type);
}
void TEnergySystem::SetAutoSearchChanged(bool Value) {
  m_blnAutoSearch_Changed = Value;
}
void TEnergySystem::SetAutoSearchDrive(bool Value) {
  m_blnAutoSearch_Drive = Value;
}
void TEnergySystem::SetBypass_Required(std::uint16_t Value) {
  StoreAndNotify(m_wrdBypassRequired, Value, esvBypassRequired);
}
void TEnergySystem::SetCatalog_Number(const std::string& Value) {
  m_strCatalogNumber = Value;
}
void TEnergySystem::SetDays_PerWeek(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_DaysPerWeek, Value, esvOperation_DaysPerWeek);
}
void TEnergySystem::SetDemand_Charge(float Value) {
  StoreAmount(m_sngUtility_DemandCharge, Value, esvUtility_DemandCharge);
}
void TEnergySystem::SetDemand_Rebate(float Value) {
  StoreAmount(m_sngUtility_DemandChargeRebate, Value, esvUtility_DemandChargeRebate);
}
void TEnergySystem::SetDrive_MotorEfficiency(float Value) {
  StoreAmount(m_sngDrive_MotorEfficiency, Value, esvDrive_MotorEfficiency);
}
void TEnergySystem::SetDrive_Sell_Price(float Value) {
  StoreAmount(m_sngDrive_Price, Value, esvDrive_Price);
}
void TEnergySystem::SetFla(float Value) {
  m_sngMotor_Fla = Value;
}
void TEnergySystem::SetFlow_Control(std::int32_t Value) {
  StoreAndNotify(m_intFlow_Type, Value, esvFlow_Type);
}
void TEnergySystem::SetFlow_IsAcrossTheLine(bool Value) {
  StoreAndNotify(m_blnFlow_IsAcrossTheLine, Value, esvFlow_IsAcrossTheLine);
}
void TEnergySystem::SetHead(float Value) {
  m_sngFlow_MinimumHead = Value;
}
void TEnergySystem::SetHours_PerDay(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursPerDay, Value, esvOperation_HoursPerDay);
}
void TEnergySystem::SetHours_PerYear(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursPerYear, Value, esvOperation_HoursPerYear);
}
void TEnergySystem::SetHoursSelect(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursSelection, Value, esvOperation_HoursSelection);
}
void TEnergySystem::SetInstallation_Cost(float Value) {
  StoreAmount(m_sngDrive_InstallationCost, Value, esvDrive_InstallationCost);
}
void TEnergySystem::SetKw_Kva(std::int32_t Value) {
  StoreAndNotify(m_intKwKva, Value, esvKwKva);
}
void TEnergySystem::SetMotor_EfficiencyLostPerRewind(float Value) {
  StoreAmount(m_sngMotor_EfficiencyLostPerRewind, Value, esvMotor_EfficiencyLostPerRewind);
}
void TEnergySystem::SetMotor_NumberOfTimesRewound(float Value) {
  StoreAmount(m_sngMotor_NumberOfTimesRewound, Value, esvMotor_NumberOfTimesRewound);
}
void TEnergySystem::SetMotor_Price(float Value) {
  StoreAmount(m_sngMotor_Price, Value, esvMotor_Price);
}
void TEnergySystem::SetMotor_Rpm(std::int32_t Value) {
  if (Value < 0) return;
  StoreAndNotify(m_intMotor_Rpm, Value, esvMotor_Rpm);
}
void TEnergySystem::SetMtr_Eff(float Value) {
  StoreAmount(m_sngMotor_Efficiency, Value, esvMotor_Efficiency);
}

void TEnergySystem::SetMtr_Hp(float Value) {
  if (!IsInitialized() || Value < 0 || Value == m_sngMotor_PowerHp) return;
  m_sngMotor_PowerHp = Value;
  m_sngMotor_PowerKw = static_cast<float>(HorsepowerToKilowatts(Value));
  Notify(esvMotor_PowerHp);
}

void TEnergySystem::SetMtr_Kw(float Value) {
  if (!IsInitialized() || Value < 0 || Value == m_sngMotor_PowerKw) return;
  m_sngMotor_PowerKw = Value;
  m_sngMotor_PowerHp = static_cast<float>(KilowattsToHorsepower(Value));
  Notify(esvMotor_PowerKw);
}

std::uint8_t TEnergySystem::MissingInputs() const {
  // Without its own efficiency the new motor runs as the old one does, a calculation of
  // its own; without the old motor's efficiency nothing can be calculated.
  if (m_sngMotor_Efficiency > 0) return 0;
  return m_sngDrive_MotorEfficiency > 0 ? miOldMotorEfficiency : miOldMotorEfficiency | miNewMotorEfficiency;
}

float TEnergySystem::MotorPowerIn(bool InKw) const {
  if (!IsInitialized()) return 0;
  return InKw ? m_sngMotor_PowerKw : m_sngMotor_PowerHp;
}

void TEnergySystem::SetMotorPowerIn(bool InKw, float Value) {
  if (InKw)
    SetMtr_Kw(Value);
  else
    SetMtr_Hp(Value);
}

void TEnergySystem::SetSystems(std::uint16_t Value) {
  StoreAndNotify(m_wrdNumberOfSystems, Value, esvNumberOfSystems);
}
void TEnergySystem::SetUtility_MotorPowerRebate(float Value) {
  StoreAmount(m_sngUtility_MotorPowerRebate, Value, esvUtility_MotorPowerRebate);
}
void TEnergySystem::SetUtility_MotorPowerRebateInterval(std::uint16_t Value) {
  StoreAndNotify(m_wrdUtility_MotorPowerRebateInterval, Value, esvUtility_MotorPowerRebateInterval);
}
void TEnergySystem::SetUtility_MotorPowerRebatePer(std::int32_t Value) {
  StoreAndNotify(m_intUtility_MotorPowerRebatePer, Value, esvUtility_MotorPowerRebatePer);
}
void TEnergySystem::SetUtility_Name(const std::string& Value) {
  m_strUtility_Name = Value;
}
void TEnergySystem::SetUtility_Rate(float Value) {
  StoreAmount(m_sngUtility_Rate, Value, esvUtility_Rate);
}
void TEnergySystem::SetVoltage(std::int32_t Value) {
  m_intMotor_Voltage = Value;
}
void TEnergySystem::SetWeeks_PerYear(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_WeeksPerYear, Value, esvOperation_WeeksPerYear);
}

void TEnergySystem::SetMotor_LoadPercent(float Value) {
  StoreAmount(m_sngMotor_LoadPercent, Value, esvMotor_LoadPercent);
}
void TEnergySystem::SetMotor_EfficiencyBasis(std::int32_t Value) {
  if (IsEfficiencyBasis(Value))
    StoreAndNotify(m_intMotor_EfficiencyBasis, static_cast<TEfficiencyBasis>(Value),
                   esvMotor_EfficiencyBasis);
}
void TEnergySystem::SetMotor_EfficiencyPoints(const TEfficiencyPoints& Value) {
  if (std::any_of(Value.begin(), Value.end(), [](float Point) { return Point < 0; })) return;
  StoreAndNotify(m_sngMotor_EfficiencyPoints, Value, esvMotor_EfficiencyPoints);
}
void TEnergySystem::SetDrive_MotorEfficiencyBasis(std::int32_t Value) {
  if (IsEfficiencyBasis(Value))
    StoreAndNotify(m_intDrive_MotorEfficiencyBasis, static_cast<TEfficiencyBasis>(Value),
                   esvDrive_MotorEfficiencyBasis);
}
void TEnergySystem::SetDrive_MotorEfficiencyPoints(const TEfficiencyPoints& Value) {
  if (std::any_of(Value.begin(), Value.end(), [](float Point) { return Point < 0; })) return;
  StoreAndNotify(m_sngDrive_MotorEfficiencyPoints, Value, esvDrive_MotorEfficiencyPoints);
}
void TEnergySystem::SetMotor_ConstantLossShare(float Value) {
  StoreAmount(m_sngMotor_ConstantLossShare, Value, esvMotor_ConstantLossShare);
}

TLoadAndEfficiency TEnergySystem::LoadAndEfficiency() const {
  return {m_sngMotor_LoadPercent,          m_intMotor_EfficiencyBasis,       m_sngMotor_EfficiencyPoints,
          m_intDrive_MotorEfficiencyBasis, m_sngDrive_MotorEfficiencyPoints, m_sngMotor_ConstantLossShare};
}

void TEnergySystem::SetLoadAndEfficiency(const TLoadAndEfficiency& Value) {
  SetMotor_LoadPercent(Value.LoadPercent);
  SetMotor_EfficiencyBasis(Value.OldBasis);
  SetMotor_EfficiencyPoints(Value.OldPoints);
  SetDrive_MotorEfficiencyBasis(Value.NewBasis);
  SetDrive_MotorEfficiencyPoints(Value.NewPoints);
  SetMotor_ConstantLossShare(Value.ConstantLossShare);
}

void TEnergySystem::SetFlow_Percent(TFlowPercentRange Point, std::uint16_t Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_wrdFlow_Percent[Point - 1], Value, esvFlow_Percent);
}
void TEnergySystem::SetFlow_Time(TFlowPercentRange Point, std::uint16_t Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_wrdFlow_Time[Point - 1], Value, esvFlow_Time);
}
const std::string& TEnergySystem::Flow_PercentLabel(TFlowPercentRange Point) const {
  static const std::string Empty;
  return IsInitialized() && IsFlowPercentIndex(Point) ? m_strFlow_PercentLabel[Point - 1] : Empty;
}
void TEnergySystem::SetFlow_PercentLabel(TFlowPercentRange Point, const std::string& Value) {
  if (IsFlowPercentIndex(Point))
    StoreAndNotify(m_strFlow_PercentLabel[Point - 1], Value, esvFlow_PercentLabel);
}
void TEnergySystem::SetFlow_IsPeak(TFlowPercentRange Point, bool Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_blnFlow_IsPeak[Point - 1], Value, esvFlow_IsPeak);
}

void TEnergySystem::Flow_Percent_AsArray(TFlowPercentArray_Single& Values) const {
  if (!IsInitialized()) return;
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
    Values[Point - 1] = Flow_Percent(Point);
}

void TEnergySystem::Flow_Time_AsArray(TFlowPercentArray_Single& Values) const {
  if (!IsInitialized()) return;
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
    Values[Point - 1] = Flow_Time(Point);
}
