#pragma once
// The wizard as the energy report sees it: loads and recalculates one system at a time
// in the form, hands over the form's widgets, result presenter, fields and the Step 5
// section choice. Owned by the form.

#include "EnergyReportWizard.h"

class TFanForm;

class TFanFormReport final : public TEnergyReportWizard {
public:
  explicit TFanFormReport(TFanForm& Form) : m_Form(Form) {}

  bool LoadReportSystem(std::int32_t SystemIndex) override;
  QWidget* ReportWidgetRoot() override;
  TVornEnergyUiHelper& ResultPresenter() override;
  const TProjectWizardFields& WizardFields() const override;
  const TMultipSettings& SetupSettings() const override;
  void CollectSystemOrder() override;
  TEnergyReportSections ReportSections() const override;
  QWidget* ReportWindow() override;
  void ShowOutputFile(const QString& FileName) override;

private:
  TFanForm& m_Form;
};
