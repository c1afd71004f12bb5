// The energy model: system record, system analysis, project analysis and the one project object.
#pragma once

#include "VornEnergyGlobals.h"
#include "VornEnergyProjectAnalysis.h"
#include "VornEnergySystem.h"
#include "VornEnergySystemAnalysis.h"
#include "VornEnergyTypes.h"
