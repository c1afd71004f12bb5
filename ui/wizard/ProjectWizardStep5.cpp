// Step 5 on the wizard: the report step's chosen sections kept in the program's settings
// with the introduction screen's choice, and the report ways through the one output
// routine of the energy report.
#include "ui/wizard/ProjectWizard.h"

#include "ui/wizard/ReportStep.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/energy/EnergyReportWizard.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

// Builds the report page and routes its save, layout-edit and output requests to the wizard; the
// page itself performs none of them.
void TProjectWizard::BuildStep5() {
  m_ReportStep = new TReportStep;
  AddStepPage(m_ReportStep, u"Step 5. Final Report"_s);
  connect(m_ReportStep, &TReportStep::saveRequested, this, [this] { SaveProject(); });
  connect(m_ReportStep, &TReportStep::saveAsRequested, this, [this] { SaveProjectAs(); });
  connect(m_ReportStep, &TReportStep::editReportRequested, this, [this] { ShowReportLayoutSetup(); });
  connect(m_ReportStep, &TReportStep::previewRequested, this, [this] { PreviewReport(); });
  connect(m_ReportStep, &TReportStep::printRequested, this, [this] { PrintReport(); });
  connect(m_ReportStep, &TReportStep::exportRequested, this, [this] { ExportReport(); });
  connect(m_ReportStep, &TReportStep::emailRequested, this, [this] { SendReportByEmail(); });
}

TEnergyReportSections TProjectWizard::ReportSections() const {
  return m_ReportStep->Sections();
}

// The sections come from the program's settings store, but the introduction-screen box comes from
// the session's setting, not from the store.
void TProjectWizard::LoadReportSections() {
  m_ReportStep->LoadSections(ProgramSettings().Store);
  chkIntroScreen->setChecked(ProjectSession().Settings.IntroScreenShown);
}

// BeginUpdate and EndUpdate bracket every write, so the section values and the introduction-screen
// flag go in as one update. The session flag is set before it is written, so session and store
// agree.
void TProjectWizard::StoreReportSections() {
  TSettingsStore& store = ProgramSettings().Store;
  store.BeginUpdate();
  m_ReportStep->StoreSections(store);
  ProjectSession().Settings.IntroScreenShown = chkIntroScreen->isChecked();
  // The introduction-screen choice is stored under key L2 of section PROGRAM.
  store.WriteBoolean(u"PROGRAM"_s, u"L2"_s, ProjectSession().Settings.IntroScreenShown);
  store.EndUpdate();
}

void TProjectWizard::PreviewReport() {
  m_ReportOutput->OutputReport(romPreview);
}

void TProjectWizard::PrintReport() {
  m_ReportOutput->OutputReport(romPrint);
}

void TProjectWizard::ExportReport() {
  // The format is copied from the page just before output, so the export uses whatever is chosen
  // at the moment of the click.
  m_ReportOutput->ExportSelection = m_ReportStep->ExportFormat();
  m_ReportOutput->OutputReport(romExport);
}

void TProjectWizard::SendReportByEmail() {
  m_ReportOutput->OutputReport(romEmail);
}
