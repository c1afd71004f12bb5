// The systems of the project on the wizard: adding, editing, updating and removing them
// through the systems tree, the system calculation views, and the recalculation of one
// system with its result labels.
#include "FanForm.h"
#include "LifeCyclePanel.h"
#include "LifeCycleVerdictMarks.h"

#include "FormParts.h"
#include "SystemEditor.h"
#include "SystemsTree.h"

#include "CustomerInfo.h"
#include "MultipSettings.h"
#include "ProjectGlobals.h"
#include "VornDebugDump.h"
#include "VornEnergyGlobals.h"
#include "VornEnergyProjectAnalysis.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {
// Page indexes as ActivatePage takes them: Step 3 is 2 and Step 4 is 3.
constexpr int PageStep3 = 2;
constexpr int PageStep4 = 3;
// The present installation ("Old Motor") is flow-control alternative 3.
constexpr std::int32_t PresentFlowControl = 3;
}  // namespace

// Gathers what the result presenter needs from the form and the system editor. Flow controls keep
// their item data as the number and their text as the name. Voltages are parsed from the voltage
// list's texts, and a text that does not parse becomes 0.
TVornResultSettings TFanForm::CurrentResultSettings() const {
  TVornResultSettings settings;
  settings.CurrencySymbol = CurrencySymbol;
  settings.MetricUnits = MetricUnits;
  settings.AutoPowerUnit = AutoPowerUnit;
  settings.Co2UserDescription = CfpTitle;
  settings.ProjectName = edtProject->text();
  settings.FanFlowControls.clear();
  const QComboBox* flowControls = m_Editor->FlowControlList();
  for (int i = 0; i < flowControls->count(); ++i)
    settings.FanFlowControls.append({flowControls->itemData(i).toInt(), flowControls->itemText(i)});
  const QComboBox* voltages = m_Editor->VoltageList();
  for (int i = 0; i < voltages->count(); ++i) settings.Voltages.append(voltages->itemText(i).toDouble());
  // Both callbacks are stored for the presenter to call later with a system index. The debug dump
  // is set only when debug logging is on.
  settings.SystemTitle = [](std::int32_t index) { return TSystemsTree::GetSystemTitle(index); };
  if (m_blnDebugLog) {
    settings.DebugDump = [](std::int32_t index) {
      WriteSystemDebugDump(index);
      WriteProjectDebugDump();
    };
  }
  return settings;
}

// Recalculates one system and rewrites its result labels and the life-cycle panel. It does nothing
// while there is no project analysis.
void TFanForm::Calculate_Single_System(int NumSys, int Mode) {
  TVornEnergyProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return;
  if (IsMultiSystemProject()) {
    // Step 2 is project-wide in a multi-system project; these copies are no edit.
    for (int slot : {5, 6, 13, 7, 4}) m_Editor->Initialize_Edit_ByIndex(slot, iemEditToPrm);
    // The one-time radio button gives interval 1, otherwise 0. The rebate and the rates are read
    // back from the slots just filled.
    project->SetUtility_IncentiveRebateInterval(rdoIncentiveOneTime->isChecked() ? 1 : 0);
    project->SetUtility_Rebate(Prm_Value(7));
    if (TVornEnergySystemAnalysis* system = project->SystemAnalysis(NumSys)) {
      system->SetAlternate_Rate(Prm_Value(5));
      system->SetDemand_Charge(Prm_Value(6));
      system->SetDemand_Rebate(Prm_Value(13));
      // currentIndex() is -1 when nothing is selected; max turns that into 0.
      system->SetKw_Kva(std::max(0, cboDemandUnit->currentIndex()));
      system->SetUtility_Rate(Prm_Value(4));
    }
  }
  TVornEnergyProjectAnalysisSettings settings;
  bool ok = false;
  TVornEnergyProjectAnalysis::Clear(ok, settings);
  // Mode and the system index are set after Clear, so they replace whatever Clear left in those
  // fields.
  settings.Mode = Mode;
  settings.SystemIndex = NumSys;
  // The settings are rebuilt on every calculation, so currency, units and project name follow the
  // form's current state.
  m_Results.SetSettings(CurrentResultSettings());
  m_Results.DisplaySystemResults(ok, settings, PresentFlowControl);
  // The panel's project column appears only when there is more than one system.
  m_LifeCyclePanel->ShowSystem(NumSys, SystemCount() > 1, CurrencySymbol);
}

void TFanForm::ResetResultLabels() { m_Results.ResetResultLabels(); }

void TFanForm::UpdateMainSystemData(int SystemIndex) {
  const TVornEnergySystemAnalysis* system =
      ProjectAnalysis() != nullptr ? ProjectAnalysis()->SystemAnalysis(SystemIndex) : nullptr;
  // The days-per-week and weeks-per-year labels show unless the system's hours selection is 1.
  // They also show when there is no such system.
  const bool perDay = system == nullptr || system->HoursSelect() != 1;
  for (const char16_t* name : {u"lblStp3_ProjMgmt_DaysPerWeek", u"lblStp3_ProjMgmt_DaysPerWeek_Valu",
                               u"lblStp3_ProjMgmt_WeekPerYear", u"lblStp3_ProjMgmt_WeekPerYear_Valu"}) {
    if (auto* label = findChild<QLabel*>(QString::fromUtf16(name))) label->setVisible(perDay);
  }
  Calculate_Single_System(SystemIndex, 0);
  // The label is used without a null check, so it must exist on the form. The tree marks are
  // redrawn after the verdict so the two agree.
  findChild<QLabel*>(u"lblStp3_ProjMgmt_LifeCyclVerd_Valu"_s)->setText(SystemVerdictText(SystemIndex));
  MarkVerdictsInTree(*tvwSystems);
}

void TFanForm::Show_Add_System_Page() {
  EDIT_SYSTEM = false;
  ActivatePage(PageStep3);
  m_vmStep3.Set(s3SystemEditor);
  SetBottomBar(bbAdd);
  m_Editor->MarkStored();
  FocusFirstField(pnlStep3Editor);
}

// A single-system project opens the editor with the standard bar and leaves EDIT_SYSTEM as it is.
// A multi-system project sets EDIT_SYSTEM and shows the update bar.
void TFanForm::Show_System_Page() {
  ActivatePage(PageStep3);
  m_vmStep3.Set(s3SystemEditor);
  if (!IsMultiSystemProject()) {
    SetBottomBar(bbStandard);
    AfterStepChange();
    return;
  }
  EDIT_SYSTEM = true;
  SetBottomBar(bbUpdate);
  FocusFirstField(pnlStep3Editor);
}

void TFanForm::ShowProjectOverview() {
  EDIT_SYSTEM = false;
  m_vmStep3.Set(s3ProjectOverview);
  SetBottomBar(bbStandard);
  AfterStepChange();
}

void TFanForm::AddSystemClick() {
  EDIT_SYSTEM = false;
  Show_Add_System_Page();
}

void TFanForm::mnuEditSystemClick() { m_Tree->EditSelectedSystem(false); }

void TFanForm::tvwSystemsDblClick() { m_Tree->EditSelectedSystem(true); }

void TFanForm::mnuRemoveSystemClick() { m_Tree->DeleteSystem(); }

void TFanForm::bibAddSystemClick() { m_Tree->AddSystem(); }

void TFanForm::AddSystemGoBackClick() { ShowProjectOverview(); }

void TFanForm::bibUpdateSystemClick() {
  m_Tree->UpdateSystem();
  EDIT_SYSTEM = false;
}

// Goes back to Step 4 when the edit was opened from there (BitBtn13Click sets ReturnToEstimation),
// otherwise to the project overview. The counter is updated either way.
void TFanForm::BitBtn11Click() {
  Update_System_Counter();
  if (ReturnToEstimation) {
    ReturnToEstimation = false;
    EDIT_SYSTEM = false;
    m_vmStep3.Set(s3ProjectOverview);
    SetBottomBar(bbStandard);
    ActivatePage(PageStep4);
    AfterStepChange();
    return;
  }
  ShowProjectOverview();
}

// CheckSystemSelected reports through ok, and with no selection nothing changes. The selected
// system is loaded and calculated before Step 4 switches to its calculation view.
void TFanForm::SystemCalcClick() {
  bool ok = false;
  TSystemsTree::CheckSystemSelected(ok, true);
  if (!ok) return;
  LoadSystemIntoEditor(CurrentSystem);
  Calculate_Single_System(CurrentSystem, 0);
  ActivatePage(PageStep4);
  m_vmStep4.Set(s4SystemCalculation);
  SetBottomBar(bbStandard);
  SetRightButton(rbContinue);
}

void TFanForm::BitBtn13Click() {
  m_Tree->EditSelectedSystem(false);
  // Set after the editor opens, so BitBtn11Click later returns to Step 4. ShowFleet uses this same
  // path.
  ReturnToEstimation = true;
}

// In a single-system project the view switches without reloading or recalculating the system.
void TFanForm::BitBtn12Click() {
  if (IsMultiSystemProject()) {
    bool ok = false;
    m_Tree->CheckSystemsDefined(ok, CheckOfferingToAdd);
    if (!ok) return;
    TSystemsTree::CheckSystemSelected(ok, true);
    if (!ok) return;
    LoadSystemIntoEditor(CurrentSystem);
    Calculate_Single_System(CurrentSystem, 0);
  }
  m_vmStep4.Set(s4SystemCalculation);
  SetBottomBar(bbStandard);
  ReturnToEstimation = true;
}

// The item is handed to the systems tree, which decides what the choice loads.
void TFanForm::cboDefinedSystemsChange(int item) { m_Tree->DefinedSystemsListChanged(item); }
