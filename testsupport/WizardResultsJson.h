#pragma once
// What the wizard shows, in the shape of `wattlore-cli results`: the tests compare the
// desktop program's labels with the command line's texts, and read what an edit changed.

#include <QJsonObject>

class TProjectWizard;

// The project part after the wizard rebuilt the system order from its tree; the name is
// the Step 1 field's.
QJsonObject WizardProjectResultsJson(TProjectWizard& wizard);
// One system after the wizard ran its result routine for it; the labels are the texts and
// colours of the wizard's own result labels.
QJsonObject WizardSystemResultsJson(TProjectWizard& wizard, int systemIndex);
