#pragma once
// One entry to every file format the report can be written to, with the file filter
// and extension of each, for the save dialog and for choosing a format by file name.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportImageExport.h"
#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"
#include "report/engine/ReportRtfExport.h"

#include <optional>

enum class TReportExportFormat { Pdf, Rtf, Html, Gif, Bmp, Jpeg, Tiff };

struct TReportExportOptions {
  TReportImageOptions Image;
  TReportRtfOptions Rtf;
};

// "pdf", "rtf", "html", "gif", "bmp", "jpg", "tif".
QString ReportExportExtension(TReportExportFormat format);
// A save-dialog filter in the program's "Text|*.ext" form, e.g. "PDF File (*.pdf)|*.pdf".
QString ReportExportFilter(TReportExportFormat format);
// The format a file name's extension asks for (.pdf .rtf .htm .html .gif .bmp .jpg
// .jpeg .tif .tiff, any case); none for other names.
std::optional<TReportExportFormat> ReportExportFormatOfFileName(const QString& fileName);
const std::vector<TReportExportFormat>& ReportExportFormats();
// The status line that tells where an exported report went: "Report exported to <file>".
QString ReportWrittenText(const QString& fileName);

TReportResult ExportReport(const TPreparedReport& report, TReportExportFormat format, const QString& fileName,
                           const TReportExportOptions& options = {}, const TReportProgress& progress = {});
// Prepares the report with `prepare` and writes it: PDF, RTF and pictures while later pages
// are still prepared (PrepareAndWriteReport), HTML once all pages exist.
TReportResult PrepareAndExportReport(const TReportStreamingPrepare& prepare, TReportExportFormat format,
                                     const QString& fileName, const TReportExportOptions& options = {},
                                     const TReportProgress& progress = {});
