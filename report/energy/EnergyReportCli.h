#pragma once
// `wattlore-cli report FILE -o OUT [--summary] [--no-system-data] [--no-charts]
// [--charts LIST]`: the energy report of an opened project written to OUT in the format
// of OUT's extension.

#include "report/energy/EnergyReportWizard.h"

#include <QString>
#include <QStringList>

#include <optional>

class TSettingsStore;

struct TReportCliOptions {
  QString Output;
  bool Summary = false;
  bool NoSystemData = false;
  bool NoCharts = false;
  std::optional<std::array<bool, 7>> Charts;  // --charts: choices 1, 3..6 at their index
  bool HasSectionOptions() const { return Summary || NoSystemData || NoCharts || Charts.has_value(); }
};

// The usage lines of the report command.
QString ReportCliUsage();
// Parses the arguments that follow FILE. False with `Error` for a usage error.
bool ParseReportCliOptions(const QStringList& Args, TReportCliOptions& Options, QString& Error);
// The sections of a run: the stored selection without options, else the options applied
// to the full report.
TEnergyReportSections ReportCliSections(const TReportCliOptions& Options, const TSettingsStore& Store);
// Writes the report of the opened project (the wizard holds it); 0 written, 1 failed.
// Failures are printed on stderr; progress too when stderr is a terminal.
int RunReportCli(TEnergyReportWizard& Wizard, const TReportCliOptions& Options, const TSettingsStore& Store);
// Both steps: 2 after printing the usage for a usage error, else RunReportCli.
int ReportCliCommand(TEnergyReportWizard& Wizard, const QStringList& Args, const TSettingsStore& Store);
