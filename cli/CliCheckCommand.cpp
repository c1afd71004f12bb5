#include "cli/CliCommands.h"
#include "cli/CliMessages.h"
#include "data/ProgramSettings.h"
#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"

#include <cstdio>

int RunCheckCommand(const QStringList& args) {
  if (args.size() != 1) return CliUsageError();
  TCliMessages messages;
  QList<TIncompleteSystem> incomplete;
  TDialogSeam* previous = InstallDialogs(&messages);
  bool valid = InitializeProjectData();
  if (valid) {
    // The stored settings are in force as at the desktop program's start.
    ProgramSettings().Load_Opt2();
    valid = Read_Project_File(args.constFirst(), ProjectReadCheck, &incomplete);
  }
  InstallDialogs(previous);
  if (valid) {
    // A valid file with systems saved before all their values were entered: warnings only.
    for (const TIncompleteSystem& system : incomplete)
      std::fprintf(stderr, "Warning: %s.\n", IncompleteSystemLine(system).toLocal8Bit().constData());
    return 0;
  }
  if (messages.Count() == 0) std::fputs("File rejected.\n", stderr);
  return 1;
}
