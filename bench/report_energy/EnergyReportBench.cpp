// The energy report of a 250-system project: the full report (system data and five charts)
// in every export format, and the summary page in PDF. Each run prepares the report and
// writes the file, as the export does. Peak memory is printed after the runs; run one
// format at a time (--benchmark_filter=FullReport250/html) to see that format's peak.
// With arguments PROJECT.KTRVProj OUT.ext [summary] it writes that project's report in
// the format of OUT's extension instead; PROJECT "test" is a five-system project built in
// code, "test250" the 250-system one of the benchmark. An OUT ending in .KTRVProj writes
// the project file instead (the start-up measurement opens it).
#include "data/ProjectFileWriter.h"
#include "data/ProjectWizardFields.h"
#include "report/energy/EnergyReportOutput.h"
#include "seam/ProcessMemory.h"
#include "testsupport/FakeReportWizard.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

void WriteReport(benchmark::State& State, TReportExportFormat Format, bool Summary) {
  DefineTestProject(250);
  TFakeReportWizard Wizard;
  Wizard.Sections.SummaryOnly = Summary;
  TEnergyReportOutput Output(Wizard);
  QTemporaryDir Dir;
  const QString File = Dir.filePath(QStringLiteral("r.") + ReportExportExtension(Format));
  for (auto _ : State) {
    const TReportResult Result = Output.WriteReport(Format, File);
    if (!Result.IsOk()) State.SkipWithError("report failed");
  }
  State.counters["MB"] = double(QFileInfo(File).size()) / 1e6;
}

void BM_FullReport250(benchmark::State& State, TReportExportFormat Format) {
  WriteReport(State, Format, false);
}
void BM_SummaryPage250(benchmark::State& State) {
  WriteReport(State, TReportExportFormat::Pdf, true);
}
BENCHMARK_CAPTURE(BM_FullReport250, pdf, TReportExportFormat::Pdf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, rtf, TReportExportFormat::Rtf)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, html, TReportExportFormat::Html)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, gif, TReportExportFormat::Gif)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, bmp, TReportExportFormat::Bmp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, jpg, TReportExportFormat::Jpeg)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_FullReport250, tif, TReportExportFormat::Tiff)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_SummaryPage250)->Unit(benchmark::kMillisecond)->Iterations(3);

// Writes one report file for a project named on the command line.
int WriteFile(const QString& Project, const QString& FileName, bool Summary) {
  if (Project == QStringLiteral("test250"))
    DefineTestProject(250);
  else if (Project == QStringLiteral("test"))
    DefineTestProject(5);
  else if (!OpenTestProject(Project))
    return 1;
  if (FileName.endsWith(QStringLiteral(".KTRVProj"), Qt::CaseInsensitive)) {
    TCustomerInfoWizardFields Fields;
    return Write_Project_File(FileName, Fields) ? 0 : 1;
  }
  const std::optional<TReportExportFormat> Format = ReportExportFormatOfFileName(FileName);
  if (!Format) return 2;
  TFakeReportWizard Wizard;
  Wizard.Sections.SummaryOnly = Summary;
  TEnergyReportOutput Output(Wizard);
  return Output.WriteReport(*Format, FileName).IsOk() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  KeepLargeFreedBlocksForReuse();  // as the programs do
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication App(argc, argv);
  if (argc >= 3 && argv[1][0] != '-')
    return WriteFile(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), argc >= 4);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  std::printf("peak memory: %.1f MB\n", double(Usage.ru_maxrss) / 1024.0);
  return 0;
}
