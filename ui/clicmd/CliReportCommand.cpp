/*
 * Runs the report command: the first argument is the project file, the rest are report options.
 */
#include "CliWizardCommands.h"

#include "CliCommands.h"
#include "FanForm.h"
#include "FanFormReport.h"

#include "EnergyReportCli.h"
#include "MultipSettings.h"
#include "ProjectGlobals.h"

#include <cstdio>

int RunReportCommand(const QStringList& args) {
  if (args.isEmpty()) return CliUsageError();
  // Usage errors are reported before the file is opened.
  TReportCliOptions options;
  QString error;
  // Options are parsed before project data is set up, so a usage error exits with 2 and the file
  // is never read.
  if (!ParseReportCliOptions(args.mid(1), options, error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    std::fputs(qPrintable(ReportCliUsage()), stderr);
    return 2;
  }
  if (!InitializeProjectData()) return CliSetupError(args.constFirst());
  TFanForm wizard;
  // An open failure returns 1, and the reader's messages are already on stderr.
  if (!OpenProjectIntoWizard(wizard, args.constFirst())) return 1;
  return RunReportCli(wizard.ReportWizard(), options, MultipSettings().Regist);
}
