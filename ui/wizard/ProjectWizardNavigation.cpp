// Showing and closing the wizard, the step navigation with its view modes, and the
// calculation that every step change runs.
#include "ui/wizard/ProjectWizard.h"

#include "ui/common/FormParts.h"
#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/CustomerStep.h"
#include "ui/wizard/UtilityStep.h"

#include "data/ProjectSession.h"
#include "model/Shared.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

enum TStepPage { Step1 = 0, Step2 = 1, Step3 = 2, Step4 = 3, Step5 = 4 };

}  // namespace

void TProjectWizard::SetStepCaptions() {
  const bool multi = IsMultiSystemProject();
  const QString step1 = multi ? u"Project and Customer Information"_s : u"Customer Information"_s;
  const QString step3 = multi ? u"Define System(s) / Project Overview"_s : u"Define System"_s;
  m_StepPages->setTabText(Step1, u"Step 1. "_s + step1);
  m_StepPages->setTabText(Step2, u"Step 2. Utility Information"_s);
  m_StepPages->setTabText(Step3, u"Step 3. "_s + step3);
  m_StepPages->setTabText(Step4, u"Step 4. Energy Estimation"_s);
  m_StepPages->setTabText(Step5, u"Step 5. Final Report"_s);
  const std::array<QString, 5> intro{step1, u"Utility Information"_s, step3, u"Energy Estimation"_s,
                                     u"View, Print or E-mail Energy Savings Estimation Report"_s};
  for (std::size_t i = 0; i < intro.size(); ++i) m_lblIntroSteps[i]->setText(intro[i]);
}

void TProjectWizard::ApplyFixedCaptions() {
  findChild<QLabel*>(u"lblStp4_Over_Head"_s)
      ->setText(u"Payback Estimation for Selected %1"_s.arg(u"New Motor"_s));
  Editor().NoteLabel()->clear();
  Editor().NoteLabel()->hide();
}

void TProjectWizard::FormShow() {
  LoadReportSections();
  EDIT_SYSTEM = false;
  WizardShown = false;
  ReturnToEstimation = false;
  UpdateUnitCaptions();
  SetStepCaptions();
  m_Results.ResetXAxisMaxLists();
  ResetResultLabels();
  m_StepPages->setCurrentIndex(Step1);
  SetRightButton(rbContinue);
  SetStep4OverviewForProject();
  SetStep3DefaultView();
  if (!ProjectSession().Settings.IntroScreenShown || ProjectSession().ResumingProject) {
    m_vmForm.Set(fmMainPage);
    m_CustomerStep->FocusProjectName();
  } else {
    m_vmForm.Set(fmIntroduction);
  }
  Set_Fields(iemSlotToEdit);
  m_UtilityStep->LoadLifeCycleInputs();
  Editor().AdoptPowerUnitInForce();
  const bool newProject = ProjectSession().NewProjectChoice;
  if (newProject) ApplyNewProjectChoices();
  SystemsTree().BuildSystemsTree();
  Editor().MarkStored();
  ProjectSession().NewProjectChoice = false;
  WizardShown = true;
  if (newProject && m_Hooks.NewProjectShown) m_Hooks.NewProjectShown();
}

void TProjectWizard::ApplyNewProjectChoices() {
  Editor().BypassCheck()->setChecked(false);
  Editor().AutoSearchCheck()->setChecked(false);
  m_UtilityStep->ChooseOneTimeIncentive();
  Editor().RebateOneTime()->setChecked(true);
  Editor().RebateUnitList()->setCurrentIndex(0);
  Editor().VoltageList()->setCurrentIndex(0);
  Editor().Set_Application_Type(std::max(0, ProjectSession().NewApplicationType));
  for (int slot = SlotFlowTimeFirst; slot < SlotFlowPercentFirst + SlotPointCount; ++slot)
    SetSlotValue(slot, true, SlotTable[static_cast<std::size_t>(slot)].Default_Value);
  const int flowControl = Editor().FlowControlList()->findData(4);
  if (flowControl >= 0) Editor().FlowControlList()->setCurrentIndex(flowControl);
}

void TProjectWizard::FormClose() {
  StoreReportSections();
  WizardShown = false;
  SetStep3DefaultView();
  SetGraphView(mpSteps);
  m_StepPages->setCurrentIndex(Step1);
  if (m_Hooks.UpdateStatus) m_Hooks.UpdateStatus();
}

void TProjectWizard::PrepareCalculation() {
  if (IsMultiSystemProject()) {
    for (int i = 1; i <= ProjectSession().SystemCount(); ++i) Calculate_Single_System(i, 0);
    // The last calculation fills the labels and charts: it must be the system that the
    // tree and the selector name.
    if (const int shown = ShownSystem(); shown > 0) UpdateMainSystemData(shown);
  } else {
    ProjectSession().SetSystemCount(1);
    ProjectSession().CurrentSystem = 1;
    Update_Record_System(1);
    Calculate_Single_System(1, 0);
  }
}

int TProjectWizard::ShownSystem() const {
  if (ProjectSession().CurrentSystem >= 1 && ProjectSession().CurrentSystem <= ProjectSession().SystemCount())
    return ProjectSession().CurrentSystem;
  const QComboBox* list = m_EstimationStep->DefinedSystemsList();
  const int listed = list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
  return listed >= 1 && listed <= ProjectSession().SystemCount() ? listed : 0;
}

// Activating a page from the program is no tab change of the person.
void TProjectWizard::ActivatePage(int index) {
  const bool shown = WizardShown;
  WizardShown = false;
  m_StepPages->setCurrentIndex(index);
  WizardShown = shown;
}

void TProjectWizard::AfterStepChange() {
  SetRightButton(m_StepPages->currentIndex() == m_StepPages->count() - 1 ? rbClose : rbContinue);
  SetStep4OverviewForProject();
  m_EstimationStep->ShowProjectName(m_CustomerStep->ProjectName());
  // Each step starts with the cursor in its first field.
  FocusFirstField(m_StepPages->currentWidget());
}

void TProjectWizard::GoToNextStep() {
  if (!SettlePendingSystemEdit(TEditorLeave::StepChange)) return;
  PrepareCalculation();
  for (int i = m_StepPages->currentIndex() + 1; i < m_StepPages->count(); ++i) {
    if (m_StepPages->isTabVisible(i)) {
      ActivatePage(i);
      break;
    }
  }
  AfterStepChange();
}

void TProjectWizard::GoToPreviousStep() {
  if (!SettlePendingSystemEdit(TEditorLeave::StepChange)) return;
  PrepareCalculation();
  const int current = m_StepPages->currentIndex();
  if (current == Step1) {
    CloseWizard();
    return;
  }
  if (!(current == Step4 && m_EstimationStep->Mode() == s4SystemCalculation)) {
    for (int i = current - 1; i >= 0; --i) {
      if (m_StepPages->isTabVisible(i)) {
        ActivatePage(i);
        break;
      }
    }
  }
  AfterStepChange();
}

void TProjectWizard::RefreshShownStep() {
  if (!WizardShown) return;
  PrepareCalculation();
  if (m_StepPages->currentIndex() != Step3) SetStep3DefaultView();
  AfterStepChange();
}

void TProjectWizard::CloseWizard() {
  done(QDialog::Accepted);
}

void TProjectWizard::StartProject() {
  m_vmForm.Set(fmMainPage);
  m_CustomerStep->FocusProjectName();
}

void TProjectWizard::ShowIntroductionHelp() {
  if (m_Hooks.GetHelp) m_Hooks.GetHelp(u"NEW_PROJECT"_s);
}

void TProjectWizard::ShowMainMenu() {
  done(QDialog::Rejected);
}

void TProjectWizard::ShowStepHelp() {
  const int page = m_StepPages->currentIndex();
  const QString topic = page >= Step1 && page <= Step5 ? u"Step_%1"_s.arg(page + 1) : u"contents"_s;
  if (m_Hooks.GetHelp) m_Hooks.GetHelp(topic);
}

void TProjectWizard::OpenCalculator(bool ShiftHeld) {
  if (ShiftHeld) {
    m_blnDebugLog = true;
    PrepareCalculation();
    m_blnDebugLog = false;
  } else if (m_Hooks.ShowCalculator) {
    m_Hooks.ShowCalculator();
  }
}

void TProjectWizard::ShowReportLayoutSetup() {
  if (m_Hooks.ShowProgramSetup) m_Hooks.ShowProgramSetup(SetupPageReportLayout);
  UpdateUnitCaptions();
  RefreshShownStep();
}

void TProjectWizard::ShowCarbonFootprintSetup() {
  if (m_Hooks.ShowProgramSetup) m_Hooks.ShowProgramSetup(SetupPageCarbonFootprint);
  UpdateUnitCaptions();
  RefreshShownStep();
}

void TProjectWizard::ShowCustomerStep() {
  ActivatePage(Step1);
  RefreshShownStep();
}

void TProjectWizard::PrintReportFromOverview() {
  ActivatePage(Step5);
  AfterStepChange();
  PrintReport();
}

void TProjectWizard::SaveProject() {
  StoreSingleSystemForSaving();
  if (m_Hooks.SaveProject) m_Hooks.SaveProject();
}

void TProjectWizard::SaveProjectAs() {
  StoreSingleSystemForSaving();
  if (m_Hooks.SaveProjectAs) m_Hooks.SaveProjectAs();
}

// The system of a single-system project is the editor's: a step change stores it, and so
// does saving from a step where the person is still typing (a key instead of the Step 5
// button), so that what is saved is what the wizard shows.
void TProjectWizard::StoreSingleSystemForSaving() {
  if (!IsMultiSystemProject() && HasPendingSystemEdit()) PrepareCalculation();
}

void TProjectWizard::CloseChartPanel() {
  SetGraphView(mpSteps);
}

void TProjectWizard::ShowSystemChart(int tab) {
  m_Results.ShowGraphPage(m_Results.SystemGraphPanel()->PageControl()->widget(tab));
}

void TProjectWizard::ShowProjectPaybackGraph() {
  if (IsMultiSystemProject()) {
    bool ok = false;
    SystemsTree().CheckSystemsDefined(ok, CheckOfferingToAdd);
    if (!ok) return;
  }
  Calculate_Single_System(ProjectSession().CurrentSystem, 0);
  m_Results.ShowProjectGraph();
}
