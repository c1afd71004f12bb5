#pragma once
// Writes prepared pages as pictures at a fixed resolution: one file per page
// (name.ext, name_2.ext, name_3.ext, ...) or, for TIFF, one multi-page file. Either
// every file is written or none (see TReportOutputFiles).

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <QStringList>

enum class TReportImageFormat { Bmp, Jpeg, Tiff, Gif };

struct TReportImageOptions {
  double Dpi = 150.0;
  bool MultiPageTiff = true;  // TIFF only: all pages in one file
  int JpegQuality = 90;
};

// The files one file per page gives: `fileName` for page 1, then the name with "_2",
// "_3", ... before its extension.
QStringList ReportImageFileNames(const QString& fileName, int pageCount);

// `written` (when given) receives the files written.
TReportResult ExportReportToImages(const TPreparedReport& report, const QString& fileName,
                                   TReportImageFormat format, const TReportImageOptions& options = {},
                                   const TReportProgress& progress = {}, QStringList* written = nullptr);
