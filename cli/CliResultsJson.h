#pragma once
// The JSON of `wattlore-cli results`: the project's settings and totals, and per system
// its inputs, its cached results and the texts of its result labels.

#include <QJsonObject>
#include <QString>

class TProjectWizard;

// The project part (settings, systemOrder, totals).
QJsonObject ProjectResultsJson(TProjectWizard& wizard);
// One system: runs the result routine for it, then reads inputs, values and labels.
QJsonObject SystemResultsJson(TProjectWizard& wizard, int systemIndex);
