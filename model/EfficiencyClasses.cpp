/*
 * Looks up minimum efficiency percentages of motor classes by rated size. There are three fixed
 * tables: one by kW with four classes and two by HP with one class each. Each table holds
 * ascending listed sizes and class rows with one percentage per size. ColumnOf maps a rating to a
 * listed size by the midpoint rule, and EfficiencyClassLimits returns every row's percentage at
 * that column. EfficiencyClassMet and EfficiencyClassText use only the kW table and report the
 * last class, in row order, whose limit the efficiency reaches.
 */
#include "model/EfficiencyClasses.h"

#include <cstddef>

namespace {

// Percent is indexed by the column of Ratings, so each row must hold exactly as many entries as
// its table has ratings.
struct TClassRow {
  const char* Name;
  std::vector<double> Percent;
};

struct TClassTable {
  std::vector<double> Ratings;
  std::vector<TClassRow> Rows;
};

// 4-pole, 50 Hz, by kW.
const TClassTable& IecTable() {
  // 21 ratings, and 21 percentages in each of the four rows, with rows in rising order of limit.
  static const TClassTable Table{
      {0.75, 1.1, 1.5, 2.2, 3, 4, 5.5, 7.5, 11, 15, 18.5, 22, 30, 37, 45, 55, 75, 90, 110, 132, 160},
      {
          {"IE1", {72.1, 75.0, 77.2, 79.7, 81.5, 83.1, 84.7, 86.0, 87.6, 88.7, 89.3,
                   89.9, 90.7, 91.2, 91.7, 92.1, 92.7, 93.0, 93.3, 93.5, 93.8}},
          {"IE2", {79.6, 81.4, 82.8, 84.3, 85.5, 86.6, 87.7, 88.7, 89.8, 90.6, 91.2,
                   91.6, 92.3, 92.7, 93.1, 93.5, 94.0, 94.2, 94.5, 94.7, 94.9}},
          {"IE3", {82.5, 84.1, 85.3, 86.7, 87.7, 88.6, 89.6, 90.4, 91.4, 92.1, 92.6,
                   93.0, 93.6, 93.9, 94.2, 94.6, 95.0, 95.2, 95.4, 95.6, 95.8}},
          {"IE4", {85.7, 87.2, 88.2, 89.5, 90.4, 91.1, 91.9, 92.6, 93.3, 93.9, 94.2,
                   94.5, 94.9, 95.2, 95.4, 95.7, 96.0, 96.1, 96.3, 96.4, 96.6}},
      }};
  return Table;
}

const std::vector<double>& NemaRatings() {
  // Shared by both HP tables: 19 sizes, matching the 19 percentages of each of their rows.
  static const std::vector<double> Ratings{1,  1.5, 2,  3,  5,  7.5, 10,  15,  20, 25,
                                           30, 40,  50, 60, 75, 100, 125, 150, 200};
  return Ratings;
}

// 4-pole, 60 Hz, by HP.
const TClassTable& NemaOpenTable() {
  static const TClassTable Table{NemaRatings(),
                                 {{"NEMA Premium",
                                   {85.5, 86.5, 86.5, 89.5, 89.5, 91.0, 91.7, 93.0, 93.0, 93.6, 94.1, 94.1,
                                    94.5, 95.0, 95.0, 95.4, 95.4, 95.8, 95.8}}}};
  return Table;
}

const TClassTable& NemaEnclosedTable() {
  static const TClassTable Table{NemaRatings(),
                                 {{"NEMA Premium",
                                   {85.5, 86.5, 86.5, 89.5, 89.5, 91.7, 91.7, 92.4, 93.0, 93.6, 93.6, 94.1,
                                    94.5, 95.0, 95.4, 95.4, 95.4, 95.8, 96.2}}}};
  return Table;
}

const TClassTable& TableOf(TEfficiencyClassTable Table) {
  switch (Table) {
    case TEfficiencyClassTable::NemaPremiumOpen60Hz:
      return NemaOpenTable();
    case TEfficiencyClassTable::NemaPremiumEnclosed60Hz:
      return NemaEnclosedTable();
    // Any other value, including Iec50Hz, selects the kW table.
    default:
      return IecTable();
  }
}

// Ratings converted between units land a hair off a listed size; they count as that size.
constexpr double RatingTolerance = 1e-4;
// Efficiencies are entered with one or two decimals and stored as floats.
constexpr double EfficiencyTolerance = 0.005;

// The column of the listed size that applies to a rating, by the midpoint rule.
std::optional<std::size_t> ColumnOf(const std::vector<double>& Ratings, double Rating) {
  // The negated comparison also rejects NaN. Example: 0.74995 is accepted as the 0.75 size, since
  // 0.75 × 0.9999 = 0.749925; 160.02 is refused, since 160 × 1.0001 = 160.016.
  if (!(Rating >= Ratings.front() * (1 - RatingTolerance)) || Rating > Ratings.back() * (1 + RatingTolerance))
    return std::nullopt;
  // The first column whose midpoint to the next size is not below the rating wins, so a rating
  // exactly at a midpoint takes the smaller size. Example: 4.7 kW is below the 4 to 5.5 midpoint
  // of 4.75, so it gets the 4 kW column; 4.8 kW gets 5.5 kW.
  for (std::size_t Column = 0; Column + 1 < Ratings.size(); ++Column) {
    const double Midpoint = (Ratings[Column] + Ratings[Column + 1]) / 2;
    if (Rating <= Midpoint) return Column;
  }
  return Ratings.size() - 1;
}

}  // namespace

const std::vector<double>& EfficiencyClassRatings(TEfficiencyClassTable Table) {
  return TableOf(Table).Ratings;
}

std::vector<TClassLimit> EfficiencyClassLimits(TEfficiencyClassTable Table, double Rating) {
  const TClassTable& Classes = TableOf(Table);
  std::vector<TClassLimit> Limits;
  const std::optional<std::size_t> Column = ColumnOf(Classes.Ratings, Rating);
  // A rating outside the table gives an empty list, which the callers below treat as "no class
  // applies".
  if (!Column) return Limits;
  for (const TClassRow& Row : Classes.Rows) Limits.push_back({Row.Name, Row.Percent[*Column]});
  return Limits;
}

std::optional<std::string> EfficiencyClassMet(double EfficiencyPercent, double Kilowatts) {
  std::optional<std::string> Met;
  for (const TClassLimit& Limit : EfficiencyClassLimits(TEfficiencyClassTable::Iec50Hz, Kilowatts))
    if (EfficiencyPercent + EfficiencyTolerance >= Limit.Percent) Met = Limit.Name;
  return Met;
}

std::string EfficiencyClassText(double EfficiencyPercent, double Kilowatts) {
  const std::vector<TClassLimit> Limits = EfficiencyClassLimits(TEfficiencyClassTable::Iec50Hz, Kilowatts);
  if (Limits.empty()) return {};
  const std::optional<std::string> Met = EfficiencyClassMet(EfficiencyPercent, Kilowatts);
  // Empty text when the rating is outside the table. Otherwise, falling short of every row names
  // the first row: 80% at 4 kW gives "below IE1".
  return Met ? "meets " + *Met : "below " + Limits.front().Name;
}
