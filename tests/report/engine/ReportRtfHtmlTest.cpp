#include "report/engine/ReportHtmlExport.h"
#include "report/engine/ReportPngWriter.h"
#include "report/engine/ReportRtfExport.h"
#include "tests/report/engine/EngineTestReport.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QImage>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Texts every rendition of the test report must show, in this order.
const QStringList ReportTexts = {u"Engine Test Report"_s,   u"Café & Söhne <Ltd>"_s,
                                 u"Hauptstraße 5"_s,        u"12,345 kWh"_s,
                                 u"Page 1 of 4"_s,          u"System 1: Supply Fan"_s,
                                 u"System 2: Supply Fan"_s, u"Only the second system shows this note."_s,
                                 u"System 3: Supply Fan"_s, u"Page 4 of 4"_s};

void ExpectTextsOf(const QString& text) {
  qsizetype at = 0;
  for (const QString& part : ReportTexts) {
    const qsizetype found = text.indexOf(part, at);
    EXPECT_GE(found, 0) << "missing or out of order: " << part.toStdString();
    if (found >= 0) at = found + part.size();
  }
}

// Outside of escapes, braces of an RTF document must balance.
bool BracesBalance(const QByteArray& rtf) {
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    if (rtf[i] == '{') ++depth;
    if (rtf[i] == '}' && --depth < 0) return false;
  }
  return depth == 0;
}

TEST(ReportRtf, EscapesEveryText) {
  struct TCase {
    QString Text;
    QByteArray Rtf;
  };
  const std::vector<TCase> cases = {
      {u"Café & Söhne <Ltd>"_s, "Caf\\u233? & S\\u246?hne <Ltd>"},
      {u"{a} \\b\\"_s, "\\{a\\} \\\\b\\\\"},
      {u"one\ntwo\tthree\x01"_s, "one\\line two\\tab three"},
      {u"10 € “q”"_s, "10 \\u8364? \\u8220?q\\u8221?"},
      {QString::fromUtf8("\xF0\x9F\x98\x80"), "\\u-10179?\\u-8704?"},
  };
  for (const TCase& c : cases) EXPECT_EQ(EscapeRtfText(c.Text), c.Rtf) << c.Text.toStdString();
}

TEST(ReportRtf, WritesOnePageAfterAnotherWithShapesAndPictures) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  bool cancelled = false;
  const QByteArray rtf = ReportToRtf(prepared, {}, cancelled);
  ASSERT_FALSE(cancelled);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
  EXPECT_TRUE(BracesBalance(rtf));
  for (const char c : rtf) ASSERT_FALSE(static_cast<unsigned char>(c) > 0x7F) << "RTF must be plain ASCII";
  EXPECT_EQ(rtf.count("\\page"), 3);
  EXPECT_TRUE(rtf.contains("\\paperw12240\\paperh15840"));
  EXPECT_EQ(rtf.count("\\pngblip"), 4) << "the logo and the chart of every chart page";
  EXPECT_TRUE(
      rtf.contains("Caf\\u233? & S\\u246?hne <Ltd>\\par Hauptstra\\u223?e 5\\par 50667 K\\u246?ln\\par}"));
  EXPECT_TRUE(rtf.contains("{braces\\} \\\\backslash\\\\"));
  EXPECT_TRUE(rtf.contains("Page 4 of 4 "));
}

// The quick PNG of the RTF's drawn pictures holds every pixel: noise defeats any shortcut of
// the filter, gradients repeat differences other than zero, and the lower half is paper:
// runs of white, whole rows of it, broken by the pattern.
TEST(ReportRtf, QuickPngKeepsEveryPixel) {
  for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(1513, 899)}) {
    SCOPED_TRACE(size.width());
    QImage image(size, QImage::Format_ARGB32);
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) {
        noise = noise * 1664525u + 1013904223u;
        const bool paper = y >= size.height() / 2 && (y % 50 < 10 || (x / 64 + y / 9) % 3 != 0);
        image.setPixel(x, y,
                       paper              ? 0xFFFFFFFFu
                       : (x + y) % 5 == 0 ? noise
                                          : 0xFF000000u | (x % 256) << 16 | (y % 256) << 8);
      }
    const QByteArray png = QuickPngOf(image);
    const QImage read = QImage::fromData(png, "PNG");
    ASSERT_EQ(read.size(), size);
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image.convertToFormat(QImage::Format_RGB32));
  }
  EXPECT_TRUE(QuickPngOf(QImage()).isEmpty());
}

TEST(ReportRtf, WordProcessorShowsTheSameText) {
  QString office = HasTool(u"soffice"_s) ? u"soffice"_s : u"libreoffice"_s;
  if (!HasTool(office) || !HasTool(u"pdftotext"_s))
    SKIP_OR_FAIL_IN_CI("LibreOffice is not installed; RTF not converted");
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  QTemporaryDir dir;
  const QString rtf = dir.filePath(u"libreoffice.rtf"_s);
  ASSERT_TRUE(ExportReportToRtf(prepared, rtf).IsOk());
  const QString profile = u"-env:UserInstallation=file://"_s + dir.filePath(u"profile"_s);
  ASSERT_TRUE(RunTool(
      office, {profile, u"--headless"_s, u"--convert-to"_s, u"pdf"_s, u"--outdir"_s, dir.path(), rtf}));
  QByteArray text;
  ASSERT_TRUE(
      RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, dir.filePath(u"libreoffice.pdf"_s), u"-"_s}, &text));
  KeepForInspection(dir.filePath(u"libreoffice.pdf"_s));
  EXPECT_EQ(text.count('\f'), 4);
  ExpectTextsOf(QString::fromUtf8(text));
}

TEST(ReportHtml, OneSelfContainedFileWithEverythingEscaped) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  bool cancelled = false;
  const QString html = QString::fromUtf8(ReportToHtml(prepared, {}, cancelled));
  ASSERT_FALSE(cancelled);
  EXPECT_TRUE(html.startsWith(u"<!DOCTYPE html>"_s));
  EXPECT_EQ(html.count(u"<div class=\"page\""_s), 4);
  EXPECT_TRUE(html.contains(u"width:215.90mm;height:279.40mm;"_s));
  EXPECT_EQ(html.count(u"<div"_s), html.count(u"</div>"_s));
  EXPECT_TRUE(html.contains(u"Café &amp; Söhne &lt;Ltd&gt;\nHauptstraße 5"_s));
  EXPECT_FALSE(html.contains(u"<Ltd>"_s));
  EXPECT_FALSE(html.contains(u"& S"_s));
  EXPECT_TRUE(html.contains(u"“quoted” {braces} \\backslash\\"_s));
  // Pictures are embedded once each, however many pages show them; nothing is linked.
  EXPECT_EQ(html.count(u"data:image/png;base64,"_s), 1);
  EXPECT_EQ(html.count(u"data:image/svg+xml;base64,"_s), 1);
  EXPECT_EQ(html.count(u"class=\"v p pic2\""_s), 3);
  EXPECT_EQ(html.count(u"<svg xmlns"_s), 0);
  EXPECT_FALSE(html.contains(u"src="_s));
  EXPECT_FALSE(html.contains(u"http"_s));
}

QString Browser() {
  for (const QString& name : {u"chromium"_s, u"chromium-browser"_s, u"google-chrome"_s}) {
    if (HasTool(name)) return name;
  }
  return {};
}

TEST(ReportHtml, BrowserShowsTheText) {
  const QString browser = Browser();
  if (browser.isEmpty() || !HasTool(u"pdftotext"_s))
    SKIP_OR_FAIL_IN_CI("Chromium is not installed; HTML not rendered");
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  QTemporaryDir dir;
  const QString html = dir.filePath(u"report.html"_s);
  ASSERT_TRUE(ExportReportToHtml(prepared, html).IsOk());
  const QString pdf = dir.filePath(u"browser.pdf"_s);
  ASSERT_TRUE(
      RunTool(browser, {u"--headless"_s, u"--disable-gpu"_s, u"--no-sandbox"_s, u"--no-pdf-header-footer"_s,
                        u"--print-to-pdf="_s + pdf, u"file://"_s + html}));
  QByteArray text;
  ASSERT_TRUE(RunTool(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s}, &text));
  ExpectTextsOf(QString::fromUtf8(text));
}

TEST(ReportRtfHtml, CancelWritesNothingAndExportsReplaceTheTarget) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  QTemporaryDir dir;
  const auto cancel = [](const QString&, int done, int) { return done < 2; };
  EXPECT_TRUE(ExportReportToRtf(prepared, dir.filePath(u"r.rtf"_s), {}, cancel).IsCancelled());
  EXPECT_TRUE(ExportReportToHtml(prepared, dir.filePath(u"r.html"_s), cancel).IsCancelled());
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

  ASSERT_TRUE(ExportReportToRtf(prepared, dir.filePath(u"r.rtf"_s)).IsOk());
  ASSERT_TRUE(ExportReportToHtml(prepared, dir.filePath(u"r.html"_s)).IsOk());
  KeepForInspection(dir.filePath(u"r.rtf"_s));
  KeepForInspection(dir.filePath(u"r.html"_s));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{u"r.html"_s, u"r.rtf"_s}));
  EXPECT_TRUE(ExportReportToHtml(prepared, dir.filePath(u"missing/r.html"_s)).IsFailed());
}

// A drawing shown once is written inline; the browser shows it and the embedded logo.
TEST(ReportHtml, BrowserShowsThePictures) {
  const QString browser = Browser();
  if (browser.isEmpty()) SKIP_OR_FAIL_IN_CI("Chromium is not installed; HTML not rendered");
  TEngineTestReport test;
  TPreparedReport prepared = test.Prepare();
  prepared.Pages.resize(2);  // the summary with the logo, one chart page
  QTemporaryDir dir;
  const QString html = dir.filePath(u"report.html"_s);
  ASSERT_TRUE(ExportReportToHtml(prepared, html).IsOk());
  QFile file(html);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_EQ(text.count("<svg xmlns"), 1);
  EXPECT_EQ(text.count("data:image/svg+xml"), 0);
  const QString shot = dir.filePath(u"shot.png"_s);
  ASSERT_TRUE(
      RunTool(browser, {u"--headless"_s, u"--disable-gpu"_s, u"--no-sandbox"_s, u"--hide-scrollbars"_s,
                        u"--window-size=900,2200"_s, u"--screenshot="_s + shot, u"file://"_s + html}));
  KeepForInspection(shot);
  const QImage image(shot);
  ASSERT_FALSE(image.isNull());
  // Pixels of the logo's yellow (first page) and of the chart's blue bars (second page).
  int yellow = 0, blue = 0, yellowBottom = 0, blueTop = image.height();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 220 && c.green() > 170 && c.blue() < 80) {
        ++yellow;
        yellowBottom = std::max(yellowBottom, y);
      }
      if (std::abs(c.red() - 0x2e) < 24 && std::abs(c.green() - 0x75) < 24 &&
          std::abs(c.blue() - 0xb6) < 24) {
        ++blue;
        blueTop = std::min(blueTop, y);
      }
    }
  }
  EXPECT_GT(yellow, 300);
  EXPECT_GT(blue, 3000);
  EXPECT_LT(yellowBottom, blueTop);  // the logo on the first page, the chart on the second
}

}  // namespace
