// Cost of one result pass for one system: every result label and the six charts, as the wizard
// runs it after each calculation and the report once per system. The system's inputs change
// before each pass so that its results are recalculated, as after an edit.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultPresenter.h"
#include "report/results/ResultSlots.h"

namespace {

struct TBenchForm {
  explicit TBenchForm(bool WithCharts = true) {
    bool Success = false;
    SetupEnergyModel(Success);
    TProjectAnalysis* Project = ProjectAnalysis();
    Project->SetSystemCount(1);
    for (int Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 1, Point, 100);
    Project->SetCfp_Lbs1(0.705);
    TEnergySystem& System = *Project->SystemAnalysis(1);
    System.SetMtr_Hp(50);
    System.SetMtr_Eff(86);
    System.SetMotor_NumberOfTimesRewound(2);
    System.SetMotor_EfficiencyLostPerRewind(1);
    System.SetDrive_MotorEfficiency(95.4f);
    System.SetHours_PerDay(24);
    System.SetDays_PerWeek(7);
    System.SetWeeks_PerYear(52);
    System.SetUtility_Rate(0.1f);
    System.SetDrive_Sell_Price(5000);
    auto* Layout = new QVBoxLayout(&Form);
    for (const TResultSlot& Slot : ResultSlots())
      for (const QString& Name : ResultSlotLabelNames(Slot.Slot)) (new QLabel(&Form))->setObjectName(Name);
    if (WithCharts) {
      Layout->addWidget(CreateSystemGraphPanel(&Form));
      Layout->addWidget(CreateProjectGraphPanel(&Form));
    }
    Helper.Bind(&Form);
  }
  ~TBenchForm() { ReleaseEnergyModel(); }
  void Pass(float Rate) {
    ProjectAnalysis()->SystemAnalysis(1)->SetUtility_Rate(Rate);
    TProjectAnalysisSettings Settings;
    Settings.SystemIndex = 1;
    bool Success = false;
    Helper.DisplaySystemResults(Success, Settings, 3);
  }
  QWidget Form;
  TResultPresenter Helper;
};

// Argument 1: the form holds both graph panels; 0: labels only, so the difference is what the
// charts add.
void ResultRoutine(benchmark::State& State) {
  TBenchForm Bench(State.range(0) != 0);
  float Rate = 0.1f;
  for (auto _ : State) {
    Rate = Rate == 0.1f ? 0.11f : 0.1f;
    Bench.Pass(Rate);
  }
}
BENCHMARK(ResultRoutine)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The same pass followed by drawing every chart, as the report does for each system.
void ResultRoutineAndChartPictures(benchmark::State& State) {
  TBenchForm Bench;
  QImage Image(726, 431, QImage::Format_RGB32);
  float Rate = 0.1f;
  for (auto _ : State) {
    Rate = Rate == 0.1f ? 0.11f : 0.1f;
    Bench.Pass(Rate);
    for (const char* Name :
         {"PaybackChart1", "PowerChart1", "PowerChart2", "SaveChart", "Co2Chart", "PaybackChart2"}) {
      QPainter Painter(&Image);
      Bench.Helper.RenderChart(QString::fromLatin1(Name), Painter, QRectF(0, 0, 726, 431), QSizeF(726, 431));
    }
  }
}
BENCHMARK(ResultRoutineAndChartPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
