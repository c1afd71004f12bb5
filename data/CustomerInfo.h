#pragma once
// The customer, utility and project-kind record of the active project: what the
// project file and the wizard's Step 1 and Step 2 fields exchange.

#include <QString>

#include <cstdint>

struct TCustomerInfo {
  QString Address;
  float Alternate_Rate = 0;
  QString City;
  QString Company;
  QString Contact;
  QString Country;
  float Demand_Charge = 0;
  float Demand_Rebate = 0;
  QString E_Mail;
  QString Fax_Num;
  std::int32_t Kw_Kva = 0;  // 0 = demand in kW, 1 = in kVA
  QString Project;
  std::int32_t Project_Type = -1;  // 0 single-system, 1 multi-system, -1 not yet known
  QString State;
  QString Tel_Area;
  QString Tel_Num;
  QString Title;
  std::uint16_t Utility_IncentiveRebateInterval = 1;  // 1 one-time, 0 yearly
  float Utility_MotorPowerRebate = 0;
  std::uint16_t Utility_MotorPowerRebateInterval = 1;  // 1 one-time, 0 yearly
  std::int32_t Utility_MotorPowerRebatePer = 0;
  QString Utility_Name;
  float Utility_Rate = 0;
  float Utility_Rebate = 0;
  QString Zip;

  // Empty texts, zero numbers, Project_Type -1, both intervals 1 (done at the start of
  // every file read).
  void Clear() { *this = TCustomerInfo(); }
};
