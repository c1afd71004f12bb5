/*
 * Measures how far a prepared text's ink reaches past its frame. It paints the text alone onto a
 * white image that covers the frame plus a 30 mm margin, finds the box around all dark pixels, and
 * converts that box back to millimetres. Spill farther out than the margin is not seen.
 */
#include "tests/report/engine/TextFrameCheck.h"

#include "report/engine/ReportPagePainter.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

constexpr double Dpi = 150.0;
// 150 / 25.4 gives about 5.91 pixels per millimetre.
constexpr double PxPerMm = Dpi / 25.4;
constexpr double MarginMm = 30.0;  // room around the frame in which spilt ink is seen

}  // namespace

double TextOverflowMm(const TPreparedOp& op) {
  TPreparedPage page;
  page.SizeMm = QSizeF(1000, 1000);
  TPreparedOp text = op;
  // The frame lines and fill are removed so that only glyph ink is measured.
  text.Pen.Sides = fsNone;
  text.Fill = QColor();
  page.Ops.push_back(text);
  const QRectF area = op.Rect.adjusted(-MarginMm, -MarginMm, MarginMm, MarginMm);
  // A 40 x 4 mm frame gives a 100 x 64 mm area, about 591 x 378 pixels.
  QImage image((area.size() * PxPerMm).toSize(), QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // Shifts the painter so that the area's top-left corner lands on pixel (0,0).
    painter.translate(-area.topLeft() * PxPerMm);
    PaintReportPage(painter, page, Dpi);
  }
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Pixels lighter than gray 160 count as paper, which skips faint antialiasing.
      if (qGray(line[x]) > 160) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  // right is still -1 when no pixel was dark, so a blank text reports no overflow.
  if (right < 0) return 0;
  const QRectF ink(area.left() + left / PxPerMm, area.top() + top / PxPerMm, (right - left) / PxPerMm,
                   (bottom - top) / PxPerMm);
  return std::max({0.0, op.Rect.left() - ink.left(), ink.right() - op.Rect.right(), op.Rect.top() - ink.top(),
                   ink.bottom() - op.Rect.bottom()});
}
