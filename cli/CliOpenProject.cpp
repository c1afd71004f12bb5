#include "cli/CliWizardCommands.h"

#include "cli/CliCommands.h"
#include "cli/CliMessages.h"

#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectOpening.h"
#include "data/ProjectSession.h"
#include "seam/ProgramErrors.h"

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

int CliSetupError(const QString& fileName) {
  PrintCliError(fileName, u"The program's data cannot be set up."_s);
  return 1;
}

namespace {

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

}  // namespace

bool OpenProject(const QString& fileName) {
  if (!ReadWithMessages(fileName, [&] { return OpenProjectFile(fileName); })) return false;
  WarnOfIncompleteSystems(fileName);
  return true;
}

bool OpenProjectIntoWizard(TProjectWizard& wizard, const QString& fileName) {
  const bool read = ReadWithMessages(fileName, [&] {
    ProgramSettings().Load_Opt2();
    bool ok = Read_Project_File(fileName, ProjectReadCheck);
    if (ok) {
      ProjectSession().ProjectSettingsInForce = true;
      ok = Read_Project_File(fileName, ProjectReadLoad);
      if (!ok) ProgramSettings().Load_Opt2();
    }
    return ok;
  });
  if (!read) return false;
  ProjectSession().SetModified(false);
  ProjectSession().SetFileName(fileName);
  ProjectSession().SetActive(true);
  ProjectSession().ResumingProject = true;
  wizard.LoadCustomerInfoToForm();
  if (ProjectSession().Customer.Project_Type == 1) {
    ProjectSession().SetSystemCount(std::min(ProjectSession().SystemCount(), MaxSystemCount));
  } else {
    wizard.Transfer_Record_To_System(1);
    ProjectSession().SetSystemCount(std::min(ProjectSession().SystemCount(), 1));
  }
  wizard.Update_System_Counter();
  // The wizard's showing without a window: fields from the slots, the systems tree.
  wizard.Set_Fields(iemSlotToEdit);
  wizard.SystemsTree().BuildSystemsTree();
  wizard.PrepareCalculation();
  WarnOfIncompleteSystems(fileName);
  return true;
}
