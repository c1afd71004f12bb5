#pragma once
// Work files of the energy report: the program's private temporary folder (owner-only
// rights) with the chart pictures and the e-mail attachment.

#include <QString>

// The private temporary folder without a trailing separator, created on first use with
// owner-only rights; "" when it cannot be made safely (an existing folder of another
// owner, a link, wider rights that cannot be narrowed).
QString ReportTempFolder();
// The picture file of chart picture `Number` (1..7): "<folder>/001ZELK.svg" ...
QString ChartPictureFile(int Number);
