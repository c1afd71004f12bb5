#pragma once
// The one painting code of prepared pages, used for PDF, printer, preview and images:
// a page is painted onto whatever device the caller hands in.

#include "report/engine/PreparedReport.h"
#include "report/engine/ReportProgress.h"
#include "report/engine/ReportResult.h"

#include <QImage>
#include <QPainter>

class QPagedPaintDevice;

// Paints `page` with `painter`, whose coordinates are the device's pixels at `dpi`
// with (0, 0) at the paper's top left corner. Font sizes are taken relative to the
// device's logical resolution, so any device works.
void PaintReportPage(QPainter& painter, const TPreparedPage& page, double dpi);

// The page as an image at `dpi`, on white.
QImage RenderReportPage(const TPreparedPage& page, double dpi, QImage::Format format = QImage::Format_RGB32);
// The same drawn onto `canvas`, whose pixels are used again when it has the page's size
// and format already: many pages in a row then ask the system for memory only once.
void RenderReportPageOnto(QImage& canvas, const TPreparedPage& page, double dpi,
                          QImage::Format format = QImage::Format_RGB32);

// Paints pages one after another onto a paged device (a PDF writer or a printer), each on
// a sheet of its own paper size, with the device's margins set to zero. The device is
// started with the first page and finished by End(); a painter that is not ended stops
// painting when it goes.
class TReportSheetPainter {
 public:
  explicit TReportSheetPainter(QPagedPaintDevice& device) : m_device(device) {}
  // Starts a new sheet for `page` (the first starts the device) and paints the page on it.
  TReportResult Paint(const TPreparedPage& page);
  TReportResult End();

 private:
  QPagedPaintDevice& m_device;
  QPainter m_painter;
  bool m_started = false;
};

// Paints pages `first` .. `last` (0-based, inclusive) onto a paged device (a PDF
// writer or a printer), each on a sheet of its own paper size, with the device's
// margins set to zero. Reports progress under `stage`; cancelling stops after the
// current page and returns Cancelled (the caller discards the device's output).
TReportResult PaintReportPages(const TPreparedReport& report, QPagedPaintDevice& device, int first, int last,
                               const TReportProgress& progress, const QString& stage);
