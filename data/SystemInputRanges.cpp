#include "SystemInputRanges.h"

#include "PrmTable.h"
#include "VornEnergyHelper.h"

TInputRange SystemSlotRange(int slot, bool powerInKw, bool rebatePerPowerUnit) {
  TInputRange range{Prm_Minimum(slot), Prm_Maximum(slot), Prm_Decimals(slot)};
  if (slot == SlotMotorPower && powerInKw)
    range.Maximum = static_cast<float>(HorsepowerToKilowatts(range.Maximum));
  if (slot == SlotMotorPowerRebate && rebatePerPowerUnit) range.Maximum = MaximumRebatePerPowerUnit;
  return range;
}
