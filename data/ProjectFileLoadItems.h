#pragma once
// The load and efficiency items of a system block (LDF, OEB, NEB, OEP, NEP, LSK).

#include <QStringList>

class TEnergySystem;

// The item lines of the values that differ from their defaults, in file order; none for a
// system at full load with nameplate efficiencies, so its block reads as it always has.
QStringList Load_Item_Lines(const TEnergySystem& System);
