#pragma once
// The systems import and export on the project in the wizard: what the import needs to know
// about the project, adding the imported systems, and the systems table of the project. The
// main window and wattlore-cli share them.

#include "data/SystemsCsvImport.h"
#include "data/SystemsTable.h"

class TProjectWizard;

// The inputs of a new system (the editor's defaults; the project's Step 2 values stay), with
// the project's power unit, currency, electricity
// rate (for a project that has systems) and free places. `newSystem` receives the inputs and
// must outlive the import.
TSystemImportContext SystemImportContext(TProjectWizard& wizard, TEnergySystem& newSystem);

// Appends the imported systems to the project (as many as it can take), takes the file's
// electricity rate as the project's when it has none yet, and shows them in the systems tree.
// Returns the number of systems added.
int AddImportedSystems(TProjectWizard& wizard, const TSystemImport& import);
// The imported systems take the place of every system the project had; the file's electricity
// rate becomes the project's. Returns the number of systems the project holds now.
int ReplaceWithImportedSystems(TProjectWizard& wizard, const TSystemImport& import);

// The project's systems in the order of the systems tree, with the results of the settings in
// force (every system is calculated first).
TSystemsTable ProjectSystemsTable(TProjectWizard& wizard);
