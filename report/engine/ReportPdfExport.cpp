#include "ReportPdfExport.h"

#include "ReportPagePainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) {
    return TReportResult::Failed(u"Cannot write "_s + QDir::toNativeSeparators(fileName) + u": "_s + file.errorString());
  }
  TReportResult result;
  {
    QPdfWriter writer(&file);
    writer.setResolution(1200);
    writer.setTitle(report.Title);
    writer.setCreator(QCoreApplication::applicationName());
    result = PaintReportPages(report, writer, 0, report.PageCount() - 1, progress, u"Exporting"_s);
  }
  if (!result.IsOk()) {
    file.cancelWriting();
    return result;
  }
  if (!file.commit()) {
    return TReportResult::Failed(u"Cannot write "_s + QDir::toNativeSeparators(fileName) + u": "_s + file.errorString());
  }
  return TReportResult::Ok();
}
