#pragma once
// Writes prepared pages to a PDF file through Qt's PDF writer: text stays selectable
// with its fonts embedded, SVG pictures stay vector, each page on its own paper size.
// The file appears only when it is complete (written beside it, then renamed).

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

class QPdfWriter;

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress = {});
