#pragma once
// The life-cycle verdict of every system in the Step 3 overview of a multi-system project: a
// second column of the systems tree names each system's verdict, the project item's hint and
// the navigation tab count the systems per verdict, and the main system data name the
// selected system's verdict.

#include <QString>

class QTreeWidget;

// "Replace now", ... for system 1..SystemCount; empty for any other index.
QString SystemVerdictText(int systemIndex);
// "Replace now: 1, Replace at failure: 2, Rewind at failure: 0".
QString ProjectVerdictCountsText();
// Writes the verdict of each system into column 1 of its item (coloured by verdict) and the
// counts into the project item's hint.
void MarkVerdictsInTree(QTreeWidget& tree);
