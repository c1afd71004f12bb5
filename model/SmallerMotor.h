// A smaller motor where the present one is oversized: the smallest standard size that carries the
// highest shaft power the system needs at no more than 85 % of its rating, its efficiency at its
// loads (premium class table and the part-load model), its energy and cost per year against the
// same-size replacement, and, with its price, its payback, life-cycle figures and verdict.
#pragma once

#include <optional>
#include <vector>

#include "model/LifeCycleEconomics.h"
#include "model/MotorEfficiency.h"

// The series of standard ratings: NEMA in HP (premium class by enclosure) or IEC in kW (IE3).
enum class TMotorSizeSeries { NemaHorsepower, IecKilowatts };

inline constexpr double SmallerMotorMaximumLoad = 0.85;

// The standard ratings of a series, smallest first (HP or kW).
const std::vector<double>& StandardMotorSizes(TMotorSizeSeries Series);
// The smallest standard rating that carries the power (same unit) at no more than MaximumLoad;
// empty when even the largest does not.
std::optional<double> SmallestStandardSize(TMotorSizeSeries Series, double Power,
                                           double MaximumLoad = SmallerMotorMaximumLoad);
// Rating in the series' unit to kW (HP x 0.7457).
double SeriesKilowatts(TMotorSizeSeries Series, double Rating);

struct TOperatingPoint {
  double ShaftKilowatts = 0;
  double HoursPerYear = 0;
};

struct TSmallerMotorInputs {
  TMotorSizeSeries Series = TMotorSizeSeries::NemaHorsepower;
  bool OpenEnclosure = false;           // NEMA: open drip-proof table, else totally enclosed
  double PresentRating = 0;             // HP or kW as the series
  std::vector<TOperatingPoint> Points;  // the system's flow points
  TMotorEfficiency OldMotor;            // the motor kept, by its load
  double OldEfficiencyLoss = 0;         // fraction taken off the old motor's efficiency (rewinds)
  TMotorEfficiency SameSizeMotor;       // the same-size replacement, by its load
  double ConstantLossShare = DefaultConstantLossShare / 100.0;
  double PricePerKilowattHour = 0;
  double SameSizeInvestment = 0;            // what the same-size replacement costs
  std::optional<double> SmallerMotorPrice;  // what the smaller motor costs, installed
  TLifeCycleInputs LifeCycle;
};

// A motor over the year: energy and cost of the points.
struct TMotorYear {
  double KilowattHours = 0;
  double Cost = 0;
};

struct TSmallerMotorProposal {
  double HighestShaftKilowatts = 0;
  std::optional<double> Rating;  // the smallest fitting standard size, when smaller
  double RatingKilowatts = 0;
  double HighestLoad = 0;                    // fraction, at the highest point
  std::optional<double> FullLoadEfficiency;  // fraction, premium class table
  std::optional<double> EfficiencyAtHighestLoad;
  TMotorYear Old, SameSize, Smaller;
  double SavingOverSameSize = 0;             // cost per year, smaller against same size
  double EnergySavingOverSameSize = 0;       // kWh per year
  std::optional<double> SimplePaybackYears;  // price / saving over keeping the old motor
  std::optional<TLifeCycleFigures> SmallerLifeCycle;
  std::optional<TLifeCycleFigures> SameSizeLifeCycle;
  bool ReplaceWithSmaller = false;  // beats the same-size replacement over the period

  // A smaller size fits and its efficiency is listed: the figures above are filled.
  bool HasProposal() const { return Rating.has_value() && FullLoadEfficiency.has_value(); }
};

// The premium class full-load efficiency of a standard rating (fraction); empty when the table
// does not list it.
std::optional<double> PremiumFullLoadEfficiency(TMotorSizeSeries Series, double Rating, bool OpenEnclosure);
// Energy and cost per year of a motor of a rating running the points.
TMotorYear MotorYear(const std::vector<TOperatingPoint>& Points, double RatingKilowatts,
                     const TMotorEfficiency& Motor, double EfficiencyLoss, double PricePerKilowattHour);
TSmallerMotorProposal ProposeSmallerMotor(const TSmallerMotorInputs& Inputs);

// "Replace with a smaller motor".
const char* SmallerMotorVerdictText();
