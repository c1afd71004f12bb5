#pragma once
// The result of preparing a report: finished pages as lists of drawing operations in
// millimetres from the paper's top left corner, with every expression resolved. They
// depend on no device: the painter, the RTF and the HTML writers all read them.

#include "report/engine/ReportTemplate.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

enum class TPreparedOpKind { Text, Picture, Line, Rect };

struct TPreparedOp {
  TPreparedOpKind Kind = TPreparedOpKind::Text;
  // Text, picture, rectangle: the box. Line: from topLeft() to bottomRight(), which
  // may lie left of or above the start.
  QRectF Rect;
  // Text: preparation fits it into the box (ReportTextFit.h) and clears WordWrap when
  // it has broken the lines itself; renderers wrap only texts that ask for it.
  QString Text;
  TReportFont Font;
  Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
  bool WordWrap = true;
  std::shared_ptr<const TReportPicture> Picture;
  TReportPictureMode PictureMode = TReportPictureMode::Stretch;
  // Frame lines of a text or picture; the pen of a line or rectangle.
  TReportPen Pen;
  QColor Fill;  // invalid: transparent
};

struct TPreparedPage {
  QString Name;      // the template page it was built from
  int RecordNo = 0;  // the dataset record it was built for, counted from 0
  QSizeF SizeMm;     // paper size
  std::vector<TPreparedOp> Ops;
};

struct TPreparedReport {
  QString Title;
  std::vector<TPreparedPage> Pages;
  int PageCount() const { return static_cast<int>(Pages.size()); }
};

// The box a picture is drawn into for its mode: the whole view (stretch), its natural
// size centred (centre; may exceed the view and is clipped), or the largest box of its
// proportions that fits, centred (fit).
QRectF PictureTargetRect(const TPreparedOp& op);
