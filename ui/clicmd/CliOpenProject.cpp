/*
 * Opens a project file into a wizard that is never shown, for the command line. While the reader
 * runs, its messages go to stderr, and the previous sink is restored before returning on either
 * path. After a successful read it sets the global project flags, loads the customer record,
 * clamps the system count to the project kind and builds the systems tree.
 */
#include "CliWizardCommands.h"

#include "FanForm.h"
#include "SystemsTree.h"

#include "CustomerInfo.h"
#include "DataMessages.h"
#include "MultipSettings.h"
#include "ProjectFileReader.h"
#include "ProjectGlobals.h"

#include <cstdio>

namespace {

class TStderrMessages final : public TDataMessageSink {
public:
  void ShowDataMessage(const QString& text, TDataMessageKind) override {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  }
};

}  // namespace

bool OpenProjectIntoWizard(TFanForm& wizard, const QString& fileName) {
  TStderrMessages messages;
  TDataMessageSink* previous = InstallDataMessages(&messages);
  MultipSettings().Load_Opt2();
  // Check pass first. The load pass runs only when the check accepts the file, and a failed load
  // brings back the stored settings.
  bool ok = Read_Project_File(fileName, ProjectReadCheck);
  if (ok) {
    ProjectSettingsInForce = true;
    ok = Read_Project_File(fileName, ProjectReadLoad);
    if (!ok) MultipSettings().Load_Opt2();
  }
  InstallDataMessages(previous);
  if (!ok) return false;
  ProjectModified = false;
  ProjectFileName = fileName;
  ProjectActive = true;
  ResumingProject = true;
  wizard.LoadCustomerInfoToForm();
  // Project_Type 1 keeps at most MaxSystemCount systems; otherwise system 1 goes to the editor and
  // the count is cut to 1.
  if (CustomerInfo_Rec.Project_Type == 1) {
    SetSystemCount(std::min(SystemCount(), MaxSystemCount));
  } else {
    wizard.Transfer_Record_To_System(1);
    SetSystemCount(std::min(SystemCount(), 1));
  }
  wizard.Update_System_Counter();
  // The wizard's showing without a window: fields from the slots, the systems tree.
  wizard.Set_Fields(iemPrmToEdit);
  wizard.SystemsTree().BuildSystemsTree();
  wizard.PrepareCalculation();
  return true;
}
