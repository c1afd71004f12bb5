/*
 * Streams pages into a PDF on a thread of its own. Begin opens a temporary file and starts a
 * writer that paints queued pages with Qt's PDF writer at 1200 dpi, while AddPage queues at most
 * eight pages ahead. Finish closes the queue, reports progress while waiting, joins the writer and
 * renames the file into place. One mutex and condition variable guard the queue and the flags
 * shared with the writer. Abandon, also run by the destructor, stops the writer and removes the
 * file.
 */
#include "report/engine/ReportPdfStream.h"

#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportPdfExport.h"

#include "files/SafeFileWrite.h"

#include <QCoreApplication>
#include <QPdfWriter>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Pages queued ahead of the writer at most: enough to keep it busy, few enough to hold
// little memory when the pages come faster than they are written.
constexpr std::size_t QueuedPages = 8;

const QString PdfStage = u"Exporting"_s;

}  // namespace

TReportPdfStream::TReportPdfStream(QString fileName) : m_fileName(std::move(fileName)) {}

TReportPdfStream::~TReportPdfStream() {
  Abandon();
}

void TReportPdfStream::Begin(const QString& title, int expectedPages) {
  if (m_begun) return;
  m_begun = true;
  m_title = title;
  m_expected = expectedPages;
  m_file = std::make_unique<TSafeFileWrite>(m_fileName);
  // On an open failure no thread starts; m_done makes AddPage drop pages and Finish return this
  // error.
  if (!m_file->Open()) {
    m_result = TReportResult::FileFailed(m_fileName, m_file->ErrorText());
    m_done = true;
    return;
  }
  // Title and application name are captured by value, so the writer thread reads neither m_title
  // nor QCoreApplication.
  m_writer =
      std::thread([this, title, creator = QCoreApplication::applicationName()] { Write(title, creator); });
}

void TReportPdfStream::AddPage(TPreparedPage page) {
  ++m_added;
  std::unique_lock lock(m_lock);
  m_changed.wait(lock, [this] { return m_queue.size() < QueuedPages || m_done || !m_begun; });
  // Pages of a stream that was not begun, or whose writer stopped, go nowhere.
  if (m_done || !m_begun) return;
  m_queue.push_back(std::move(page));
  m_changed.notify_all();
}

bool TReportPdfStream::Matches(const TPreparedReport& report) const {
  return m_begun && m_expected == report.PageCount() && m_added == report.PageCount() &&
         m_title == report.Title;
}

bool TReportPdfStream::TakePage(TPreparedPage& page) {
  std::unique_lock lock(m_lock);
  m_changed.wait(lock, [this] { return !m_queue.empty() || m_closed || m_discard; });
  // Returns false after the last page once the queue is closed, and at once on discard, even with
  // pages left.
  if (m_discard || m_queue.empty()) return false;
  page = std::move(m_queue.front());
  m_queue.pop_front();
  m_changed.notify_all();
  return true;
}

void TReportPdfStream::Write(const QString& title, const QString& creator) {
  TReportResult result = TReportResult::Ok();
  {
    // The inner scope destroys the PDF writer and painter before the result is published, so the
    // writer is done with the file before m_done is set.
    QPdfWriter writer(m_file.get());
    writer.setResolution(1200);
    writer.setTitle(title);
    writer.setCreator(creator);
    TReportSheetPainter sheets(writer);
    TPreparedPage page;
    while (result.IsOk() && TakePage(page)) {
      result = sheets.Paint(page);
      const std::lock_guard lock(m_lock);
      // Only painted pages are counted, and the loop stops at the first failure; the notify wakes
      // Finish, which waits for m_written to pass m_reported.
      if (result.IsOk()) ++m_written;
      m_changed.notify_all();
    }
    if (result.IsOk()) result = sheets.End();
  }
  const std::lock_guard lock(m_lock);
  m_result = result;
  m_done = true;
  // Clearing frees pages that will never be painted and wakes AddPage, which then drops any
  // further pages.
  m_queue.clear();
  m_changed.notify_all();
}

bool TReportPdfStream::ReportWritten(const TReportProgress& progress) {
  int written = 0;
  {
    const std::lock_guard lock(m_lock);
    written = m_written;
  }
  // Each count from m_reported + 1 up to `written` is reported in turn, so none is skipped; a
  // cancel stops with m_reported at the count just reported.
  while (m_reported < written) {
    ++m_reported;
    if (!ReportContinue(progress, PdfStage, m_reported, m_expected)) return false;
  }
  return true;
}

TReportResult TReportPdfStream::Finish(const TReportProgress& progress) {
  if (!m_begun) return TReportResult::Failed(u"The report has no pages."_s);
  {
    const std::lock_guard lock(m_lock);
    m_closed = true;
    m_changed.notify_all();
  }
  for (bool done = false; !done;) {
    if (!ReportWritten(progress)) {
      Abandon();
      return TReportResult::Cancelled();
    }
    std::unique_lock lock(m_lock);
    // Each round waits at most 50 ms, so progress keeps flowing and a cancel is noticed while the
    // writer is slow.
    m_changed.wait_for(lock, std::chrono::milliseconds(50),
                       [this] { return m_done || m_written > m_reported; });
    done = m_done;
  }
  if (m_writer.joinable()) m_writer.join();
  // A last report after the join covers pages written after the final round.
  if (!ReportWritten(progress)) {
    Abandon();
    return TReportResult::Cancelled();
  }
  if (!m_result.IsOk()) {
    Abandon();
    return m_result;
  }
  // The PDF writer does not check its writes: the file remembers a failed one.
  if (!m_file->Commit()) return TReportResult::FileFailed(m_fileName, m_file->ErrorText());
  return TReportResult::Ok();
}

void TReportPdfStream::Abandon() {
  {
    const std::lock_guard lock(m_lock);
    m_discard = true;
    m_changed.notify_all();
  }
  if (m_writer.joinable()) m_writer.join();
  // Only a stream that began has a file to remove.
  if (m_file) m_file->Discard();
}

TReportResult PrepareAndExportPdf(const TReportStreamingPrepare& prepare, const QString& fileName,
                                  const TReportProgress& progress) {
  TReportPdfStream stream(fileName);
  TPreparedReport prepared;
  const TReportResult result = prepare(prepared, &stream);
  if (!result.IsOk()) return result;
  // A stream that matches is finished as written; any other is abandoned first, which stops its
  // writer and removes its temporary file before the prepared report is exported to the same file
  // name.
  if (stream.Matches(prepared)) return stream.Finish(progress);
  stream.Abandon();
  return ExportReportToPdf(prepared, fileName, progress);
}
