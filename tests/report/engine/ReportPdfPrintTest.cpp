#include "report/engine/ReportPdfExport.h"
#include "report/engine/ReportPrint.h"
#include "tests/report/engine/EngineTestReport.h"
#include "tests/support/ScriptedDialogSeam.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString PdfText(const QString& fileName) {
  QByteArray text;
  EXPECT_TRUE(RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, fileName, u"-"_s}, &text));
  return QString::fromUtf8(text);
}

// Each string must appear after the one before it.
void ExpectInOrder(const QString& text, const QStringList& parts) {
  qsizetype at = 0;
  for (const QString& part : parts) {
    const qsizetype found = text.indexOf(part, at);
    EXPECT_GE(found, 0) << "missing or out of order: " << part.toStdString();
    if (found >= 0) at = found + part.size();
  }
}

class ReportPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasTool(u"pdftotext"_s)) SKIP_OR_FAIL_IN_CI("pdftotext (poppler-utils) is not installed");
    prepared = test.Prepare();
  }
  QString Path(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  TEngineTestReport test;
  TPreparedReport prepared;
};

TEST_F(ReportPdf, TextIsExtractableInOrderOnLetterPagesWithEmbeddedFonts) {
  const QString file = Path(u"report.pdf"_s);
  ASSERT_TRUE(ExportReportToPdf(prepared, file).IsOk());
  KeepForInspection(file);
  const QString text = PdfText(file);
  EXPECT_EQ(text.count(u'\f'), 4);
  ExpectInOrder(text,
                {u"Engine Test Report"_s, u"Date: 3/14/26"_s, u"Café & Söhne <Ltd>"_s, u"Hauptstraße 5"_s,
                 u"Café & Söhne <Ltd> – Motor Retrofit"_s, u"Estimated Energy Savings"_s, u"12,345 kWh"_s,
                 u"premium-efficiency motor"_s, u"Page 1 of 4"_s, u"System 1: Supply Fan"_s,
                 // The chart's texts are text in the PDF, not glyph outlines.
                 u"Payback per Year"_s, u"1500"_s, u"Year 1"_s, u"Year 5"_s,
                 u"Straße, naïve café, 10 € – “quoted” {braces} \\backslash\\"_s, u"Page 2 of 4"_s,
                 u"System 2: Supply Fan"_s, u"Only the second system shows this note."_s, u"Page 3 of 4"_s,
                 u"System 3: Supply Fan"_s, u"Page 4 of 4"_s});

  QByteArray info;
  ASSERT_TRUE(RunTool(u"pdfinfo"_s, {file}, &info));
  EXPECT_TRUE(info.contains("Pages:           4")) << info.constData();
  EXPECT_TRUE(info.contains("612 x 792 pts (letter)")) << info.constData();
  EXPECT_TRUE(info.contains("Title:           Engine Test Report")) << info.constData();

  QByteArray fonts;
  ASSERT_TRUE(RunTool(u"pdffonts"_s, {file}, &fonts));
  const QList<QByteArray> rows = fonts.split('\n').mid(2);
  int fontRows = 0;
  for (const QByteArray& row : rows) {
    if (row.trimmed().isEmpty()) continue;
    ++fontRows;
    EXPECT_TRUE(row.simplified().contains(" yes ")) << "font not embedded: " << row.constData();
  }
  EXPECT_GE(fontRows, 1);

  // The logo is the only raster image; the SVG chart stays vector on every chart page.
  QByteArray images;
  ASSERT_TRUE(RunTool(u"pdfimages"_s, {u"-list"_s, file}, &images));
  EXPECT_EQ(images.count('\n') - 2, 1) << images.constData();
}

TEST_F(ReportPdf, CancelOrFailureKeepsThePreviousFileAndLeavesNoTemporaryFiles) {
  const QString file = Path(u"report.pdf"_s);
  ASSERT_TRUE(WriteOldFile(file));
  const TReportResult cancelled =
      ExportReportToPdf(prepared, file, [](const QString&, int done, int) { return done < 2; });
  EXPECT_TRUE(cancelled.IsCancelled());
  ExpectOnlyTheOldFile(file);

  const TReportResult failed = ExportReportToPdf(prepared, Path(u"missing/report.pdf"_s));
  EXPECT_TRUE(failed.IsFailed());
  EXPECT_EQ(failed.File, Path(u"missing/report.pdf"_s));
  EXPECT_FALSE(failed.Error.isEmpty());
  EXPECT_TRUE(ExportReportToPdf(TPreparedReport(), file).IsFailed()) << "a report without pages";
}

TEST_F(ReportPdf, PrinterGetsTheChosenPageRangeAndNothingWhenTheDialogIsRefused) {
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(Path(u"printed.pdf"_s));
  seam.QueuePrintDialog(false);
  EXPECT_TRUE(PrintReportWithDialog(prepared, printer).IsCancelled());
  EXPECT_EQ(seam.PrintDialogs(), 1);
  EXPECT_FALSE(QFile::exists(Path(u"printed.pdf"_s)));

  printer.setPrintRange(QPrinter::PageRange);
  printer.setFromTo(2, 3);
  ASSERT_TRUE(PrintReport(prepared, printer).IsOk());
  const QString text = PdfText(Path(u"printed.pdf"_s));
  EXPECT_EQ(text.count(u'\f'), 2);
  ExpectInOrder(text,
                {u"System 1: Supply Fan"_s, u"Page 2 of 4"_s, u"System 2: Supply Fan"_s, u"Page 3 of 4"_s});
  EXPECT_FALSE(text.contains(u"Engine Test Report"_s));
}

}  // namespace
