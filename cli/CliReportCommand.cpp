/*
 * Runs the report command. It parses the options after the file name first, so a usage error
 * returns 2 before any setup. It then sets up the program data and opens the file. Finally it
 * hands a project report source and the stored settings to the report runner.
 */
#include "cli/CliProjectCommands.h"

#include "cli/CliCommands.h"
#include "report/energy/ProjectReportSource.h"

#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "report/energy/EnergyReportCli.h"

#include <cstdio>

int RunReportCommand(const QStringList& args) {
  if (args.isEmpty()) return CliUsageError();
  // Usage errors are reported before the file is opened.
  TReportCliOptions options;
  QString error;
  if (!ParseReportCliOptions(args.mid(1), options, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::fputs(qPrintable(ReportCliUsage()), stderr);
    return 2;
  }
  if (!InitializeProjectData()) return CliSetupError(args.constFirst());
  if (!OpenProject(args.constFirst())) return 1;
  TProjectReportSource source;
  return RunReportCli(source, options, ProgramSettings().Store);
}
