// Step 4's "Fleet" view of a multi-system project; a system double-clicked there opens in
// the system editor as "Edit/View System" opens the selected one.
#include "ui/wizard/ProjectWizard.h"

#include "ui/common/ModalForms.h"
#include "ui/fleet/FleetDialog.h"
#include "ui/tree/SystemsTree.h"

void TProjectWizard::ShowFleet() {
  TFleetDialog fleet(this);
  ExecModal(fleet);
  const int system = fleet.ChosenSystem();
  if (system <= 0) return;
  SystemsTree().SelectSystemNode(system);
  EditSystemFromEstimation();
}
