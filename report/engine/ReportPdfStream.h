#pragma once
// A PDF written on a thread of its own from pages handed to it one after another: the
// file grows while the caller still prepares later pages, and its fonts and trailer are
// written when the caller finishes it. Only a finished file replaces the target (written
// beside it, then renamed); a stream that goes unfinished leaves the target as it was.

#include "report/engine/ReportPageStream.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TSafeFileWrite;

class TReportPdfStream final : public TReportPageStream {
 public:
  explicit TReportPdfStream(QString fileName);
  ~TReportPdfStream() override;
  TReportPdfStream(const TReportPdfStream&) = delete;
  TReportPdfStream& operator=(const TReportPdfStream&) = delete;

  void Begin(const QString& title, int expectedPages) override;
  // Queues the page; waits while the writer is several pages behind, so the queue stays short.
  void AddPage(TPreparedPage page) override;

  // True when the stream holds exactly `report`: begun for its title and page count and
  // given that many pages.
  bool Matches(const TPreparedReport& report) const;
  // Reports the pages written since the last call under "Exporting" (of the expected
  // count); false when the user cancelled.
  bool ReportWritten(const TReportProgress& progress);
  // Waits until every page is written, finishes the file and puts it in place. Progress
  // counts the written pages; cancelling discards the file.
  TReportResult Finish(const TReportProgress& progress = {});
  // Stops the writer and discards the file.
  void Abandon();

 private:
  void Write(const QString& title, const QString& creator);
  bool TakePage(TPreparedPage& page);

  QString m_fileName;
  std::unique_ptr<TSafeFileWrite> m_file;  // opened by Begin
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
  bool m_discard = false;  // the file is not wanted
  bool m_done = false;     // the writer has stopped (no pages are taken any more)
  TReportResult m_result;  // the writer's: a failed page or an unopened file
};

// Prepares a report with `prepare`, which hands its pages to the stream it is given as it
// builds them, and writes them to `fileName` while later ones are still prepared. Should
// the prepared report differ from the pages streamed (a page count told wrongly, or none
// told), the PDF is written from the prepared report instead. `progress` hears of the
// writing left once preparation has ended.
using TReportStreamingPrepare =
    std::function<TReportResult(TPreparedReport& result, TReportPageStream* stream)>;
TReportResult PrepareAndExportPdf(const TReportStreamingPrepare& prepare, const QString& fileName,
                                  const TReportProgress& progress = {});
