#include "report/engine/ReportPdfExport.h"

#include "report/engine/ReportPagePainter.h"

#include "files/SafeFileWrite.h"

#include <QCoreApplication>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  TSafeFileWrite file(fileName);
  if (!file.Open()) return TReportResult::FileFailed(fileName, file.ErrorText());
  TReportResult result;
  {
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setTitle(report.Title);
    writer.setCreator(QCoreApplication::applicationName());
    result = PaintReportPages(report, writer, 0, report.PageCount() - 1, progress, u"Exporting"_s);
  }
  if (!result.IsOk()) return result;
  // The PDF writer does not check its writes: the file remembers a failed one.
  if (!file.Commit()) return TReportResult::FileFailed(fileName, file.ErrorText());
  return TReportResult::Ok();
}
