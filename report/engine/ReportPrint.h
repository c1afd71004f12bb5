#pragma once
// Prints prepared pages on a printer the caller made (this code never creates one):
// full-page coordinates, each page on its own paper size, the page range chosen in the
// printer dialog honoured.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

class QPrinter;

TReportResult PrintReport(const TPreparedReport& report, QPrinter& printer,
                          const TReportProgress& progress = {});
// Shows the printer dialog of the dialog seam first; Cancelled when it is refused.
TReportResult PrintReportWithDialog(const TPreparedReport& report, QPrinter& printer,
                                    const TReportProgress& progress = {});
