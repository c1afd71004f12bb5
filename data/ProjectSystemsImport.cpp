/*
 * Bridges a motor-list import and the project session. ProjectImportContext tells the importer the
 * free places, power unit, currency and rate, and prepares a new system with the default inputs of
 * SetNewSystemInputs. The add and replace functions then put the imported systems into the model.
 * Adding stops at MaxSystemCount and re-initializes every system afterwards, while replacing
 * resets the existing systems first and then adds.
 */
#include "data/ProjectSystemsImport.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "data/SystemChoices.h"
#include "data/SystemSlotField.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"

namespace {

float DefaultOf(int slot) {
  return SlotTable[static_cast<std::size_t>(slot)].Default_Value;
}

}  // namespace

void SetNewSystemInputs(TEnergySystem& system) {
  const TCustomerInfo& customer = ProjectSession().Customer;
  system.SetApplication_Description({});
  // Motor power is left out here because its two units are set together below.
  for (const TSystemSlotField& field : SystemSlotFields())
    if (field.Slot != SlotMotorPower && field.Write)
      field.Write(system, RoundedForSlot(field.Slot, DefaultOf(field.Slot), field.Rounding));
  // The default power in the unit in force, and the other unit converted.
  const float power = DefaultOf(SlotMotorPower);
  const bool inKw = ProjectPowerKwSelected();
  system.SetMtr_Hp(0);
  // The default is taken in the unit in force and converted for the other: with kW selected it is
  // the kW value, and the HP value is its conversion.
  system.SetMtr_Hp(inKw ? static_cast<float>(KilowattsToHorsepower(power)) : power);
  system.SetMtr_Kw(inKw ? power : static_cast<float>(HorsepowerToKilowatts(power)));
  system.SetUtility_MotorPowerRebateInterval(1);
  system.SetUtility_MotorPowerRebatePer(0);
  system.SetHoursSelect(0);
  system.SetUtility_Name(customer.Utility_Name.toStdString());
  system.SetKw_Kva(customer.Kw_Kva == 0 ? 0 : 1);
  system.SetApplication_Type(0);
  system.SetFlow_Control(OldMotorFlowControl);
  system.SetFlow_IsAcrossTheLine(true);
  system.SetAutoSearchDrive(false);
  system.SetBypass_Required(0);
  system.SetCatalog_Number({});
  system.SetAutoSearchChanged(false);
  system.SetLoadAndEfficiency(TLoadAndEfficiency{});
  for (int point = 1; point <= SlotPointCount; ++point) {
    const auto count = [](int slot) {
      return static_cast<std::uint16_t>(RoundedForSlot(slot, DefaultOf(slot), TSlotRounding::Count));
    };
    system.SetFlow_Percent(point, count(SlotFlowPercentFirst + point - 1));
    system.SetFlow_Time(point, count(SlotFlowTimeFirst + point - 1));
    // The first point's caption is the first of its list; the others have none.
    system.SetFlow_PercentLabel(point, point == 1 ? "100%" : "");
    system.SetFlow_IsPeak(point, false);
  }
  // The project's Step 2 values.
  system.SetUtility_Rate(SlotValue(SlotUtilityRate));
  system.SetAlternate_Rate(SlotValue(SlotAlternateRate));
  system.SetDemand_Charge(SlotValue(SlotDemandCharge));
  system.SetDemand_Rebate(SlotValue(SlotDemandRebate));
}

TSystemImportContext ProjectImportContext(TEnergySystem& newSystem) {
  TSystemImportContext context;
  const TProjectAnalysis* project = ProjectAnalysis();
  // Free places: with 240 systems in the project the importer may take 10.
  context.Capacity = MaxSystemCount - ProjectSession().SystemCount();
  context.PowerInKw = project != nullptr && project->Power_Kw_Selected();
  context.CurrencySymbol = ProjectSession().Settings.CurrencySymbol;
  // An empty project offers no rate, so the importer may supply one.
  if (ProjectSession().SystemCount() > 0) context.ProjectRate = SlotValue(SlotUtilityRate);
  bool ok = false;
  newSystem.Create(ok);
  SetNewSystemInputs(newSystem);
  // The context keeps a pointer to newSystem, which is why newSystem must outlive the import.
  context.NewSystem = &newSystem;
  return context;
}

int AddImportedSystemsToProject(const TSystemImport& import) {
  TProjectAnalysis* project = ProjectAnalysis();
  TProjectSession& session = ProjectSession();
  if (project == nullptr) return 0;
  // The file's rate becomes the project's only while the project has no systems.
  if (import.Rate && session.SystemCount() == 0) {
    SetSlotValue(SlotUtilityRate, false, *import.Rate);
    session.Customer.Utility_Rate = *import.Rate;
  }
  int added = 0;
  for (const auto& system : import.Systems) {
    if (session.SystemCount() >= MaxSystemCount) break;
    const int index = session.SystemCount() + 1;
    // The count is raised before the clone so that place index belongs to the project when it is
    // filled; the clone's result flag is not checked, and every pass counts as added.
    session.SetSystemCount(index);
    bool cloned = false;
    project->SystemAnalysis(index)->Clone(cloned, system.get());
    ++added;
  }
  // With nothing added, the project and its modified mark stay as they were.
  if (added == 0) return 0;
  // The places taken may hold other settings than the project's: every system gets the
  // project's settings, and the totals are taken afresh.
  bool ok = false;
  project->InitializeAll(ok);
  session.SetModified(true);
  return added;
}

int ReplaceProjectSystems(const TSystemImport& import) {
  TProjectAnalysis* project = ProjectAnalysis();
  // An empty import returns 0 and keeps the project's systems.
  if (project == nullptr || import.Systems.empty()) return 0;
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index)
    ResetSystemToDefaults(project->SystemAnalysis(index));
  ProjectSession().SetSystemCount(0);
  ProjectSession().CurrentSystem = -1;
  // The count is 0 now, so a rate in the file is taken as the project's.
  return AddImportedSystemsToProject(import);
}

void StartNewMultiSystemProject() {
  // The stored settings are put in force first, so the slots copied below hold their values.
  ProgramSettings().Load_Opt2();
  TProjectSession& session = ProjectSession();
  session.StartNewProject(1, -1);
  // Step 2 of a new project shows the program's values.
  TCustomerInfo& customer = session.Customer;
  customer.Utility_Rate = SlotValue(SlotUtilityRate);
  customer.Alternate_Rate = SlotValue(SlotAlternateRate);
  customer.Demand_Charge = SlotValue(SlotDemandCharge);
  customer.Demand_Rebate = SlotValue(SlotDemandRebate);
  customer.Utility_Rebate = SlotValue(SlotUtilityRebate);
  customer.Utility_MotorPowerRebate = SlotValue(SlotMotorPowerRebate);
}
