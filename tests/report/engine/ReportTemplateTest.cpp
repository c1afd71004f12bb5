/*
 * Tests two things. ParseReportText turns memo text into literal parts and bracketed expression
 * parts. The template reader loads a resource template into pages and views, and rejects malformed
 * XML with an error that starts with the offending line number. ReadReportTemplate works from a
 * file; ReadReportTemplateData works from bytes plus the folder that pictures are resolved
 * against.
 */
#include "report/engine/ReportExpression.h"
#include "report/engine/ReportTemplateReader.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using K = TReportTextPartKind;

TEST(ReportExpression, SplitsTextIntoLiteralsAndExpressions) {
  struct TCase {
    QString Text;
    std::vector<TReportTextPart> Parts;
  };
  // "Page#", "TotalPages#" and "date" get kinds of their own, and any other name is a Value.
  // Spaces inside the brackets are trimmed: "[ Label_X ]" gives "Label_X". Empty brackets, a line
  // break inside, or a bracket that is never closed all stay literal. In "[[Name]]" only the inner
  // pair counts.
  const std::vector<TCase> cases = {
      {u"plain"_s, {{K::Literal, u"plain"_s}}},
      {u"Page [Page#] of [TotalPages#] "_s,
       {{K::Literal, u"Page "_s},
        {K::PageNumber, u"Page#"_s},
        {K::Literal, u" of "_s},
        {K::TotalPages, u"TotalPages#"_s},
        {K::Literal, u" "_s}}},
      {u"Date: [date]"_s, {{K::Literal, u"Date: "_s}, {K::Date, u"date"_s}}},
      {u"[Field_MotrPowr][ Label_X ]"_s, {{K::Value, u"Field_MotrPowr"_s}, {K::Value, u"Label_X"_s}}},
      // A bracket that opens no complete expression is printed as it stands.
      {u"a [b"_s, {{K::Literal, u"a [b"_s}}},
      {u"[] x ]"_s, {{K::Literal, u"[] x ]"_s}}},
      {u"[a\nb]"_s, {{K::Literal, u"[a\nb]"_s}}},
      {u"[[Name]]"_s, {{K::Literal, u"["_s}, {K::Value, u"Name"_s}, {K::Literal, u"]"_s}}},
  };
  // The failure message names the case's text, so a failing row can be found.
  for (const TCase& c : cases) EXPECT_EQ(ParseReportText(c.Text), c.Parts) << c.Text.toStdString();
}

TEST(ReportTemplateReader, ReadsPagesAndViewsOfTheTestTemplate) {
  TReportTemplate design;
  QString error;
  // The template is read from a Qt resource path.
  ASSERT_TRUE(ReadReportTemplate(u":/report/engine-test.xml"_s, design, error)) << error.toStdString();
  EXPECT_EQ(design.Title(), u"Engine Test Report"_s);
  ASSERT_EQ(design.Pages().size(), 2u);
  const TReportPageTemplate& summary = design.Pages()[0];
  // 215.9 x 279.4 mm is US Letter in portrait.
  EXPECT_DOUBLE_EQ(summary.PaperWidth(), 215.9);
  EXPECT_DOUBLE_EQ(summary.PaperHeight(), 279.4);

  // Names are found without regard to case.
  TReportView* title = design.FindView(u"TITLE"_s);
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), u"Engine Test Report"_s);
  EXPECT_DOUBLE_EQ(title->Font().Size, 16.0);
  EXPECT_TRUE(title->Font().Bold);
  EXPECT_EQ(title->Font().Family, u"Arial"_s);
  EXPECT_EQ(title->Alignment(), Qt::AlignRight | Qt::AlignTop);
  EXPECT_FALSE(title->WordWrap());
  EXPECT_EQ(design.FindPage(u"chart"_s), &design.Pages()[1]);
  EXPECT_EQ(design.FindView(u"no such view"_s), nullptr);

  const TReportView* logo = design.FindView(u"company_logo_field"_s);
  ASSERT_NE(logo, nullptr);
  // The logo's picture file is found next to the template, so the view holds a loaded picture.
  EXPECT_NE(logo->Picture(), nullptr) << "the design picture is loaded relative to the template";
  EXPECT_EQ(logo->PictureMode(), TReportPictureMode::Fit);
  EXPECT_FALSE(design.FindView(u"HiddenNote"_s)->Visible());
  // Sides is a bit mask, so a bottom-only frame compares equal to the fsBottom bit by itself.
  EXPECT_EQ(design.FindView(u"Energy_Saved_Value"_s)->Pen().Sides, unsigned{fsBottom});
}

TEST(ReportTemplateReader, LandscapeSwapsThePaperSize) {
  TReportTemplate design;
  QString error;
  // The empty folder is enough because this template has no pictures.
  ASSERT_TRUE(
      ReadReportTemplateData(R"(<report><page orientation="landscape"/></report>)", {}, design, error));
  // With landscape the Letter width and height trade places.
  EXPECT_DOUBLE_EQ(design.Pages()[0].PaperWidth(), 279.4);
  EXPECT_DOUBLE_EQ(design.Pages()[0].PaperHeight(), 215.9);
}

TEST(ReportTemplateReader, RejectsMalformedTemplatesNamingTheLine) {
  struct TCase {
    QByteArray Xml;
    QString Error;
  };
  const std::vector<TCase> cases = {
      {"<report>\n<page>\n<memo x=\"1,5\"/>\n</page></report>", u"Line 3: attribute \"x\" is not a number"_s},
      {"<report>\n<page>\n<box/>\n</page></report>", u"Line 3: unknown element <box>"_s},
      {"<report>\n<page>\n<memo colour=\"red\"/>\n</page></report>",
       u"Line 3: unknown attribute \"colour\""_s},
      {"<report>\n<page>\n<memo align=\"middle\"/>\n</page></report>",
       u"Line 3: attribute \"align\" has an unknown value \"middle\""_s},
      {"<report>\n<page>\n<memo frame=\"diagonal\"/>\n</page></report>",
       u"Line 3: unknown frame side \"diagonal\""_s},
      {"<report>\n<page>\n<picture file=\"missing.png\"/>\n</page></report>",
       u"Line 3: cannot read the picture /nowhere/missing.png"_s},
      {"<report/>", u"Line 1: the report has no page"_s},
      {"<pages/>", u"Line 1: the root element must be <report>"_s},
  };
  for (const TCase& c : cases) {
    TReportTemplate design;
    QString error;
    EXPECT_FALSE(ReadReportTemplateData(c.Xml, u"/nowhere"_s, design, error)) << c.Xml.constData();
    EXPECT_EQ(error, c.Error) << c.Xml.constData();
  }
  TReportTemplate design;
  QString error;
  // A template file that does not exist fails with some non-empty error; its exact wording is not
  // checked.
  EXPECT_FALSE(ReadReportTemplate(u"/nowhere/missing.xml"_s, design, error));
  EXPECT_FALSE(error.isEmpty());
  // Input that ends before its elements are closed is rejected. The design and error from the file
  // case above are reused here.
  EXPECT_FALSE(ReadReportTemplateData("<report><page>", {}, design, error)) << "unclosed elements";
}

}  // namespace
