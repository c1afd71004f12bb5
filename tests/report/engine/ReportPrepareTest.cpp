#include "report/engine/ReportPicture.h"
#include "report/engine/ReportTemplateReader.h"
#include "tests/report/engine/EngineTestReport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TPreparedOp* FindText(const TPreparedPage& page, const QString& start) {
  for (const TPreparedOp& op : page.Ops) {
    if (op.Kind == TPreparedOpKind::Text && op.Text.startsWith(start)) return &op;
  }
  return nullptr;
}

TEST(ReportPrepare, BuildsThePagesOfEveryRecordWithResolvedValues) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  ASSERT_EQ(prepared.PageCount(), 4);
  EXPECT_EQ(prepared.Title, u"Engine Test Report"_s);
  const QStringList names = {prepared.Pages[0].Name, prepared.Pages[1].Name, prepared.Pages[2].Name,
                             prepared.Pages[3].Name};
  EXPECT_EQ(names, (QStringList{u"Summary"_s, u"Chart"_s, u"Chart"_s, u"Chart"_s}));
  EXPECT_EQ(prepared.Pages[3].RecordNo, 2);

  const QString summary = PreparedPageText(prepared.Pages[0]);
  EXPECT_TRUE(summary.contains(EngineTestCustomer));
  EXPECT_TRUE(summary.contains(u"Café & Söhne <Ltd> – Motor Retrofit"_s));
  EXPECT_TRUE(summary.contains(u"Date: 3/14/26"_s));
  EXPECT_TRUE(summary.contains(u"12,345 kWh"_s));
  // Page numbers count printed pages only; the total is known once all pages exist.
  for (int p = 0; p < 4; ++p) {
    EXPECT_TRUE(
        PreparedPageText(prepared.Pages[p]).contains(u"Page "_s + QString::number(p + 1) + u" of 4 "_s))
        << p;
  }
  for (int record = 0; record < 3; ++record) {
    const TPreparedPage& chart = prepared.Pages[record + 1];
    EXPECT_NE(FindText(chart, u"System "_s + QString::number(record + 1) + u": Supply Fan"_s), nullptr);
    // A view hidden in the design is shown by the callback for the second record only.
    EXPECT_EQ(FindText(chart, u"Only the second system"_s) != nullptr, record == 1);
  }
}

TEST(ReportPrepare, PositionsOpsFromTheMarginsAndCarriesPictures) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  const TPreparedOp* title = FindText(prepared.Pages[0], u"Engine Test Report"_s);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Rect, QRectF(105.9, 10, 100, 8));
  int pictures = 0;
  for (const TPreparedOp& op : prepared.Pages[1].Ops) {
    if (op.Kind != TPreparedOpKind::Picture) continue;
    ++pictures;
    EXPECT_TRUE(op.Picture->IsVector());
    EXPECT_EQ(op.Rect, QRectF(11.95, 26, 192, 114));
  }
  EXPECT_EQ(pictures, 1);
}

TEST(ReportPrepare, EveryRunStartsFromTheDesign) {
  TEngineTestReport test;
  const TPreparedReport first = test.Prepare();
  EXPECT_FALSE(test.Report.Template().FindView(u"HiddenNote"_s)->Visible());
  EXPECT_TRUE(test.Report.Template().FindPage(u"Summary"_s)->Visible());
  test.AskedNames.clear();
  const TPreparedReport second = test.Prepare();
  ASSERT_EQ(second.PageCount(), first.PageCount());
  for (int p = 0; p < first.PageCount(); ++p)
    EXPECT_EQ(PreparedPageText(second.Pages[p]), PreparedPageText(first.Pages[p]));
  // The value callback is asked for each expression of every printed view.
  EXPECT_EQ(test.AskedNames.count(u"Application_Name"_s), 3);
  EXPECT_EQ(test.AskedNames.count(u"Project_Name"_s), 1);
}

TEST(ReportPrepare, BeforeRunRearrangesTheRunCopy) {
  TEngineTestReport test;
  test.Report.SetOnBeforeRun([](TReportTemplate& run) {
    run.FindView(u"title"_s)->SetTop(20);
    run.FindPage(u"chart"_s)->SetVisible(false);
  });
  const TPreparedReport prepared = test.Prepare();
  ASSERT_EQ(prepared.PageCount(), 1);
  EXPECT_DOUBLE_EQ(FindText(prepared.Pages[0], u"Engine Test Report"_s)->Rect.top(), 30.0);
  EXPECT_TRUE(PreparedPageText(prepared.Pages[0]).contains(u"Page 1 of 1 "_s));
  EXPECT_DOUBLE_EQ(test.Report.Template().FindView(u"title"_s)->Top(), 0.0);
}

TEST(ReportPrepare, CancelAndRunawayDatasetsLeaveTheResultUntouched) {
  TEngineTestReport test;
  TPreparedReport prepared;
  prepared.Title = u"untouched"_s;
  int calls = 0;
  const TReportResult cancelled =
      test.Report.Prepare(prepared, [&](const QString&, int, int) { return ++calls < 3; });
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_EQ(prepared.Title, u"untouched"_s);

  test.Dataset.SetOnCheckEof([] { return false; });
  test.Report.SetMaxPages(50);
  const TReportResult runaway = test.Report.Prepare(prepared);
  EXPECT_TRUE(runaway.IsFailed());
  EXPECT_EQ(runaway.Error, u"The report has more than 50 pages."_s);
  EXPECT_EQ(prepared.Title, u"untouched"_s);
}

// A stream that keeps what it is handed.
struct TKeptPages final : TReportPageStream {
  void Begin(const QString& title, int expectedPages) override {
    Title = title;
    Expected = expectedPages;
    ++Begun;
  }
  void AddPage(TPreparedPage page) override { Pages.push_back(std::move(page)); }
  QString Title;
  int Expected = 0;
  int Begun = 0;
  std::vector<TPreparedPage> Pages;
};

TEST(ReportPrepare, StreamsEachPageWithTheToldTotalWhileTheRunGoesOn) {
  struct TCase {
    const char* What;
    bool Told;
    int Count;
  };
  for (const TCase& c : {TCase{"right count", true, 4}, TCase{"wrong count", true, 5},
                         TCase{"no count told", true, 0}, TCase{"no count handler", false, 0}}) {
    SCOPED_TRACE(c.What);
    TEngineTestReport test;
    std::vector<int> pagesBuiltAtEachValue;
    TKeptPages stream;
    if (c.Told)
      test.Report.SetOnCountPages([&](const TReportTemplate& run) {
        EXPECT_FALSE(run.Pages().empty());
        return c.Count;
      });
    // The pages reach the stream while the run goes on, not at its end.
    test.Report.SetOnGetValue([&](const QString&) {
      pagesBuiltAtEachValue.push_back(static_cast<int>(stream.Pages.size()));
      return u"v"_s;
    });
    TPreparedReport prepared;
    ASSERT_TRUE(test.Report.Prepare(prepared, {}, &stream).IsOk());
    ASSERT_EQ(prepared.PageCount(), 4);
    EXPECT_TRUE(PreparedPageText(prepared.Pages[0]).contains(u"Page 1 of 4 "_s));
    if (c.Count == 0) {
      EXPECT_EQ(stream.Begun, 0);
      EXPECT_TRUE(stream.Pages.empty());
      continue;
    }
    EXPECT_EQ(stream.Begun, 1);
    EXPECT_EQ(stream.Title, prepared.Title);
    EXPECT_EQ(stream.Expected, c.Count);
    ASSERT_EQ(stream.Pages.size(), 4u);
    EXPECT_EQ(pagesBuiltAtEachValue.back(), 3);
    // The streamed pages are the prepared ones, with the told total in "Page x of y".
    for (int p = 0; p < 4; ++p) {
      QString expected = PreparedPageText(prepared.Pages[p]);
      expected.replace(u"Page %1 of 4"_s.arg(p + 1), u"Page %1 of %2"_s.arg(p + 1).arg(c.Count));
      EXPECT_EQ(PreparedPageText(stream.Pages[p]), expected) << p;
      EXPECT_EQ(stream.Pages[p].Name, prepared.Pages[p].Name);
    }
  }
}

TEST(ReportPrepare, WithoutDatasetPagesAreBuiltOnceAndEmptyPicturesPrintNothing) {
  TReportTemplate design;
  QString error;
  ASSERT_TRUE(ReadReportTemplateData(R"(<report><page><picture name="P" w="10" h="10"/>
      <memo name="M">[Unknown] x</memo><memo name="Empty"/></page></report>)",
                                     {}, design, error));
  TReport report(design);
  TPreparedReport prepared;
  ASSERT_TRUE(report.Prepare(prepared).IsOk());
  ASSERT_EQ(prepared.PageCount(), 1);
  ASSERT_EQ(prepared.Pages[0].Ops.size(), 1u);
  EXPECT_EQ(prepared.Pages[0].Ops[0].Text, u" x"_s);
}

}  // namespace
