/*
 * Holds one system's inputs behind setters that check the value, store it only when it differs,
 * and then tell every registered listener which value changed. The checked setters do nothing
 * while the object is not initialized. Amount setters also refuse negative values. Listeners are
 * kept in a list without duplicates. Create clears that list and marks the object initialized,
 * Destroy clears it again, and the destructor calls Destroy. Motor power is held in both
 * horsepower and kilowatts, each setter updating the other, and the project's unit choice decides
 * which one Motor_Power reads and writes.
 */
#include "VornEnergySystem.h"

#include <algorithm>

#include "VornEnergyHelper.h"

TVornEnergySystem::~TVornEnergySystem() { Destroy(); }

// Create always reports success; it resets only the listener list and the state, not the stored
// values.
void TVornEnergySystem::Create(bool& Success) {
  m_bcsClassState = Initializing;
  m_lstChangeEventHandlers.clear();
  m_bcsClassState = Initialized;
  Success = true;
}

void TVornEnergySystem::Destroy() {
  // Destroy does nothing on an object that was never created or was already destroyed, so the
  // destructor's call after an explicit Destroy has no effect.
  if (!IsInitialized()) return;
  m_lstChangeEventHandlers.clear();
  m_bcsClassState = Uninitialized;
}

void TVornEnergySystem::AddChangeEventHandler(bool& Success, const TVornEnergySystemChangeEvent& Handler) {
  Success = false;
  // Adding fails when the object is uninitialized or the handler has no code. Adding a handler
  // that is already present succeeds without a second entry, so it is still called once per
  // notification.
  if (!IsInitialized() || !Handler.HasCode()) return;
  if (std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), Handler) ==
      m_lstChangeEventHandlers.end())
    m_lstChangeEventHandlers.push_back(Handler);
  Success = true;
}

void TVornEnergySystem::RemoveChangeEventHandler(bool& Success, const TVornEnergySystemChangeEvent& Handler) {
  Success = false;
  // Removing a handler that is not registered still reports success; only an uninitialized object
  // or a handler without code fails.
  if (!IsInitialized() || !Handler.HasCode()) return;
  auto Found = std::find(m_lstChangeEventHandlers.begin(), m_lstChangeEventHandlers.end(), Handler);
  if (Found != m_lstChangeEventHandlers.end()) m_lstChangeEventHandlers.erase(Found);
  Success = true;
}

// Calls the listeners in registration order. The count is taken when notification starts; a
// listener that removes entries shortens the run instead of reading past the list.
void TVornEnergySystem::Notify(TVornEnergySystemValue ValueChanged) {
  if (!IsInitialized()) return;
  const std::size_t Count = m_lstChangeEventHandlers.size();
  for (std::size_t Index = 0; Index < Count && Index < m_lstChangeEventHandlers.size(); ++Index) {
    // The handler is copied before the call, so the call does not depend on the list entry staying
    // in place while the listener runs.
    const TVornEnergySystemChangeEvent Handler = m_lstChangeEventHandlers[Index];
    Handler(*this, ValueChanged);
  }
}

template <typename T>
void TVornEnergySystem::StoreAndNotify(T& Field, T Value, TVornEnergySystemValue ValueChanged) {
  // The field is stored before Notify, so listeners already read the new value; an equal value
  // returns without notifying.
  if (!IsInitialized() || Field == Value) return;
  Field = Value;
  Notify(ValueChanged);
}

void TVornEnergySystem::StoreAmount(float& Field, float Value, TVornEnergySystemValue ValueChanged) {
  // A negative amount is dropped without notice: the old value stays and no listener is told. Zero
  // is accepted.
  if (Value < 0) return;
  StoreAndNotify(Field, Value, ValueChanged);
}

void TVornEnergySystem::SetAlternate_Rate(float Value) {
  StoreAmount(m_sngUtility_AlternateRate, Value, esvUtility_AlternateRate);
}
// The description, catalogue number, utility name, SetFla, SetHead, SetVoltage and the auto-search
// flags store directly, without the initialized check and without notification.
void TVornEnergySystem::SetApplication_Description(const std::string& Value) { m_strApplication_Description = Value; }
void TVornEnergySystem::SetApplication_Type(std::int32_t Value) {
  StoreAndNotify(m_intApplication_Type, Value, esvApplication_Type);
}
void TVornEnergySystem::SetAutoSearchChanged(bool Value) { m_blnAutoSearch_Changed = Value; }
void TVornEnergySystem::SetAutoSearchDrive(bool Value) { m_blnAutoSearch_Drive = Value; }
void TVornEnergySystem::SetBypass_Required(std::uint16_t Value) {
  StoreAndNotify(m_wrdBypassRequired, Value, esvBypassRequired);
}
void TVornEnergySystem::SetCatalog_Number(const std::string& Value) { m_strCatalogNumber = Value; }
void TVornEnergySystem::SetDays_PerWeek(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_DaysPerWeek, Value, esvOperation_DaysPerWeek);
}
void TVornEnergySystem::SetDemand_Charge(float Value) {
  StoreAmount(m_sngUtility_DemandCharge, Value, esvUtility_DemandCharge);
}
void TVornEnergySystem::SetDemand_Rebate(float Value) {
  StoreAmount(m_sngUtility_DemandChargeRebate, Value, esvUtility_DemandChargeRebate);
}
void TVornEnergySystem::SetDrive_MotorEfficiency(float Value) {
  StoreAmount(m_sngDrive_MotorEfficiency, Value, esvDrive_MotorEfficiency);
}
void TVornEnergySystem::SetDrive_Sell_Price(float Value) { StoreAmount(m_sngDrive_Price, Value, esvDrive_Price); }
void TVornEnergySystem::SetFla(float Value) { m_sngMotor_Fla = Value; }
void TVornEnergySystem::SetFlow_Control(std::int32_t Value) { StoreAndNotify(m_intFlow_Type, Value, esvFlow_Type); }
void TVornEnergySystem::SetFlow_IsAcrossTheLine(bool Value) {
  StoreAndNotify(m_blnFlow_IsAcrossTheLine, Value, esvFlow_IsAcrossTheLine);
}
void TVornEnergySystem::SetHead(float Value) { m_sngFlow_MinimumHead = Value; }
void TVornEnergySystem::SetHours_PerDay(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursPerDay, Value, esvOperation_HoursPerDay);
}
void TVornEnergySystem::SetHours_PerYear(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursPerYear, Value, esvOperation_HoursPerYear);
}
void TVornEnergySystem::SetHoursSelect(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_HoursSelection, Value, esvOperation_HoursSelection);
}
void TVornEnergySystem::SetInstallation_Cost(float Value) {
  StoreAmount(m_sngDrive_InstallationCost, Value, esvDrive_InstallationCost);
}
void TVornEnergySystem::SetKw_Kva(std::int32_t Value) { StoreAndNotify(m_intKwKva, Value, esvKwKva); }
void TVornEnergySystem::SetMotor_EfficiencyLostPerRewind(float Value) {
  StoreAmount(m_sngMotor_EfficiencyLostPerRewind, Value, esvMotor_EfficiencyLostPerRewind);
}
void TVornEnergySystem::SetMotor_NumberOfTimesRewound(float Value) {
  StoreAmount(m_sngMotor_NumberOfTimesRewound, Value, esvMotor_NumberOfTimesRewound);
}
void TVornEnergySystem::SetMotor_Price(float Value) { StoreAmount(m_sngMotor_Price, Value, esvMotor_Price); }
void TVornEnergySystem::SetMotor_Rpm(std::int32_t Value) {
  // Rpm follows the same non-negative rule as the amounts, although it is an integer.
  if (Value < 0) return;
  StoreAndNotify(m_intMotor_Rpm, Value, esvMotor_Rpm);
}
void TVornEnergySystem::SetMtr_Eff(float Value) { StoreAmount(m_sngMotor_Efficiency, Value, esvMotor_Efficiency); }

void TVornEnergySystem::SetMtr_Hp(float Value) {
  // Both power fields are set together and one notification is sent, naming the unit the caller
  // used. The early return compares only against the horsepower field.
  if (!IsInitialized() || Value < 0 || Value == m_sngMotor_PowerHp) return;
  m_sngMotor_PowerHp = Value;
  m_sngMotor_PowerKw = static_cast<float>(HorsepowerToKilowatts(Value));
  Notify(esvMotor_PowerHp);
}

void TVornEnergySystem::SetMtr_Kw(float Value) {
  if (!IsInitialized() || Value < 0 || Value == m_sngMotor_PowerKw) return;
  m_sngMotor_PowerKw = Value;
  // The derived horsepower is rounded to float, so it may differ in its last digits from a
  // horsepower entered directly.
  m_sngMotor_PowerHp = static_cast<float>(KilowattsToHorsepower(Value));
  Notify(esvMotor_PowerKw);
}

float TVornEnergySystem::Motor_Power() const {
  // An uninitialized object reads 0 power, whatever the stored fields hold.
  if (!IsInitialized()) return 0;
  return ProjectPowerKwSelected() ? m_sngMotor_PowerKw : m_sngMotor_PowerHp;
}

void TVornEnergySystem::SetMotor_Power(float Value) {
  // The project-wide unit choice decides which field is written; the other field follows by
  // conversion.
  if (ProjectPowerKwSelected())
    SetMtr_Kw(Value);
  else
    SetMtr_Hp(Value);
}

void TVornEnergySystem::SetSystems(std::uint16_t Value) {
  StoreAndNotify(m_wrdNumberOfSystems, Value, esvNumberOfSystems);
}
void TVornEnergySystem::SetUtility_MotorPowerRebate(float Value) {
  StoreAmount(m_sngUtility_MotorPowerRebate, Value, esvUtility_MotorPowerRebate);
}
void TVornEnergySystem::SetUtility_MotorPowerRebateInterval(std::uint16_t Value) {
  StoreAndNotify(m_wrdUtility_MotorPowerRebateInterval, Value, esvUtility_MotorPowerRebateInterval);
}
void TVornEnergySystem::SetUtility_MotorPowerRebatePer(std::int32_t Value) {
  StoreAndNotify(m_intUtility_MotorPowerRebatePer, Value, esvUtility_MotorPowerRebatePer);
}
void TVornEnergySystem::SetUtility_Name(const std::string& Value) { m_strUtility_Name = Value; }
void TVornEnergySystem::SetUtility_Rate(float Value) { StoreAmount(m_sngUtility_Rate, Value, esvUtility_Rate); }
void TVornEnergySystem::SetVoltage(std::int32_t Value) { m_intMotor_Voltage = Value; }
void TVornEnergySystem::SetWeeks_PerYear(std::uint16_t Value) {
  StoreAndNotify(m_wrdOperation_WeeksPerYear, Value, esvOperation_WeeksPerYear);
}

void TVornEnergySystem::SetMotor_LoadPercent(float Value) {
  StoreAmount(m_sngMotor_LoadPercent, Value, esvMotor_LoadPercent);
}
void TVornEnergySystem::SetMotor_EfficiencyBasis(std::int32_t Value) {
  // A value that is not an efficiency basis is ignored; a valid one is stored as the enum.
  if (IsEfficiencyBasis(Value))
    StoreAndNotify(m_intMotor_EfficiencyBasis, static_cast<TVornEfficiencyBasis>(Value), esvMotor_EfficiencyBasis);
}
void TVornEnergySystem::SetMotor_EfficiencyPoints(const TVornEfficiencyPoints& Value) {
  // The whole point set is rejected if any point is negative. A valid set is compared and stored
  // as one value, with one notification.
  if (std::any_of(Value.begin(), Value.end(), [](float Point) { return Point < 0; })) return;
  StoreAndNotify(m_sngMotor_EfficiencyPoints, Value, esvMotor_EfficiencyPoints);
}
void TVornEnergySystem::SetDrive_MotorEfficiencyBasis(std::int32_t Value) {
  if (IsEfficiencyBasis(Value))
    StoreAndNotify(m_intDrive_MotorEfficiencyBasis, static_cast<TVornEfficiencyBasis>(Value),
                   esvDrive_MotorEfficiencyBasis);
}
void TVornEnergySystem::SetDrive_MotorEfficiencyPoints(const TVornEfficiencyPoints& Value) {
  if (std::any_of(Value.begin(), Value.end(), [](float Point) { return Point < 0; })) return;
  StoreAndNotify(m_sngDrive_MotorEfficiencyPoints, Value, esvDrive_MotorEfficiencyPoints);
}
void TVornEnergySystem::SetMotor_ConstantLossShare(float Value) {
  StoreAmount(m_sngMotor_ConstantLossShare, Value, esvMotor_ConstantLossShare);
}

TVornLoadAndEfficiency TVornEnergySystem::LoadAndEfficiency() const {
  return {m_sngMotor_LoadPercent,          m_intMotor_EfficiencyBasis,       m_sngMotor_EfficiencyPoints,
          m_intDrive_MotorEfficiencyBasis, m_sngDrive_MotorEfficiencyPoints, m_sngMotor_ConstantLossShare};
}

// Applies the six parts through their own setters, so each part is checked on its own and each
// change sends its own notification. A rejected part keeps its stored value while the other parts
// are still applied.
void TVornEnergySystem::SetLoadAndEfficiency(const TVornLoadAndEfficiency& Value) {
  SetMotor_LoadPercent(Value.LoadPercent);
  SetMotor_EfficiencyBasis(Value.OldBasis);
  SetMotor_EfficiencyPoints(Value.OldPoints);
  SetDrive_MotorEfficiencyBasis(Value.NewBasis);
  SetDrive_MotorEfficiencyPoints(Value.NewPoints);
  SetMotor_ConstantLossShare(Value.ConstantLossShare);
}

void TVornEnergySystem::SetFlow_Percent(TFlowPercentRange Point, std::uint16_t Value) {
  // Points are 1-based, and an index outside the flow-percent range is ignored. All points share
  // one notification value, so a listener is not told which point changed.
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_wrdFlow_Percent[Point - 1], Value, esvFlow_Percent);
}
void TVornEnergySystem::SetFlow_Time(TFlowPercentRange Point, std::uint16_t Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_wrdFlow_Time[Point - 1], Value, esvFlow_Time);
}
const std::string& TVornEnergySystem::Flow_PercentLabel(TFlowPercentRange Point) const {
  // A function-local empty string gives the invalid case a reference that outlives the call.
  static const std::string Empty;
  return IsInitialized() && IsFlowPercentIndex(Point) ? m_strFlow_PercentLabel[Point - 1] : Empty;
}
void TVornEnergySystem::SetFlow_PercentLabel(TFlowPercentRange Point, const std::string& Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_strFlow_PercentLabel[Point - 1], Value, esvFlow_PercentLabel);
}
void TVornEnergySystem::SetFlow_IsPeak(TFlowPercentRange Point, bool Value) {
  if (IsFlowPercentIndex(Point)) StoreAndNotify(m_blnFlow_IsPeak[Point - 1], Value, esvFlow_IsPeak);
}

void TVornEnergySystem::Flow_Percent_AsArray(TFlowPercentArray_Single& Values) const {
  // When the object is uninitialized, Values is left untouched and keeps whatever the caller put
  // in it.
  if (!IsInitialized()) return;
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
    Values[Point - 1] = Flow_Percent(Point);
}

void TVornEnergySystem::Flow_Time_AsArray(TFlowPercentArray_Single& Values) const {
  if (!IsInitialized()) return;
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
    Values[Point - 1] = Flow_Time(Point);
}
