// Every export format under faults: a full disk and targets that are not regular files
// leave what was there before, and nothing beside it.
#include "files/SafeFileWrite.h"
#include "report/engine/ReportExport.h"
#include "report/engine/ReportImageExport.h"
#include "report/engine/ReportOutputFiles.h"
#include "report/engine/ReportPicture.h"
#include "tests/report/engine/EngineTestReport.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

struct TVariant {
  TReportExportFormat Format;
  bool MultiPageTiff;
};

const TVariant Variants[] = {
    {TReportExportFormat::Pdf, true},  {TReportExportFormat::Rtf, true},   {TReportExportFormat::Html, true},
    {TReportExportFormat::Gif, true},  {TReportExportFormat::Bmp, true},   {TReportExportFormat::Jpeg, true},
    {TReportExportFormat::Tiff, true}, {TReportExportFormat::Tiff, false},
};

TReportExportOptions Options(const TVariant& variant) {
  TReportExportOptions options;
  options.Image.Dpi = 30.0;
  options.Image.MultiPageTiff = variant.MultiPageTiff;
  return options;
}

QByteArray Read(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(ReportExportFaults, AFullDiskLeavesTheOldFileInEveryFormat) {
  TEngineTestReport test;
  test.Report.SetOnCountPages([](const TReportTemplate&) { return 4; });
  const TPreparedReport prepared = test.Prepare();
  const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
  for (const TVariant& variant : Variants) {
    const QString name = u"out."_s + ReportExportExtension(variant.Format);
    SCOPED_TRACE(QString(name + (variant.MultiPageTiff ? u""_s : u" (a file per page)"_s)).toStdString());
    // Full from the start, and full in the middle (for images: after the first page).
    for (const qint64 room : {qint64(0), qint64(3000)}) {
      QTemporaryDir dir;
      const QString target = dir.filePath(name);
      {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
      }
      // Written from the prepared report, and while the report is prepared.
      for (const bool streamed : {false, true}) {
        TReportResult result;
        {
          TSafeFileWriteLimit full(room);
          result = streamed ? PrepareAndExportReport(
                                  [&](TPreparedReport& into, TReportPageStream* stream) {
                                    return test.Report.Prepare(into, {}, stream);
                                  },
                                  variant.Format, target, Options(variant))
                            : ExportReport(prepared, variant.Format, target, Options(variant));
        }
        EXPECT_TRUE(result.IsFailed()) << room << streamed;
        EXPECT_EQ(result.Error, noSpace) << room << streamed;
        EXPECT_TRUE(ReportImageFileNames(target, prepared.PageCount()).contains(result.File))
            << result.File.toStdString();
        EXPECT_EQ(Read(target), "old");
        EXPECT_EQ(Entries(dir.path()), QStringList{name});
      }
    }
    // With room the same export succeeds and gives a readable file.
    QTemporaryDir dir;
    const QString target = dir.filePath(name);
    ASSERT_TRUE(ExportReport(prepared, variant.Format, target, Options(variant)).IsOk());
    const QByteArray written = Read(target);
    switch (variant.Format) {
      case TReportExportFormat::Pdf:
        EXPECT_TRUE(written.startsWith("%PDF-"));
        break;
      case TReportExportFormat::Rtf:
        EXPECT_TRUE(written.startsWith("{\\rtf"));
        break;
      case TReportExportFormat::Html:
        EXPECT_TRUE(written.endsWith("</html>\n"));
        break;
      default:
        break;
    }
    if (variant.Format >= TReportExportFormat::Gif) {
      QImageReader reader(target);
      if (variant.Format == TReportExportFormat::Tiff && variant.MultiPageTiff) {
        EXPECT_EQ(reader.imageCount(), 4);
      }
      EXPECT_FALSE(reader.read().isNull()) << reader.errorString().toStdString();
    }
  }
}

#ifdef Q_OS_UNIX
TEST(ReportExportFaults, DevicesAndPipesAreNeverReplaced) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  QTemporaryDir dir;
  for (const TVariant& variant : Variants) {
    const QString fifo = dir.filePath(u"pipe."_s + ReportExportExtension(variant.Format));
    if (!QFileInfo::exists(fifo)) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    for (const QString& target : {fifo, u"/dev/null"_s}) {
      const TReportResult result = ExportReport(prepared, variant.Format, target, Options(variant));
      EXPECT_TRUE(result.IsFailed()) << target.toStdString();
      EXPECT_EQ(result.File, target);
      EXPECT_EQ(result.Error, u"Not a regular file; only regular files are replaced"_s);
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
  }
  struct stat info {};
  ASSERT_EQ(::stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
}

TEST(ReportPictureFile, APipeOrAnEndlessDeviceIsNoPicture) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(u"logo.bmp"_s);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // Today's failure modes: the pipe blocks for ever, /dev/zero fills the memory.
  EXPECT_EQ(TReportPicture::FromFile(fifo), nullptr);
  EXPECT_EQ(TReportPicture::FromFile(u"/dev/zero"_s), nullptr);
}
#endif

// Twenty files written one by one, each closed at once and all but the last three synced
// as the next ones come, then committed or given up.
TEST(ReportExportFaults, FilesSyncedEarlyAppearOnlyWithTheCommit) {
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "discard");
    QTemporaryDir dir;
    QFile old(dir.filePath(u"page_1.gif"_s));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QStringList names;
    {
      TReportOutputFiles files;
      for (int page = 1; page <= 20; ++page) {
        const QString name = u"page_"_s + QString::number(page) + u".gif"_s;
        names << name;
        QString error;
        TSafeFileWrite* file = files.Add(dir.filePath(name), error);
        ASSERT_NE(file, nullptr) << error.toStdString();
        ASSERT_EQ(file->write(name.toUtf8()), name.size());
        ASSERT_TRUE(file->Close());
        ASSERT_EQ(files.SyncAllButLast(3), nullptr);
      }
      // Nothing replaced yet: the old file and twenty hidden temporary files.
      EXPECT_EQ(Entries(dir.path()).size(), 21);
      EXPECT_EQ(Read(dir.filePath(u"page_1.gif"_s)), "old");
      if (commit) {
        QString failed, error;
        ASSERT_TRUE(files.Commit(failed, error)) << error.toStdString();
      }
    }
    if (!commit) {
      EXPECT_EQ(Entries(dir.path()), QStringList{u"page_1.gif"_s});
      continue;
    }
    EXPECT_EQ(Entries(dir.path()).size(), 20);
    for (const QString& name : names) EXPECT_EQ(Read(dir.filePath(name)), name.toUtf8());
  }
}

}  // namespace
