#include "cli/CliWizardCommands.h"

#include "cli/CliCommands.h"
#include "ui/wizard/ProjectWizard.h"
#include "ui/wizard/ProjectWizardReport.h"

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
  TProjectWizard wizard;
  if (!OpenProjectIntoWizard(wizard, args.constFirst())) return 1;
  return RunReportCli(wizard.ReportWizard(), options, ProgramSettings().Store);
}
