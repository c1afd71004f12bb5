/*
 * Adapts the wizard form to the energy report's wizard interface. Each override forwards to the
 * form, which is held by reference, so the report engine can load a system, read its results,
 * fields, section choice and settings, and show status and wait texts without knowing the form.
 * LoadReportSystem must succeed before the presenter shows that system's results.
 */
#include "ui/wizard/ProjectWizardReport.h"

#include "ui/wizard/ProjectWizard.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "report/engine/ReportExport.h"

// Indexes are 1-based. With three systems, 0 and 4 return false and leave the form untouched.
// Otherwise the record is moved into the system, the fields are refreshed from the slots, and that
// one system is recalculated in mode 0.
bool TProjectWizardReport::LoadReportSystem(std::int32_t SystemIndex) {
  if (SystemIndex < 1 || SystemIndex > ProjectSession().SystemCount()) return false;
  m_Form.Transfer_Record_To_System(SystemIndex);
  m_Form.Set_Fields(iemSlotToEdit);
  m_Form.Calculate_Single_System(SystemIndex, 0);
  return true;
}

TResultPresenter& TProjectWizardReport::ResultPresenter() {
  return m_Form.Results();
}

const TProjectWizardFields& TProjectWizardReport::WizardFields() const {
  return m_Form;
}

const TProgramSettings& TProjectWizardReport::SetupSettings() const {
  return ProgramSettings();
}

void TProjectWizardReport::CollectSystemOrder() {
  m_Form.RebuildSystemOrder();
}

TEnergyReportSections TProjectWizardReport::ReportSections() const {
  return m_Form.ReportSections();
}

QWidget* TProjectWizardReport::ReportWindow() {
  return &m_Form;
}

void TProjectWizardReport::ShowOutputFile(const QString& FileName) {
  m_Form.ShowStatusMessage(ReportWrittenText(FileName));
}

void TProjectWizardReport::ShowWaitText(const QString& Name, bool Visible) {
  // A name with no matching child of the form is ignored.
  if (auto* Text = m_Form.findChild<QWidget*>(Name)) Text->setVisible(Visible);
}
