#pragma once
// Binding of the parameter slots to the edit fields of the project wizard and of
// Program Setup. A binding fault is a programming error: it is reported through
// ReportProgramError with the routine's message and the slot number.

#include "PrmEditField.h"
#include "PrmTable.h"

// Form selectors of New_Prm.
inline constexpr int PrmFormNone = 0;
inline constexpr int PrmFormWizard = 1;
inline constexpr int PrmFormProgramSetup = 2;

// The forms that New_Prm searches; either may be null, and a slot of a missing form is
// filled but left without an edit field (so the command-line program has working slots).
void SetPrmForms(TPrmEditForm* wizard, TPrmEditForm* programSetup);

// Fills slot `slot` from PrmDefaults and binds it to the edit `editName` of form `form`
// ("A1" + two-digit slot number on the wizard when empty). False after a reported fault.
bool New_Prm(int slot, int form, const QString& editName = {});
// Binds the ten slots of one curve on Program Setup: names from `pattern` ("DE%d") with
// the flow percent `firstFlow`, `firstFlow + flowStep`, ...
bool New_Prm_Efficiency(TVarg5EfficiencyType type, const QString& pattern, int firstFlow, int flowStep);
// Binds one duty-cycle column (first slot 16 or 26) of application row 1..3 on the wizard.
bool New_Prm_Flow(int application, int firstIndex);
// The whole binding sequence over the given forms, then every bound wizard and setup
// edit gets its slot number as its tag. Called at start-up with no forms and again when
// the wizard is created.
void Bind_Prm_Edits(TPrmEditForm* wizard, TPrmEditForm* programSetup);

// The first slot of a curve block (42, 52, 62, 72, 82); 0 for a type without block.
int Prm_Curve_First_Slot(TVarg5EfficiencyType type);
