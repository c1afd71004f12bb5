#pragma once
// Writes prepared pages as one RTF document that word processors lay out like the
// PDF: every page holds its texts, frames, lines and pictures as shapes positioned
// from the paper's corner (text boxes, line and rectangle shapes, PNG/JPEG picture
// frames), anchored to one empty paragraph, with a page break between pages. All
// text is escaped; characters outside ASCII are written as Unicode escapes.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportPageOutput.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <memory>

class TSafeFileWrite;

struct TReportRtfOptions {
  bool OpenAfterExport = false;  // open the file with the desktop's program for RTF
};

// The RTF document as a page output (see TReportOutputStream): the pictures of pages are
// made ready as the pages come; the file is written when the last page is in, as its
// font and colour tables depend on every page.
class TReportRtfOutput final : public TReportFileOutput {
 public:
  // The file is opened with the desktop's program once in place when `options` ask so.
  TReportRtfOutput(QString fileName, const TReportRtfOptions& options);
  ~TReportRtfOutput() override;

  TReportResult Open(const QString& title, int expectedPages) override;
  TReportResult Write(TReportPageSource& pages) override;
  TReportResult Commit() override;
  void Discard() override;

 private:
  TReportRtfOptions m_options;
  std::unique_ptr<TSafeFileWrite> m_pages;  // the pages' part, until it follows the tables
};

TReportResult ExportReportToRtf(const TPreparedReport& report, const QString& fileName,
                                const TReportRtfOptions& options = {}, const TReportProgress& progress = {});

// The RTF document as bytes (used by the export and by tests).
QByteArray ReportToRtf(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled);

// Escapes text for RTF: \ { } escaped, line breaks as `lineBreak`, tabs as \tab,
// other control characters dropped, characters beyond ASCII as \uN?.
QByteArray EscapeRtfText(const QString& text, const char* lineBreak = "\\line ");
