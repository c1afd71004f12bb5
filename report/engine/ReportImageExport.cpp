#include "report/engine/ReportImageExport.h"

#include "report/engine/ReportGifWriter.h"
#include "report/engine/ReportOutputFiles.h"
#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportTiffWriter.h"

#include <QFileInfo>
#include <QImageWriter>

using namespace Qt::StringLiterals;

namespace {

const QString Stage = u"Exporting"_s;

bool WritePageImage(const QImage& image, QIODevice& device, TReportImageFormat format,
                    const TReportImageOptions& options, QString& error) {
  if (format == TReportImageFormat::Gif) return WriteGifImage(image, device, error);
  const char* qtFormat = format == TReportImageFormat::Bmp    ? "bmp"
                         : format == TReportImageFormat::Jpeg ? "jpeg"
                                                              : "tiff";
  // Qt writes TIFF through libtiff too.
  if (format == TReportImageFormat::Tiff) SilenceTiffLibraryMessages();
  QImageWriter writer(&device, qtFormat);
  if (format == TReportImageFormat::Jpeg) writer.setQuality(options.JpegQuality);
  if (format == TReportImageFormat::Tiff) writer.setCompression(1);  // LZW
  if (!writer.write(image)) {
    error = writer.errorString();
    return false;
  }
  return true;
}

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
  for (int p = 0; p < report.PageCount(); ++p) {
    if (!tiff.AddPage(RenderReportPage(report.Pages[p], options.Dpi), options.Dpi, error)) return failed();
    if (!ReportContinue(progress, Stage, p + 1, report.PageCount())) return TReportResult::Cancelled();
  }
  if (!tiff.Close(error)) return failed();
  return TReportResult::Ok();
}

TReportResult ExportPageFiles(const TPreparedReport& report, const QString& fileName,
                              TReportImageFormat format, const TReportImageOptions& options,
                              const TReportProgress& progress, TReportOutputFiles& files) {
  const QStringList names = ReportImageFileNames(fileName, report.PageCount());
  for (int p = 0; p < report.PageCount(); ++p) {
    QString error;
    TSafeFileWrite* file = files.Add(names[p], error);
    if (!file) return TReportResult::FileFailed(names[p], error);
    if (!WritePageImage(RenderReportPage(report.Pages[p], options.Dpi), *file, format, options, error)) {
      // The file's own reason (e.g. a full disk) says more than the image writer's.
      return TReportResult::FileFailed(names[p], file->ErrorText().isEmpty() ? error : file->ErrorText());
    }
    if (!ReportContinue(progress, Stage, p + 1, report.PageCount())) return TReportResult::Cancelled();
  }
  return TReportResult::Ok();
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
