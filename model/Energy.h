// The energy model: system record, system analysis, project analysis and the one project object.
//
// Start-up, in this order:
//   SetupNumberSeparators(Decimal, Thousand);   // VornEnergyHelper.h, the system locale's pair
//   bool Success; SetupEnergyModel(Success);    // VornEnergyGlobals.h
// Then ProjectAnalysis() is the project, EditSystem() and ReadSystem() the scratch records.
// ProjectAnalysis()->SystemCount() is the number of systems in use; SystemAnalysis(1..250) the
// systems. Before showing a system's results, initialise it:
//   TProjectAnalysisSettings Settings; Settings.SystemIndex = Index;
//   ProjectAnalysis()->Initialize(Success, Settings);
// Every result is then read by name, FlowControlIndex first (3 = old motor, 1 = new motor).
#pragma once

#include "model/EnergyGlobals.h"
#include "model/EnergySystem.h"
#include "model/EnergyTypes.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"
