// Reports written while they are still prepared, in every format that is written so: the
// output is the report whatever page count was told beforehand, and only a finished
// stream replaces what was there.
#include "report/engine/ReportExport.h"
#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportPdfExport.h"
#include "tests/report/engine/EngineTestReport.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const TReportExportFormat StreamedFormats[] = {TReportExportFormat::Pdf, TReportExportFormat::Rtf,
                                               TReportExportFormat::Gif, TReportExportFormat::Jpeg,
                                               TReportExportFormat::Tiff};

TReportExportOptions SmallPictures() {
  TReportExportOptions options;
  options.Image.Dpi = 30.0;
  return options;
}

std::unique_ptr<TReportPageOutput> OutputFor(TReportExportFormat format, const QString& file) {
  switch (format) {
    case TReportExportFormat::Pdf:
      return std::make_unique<TReportPdfOutput>(file);
    case TReportExportFormat::Rtf:
      return std::make_unique<TReportRtfOutput>(file, TReportRtfOptions());
    case TReportExportFormat::Gif:
      return std::make_unique<TReportImageOutput>(file, TReportImageFormat::Gif, SmallPictures().Image);
    case TReportExportFormat::Jpeg:
      return std::make_unique<TReportImageOutput>(file, TReportImageFormat::Jpeg, SmallPictures().Image);
    default:
      return std::make_unique<TReportImageOutput>(file, TReportImageFormat::Tiff, SmallPictures().Image);
  }
}

// What the output in `folder` shows, file by file: a PDF's text (the file holds the time
// it was written), the bytes of any other file.
QMap<QString, QByteArray> Shown(const QString& folder) {
  QMap<QString, QByteArray> shown;
  for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
    QByteArray content;
    if (info.suffix() == u"pdf"_s) {
      EXPECT_TRUE(RunTool(u"pdftotext"_s, {info.filePath(), u"-"_s}, &content));
    } else {
      QFile file(info.filePath());
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      content = file.readAll();
    }
    shown.insert(info.fileName(), content);
  }
  return shown;
}

class ReportStreams : public ::testing::TestWithParam<TReportExportFormat> {
 protected:
  void SetUp() override {
    if (GetParam() == TReportExportFormat::Pdf && !HasTool(u"pdftotext"_s))
      SKIP_OR_FAIL_IN_CI("pdftotext (poppler-utils) is not installed");
    prepared = test.Prepare();
    file = dir.filePath(u"report."_s + ReportExportExtension(GetParam()));
  }

  // Prepares a fresh test report that tells `told` pages beforehand (none when 0) and
  // writes it while preparing.
  TReportResult PrepareAndExport(int told, const QString& target, const TReportProgress& progress = {}) {
    TEngineTestReport streamed;
    streamed.Report.SetOnCountPages([told](const TReportTemplate&) { return told; });
    return PrepareAndExportReport(
        [&](TPreparedReport& result, TReportPageStream* stream) {
          return streamed.Report.Prepare(result, {}, stream);
        },
        GetParam(), target, SmallPictures(), progress);
  }

  QTemporaryDir dir;
  TEngineTestReport test;
  TPreparedReport prepared;
  QString file;
};

// Written while the pages are prepared, or written again from the prepared pages when the
// count told beforehand was wrong or none was told: the output is the report either way.
TEST_P(ReportStreams, OutputIsTheReportWhateverPageCountWasTold) {
  QTemporaryDir referenceDir;
  const QString reference = referenceDir.filePath(QFileInfo(file).fileName());
  ASSERT_TRUE(ExportReport(prepared, GetParam(), reference, SmallPictures()).IsOk());
  for (const int told : {4, 5, 3, 0}) {
    SCOPED_TRACE(told);
    QTemporaryDir streamedDir;
    ASSERT_TRUE(PrepareAndExport(told, streamedDir.filePath(QFileInfo(file).fileName())).IsOk());
    EXPECT_EQ(Shown(streamedDir.path()), Shown(referenceDir.path()));
  }
}

TEST_P(ReportStreams, OnlyAFinishedStreamReplacesTheTargetAndItMatchesOnlyItsOwnPages) {
  ASSERT_TRUE(WriteOldFile(file));
  const std::unique_ptr<TReportPageOutput> output = OutputFor(GetParam(), file);
  {
    TReportOutputStream stream(*output);
    stream.Begin(prepared.Title, prepared.PageCount());
    for (const TPreparedPage& page : prepared.Pages) stream.AddPage(page);
    EXPECT_TRUE(stream.Matches(prepared));
    TPreparedReport shorter = prepared;
    shorter.Pages.pop_back();
    EXPECT_FALSE(stream.Matches(shorter));
    TPreparedReport renamed = prepared;
    renamed.Title = u"Another title"_s;
    EXPECT_FALSE(stream.Matches(renamed));
  }
  ExpectOnlyTheOldFile(file);

  TReportOutputStream notBegun(*output);
  EXPECT_FALSE(notBegun.Matches(prepared));
  EXPECT_TRUE(notBegun.Finish().IsFailed());
  ExpectOnlyTheOldFile(file);

  // Cancelled while the last pages are written.
  EXPECT_TRUE(
      PrepareAndExport(4, file, [](const QString&, int done, int) { return done < 2; }).IsCancelled());
  ExpectOnlyTheOldFile(file);

  TReportOutputStream written(*output);
  written.Begin(prepared.Title, prepared.PageCount());
  for (const TPreparedPage& page : prepared.Pages) written.AddPage(page);
  ASSERT_TRUE(written.Finish().IsOk());
  QFile result(file);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  EXPECT_NE(result.readAll(), "old contents");
}

INSTANTIATE_TEST_SUITE_P(EveryStreamedFormat, ReportStreams, ::testing::ValuesIn(StreamedFormats),
                         [](const ::testing::TestParamInfo<TReportExportFormat>& paramInfo) {
                           return ReportExportExtension(paramInfo.param).toStdString();
                         });

}  // namespace
