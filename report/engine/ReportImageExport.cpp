#include "report/engine/ReportImageExport.h"

#include "report/engine/ReportGifWriter.h"
#include "report/engine/ReportJpegWriter.h"
#include "report/engine/ReportOrderedWork.h"
#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportTiffWriter.h"
#include "report/engine/ReportUnits.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace {

// The page drawn on the worker thread's own canvas. The workers live for one export; a
// fresh picture for every page cost a tenth of the time in page faults.
const QImage& RenderOnWorkerCanvas(const TPreparedPage& page, double dpi) {
  thread_local QImage canvas;
  RenderReportPageOnto(canvas, page, dpi);
  return canvas;
}

// Page files are synced to disk this many pages after they were written: by then their
// write-back has finished, and the sync costs little, where a sync at once made the disk
// wait for every file.
constexpr std::size_t PagesWrittenBeforeSync = 16;

// One page as the bytes of its file; `Error` is set when the picture cannot be encoded.
struct TEncodedPage {
  QByteArray Data;
  QString Error;
};

TEncodedPage EncodePage(const QImage& image, TReportImageFormat format, TJpegPageEncoder& jpeg) {
  TEncodedPage page;
  if (format == TReportImageFormat::Gif) {
    page.Data = GifImageData(image, page.Error);
    return page;
  }
  if (format == TReportImageFormat::Jpeg) {
    page.Data = jpeg.Encode(image, page.Error);
    return page;
  }
  const char* qtFormat = format == TReportImageFormat::Bmp ? "bmp" : "tiff";
  // Qt writes TIFF through libtiff too.
  if (format == TReportImageFormat::Tiff) SilenceTiffLibraryMessages();
  QBuffer buffer(&page.Data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, qtFormat);
  if (format == TReportImageFormat::Tiff) writer.setCompression(1);  // LZW
  if (!writer.write(image)) {
    page.Error = writer.errorString();
    page.Data.clear();
  }
  return page;
}

}  // namespace

qint64 ReportBmpPageBytes(const QSizeF& sizeMm, double dpi) {
  // The page is drawn at this size (RenderReportPageOnto); Qt writes it with 24 bits a pixel.
  const QSize pixels = (sizeMm * (dpi / MmPerInch)).toSize();
  const qint64 rowBytes = (qint64(pixels.width()) * 24 + 31) / 32 * 4;
  return 54 + rowBytes * pixels.height();
}

QString ReportImageFileName(const QString& fileName, int page) {
  if (page <= 1) return fileName;
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  const QString stem = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
  return stem + u"_"_s + QString::number(page) + (suffix.isEmpty() ? QString() : u"."_s + suffix);
}

QStringList ReportImageFileNames(const QString& fileName, int pageCount) {
  QStringList names;
  for (int p = 1; p <= pageCount; ++p) names << ReportImageFileName(fileName, p);
  return names;
}

TReportImageOutput::TReportImageOutput(QString fileName, TReportImageFormat format,
                                       const TReportImageOptions& options)
    : m_fileName(std::move(fileName)),
      m_format(format),
      m_options(options),
      m_oneFile(format == TReportImageFormat::Tiff && options.MultiPageTiff) {}

TReportResult TReportImageOutput::Open(const QString&, int expectedPages) {
  m_files.Discard();
  m_committed.clear();
  m_expected = expectedPages;
  m_tiffFile = nullptr;
  if (!m_oneFile) return TReportResult::Ok();
  QString error;
  m_tiffFile = m_files.Add(m_fileName, error);
  return m_tiffFile ? TReportResult::Ok() : TReportResult::FileFailed(m_fileName, error);
}

TReportResult TReportImageOutput::Write(TReportPageSource& pages) {
  return m_oneFile ? WriteMultiPageTiff(pages) : WritePageFiles(pages);
}

// Pages are rendered (and for files of their own encoded) on worker threads, a few ahead
// of the one written; files are written in page order here.
TReportResult TReportImageOutput::WriteMultiPageTiff(TReportPageSource& pages) {
  QString error;
  TReportTiffWriter tiff;
  // The file's own reason (e.g. a full disk) says more than libtiff's.
  const auto failed = [&] {
    return TReportResult::FileFailed(m_fileName,
                                     m_tiffFile->ErrorText().isEmpty() ? error : m_tiffFile->ErrorText());
  };
  if (!tiff.Open(*m_tiffFile, m_expected, error)) return failed();
  TReportResult result = TReportResult::Ok();
  const double dpi = m_options.Dpi;
  ProduceInOrder([&] { return pages.Take(); },
                 [dpi](const TPreparedPage& page) {
                   return TReportTiffWriter::CompressedPage(RenderOnWorkerCanvas(page, dpi), dpi);
                 },
                 [&](const TPreparedPage&, const TReportTiffWriter::TCompressedPage& page) {
                   if (!tiff.AddCompressedPage(page, error)) {
                     result = failed();
                     return false;
                   }
                   pages.Written();
                   return true;
                 });
  if (!result.IsOk()) return result;
  if (!tiff.Close(error)) return failed();
  return TReportResult::Ok();
}

TReportResult TReportImageOutput::WritePageFiles(TReportPageSource& pages) {
  TReportResult result = TReportResult::Ok();
  int pageNo = 0;
  TJpegPageEncoder jpeg(m_options.JpegQuality);
  ProduceInOrder([&] { return pages.Take(); },
                 [this, &jpeg](const TPreparedPage& page) {
                   return EncodePage(RenderOnWorkerCanvas(page, m_options.Dpi), m_format, jpeg);
                 },
                 [&](const TPreparedPage&, const TEncodedPage& page) {
                   const QString name = ReportImageFileName(m_fileName, ++pageNo);
                   QString error;
                   TSafeFileWrite* file = m_files.Add(name, error);
                   if (!file) {
                     result = TReportResult::FileFailed(name, error);
                     return false;
                   }
                   // Each page's file is closed at once (a report of a thousand pages must not hold a
                   // thousand files open), its write-back begun, and synced to disk some pages
                   // later, when the disk has caught up with it. The file's own reason (e.g. a full
                   // disk) says more than the image writer's.
                   if (page.Data.isEmpty() || file->write(page.Data) != page.Data.size() || !file->Close()) {
                     result = TReportResult::FileFailed(
                         name, file->ErrorText().isEmpty() ? page.Error : file->ErrorText());
                     return false;
                   }
                   if (const TSafeFileWrite* failed = m_files.SyncAllButLast(PagesWrittenBeforeSync)) {
                     result = TReportResult::FileFailed(failed->Target(), failed->ErrorText());
                     return false;
                   }
                   pages.Written();
                   return true;
                 });
  return result;
}

TReportResult TReportImageOutput::Commit() {
  const QStringList targets = m_files.Targets();
  QString failedFile, error;
  if (!m_files.Commit(failedFile, error)) return TReportResult::FileFailed(failedFile, error);
  m_committed = targets;
  return TReportResult::Ok();
}

void TReportImageOutput::Discard() {
  m_files.Discard();
  m_tiffFile = nullptr;
}

TReportResult ExportReportToImages(const TPreparedReport& report, const QString& fileName,
                                   TReportImageFormat format, const TReportImageOptions& options,
                                   const TReportProgress& progress, QStringList* written) {
  TReportImageOutput output(fileName, format, options);
  const TReportResult result = WriteReportPages(report, output, progress);
  if (result.IsOk() && written) *written = output.Committed();
  return result;
}
