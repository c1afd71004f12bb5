#pragma once
// A report: a template bound to a dataset and to the program's callbacks, prepared into
// device-independent pages.
//
// Preparation copies the template (so every run starts from the design), calls the
// before-run callback with the copy, then for every dataset record builds every
// visible page: for each view in order it calls the before-print callback (for hidden
// views too, so a callback can show them), and when the view is visible afterwards it
// resolves the view's expressions and adds its drawing operation. Changes a callback
// makes to views and pages of the copy last for the rest of the run. A page hidden
// while it is being built is dropped. [TotalPages#] is filled in once all pages exist.
// A caller that can tell the page count beforehand lets the pages be streamed to an
// output while later ones are still being built (ReportPageStream.h).
// Every text is fitted into its view's frame (wrapped or cut, ReportTextFit.h).

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportDataset.h"
#include "report/engine/ReportPageStream.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"
#include "report/engine/ReportTemplate.h"

#include <QDate>

#include <functional>

// What a before-print callback may look at and change besides its view.
struct TReportRunContext {
  TReportTemplate& Template;  // the run's copy: FindPage(name)->SetVisible(false) hides a page
  TReportPageTemplate& Page;  // the page being built
  int RecordNo;               // the dataset record, from 0
  int PageNumber;             // the number this page gets when printed, from 1
};

// Answers a [Name] expression; names arrive as written in the template.
using TReportValueHandler = std::function<QString(const QString& name)>;
using TReportBeforePrintHandler = std::function<void(TReportView& view, TReportRunContext& run)>;
using TReportBeforeRunHandler = std::function<void(TReportTemplate& run)>;
// The number of pages a run of the template copy `run` will print, told before any is
// built; 0 when it cannot be told.
using TReportPageCountHandler = std::function<int(const TReportTemplate& run)>;

class TReport {
 public:
  TReport() = default;
  explicit TReport(TReportTemplate design) : m_template(std::move(design)) {}

  // The design; changes here apply to every later run.
  TReportTemplate& Template() { return m_template; }
  const TReportTemplate& Template() const { return m_template; }
  void SetTemplate(TReportTemplate design) { m_template = std::move(design); }

  // Not owned; null (the default) builds the pages once.
  void SetDataset(TReportDataset* dataset) { m_dataset = dataset; }
  void SetOnGetValue(TReportValueHandler handler) { m_onGetValue = std::move(handler); }
  void SetOnBeforePrint(TReportBeforePrintHandler handler) { m_onBeforePrint = std::move(handler); }
  void SetOnBeforeRun(TReportBeforeRunHandler handler) { m_onBeforeRun = std::move(handler); }
  void SetOnCountPages(TReportPageCountHandler handler) { m_onCountPages = std::move(handler); }

  // The date [Date] prints, in the locale's short format; today when not set.
  void SetReportDate(const QDate& date) { m_reportDate = date; }
  // A run that would print more pages fails instead (a dataset whose end test never
  // answers true would otherwise never end).
  void SetMaxPages(int pages) { m_maxPages = pages; }

  // Prepares all pages into `result` (replacing what it held). Exceptions thrown by
  // callbacks pass through; `result` is then unchanged, as it is on cancel or failure.
  // With a `stream` and a page count told beforehand, every page is also handed to the
  // stream as soon as it is built, its [TotalPages#] resolved with the count told; the
  // stream is not begun when no count is told.
  TReportResult Prepare(TPreparedReport& result, const TReportProgress& progress = {},
                        TReportPageStream* stream = nullptr);

 private:
  TReportTemplate m_template;
  TReportDataset* m_dataset = nullptr;
  TReportValueHandler m_onGetValue;
  TReportBeforePrintHandler m_onBeforePrint;
  TReportBeforeRunHandler m_onBeforeRun;
  TReportPageCountHandler m_onCountPages;
  QDate m_reportDate;
  int m_maxPages = 100000;
};
