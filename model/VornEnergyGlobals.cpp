/*
 * Owns the program-wide energy model: an edit system, a read system and the project analysis, kept
 * in one function-local static and handed out as raw pointers. SetupEnergyModel releases any
 * earlier model and creates all three. It writes the project's starting settings only when every
 * creation succeeded. The accessors return null before setup and after ReleaseEnergyModel, and
 * pointers taken earlier stop pointing at live objects once either of those runs.
 */
#include "VornEnergyGlobals.h"

#include <memory>

#include "VornEnergyHelper.h"
#include "VornEnergyProjectAnalysis.h"
#include "VornEnergySystem.h"

namespace {

struct TEnergyModel {
  std::unique_ptr<TVornEnergySystem> EditSystem;
  std::unique_ptr<TVornEnergyProjectAnalysis> ProjectAnalysis;
  std::unique_ptr<TVornEnergySystem> ReadSystem;
};

TEnergyModel& Model() {
  static TEnergyModel Instance;
  return Instance;
}

// The system is returned even when Create fails; only Success tells the caller.
std::unique_ptr<TVornEnergySystem> CreateScratchSystem(bool& Success) {
  auto System = std::make_unique<TVornEnergySystem>();
  System->Create(Success);
  return System;
}

void WriteInitialSettings(TVornEnergyProjectAnalysis& Project) {
  // Every slot up to VornMaximumSystems is reset, not only the ones a project counts.
  for (std::int32_t System = 1; System <= VornMaximumSystems; ++System)
    ResetSystemToDefaults(Project.SystemAnalysis(System));
  Project.SetCarbon_Foot_Print_Selection(0);
  Project.SetCfp_Lbs(1.0);
  Project.SetCompatibilityMode(bcmCorvane);
  for (std::int32_t Application = 1; Application <= VornApplicationCount; ++Application)
    for (std::int32_t Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
      Project.SetEfficiency(Application, 7, Point, 1.0);
  Project.SetKva_Conversion(0.98);
  Project.SetL3s(true);
  Project.SetPower_Kw_Selected(false);
  Project.SetUtility_IncentiveRebateInterval(1);
}

}  // namespace

TVornEnergyProjectAnalysis* ProjectAnalysis() { return Model().ProjectAnalysis.get(); }
TVornEnergySystem* EditSystem() { return Model().EditSystem.get(); }
TVornEnergySystem* ReadSystem() { return Model().ReadSystem.get(); }

void SetupEnergyModel(bool& Success) {
  ReleaseEnergyModel();
  TEnergyModel& Instance = Model();
  bool EditCreated = false;
  bool ProjectCreated = false;
  bool ReadCreated = false;
  Instance.EditSystem = CreateScratchSystem(EditCreated);
  Instance.ProjectAnalysis = std::make_unique<TVornEnergyProjectAnalysis>();
  Instance.ProjectAnalysis->Create(ProjectCreated);
  Instance.ReadSystem = CreateScratchSystem(ReadCreated);
  Success = EditCreated && ProjectCreated && ReadCreated;
  if (Success) WriteInitialSettings(*Instance.ProjectAnalysis);
}

void ReleaseEnergyModel() {
  TEnergyModel& Instance = Model();
  // Released in the reverse order of creation.
  Instance.ReadSystem.reset();
  Instance.ProjectAnalysis.reset();
  Instance.EditSystem.reset();
}
