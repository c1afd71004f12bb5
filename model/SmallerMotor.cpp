#include "model/SmallerMotor.h"

#include <algorithm>
#include <limits>

#include "model/EfficiencyClasses.h"

namespace {

constexpr double KilowattsPerHorsepower = 0.7457;
// Ratings converted between units land a hair off a standard size; they count as that size.
constexpr double RatingTolerance = 1e-6;
constexpr const char* IecPremiumClass = "IE3";

TLifeCycleFigures FiguresOf(double Investment, const TMotorYear& Keep, const TMotorYear& Replace,
                            const TLifeCycleInputs& Inputs) {
  TLifeCycleAmounts Amounts;
  Amounts.investment = Investment;
  Amounts.yearlySavings = Keep.Cost - Replace.Cost;
  Amounts.keepCostPerYear = Keep.Cost;
  Amounts.replaceCostPerYear = Replace.Cost;
  return LifeCycleFigures(LifeCycleStreams(Amounts, Inputs), Inputs);
}

}  // namespace

const std::vector<double>& StandardMotorSizes(TMotorSizeSeries Series) {
  static const std::vector<double> Nema{1,  1.5, 2,   3,   5,   7.5, 10,  15,  20,  25,  30,  40, 50,
                                        60, 75,  100, 125, 150, 200, 250, 300, 350, 400, 450, 500};
  static const std::vector<double> Iec{0.75, 1.1, 1.5, 2.2, 3,  4,   5.5, 7.5, 11,  15,  18.5, 22,  30,
                                       37,   45,  55,  75,  90, 110, 132, 160, 200, 250, 315,  355, 400};
  return Series == TMotorSizeSeries::NemaHorsepower ? Nema : Iec;
}

std::optional<double> SmallestStandardSize(TMotorSizeSeries Series, double Power, double MaximumLoad) {
  for (double Size : StandardMotorSizes(Series))
    if (Power <= Size * MaximumLoad * (1 + RatingTolerance)) return Size;
  return std::nullopt;
}

double SeriesKilowatts(TMotorSizeSeries Series, double Rating) {
  return Series == TMotorSizeSeries::NemaHorsepower ? Rating * KilowattsPerHorsepower : Rating;
}

std::optional<double> PremiumFullLoadEfficiency(TMotorSizeSeries Series, double Rating, bool OpenEnclosure) {
  TEfficiencyClassTable Table = TEfficiencyClassTable::Iec50Hz;
  if (Series == TMotorSizeSeries::NemaHorsepower)
    Table = OpenEnclosure ? TEfficiencyClassTable::NemaPremiumOpen60Hz
                          : TEfficiencyClassTable::NemaPremiumEnclosed60Hz;
  for (const TClassLimit& Limit : EfficiencyClassLimits(Table, Rating))
    if (Series == TMotorSizeSeries::NemaHorsepower || Limit.Name == IecPremiumClass)
      return Limit.Percent / 100;
  return std::nullopt;
}

TMotorYear MotorYear(const std::vector<TOperatingPoint>& Points, double RatingKilowatts,
                     const TMotorEfficiency& Motor, double EfficiencyLoss, double PricePerKilowattHour) {
  TMotorYear Year;
  for (const TOperatingPoint& Point : Points) {
    if (Point.ShaftKilowatts <= 0 || Point.HoursPerYear <= 0) continue;
    const double Efficiency = Motor.At(Point.ShaftKilowatts / RatingKilowatts) - EfficiencyLoss;
    // A motor without efficiency cannot deliver the power: the energy is unbounded, not 0.
    const double Input =
        Efficiency > 0 ? Point.ShaftKilowatts / Efficiency : std::numeric_limits<double>::infinity();
    Year.KilowattHours += Input * Point.HoursPerYear;
  }
  Year.Cost = Year.KilowattHours * PricePerKilowattHour;
  return Year;
}

TSmallerMotorProposal ProposeSmallerMotor(const TSmallerMotorInputs& Inputs) {
  TSmallerMotorProposal Proposal;
  for (const TOperatingPoint& Point : Inputs.Points)
    Proposal.HighestShaftKilowatts = std::max(Proposal.HighestShaftKilowatts, Point.ShaftKilowatts);
  const double PresentKilowatts = SeriesKilowatts(Inputs.Series, Inputs.PresentRating);
  if (Proposal.HighestShaftKilowatts <= 0 || PresentKilowatts <= 0) return Proposal;
  const double Needed = Proposal.HighestShaftKilowatts / SeriesKilowatts(Inputs.Series, 1);
  const std::optional<double> Size = SmallestStandardSize(Inputs.Series, Needed);
  if (!Size || *Size >= Inputs.PresentRating * (1 - RatingTolerance)) return Proposal;

  Proposal.Rating = Size;
  Proposal.RatingKilowatts = SeriesKilowatts(Inputs.Series, *Size);
  Proposal.HighestLoad = Proposal.HighestShaftKilowatts / Proposal.RatingKilowatts;
  Proposal.FullLoadEfficiency = PremiumFullLoadEfficiency(Inputs.Series, *Size, Inputs.OpenEnclosure);
  if (!Proposal.FullLoadEfficiency) return Proposal;
  const TMotorEfficiency Smaller{ebPartLoadModel, *Proposal.FullLoadEfficiency, {}, Inputs.ConstantLossShare};
  Proposal.EfficiencyAtHighestLoad = Smaller.At(Proposal.HighestLoad);

  const double Price = Inputs.PricePerKilowattHour;
  Proposal.Old = MotorYear(Inputs.Points, PresentKilowatts, Inputs.OldMotor, Inputs.OldEfficiencyLoss, Price);
  Proposal.SameSize = MotorYear(Inputs.Points, PresentKilowatts, Inputs.SameSizeMotor, 0, Price);
  Proposal.Smaller = MotorYear(Inputs.Points, Proposal.RatingKilowatts, Smaller, 0, Price);
  Proposal.SavingOverSameSize = Proposal.SameSize.Cost - Proposal.Smaller.Cost;
  Proposal.EnergySavingOverSameSize = Proposal.SameSize.KilowattHours - Proposal.Smaller.KilowattHours;
  if (!Inputs.SmallerMotorPrice) return Proposal;

  const double SmallerPrice = *Inputs.SmallerMotorPrice;
  Proposal.SimplePaybackYears = SimplePaybackYears(SmallerPrice, Proposal.Old.Cost - Proposal.Smaller.Cost);
  Proposal.SmallerLifeCycle = FiguresOf(SmallerPrice, Proposal.Old, Proposal.Smaller, Inputs.LifeCycle);
  Proposal.SameSizeLifeCycle =
      FiguresOf(Inputs.SameSizeInvestment, Proposal.Old, Proposal.SameSize, Inputs.LifeCycle);
  Proposal.ReplaceWithSmaller =
      Proposal.SmallerLifeCycle->lifeCycleCostReplace < Proposal.SameSizeLifeCycle->lifeCycleCostReplace;
  return Proposal;
}

const char* SmallerMotorVerdictText() {
  return "Replace with a smaller motor";
}
