#pragma once
// A report written on a thread of its own from pages handed to it one after another:
// the output grows while the caller still prepares later pages, and is ended when the
// caller finishes the stream. Only a finished output replaces its targets; a stream that
// goes unfinished leaves them as they were. The file format is the TReportPageOutput's.

#include "report/engine/ReportPageOutput.h"
#include "report/engine/ReportPageStream.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class TReportOutputStream final : public TReportPageStream, private TReportPageSource {
 public:
  // `output` must outlive the stream.
  explicit TReportOutputStream(TReportPageOutput& output);
  ~TReportOutputStream() override;
  TReportOutputStream(const TReportOutputStream&) = delete;
  TReportOutputStream& operator=(const TReportOutputStream&) = delete;

  void Begin(const QString& title, int expectedPages) override;
  // Queues the page; waits while the writer is several pages behind, so the queue stays short.
  void AddPage(TPreparedPage page) override;

  // True when the stream holds exactly `report`: begun for its title and page count and
  // given that many pages.
  bool Matches(const TPreparedReport& report) const;
  // Reports the pages written since the last call under "Exporting" (of the expected
  // count); false when the user cancelled.
  bool ReportWritten(const TReportProgress& progress);
  // Waits until every page is written, ends the output and puts it in place. Progress
  // counts the written pages; cancelling discards the output.
  TReportResult Finish(const TReportProgress& progress = {});
  // Stops the writer and discards the output.
  void Abandon();

 private:
  std::optional<TPreparedPage> Take() override;
  void Written() override;

  TReportPageOutput& m_output;
  bool m_begun = false;
  QString m_title;
  int m_expected = 0;
  int m_added = 0;
  int m_reported = -1;  // the last page count given to progress
  std::thread m_writer;
  std::mutex m_lock;
  std::condition_variable m_changed;
  std::deque<TPreparedPage> m_queue;  // guarded by m_lock, as are the members below
  int m_written = 0;
  bool m_closed = false;   // no more pages come
  bool m_discard = false;  // the output is not wanted
  bool m_done = false;     // the writer has stopped (no pages are taken any more)
  TReportResult m_result;  // the writer's: a failed page or an unopened output
};

// Writes a prepared report through `output`, page by page, with progress and cancelling
// between pages.
TReportResult WriteReportPages(const TPreparedReport& report, TReportPageOutput& output,
                               const TReportProgress& progress = {});

// Prepares a report with `prepare`, which hands its pages to the stream it is given as it
// builds them (or to none), and writes them through `output` while later ones are still
// prepared. Should the prepared report differ from the pages streamed (a page count told
// wrongly, or none told), the output is written again from the prepared report.
// `progress` hears of the writing left once preparation has ended.
using TReportStreamingPrepare =
    std::function<TReportResult(TPreparedReport& result, TReportPageStream* stream)>;
TReportResult PrepareAndWriteReport(const TReportStreamingPrepare& prepare, TReportPageOutput& output,
                                    const TReportProgress& progress = {});
