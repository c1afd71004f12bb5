#pragma once
// Writes prepared pages as pictures at a fixed resolution: one file per page
// (name.ext, name_2.ext, name_3.ext, ...) or, for TIFF, one multi-page file. Either
// every file is written or none (see TReportOutputFiles).

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportOutputFiles.h"
#include "report/engine/ReportPageOutput.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <QSizeF>
#include <QStringList>

enum class TReportImageFormat { Bmp, Jpeg, Tiff, Gif };

struct TReportImageOptions {
  double Dpi = 150.0;
  bool MultiPageTiff = true;  // TIFF only: all pages in one file
  int JpegQuality = 90;
};

// The size of the BMP file of a page of `sizeMm` at `dpi`: every pixel in full colour,
// three bytes each, rows padded to four bytes, after 54 bytes of headers.
qint64 ReportBmpPageBytes(const QSizeF& sizeMm, double dpi);

// The files one file per page gives: `fileName` for page 1, then the name with "_2",
// "_3", ... before its extension.
QStringList ReportImageFileNames(const QString& fileName, int pageCount);
// The file of page `page` (counted from 1) of those.
QString ReportImageFileName(const QString& fileName, int page);

// The pictures as a page output (see TReportOutputStream): pages are rendered and encoded
// on worker threads as they come, a few ahead of the one written.
class TReportImageOutput final : public TReportPageOutput {
 public:
  TReportImageOutput(QString fileName, TReportImageFormat format, const TReportImageOptions& options);

  TReportResult Open(const QString& title, int expectedPages) override;
  TReportResult Write(TReportPageSource& pages) override;
  TReportResult Commit() override;
  void Discard() override;
  // The files the last Commit put in place.
  const QStringList& Committed() const { return m_committed; }

 private:
  TReportResult WriteMultiPageTiff(TReportPageSource& pages);
  TReportResult WritePageFiles(TReportPageSource& pages);

  QString m_fileName;
  TReportImageFormat m_format;
  TReportImageOptions m_options;
  bool m_oneFile;  // a multi-page TIFF
  int m_expected = 0;
  TReportOutputFiles m_files;
  TSafeFileWrite* m_tiffFile = nullptr;  // of m_files, for a multi-page TIFF
  QStringList m_committed;
};

// `written` (when given) receives the files written.
TReportResult ExportReportToImages(const TPreparedReport& report, const QString& fileName,
                                   TReportImageFormat format, const TReportImageOptions& options = {},
                                   const TReportProgress& progress = {}, QStringList* written = nullptr);
