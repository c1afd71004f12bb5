#include "data/PowerUnitSwitch.h"

#include "data/CustomerInfo.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"

namespace {

// The rebate's "per" choice that pays per power unit (the others: 1 per system).
constexpr std::int32_t PerPowerUnit = 0;

}  // namespace

double PerPowerRateInUnit(double rate, bool toKw) {
  // Per kW is the rate of the HP that one kW holds, and the other way round.
  return toKw ? KilowattsToHorsepower(rate) : HorsepowerToKilowatts(rate);
}

void SwitchProjectPowerUnit(TProjectAnalysis& project, TCustomerInfo& customer, bool kw) {
  if (project.Power_Kw_Selected() == kw) return;
  for (std::int32_t index = 1; index <= project.SystemCount(); ++index) {
    TSystemAnalysis* system = project.SystemAnalysis(index);
    if (system == nullptr || system->Utility_MotorPowerRebatePer() != PerPowerUnit) continue;
    system->SetUtility_MotorPowerRebate(
        static_cast<float>(PerPowerRateInUnit(system->Utility_MotorPowerRebate(), kw)));
  }
  if (customer.Utility_MotorPowerRebatePer == PerPowerUnit)
    customer.Utility_MotorPowerRebate =
        static_cast<float>(PerPowerRateInUnit(customer.Utility_MotorPowerRebate, kw));
  project.SetPower_Kw_Selected(kw);
}
