#pragma once
// A plant's motor list into the project in memory: what the import needs to know about the
// project, the inputs of a new system, and adding the imported systems or putting them in
// place of the project's. The command line and the main window share these; the caller
// shows the changed project (SettleOpenedProject, the systems tree).

#include "data/SystemsCsvImport.h"

class TEnergySystem;

// The inputs of a new system: every input's default as the system editor shows it for a
// new system, the kinds this edition offers, and the project's Step 2 values (rates, demand
// charge and rebate, demand unit, utility name).
void SetNewSystemInputs(TEnergySystem& system);

// The project's power unit, currency, electricity rate (for a project that has systems) and
// free places, with the inputs of a new system. `newSystem` receives the inputs and must
// outlive the import.
TSystemImportContext ProjectImportContext(TEnergySystem& newSystem);

// Appends the imported systems to the project (as many as it can take) and takes the file's
// electricity rate as the project's when it has no systems yet. The number added.
int AddImportedSystemsToProject(const TSystemImport& import);
// The imported systems take the place of every system the project had. The number the
// project holds now.
int ReplaceProjectSystems(const TSystemImport& import);

// A new multi-system project as New Project starts it: the stored settings in force, no
// systems, and Step 2 showing the program's values.
void StartNewMultiSystemProject();
