#pragma once
// A project file opened into a wizard that is never shown, as the tests of the wizard start:
// the reader in check and load mode, the customer record into the wizard, system 1 into the
// editor of a single-system project, the systems tree, and one step change
// (PrepareCalculation). The reader's messages go to stderr as wattlore-cli prints them.

#include <QString>

class TProjectWizard;

// False when the file fails.
bool OpenProjectIntoWizard(TProjectWizard& wizard, const QString& fileName);
