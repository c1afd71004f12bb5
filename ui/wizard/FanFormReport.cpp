/*
 * Adapts the form to the energy report's wizard interface by forwarding each call to the form it
 * was built with. LoadReportSystem has to come before any read of a system's results, because it
 * copies that system into the form and recalculates it there.
 */
#include "FanFormReport.h"

#include "FanForm.h"

#include "MultipSettings.h"
#include "ReportExport.h"
#include "ProjectGlobals.h"

bool TFanFormReport::LoadReportSystem(std::int32_t SystemIndex) {
  // Valid indexes run from 1 to SystemCount(). Any other index returns false and leaves the form
  // as it was.
  if (SystemIndex < 1 || SystemIndex > SystemCount()) return false;
  m_Form.Transfer_Record_To_System(SystemIndex);
  m_Form.Set_Fields(iemPrmToEdit);
  m_Form.Calculate_Single_System(SystemIndex, 0);
  return true;
}

QWidget* TFanFormReport::ReportWidgetRoot() { return &m_Form; }

TVornEnergyUiHelper& TFanFormReport::ResultPresenter() { return m_Form.Results(); }

const TProjectWizardFields& TFanFormReport::WizardFields() const { return m_Form; }

const TMultipSettings& TFanFormReport::SetupSettings() const { return MultipSettings(); }

void TFanFormReport::CollectSystemOrder() { m_Form.RebuildSystemOrder(); }

TEnergyReportSections TFanFormReport::ReportSections() const { return m_Form.ReportSections(); }

QWidget* TFanFormReport::ReportWindow() { return &m_Form; }

void TFanFormReport::ShowOutputFile(const QString& FileName) {
  m_Form.ShowStatusMessage(ReportWrittenText(FileName));
}
