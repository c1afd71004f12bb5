// The example project's only system: 50 HP, old motor 86.0 % with 2 rewinds of 1.0 % each,
// new motor 95.4 % for 5000 less a rewind cost of 1500, installation 1200,
// 24 h x 7 d x 52 weeks, 0.100 per kWh. Shared by the tests and the benchmark.
#pragma once

#include "model/EnergySystem.h"

inline void FillExampleSystem(TEnergySystem& System) {
  System.SetApplication_Description("Supply fan 1");
  System.SetMtr_Hp(50);
  System.SetMtr_Eff(86);
  System.SetMotor_NumberOfTimesRewound(2);
  System.SetMotor_EfficiencyLostPerRewind(1);
  System.SetDrive_MotorEfficiency(95.4f);
  System.SetDrive_Sell_Price(5000);
  System.SetMotor_Price(1500);
  System.SetInstallation_Cost(1200);
  System.SetHours_PerDay(24);
  System.SetDays_PerWeek(7);
  System.SetWeeks_PerYear(52);
  System.SetHours_PerYear(8760);
  System.SetUtility_Rate(0.1f);
  System.SetAlternate_Rate(0.1f);
}
