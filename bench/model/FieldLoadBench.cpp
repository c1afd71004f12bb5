// Estimating the load of 250 measured motors, and proposing a smaller motor for each: the work
// of a project of 250 systems with field readings after any change. Goal: under 1 ms for the loads.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "model/FieldLoad.h"
#include "model/SmallerMotor.h"

namespace {

constexpr int SystemCount = 250;

struct TMeasuredSystem {
  TFieldMeasurements Readings;
  TRatedMotor Motor;
};

// Motors of 5 to 128 kW at 30 to 105 % load. A third were read with a power meter, a third with
// volts, amps and power factor, a third with a clamp meter and a tachometer only; every reading set
// carries the nameplate, and some have an unbalanced supply, a bad reading or a drive ahead.
std::vector<TMeasuredSystem> MeasuredSystems() {
  std::vector<TMeasuredSystem> Systems;
  for (int Index = 0; Index < SystemCount; ++Index) {
    TMeasuredSystem System;
    const double Rated = 5 + (Index % 40) * 3.1;
    const double Load = 0.3 + (Index % 16) * 0.05;
    System.Motor = {Rated, 0.88 + (Index % 8) * 0.01, 0.36,
                    Index % 5 == 0 ? std::optional(1.15) : std::nullopt};
    TFieldMeasurements& R = System.Readings;
    R.NameplateVoltage = 460;
    R.FullLoadCurrent = Rated * 1000 / (1.732 * 460 * 0.85 * 0.9);
    R.FullLoadSpeed = 1750 + Index % 4 * 5;
    R.LineFrequency = 60;
    R.Poles = 4;
    const double Volts = 455 + Index % 7 * 2;
    R.LineVoltages = {Volts, Volts + (Index % 3) * 3, Volts - (Index % 4) * 2};
    const double Amps = *R.FullLoadCurrent * (0.45 + 0.55 * Load);
    R.LineCurrents = {Amps, Amps * 1.01, Amps * 0.99};
    switch (Index % 3) {
      case 0:
        R.InputKilowatts = Rated * Load / 0.9;
        break;
      case 1:
        R.PowerFactor = Index % 50 == 1 ? 1.3 : 0.6 + Load * 0.25;
        break;
      default:
        R.MeasuredSpeed = 1800 - Load * (1800 - *R.FullLoadSpeed);
        break;
    }
    if (Index % 25 == 7) R.SupplySideOfDrive = true;
    Systems.push_back(System);
  }
  return Systems;
}

void BM_EstimateLoads250(benchmark::State& State) {
  const std::vector<TMeasuredSystem> Systems = MeasuredSystems();
  for (auto _ : State)
    for (const TMeasuredSystem& System : Systems) {
      TFieldLoadEstimate Estimate = EstimateFieldLoad(System.Readings, System.Motor);
      benchmark::DoNotOptimize(Estimate);
    }
  State.SetItemsProcessed(State.iterations() * SystemCount);
}
BENCHMARK(BM_EstimateLoads250)->Unit(benchmark::kMicrosecond);

// The same with every text the result screens show: method notes, the reason and the warnings.
void BM_EstimateLoadsWithTexts250(benchmark::State& State) {
  const std::vector<TMeasuredSystem> Systems = MeasuredSystems();
  for (auto _ : State)
    for (const TMeasuredSystem& System : Systems) {
      const TFieldLoadEstimate Estimate = EstimateFieldLoad(System.Readings, System.Motor);
      std::size_t Length = LoadChoiceText(Estimate.Choice).size();
      for (const TLoadMethodResult& Result : Estimate.Methods) Length += LoadMethodNote(Result).size();
      for (const TFieldLoadWarning& Warning : Estimate.Warnings)
        Length += FieldLoadWarningText(Warning).size();
      benchmark::DoNotOptimize(Length);
    }
  State.SetItemsProcessed(State.iterations() * SystemCount);
}
BENCHMARK(BM_EstimateLoadsWithTexts250)->Unit(benchmark::kMicrosecond);

// A smaller motor for each, over ten flow points, with a price: sizes, energies, life-cycle figures.
void BM_ProposeSmallerMotors250(benchmark::State& State) {
  std::vector<TSmallerMotorInputs> Inputs;
  for (int Index = 0; Index < SystemCount; ++Index) {
    TSmallerMotorInputs In;
    In.PresentRating = 10 + Index % 19 * 10;
    for (int Point = 1; Point <= 10; ++Point)
      In.Points.push_back({In.PresentRating * 0.7457 * (0.2 + 0.04 * Point), 400.0 + Point * 50});
    In.OldMotor = {ebPartLoadModel, 0.9, {}, 0.36};
    In.SameSizeMotor = {ebNameplate, 0.95, {}, 0.36};
    In.PricePerKilowattHour = 0.1;
    In.SameSizeInvestment = 100 * In.PresentRating;
    In.SmallerMotorPrice = 80 * In.PresentRating;
    Inputs.push_back(In);
  }
  for (auto _ : State)
    for (const TSmallerMotorInputs& In : Inputs) {
      TSmallerMotorProposal Proposal = ProposeSmallerMotor(In);
      benchmark::DoNotOptimize(Proposal);
    }
  State.SetItemsProcessed(State.iterations() * SystemCount);
}
BENCHMARK(BM_ProposeSmallerMotors250)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
