#include "report/engine/ReportPdfExport.h"

#include "report/engine/ReportPdfStream.h"

using namespace Qt::StringLiterals;

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  TReportPdfStream stream(fileName);
  stream.Begin(report.Title, report.PageCount());
  for (const TPreparedPage& page : report.Pages) {
    if (!stream.ReportWritten(progress)) return TReportResult::Cancelled();
    stream.AddPage(page);
  }
  return stream.Finish(progress);
}
