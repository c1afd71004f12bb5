#pragma once
// Version numbers of the program as dotted whole numbers ("2.1.0.2"), compared part by
// part as numbers, so "2.10" is newer than "2.9" and "2.1" equals "2.1.0.0".

#include <QString>

// The version of this program, as it is shown and stored.
QString ProgramVersion();

// True when `version` is one to four dot-separated whole numbers of at most nine digits.
bool IsValidVersion(const QString& version);

// Negative when `a` is older than `b`, zero when equal, positive when newer. Missing
// trailing parts count as 0. Both must be valid versions.
int CompareVersions(const QString& a, const QString& b);
