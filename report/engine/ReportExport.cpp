/*
 * Maps each export format to its file extension, file-dialog filter and recognized suffixes from
 * one static table, and sends a report to the writer of its format. PDF, RTF and the image formats
 * each get a page output that takes pages as they come, either from an already prepared report or
 * while the report is being prepared. HTML has no page output and is written from a whole prepared
 * report, so a streaming preparation is run to its end before it is written. The table's row order
 * is the order ReportExportFormats lists.
 */
#include "report/engine/ReportExport.h"

#include "report/engine/ReportHtmlExport.h"
#include "report/engine/ReportPdfExport.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One row of the table: the extension proposed for new files, the description shown in a filter,
// and every lowercase suffix recognized in a file name.
struct TFormatInfo {
  TReportExportFormat Format;
  QString Extension;
  QString Description;
  QStringList Suffixes;
};

const std::vector<TFormatInfo>& Formats() {
  static const std::vector<TFormatInfo> formats = {
      {TReportExportFormat::Pdf, u"pdf"_s, u"PDF File"_s, {u"pdf"_s}},
      {TReportExportFormat::Rtf, u"rtf"_s, u"RTF File"_s, {u"rtf"_s}},
      {TReportExportFormat::Html, u"html"_s, u"HTML File"_s, {u"html"_s, u"htm"_s}},
      {TReportExportFormat::Gif, u"gif"_s, u"GIF Image"_s, {u"gif"_s}},
      {TReportExportFormat::Bmp, u"bmp"_s, u"BMP Image"_s, {u"bmp"_s}},
      {TReportExportFormat::Jpeg, u"jpg"_s, u"JPEG Image"_s, {u"jpg"_s, u"jpeg"_s}},
      {TReportExportFormat::Tiff, u"tif"_s, u"TIFF Image"_s, {u"tif"_s, u"tiff"_s}},
  };
  return formats;
}

// A format missing from the table falls back to the first row, PDF.
const TFormatInfo& InfoOf(TReportExportFormat format) {
  for (const TFormatInfo& info : Formats()) {
    if (info.Format == format) return info;
  }
  return Formats().front();
}

// Tiff and every format that is not an image map to Tiff; PageOutputOf calls this only for the
// image formats.
TReportImageFormat ImageFormatOf(TReportExportFormat format) {
  switch (format) {
    case TReportExportFormat::Gif:
      return TReportImageFormat::Gif;
    case TReportExportFormat::Bmp:
      return TReportImageFormat::Bmp;
    case TReportExportFormat::Jpeg:
      return TReportImageFormat::Jpeg;
    default:
      return TReportImageFormat::Tiff;
  }
}

// The writer of a paged format, which takes pages as they come; none for HTML, which is
// written from the whole report.
std::unique_ptr<TReportPageOutput> PageOutputOf(TReportExportFormat format, const QString& fileName,
                                                const TReportExportOptions& options) {
  switch (format) {
    case TReportExportFormat::Pdf:
      return std::make_unique<TReportPdfOutput>(fileName);
    case TReportExportFormat::Rtf:
      return std::make_unique<TReportRtfOutput>(fileName, options.Rtf);
    case TReportExportFormat::Html:
      return nullptr;
    default:
      return std::make_unique<TReportImageOutput>(fileName, ImageFormatOf(format), options.Image);
  }
}

}  // namespace

QString ReportExportExtension(TReportExportFormat format) {
  return InfoOf(format).Extension;
}

// For HTML this gives "HTML File (*.html *.htm)|*.html;*.htm": the description with
// space-separated patterns, a bar, then the same patterns joined by semicolons.
QString ReportExportFilter(TReportExportFormat format) {
  const TFormatInfo& info = InfoOf(format);
  QStringList patterns;
  for (const QString& suffix : info.Suffixes) patterns << u"*."_s + suffix;
  return info.Description + u" ("_s + patterns.join(u' ') + u")|"_s + patterns.join(u';');
}

std::optional<TReportExportFormat> ReportExportFormatOfFileName(const QString& fileName) {
  // The suffix after the last dot is lowered, so "REPORT.PDF" matches; a name with no listed
  // suffix gives no format.
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  for (const TFormatInfo& info : Formats()) {
    if (info.Suffixes.contains(suffix)) return info.Format;
  }
  return std::nullopt;
}

const std::vector<TReportExportFormat>& ReportExportFormats() {
  // Built once from the table, in its order.
  static const std::vector<TReportExportFormat> formats = [] {
    std::vector<TReportExportFormat> list;
    for (const TFormatInfo& info : Formats()) list.push_back(info.Format);
    return list;
  }();
  return formats;
}

TReportResult ExportReport(const TPreparedReport& report, TReportExportFormat format, const QString& fileName,
                           const TReportExportOptions& options, const TReportProgress& progress) {
  const std::unique_ptr<TReportPageOutput> output = PageOutputOf(format, fileName, options);
  // A null output means HTML.
  return output ? WriteReportPages(report, *output, progress)
                : ExportReportToHtml(report, fileName, progress);
}

TReportResult PrepareAndExportReport(const TReportStreamingPrepare& prepare, TReportExportFormat format,
                                     const QString& fileName, const TReportExportOptions& options,
                                     const TReportProgress& progress) {
  if (const std::unique_ptr<TReportPageOutput> output = PageOutputOf(format, fileName, options))
    return PrepareAndWriteReport(prepare, *output, progress);
  // HTML needs the whole report, so it is prepared in full here; a failed preparation's result is
  // returned unchanged and nothing is written.
  TPreparedReport prepared;
  const TReportResult result = prepare(prepared, nullptr);
  return result.IsOk() ? ExportReportToHtml(prepared, fileName, progress) : result;
}

QString ReportWrittenText(const QString& fileName) {
  // The file's absolute path, with the platform's own separators.
  return u"Report exported to %1"_s.arg(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}
