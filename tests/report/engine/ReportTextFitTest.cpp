// Texts are fitted into their frames once, at preparation: wrapped where the memo wraps,
// cut with an ellipsis where the frame ends, and drawn inside the frame.
#include "report/engine/Report.h"
#include "report/engine/ReportTextFit.h"
#include "tests/report/engine/TextFrameCheck.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// U+2026, the one-character horizontal ellipsis that fitting appends where it cuts a text.
const QString Ellipsis = QString(QChar(0x2026));

// Repeats piece until length characters are reached, then cuts to exactly that length: "ab" with
// length 5 gives "ababa". A length of 0 or less gives an empty string.
QString Repeated(const QString& piece, int length) {
  QString text;
  while (text.size() < length) text += piece;
  text.truncate(length);
  return text;
}

// Builds a text op whose frame sits at (40,40) mm with the given size. Word wrap starts off;
// callers set it themselves.
TPreparedOp TextOp(const QString& text, const QSizeF& sizeMm, Qt::Alignment alignment, double fontSize = 8) {
  TPreparedOp op;
  op.Kind = TPreparedOpKind::Text;
  op.Rect = QRectF(QPointF(40, 40), sizeMm);
  op.Text = text;
  op.Font.Size = fontSize;
  op.Alignment = alignment;
  op.WordWrap = false;
  return op;
}

// One fitting scenario: the input, the frame and its wrap setting, and what the fitted result must
// look like.
struct TFitCase {
  const char* Name;
  QString Text;
  QSizeF FrameMm;
  bool WordWrap;
  Qt::Alignment Alignment;
  // Lines counts the fitted text's own line breaks. It is checked only when fitting leaves
  // wrapping off.
  int Lines;               // lines of the fitted text, when preparation breaks them
  bool Cut;                // ends in an ellipsis
  bool OverflowsUnfitted;  // the text as given runs out of the frame
};

TEST(ReportTextFit, EveryTextStaysInItsFrame) {
  const QString Wide45 = QString(45, u'W');
  const QString Name10k = Repeated(u"Riverside Paper Mill, North Plant "_s, 10000);
  // The 10,000-character cases show that fitting copes with texts far longer than any frame,
  // whether they wrap or sit on one line.
  const TFitCase cases[] = {
      {"fits unchanged", u"Energy Saved:"_s, {46, 4}, false, Qt::AlignLeft, 1, false, false},
      {"45 wide letters, one line", Wide45, {81, 4}, false, Qt::AlignLeft, 1, true, true},
      {"45 wide letters wrap inside the word", Wide45, {81, 24}, true, Qt::AlignLeft, 2, false, true},
      {"10,000 characters fill the frame", Name10k, {81, 24}, true, Qt::AlignLeft, 7, true, true},
      {"10,000 characters on one line", Name10k, {179.9, 5}, false, Qt::AlignLeft, 1, true, true},
      {"paragraphs below the frame",
       u"Line 1\nLine 2\nLine 3\nLine 4"_s,
       {40, 7},
       true,
       Qt::AlignLeft,
       2,
       true,
       true},
      {"lines of a memo without wrapping", u"First\nSecond"_s, {40, 4}, false, Qt::AlignLeft, 1, true, true},
      {"frame a little lower than a line keeps one",
       u"Text\nMore"_s,
       {40, 3},
       true,
       Qt::AlignLeft,
       1,
       true,
       true},
      {"wide number, right-aligned",
       u"$ 1,234,567,890,123,456"_s,
       {12, 4},
       false,
       Qt::AlignRight,
       1,
       true,
       true},
      {"centred words wrap",
       u"Estimated Carbon Dioxide Emissions"_s,
       {30, 8},
       true,
       Qt::AlignHCenter,
       2,
       false,
       false},
      {"blank lines at the end are no cut text",
       u"Dana Whitfield\n\n"_s,
       {40, 4},
       true,
       Qt::AlignLeft,
       1,
       false,
       false},
  };
  for (const TFitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPreparedOp unfitted = TextOp(c.Text, c.FrameMm, c.Alignment);
    unfitted.WordWrap = c.WordWrap;
    // The raw text is measured first, to prove each case really overflows or really fits before
    // fitting is applied.
    EXPECT_EQ(TextOverflowMm(unfitted) > TextOverflowToleranceMm, c.OverflowsUnfitted);

    // FitReportText takes wrap by reference and may change it. The drawn op must use the value it
    // hands back, not the case's setting.
    bool wrap = c.WordWrap;
    const QString fitted = FitReportText(c.Text, TReportFont(), c.FrameMm, wrap);
    EXPECT_EQ(fitted.endsWith(Ellipsis), c.Cut) << fitted.toStdString();
    TPreparedOp drawn = TextOp(fitted, c.FrameMm, c.Alignment);
    drawn.WordWrap = wrap;
    // Whatever fitting returns must paint inside the frame, give or take the tolerance.
    EXPECT_LE(TextOverflowMm(drawn), TextOverflowToleranceMm) << fitted.toStdString();
    // Lines the renderers draw: those of the fitted text, or as they wrap it.
    if (!wrap) {
      // Without wrapping, every drawn line is one of the text's own breaks, so there are newlines
      // + 1 lines.
      EXPECT_EQ(fitted.count(u'\n') + 1, c.Lines) << fitted.toStdString();
    }
    // What is shown is the text's beginning, in order: only breaks and the cut differ.
    QString shown = QString(fitted).remove(Ellipsis).remove(u'\n').remove(u' ');
    // Spaces and breaks are removed from both sides before comparing, because fitting may move
    // line breaks or change spaces.
    EXPECT_TRUE(QString(c.Text).remove(u'\n').remove(u' ').startsWith(shown)) << fitted.toStdString();
    if (!c.Cut) {
      // A text that is not cut must keep every character other than spaces and breaks.
      EXPECT_EQ(shown, QString(c.Text).remove(u'\n').remove(u' '));
    }
  }
}

// Preparation fits every memo, also one whose page total is only known at the end.
TEST(ReportTextFit, PreparedPagesHoldFittedTexts) {
  TReportTemplate design;
  design.Pages().emplace_back(u"Page"_s);
  auto& views = design.Pages().front().Views();
  const auto add = [&views](const QString& name, const QString& text, const QRectF& box, bool wrap) {
    TReportView view(TReportViewKind::Memo, name);
    view.SetBounds(box);
    view.SetText(text);
    view.SetWordWrap(wrap);
    views.push_back(view);
  };
  // All three memos show [Company]. The footer also needs the page total, which is only known once
  // all pages are laid out.
  add(u"Customer"_s, u"[Company]"_s, QRectF(0, 0, 81, 24), true);
  add(u"Project"_s, u"Project: [Company]"_s, QRectF(0, 30, 100, 5), false);
  add(u"Footer"_s, u"Page [Page#] of [TotalPages#] [Company]"_s, QRectF(0, 40, 60, 4.5), false);
  TReport report(design);
  // Every value lookup returns the same 10,000-character name, so each memo overflows its frame.
  report.SetOnGetValue([](const QString&) { return Repeated(u"Harbor Street Water Authority "_s, 10000); });
  TPreparedReport prepared;
  ASSERT_TRUE(report.Prepare(prepared).IsOk());
  ASSERT_EQ(prepared.PageCount(), 1);
  const std::vector<TPreparedOp>& ops = prepared.Pages.front().Ops;
  // One text op per memo, in the order they were added.
  ASSERT_EQ(ops.size(), 3u);
  for (const TPreparedOp& op : ops) {
    SCOPED_TRACE(op.Text.left(40).toStdString());
    EXPECT_TRUE(op.Text.endsWith(Ellipsis));
    EXPECT_LE(TextOverflowMm(op), TextOverflowToleranceMm);
  }
  // The page number and page total are filled in before the cut, so they come out whole at the
  // start of the footer.
  EXPECT_TRUE(ops[2].Text.startsWith(u"Page 1 of 1 Harbor"_s)) << ops[2].Text.toStdString();
}

}  // namespace
