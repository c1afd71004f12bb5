#pragma once
// The wizard as the energy report sees it: loads and recalculates one system at a time
// in the form, hands over the form's result presenter, fields and the Step 5 section
// choice, and shows the Step 5 wait texts. Owned by the form.

#include "report/energy/EnergyReportWizard.h"

class TProjectWizard;

class TProjectWizardReport final : public TEnergyReportWizard {
 public:
  explicit TProjectWizardReport(TProjectWizard& Form) : m_Form(Form) {}

  bool LoadReportSystem(std::int32_t SystemIndex) override;
  TResultPresenter& ResultPresenter() override;
  const TProjectWizardFields& WizardFields() const override;
  const TProgramSettings& SetupSettings() const override;
  void CollectSystemOrder() override;
  TEnergyReportSections ReportSections() const override;
  QWidget* ReportWindow() override;
  void ShowOutputFile(const QString& FileName) override;
  void ShowWaitText(const QString& Name, bool Visible) override;

 private:
  TProjectWizard& m_Form;
};
