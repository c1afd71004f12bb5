/*
 * Paints a prepared page's operations in order with a QPainter, converting millimetres and points
 * to device pixels at a given resolution. A per-page helper sends each operation kind to fill,
 * text, picture, line or frame drawing, and skips setting a font that is already set. Images are
 * rendered onto a white canvas that is reused when its size and format match. Paged devices get
 * one sheet per page with that page's paper size and orientation; the device is started on the
 * first page and ended by End.
 */
#include "report/engine/ReportPagePainter.h"

#include "report/engine/ReportPicture.h"
#include "report/engine/ReportTextFit.h"
#include "report/engine/ReportUnits.h"

#include <QFont>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr double PointsPerInch = 72.0;

class TPagePainter {
 public:
  // At 300 dpi one millimetre is 300 / 25.4 ≈ 11.8 px and one point is 300 / 72 ≈ 4.17 px;
  // m_textScale is dpi over the text layout resolution.
  TPagePainter(QPainter& painter, double dpi)
      : m_painter(painter),
        m_pxPerMm(dpi / MmPerInch),
        m_pxPerPt(dpi / PointsPerInch),
        m_textScale(dpi / ReportTextLayoutDpi),
        m_deviceDpi(painter.device()->logicalDpiY()) {}

  void Paint(const TPreparedOp& op) {
    switch (op.Kind) {
      case TPreparedOpKind::Text:
        PaintText(op);
        break;
      case TPreparedOpKind::Picture:
        PaintPicture(op);
        break;
      case TPreparedOpKind::Line:
        PaintLine(op);
        break;
      case TPreparedOpKind::Rect:
        PaintRect(op);
        break;
    }
  }

 private:
  QRectF ToPx(const QRectF& mm) const {
    return QRectF(mm.x() * m_pxPerMm, mm.y() * m_pxPerMm, mm.width() * m_pxPerMm, mm.height() * m_pxPerMm);
  }

  QPen Pen(const TReportPen& pen, Qt::PenCapStyle cap) const {
    // Pen widths are in points and are raised to at least one pixel so hairlines stay visible: 0.1
    // pt at 72 dpi gives 0.1 px and is drawn at 1 px.
    QPen result(pen.Color, std::max(pen.Width * m_pxPerPt, 1.0));
    result.setCapStyle(cap);
    return result;
  }

  void PaintFill(const TPreparedOp& op) {
    if (op.Fill.isValid()) m_painter.fillRect(ToPx(op.Rect), op.Fill);
  }

  void PaintFrame(const TPreparedOp& op) {
    if (op.Pen.Sides == fsNone) return;
    m_painter.setPen(Pen(op.Pen, Qt::SquareCap));
    const QRectF r = ToPx(op.Rect);
    // All four sides are drawn as one rectangle with no brush, so nothing inside is filled;
    // otherwise each side flagged in Sides is drawn as its own line.
    if (op.Pen.Sides == fsAll) {
      m_painter.setBrush(Qt::NoBrush);
      m_painter.drawRect(r);
      return;
    }
    if (op.Pen.Sides & fsLeft) m_painter.drawLine(r.topLeft(), r.bottomLeft());
    if (op.Pen.Sides & fsTop) m_painter.drawLine(r.topLeft(), r.topRight());
    if (op.Pen.Sides & fsRight) m_painter.drawLine(r.topRight(), r.bottomRight());
    if (op.Pen.Sides & fsBottom) m_painter.drawLine(r.bottomLeft(), r.bottomRight());
  }

  void SetFont(const TReportFont& font) {
    // The flag covers the first call, when m_font holds no font yet; after that, equal fonts skip
    // the setFont call.
    if (m_hasFont && font == m_font) return;
    m_painter.setFont(ReportTextFont(font, m_deviceDpi));
    m_font = font;
    m_hasFont = true;
  }

  // Texts are laid out at the resolution they were fitted at and scaled to the device,
  // so every device breaks and ends them where preparation measured.
  void PaintText(const TPreparedOp& op) {
    PaintFill(op);
    if (!op.Text.isEmpty()) {
      SetFont(op.Font);
      m_painter.setPen(op.Font.Color);
      int flags = static_cast<int>(op.Alignment) | Qt::TextDontClip | Qt::TextExpandTabs;
      if (op.WordWrap) flags |= Qt::TextWordWrap;
      const QTransform device = m_painter.worldTransform();
      // The painter is scaled up and the box divided by the same factor, so the text lands in the
      // same device rectangle but is laid out in layout-resolution units: with a device at twice
      // that resolution the scale is 2 and a 200 px box is laid out as 100.
      m_painter.scale(m_textScale, m_textScale);
      const QRectF box = ToPx(op.Rect);
      m_painter.drawText(QRectF(box.topLeft() / m_textScale, box.size() / m_textScale), flags, op.Text);
      // Restoring the saved transform undoes the scale, so later operations paint in device pixels
      // again.
      m_painter.setWorldTransform(device);
    }
    PaintFrame(op);
  }

  void PaintPicture(const TPreparedOp& op) {
    // Only Center mode clips to the operation's box; save and restore keep that clip from reaching
    // the frame and later operations.
    const bool clip = op.PictureMode == TReportPictureMode::Center;
    if (clip) {
      m_painter.save();
      m_painter.setClipRect(ToPx(op.Rect), Qt::IntersectClip);
    }
    op.Picture->Draw(m_painter, ToPx(PictureTargetRect(op)));
    if (clip) m_painter.restore();
    PaintFrame(op);
  }

  void PaintLine(const TPreparedOp& op) {
    m_painter.setPen(Pen(op.Pen, Qt::FlatCap));
    // The line runs from the rect's top left to its bottom right, so a rect of zero height gives a
    // horizontal line.
    m_painter.drawLine(ToPx(op.Rect).topLeft(), ToPx(op.Rect).bottomRight());
  }

  void PaintRect(const TPreparedOp& op) {
    PaintFill(op);
    TPreparedOp frame = op;
    // A rect always gets all four sides, whatever its Sides says, by framing a copy.
    frame.Pen.Sides = fsAll;
    PaintFrame(frame);
  }

  QPainter& m_painter;
  double m_pxPerMm;
  double m_pxPerPt;
  double m_textScale;  // device pixels per pixel of the text layout resolution
  double m_deviceDpi;
  TReportFont m_font;
  bool m_hasFont = false;
};

QPageLayout LayoutOf(const TPreparedPage& page) {
  const QSizeF size = page.SizeMm;
  // Paper is given in portrait with the orientation set apart: a 297 × 210 mm page becomes 210 ×
  // 297 mm paper in landscape, with zero margins so (0, 0) is the paper corner.
  const bool landscape = size.width() > size.height();
  const QPageSize paper(landscape ? size.transposed() : size, QPageSize::Millimeter);
  return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                     QPageLayout::Millimeter);
}

}  // namespace

void PaintReportPage(QPainter& painter, const TPreparedPage& page, double dpi) {
  // Saving and restoring around the page keeps these render hints and any other state from
  // reaching the caller's painter.
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                         QPainter::SmoothPixmapTransform);
  // A new helper per page, so the remembered font never carries over to another page or painter.
  TPagePainter pagePainter(painter, dpi);
  for (const TPreparedOp& op : page.Ops) pagePainter.Paint(op);
  painter.restore();
}

QImage RenderReportPage(const TPreparedPage& page, double dpi, QImage::Format format) {
  QImage image;
  RenderReportPageOnto(image, page, dpi, format);
  return image;
}

void RenderReportPageOnto(QImage& canvas, const TPreparedPage& page, double dpi, QImage::Format format) {
  // An A4 page of 210 × 297 mm at 150 dpi gives 1240 × 1754 px.
  const QSize size = (page.SizeMm * (dpi / MmPerInch)).toSize();
  if (canvas.size() != size || canvas.format() != format) canvas = QImage(size, format);
  // 150 dpi / 0.0254 ≈ 5906 dots per metre, so the image carries its resolution.
  const int dotsPerMeter = qRound(dpi / 0.0254);
  canvas.setDotsPerMeterX(dotsPerMeter);
  canvas.setDotsPerMeterY(dotsPerMeter);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  PaintReportPage(painter, page, dpi);
}

TReportResult TReportSheetPainter::Paint(const TPreparedPage& page) {
  // The layout is set before begin or newPage, so the sheet that is started takes this page's
  // paper size.
  m_device.setPageLayout(LayoutOf(page));
  if (!m_started) {
    if (!m_painter.begin(&m_device)) return TReportResult::Failed(u"Cannot start painting the report."_s);
    m_started = true;
  } else if (!m_device.newPage()) {
    return TReportResult::Failed(u"Cannot start a new page."_s);
  }
  PaintReportPage(m_painter, page, m_device.logicalDpiX());
  return TReportResult::Ok();
}

TReportResult TReportSheetPainter::End() {
  if (m_started && !m_painter.end()) return TReportResult::Failed(u"Cannot finish painting the report."_s);
  m_started = false;
  return TReportResult::Ok();
}

TReportResult PaintReportPages(const TPreparedReport& report, QPagedPaintDevice& device, int first, int last,
                               const TReportProgress& progress, const QString& stage) {
  // The range is clamped to the report: first -5 becomes 0, and last 99 on a 10-page report
  // becomes 9; an empty report, or first past last, fails.
  first = std::max(first, 0);
  last = std::min(last, report.PageCount() - 1);
  if (first > last) return TReportResult::Failed(u"The report has no pages to print."_s);
  const int total = last - first + 1;
  // Reporting 0 of total before painting lets a cancel stop before the device is started.
  if (!ReportContinue(progress, stage, 0, total)) return TReportResult::Cancelled();
  TReportSheetPainter sheets(device);
  for (int p = first; p <= last; ++p) {
    const TReportResult painted = sheets.Paint(report.Pages[p]);
    // A painting failure returns without End; the painter stops painting when `sheets` goes away.
    if (!painted.IsOk()) return painted;
    if (!ReportContinue(progress, stage, p - first + 1, total)) {
      sheets.End();
      return TReportResult::Cancelled();
    }
  }
  return sheets.End();
}
