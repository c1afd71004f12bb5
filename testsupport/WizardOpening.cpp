/*
 * Reads a project file into a wizard that is never shown and brings session and wizard to the
 * state of a freshly resumed project. The read runs inside ReadWithMessages. Only after it
 * succeeds are the session flags set, the customer record loaded, the system count clamped to the
 * project kind and the systems tree built.
 */
#include "testsupport/WizardOpening.h"

#include "cli/CliProjectCommands.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProgramSettings.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectSession.h"

#include <algorithm>

bool OpenProjectIntoWizard(TProjectWizard& wizard, const QString& fileName) {
  const bool read = ReadWithMessages(fileName, [&] {
    ProgramSettings().Load_Opt2();
    bool ok = Read_Project_File(fileName, ProjectReadCheck);
    if (ok) {
      ProjectSession().ProjectSettingsInForce = true;
      ok = Read_Project_File(fileName, ProjectReadLoad);
      // Brings back the stored settings after a failed load pass.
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
  // Project_Type 1 keeps up to MaxSystemCount systems; any other type loads system 1 into the
  // editor and keeps at most one.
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
