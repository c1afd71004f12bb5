/*
 * Runs the save command. It opens the first file as the other commands do, then writes the project
 * in memory to the second path with default wizard fields. On failure it prints the writer's error
 * text and returns 1.
 */
#include "cli/CliProjectCommands.h"

#include "cli/CliCommands.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectFileWriter.h"
#include "data/ProjectWizardFields.h"

#include <cstdio>

int RunSaveCommand(const QStringList& args) {
  if (args.size() != 2) return CliUsageError();
  if (!InitializeProjectData()) return CliSetupError(args.at(0));
  if (!OpenProject(args.at(0))) return 1;
  TCustomerInfoWizardFields fields;
  QString error;
  if (Write_Project_File(args.at(1), fields, &error)) return 0;
  std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
  return 1;
}
