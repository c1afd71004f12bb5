#pragma once
// The energy report's source for the project in memory without the wizard: the result
// routine runs on a presenter of its own, whose graph panels lie on a form that is never
// shown; the customer block comes from the customer record and the sections from the
// stored selection. The command line writes reports from it.

#include "report/energy/EnergyReportWizard.h"
#include "report/results/ProjectResultRun.h"

#include "data/ProjectWizardFields.h"

#include <QWidget>

class TProjectReportSource final : public TEnergyReportWizard {
 public:
  TProjectReportSource();

  bool LoadReportSystem(std::int32_t SystemIndex) override;
  TResultPresenter& ResultPresenter() override { return m_run.Presenter(); }
  const TProjectWizardFields& WizardFields() const override { return m_fields; }
  const TProgramSettings& SetupSettings() const override;
  // The order was settled when the project was opened.
  void CollectSystemOrder() override {}
  TEnergyReportSections ReportSections() const override;

 private:
  QWidget m_form;
  TProjectResultRun m_run;
  TCustomerInfoWizardFields m_fields;
};
