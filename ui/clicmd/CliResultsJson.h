#pragma once
// The JSON of `wattlore-cli results`: the project's settings and totals, and per system
// its inputs, its cached results and the texts of its result labels.

#include <QJsonObject>
#include <QString>

class TFanForm;

// The project part (settings, systemOrder, totals).
QJsonObject ProjectResultsJson(TFanForm& wizard);
// One system: runs the result routine for it, then reads inputs, values and labels.
QJsonObject SystemResultsJson(TFanForm& wizard, int systemIndex);
