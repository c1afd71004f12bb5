/*
 * Supplies the energy report with results for the loaded project, computed on a presenter whose
 * graph panels sit on a hidden form.
 */
#include "report/energy/ProjectReportSource.h"

#include "report/results/GraphPanel.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"

#include <QVBoxLayout>

TProjectReportSource::TProjectReportSource() {
  // Both panels are created hidden on the form, the project panel above the system panel with
  // equal stretch.
  m_run.Presenter().SetGraphPanelMaker([this] {
    auto* layout = new QVBoxLayout(&m_form);
    TGraphPanel* system = CreateSystemGraphPanel(&m_form);
    TGraphPanel* project = CreateProjectGraphPanel(&m_form);
    system->hide();
    project->hide();
    layout->addWidget(project, 1);
    layout->addWidget(system, 1);
    return std::pair{system, project};
  });
}

bool TProjectReportSource::LoadReportSystem(std::int32_t SystemIndex) {
  // System indexes count from 1; anything outside 1..SystemCount is refused before the run shows
  // it.
  if (SystemIndex < 1 || SystemIndex > ProjectSession().SystemCount()) return false;
  m_run.Show(SystemIndex);
  return true;
}

const TProgramSettings& TProjectReportSource::SetupSettings() const {
  return ProgramSettings();
}

TEnergyReportSections TProjectReportSource::ReportSections() const {
  return TEnergyReportSections::Load(ProgramSettings().Store);
}
