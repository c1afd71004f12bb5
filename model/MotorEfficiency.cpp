#include "model/MotorEfficiency.h"

double PartLoadModelEfficiency(double FullLoad, double Load, double ConstantShare) {
  if (FullLoad <= 0 || Load <= 0) return 0;
  // Losses per unit of rated power.
  const double FullLoadLosses = 1 / FullLoad - 1;
  const double Losses = FullLoadLosses * (ConstantShare + (1 - ConstantShare) * Load * Load);
  return Load / (Load + Losses);
}

double MeasuredPointsEfficiency(const TEfficiencyPoints& PercentAtPoints, double Load) {
  auto Fraction = [&PercentAtPoints](std::size_t Index) {
    return static_cast<double>(PercentAtPoints[Index]) / 100;
  };
  if (Load <= EfficiencyPointLoads.front()) return Fraction(0);
  for (std::size_t Index = 1; Index < EfficiencyPointLoads.size(); ++Index) {
    const double Upper = EfficiencyPointLoads[Index];
    if (Load <= Upper) {
      const double Lower = EfficiencyPointLoads[Index - 1];
      return Fraction(Index - 1) + (Fraction(Index) - Fraction(Index - 1)) * (Load - Lower) / (Upper - Lower);
    }
  }
  return Fraction(EfficiencyPointCount - 1);
}
