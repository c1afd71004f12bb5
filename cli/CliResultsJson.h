#pragma once
// The JSON of `wattlore-cli results`: the project's settings and totals, and per system
// its inputs, its cached results and the texts of its result labels.

#include <QJsonObject>
#include <QString>

class TProjectResultRun;
class TResultTexts;

// The project part (settings, systemOrder, totals) of the project in memory.
QJsonObject ProjectResultsJson();
// One system: runs the result routine for it, then reads inputs, values and label texts.
QJsonObject SystemResultsJson(TProjectResultRun& run, int systemIndex);
// One system's inputs, values and life cycle with the label texts given.
QJsonObject SystemResultsJson(int systemIndex, const QJsonObject& labels);
// The label member: the text of every result slot under the name of its first label, and
// the colour word ("red", "blue") of the two payback texts.
QJsonObject ResultLabelsJson(const TResultTexts& texts);
