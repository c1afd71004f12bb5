// Prepares a report of 1,000 pages (60 text views and two chart pictures each, one
// page per dataset record) and writes it to PDF, RTF and HTML; images are written for
// a shorter run. Rates are pages per second; peak_rss_MB is the process's peak
// resident memory after the benchmark.

#include "report/engine/Report.h"
#include "report/engine/ReportExport.h"
#include "report/engine/ReportTemplateReader.h"

#include <QApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

QTemporaryDir* g_dir = nullptr;

QString WriteChart(const QString& name, int seed) {
  const QString path = g_dir->filePath(name);
  QSvgGenerator svg;
  svg.setFileName(path);
  svg.setSize(QSize(720, 428));
  svg.setViewBox(QRect(0, 0, 720, 428));
  QPainter painter(&svg);
  painter.fillRect(0, 0, 720, 428, Qt::white);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(80, 60, 80, 370);
  painter.drawLine(80, 370, 690, 370);
  painter.setFont(QFont(u"Arial"_s, 12));
  for (int i = 0; i < 10; ++i) {
    const int height = 30 + (i * 37 + seed * 53) % 280;
    painter.fillRect(95 + i * 58, 370 - height, 40, height,
                     QColor::fromHsv((i * 36 + seed * 20) % 360, 160, 200));
    painter.drawText(QRect(85 + i * 58, 375, 60, 20), Qt::AlignCenter, u"Year "_s + QString::number(i + 1));
  }
  painter.drawText(QRect(0, 10, 720, 40), Qt::AlignCenter, u"Chart "_s + QString::number(seed));
  return path;
}

QByteArray BenchTemplate() {
  QByteArray xml = "<report title=\"Benchmark\"><page name=\"Page\">\n";
  for (int i = 0; i < 60; ++i) {
    const int column = i % 3;
    const int row = i / 3;
    xml += "<memo name=\"M" + QByteArray::number(i) + "\" x=\"" + QByteArray::number(column * 65.3) +
           "\" y=\"" + QByteArray::number(row * 5.5) + "\" w=\"64\" h=\"5\"" +
           (row % 5 == 0 ? " bold=\"true\"" : "") + (column == 2 ? " align=\"right\"" : "") + ">" +
           (i % 2 ? QByteArray("Label " + QByteArray::number(i) + ": ") : QByteArray()) + "[Field_" +
           QByteArray::number(i) + "]</memo>\n";
  }
  xml +=
      "<picture name=\"Chart1\" x=\"0\" y=\"112\" w=\"95\" h=\"56.47\"/>\n"
      "<picture name=\"Chart2\" x=\"100\" y=\"112\" w=\"95\" h=\"56.47\"/>\n"
      "<memo name=\"Footer\" x=\"100\" y=\"250\" w=\"95\" h=\"5\" align=\"right\">Page [Page#] of "
      "[TotalPages#]</memo>\n"
      "</page></report>\n";
  return xml;
}

struct TBenchReport {
  explicit TBenchReport(int pages) : Dataset(pages) {
    TReportTemplate design;
    QString error;
    if (!ReadReportTemplateData(BenchTemplate(), {}, design, error)) qFatal("%s", qPrintable(error));
    Report.SetTemplate(std::move(design));
    Report.SetDataset(&Dataset);
    Report.SetOnGetValue([this](const QString& name) -> QString {
      return name + u" = "_s + QString::number(Dataset.RecNo() * 1.25 + name.size(), 'f', 2) + u" kWh"_s;
    });
    const QString chart1 = WriteChart(u"chart1.svg"_s, 1);
    const QString chart2 = WriteChart(u"chart2.svg"_s, 2);
    Report.SetOnBeforePrint([chart1, chart2](TReportView& view, TReportRunContext&) {
      if (view.IsNamed(u"Chart1"_s)) view.LoadPictureFromFile(chart1);
      if (view.IsNamed(u"Chart2"_s)) view.LoadPictureFromFile(chart2);
    });
  }
  TPreparedReport Prepare() {
    TPreparedReport prepared;
    if (!Report.Prepare(prepared).IsOk()) qFatal("preparation failed");
    return prepared;
  }
  TReportUserDataset Dataset;
  TReport Report;
};

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Export(benchmark::State& state, TReportExportFormat format, int pages, bool prepareEachTime) {
  TBenchReport bench(pages);
  TPreparedReport prepared = bench.Prepare();
  const QString file = g_dir->filePath(u"bench."_s + ReportExportExtension(format));
  for (auto _ : state) {
    if (prepareEachTime) prepared = bench.Prepare();
    const TReportResult result = ExportReport(prepared, format, file);
    if (!result.IsOk()) state.SkipWithError(qPrintable(result.Error));
  }
  state.counters["pages_per_s"] = benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate);
  ReportPeakMemory(state);
}

void BM_PrepareAndWritePdf1000(benchmark::State& state) {
  Export(state, TReportExportFormat::Pdf, 1000, true);
}
void BM_Prepare1000(benchmark::State& state) {
  TBenchReport bench(1000);
  for (auto _ : state) benchmark::DoNotOptimize(bench.Prepare());
  state.counters["pages_per_s"] = benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate);
  ReportPeakMemory(state);
}
void BM_WritePdf100(benchmark::State& state) {
  Export(state, TReportExportFormat::Pdf, 100, false);
}
void BM_WriteRtf1000(benchmark::State& state) {
  Export(state, TReportExportFormat::Rtf, 1000, false);
}
void BM_WriteHtml1000(benchmark::State& state) {
  Export(state, TReportExportFormat::Html, 1000, false);
}
void BM_WriteBmp20(benchmark::State& state) {
  Export(state, TReportExportFormat::Bmp, 20, false);
}
void BM_WriteJpeg20(benchmark::State& state) {
  Export(state, TReportExportFormat::Jpeg, 20, false);
}
void BM_WriteGif20(benchmark::State& state) {
  Export(state, TReportExportFormat::Gif, 20, false);
}
void BM_WriteTiff20(benchmark::State& state) {
  Export(state, TReportExportFormat::Tiff, 20, false);
}

// The PDF run comes first so its peak memory is not hidden by a later one.
BENCHMARK(BM_PrepareAndWritePdf1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Prepare1000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WritePdf100)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteRtf1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteHtml1000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteBmp20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteJpeg20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteGif20)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_WriteTiff20)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  g_dir = &dir;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
