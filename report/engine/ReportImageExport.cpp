#include "report/engine/ReportImageExport.h"

#include "report/engine/ReportGifWriter.h"
#include "report/engine/ReportJpegWriter.h"
#include "report/engine/ReportOrderedWork.h"
#include "report/engine/ReportOutputFiles.h"
#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportTiffWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace {

const QString Stage = u"Exporting"_s;

// The page drawn on the worker thread's own canvas. The workers live for one export; a
// fresh picture for every page cost a tenth of the time in page faults.
const QImage& RenderOnWorkerCanvas(const TPreparedPage& page, double dpi) {
  thread_local QImage canvas;
  RenderReportPageOnto(canvas, page, dpi);
  return canvas;
}

// One page as the bytes of its file; `Error` is set when the picture cannot be encoded.
struct TEncodedPage {
  QByteArray Data;
  QString Error;
};

TEncodedPage EncodePage(const QImage& image, TReportImageFormat format, const TReportImageOptions& options) {
  TEncodedPage page;
  if (format == TReportImageFormat::Gif) {
    page.Data = GifImageData(image, page.Error);
    return page;
  }
  if (format == TReportImageFormat::Jpeg) {
    page.Data = JpegImageData(image, options.JpegQuality, page.Error);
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

// Pages are rendered (and for files of their own encoded) on worker threads, a few ahead
// of the one written; files are written, and progress reported, in page order here.
TReportResult ExportMultiPageTiff(const TPreparedReport& report, const QString& fileName,
                                  const TReportImageOptions& options, const TReportProgress& progress,
                                  TReportOutputFiles& files) {
  QString error;
  TSafeFileWrite* file = files.Add(fileName, error);
  TReportTiffWriter tiff;
  if (!file) return TReportResult::FileFailed(fileName, error);
  // The file's own reason (e.g. a full disk) says more than libtiff's.
  const auto failed = [&] {
    return TReportResult::FileFailed(fileName, file->ErrorText().isEmpty() ? error : file->ErrorText());
  };
  if (!tiff.Open(*file, report.PageCount(), error)) return failed();
  TReportResult result = TReportResult::Ok();
  ProduceInOrder(
      report.PageCount(),
      [&](int p) {
        return TReportTiffWriter::CompressedPage(RenderOnWorkerCanvas(report.Pages[p], options.Dpi),
                                                 options.Dpi);
      },
      [&](int p, const TReportTiffWriter::TCompressedPage& page) {
        if (!tiff.AddCompressedPage(page, error)) {
          result = failed();
          return false;
        }
        if (!ReportContinue(progress, Stage, p + 1, report.PageCount())) {
          result = TReportResult::Cancelled();
          return false;
        }
        return true;
      });
  if (!result.IsOk()) return result;
  if (!tiff.Close(error)) return failed();
  return TReportResult::Ok();
}

TReportResult ExportPageFiles(const TPreparedReport& report, const QString& fileName,
                              TReportImageFormat format, const TReportImageOptions& options,
                              const TReportProgress& progress, TReportOutputFiles& files) {
  const QStringList names = ReportImageFileNames(fileName, report.PageCount());
  TReportResult result = TReportResult::Ok();
  ProduceInOrder(
      report.PageCount(),
      [&](int p) { return EncodePage(RenderOnWorkerCanvas(report.Pages[p], options.Dpi), format, options); },
      [&](int p, const TEncodedPage& page) {
        QString error;
        TSafeFileWrite* file = files.Add(names[p], error);
        if (!file) {
          result = TReportResult::FileFailed(names[p], error);
          return false;
        }
        // Each page's file is finished at once: a report of a thousand pages must not hold
        // a thousand files open. The file's own reason (e.g. a full disk) says more than
        // the image writer's.
        if (page.Data.isEmpty() || file->write(page.Data) != page.Data.size() || !file->Finish()) {
          result = TReportResult::FileFailed(names[p],
                                             file->ErrorText().isEmpty() ? page.Error : file->ErrorText());
          return false;
        }
        if (!ReportContinue(progress, Stage, p + 1, report.PageCount())) {
          result = TReportResult::Cancelled();
          return false;
        }
        return true;
      });
  return result;
}

}  // namespace

QStringList ReportImageFileNames(const QString& fileName, int pageCount) {
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  const QString stem = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
  QStringList names;
  for (int p = 1; p <= pageCount; ++p) {
    names << (p == 1 ? fileName
                     : stem + u"_"_s + QString::number(p) + (suffix.isEmpty() ? QString() : u"."_s + suffix));
  }
  return names;
}

TReportResult ExportReportToImages(const TPreparedReport& report, const QString& fileName,
                                   TReportImageFormat format, const TReportImageOptions& options,
                                   const TReportProgress& progress, QStringList* written) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  if (!ReportContinue(progress, Stage, 0, report.PageCount())) return TReportResult::Cancelled();
  TReportOutputFiles files;
  const TReportResult result = format == TReportImageFormat::Tiff && options.MultiPageTiff
                                   ? ExportMultiPageTiff(report, fileName, options, progress, files)
                                   : ExportPageFiles(report, fileName, format, options, progress, files);
  if (!result.IsOk()) return result;
  const QStringList targets = files.Targets();
  QString failedFile, error;
  if (!files.Commit(failedFile, error)) return TReportResult::FileFailed(failedFile, error);
  if (written) *written = targets;
  return TReportResult::Ok();
}
