#include "report/engine/ReportPdfExport.h"

#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportPagePainter.h"

#include "files/SafeFileWrite.h"

#include <QCoreApplication>
#include <QPdfWriter>

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Qt's PDF writer compresses every page through two buffers of 16 MB that it frees at the
// end of the page. glibc gives the freed top of the writing thread's heap back to the
// system each time, and the next page takes it again, with transparent huge pages zeroed
// 2 MB at a time: a third of the processor time of a long PDF. Blocks up to 32 MB are
// therefore taken from the heap, and up to 64 MB of its free top is kept for reuse. Only
// memory once used is kept; the peak is the same.
void KeepPageBuffersInTheHeap() {
#ifdef __GLIBC__
  static std::once_flag once;
  std::call_once(once, [] {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
  });
#endif
}

}  // namespace

TReportResult TReportPdfOutput::Open(const QString& title, int expectedPages) {
  KeepPageBuffersInTheHeap();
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
