#include "ui/wizard/SystemsExchange.h"

#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProjectSession.h"
#include "data/Slot.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "report/results/ProjectResultRun.h"

#include <array>

namespace {
// The Step 2 fields of the project, which emptying the editor must leave as they are.
constexpr int ProjectSlots[] = {SlotUtilityRate, SlotAlternateRate, SlotDemandCharge, SlotUtilityRebate,
                                SlotDemandRebate};

// The editor emptied as for a new project and stored into a free place of the project: the
// inputs of a new system. The project's own values (Step 2, its rebate, the modified flag) and
// the slots' values stay as they were.
void StoreNewSystemInputs(TProjectWizard& wizard, TProjectAnalysis& project, TEnergySystem& newSystem) {
  std::array<float, SlotTableSize> savedSlots{};
  for (int slot = SlotFirst; slot <= SlotLast; ++slot)
    savedSlots[static_cast<std::size_t>(slot)] = SlotValue(slot);
  const float rebate = project.Utility_Rebate();
  const std::uint16_t interval = project.Utility_IncentiveRebateInterval();
  const bool modified = ProjectSession().IsModified();

  wizard.Editor().ResetToDefaults();
  wizard.Editor().Update_Record_System(ProjectSession().SystemCount() + 1);
  bool ok = false;
  newSystem.Clone(ok, EditSystem());

  for (int slot = SlotFirst; slot <= SlotLast; ++slot)
    SetSlotValue(slot, false, savedSlots[static_cast<std::size_t>(slot)]);
  for (const int slot : ProjectSlots) ShowSlotValue(slot, savedSlots[static_cast<std::size_t>(slot)]);
  project.SetUtility_Rebate(rebate);
  project.SetUtility_IncentiveRebateInterval(interval);
  ProjectSession().SetModified(modified);
  newSystem.SetUtility_Rate(savedSlots[SlotUtilityRate]);
  newSystem.SetAlternate_Rate(savedSlots[SlotAlternateRate]);
  newSystem.SetDemand_Charge(savedSlots[SlotDemandCharge]);
  newSystem.SetDemand_Rebate(savedSlots[SlotDemandRebate]);
}

}  // namespace

TSystemImportContext SystemImportContext(TProjectWizard& wizard, TEnergySystem& newSystem) {
  TSystemImportContext context;
  TProjectAnalysis* project = ProjectAnalysis();
  context.Capacity = MaxSystemCount - ProjectSession().SystemCount();
  context.PowerInKw = project != nullptr && project->Power_Kw_Selected();
  context.CurrencySymbol = ProjectSession().Settings.CurrencySymbol;
  if (ProjectSession().SystemCount() > 0) context.ProjectRate = SlotValue(SlotUtilityRate);
  bool ok = false;
  newSystem.Create(ok);
  if (ProjectSession().SystemCount() < MaxSystemCount && project != nullptr)
    StoreNewSystemInputs(wizard, *project, newSystem);
  context.NewSystem = &newSystem;
  return context;
}

int AddImportedSystems(TProjectWizard& wizard, const TSystemImport& import) {
  TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr) return 0;
  if (import.Rate && ProjectSession().SystemCount() == 0) SetSlotValue(SlotUtilityRate, true, *import.Rate);
  int added = 0;
  for (const auto& system : import.Systems) {
    if (ProjectSession().SystemCount() >= MaxSystemCount) break;
    const int index = ProjectSession().SystemCount() + 1;
    ProjectSession().SetSystemCount(index);
    bool cloned = false;
    project->SystemAnalysis(index)->Clone(cloned, system.get());
    ++added;
  }
  if (added == 0) return 0;
  // The places taken may hold other settings than the project's: every system gets the
  // project's settings, and the totals are taken afresh.
  bool ok = false;
  project->InitializeAll(ok);
  ProjectSession().SetModified(true);
  wizard.SystemsTree().BuildSystemsTree();
  wizard.Update_System_Counter();
  return added;
}

int ReplaceWithImportedSystems(TProjectWizard& wizard, const TSystemImport& import) {
  TProjectAnalysis* project = ProjectAnalysis();
  if (project == nullptr || import.Systems.empty()) return 0;
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index)
    ResetSystemToDefaults(project->SystemAnalysis(index));
  ProjectSession().SetSystemCount(0);
  ProjectSession().CurrentSystem = -1;
  return AddImportedSystems(wizard, import);
}

TSystemsTable ProjectSystemsTable(TProjectWizard& wizard) {
  wizard.PrepareCalculation();
  wizard.RebuildSystemOrder();
  return ProjectSystemsTable();
}
