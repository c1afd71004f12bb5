/*
 * Prints prepared pages on a printer the caller supplies. PrintReport sets full-page coordinates,
 * names the job after the report title unless a name is already set, turns a page range chosen in
 * the dialog into zero-based indexes and leaves the painting to PaintReportPages.
 * PrintReportWithDialog clears the range and shows the seam's printer dialog first.
 */
#include "report/engine/ReportPrint.h"

#include "report/engine/ReportPagePainter.h"
#include "seam/DialogSeam.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

TReportResult PrintReport(const TPreparedReport& report, QPrinter& printer, const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  printer.setFullPage(true);
  if (printer.docName().isEmpty()) printer.setDocName(report.Title);
  int first = 0;
  int last = report.PageCount() - 1;
  // Dialog pages count from 1, so a range of 2 to 4 paints indexes 1 to 3. A toPage of 0 keeps the
  // last page.
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    first = printer.fromPage() - 1;
    last = printer.toPage() > 0 ? printer.toPage() - 1 : last;
  }
  const TReportResult result = PaintReportPages(report, printer, first, last, progress, u"Printing"_s);
  // When painting was cancelled, the job is aborted so the pages already sent are not printed.
  if (result.IsCancelled()) printer.abort();
  return result;
}

TReportResult PrintReportWithDialog(const TPreparedReport& report, QPrinter& printer,
                                    const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  printer.setFromTo(0, 0);
  if (!Dialogs().ExecPrintDialog(printer)) return TReportResult::Cancelled();
  return PrintReport(report, printer, progress);
}
