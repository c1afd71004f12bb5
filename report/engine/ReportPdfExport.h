#pragma once
// Writes prepared pages to a PDF file through Qt's PDF writer: text stays selectable
// with its fonts embedded, SVG pictures stay vector, each page on its own paper size.
// The file appears only when it is complete (written beside it, then renamed).

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportPageOutput.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

// The PDF as a page output (see TReportOutputStream): pages are painted as they come.
class TReportPdfOutput final : public TReportFileOutput {
 public:
  using TReportFileOutput::TReportFileOutput;
  TReportResult Open(const QString& title, int expectedPages) override;
  TReportResult Write(TReportPageSource& pages) override;

 private:
  QString m_creator;
};

TReportResult ExportReportToPdf(const TPreparedReport& report, const QString& fileName,
                                const TReportProgress& progress = {});
