// Minimum full-load efficiencies of the efficiency classes of 4-pole motors: IE1 to IE4 at
// 50 Hz by rated kW, NEMA Premium (open and enclosed) at 60 Hz by rated HP. A rating between two
// listed sizes takes the lower size's value up to their midpoint and the higher size's above it;
// a rating outside the listed sizes has no value.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class TEfficiencyClassTable { Iec50Hz, NemaPremiumOpen60Hz, NemaPremiumEnclosed60Hz };

struct TClassLimit {
  std::string Name;  // "IE1" ... "IE4", "NEMA Premium"
  double Percent = 0;
};

// The classes of a table for a rating (kW for the IE table, HP for the NEMA tables), lowest
// class first; empty when the rating is outside the table.
std::vector<TClassLimit> EfficiencyClassLimits(TEfficiencyClassTable Table, double Rating);

// The listed ratings of a table, smallest first (kW or HP as above).
const std::vector<double>& EfficiencyClassRatings(TEfficiencyClassTable Table);

// The IE class a full-load efficiency in percent meets at a rating in kW: "meets IE3", or
// "below IE1" when it meets none; empty when the rating is outside the table.
std::string EfficiencyClassText(double EfficiencyPercent, double Kilowatts);

// The highest IE class met, e.g. "IE3"; nullopt when none or outside the table.
std::optional<std::string> EfficiencyClassMet(double EfficiencyPercent, double Kilowatts);
