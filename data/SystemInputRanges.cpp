#include "data/SystemInputRanges.h"

#include "data/PowerUnitSwitch.h"
#include "data/SlotTable.h"
#include "model/EnergyHelper.h"

TInputRange SystemSlotRange(int slot, bool powerInKw, bool rebatePerPowerUnit) {
  TInputRange range{SlotMinimum(slot), SlotMaximum(slot), SlotDecimals(slot)};
  if (slot == SlotMotorPower && powerInKw)
    range.Maximum = static_cast<float>(HorsepowerToKilowatts(range.Maximum));
  if (slot == SlotMotorPowerRebate && rebatePerPowerUnit)
    range.Maximum = powerInKw ? static_cast<float>(PerPowerRateInUnit(MaximumRebatePerPowerUnit, true))
                              : MaximumRebatePerPowerUnit;
  return range;
}
