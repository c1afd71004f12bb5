#pragma once
// Work files of the energy report: the e-mail attachment in the program's private
// temporary folder (owner-only rights), the chart pictures in a folder of this running
// program inside it.

#include <QString>

// The private temporary folder without a trailing separator (the project session's TempFolder,
// see PrivateTemporaryFolder()); "" when none could be made.
QString ReportTempFolder();
// The folder of this program's chart pictures inside it, made on first use and removed when
// the program ends, also by SIGTERM, SIGINT or SIGHUP; "" when it cannot be made.
QString ChartPictureFolder();
// The picture file of chart picture `Number` (1..8): "<chart folder>/001ZELK.svg" ...
QString ChartPictureFile(int Number);
