#pragma once
// Work files of the energy report: the e-mail attachment in the program's private
// temporary folder (owner-only rights). Chart pictures are kept in memory, not in files.

#include <QString>

// The private temporary folder without a trailing separator (the project session's TempFolder,
// see PrivateTemporaryFolder()); "" when none could be made.
QString ReportTempFolder();
