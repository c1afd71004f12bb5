// Building and destroying a wizard, as every run of wattlore-cli and every opening in the
// round-trip test does. One wizard step change (PrepareCalculation) of a multi-system
// project of 250 systems: every system is recalculated and its result labels and charts
// are written. And the result routine of one system on its own.
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QApplication>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Runs before the 250-system wizard exists: a wizard that goes unbinds the slots' fields.
void BM_BuildAndDestroyWizard(benchmark::State& state) {
  InitializeProjectData();
  ProgramSettings().Load_Opt2();
  for (auto _ : state) {
    auto wizard = std::make_unique<TProjectWizard>();
    benchmark::DoNotOptimize(wizard.get());
  }
}
BENCHMARK(BM_BuildAndDestroyWizard)->Unit(benchmark::kMillisecond);

TProjectWizard& ProjectOf250Systems() {
  static TProjectWizard* wizard = [] {
    InitializeProjectData();
    ProgramSettings().Load_Opt2();
    ProjectSession().Customer.Project_Type = 1;
    ProjectSession().NewProjectChoice = true;
    auto* form = new TProjectWizard;
    form->FormShow();
    for (int i = 0; i < MaxSystemCount; ++i) {
      form->OpenNewSystem();
      form->StoreNewSystem();
    }
    return form;
  }();
  return *wizard;
}

void BM_PrepareCalculation250Systems(benchmark::State& state) {
  TProjectWizard& wizard = ProjectOf250Systems();
  for (auto _ : state) wizard.PrepareCalculation();
  state.counters["systems"] = ProjectSession().SystemCount();
}
BENCHMARK(BM_PrepareCalculation250Systems)->Unit(benchmark::kMillisecond);

// A changed input each time, so the system's results are calculated afresh.
void BM_ResultRoutineOneSystem(benchmark::State& state) {
  TProjectWizard& wizard = ProjectOf250Systems();
  TSystemAnalysis* system = ProjectAnalysis()->SystemAnalysis(1);
  float hours = 8000;
  for (auto _ : state) {
    system->SetHours_PerYear(static_cast<std::uint16_t>(hours));
    hours = hours == 8000 ? 8001 : 8000;
    wizard.Calculate_Single_System(1, 0);
  }
}
BENCHMARK(BM_ResultRoutineOneSystem)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
