#pragma once
// Writes prepared pages as one self-contained HTML file: each page a box of its paper
// size, every view positioned absolutely in mm, pictures embedded once as data URIs
// (in the style sheet, shared by every page that shows them), lines and rectangles as
// inline SVG. Every text is HTML-escaped.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

TReportResult ExportReportToHtml(const TPreparedReport& report, const QString& fileName,
                                 const TReportProgress& progress = {});

// The HTML document (used by the export and by tests).
QByteArray ReportToHtml(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled);
