// The energy report of a 250-system project written to PDF: the full report (system data and
// five charts) and the summary page only. Peak memory is printed after the runs.
// With arguments PROJECT.KTRVProj OUT.pdf [summary] it writes that project's report instead.
#include "EnergyReportOutput.h"
#include "FakeReportWizard.h"
#include "ProjectGlobals.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

void WriteReport(benchmark::State& State, bool Summary) {
  DefineTestProject(250);
  TFakeReportWizard Wizard;
  Wizard.Sections.SummaryOnly = Summary;
  TEnergyReportOutput Output(Wizard);
  QTemporaryDir Dir;
  for (auto _ : State) {
    const TReportResult Result = Output.WriteReport(TReportExportFormat::Pdf, Dir.filePath(QStringLiteral("r.pdf")));
    if (!Result.IsOk()) State.SkipWithError("report failed");
  }
}

void BM_FullReport250(benchmark::State& State) { WriteReport(State, false); }
void BM_SummaryPage250(benchmark::State& State) { WriteReport(State, true); }
BENCHMARK(BM_FullReport250)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SummaryPage250)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  if (argc >= 3 && argv[1][0] != '-') {
    if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("test"))
      DefineTestProject(5);
    else if (!OpenTestProject(QString::fromLocal8Bit(argv[1])))
      return 1;
    TFakeReportWizard Wizard;
    Wizard.Sections.SummaryOnly = argc >= 4;
    TEnergyReportOutput Output(Wizard);
    return Output.WriteReport(TReportExportFormat::Pdf, QString::fromLocal8Bit(argv[2])).IsOk() ? 0 : 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  std::printf("peak memory: %.1f MB\n", double(Usage.ru_maxrss) / 1024.0);
  return 0;
}
