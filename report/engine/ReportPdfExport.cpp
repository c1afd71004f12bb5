#include "report/engine/ReportPdfExport.h"

#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportPagePainter.h"

#include "files/SafeFileWrite.h"

#include <QCoreApplication>
#include <QPdfWriter>

TReportResult TReportPdfOutput::Open(const QString& title, int expectedPages) {
  m_creator = QCoreApplication::applicationName();
  return TReportFileOutput::Open(title, expectedPages);
}

TReportResult TReportPdfOutput::Write(TReportPageSource& pages) {
  TReportResult result = TReportResult::Ok();
  QPdfWriter writer(&File());
  writer.setResolution(1200);
  writer.setTitle(Title());
  writer.setCreator(m_creator);
  TReportSheetPainter sheets(writer);
  while (result.IsOk()) {
    const std::optional<TPreparedPage> page = pages.Take();
    if (!page) break;
    result = sheets.Paint(*page);
    if (result.IsOk()) pages.Written();
  }
  if (result.IsOk()) result = sheets.End();
  // The PDF writer does not check its writes: the file remembers a failed one (Commit).
  return result;
}

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress) {
  TReportPdfOutput output(fileName);
  return WriteReportPages(report, output, progress);
}
