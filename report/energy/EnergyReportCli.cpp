// The report command of the command-line program.
#include "report/energy/EnergyReportCli.h"

#include "data/ProjectSession.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/engine/ReportExport.h"

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

void PrintError(const QString& Text) {
  std::fprintf(stderr, "%s\n", qPrintable(Text));
}

bool ParseCharts(const QString& List, std::array<bool, 8>& Charts) {
  Charts.fill(false);
  for (const QString& Item : List.split(u',')) {
    bool Ok = false;
    const int Choice = Item.trimmed().toInt(&Ok);
    if (!Ok || Choice < 1 || Choice > EfficiencyChartChoice || Choice == 2) return false;
    Charts[std::size_t(Choice)] = true;
  }
  return true;
}

}  // namespace

QString ReportCliUsage() {
  return u"usage: wattlore-cli report FILE -o OUT [--summary] [--no-system-data] [--no-charts] [--charts "
         u"LIST]\n"
         u"                  [--life-cycle] [--summary-first]\n"
         u"  OUT ends with .pdf .rtf .html .gif .bmp .jpg or .tif; LIST holds chart choices from 1,3,4,5,6,7\n"_s;
}

bool ParseReportCliOptions(const QStringList& Args, TReportCliOptions& Options, QString& Error) {
  Options = {};
  for (int I = 0; I < Args.size(); ++I) {
    const QString& Arg = Args.at(I);
    const bool HasValue = I + 1 < Args.size();
    if (Arg == u"-o" && HasValue) {
      Options.Output = Args.at(++I);
    } else if (Arg == u"--summary") {
      Options.Summary = true;
    } else if (Arg == u"--no-system-data") {
      Options.NoSystemData = true;
    } else if (Arg == u"--no-charts") {
      Options.NoCharts = true;
    } else if (Arg == u"--life-cycle") {
      Options.LifeCycle = true;
    } else if (Arg == u"--summary-first") {
      Options.SummaryFirst = true;
    } else if (Arg == u"--charts" && HasValue) {
      std::array<bool, 8> Charts{};
      if (!ParseCharts(Args.at(++I), Charts)) {
        Error = u"--charts takes a comma-separated list of 1, 3, 4, 5, 6, 7."_s;
        return false;
      }
      Options.Charts = Charts;
    } else {
      Error = u"Unknown or incomplete option: %1"_s.arg(Arg);
      return false;
    }
  }
  if (Options.Output.isEmpty()) {
    Error = u"The output file is missing (-o OUT)."_s;
    return false;
  }
  if (!ReportExportFormatOfFileName(Options.Output)) {
    Error = u"The output file's extension names no report format: %1"_s.arg(Options.Output);
    return false;
  }
  if (!Options.Summary && Options.NoSystemData && Options.NoCharts) {
    Error = u"At least one report section has to be selected."_s;
    return false;
  }
  return true;
}

TEnergyReportSections ReportCliSections(const TReportCliOptions& Options, const TSettingsStore& Store) {
  TEnergyReportSections Sections = TEnergyReportSections::Load(Store);
  // The optional pages add to any selection; the stored "Summary page first" (on unless a
  // choice was stored) belongs to the stored selection.
  Sections.LifeCyclePages = Options.LifeCycle;
  Sections.SummaryFirst = Options.SummaryFirst || (Sections.SummaryFirst && !Options.HasSectionOptions());
  if (!Options.HasSectionOptions()) return Sections;
  Sections.SummaryOnly = Options.Summary;
  Sections.SystemData = !Options.NoSystemData;
  Sections.ChartPages = !Options.NoCharts;
  if (Options.Charts) Sections.Charts = *Options.Charts;
  return Sections;
}

int RunReportCli(TEnergyReportWizard& Wizard, const TReportCliOptions& Options, const TSettingsStore& Store) {
  if (ProjectSession().SystemCount() <= 0) {
    PrintError(ProjectSession().FileName() + u": Project does not contain any systems."_s);
    return 1;
  }
  const TReportExportFormat Format = *ReportExportFormatOfFileName(Options.Output);
  TEnergyReport Report(Wizard);
  if (!Report.TemplateError().isEmpty()) {
    PrintError(Report.TemplateError());
    return 1;
  }
  Report.SetSections(ReportCliSections(Options, Store));
  Report.RtfExportActive = Format == TReportExportFormat::Rtf;
  Wizard.CollectSystemOrder();
  const TReportProgress Console = ReportConsoleProgress();
  const TReportResult Result = PrepareAndExportReport(
      [&](TPreparedReport& Prepared, TReportPageStream* Stream) {
        return Report.Prepare(Prepared, Console, Stream);
      },
      Format, Options.Output, {}, Console);
  Report.RtfExportActive = false;
  if (Result.IsOk()) return 0;
  // "<file>: <reason>", naming the output file that failed (a page file of an image
  // report may be another than OUT).
  const QString File = Result.File.isEmpty() ? Options.Output : Result.File;
  PrintError(File + u": "_s + (Result.IsCancelled() ? u"Report cancelled."_s : Result.Error));
  return 1;
}

int ReportCliCommand(TEnergyReportWizard& Wizard, const QStringList& Args, const TSettingsStore& Store) {
  TReportCliOptions Options;
  QString Error;
  if (!ParseReportCliOptions(Args, Options, Error)) {
    PrintError(Error);
    std::fputs(qPrintable(ReportCliUsage()), stderr);
    return 2;
  }
  return RunReportCli(Wizard, Options, Store);
}
