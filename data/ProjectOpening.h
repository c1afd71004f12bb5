#pragma once
// Opening a project file without a window. The reader brings the file into the project in
// memory; showing it then settles a few values, as the desktop program's steps take them
// over from the customer record and store the single system back: the command line opens
// a project so, and computes exactly what the desktop program shows for the same file.

#include <QString>

// Whether the systems tree lists systems of this application type (this edition: motors, 0).
bool IsListedApplicationType(int applicationType);

// Reads `fileName` in check and then in load mode with the stored settings in force and
// settles the opened project (SettleOpenedProject). The reader's messages go through the
// dialog seam. False when the file fails; the stored settings are in force again then.
bool OpenProjectFile(const QString& fileName);

// What showing an opened project changes in it:
// - the utility values of Step 2 (rates, demand charge and rebate, the incentive) are the
//   customer record's, and every system of a multi-system project takes them over;
// - the one system of a single-system project is stored back as the system editor stores
//   it (whole prices and counts, the rewind loss to its decimals, the kinds this edition
//   offers), and Step 2 shows its utility values;
// - the system order is the systems tree's, the current system the last one.
void SettleOpenedProject();
