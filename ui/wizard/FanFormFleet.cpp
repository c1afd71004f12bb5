// Step 4's "Fleet" view of a multi-system project; a system double-clicked there opens in
// the system editor as "Edit/View System" opens the selected one.
#include "FanForm.h"

#include "SystemsTree.h"
#include "common/ModalForms.h"
#include "fleet/FleetDialog.h"

void TFanForm::ShowFleet() {
  TFleetDialog fleet(this);
  ExecModal(fleet);
  const int system = fleet.ChosenSystem();
  if (system <= 0) return;
  m_Tree->SelectSystemNode(system);
  BitBtn13Click();
}
