// The fleet table of a project of 250 systems: sorting by a result column and filtering by
// text, as a click on a column header and a typed filter do. Goal: each within 50 ms.
#include "ui/fleet/FleetTableModel.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillProject() {
  ProjectSession().SetSystemCount(MaxSystemCount);
  ProjectSession().SystemOrder.clear();
  for (int i = 1; i <= MaxSystemCount; ++i) {
    TEnergySystem& s = *ProjectAnalysis()->SystemAnalysis(i);
    s.SetApplication_Description((i % 3 == 0 ? "Supply fan " : "Feed pump ") + std::to_string(i));
    s.SetCatalog_Number(i % 2 == 0 ? "Boiler house" : "Line 1");
    s.SetMtr_Hp(5.0f + static_cast<float>((i * 37) % 200));
    s.SetMtr_Eff(86.5f);
    s.SetDrive_MotorEfficiency(95.4f);
    s.SetDrive_Sell_Price(5000);
    s.SetInstallation_Cost(1200);
    s.SetSystems(1);
    s.SetHours_PerYear(8760);
    s.SetHoursSelect(1);
    s.SetUtility_Rate(0.1f);
    ProjectSession().SystemOrder.append(i);
  }
  bool ok = false;
  ProjectAnalysis()->InitializeAll(ok);
}

struct TFleet {
  TFleet() {
    proxy.setSourceModel(&model);
    proxy.sort(TFleetTableModel::ColCostSavings, Qt::DescendingOrder);
  }
  TFleetTableModel model;
  TFleetFilterModel proxy;
};

void BM_Sort250Systems(benchmark::State& state) {
  TFleet fleet;
  int column = 0;
  for (auto _ : state) {
    column = (column + 1) % TFleetTableModel::ColumnCount;
    fleet.proxy.sort(column, column % 2 == 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    if (fleet.proxy.rowCount() != MaxSystemCount) state.SkipWithError("rows lost");
  }
}
BENCHMARK(BM_Sort250Systems)->Unit(benchmark::kMillisecond);

void BM_Filter250Systems(benchmark::State& state) {
  TFleet fleet;
  bool narrow = false;
  for (auto _ : state) {
    narrow = !narrow;
    fleet.proxy.SetText(narrow ? QStringLiteral("fan 1") : QString());
    benchmark::DoNotOptimize(fleet.proxy.rowCount());
  }
}
BENCHMARK(BM_Filter250Systems)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  if (!InitializeProjectData()) return 1;
  ProgramSettings().Load_Opt2();
  FillProject();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
