#include "data/SystemSlotField.h"

#include "data/SlotTable.h"
#include "model/EnergySystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

using TRounding = TSlotRounding;
using TSystem = TEnergySystem;

// The field of a system held by `Get` and `Set`: the value read as a double and stored as
// the setter's type (a count or a number of revolutions arrives whole and within range).
template <auto Get, auto Set>
constexpr TSystemSlotField Field(TSlot slot, const char16_t* key, TRounding rounding, bool appliedWhenRead) {
  using TValue = decltype((std::declval<const TSystem&>().*Get)());
  return {slot,
          key,
          [](const TSystem& s) { return static_cast<double>((s.*Get)()); },
          [](TSystem& s, float v) { (s.*Set)(static_cast<TValue>(v)); },
          rounding,
          appliedWhenRead};
}

const TSystemSlotField kFields[] = {
    Field<&TSystem::Installation_Cost, &TSystem::SetInstallation_Cost>(SlotInstallationCost, u"INC",
                                                                       TRounding::Whole, true),
    Field<&TSystem::Drive_MotorEfficiency, &TSystem::SetDrive_MotorEfficiency>(SlotDriveMotorEfficiency,
                                                                               u"DME", TRounding::None, true),
    Field<&TSystem::Drive_Sell_Price, &TSystem::SetDrive_Sell_Price>(SlotDrivePrice, u"SPR", TRounding::Whole,
                                                                     true),
    Field<&TSystem::Head, &TSystem::SetHead>(SlotMinimumHead, u"MHR", TRounding::None, true),
    Field<&TSystem::Mtr_Eff, &TSystem::SetMtr_Eff>(SlotMotorEfficiency, u"MEF", TRounding::None, true),
    // Stored as typed (one decimal): rounding 1.5 % to 2 % would change the estimate.
    Field<&TSystem::Motor_EfficiencyLostPerRewind, &TSystem::SetMotor_EfficiencyLostPerRewind>(
        SlotEfficiencyLostPerRewind, u"MEL", TRounding::AsShown, true),
    // Shown and saved, but taken neither from the editor nor from a file in this edition.
    {SlotMotorFla, u"MFL", [](const TSystem& s) { return static_cast<double>(s.Fla()); }, nullptr,
     TRounding::None, false},
    Field<&TSystem::Motor_NumberOfTimesRewound, &TSystem::SetMotor_NumberOfTimesRewound>(
        SlotTimesRewound, u"MNR", TRounding::Whole, true),
    // In the file always in HP; the system editor shows and stores it in the unit in force.
    Field<&TSystem::Mtr_Hp, &TSystem::SetMtr_Hp>(SlotMotorPower, u"MHP", TRounding::None, true),
    Field<&TSystem::Motor_Price, &TSystem::SetMotor_Price>(SlotMotorPrice, u"MPR", TRounding::Whole, true),
    Field<&TSystem::Motor_Rpm, &TSystem::SetMotor_Rpm>(SlotMotorRpm, u"MRM", TRounding::Whole, false),
    Field<&TSystem::Systems, &TSystem::SetSystems>(SlotNumberOfSystems, u"NSY", TRounding::Count, true),
    Field<&TSystem::Days_PerWeek, &TSystem::SetDays_PerWeek>(SlotDaysPerWeek, u"DPW", TRounding::Count, true),
    Field<&TSystem::Hours_PerDay, &TSystem::SetHours_PerDay>(SlotHoursPerDay, u"HPD", TRounding::Count, true),
    Field<&TSystem::Hours_PerYear, &TSystem::SetHours_PerYear>(SlotHoursPerYear, u"HPY", TRounding::Count,
                                                               true),
    Field<&TSystem::Weeks_PerYear, &TSystem::SetWeeks_PerYear>(SlotWeeksPerYear, u"WPY", TRounding::Count,
                                                               true),
    Field<&TSystem::Alternate_Rate, &TSystem::SetAlternate_Rate>(SlotAlternateRate, u"ART", TRounding::None,
                                                                 false),
    Field<&TSystem::Demand_Charge, &TSystem::SetDemand_Charge>(SlotDemandCharge, u"DCH", TRounding::None,
                                                               false),
    Field<&TSystem::Demand_Rebate, &TSystem::SetDemand_Rebate>(SlotDemandRebate, u"DMR", TRounding::None,
                                                               false),
    // The project's incentive rebate: one value for every system, held by the project.
    {SlotUtilityRebate, u"URB", nullptr, nullptr, TRounding::None, false},
    Field<&TSystem::Utility_MotorPowerRebate, &TSystem::SetUtility_MotorPowerRebate>(
        SlotMotorPowerRebate, u"UMR", TRounding::None, true),
    Field<&TSystem::Utility_Rate, &TSystem::SetUtility_Rate>(SlotUtilityRate, u"URT", TRounding::None, true),
};

}  // namespace

std::span<const TSystemSlotField> SystemSlotFields() {
  return kFields;
}

const TSystemSlotField* FindSystemSlotField(QStringView key) {
  const auto found = std::find_if(std::begin(kFields), std::end(kFields),
                                  [key](const TSystemSlotField& field) { return key == field.Key; });
  return found != std::end(kFields) ? found : nullptr;
}

const TSystemSlotField& SystemSlotField(TSlot slot) {
  const auto found = std::find_if(std::begin(kFields), std::end(kFields),
                                  [slot](const TSystemSlotField& field) { return field.Slot == slot; });
  if (found == std::end(kFields)) std::abort();  // a slot without system field: a programming error
  return *found;
}

float RoundedSlotValue(int slot, TSlotRounding rounding) {
  return RoundedForSlot(slot, SlotValue(slot), rounding);
}

float RoundedForSlot(int slot, float value, TSlotRounding rounding) {
  switch (rounding) {
    case TSlotRounding::None:
      return value;
    case TSlotRounding::Whole:
      return std::nearbyint(value);
    case TSlotRounding::Count:
      return std::clamp(std::nearbyint(value), 0.0f, 65535.0f);
    case TSlotRounding::AsShown: {
      const float scale = std::pow(10.0f, static_cast<float>(SlotDecimals(slot)));
      return std::round(value * scale) / scale;
    }
  }
  return value;
}
