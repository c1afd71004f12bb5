// The one project object of the program and the two scratch system records, created by the
// start-up set-up.
#pragma once

class TProjectAnalysis;
class TEnergySystem;

// nullptr before SetupEnergyModel and after ReleaseEnergyModel.
TProjectAnalysis* ProjectAnalysis();
// Scratch record of the system editor.
TEnergySystem* EditSystem();
// Scratch record of the project-file reader.
TEnergySystem* ReadSystem();

// Start-up set-up (after SetupNumberSeparators): creates EditSystem, the project object and
// ReadSystem, gives all 250 systems the defaults of a new system and writes the project's
// initial settings (CO2 source 0, Cfp_Lbs 1.0, bcmCorvane, curve 7 of every application 1.0,
// Kva_Conversion 0.98, CumulativePayback true, power in HP, one-time incentive). Replaces any earlier set-up.
void SetupEnergyModel(bool& Success);
// Releases the three objects (tests use it to start afresh).
void ReleaseEnergyModel();
