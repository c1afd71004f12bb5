/*
 * Computes where a prepared picture op is drawn from its mode and the picture's natural size in
 * millimetres.
 */
#include "report/engine/PreparedReport.h"

#include "report/engine/ReportPicture.h"

QRectF PictureTargetRect(const TPreparedOp& op) {
  if (!op.Picture || op.PictureMode == TReportPictureMode::Stretch) return op.Rect;
  QSizeF size = op.Picture->NaturalSizeMm();
  // Natural 40×20 mm in a 100×30 box becomes 60×30.
  if (op.PictureMode == TReportPictureMode::Fit) size.scale(op.Rect.size(), Qt::KeepAspectRatio);
  QRectF target(QPointF(0, 0), size);
  target.moveCenter(op.Rect.center());
  return target;
}
