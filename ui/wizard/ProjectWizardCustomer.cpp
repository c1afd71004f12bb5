// Step 1 (customer information) and Step 2 (utility information) on the wizard: the
// steps' pages, what their requests do, and the customer record into both.
#include "ui/wizard/ProjectWizard.h"

#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/CustomerStep.h"
#include "ui/wizard/UtilityStep.h"

#include "data/CustomerInfo.h"
#include "data/ProjectSession.h"

#include <QComboBox>
#include <QRadioButton>

using namespace Qt::StringLiterals;

void TProjectWizard::BuildStep1() {
  m_CustomerStep = new TCustomerStep;
  AddStepPage(m_CustomerStep, QString());
  connect(m_CustomerStep, &TCustomerStep::projectNameChanged, this, [this] {
    if (m_Hooks.UpdateStatus) m_Hooks.UpdateStatus();
  });
  connect(m_CustomerStep, &TCustomerStep::projectNameEditingFinished, this, [this] {
    if (m_SystemsStep) SystemsTree().UpdateProjectNode();
  });
  connect(m_CustomerStep, &TCustomerStep::contactInformationRequested, this,
          [this] { ShowReportLayoutSetup(); });
}

void TProjectWizard::BuildStep2() {
  m_UtilityStep = new TUtilityStep;
  AddStepPage(m_UtilityStep, u"Step 2. Utility Information"_s);
  m_UtilityStep->SetRangeCheck([this](TWizardSlotEdit* edit) { Editor().CheckRange(edit); });
}

void TProjectWizard::ClearCustomer() {
  m_CustomerStep->Clear();
}

void TProjectWizard::LoadCustomerInfoToForm() {
  const TCustomerInfo& info = ProjectSession().Customer;
  m_CustomerStep->Load(info);
  m_UtilityStep->Load(info);
  Editor().RebateOneTime()->setChecked(info.Utility_MotorPowerRebateInterval != 0);
  if (info.Utility_MotorPowerRebateInterval == 0)
    findChild<QRadioButton*>(u"rdoStp3_EditSyst_RebtYerl"_s)->setChecked(true);
  {
    QComboBox* unit = Editor().RebateUnitList();
    const QSignalBlocker blocker(unit);
    const int index = unit->findData(info.Utility_MotorPowerRebatePer);
    if (index >= 0) unit->setCurrentIndex(index);
  }
  SetSlotValue(SlotAlternateRate, true, info.Alternate_Rate);
  SetSlotValue(SlotDemandCharge, true, info.Demand_Charge);
  SetSlotValue(SlotDemandRebate, true, info.Demand_Rebate);
  SetSlotValue(SlotUtilityRebate, true, info.Utility_Rebate);
  SetSlotValue(SlotMotorPowerRebate, true, info.Utility_MotorPowerRebate);
  SetSlotValue(SlotUtilityRate, true, info.Utility_Rate);
  ProjectSession().SetModified(false);
  // The project kind travels in the record itself (CustomerInfo_Rec.Project_Type).
}
