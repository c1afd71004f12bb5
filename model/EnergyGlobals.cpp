#include "model/EnergyGlobals.h"

#include <memory>

#include "model/EnergyHelper.h"
#include "model/EnergySystem.h"
#include "model/ProjectAnalysis.h"

namespace {

struct TEnergyModel {
  std::unique_ptr<TEnergySystem> EditSystem;
  std::unique_ptr<TProjectAnalysis> ProjectAnalysis;
  std::unique_ptr<TEnergySystem> ReadSystem;
};

TEnergyModel& Model() {
  static TEnergyModel Instance;
  return Instance;
}

std::unique_ptr<TEnergySystem> CreateScratchSystem(bool& Success) {
  auto System = std::make_unique<TEnergySystem>();
  System->Create(Success);
  return System;
}

void WriteInitialSettings(TProjectAnalysis& Project) {
  for (std::int32_t System = 1; System <= MaximumSystems; ++System)
    ResetSystemToDefaults(Project.SystemAnalysis(System));
  Project.SetCarbon_Foot_Print_Selection(0);
  Project.SetCfp_Lbs(1.0);
  Project.SetCompatibilityMode(bcmCorvane);
  for (std::int32_t Application = 1; Application <= ApplicationCount; ++Application)
    for (std::int32_t Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point)
      Project.SetEfficiency(Application, 7, Point, 1.0);
  Project.SetKva_Conversion(0.98);
  Project.SetCumulativePayback(true);
  Project.SetPower_Kw_Selected(false);
  Project.SetUtility_IncentiveRebateInterval(1);
}

}  // namespace

TProjectAnalysis* ProjectAnalysis() {
  return Model().ProjectAnalysis.get();
}
TEnergySystem* EditSystem() {
  return Model().EditSystem.get();
}
TEnergySystem* ReadSystem() {
  return Model().ReadSystem.get();
}

void SetupEnergyModel(bool& Success) {
  ReleaseEnergyModel();
  TEnergyModel& Instance = Model();
  bool EditCreated = false;
  bool ProjectCreated = false;
  bool ReadCreated = false;
  Instance.EditSystem = CreateScratchSystem(EditCreated);
  Instance.ProjectAnalysis = std::make_unique<TProjectAnalysis>();
  Instance.ProjectAnalysis->Create(ProjectCreated);
  Instance.ReadSystem = CreateScratchSystem(ReadCreated);
  Success = EditCreated && ProjectCreated && ReadCreated;
  if (Success) WriteInitialSettings(*Instance.ProjectAnalysis);
}

void ReleaseEnergyModel() {
  TEnergyModel& Instance = Model();
  Instance.ReadSystem.reset();
  Instance.ProjectAnalysis.reset();
  Instance.EditSystem.reset();
}
