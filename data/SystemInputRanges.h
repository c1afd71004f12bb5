#pragma once
// The ranges a person may type into the system editor's number fields, shared by the editor's
// range check and every other way a system's inputs come in (the systems import), so a value
// is accepted or refused the same way wherever it is entered.

#include "data/Slot.h"

#include <cstdint>

struct TInputRange {
  float Minimum = 0;
  float Maximum = 0;
  int Decimals = 0;  // the number of decimals the field shows and keeps
};

// A rebate per HP is limited to this amount; per kW to the same money (335.26).
inline constexpr float MaximumRebatePerPowerUnit = 250;

// The range of a slot-bound field of the system editor: the slot's limits, the motor power's
// maximum converted to kW when the power is shown in kW, the rebate's maximum lowered when it
// is paid per HP or kW.
TInputRange SystemSlotRange(int slot, bool powerInKw, bool rebatePerPowerUnit);

// The fields of the "Load and efficiency" group (percent, two decimals).
inline constexpr TInputRange LoadPercentRange{1, 150, 2};
inline constexpr TInputRange ConstantLossShareRange{0, 100, 2};
inline constexpr TInputRange EfficiencyPointRange{0, 100, 2};
