/*
 * Prepares a report: Prepare copies the template and runs a TReportRun once per dataset record,
 * which builds each visible page view by view and fits every memo text into its frame. Texts
 * holding [TotalPages#] are fitted last, with the count told beforehand for the stream's copies
 * and with the real count for the kept pages.
 */
#include "report/engine/Report.h"

#include "report/engine/ReportPicture.h"
#include "report/engine/ReportTextFit.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// One preparation run over the template's copy.
class TReportRun {
 public:
  TReportRun(TReportTemplate& run, const TReportValueHandler& onGetValue,
             const TReportBeforePrintHandler& onBeforePrint, const QString& dateText)
      : m_run(run), m_onGetValue(onGetValue), m_onBeforePrint(onBeforePrint), m_dateText(dateText) {}

  // Builds every visible page for one record and appends it to `pages`; hands a copy of
  // each to `stream` with the page count `expected` in place of [TotalPages#].
  void BuildRecord(int recordNo, std::vector<TPreparedPage>& pages, TReportPageStream* stream, int expected) {
    for (std::size_t p = 0; p < m_run.Pages().size(); ++p) {
      TReportPageTemplate& page = m_run.Pages()[p];
      if (!page.Visible()) continue;
      // pages.size()+1 numbers pages across all records and is taken before building, so a page
      // dropped later hands its number to the next one.
      TPreparedPage prepared = BuildPage(page, recordNo, static_cast<int>(pages.size()) + 1);
      // Checked again because a before-print callback may hide the page while it is built; the
      // page is then dropped along with its pending totals.
      if (!page.Visible()) continue;
      // The page takes index pages.size() once pushed, so each pair records the page index and op
      // index of a text still holding the mark.
      for (int op : m_pendingTotals) m_totalsAt.push_back({pages.size(), op});
      if (stream) {
        // The stream gets a copy resolved with `expected`, while the kept page waits for
        // ResolveTotals and the real count, so the two differ when the count told was wrong.
        TPreparedPage streamed = prepared;
        for (int op : m_pendingTotals) ResolveTotal(streamed.Ops[op], expected);
        stream->AddPage(std::move(streamed));
      }
      pages.push_back(std::move(prepared));
    }
  }

  // Puts the page count where [TotalPages#] stood.
  void ResolveTotals(std::vector<TPreparedPage>& pages) {
    for (const auto& [page, op] : m_totalsAt)
      ResolveTotal(pages[page].Ops[op], static_cast<int>(pages.size()));
  }

 private:
  // Those texts are fitted only once the count is in.
  void ResolveTotal(TPreparedOp& text, int total) {
    // Fitting waits until here because the wrap depends on the digits that replace the mark.
    text.Text.replace(ReportTotalPagesMark, QString::number(total));
    FitText(text);
  }

  TPreparedPage BuildPage(TReportPageTemplate& page, int recordNo, int pageNumber) {
    TPreparedPage prepared;
    prepared.Name = page.Name();
    prepared.RecordNo = recordNo;
    prepared.SizeMm = QSizeF(page.PaperWidth(), page.PaperHeight());
    m_pendingTotals.clear();
    TReportRunContext context{m_run, page, recordNo, pageNumber};
    const QPointF origin(page.MarginLeft(), page.MarginTop());
    for (std::size_t v = 0; v < page.Views().size(); ++v) {
      // The callback runs for every view, hidden ones too, and may change the view, its page or
      // the template copy; the view is read only afterwards.
      if (m_onBeforePrint) m_onBeforePrint(page.Views()[v], context);
      // A callback that hides the page stops the remaining views without calling it for them.
      if (!page.Visible()) break;
      const TReportView& view = page.Views()[v];
      if (view.Visible()) AddView(view, origin, pageNumber, prepared.Ops);
    }
    return prepared;
  }

  void AddView(const TReportView& view, const QPointF& origin, int pageNumber,
               std::vector<TPreparedOp>& ops) {
    TPreparedOp op;
    // View bounds are relative to the margins: with margins of 10 and 15 mm, a view at (5, 5)
    // lands at (15, 20) on the paper.
    op.Rect = view.Bounds().translated(origin);
    op.Pen = view.Pen();
    op.Fill = view.Fill();
    switch (view.Kind()) {
      case TReportViewKind::Memo: {
        bool hasTotal = false;
        op.Kind = TPreparedOpKind::Text;
        op.Text = ResolveText(view, pageNumber, hasTotal);
        // A memo with no text, no frame sides and no fill adds no op; a text holding the mark is
        // never empty, so the pending indexes stay right.
        if (op.Text.isEmpty() && op.Pen.Sides == fsNone && !op.Fill.isValid()) return;
        op.Font = view.Font();
        op.Alignment = view.Alignment();
        op.WordWrap = view.WordWrap();
        if (hasTotal) {
          m_pendingTotals.push_back(static_cast<int>(ops.size()));
        } else {
          FitText(op);
        }
        break;
      }
      case TReportViewKind::Picture:
        if (!view.Picture()) return;
        op.Kind = TPreparedOpKind::Picture;
        op.Picture = view.Picture();
        op.PictureMode = view.PictureMode();
        break;
      case TReportViewKind::Line:
        op.Kind = TPreparedOpKind::Line;
        break;
      case TReportViewKind::Rect:
        op.Kind = TPreparedOpKind::Rect;
        break;
    }
    ops.push_back(std::move(op));
  }

  // Every text is wrapped or cut here, once, so that it stays inside its frame in every
  // output.
  void FitText(TPreparedOp& op) { op.Text = m_fitter.Fit(op.Text, op.Font, op.Rect.size(), op.WordWrap); }

  QString ResolveText(const TReportView& view, int pageNumber, bool& hasTotal) const {
    QString text;
    for (const TReportTextPart& part : view.TextParts()) {
      switch (part.Kind) {
        case TReportTextPartKind::Literal:
          text += part.Text;
          break;
        case TReportTextPartKind::Value:
          if (m_onGetValue) text += m_onGetValue(part.Text);
          break;
        case TReportTextPartKind::Date:
          text += m_dateText;
          break;
        case TReportTextPartKind::PageNumber:
          text += QString::number(pageNumber);
          break;
        case TReportTextPartKind::TotalPages:
          text += ReportTotalPagesMark;
          hasTotal = true;
          break;
      }
    }
    return text;
  }

  TReportTemplate& m_run;
  // These are references to TReport's handlers, so the run must not outlive the Prepare call that
  // made it.
  const TReportValueHandler& m_onGetValue;
  const TReportBeforePrintHandler& m_onBeforePrint;
  QString m_dateText;
  TReportTextFitter m_fitter;
  std::vector<int> m_pendingTotals;
  std::vector<std::pair<std::size_t, int>> m_totalsAt;
};

}  // namespace

TReportResult TReport::Prepare(TPreparedReport& result, const TReportProgress& progress,
                               TReportPageStream* stream) {
  const QString stage = u"Preparing report"_s;
  if (!ReportContinue(progress, stage, 0, 0)) return TReportResult::Cancelled();
  // Copied so that callbacks hiding pages or changing views leave the design untouched for later
  // runs.
  TReportTemplate run = m_template;
  if (m_onBeforeRun) m_onBeforeRun(run);
  const QDate date = m_reportDate.isValid() ? m_reportDate : QDate::currentDate();
  TReportRun builder(run, m_onGetValue, m_onBeforePrint, QLocale().toString(date, QLocale::ShortFormat));

  TPreparedReport prepared;
  prepared.Title = run.Title();
  const int expected = stream && m_onCountPages ? m_onCountPages(run) : 0;
  // Streaming needs both a stream and a positive count; otherwise the stream is nulled and never
  // begun, and BuildRecord skips it.
  if (expected > 0)
    stream->Begin(prepared.Title, expected);
  else
    stream = nullptr;
  int recordNo = 0;
  if (m_dataset) m_dataset->First();
  // Without a dataset the loop runs once, for record 0; with one, it runs until Eof.
  while (m_dataset ? !m_dataset->Eof() : recordNo == 0) {
    builder.BuildRecord(recordNo, prepared.Pages, stream, expected);
    // Checked after a whole record, so the pages can pass m_maxPages by up to one record's pages
    // before the run fails.
    if (prepared.PageCount() > m_maxPages) {
      return TReportResult::Failed(u"The report has more than "_s + QString::number(m_maxPages) +
                                   u" pages."_s);
    }
    if (!ReportContinue(progress, stage, prepared.PageCount(), 0)) return TReportResult::Cancelled();
    ++recordNo;
    if (m_dataset) m_dataset->Next();
  }
  builder.ResolveTotals(prepared.Pages);
  result = std::move(prepared);
  return TReportResult::Ok();
}
