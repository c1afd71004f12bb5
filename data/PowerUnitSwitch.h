#pragma once
// Switching the project's power unit between HP and kW. The motors keep their power (both
// values are held); a rebate paid per power unit is converted with the unit, so every result
// is the same after a switch as before it.

class TProjectAnalysis;
struct TCustomerInfo;

// A rate per power unit in the other unit: per HP to per kW when `toKw` (10 $/HP = 13.41 $/kW),
// else per kW to per HP.
double PerPowerRateInUnit(double rate, bool toKw);

// Shows the project's power in kW or in HP. Every system's rebate paid per HP or kW, and that
// of the customer record new systems start from, is converted when the unit changes.
void SwitchProjectPowerUnit(TProjectAnalysis& project, TCustomerInfo& customer, bool kw);
