/*
 * Checks that SplitSvgTexts lifts plain <text> elements out of an SVG into TSvgTextItem entries
 * and leaves everything else in the split's Drawing. Each item carries the font, colour, anchor
 * and transform it inherits from the groups around it. The tests also cover groups left empty once
 * their texts are gone, and input the split cannot take apart.
 */
#include "report/engine/ReportSvgText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ReportSvgText, TakesPlainTextsOutWithTheirInheritedStyle) {
  // The first group holds three texts: one plain, one styled through CSS with its own scale, and
  // one with fill none. The last text, outside the group, has a list of x positions, one per
  // glyph.
  const QByteArray svg = R"svg(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50">
  <g transform="translate(10,5)" font-family="'Liberation Sans', Arial" font-size="12" fill="#ff0000">
    <rect x="0" y="0" width="5" height="5"/>
    <text x="1" y="2" font-weight="bold" text-anchor="middle">Year &amp; 1</text>
    <text x="3" y="4" style="font-size:9pt;fill:#00ff00;font-style:italic" transform="scale(2)">Total</text>
    <text x="0" y="0" fill="none">hidden</text>
  </g>
  <text x="5 10" y="7">per glyph</text>
</svg>)svg";
  TSvgSplit split;
  ASSERT_TRUE(SplitSvgTexts(svg, split));
  // Only two items come out: the unfilled text is dropped altogether, and the per-glyph text is
  // left in the drawing.
  ASSERT_EQ(split.Texts.size(), 2u);
  const TSvgTextItem& year = split.Texts[0];
  EXPECT_EQ(year.Text, u"Year & 1"_s);
  // Only the first family of the list is taken, with its quotes removed.
  EXPECT_EQ(year.Family, u"Liberation Sans"_s);
  EXPECT_DOUBLE_EQ(year.Size, 12.0);
  EXPECT_TRUE(year.Bold);
  EXPECT_EQ(year.Color, QColor(0xff, 0, 0));
  // text-anchor middle becomes 0.5, the share of the text's width left of its position.
  EXPECT_DOUBLE_EQ(year.Anchor, 0.5);
  // The text's own (1,2) moved by the group's translate(10,5) gives (11,7).
  EXPECT_EQ(year.Transform.map(year.Position), QPointF(11, 7));
  const TSvgTextItem& total = split.Texts[1];
  // The style's 9pt is 9 * 4/3 = 12 px.
  EXPECT_DOUBLE_EQ(total.Size, 12.0);
  EXPECT_TRUE(total.Italic);
  EXPECT_EQ(total.Color, QColor(0, 0xff, 0));
  // scale(2) takes (3,4) to (6,8), and the group's translate then adds (10,5), giving (16,13).
  EXPECT_EQ(total.Transform.map(total.Position), QPointF(16, 13));
  // Texts taken out are gone from the drawing; what the split does not understand stays.
  EXPECT_FALSE(split.Drawing.contains("Year"));
  EXPECT_FALSE(split.Drawing.contains("hidden"));
  EXPECT_TRUE(split.Drawing.contains("per glyph"));
  EXPECT_TRUE(split.Drawing.contains("<rect")) << split.Drawing.constData();
}

TEST(ReportSvgText, LeavesOutGroupsWithNothingInside) {
  const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
  <g stroke="red">
  </g>
  <g fill="blue"><g stroke="green"> </g><text x="1" y="2">only a text</text></g>
  <g fill="yellow" transform="matrix(1,0,0,1,2,3)"><g><rect width="1" height="1"/></g></g>
</svg>)svg";
  TSvgSplit split;
  ASSERT_TRUE(SplitSvgTexts(svg, split));
  // Removing the texts empties the "blue" group, which held only a text and a whitespace-only
  // group, so it goes too.
  EXPECT_FALSE(split.Drawing.contains("red"));
  EXPECT_FALSE(split.Drawing.contains("green"));
  EXPECT_FALSE(split.Drawing.contains("blue")) << split.Drawing.constData();
  // A group that still holds a shape is kept exactly as written, attributes and nesting included.
  EXPECT_TRUE(split.Drawing.contains(R"x(<g fill="yellow" transform="matrix(1,0,0,1,2,3)"><g><rect)x"))
      << split.Drawing.constData();
  ASSERT_EQ(split.Texts.size(), 1u);
  EXPECT_EQ(split.Texts[0].Text, u"only a text"_s);
}

TEST(ReportSvgText, KeepsTheDrawingWholeWhenATextHasChildren) {
  const QByteArray svg =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg"><text x="1" y="2">a<tspan>b</tspan></text></svg>)svg";
  TSvgSplit split;
  // A text with a child element makes the whole split fail. The drawing is then the input
  // unchanged and no text is taken out.
  EXPECT_FALSE(SplitSvgTexts(svg, split));
  EXPECT_EQ(split.Drawing, svg);
  EXPECT_TRUE(split.Texts.empty());
}

}  // namespace
