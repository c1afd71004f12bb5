#include "report/results/ProjectResultRun.h"

#include "data/ProjectSession.h"
#include "data/SystemChoices.h"
#include "data/SystemTitle.h"
#include "model/EnergyGlobals.h"
#include "report/results/ResultFormat.h"

namespace {
// The present installation ("Old Motor") is flow-control alternative 3.
constexpr std::int32_t PresentFlowControl = 3;
}  // namespace

TResultSettings ProjectResultSettings() {
  const TProjectSession& session = ProjectSession();
  TResultSettings settings;
  settings.CurrencySymbol = session.Settings.CurrencySymbol;
  settings.MetricUnits = session.Settings.MetricUnits;
  settings.AutoPowerUnit = session.Settings.AutoPowerUnit;
  settings.Co2UserDescription = session.Settings.CfpTitle;
  settings.ProjectName = session.Customer.Project;
  settings.FanFlowControls = {{OldMotorFlowControl, QString::fromUtf16(OldMotorFlowControlCaption)}};
  settings.Voltages.clear();
  for (const int volts : MotorVoltages) settings.Voltages.append(volts);
  settings.SystemTitle = [](std::int32_t index) { return SystemTitle(index); };
  return settings;
}

TSystemsTable ProjectSystemsTable() {
  std::vector<int> order;
  for (const std::int32_t index : ProjectSession().SystemOrder)
    if (index > 0) order.push_back(index);
  if (order.empty())
    for (int index = 1; index <= ProjectSession().SystemCount(); ++index) order.push_back(index);
  return BuildSystemsTable(*ProjectAnalysis(), order,
                           {ProjectSession().Settings.CurrencySymbol, ProjectSession().Settings.MetricUnits,
                            [](double years) { return PaybackText(years).Text; }});
}

TProjectResultRun::TProjectResultRun() {
  m_presenter.SetSettings(ProjectResultSettings());
}

void TProjectResultRun::ShowOpenedProject() {
  const TProjectSession& session = ProjectSession();
  for (int index = 1; index <= session.SystemCount(); ++index) Show(index);
  if (session.Customer.Project_Type == 1 && session.CurrentSystem >= 1 &&
      session.CurrentSystem <= session.SystemCount())
    Show(session.CurrentSystem);
}

const TResultTexts& TProjectResultRun::Show(int systemIndex) {
  TProjectAnalysisSettings settings;
  bool ok = false;
  TProjectAnalysis::Clear(ok, settings);
  settings.SystemIndex = systemIndex;
  m_presenter.DisplaySystemResults(ok, settings, PresentFlowControl);
  return m_presenter.Texts();
}
