// The systems of the project on the wizard: adding, editing, updating and removing them
// through the systems tree, the system calculation views, and the recalculation of one
// system with its result labels.
#include "ui/wizard/ProjectWizard.h"

#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/CustomerStep.h"
#include "ui/wizard/LifeCyclePanel.h"
#include "ui/wizard/SystemsStep.h"
#include "ui/wizard/UtilityStep.h"

#include "report/results/ProjectResultRun.h"

#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "model/DebugDump.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
// Zero-based page indexes for ActivatePage: Step 3 is the third page, Step 4 the fourth.
constexpr int PageStep3 = 2;
constexpr int PageStep4 = 3;
// The present installation ("Old Motor") is flow-control alternative 3.
constexpr std::int32_t PresentFlowControl = 3;
}  // namespace

// Starts from the project's result settings and replaces only the name. In debug-log mode it adds
// a callback that writes the given system's dump, then the project's.
TResultSettings TProjectWizard::CurrentResultSettings() const {
  TResultSettings settings = ProjectResultSettings();
  // The name as Step 1 shows it, edits not yet stored included.
  settings.ProjectName = m_CustomerStep->ProjectName();
  if (m_blnDebugLog) {
    settings.DebugDump = [](std::int32_t index) {
      WriteSystemDebugDump(index);
      WriteProjectDebugDump();
    };
  }
  return settings;
}

// Returns without a project analysis. In a multi-system project, the project-wide Step 2 values
// are first copied from the controls into slots and from there into the project and the given
// system, so the calculation sees the page's current values. Results are then shown with
// flow-control alternative 3 as the present installation, followed by the incomplete-systems count
// and the life-cycle panel.
void TProjectWizard::Calculate_Single_System(int NumSys, int Mode) {
  TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return;
  if (IsMultiSystemProject()) {
    // Step 2 is project-wide in a multi-system project; these copies are no edit.
    for (int slot : {5, 6, 13, 7, 4}) Editor().Initialize_Edit_ByIndex(slot, iemEditToSlot);
    // A one-time incentive is interval 1; anything else is 0.
    project->SetUtility_IncentiveRebateInterval(m_UtilityStep->IncentiveOneTime() ? 1 : 0);
    project->SetUtility_Rebate(SlotValue(SlotUtilityRebate));
    if (TSystemAnalysis* system = project->SystemAnalysis(NumSys)) {
      system->SetAlternate_Rate(SlotValue(SlotAlternateRate));
      system->SetDemand_Charge(SlotValue(SlotDemandCharge));
      system->SetDemand_Rebate(SlotValue(SlotDemandRebate));
      system->SetKw_Kva(m_UtilityStep->DemandUnitIndex());
      system->SetUtility_Rate(SlotValue(SlotUtilityRate));
    }
  }
  TProjectAnalysisSettings settings;
  bool ok = false;
  // Clear resets the settings and sets ok, which DisplaySystemResults receives.
  TProjectAnalysis::Clear(ok, settings);
  settings.Mode = Mode;
  settings.SystemIndex = NumSys;
  m_Results.SetSettings(CurrentResultSettings());
  m_Results.DisplaySystemResults(ok, settings, PresentFlowControl);
  m_EstimationStep->ShowIncompleteSystemsLine(
      IncompleteSystemsTotalsLine(static_cast<int>(ProjectIncompleteSystems().size())));
  // The second argument is true only when the session holds more than one system.
  m_EstimationStep->LifeCycle().ShowSystem(NumSys, ProjectSession().SystemCount() > 1,
                                           ProjectSession().Settings.CurrencySymbol);
}

void TProjectWizard::ResetResultLabels() {
  m_Results.ResetResultLabels();
}

// Days and weeks are shown when the system has no analysis or its hours selection is other than 1.
// The system is recalculated before its verdict is shown, so the verdict reflects fresh results.
void TProjectWizard::UpdateMainSystemData(int SystemIndex) {
  const TSystemAnalysis* system =
      ProjectAnalysis() != nullptr ? ProjectAnalysis()->SystemAnalysis(SystemIndex) : nullptr;
  m_SystemsStep->ShowDaysAndWeeks(system == nullptr || system->HoursSelect() != 1);
  Calculate_Single_System(SystemIndex, 0);
  m_SystemsStep->ShowVerdictOf(SystemIndex);
}

// EDIT_SYSTEM false marks adding rather than editing; the update bar comes only through
// Show_System_Page.
void TProjectWizard::Show_Add_System_Page() {
  EDIT_SYSTEM = false;
  ActivatePage(PageStep3);
  m_SystemsStep->SetMode(s3SystemEditor);
  SetBottomBar(bbAdd);
  Editor().MarkStored();
  m_SystemsStep->FocusEditor();
}

// Only a multi-system project enters update mode with EDIT_SYSTEM set. A single-system project
// keeps the standard bar and runs the step-change handling instead.
void TProjectWizard::Show_System_Page() {
  ActivatePage(PageStep3);
  m_SystemsStep->SetMode(s3SystemEditor);
  if (!IsMultiSystemProject()) {
    SetBottomBar(bbStandard);
    AfterStepChange();
    return;
  }
  EDIT_SYSTEM = true;
  SetBottomBar(bbUpdate);
  m_SystemsStep->FocusEditor();
}

void TProjectWizard::ShowProjectOverview() {
  EDIT_SYSTEM = false;
  m_SystemsStep->SetMode(s3ProjectOverview);
  SetBottomBar(bbStandard);
  AfterStepChange();
}

void TProjectWizard::OpenNewSystem() {
  EDIT_SYSTEM = false;
  Show_Add_System_Page();
}

void TProjectWizard::EditSelectedSystem() {
  m_SystemsStep->EditSelectedSystem();
}

void TProjectWizard::OpenSystemOfNode() {
  m_SystemsStep->OpenSystemOfNode();
}

void TProjectWizard::RemoveSelectedSystem() {
  m_SystemsStep->RemoveSelectedSystem();
}

void TProjectWizard::StoreNewSystem() {
  SystemsTree().AddSystem();
}

void TProjectWizard::CancelNewSystem() {
  // When SettlePendingSystemEdit returns false, the page stays as it is.
  if (!SettlePendingSystemEdit()) return;
  ShowProjectOverview();
}

void TProjectWizard::StoreEditedSystem() {
  SystemsTree().UpdateSystem();
  EDIT_SYSTEM = false;
}

void TProjectWizard::CancelSystemEdit() {
  if (!SettlePendingSystemEdit()) return;
  Update_System_Counter();
  // Set by EditSystemFromEstimation. Cancelling then returns to Step 4, with Step 3 reset to the
  // overview beneath it, and clears the flag so later cancels go to the overview.
  if (ReturnToEstimation) {
    ReturnToEstimation = false;
    EDIT_SYSTEM = false;
    m_SystemsStep->SetMode(s3ProjectOverview);
    SetBottomBar(bbStandard);
    ActivatePage(PageStep4);
    AfterStepChange();
    return;
  }
  ShowProjectOverview();
}

// Does nothing unless a system is selected. The selected system is loaded and recalculated before
// Step 4 opens in system-calculation mode with a Continue button.
void TProjectWizard::ShowSelectedSystemCalculation() {
  bool ok = false;
  TSystemsTree::CheckSystemSelected(ok, true);
  if (!ok) return;
  LoadSystemIntoEditor(ProjectSession().CurrentSystem);
  Calculate_Single_System(ProjectSession().CurrentSystem, 0);
  ActivatePage(PageStep4);
  m_EstimationStep->SetMode(s4SystemCalculation);
  SetBottomBar(bbStandard);
  SetRightButton(rbContinue);
}

void TProjectWizard::EditSystemFromEstimation() {
  SystemsTree().EditSelectedSystem(false);
  // Set after the tree starts the edit, so a later cancel returns to Step 4.
  ReturnToEstimation = true;
}

// Only a multi-system project checks that systems are defined and one is selected, then reloads
// and recalculates it. A single-system project switches to the view without loading or
// recalculating. Either way ReturnToEstimation is set.
void TProjectWizard::ShowSystemCalculation() {
  if (IsMultiSystemProject()) {
    bool ok = false;
    SystemsTree().CheckSystemsDefined(ok, CheckOfferingToAdd);
    if (!ok) return;
    TSystemsTree::CheckSystemSelected(ok, true);
    if (!ok) return;
    LoadSystemIntoEditor(ProjectSession().CurrentSystem);
    Calculate_Single_System(ProjectSession().CurrentSystem, 0);
  }
  m_EstimationStep->SetMode(s4SystemCalculation);
  SetBottomBar(bbStandard);
  ReturnToEstimation = true;
}

void TProjectWizard::SelectDefinedSystem(int item) {
  SystemsTree().DefinedSystemsListChanged(item);
}
