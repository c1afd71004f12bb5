// Clear, Clone and IsEqual: the three whole-record operations, all in one fixed order.
#include "model/EnergySystem.h"

namespace {

// A record that was never created: every number 0, every text empty, every flag false, except
// the load and efficiency inputs, which hold their defaults (full load, nameplate values).
const TEnergySystem& BlankSystem() {
  static const TEnergySystem Blank;
  return Blank;
}

}  // namespace

// Clearing is copying from a blank record: the same properties in the same order, so each value
// that changes sends its notification.
void TEnergySystem::Clear(bool& Success) {
  Success = false;
  if (!IsInitialized()) return;
  CopyInputs(BlankSystem());
  Success = true;
}

void TEnergySystem::Clone(bool& Success, const TEnergySystem* Source) {
  Success = false;
  if (!IsInitialized() || Source == nullptr) return;
  CopyInputs(*Source);
  Success = true;
}

void TEnergySystem::CopyInputs(const TEnergySystem& Source) {
  SetAlternate_Rate(Source.m_sngUtility_AlternateRate);
  SetApplication_Description(Source.m_strApplication_Description);
  SetApplication_Type(Source.m_intApplication_Type);
  SetAutoSearchChanged(Source.m_blnAutoSearch_Changed);
  SetAutoSearchDrive(Source.m_blnAutoSearch_Drive);
  SetBypass_Required(Source.m_wrdBypassRequired);
  SetCatalog_Number(Source.m_strCatalogNumber);
  SetDays_PerWeek(Source.m_wrdOperation_DaysPerWeek);
  SetDemand_Charge(Source.m_sngUtility_DemandCharge);
  SetDemand_Rebate(Source.m_sngUtility_DemandChargeRebate);
  SetDrive_MotorEfficiency(Source.m_sngDrive_MotorEfficiency);
  SetDrive_Sell_Price(Source.m_sngDrive_Price);
  SetFla(Source.m_sngMotor_Fla);
  SetFlow_Control(Source.m_intFlow_Type);
  SetFlow_IsAcrossTheLine(Source.m_blnFlow_IsAcrossTheLine);
  SetHead(Source.m_sngFlow_MinimumHead);
  SetHours_PerDay(Source.m_wrdOperation_HoursPerDay);
  SetHours_PerYear(Source.m_wrdOperation_HoursPerYear);
  SetHoursSelect(Source.m_wrdOperation_HoursSelection);
  SetInstallation_Cost(Source.m_sngDrive_InstallationCost);
  SetKw_Kva(Source.m_intKwKva);
  SetMotor_EfficiencyLostPerRewind(Source.m_sngMotor_EfficiencyLostPerRewind);
  SetMotor_NumberOfTimesRewound(Source.m_sngMotor_NumberOfTimesRewound);
  SetMotor_Price(Source.m_sngMotor_Price);
  SetMotor_Rpm(Source.m_intMotor_Rpm);
  SetMtr_Eff(Source.m_sngMotor_Efficiency);
  // The HP value sets the kW value by conversion; a kW value that differs from the converted one
  // then wins and recomputes the HP value.
  SetMtr_Hp(Source.m_sngMotor_PowerHp);
  SetMtr_Kw(Source.m_sngMotor_PowerKw);
  SetSystems(Source.m_wrdNumberOfSystems);
  SetUtility_MotorPowerRebate(Source.m_sngUtility_MotorPowerRebate);
  SetUtility_MotorPowerRebateInterval(Source.m_wrdUtility_MotorPowerRebateInterval);
  SetUtility_MotorPowerRebatePer(Source.m_intUtility_MotorPowerRebatePer);
  SetUtility_Name(Source.m_strUtility_Name);
  SetUtility_Rate(Source.m_sngUtility_Rate);
  SetVoltage(Source.m_intMotor_Voltage);
  SetWeeks_PerYear(Source.m_wrdOperation_WeeksPerYear);
  SetLoadAndEfficiency(Source.LoadAndEfficiency());
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point) {
    SetFlow_Percent(Point, Source.Flow_Percent(Point));
    SetFlow_PercentLabel(Point, Source.Flow_PercentLabel(Point));
    SetFlow_Time(Point, Source.Flow_Time(Point));
    SetFlow_IsPeak(Point, Source.Flow_IsPeak(Point));
  }
}

bool TEnergySystem::IsEqual(bool& Success, const TEnergySystem* Source) const {
  Success = false;
  if (!IsInitialized() || Source == nullptr) return false;
  Success = true;
  const TEnergySystem& S = *Source;
  const bool FieldsEqual =
      m_sngUtility_AlternateRate == S.m_sngUtility_AlternateRate &&
      m_strApplication_Description == S.m_strApplication_Description &&
      m_intApplication_Type == S.m_intApplication_Type &&
      m_blnAutoSearch_Changed == S.m_blnAutoSearch_Changed &&
      m_blnAutoSearch_Drive == S.m_blnAutoSearch_Drive && m_wrdBypassRequired == S.m_wrdBypassRequired &&
      m_strCatalogNumber == S.m_strCatalogNumber &&
      m_wrdOperation_DaysPerWeek == S.m_wrdOperation_DaysPerWeek &&
      m_sngUtility_DemandCharge == S.m_sngUtility_DemandCharge &&
      m_sngUtility_DemandChargeRebate == S.m_sngUtility_DemandChargeRebate &&
      m_sngDrive_MotorEfficiency == S.m_sngDrive_MotorEfficiency && m_sngDrive_Price == S.m_sngDrive_Price &&
      m_sngMotor_Fla == S.m_sngMotor_Fla && m_intFlow_Type == S.m_intFlow_Type &&
      m_blnFlow_IsAcrossTheLine == S.m_blnFlow_IsAcrossTheLine &&
      m_sngFlow_MinimumHead == S.m_sngFlow_MinimumHead &&
      m_wrdOperation_HoursPerDay == S.m_wrdOperation_HoursPerDay &&
      m_wrdOperation_HoursPerYear == S.m_wrdOperation_HoursPerYear &&
      m_wrdOperation_HoursSelection == S.m_wrdOperation_HoursSelection &&
      m_sngDrive_InstallationCost == S.m_sngDrive_InstallationCost && m_intKwKva == S.m_intKwKva &&
      m_sngMotor_EfficiencyLostPerRewind == S.m_sngMotor_EfficiencyLostPerRewind &&
      m_sngMotor_NumberOfTimesRewound == S.m_sngMotor_NumberOfTimesRewound &&
      m_sngMotor_Price == S.m_sngMotor_Price && m_intMotor_Rpm == S.m_intMotor_Rpm &&
      m_sngMotor_Efficiency == S.m_sngMotor_Efficiency && m_sngMotor_PowerHp == S.m_sngMotor_PowerHp &&
      m_sngMotor_PowerKw == S.m_sngMotor_PowerKw && m_wrdNumberOfSystems == S.m_wrdNumberOfSystems &&
      m_sngUtility_MotorPowerRebate == S.m_sngUtility_MotorPowerRebate &&
      m_wrdUtility_MotorPowerRebateInterval == S.m_wrdUtility_MotorPowerRebateInterval &&
      m_intUtility_MotorPowerRebatePer == S.m_intUtility_MotorPowerRebatePer &&
      m_strUtility_Name == S.m_strUtility_Name && m_sngUtility_Rate == S.m_sngUtility_Rate &&
      m_intMotor_Voltage == S.m_intMotor_Voltage &&
      m_wrdOperation_WeeksPerYear == S.m_wrdOperation_WeeksPerYear &&
      LoadAndEfficiency() == S.LoadAndEfficiency();
  if (!FieldsEqual) return false;
  for (TFlowPercentRange Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point) {
    if (Flow_Percent(Point) != S.Flow_Percent(Point) ||
        Flow_PercentLabel(Point) != S.Flow_PercentLabel(Point) || Flow_Time(Point) != S.Flow_Time(Point) ||
        Flow_IsPeak(Point) != S.Flow_IsPeak(Point))
      return false;
  }
  return true;
}
