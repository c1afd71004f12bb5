#pragma once
// The parameter slots by what they hold. The numbers are the slots' indices in the slot
// table and the tags of their edit fields; the wizard's edit field of a slot is named
// "A1" + its two-digit number, and older project files address slots by these numbers,
// so they never change.

enum TSlot : int {
  SlotHoursPerDay = 1,
  SlotDaysPerWeek = 2,
  SlotWeeksPerYear = 3,
  SlotUtilityRate = 4,  // cost per kWh
  SlotAlternateRate = 5,
  SlotDemandCharge = 6,
  SlotUtilityRebate = 7,     // the project's incentive rebate
  SlotMotorPower = 8,        // in the power unit in force
  SlotMotorFla = 9,          // full-load amperes
  SlotMotorEfficiency = 10,  // the old motor's
  SlotDriveEfficiency = 11,  // the drive curve: its one value on Program Setup
  SlotDrivePrice = 12,       // the new motor's price in this edition
  SlotDemandRebate = 13,
  SlotInstallationCost = 14,
  SlotNumberOfSystems = 15,
  SlotFlowTimeFirst = 16,     // share of time at flow points 1..10, percent: 16..25
  SlotFlowPercentFirst = 26,  // flow at points 1..10, percent: 26..35
  SlotMinimumHead = 36,
  SlotHoursPerYear = 37,
  SlotCarbonFactor = 38,  // the CO2 factors: 38 and the three others 39..41
  SlotCarbonFactor1 = 39,
  SlotCarbonFactor2 = 40,
  SlotCarbonFactor3 = 41,
  // The efficiency curves, ten points each from 100 % flow down to 10 %.
  SlotOutletDamperCurveFirst = 42,
  SlotInletVaneCurveFirst = 52,
  SlotThrottlingValveCurveFirst = 62,
  SlotCustom1CurveFirst = 72,
  SlotCustom2CurveFirst = 82,
  SlotMotorPowerRebate = 92,
  SlotDriveMotorEfficiency = 93,  // the new motor's efficiency in this edition
  SlotTimesRewound = 94,
  SlotMotorPrice = 95,  // the old motor's rewind cost in this edition
  SlotMotorRpm = 96,
  SlotEfficiencyLostPerRewind = 97,
};

// Points per flow list and per efficiency curve.
inline constexpr int SlotPointCount = 10;
