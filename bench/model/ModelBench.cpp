// A project of 250 systems: calculating and reading everything, recalculating after one input
// changed, and the memory the project object takes.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "model/Energy.h"
#include "model/EnergyHelper.h"
#include "testsupport/ExampleSystem.h"

namespace {

// Bytes in use on the heap (glibc), to measure the project object.
std::size_t HeapBytesInUse() {
  return mallinfo2().uordblks;
}

}  // namespace

namespace {

using TSystem = TSystemAnalysis;
using TProject = TProjectAnalysis;
using TProjectAlternativeRead = double (TProject::*)(std::int32_t) const;
using TProjectColumnRead = double (TProject::*)(std::int32_t, std::int32_t) const;
constexpr TProjectAlternativeRead ProjectAlternativeReads[] = {
    &TProject::FlowControl_Co2WeightPerYearTotal,
    &TProject::FlowControl_OperatingPowerPerYearTotal,
    &TProject::FlowControl_PaybackTime,
    &TProject::FlowControl_SavedCo2WeightPerYearTotal,
    &TProject::FlowControl_SavedCostPerYearTotal,
    &TProject::FlowControl_SavedOperatingCostPerYearTotal,
    &TProject::FlowControl_SavedOperatingPowerPerYearTotal};
constexpr TProjectColumnRead ProjectColumnReads[] = {&TProject::PaybackPerYear_CumulativePaybackTotal,
                                                     &TProject::PaybackPerYear_EquipmentCostTotal,
                                                     &TProject::PaybackPerYear_ExpensesTotal,
                                                     &TProject::PaybackPerYear_InstallationCostTotal,
                                                     &TProject::PaybackPerYear_PaybackTotal,
                                                     &TProject::PaybackPerYear_SavedCostTotal,
                                                     &TProject::PaybackPerYear_SavedOperatingCostTotal,
                                                     &TProject::PaybackPerYear_SavedUtilityDemandChargeTotal,
                                                     &TProject::PaybackPerYear_UtilityIncentiveTotal,
                                                     &TProject::PaybackPerYear_UtilityRebateTotal};

// Reads every value of every result group by name, as the result screens do.
double ReadSystem(const TSystem& System) {
  double Sum = System.Co2WeightPerPower() + System.EquipmentCost() + System.InstallationCost() +
               System.OperatingTimePerYearTotal() + System.UtilityMotorPowerRebate();
  for (std::int32_t I = 1; I <= 7; ++I) {
#define VORN_READ_ALTERNATIVE(Name) Sum += System.Name(I);
#define VORN_READ_POINTS(Name) \
  for (std::int32_t Point = 1; Point <= 10; ++Point) Sum += System.Name(I, Point);
#define VORN_READ_COLUMNS(Name) \
  for (std::int32_t Column = 1; Column <= 7; ++Column) Sum += System.Name(I, Column);
    VORN_READ_ALTERNATIVE(FlowControl_Co2WeightPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_EarnedUtilityDemandChargeRebate)
    VORN_READ_ALTERNATIVE(FlowControl_OperatingCostPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_OperatingPowerPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_PaybackTime)
    VORN_READ_ALTERNATIVE(FlowControl_SavedCo2WeightPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_SavedCostPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_SavedOperatingCostPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_SavedOperatingPowerPerYear)
    VORN_READ_ALTERNATIVE(FlowControl_SavedPowerRequiredMinimum)
    VORN_READ_ALTERNATIVE(FlowControl_SavedUtilityDemandChargePerYear)
    VORN_READ_POINTS(FlowPercent_Co2WeightPerYear)
    VORN_READ_POINTS(FlowPercent_FlowPercent)
    VORN_READ_POINTS(FlowPercent_FlowTime)
    VORN_READ_POINTS(FlowPercent_OperatingCostPerHour)
    VORN_READ_POINTS(FlowPercent_OperatingCostPerYear)
    VORN_READ_POINTS(FlowPercent_OperatingPowerPerYear)
    VORN_READ_POINTS(FlowPercent_OperatingPowerRequired)
    VORN_READ_POINTS(FlowPercent_OperatingTimePerYear)
    VORN_READ_POINTS(FlowPercent_SavedOperatingPowerPerYear)
    VORN_READ_POINTS(FlowPercent_ShaftPower)
    VORN_READ_POINTS(FlowPercent_Efficiency)
    VORN_READ_COLUMNS(PaybackPerYear_CumulativePayback)
    VORN_READ_COLUMNS(PaybackPerYear_EquipmentCost)
    VORN_READ_COLUMNS(PaybackPerYear_Expenses)
    VORN_READ_COLUMNS(PaybackPerYear_InstallationCost)
    VORN_READ_COLUMNS(PaybackPerYear_Payback)
    VORN_READ_COLUMNS(PaybackPerYear_SavedCost)
    VORN_READ_COLUMNS(PaybackPerYear_SavedOperatingCost)
    VORN_READ_COLUMNS(PaybackPerYear_SavedUtilityDemandCharge)
    VORN_READ_COLUMNS(PaybackPerYear_Savings)
    VORN_READ_COLUMNS(PaybackPerYear_UtilityRebate)
#undef VORN_READ_COLUMNS
#undef VORN_READ_POINTS
#undef VORN_READ_ALTERNATIVE
  }
  return Sum;
}

double ReadProject(const TProject& Project) {
  double Sum = 0;
  for (std::int32_t I = 1; I <= 7; ++I) {
    for (TProjectAlternativeRead Read : ProjectAlternativeReads) Sum += (Project.*Read)(I);
    for (TProjectColumnRead Read : ProjectColumnReads)
      for (std::int32_t Column = 1; Column <= 7; ++Column) Sum += (Project.*Read)(I, Column);
  }
  return Sum;
}

// 250 systems like the example system, of varied sizes, duty cycles and rebates, half of them fans with an
// outlet damper. At part load every motor runs at 40 to 90 % load, the old ones by the part-load model, the
// new ones by measured points.
TProject& SetUpProject(bool PartLoad = false) {
  bool Success = false;
  SetupEnergyModel(Success);
  TProject& Project = *ProjectAnalysis();
  for (std::int32_t Application = 1; Application <= 3; ++Application)
    for (std::int32_t Point = 1; Point <= 10; ++Point) {
      Project.SetEfficiency(Application, 1, Point, 95);
      Project.SetEfficiency(Application, 4, Point, 1.0 - 0.09 * (Point - 1));
    }
  Project.SetSystemCount(MaximumSystems);
  for (std::int32_t Index = 1; Index <= MaximumSystems; ++Index) {
    TSystem& System = *Project.SystemAnalysis(Index);
    FillExampleSystem(System);
    System.SetMtr_Hp(static_cast<float>(5 + Index % 200));
    System.SetMtr_Eff(static_cast<float>(80 + Index % 15));
    System.SetMotor_NumberOfTimesRewound(static_cast<float>(Index % 4));
    System.SetDemand_Charge(8);
    System.SetUtility_MotorPowerRebate(10);
    System.SetSystems(static_cast<std::uint16_t>(1 + Index % 3));
    if (PartLoad) {
      System.SetMotor_LoadPercent(static_cast<float>(40 + Index % 51));
      System.SetMotor_EfficiencyBasis(ebPartLoadModel);
      System.SetDrive_MotorEfficiencyBasis(ebMeasuredPoints);
      System.SetDrive_MotorEfficiencyPoints({90, 94, 95.5f, 95.4f});
    }
    if (Index % 2 == 0) {
      System.SetFlow_IsAcrossTheLine(false);
      System.SetFlow_Control(1);
      const std::uint16_t Flows[] = {100, 80, 60, 40};
      const std::uint16_t Times[] = {20, 40, 30, 10};
      for (std::int32_t Point = 1; Point <= 4; ++Point) {
        System.SetFlow_Percent(Point, Flows[Point - 1]);
        System.SetFlow_Time(Point, Times[Point - 1]);
      }
    }
  }
  Project.SetUtility_Rebate(1000);
  Project.InitializeAll(Success);
  return Project;
}

// Every system initialised with a changed setting (so every result is recalculated), then every
// result group of every system and every project total read.
void InitialiseAndReadEverything(benchmark::State& State, bool PartLoad) {
  TProject& Project = SetUpProject(PartLoad);
  bool Toggle = false;
  for (auto _ : State) {
    Toggle = !Toggle;
    Project.SetCfp_Lbs1(Toggle ? 0.705 : 0.7);  // initialises all systems again
    double Sum = 0;
    for (std::int32_t Index = 1; Index <= MaximumSystems; ++Index)
      Sum += ReadSystem(*Project.SystemAnalysis(Index));
    Sum += ReadProject(Project);
    benchmark::DoNotOptimize(Sum);
  }
  ReleaseEnergyModel();
}
void BM_InitialiseAndReadEverything(benchmark::State& State) {
  InitialiseAndReadEverything(State, false);
}
BENCHMARK(BM_InitialiseAndReadEverything)->Unit(benchmark::kMicrosecond);
// The same with every motor at part load: the cost of the efficiency at each point's load.
void BM_InitialiseAndReadEverythingAtPartLoad(benchmark::State& State) {
  InitialiseAndReadEverything(State, true);
}
BENCHMARK(BM_InitialiseAndReadEverythingAtPartLoad)->Unit(benchmark::kMicrosecond);

// One input of one system changes; that system's results and the project totals are read again.
void BM_ChangeOneInputAndReread(benchmark::State& State) {
  TProject& Project = SetUpProject();
  double Sum = 0;
  for (std::int32_t Index = 1; Index <= MaximumSystems; ++Index)
    Sum += ReadSystem(*Project.SystemAnalysis(Index));
  TSystem& Changed = *Project.SystemAnalysis(125);
  bool Toggle = false;
  for (auto _ : State) {
    Toggle = !Toggle;
    Changed.SetUtility_Rate(Toggle ? 0.12f : 0.1f);
    Sum += ReadSystem(Changed) + ReadProject(Project);
    benchmark::DoNotOptimize(Sum);
  }
  ReleaseEnergyModel();
}
BENCHMARK(BM_ChangeOneInputAndReread)->Unit(benchmark::kMicrosecond);

// Heap bytes of the project object with its 250 systems, every result calculated.
void BM_ProjectMemory(benchmark::State& State) {
  std::size_t Bytes = 0;
  for (auto _ : State) {
    const std::size_t Before = HeapBytesInUse();
    auto Project = std::make_unique<TProject>();
    bool Success = false;
    Project->Create(Success);
    Bytes = HeapBytesInUse() - Before;
    benchmark::DoNotOptimize(Project.get());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
  State.counters["MB"] = static_cast<double>(Bytes) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ProjectMemory)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
