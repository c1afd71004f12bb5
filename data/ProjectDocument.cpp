#include "data/ProjectDocument.h"

#include "data/ProgramSettings.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

bool ApplyProjectDocument(const TProjectDocument& document) {
  TProjectSession& session = ProjectSession();
  TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return false;
  session.Customer = document.Customer;
  if (document.PowerInKw) project->SetPower_Kw_Selected(*document.PowerInKw);
  if (document.CurrencyMode) session.Settings.CurrencyMode = *document.CurrencyMode;
  if (document.CustomCurrency) session.Settings.CustomCurrency = *document.CustomCurrency;
  if (document.MetricUnits) session.Settings.MetricUnits = *document.MetricUnits;
  const int count = static_cast<int>(document.Systems.size());
  for (int index = 1; index <= count; ++index) {
    bool cloned = false;
    if (TEnergySystem* target = project->SystemAnalysis(index))
      target->Clone(cloned, document.Systems[static_cast<std::size_t>(index - 1)].get());
  }

  TProgramSettings& setup = ProgramSettings();
  setup.Custom1TitleText = document.Custom1Title.value_or(session.Settings.Custom1Title);
  setup.Custom2TitleText = document.Custom2Title.value_or(session.Settings.Custom2Title);
  if (document.Custom1Selected) setup.Custom1Check = *document.Custom1Selected;
  if (document.Custom2Selected) setup.Custom2Check = *document.Custom2Selected;
  if (document.Co2Source) setup.Co2SourceChoice = *document.Co2Source;
  if (document.Co2Title) setup.CfpTitleText = *document.Co2Title;
  for (int i = 0; i < 4; ++i)
    if (const auto& factor = document.Co2Factors[static_cast<std::size_t>(i)])
      setup.FactorField(SlotCarbonFactor + i)
          ->SetText(Format_Slot_Value(SlotCarbonFactor + i, false, *factor));
  setup.PowerKwChecked = project->Power_Kw_Selected();
  setup.ShowMetricUnits(session.Settings.MetricUnits);
  setup.CurrencyChoice = session.Settings.CurrencyMode;
  setup.CustomCurrencyText = session.Settings.CustomCurrency;
  session.ProjectSettingsInForce = true;
  setup.Save_Opt();
  ProjectLifeCycleInputs() = document.LifeCycle;

  session.SetSystemCount(count);
  bool success = false;
  TProjectAnalysisSettings settings;
  TProjectAnalysis::Clear(success, settings);
  for (int index = 1; success && index <= count; ++index) {
    settings.SystemIndex = index;
    project->Initialize(success, settings);
  }
  if (!success) {
    session.SetSystemCount(0);
    return false;
  }
  return true;
}
