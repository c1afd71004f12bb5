/*
 * Runs a TReportPageOutput's Write on a thread of its own and feeds it pages through a short
 * queue, guarded together with the shared flags by one mutex and condition variable. The caller
 * calls Begin once, AddPage for each page, then Finish. Finish closes the queue, reports progress
 * while the writer drains it, joins the thread and commits. The writer takes pages through Take,
 * counts them through Written, and on exit stores its result and sets m_done so blocked callers
 * wake. Abandon, also run by the destructor, flags discard, joins and discards.
 */
#include "report/engine/ReportOutputStream.h"

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// Pages queued ahead of the writer at most: enough to keep it busy, few enough to hold
// little memory when the pages come faster than they are written.
constexpr std::size_t QueuedPages = 8;

const QString Stage = u"Exporting"_s;

}  // namespace

TReportOutputStream::TReportOutputStream(TReportPageOutput& output) : m_output(output) {}

TReportOutputStream::~TReportOutputStream() {
  Abandon();
}

void TReportOutputStream::Begin(const QString& title, int expectedPages) {
  // Only the first Begin counts, so the title and expected count stay those of the first call.
  if (m_begun) return;
  m_begun = true;
  m_title = title;
  m_expected = expectedPages;
  m_result = m_output.Open(title, expectedPages);
  // An output that fails to open marks the stream done without starting a thread: AddPage then
  // drops pages and Finish returns the open error.
  if (!m_result.IsOk()) {
    m_done = true;
    return;
  }
  m_writer = std::thread([this] {
    const TReportResult result = m_output.Write(*this);
    const std::lock_guard lock(m_lock);
    m_result = result;
    m_done = true;
    // Clearing frees pages that will never be taken, for example after a failed page, and wakes an
    // AddPage waiting for room.
    m_queue.clear();
    m_changed.notify_all();
  });
}

void TReportOutputStream::AddPage(TPreparedPage page) {
  // m_added counts dropped pages too, so Matches compares what the caller handed in, not what was
  // queued.
  ++m_added;
  std::unique_lock lock(m_lock);
  m_changed.wait(lock, [this] { return m_queue.size() < QueuedPages || m_done || !m_begun; });
  // Pages of a stream that was not begun, or whose writer stopped, go nowhere.
  if (m_done || !m_begun) return;
  m_queue.push_back(std::move(page));
  m_changed.notify_all();
}

bool TReportOutputStream::Matches(const TPreparedReport& report) const {
  return m_begun && m_expected == report.PageCount() && m_added == report.PageCount() &&
         m_title == report.Title;
}

std::optional<TPreparedPage> TReportOutputStream::Take() {
  std::unique_lock lock(m_lock);
  m_changed.wait(lock, [this] { return !m_queue.empty() || m_closed || m_discard; });
  // Once closed, an empty queue means the last page was taken; a discard returns nothing even with
  // pages still queued.
  if (m_discard || m_queue.empty()) return std::nullopt;
  std::optional<TPreparedPage> page(std::move(m_queue.front()));
  m_queue.pop_front();
  m_changed.notify_all();
  return page;
}

void TReportOutputStream::Written() {
  const std::lock_guard lock(m_lock);
  ++m_written;
  m_changed.notify_all();
}

bool TReportOutputStream::ReportWritten(const TReportProgress& progress) {
  int written = 0;
  {
    const std::lock_guard lock(m_lock);
    written = m_written;
  }
  // m_reported starts at -1, so the first call also reports 0 of the expected count: with 3 pages
  // written it reports 0, 1, 2, 3, and it stops at the first cancel.
  while (m_reported < written) {
    ++m_reported;
    if (!ReportContinue(progress, Stage, m_reported, m_expected)) return false;
  }
  return true;
}

TReportResult TReportOutputStream::Finish(const TReportProgress& progress) {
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
    // Each round waits at most 50 ms, so progress is reported and a cancel is noticed even when
    // the writer signals nothing.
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
  // Commit runs only once the writer has stopped, as TReportPageOutput requires.
  const TReportResult committed = m_output.Commit();
  if (!committed.IsOk()) Abandon();
  return committed;
}

void TReportOutputStream::Abandon() {
  {
    const std::lock_guard lock(m_lock);
    m_discard = true;
    m_changed.notify_all();
  }
  if (m_writer.joinable()) m_writer.join();
  // The output is discarded only when Begin ran, since Open was never called otherwise.
  if (m_begun) m_output.Discard();
}

TReportResult WriteReportPages(const TPreparedReport& report, TReportPageOutput& output,
                               const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  TReportOutputStream stream(output);
  stream.Begin(report.Title, report.PageCount());
  for (const TPreparedPage& page : report.Pages) {
    // Progress is checked before each page is queued; on cancel the stream's destructor abandons
    // the output.
    if (!stream.ReportWritten(progress)) return TReportResult::Cancelled();
    stream.AddPage(page);
  }
  return stream.Finish(progress);
}

TReportResult PrepareAndWriteReport(const TReportStreamingPrepare& prepare, TReportPageOutput& output,
                                    const TReportProgress& progress) {
  TPreparedReport prepared;
  {
    TReportOutputStream stream(output);
    const TReportResult result = prepare(prepared, &stream);
    if (!result.IsOk()) return result;
    // The streamed output is kept only when it holds exactly the prepared report; otherwise the
    // scope ends, the destructor discards it, and the report is written again from the prepared
    // pages.
    if (stream.Matches(prepared)) return stream.Finish(progress);
  }
  return WriteReportPages(prepared, output, progress);
}
