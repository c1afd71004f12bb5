// How a motor's efficiency changes with its load: one value at every load (the nameplate), the
// loss-separation model built on the full-load value, or four measured values joined by
// straight lines. Efficiencies here are fractions (0.9 = 90 %), loads are fractions of the rated
// power (0.6 = 60 %).
#pragma once

#include <array>
#include <cstdint>

// The basis of a motor's efficiency at part load (ordinals are stored in project files).
enum TEfficiencyBasis : std::int32_t {
  ebNameplate = 0,
  ebPartLoadModel = 1,
  ebMeasuredPoints = 2,
};
inline constexpr bool IsEfficiencyBasis(std::int32_t Value) {
  return Value >= ebNameplate && Value <= ebMeasuredPoints;
}

// Measured efficiencies in percent at 25, 50, 75 and 100 % load.
inline constexpr int EfficiencyPointCount = 4;
using TEfficiencyPoints = std::array<float, EfficiencyPointCount>;
inline constexpr std::array<double, EfficiencyPointCount> EfficiencyPointLoads = {0.25, 0.5, 0.75, 1.0};

// Defaults of a system's load and efficiency inputs.
inline constexpr float DefaultLoadPercent = 100;
inline constexpr float DefaultConstantLossShare = 36;  // percent of the full-load losses

// A system's load and efficiency inputs as one value, for the editor that shows them together.
struct TLoadAndEfficiency {
  float LoadPercent = DefaultLoadPercent;
  TEfficiencyBasis OldBasis = ebNameplate;
  TEfficiencyPoints OldPoints{};
  TEfficiencyBasis NewBasis = ebNameplate;
  TEfficiencyPoints NewPoints{};
  float ConstantLossShare = DefaultConstantLossShare;
  bool operator==(const TLoadAndEfficiency&) const = default;
  bool IsDefault() const { return *this == TLoadAndEfficiency{}; }
};

// Loss separation: the losses are a constant part (iron, friction, windage) plus a part that
// grows with the square of the load (copper). FullLoad is the efficiency at rated load,
// ConstantShare the constant part of the full-load losses (0.36 = 36 %). Gives 0 at no load and
// for a full-load efficiency of 0 or less.
double PartLoadModelEfficiency(double FullLoad, double Load, double ConstantShare);

// Straight lines between the measured points; the 25 % value below 25 % load, the 100 % value
// above full load.
double MeasuredPointsEfficiency(const TEfficiencyPoints& PercentAtPoints, double Load);

// One motor's efficiency as a function of its load.
struct TMotorEfficiency {
  TEfficiencyBasis Basis = ebNameplate;
  double Nameplate = 0;        // fraction, at every load for ebNameplate, full load otherwise
  TEfficiencyPoints Points{};  // percent, for ebMeasuredPoints
  double ConstantShare = DefaultConstantLossShare / 100.0;  // for ebPartLoadModel

  double At(double Load) const {
    switch (Basis) {
      case ebPartLoadModel:
        return PartLoadModelEfficiency(Nameplate, Load, ConstantShare);
      case ebMeasuredPoints:
        return MeasuredPointsEfficiency(Points, Load);
      default:
        return Nameplate;
    }
  }
};
