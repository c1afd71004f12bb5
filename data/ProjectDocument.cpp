/*
 * Turns the project in memory into a document for writing, and a read document back into the
 * project in memory. Writing takes the customer record from the wizard fields and takes the
 * settings, factors and curves from the session and the slots. Applying puts the customer record
 * and the stated settings into force through Program Setup. It then clones the systems and sets up
 * each system's analysis.
 */
#include "data/ProjectDocument.h"

#include "data/ProgramSettings.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <algorithm>

namespace {

// A Step 2 field's display text as a number: 0 when it holds no number. A field that shows
// its slot's value gives that value whole, not rounded to the shown decimals.
float FieldValue(int slot, const QString& displayText) {
  // For example, a stored rate of 0.12345 shown as "0.123" is returned as 0.12345. Text that the
  // user has edited is parsed instead.
  if (displayText == FormatSlotCurrent(slot)) return SlotValue(slot);
  return static_cast<float>(DisplayTextToNumber(displayText, 0));
}

// SystemOrder when it names each system 1..SystemCount once; otherwise index order, so a
// stale order can neither drop nor repeat a system.
QList<std::int32_t> WritingOrder() {
  // The count is clamped to 0..MaxSystemCount, and a longer SystemOrder is cut to that length.
  const std::int32_t count = std::clamp(ProjectSession().SystemCount(), 0, MaxSystemCount);
  QList<std::int32_t> order = ProjectSession().SystemOrder.mid(0, count);
  QList<std::int32_t> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // For a count of 3, {2,3,1} sorts to {1,2,3} and is kept. {2,2,1} fails at the third entry, and
  // a list that is too short fails on its size; both fall back to {1,2,3}.
  bool valid = sorted.size() == count;
  for (std::int32_t i = 0; valid && i < count; ++i) valid = sorted[i] == i + 1;
  if (valid) return order;
  order.clear();
  for (std::int32_t i = 1; i <= count; ++i) order << i;
  return order;
}

}  // namespace

TProjectDocument ProjectDocumentInMemory(TProjectWizardFields& fields) {
  const TProjectSession& session = ProjectSession();
  const TProjectAnalysis* project = ProjectAnalysis();
  TProjectDocument document;
  TCustomerInfo& c = document.Customer;
  c = session.Customer;
  c.Project = fields.ProjectName();
  c.Contact = fields.ContactFor();
  c.Company = fields.CompanyFor();
  c.Title = fields.TitleFor();
  c.Address = fields.AddressFor();
  c.City = fields.CityFor();
  c.State = fields.StateFor();
  c.Zip = fields.ZipFor();
  c.Country = fields.CountryFor();
  c.Tel_Area = fields.AreaCodeFor();
  c.Tel_Num = fields.TelFor();
  c.Fax_Num = fields.FaxFor();
  c.E_Mail = fields.EmailFor();
  c.Utility_Name = fields.UtilityName();
  c.Utility_Rate = FieldValue(SlotUtilityRate, fields.UtilityRateText());
  c.Alternate_Rate = FieldValue(SlotAlternateRate, fields.AlternateRateText());
  c.Demand_Charge = FieldValue(SlotDemandCharge, fields.DemandChargeText());
  c.Utility_Rebate = FieldValue(SlotUtilityRebate, fields.UtilityRebateText());
  c.Kw_Kva = fields.KvaKwIndex();
  // A yearly incentive is stored as 0 and any other interval as 1.
  c.Utility_IncentiveRebateInterval = fields.IncentiveYearly() ? 0 : 1;

  // Without a project object, the power is written as HP and the CO2 source as 0.
  document.PowerInKw = project != nullptr && project->Power_Kw_Selected();
  document.CurrencyMode = session.Settings.CurrencyMode;
  document.CustomCurrency = session.Settings.CustomCurrency;
  document.MetricUnits = session.Settings.MetricUnits;
  document.Co2Source = project != nullptr ? project->Carbon_Foot_Print_Selection() : 0;
  document.Co2Title = session.Settings.CfpTitle;
  for (int i = 0; i < 4; ++i)
    document.Co2Factors[static_cast<std::size_t>(i)] = SlotValue(SlotCarbonFactor + i);
  document.DriveEfficiency = SlotValue(SlotDriveEfficiency);
  document.Custom1Selected = session.Settings.Custom1Selected;
  document.Custom2Selected = session.Settings.Custom2Selected;
  document.Custom1Title = session.Settings.Custom1Title;
  document.Custom2Title = session.Settings.Custom2Title;
  // The order must match Curves: outlet damper, inlet vane, throttling valve, custom 1, custom 2.
  const int firstSlots[] = {SlotOutletDamperCurveFirst, SlotInletVaneCurveFirst,
                            SlotThrottlingValveCurveFirst, SlotCustom1CurveFirst, SlotCustom2CurveFirst};
  for (std::size_t curve = 0; curve < document.Curves.size(); ++curve) {
    // Each curve is emplaced, so a written document always holds all five curves.
    std::array<double, 10>& points = document.Curves[curve].emplace();
    for (int point = 0; point < SlotPointCount; ++point)
      points[static_cast<std::size_t>(point)] = SlotValue(firstSlots[curve] + point);
  }
  document.LifeCycle = ProjectLifeCycleInputs();

  // This runs before WritingOrder, which takes the order from the session's SystemOrder.
  fields.RebuildSystemOrder();
  if (project != nullptr)
    for (const std::int32_t index : WritingOrder())
      if (const TEnergySystem* system = project->SystemAnalysis(index)) {
        // Each system is copied by Clone into a new object that the document owns.
        auto copy = std::make_unique<TEnergySystem>();
        bool ok = false;
        copy->Create(ok);
        copy->Clone(ok, system);
        document.Systems.push_back(std::move(copy));
      }
  return document;
}

bool ApplyProjectDocument(const TProjectDocument& document) {
  TProjectSession& session = ProjectSession();
  TProjectAnalysis* project = ProjectAnalysis();
  // Without a project object nothing is changed.
  if (project == nullptr) return false;
  session.Customer = document.Customer;
  project->SetUtility_Rebate(document.Customer.Utility_Rebate);
  // Any nonzero interval is treated as 1.
  project->SetUtility_IncentiveRebateInterval(document.Customer.Utility_IncentiveRebateInterval != 0 ? 1 : 0);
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
  // When the file states no title, the session's current title stays.
  setup.Custom1TitleText = document.Custom1Title.value_or(session.Settings.Custom1Title);
  setup.Custom2TitleText = document.Custom2Title.value_or(session.Settings.Custom2Title);
  if (document.Custom1Selected) setup.Custom1Check = *document.Custom1Selected;
  if (document.Custom2Selected) setup.Custom2Check = *document.Custom2Selected;
  if (document.Co2Source) setup.Co2SourceChoice = *document.Co2Source;
  if (document.Co2Title) setup.CfpTitleText = *document.Co2Title;
  // Only the factors the file states replace the field texts, formatted as their slots format
  // them.
  for (int i = 0; i < 4; ++i)
    if (const auto& factor = document.Co2Factors[static_cast<std::size_t>(i)])
      setup.FactorField(SlotCarbonFactor + i)->SetText(FormatSlotValue(SlotCarbonFactor + i, false, *factor));
  setup.PowerKwChecked = project->Power_Kw_Selected();
  // ShowMetricUnits is used rather than ChooseMetricUnits, so the factor texts just set are not
  // converted between pounds and kilograms.
  setup.ShowMetricUnits(session.Settings.MetricUnits);
  setup.CurrencyChoice = session.Settings.CurrencyMode;
  setup.CustomCurrencyText = session.Settings.CustomCurrency;
  // The flag must be set before Save_Opt runs.
  session.ProjectSettingsInForce = true;
  setup.Save_Opt();
  ProjectLifeCycleInputs() = document.LifeCycle;

  session.SetSystemCount(count);
  bool success = false;
  TProjectAnalysisSettings settings;
  // Clear prepares the settings and the success flag. Each system index is then initialized in
  // turn, and the loop stops at the first failure.
  TProjectAnalysis::Clear(success, settings);
  for (int index = 1; success && index <= count; ++index) {
    settings.SystemIndex = index;
    project->Initialize(success, settings);
  }
  if (!success) {
    // On failure the session's system count returns to 0, so the project counts no systems.
    session.SetSystemCount(0);
    return false;
  }
  return true;
}
