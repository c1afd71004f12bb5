/*
 * Reads the first argument's project into a wizard that is never shown and writes it to the second
 * argument; the exit code is 0 only if both steps succeed.
 */
#include "CliWizardCommands.h"

#include "CliCommands.h"
#include "FanForm.h"

#include "ProjectFileWriter.h"
#include "ProjectGlobals.h"

int RunSaveCommand(const QStringList& args) {
  if (args.size() != 2) return CliUsageError();
  if (!InitializeProjectData()) return 1;
  TFanForm wizard;
  if (!OpenProjectIntoWizard(wizard, args.at(0))) return 1;
  return Write_Project_File(args.at(1), wizard) ? 0 : 1;
}
