#include "cli/CliProjectCommands.h"

#include "cli/CliCommands.h"
#include "cli/CliMessages.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectOpening.h"
#include "seam/ProgramErrors.h"

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

int CliSetupError(const QString& fileName) {
  PrintCliError(fileName, u"The program's data cannot be set up."_s);
  return 1;
}

// The reader's messages on stderr; a file refused without a message of its own (too many
// systems, a missing section) still gets a line.
bool ReadWithMessages(const QString& fileName, const std::function<bool()>& read) {
  TCliMessages messages(fileName);
  TDialogSeam* previous = InstallDialogs(&messages);
  const bool ok = read();
  InstallDialogs(previous);
  if (!ok && messages.Count() == 0) PrintCliError(fileName, u"File rejected."_s);
  return ok;
}

// Systems saved before all their values were entered open without figures: said on stderr.
void WarnOfIncompleteSystems(const QString& fileName) {
  for (const TIncompleteSystem& system : ProjectIncompleteSystems())
    PrintCliError(fileName, u"Warning: "_s + IncompleteSystemLine(system) + u'.');
}

bool OpenProject(const QString& fileName) {
  if (!ReadWithMessages(fileName, [&] { return OpenProjectFile(fileName); })) return false;
  WarnOfIncompleteSystems(fileName);
  return true;
}
