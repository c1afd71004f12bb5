#pragma once
// A file format's side of writing a report page by page (see TReportOutputStream): the
// output is opened, then written on a thread of its own from pages that arrive one after
// another, then put in place or thrown away. An output can be opened again after it was
// put in place or thrown away, for a new run.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportResult.h"

#include <memory>
#include <optional>

// Where an output's writer gets its pages from.
class TReportPageSource {
 public:
  virtual ~TReportPageSource() = default;
  // The next page; waits for it. Empty after the last page, or as soon as the output is
  // no longer wanted.
  virtual std::optional<TPreparedPage> Take() = 0;
  // Tells that one more page is written, for progress.
  virtual void Written() = 0;
};

class TReportPageOutput {
 public:
  virtual ~TReportPageOutput() = default;
  // Starts a run for a report titled `title` that expects `expectedPages` pages (at least
  // one), on the caller's thread: creates the output's (temporary) files.
  virtual TReportResult Open(const QString& title, int expectedPages) = 0;
  // On the writer thread: writes every page `pages` gives, in order, and ends the output.
  virtual TReportResult Write(TReportPageSource& pages) = 0;
  // On the caller's thread once the writer has stopped: puts the written files in place.
  virtual TReportResult Commit() = 0;
  // Removes whatever the run wrote; the targets stay as they were.
  virtual void Discard() = 0;
};

class TSafeFileWrite;

// An output that writes one file: Open() creates its temporary file (File()), Commit()
// puts it in place, Discard() removes it.
class TReportFileOutput : public TReportPageOutput {
 public:
  explicit TReportFileOutput(QString fileName);
  ~TReportFileOutput() override;

  TReportResult Open(const QString& title, int expectedPages) override;
  TReportResult Commit() override;
  void Discard() override;

 protected:
  const QString& FileName() const { return m_fileName; }
  const QString& Title() const { return m_title; }
  TSafeFileWrite& File() { return *m_file; }
  // The failure of writing the file, with the reason `file` (this output's or another
  // beside it) gives.
  TReportResult Failed(const TSafeFileWrite& file) const;

 private:
  QString m_fileName;
  QString m_title;
  std::unique_ptr<TSafeFileWrite> m_file;
};
