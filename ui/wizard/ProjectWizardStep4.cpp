// Step 4 on the wizard: the estimation step's page and what its buttons and selector ask
// for.
#include "ui/wizard/ProjectWizard.h"

using namespace Qt::StringLiterals;

// Creates the estimation page and hands it to AddStepPage with its title; the page gets no parent
// here. Each of its signals is wired to the wizard action of the same purpose.
void TProjectWizard::BuildStep4() {
  m_EstimationStep = new TEstimationStep;
  AddStepPage(m_EstimationStep, u"Step 4. Energy Estimation"_s);
  // The chosen index goes on to the systems tree's defined-systems list.
  connect(m_EstimationStep, &TEstimationStep::definedSystemChosen, this,
          [this](int item) { SelectDefinedSystem(item); });
  connect(m_EstimationStep, &TEstimationStep::editSystemRequested, this,
          [this] { EditSystemFromEstimation(); });
  connect(m_EstimationStep, &TEstimationStep::systemCalculationRequested, this,
          [this] { ShowSystemCalculation(); });
  connect(m_EstimationStep, &TEstimationStep::projectGraphRequested, this,
          [this] { ShowProjectPaybackGraph(); });
  connect(m_EstimationStep, &TEstimationStep::fleetRequested, this, [this] { ShowFleet(); });
  // The tab index is passed through, so ShowSystemChart knows which chart to show.
  connect(m_EstimationStep, &TEstimationStep::chartRequested, this,
          [this](int tab) { ShowSystemChart(tab); });
  connect(m_EstimationStep, &TEstimationStep::carbonFootprintRequested, this,
          [this] { ShowCarbonFootprintSetup(); });
}
