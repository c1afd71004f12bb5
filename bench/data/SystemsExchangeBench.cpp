// The systems import and export of a plant list of 250 motors: reading the CSV into system
// records, and writing the table of 250 systems (inputs and results) as CSV and as a workbook.
// Goal: import and CSV export within 50 ms each.
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectSession.h"
#include "data/SystemsCsvImport.h"
#include "data/SystemsExport.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::vector<int> FillProject() {
  ProjectSession().SetSystemCount(250);
  std::vector<int> order;
  for (int i = 1; i <= 250; ++i) {
    TEnergySystem& s = *ProjectAnalysis()->SystemAnalysis(i);
    s.SetApplication_Description("Supply fan " + std::to_string(i));
    s.SetCatalog_Number(i % 2 == 0 ? "Boiler house, east" : "Line 1");
    s.SetMtr_Hp(5.0f + static_cast<float>(i) / 2);
    s.SetMtr_Eff(86.5f);
    s.SetDrive_MotorEfficiency(95.4f);
    s.SetDrive_Sell_Price(5000);
    s.SetInstallation_Cost(1200);
    s.SetMotor_NumberOfTimesRewound(2);
    s.SetMotor_EfficiencyLostPerRewind(1);
    s.SetMotor_Price(1500);
    s.SetSystems(1);
    s.SetDays_PerWeek(7);
    s.SetHours_PerDay(24);
    s.SetWeeks_PerYear(52);
    s.SetHours_PerYear(8760);
    s.SetUtility_Rate(0.1f);
    s.SetUtility_MotorPowerRebateInterval(1);
    order.push_back(i);
  }
  bool ok = false;
  ProjectAnalysis()->InitializeAll(ok);
  return order;
}

TSystemsTable Table(const std::vector<int>& order) {
  return BuildSystemsTable(*ProjectAnalysis(), order, {QStringLiteral("$"), false, {}});
}

void BM_Import250Rows(benchmark::State& state) {
  const QByteArray csv = SystemsCsvContent(Table(FillProject()));
  TEnergySystem newSystem;
  bool ok = false;
  newSystem.Create(ok);
  TSystemImportContext context;
  context.NewSystem = &newSystem;
  for (auto _ : state) {
    const TSystemImport import = ImportSystemsCsv(csv, context);
    if (import.Systems.size() != 250) state.SkipWithError("import failed");
  }
}
BENCHMARK(BM_Import250Rows)->Unit(benchmark::kMillisecond);

// Every iteration calculates the results afresh, as an export after an edit does.
void BM_ExportCsv250Systems(benchmark::State& state) {
  const std::vector<int> order = FillProject();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("systems.csv"));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= 250; ++i)
      ProjectAnalysis()->SystemAnalysis(i)->SetUtility_Rate(i % 2 == 0 ? 0.1f : 0.11f);
    state.ResumeTiming();
    if (!WriteSystemsCsv(file, Table(order)).Ok) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_ExportCsv250Systems)->Unit(benchmark::kMillisecond);

void BM_ExportXlsx250Systems(benchmark::State& state) {
  const std::vector<int> order = FillProject();
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("systems.xlsx"));
  for (auto _ : state)
    if (!WriteSystemsXlsx(file, Table(order), {}, QStringLiteral("$")).Ok)
      state.SkipWithError("write failed");
}
BENCHMARK(BM_ExportXlsx250Systems)->Unit(benchmark::kMillisecond);

}  // namespace
