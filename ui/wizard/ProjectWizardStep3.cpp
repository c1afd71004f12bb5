// Step 3 on the wizard: the systems step's page, what its buttons ask for, and the
// systems tree's wishes for the overview's tabs.
#include "ui/wizard/ProjectWizard.h"

#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/SystemsStep.h"
#include "ui/wizard/UtilityStep.h"

using namespace Qt::StringLiterals;

void TProjectWizard::BuildStep3() {
  m_SystemsStep = new TSystemsStep(*this, this, m_UtilityStep->ProjectWideControls());
  AddStepPage(m_SystemsStep, QString());
  connect(m_SystemsStep, &TSystemsStep::addSystemRequested, this, [this] { OpenNewSystem(); });
  connect(m_SystemsStep, &TSystemsStep::calculationRequested, this,
          [this] { ShowSelectedSystemCalculation(); });
  connect(m_SystemsStep, &TSystemsStep::printRequested, this, [this] { PrintReportFromOverview(); });
  connect(m_SystemsStep, &TSystemsStep::customerStepRequested, this, [this] { ShowCustomerStep(); });
  connect(m_SystemsStep, &TSystemsStep::systemOrderChanged, this, [this] {
    // A new order is an edit: the status refresh compares the project with its file.
    if (m_Hooks.UpdateStatus) m_Hooks.UpdateStatus();
  });
}

void TProjectWizard::UpdateSystemsTabs_Project() {
  m_SystemsStep->ShowProjectTab();
}

void TProjectWizard::UpdateSystemsTabs_NoSystems() {
  UpdateSystemsTabs_Project();
}

void TProjectWizard::UpdateSystemsTabs_SystemCategory(const QString& Caption, const QString& NumberOfSystems,
                                                      const QString& TotalPower) {
  m_SystemsStep->ShowCategoryTab(Caption, NumberOfSystems, TotalPower);
}

void TProjectWizard::UpdateSystemsTabs_System() {
  m_SystemsStep->ShowSystemTab();
}
