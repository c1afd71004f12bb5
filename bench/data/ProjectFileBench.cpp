// Reading (check and load, as opening a project does) and writing a project of 250
// systems. Goal: both together within 20 ms.
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void FillProject() {
  ProjectSession().Customer.Project = QStringLiteral("Benchmark plant");
  ProjectSession().Customer.Project_Type = 1;
  ProjectSession().Customer.Utility_Name = QStringLiteral("City Power");
  ProjectSession().Customer.Utility_Rate = 0.1f;
  ProjectSession().SetSystemCount(250);
  for (int i = 1; i <= 250; ++i) {
    TEnergySystem& s = *ProjectAnalysis()->SystemAnalysis(i);
    s.SetApplication_Description("Supply fan " + std::to_string(i));
    s.SetMtr_Hp(5.0f + i);
    s.SetMtr_Eff(86);
    s.SetDrive_MotorEfficiency(95.4f);
    s.SetDrive_Sell_Price(5000);
    s.SetInstallation_Cost(1200);
    s.SetMotor_NumberOfTimesRewound(2);
    s.SetMotor_Price(1500);
    s.SetDays_PerWeek(7);
    s.SetHours_PerDay(24);
    s.SetWeeks_PerYear(52);
    s.SetHours_PerYear(8760);
    s.SetUtility_Rate(0.1f);
    s.SetUtility_Name("City Power");
  }
}

// A temporary project file of 250 systems, written once before the timing starts.
struct TBenchProject {
  TBenchProject() {
    FillProject();
    Write_Project_File(File, Fields);
  }
  QTemporaryDir Dir;
  QString File = Dir.filePath(QStringLiteral("Bench.KTRVProj"));
  TCustomerInfoWizardFields Fields;
};

bool Open(const QString& file) {
  return Read_Project_File(file, ProjectReadCheck) && Read_Project_File(file, ProjectReadLoad);
}

void BM_ReadAndWrite250Systems(benchmark::State& state) {
  TBenchProject project;
  for (auto _ : state) {
    const bool read = Open(project.File);
    const bool written = Write_Project_File(project.File, project.Fields);
    if (!read || !written || ProjectSession().SystemCount() != 250)
      state.SkipWithError("read or write failed");
  }
}
BENCHMARK(BM_ReadAndWrite250Systems)->Unit(benchmark::kMillisecond);

void BM_Read250Systems(benchmark::State& state) {
  TBenchProject project;
  for (auto _ : state) benchmark::DoNotOptimize(Open(project.File));
}
BENCHMARK(BM_Read250Systems)->Unit(benchmark::kMillisecond);

void BM_Write250Systems(benchmark::State& state) {
  TBenchProject project;
  for (auto _ : state) benchmark::DoNotOptimize(Write_Project_File(project.File, project.Fields));
}
BENCHMARK(BM_Write250Systems)->Unit(benchmark::kMillisecond);

}  // namespace
