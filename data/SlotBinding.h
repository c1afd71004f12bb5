#pragma once
// Binding of the parameter slots to the edit fields of the project wizard and of
// Program Setup. A binding fault is a programming error: it is reported through
// ReportProgramError with the routine's message and the slot number.

#include "data/SlotEditField.h"
#include "data/SlotTable.h"

// Form selectors of New_Slot.
inline constexpr int SlotFormNone = 0;
inline constexpr int SlotFormWizard = 1;
inline constexpr int SlotFormProgramSetup = 2;

// The forms that New_Slot searches; either may be null, and a slot of a missing form is
// filled but left without an edit field (so the command-line program has working slots).
void SetSlotForms(TSlotEditForm* wizard, TSlotEditForm* programSetup);

// Fills slot `slot` from SlotDefaults and binds it to the edit `editName` of form `form`
// ("A1" + two-digit slot number on the wizard when empty). False after a reported fault.
bool New_Slot(int slot, int form, const QString& editName = {});
// Binds the ten slots of one curve on Program Setup: names from `pattern` ("DE%d") with
// the flow percent `firstFlow`, `firstFlow + flowStep`, ...
bool New_Slot_Efficiency(TVarg5EfficiencyType type, const QString& pattern, int firstFlow, int flowStep);
// Binds one duty-cycle column (first slot SlotFlowTimeFirst or SlotFlowPercentFirst) of
// application row 1..3 on the wizard.
bool New_Slot_Flow(int application, int firstIndex);
// The whole binding sequence over the given forms, then every bound wizard and setup
// edit gets its slot number as its tag. Called at start-up with no forms and again when
// the wizard is created.
void Bind_Slot_Edits(TSlotEditForm* wizard, TSlotEditForm* programSetup);

// The first slot of a curve block (SlotOutletDamperCurveFirst, ...); 0 for a type without block.
int Slot_Curve_First_Slot(TVarg5EfficiencyType type);
