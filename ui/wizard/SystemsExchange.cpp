#include "ui/wizard/SystemsExchange.h"

#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/ProjectWizard.h"

#include "data/ProjectSession.h"
#include "data/ProjectSystemsImport.h"
#include "data/Slot.h"
#include "data/SlotTable.h"
#include "model/EnergyGlobals.h"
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

namespace {

// The project after an import as the wizard shows it: the rate the file gave a project
// without systems in Step 2, the systems in the tree.
int ShowImportedSystems(TProjectWizard& wizard, const TSystemImport& import, bool hadSystems, int added) {
  if (added == 0) return 0;
  if (import.Rate && !hadSystems) ShowSlotValue(SlotUtilityRate, SlotValue(SlotUtilityRate));
  wizard.SystemsTree().BuildSystemsTree();
  wizard.Update_System_Counter();
  return added;
}

}  // namespace

int AddImportedSystems(TProjectWizard& wizard, const TSystemImport& import) {
  const bool hadSystems = ProjectSession().SystemCount() > 0;
  return ShowImportedSystems(wizard, import, hadSystems, AddImportedSystemsToProject(import));
}

int ReplaceWithImportedSystems(TProjectWizard& wizard, const TSystemImport& import) {
  return ShowImportedSystems(wizard, import, false, ReplaceProjectSystems(import));
}

TSystemsTable ProjectSystemsTable(TProjectWizard& wizard) {
  wizard.PrepareCalculation();
  wizard.RebuildSystemOrder();
  return ProjectSystemsTable();
}
