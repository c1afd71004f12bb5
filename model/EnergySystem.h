// TEnergySystem: every input of one motor system, with change notification to registered
// listeners. Plain records serve as scratch copies; the system analysis derives from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/BoundMethod.h"
#include "model/EnergyTypes.h"
#include "model/MotorEfficiency.h"

// Names every input; the ordinal is what the listeners receive.
enum TEnergySystemValue : std::int32_t {
  esvApplication_Description = 0,
  esvApplication_Type = 1,
  esvAutoSearch_Changed = 2,
  esvAutoSearch_Drive = 3,
  esvBypassRequired = 4,
  esvCatalogNumber = 5,
  esvDrive_InstallationCost = 6,
  esvDrive_MotorEfficiency = 7,
  esvDrive_Price = 8,
  esvFlow_IsAcrossTheLine = 9,
  esvFlow_IsPeak = 10,
  esvFlow_MinimumHead = 11,
  esvFlow_Percent = 12,
  esvFlow_PercentLabel = 13,
  esvFlow_Time = 14,
  esvFlow_Type = 15,
  esvKwKva = 16,
  esvMotor_Efficiency = 17,
  esvMotor_EfficiencyLostPerRewind = 18,
  esvMotor_Fla = 19,
  esvMotor_NumberOfTimesRewound = 20,
  esvMotor_PowerHp = 21,
  esvMotor_PowerKw = 22,
  esvMotor_Price = 23,
  esvMotor_Rpm = 24,
  esvMotor_Voltage = 25,
  esvNumberOfSystems = 26,
  esvOperation_DaysPerWeek = 27,
  esvOperation_HoursPerDay = 28,
  esvOperation_HoursPerYear = 29,
  esvOperation_HoursSelection = 30,
  esvOperation_WeeksPerYear = 31,
  esvUtility_AlternateRate = 32,
  esvUtility_DemandCharge = 33,
  esvUtility_DemandChargeRebate = 34,
  esvUtility_IncentiveRebate = 35,
  esvUtility_IncentiveRebateInterval = 36,
  esvUtility_MotorPowerRebate = 37,
  esvUtility_MotorPowerRebateInterval = 38,
  esvUtility_MotorPowerRebatePer = 39,
  esvUtility_Name = 40,
  esvUtility_Rate = 41,
  // Load and efficiency at part load.
  esvMotor_LoadPercent = 42,
  esvMotor_EfficiencyBasis = 43,
  esvMotor_EfficiencyPoints = 44,
  esvDrive_MotorEfficiencyBasis = 45,
  esvDrive_MotorEfficiencyPoints = 46,
  esvMotor_ConstantLossShare = 47,
};

class TEnergySystem;

// Inputs that a system saved before they were entered holds as 0. An old motor's efficiency
// of 0 has no meaning (it divides by zero): such a system is incomplete, gives no results and
// adds nothing to the project's totals until the value is entered; a new motor's efficiency of
// 0 is named beside it, as it is missing too (alone it means the new motor runs as the old).
enum TMissingInput : std::uint8_t {
  miOldMotorEfficiency = 1u << 0,
  miNewMotorEfficiency = 1u << 1,
};

// A change listener: called with the record that changed and the value that changed.
using TEnergySystemChangeEvent = TBoundMethod<TEnergySystem&, TEnergySystemValue>;

class TEnergySystem {
 public:
  TEnergySystem() = default;
  virtual ~TEnergySystem();
  TEnergySystem(const TEnergySystem&) = delete;
  TEnergySystem& operator=(const TEnergySystem&) = delete;

  // Life cycle: Create makes the record Initialized; Destroy releases the listeners and makes it
  // Uninitialized (the destructor does the same).
  void Create(bool& Success);
  void Destroy();
  TClassState ClassState() const { return m_bcsClassState; }

  void AddChangeEventHandler(bool& Success, const TEnergySystemChangeEvent& Handler);
  void RemoveChangeEventHandler(bool& Success, const TEnergySystemChangeEvent& Handler);

  // Every input to 0, false or empty, each through its property.
  void Clear(bool& Success);
  // Copies every input of Source through the properties; fails when Source is absent.
  void Clone(bool& Success, const TEnergySystem* Source);
  // True exactly when every input equals Source's (exact comparison); fails when Source is absent.
  bool IsEqual(bool& Success, const TEnergySystem* Source) const;

  void Flow_Percent_AsArray(TFlowPercentArray_Single& Values) const;
  void Flow_Time_AsArray(TFlowPercentArray_Single& Values) const;

  // Properties. Reads return the field. Writes of the notifying or checking properties do
  // nothing unless the record is Initialized; amounts refuse negative values.
  float Alternate_Rate() const { return m_sngUtility_AlternateRate; }
  void SetAlternate_Rate(float Value);
  const std::string& Application_Description() const { return m_strApplication_Description; }
  void SetApplication_Description(const std::string& Value);
  std::int32_t Application_Type() const { return m_intApplication_Type; }
  void SetApplication_Type(std::int32_t Value);
  bool AutoSearchChanged() const { return m_blnAutoSearch_Changed; }
  void SetAutoSearchChanged(bool Value);
  bool AutoSearchDrive() const { return m_blnAutoSearch_Drive; }
  void SetAutoSearchDrive(bool Value);
  std::uint16_t Bypass_Required() const { return m_wrdBypassRequired; }
  void SetBypass_Required(std::uint16_t Value);
  const std::string& Catalog_Number() const { return m_strCatalogNumber; }
  void SetCatalog_Number(const std::string& Value);
  std::uint16_t Days_PerWeek() const { return m_wrdOperation_DaysPerWeek; }
  void SetDays_PerWeek(std::uint16_t Value);
  float Demand_Charge() const { return m_sngUtility_DemandCharge; }
  void SetDemand_Charge(float Value);
  float Demand_Rebate() const { return m_sngUtility_DemandChargeRebate; }
  void SetDemand_Rebate(float Value);
  float Drive_MotorEfficiency() const { return m_sngDrive_MotorEfficiency; }
  void SetDrive_MotorEfficiency(float Value);
  float Drive_Sell_Price() const { return m_sngDrive_Price; }
  void SetDrive_Sell_Price(float Value);
  float Fla() const { return m_sngMotor_Fla; }
  void SetFla(float Value);
  std::int32_t Flow_Control() const { return m_intFlow_Type; }
  void SetFlow_Control(std::int32_t Value);
  bool Flow_IsAcrossTheLine() const { return m_blnFlow_IsAcrossTheLine; }
  void SetFlow_IsAcrossTheLine(bool Value);
  float Head() const { return m_sngFlow_MinimumHead; }
  void SetHead(float Value);
  std::uint16_t Hours_PerDay() const { return m_wrdOperation_HoursPerDay; }
  void SetHours_PerDay(std::uint16_t Value);
  std::uint16_t Hours_PerYear() const { return m_wrdOperation_HoursPerYear; }
  void SetHours_PerYear(std::uint16_t Value);
  std::uint16_t HoursSelect() const { return m_wrdOperation_HoursSelection; }
  void SetHoursSelect(std::uint16_t Value);
  float Installation_Cost() const { return m_sngDrive_InstallationCost; }
  void SetInstallation_Cost(float Value);
  std::int32_t Kw_Kva() const { return m_intKwKva; }
  void SetKw_Kva(std::int32_t Value);
  float Motor_EfficiencyLostPerRewind() const { return m_sngMotor_EfficiencyLostPerRewind; }
  void SetMotor_EfficiencyLostPerRewind(float Value);
  float Motor_NumberOfTimesRewound() const { return m_sngMotor_NumberOfTimesRewound; }
  void SetMotor_NumberOfTimesRewound(float Value);
  float Motor_Price() const { return m_sngMotor_Price; }
  void SetMotor_Price(float Value);
  std::int32_t Motor_Rpm() const { return m_intMotor_Rpm; }
  void SetMotor_Rpm(std::int32_t Value);
  float Mtr_Eff() const { return m_sngMotor_Efficiency; }
  void SetMtr_Eff(float Value);
  // Writing one motor power sets the other by conversion (the project's compatibility mode).
  float Mtr_Hp() const { return m_sngMotor_PowerHp; }
  void SetMtr_Hp(float Value);
  float Mtr_Kw() const { return m_sngMotor_PowerKw; }
  void SetMtr_Kw(float Value);
  // The power in kW when `InKw`, else in HP: the caller names the unit the project shows.
  float MotorPowerIn(bool InKw) const;
  void SetMotorPowerIn(bool InKw, float Value);
  std::uint16_t Systems() const { return m_wrdNumberOfSystems; }
  void SetSystems(std::uint16_t Value);
  float Utility_MotorPowerRebate() const { return m_sngUtility_MotorPowerRebate; }
  void SetUtility_MotorPowerRebate(float Value);
  std::uint16_t Utility_MotorPowerRebateInterval() const { return m_wrdUtility_MotorPowerRebateInterval; }
  void SetUtility_MotorPowerRebateInterval(std::uint16_t Value);
  std::int32_t Utility_MotorPowerRebatePer() const { return m_intUtility_MotorPowerRebatePer; }
  void SetUtility_MotorPowerRebatePer(std::int32_t Value);
  const std::string& Utility_Name() const { return m_strUtility_Name; }
  void SetUtility_Name(const std::string& Value);
  float Utility_Rate() const { return m_sngUtility_Rate; }
  void SetUtility_Rate(float Value);
  std::int32_t Voltage() const { return m_intMotor_Voltage; }
  void SetVoltage(std::int32_t Value);
  std::uint16_t Weeks_PerYear() const { return m_wrdOperation_WeeksPerYear; }
  void SetWeeks_PerYear(std::uint16_t Value);

  // Load and efficiency at part load. The load at 100 % flow is a percent of the rated power
  // (default 100); each motor's efficiency follows its basis (default the nameplate value at
  // every load); the part-load model uses the constant loss share in percent (default 36).
  // Amounts refuse negative values; a basis outside 0..2 is refused.
  float Motor_LoadPercent() const { return m_sngMotor_LoadPercent; }
  void SetMotor_LoadPercent(float Value);
  TEfficiencyBasis Motor_EfficiencyBasis() const { return m_intMotor_EfficiencyBasis; }
  void SetMotor_EfficiencyBasis(std::int32_t Value);
  const TEfficiencyPoints& Motor_EfficiencyPoints() const { return m_sngMotor_EfficiencyPoints; }
  void SetMotor_EfficiencyPoints(const TEfficiencyPoints& Value);
  TEfficiencyBasis Drive_MotorEfficiencyBasis() const { return m_intDrive_MotorEfficiencyBasis; }
  void SetDrive_MotorEfficiencyBasis(std::int32_t Value);
  const TEfficiencyPoints& Drive_MotorEfficiencyPoints() const { return m_sngDrive_MotorEfficiencyPoints; }
  void SetDrive_MotorEfficiencyPoints(const TEfficiencyPoints& Value);
  float Motor_ConstantLossShare() const { return m_sngMotor_ConstantLossShare; }
  void SetMotor_ConstantLossShare(float Value);
  // True when every load and efficiency input holds its default: the system computes as a
  // motor at full load with its nameplate efficiencies.
  // The TMissingInput flags of the inputs this system lacks; 0 for a complete system.
  std::uint8_t MissingInputs() const;
  bool IsIncomplete() const { return MissingInputs() != 0; }
  bool HasDefaultLoadAndEfficiency() const { return LoadAndEfficiency().IsDefault(); }
  // All six at once; the setter goes through the properties above.
  TLoadAndEfficiency LoadAndEfficiency() const;
  void SetLoadAndEfficiency(const TLoadAndEfficiency& Value);

  // Per-point values, point 1..10. Out of range or not Initialized: reads give 0, false or the
  // empty text and writes are ignored.
  std::uint16_t Flow_Percent(TFlowPercentRange Point) const {
    return IsInitialized() && IsFlowPercentIndex(Point) ? m_wrdFlow_Percent[Point - 1] : 0;
  }
  void SetFlow_Percent(TFlowPercentRange Point, std::uint16_t Value);
  std::uint16_t Flow_Time(TFlowPercentRange Point) const {
    return IsInitialized() && IsFlowPercentIndex(Point) ? m_wrdFlow_Time[Point - 1] : 0;
  }
  void SetFlow_Time(TFlowPercentRange Point, std::uint16_t Value);
  const std::string& Flow_PercentLabel(TFlowPercentRange Point) const;
  void SetFlow_PercentLabel(TFlowPercentRange Point, const std::string& Value);
  bool Flow_IsPeak(TFlowPercentRange Point) const {
    return IsInitialized() && IsFlowPercentIndex(Point) && m_blnFlow_IsPeak[Point - 1];
  }
  void SetFlow_IsPeak(TFlowPercentRange Point, bool Value);

 protected:
  bool IsInitialized() const { return m_bcsClassState == Initialized; }

 private:
  void Notify(TEnergySystemValue ValueChanged);
  void CopyInputs(const TEnergySystem& Source);
  template <typename T>
  void StoreAndNotify(T& Field, T Value, TEnergySystemValue ValueChanged);
  void StoreAmount(float& Field, float Value, TEnergySystemValue ValueChanged);

  TClassState m_bcsClassState = Uninitialized;
  bool m_blnFlow_IsAcrossTheLine = false;
  TFlowPercentArray_Boolean m_blnFlow_IsPeak{};
  bool m_blnAutoSearch_Changed = false;
  bool m_blnAutoSearch_Drive = false;
  std::int32_t m_intApplication_Type = 0;
  std::int32_t m_intFlow_Type = 0;
  std::int32_t m_intKwKva = 0;
  std::int32_t m_intMotor_Rpm = 0;
  std::int32_t m_intMotor_Voltage = 0;
  std::int32_t m_intUtility_MotorPowerRebatePer = 0;
  std::vector<TEnergySystemChangeEvent> m_lstChangeEventHandlers;
  float m_sngDrive_InstallationCost = 0;
  float m_sngDrive_MotorEfficiency = 0;
  float m_sngDrive_Price = 0;
  float m_sngFlow_MinimumHead = 0;
  float m_sngMotor_Efficiency = 0;
  float m_sngMotor_EfficiencyLostPerRewind = 0;
  float m_sngMotor_Fla = 0;
  float m_sngMotor_NumberOfTimesRewound = 0;
  float m_sngMotor_PowerHp = 0;
  float m_sngMotor_PowerKw = 0;
  float m_sngMotor_Price = 0;
  float m_sngUtility_AlternateRate = 0;
  float m_sngUtility_DemandCharge = 0;
  float m_sngUtility_DemandChargeRebate = 0;
  float m_sngUtility_MotorPowerRebate = 0;
  float m_sngUtility_Rate = 0;
  std::string m_strApplication_Description;
  std::string m_strCatalogNumber;
  TFlowPercentArray_String m_strFlow_PercentLabel;
  std::string m_strUtility_Name;
  std::uint16_t m_wrdBypassRequired = 0;
  TFlowPercentArray_Word m_wrdFlow_Percent{};
  TFlowPercentArray_Word m_wrdFlow_Time{};
  std::uint16_t m_wrdNumberOfSystems = 0;
  std::uint16_t m_wrdUtility_MotorPowerRebateInterval = 0;
  std::uint16_t m_wrdOperation_DaysPerWeek = 0;
  std::uint16_t m_wrdOperation_HoursPerDay = 0;
  std::uint16_t m_wrdOperation_HoursPerYear = 0;
  std::uint16_t m_wrdOperation_HoursSelection = 0;
  std::uint16_t m_wrdOperation_WeeksPerYear = 0;
  float m_sngMotor_LoadPercent = DefaultLoadPercent;
  TEfficiencyBasis m_intMotor_EfficiencyBasis = ebNameplate;
  TEfficiencyPoints m_sngMotor_EfficiencyPoints{};
  TEfficiencyBasis m_intDrive_MotorEfficiencyBasis = ebNameplate;
  TEfficiencyPoints m_sngDrive_MotorEfficiencyPoints{};
  float m_sngMotor_ConstantLossShare = DefaultConstantLossShare;
};
