/*
 * Writes a prepared report as one HTML document in which each page is a fixed-size div, with its
 * texts, pictures and shapes absolutely positioned in millimetres. THtmlWriter::Write first scans
 * every page to count how often each picture's content appears and to build the style classes. The
 * style sheet sits in the head, so it must be complete before any page is written; only then are
 * the pages produced one at a time. Drawings used once go inline as SVG and are converted ahead on
 * a second thread by TDrawingConverter; other pictures become base64 background images, one class
 * each. ReportToHtml collects the output in memory, and ExportReportToHtml writes it to a file
 * that is committed only when every step succeeded.
 */
#include "report/engine/ReportHtmlExport.h"

#include "report/engine/ReportPicture.h"
#include "report/engine/ReportSvgInline.h"
#include "report/engine/ReportUnits.h"

#include "files/SafeFileWrite.h"

#include <QBuffer>
#include <QHash>

#include <stop_token>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Two decimals and the unit; for example, 12.5 becomes "12.50mm".
QString Mm(double value) {
  return QString::number(value, 'f', 2) + u"mm"_s;
}
QString Pt(double value) {
  return QString::number(value, 'f', 2) + u"pt"_s;
}
// Unitless, for SVG coordinates, which are read in the page's millimetre viewBox.
QString Number(double value) {
  return QString::number(value, 'f', 3);
}
QString Color(const QColor& color) {
  return color.name(QColor::HexRgb);
}

// The offsets are relative to the enclosing page div, whose position is relative.
QString Box(const QRectF& r) {
  return u"left:"_s + Mm(r.left()) + u";top:"_s + Mm(r.top()) + u";width:"_s + Mm(r.width()) + u";height:"_s +
         Mm(r.height()) + u";"_s;
}

// Each side flag adds its own declaration; for example, left and bottom at 1pt give
// "border-left:1.00pt solid …;border-bottom:1.00pt solid …;".
QString Border(const TReportPen& pen) {
  if (pen.Sides == fsNone) return {};
  const QString line = Pt(pen.Width) + u" solid "_s + Color(pen.Color) + u";"_s;
  QString css;
  if (pen.Sides & fsLeft) css += u"border-left:"_s + line;
  if (pen.Sides & fsTop) css += u"border-top:"_s + line;
  if (pen.Sides & fsRight) css += u"border-right:"_s + line;
  if (pen.Sides & fsBottom) css += u"border-bottom:"_s + line;
  return css;
}

// Converts the recorded drawings shown inline to SVG on a second thread, from the last
// page backwards, while the pages are written from the first: each drawing is converted
// once, by whichever side reaches it first (the picture converts under a lock of its own).
// Stops when the writer ends early.
class TDrawingConverter {
 public:
  explicit TDrawingConverter(std::vector<const TReportPicture*> pictures)
      : m_thread([pictures = std::move(pictures)](const std::stop_token& stop) {
          // Working backwards from the last page lets the converter meet the page writer somewhere
          // in the middle, instead of both converting the same early drawings.
          for (auto it = pictures.rbegin(); it != pictures.rend() && !stop.stop_requested(); ++it)
            (*it)->EmbeddableData();
        }) {}

 private:
  // A jthread's destructor requests stop and joins, so the converter never outlives the Write call
  // that owns the report's pictures.
  std::jthread m_thread;
};

class THtmlWriter {
 public:
  // Writes the document page by page, so a long report never sits in memory whole.
  // False when writing fails or the user cancels (`cancelled` tells which).
  bool Write(const TPreparedReport& report, QIODevice& device, const TReportProgress& progress,
             bool& cancelled) {
    // The style sheet holds the looks of the texts and every picture shown more than
    // once (one copy each), so all pages are looked at first; a drawing shown once goes
    // inline where it is shown.
    for (const TPreparedPage& page : report.Pages) {
      // The count is by content, so equal pictures held in different objects count as one picture
      // used several times.
      for (const TPreparedOp& op : page.Ops) {
        if (op.Kind == TPreparedOpKind::Picture) ++m_uses[op.Picture->ContentKey()];
      }
    }
    // ShownInline reads the finished use counts, which is why this takes a second pass.
    std::vector<const TReportPicture*> inlined;
    for (const TPreparedPage& page : report.Pages) {
      for (const TPreparedOp& op : page.Ops) {
        if (op.Kind == TPreparedOpKind::Picture && ShownInline(op)) inlined.push_back(op.Picture.get());
      }
    }
    // Constructing the converter starts its thread; every return from Write destroys it, which
    // stops and joins the thread.
    const TDrawingConverter converter(std::move(inlined));
    // The page strings are built after the head, so their classes must already exist; Text and
    // Picture then find them in the tables. The text class names returned here are discarded.
    for (const TPreparedPage& page : report.Pages) {
      for (const TPreparedOp& op : page.Ops) {
        if (op.Kind == TPreparedOpKind::Picture && !ShownInline(op)) PictureClass(*op.Picture);
        if (op.Kind == TPreparedOpKind::Text) TextClass(op);
      }
    }
    QString head = u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>"_s +
                   report.Title.toHtmlEscaped() + u"</title>\n<style>\n"_s;
    // .v positions every element, .t makes a text box a flex column so justify-content aligns it
    // vertically, and .p keeps background pictures from tiling.
    head +=
        u"body{margin:0;padding:8px 0;background:#808080;}\n"
        u".page{position:relative;margin:8px auto;background:#fff;overflow:hidden;"
        u"box-shadow:0 0 6px rgba(0,0,0,.5);-webkit-print-color-adjust:exact;print-color-adjust:exact;}\n"
        u".v{position:absolute;box-sizing:border-box;margin:0;padding:0;overflow:visible;"
        u"font-family:Arial,'Liberation Sans',Helvetica,sans-serif;line-height:1.15;}\n"
        u".t{display:flex;flex-direction:column;}\n"
        u".p{background-repeat:no-repeat;}\n"
        u"svg.v{overflow:visible;}\n"
        u"@media print{body{padding:0;background:none;}.page{margin:0;box-shadow:none;"
        u"break-after:page;}}\n"_s;
    head += m_textStyles + m_pictureStyles + u"</style>\n</head>\n<body>\n"_s;
    if (!Put(device, head)) return false;
    for (int p = 0; p < report.PageCount(); ++p) {
      QString page;
      Page(report.Pages[p], page);
      if (!Put(device, page)) return false;
      // Cancellation is checked only after a page has been written, with that page counted; for
      // example, on a 10-page report the first call reports 1 of 10.
      if (!ReportContinue(progress, u"Exporting"_s, p + 1, report.PageCount())) {
        cancelled = true;
        return false;
      }
    }
    return Put(device, u"</body>\n</html>\n"_s);
  }

 private:
  static bool Put(QIODevice& device, const QString& text) {
    const QByteArray data = text.toUtf8();
    // A short write counts as failure; the text is sent as UTF-8, matching the meta charset.
    return device.write(data) == data.size();
  }

  void Page(const TPreparedPage& page, QString& out) {
    out += u"<div class=\"page\" data-page=\""_s + page.Name.toHtmlEscaped() + u"\" style=\"width:"_s +
           Mm(page.SizeMm.width()) + u";height:"_s + Mm(page.SizeMm.height()) + u";\">\n"_s;
    // A run of shapes is flushed before any text or picture, so later elements still paint above
    // earlier ones as in the page order.
    QString shapes;  // consecutive lines and rectangles share one SVG layer
    for (const TPreparedOp& op : page.Ops) {
      if (op.Kind == TPreparedOpKind::Line || op.Kind == TPreparedOpKind::Rect) {
        shapes += Shape(op);
        continue;
      }
      FlushShapes(page, shapes, out);
      out += op.Kind == TPreparedOpKind::Text ? Text(op) : Picture(op);
    }
    FlushShapes(page, shapes, out);
    out += u"</div>\n"_s;
  }

  static void FlushShapes(const TPreparedPage& page, QString& shapes, QString& out) {
    if (shapes.isEmpty()) return;
    // The viewBox equals the page size in millimetres, so shape coordinates in millimetres map
    // directly onto the page.
    out += u"<svg class=\"v\" style=\"left:0;top:0;width:"_s + Mm(page.SizeMm.width()) + u";height:"_s +
           Mm(page.SizeMm.height()) + u";\" viewBox=\"0 0 "_s + Number(page.SizeMm.width()) + u" "_s +
           Number(page.SizeMm.height()) + u"\">"_s + shapes + u"</svg>\n"_s;
    shapes.clear();
  }

  static QString Stroke(const TReportPen& pen) {
    return u" stroke=\""_s + Color(pen.Color) + u"\" stroke-width=\""_s +
           Number(pen.Width * MmPerInch / 72.0) + u"\""_s;
  }

  static QString Shape(const TPreparedOp& op) {
    if (op.Kind == TPreparedOpKind::Line) {
      // The line uses the rect's corners as its endpoints, so it may run in any direction; only
      // rectangles are normalized, which keeps width and height non-negative.
      return u"<line x1=\""_s + Number(op.Rect.left()) + u"\" y1=\""_s + Number(op.Rect.top()) +
             u"\" x2=\""_s + Number(op.Rect.right()) + u"\" y2=\""_s + Number(op.Rect.bottom()) + u"\""_s +
             Stroke(op.Pen) + u"/>"_s;
    }
    const QRectF r = op.Rect.normalized();
    return u"<rect x=\""_s + Number(r.left()) + u"\" y=\""_s + Number(r.top()) + u"\" width=\""_s +
           Number(r.width()) + u"\" height=\""_s + Number(r.height()) + u"\" fill=\""_s +
           (op.Fill.isValid() ? Color(op.Fill) : u"none"_s) + u"\""_s + Stroke(op.Pen) + u"/>"_s;
  }

  // The look of a text (font, colour, wrapping, alignment): one style class for each
  // look, as a report repeats a few looks on every page.
  static QString TextLook(const TPreparedOp& op) {
    // Quotes are removed so the family name cannot end the quoted CSS string early.
    QString style = u"font-family:'"_s + QString(op.Font.Family).remove(u'\'').remove(u'"').toHtmlEscaped() +
                    u"',Arial,'Liberation Sans',sans-serif;font-size:"_s + Pt(op.Font.Size) + u";color:"_s +
                    Color(op.Font.Color) + u";"_s;
    if (op.Font.Bold) style += u"font-weight:bold;"_s;
    if (op.Font.Italic) style += u"font-style:italic;"_s;
    if (op.Font.Underline) style += u"text-decoration:underline;"_s;
    // pre-wrap keeps spaces and line breaks but wraps; pre never wraps.
    style += op.WordWrap ? u"white-space:pre-wrap;overflow-wrap:break-word;"_s : u"white-space:pre;"_s;
    // When several horizontal flags are set, center wins over right and right over justify; with
    // no flag the text goes left and top.
    style += u"text-align:"_s +
             (op.Alignment & Qt::AlignHCenter   ? u"center"_s
              : op.Alignment & Qt::AlignRight   ? u"right"_s
              : op.Alignment & Qt::AlignJustify ? u"justify"_s
                                                : u"left"_s) +
             u";justify-content:"_s +
             (op.Alignment & Qt::AlignVCenter  ? u"center"_s
              : op.Alignment & Qt::AlignBottom ? u"flex-end"_s
                                               : u"flex-start"_s) +
             u";"_s;
    return style;
  }

  QString TextClass(const TPreparedOp& op) {
    const QString look = TextLook(op);
    auto it = m_textClasses.constFind(look);
    if (it != m_textClasses.constEnd()) return it.value();
    // Names are t1, t2, … in the order looks are first met, and each look's rule is added to the
    // sheet once.
    const QString name = u"t"_s + QString::number(m_textClasses.size() + 1);
    m_textClasses.insert(look, name);
    m_textStyles += u"."_s + name + u"{"_s + look + u"}\n"_s;
    return name;
  }

  QString Text(const TPreparedOp& op) {
    // Position, border and fill differ from box to box, so they stay inline; only the look is
    // shared.
    QString style = Box(op.Rect) + Border(op.Pen);
    if (op.Fill.isValid()) style += u"background:"_s + Color(op.Fill) + u";"_s;
    return u"<div class=\"v t "_s + TextClass(op) + u"\" style=\""_s + style + u"\"><span>"_s +
           op.Text.toHtmlEscaped() + u"</span></div>\n"_s;
  }

  // A drawing shown once, not clipped, is written inline: it stays vector and takes no
  // encoding.
  bool ShownInline(const TPreparedOp& op) const {
    // Centered pictures are excluded because their clipping relies on the background-image path.
    return op.Picture->IsVector() && op.PictureMode != TReportPictureMode::Center &&
           m_uses.value(op.Picture->ContentKey()) == 1;
  }

  QString Picture(const TPreparedOp& op) {
    const QRectF target = PictureTargetRect(op);
    if (ShownInline(op)) {
      // Each inline drawing gets its own prefix, "s1-", "s2-", …, for InlineSvgElement.
      const QByteArray svg =
          InlineSvgElement(op.Picture->EmbeddableData(), u"s"_s + QString::number(++m_inlined) + u"-"_s);
      // When no SVG element comes back, the drawing falls through to the background-image path.
      if (!svg.isEmpty()) {
        QString html =
            u"<div class=\"v\" style=\""_s + Box(target) + u"\">"_s + QString::fromUtf8(svg) + u"</div>\n"_s;
        // The border goes on its own div over the op's rect, because the picture box is the target
        // rect, which need not be the same.
        if (op.Pen.Sides != fsNone)
          html += u"<div class=\"v\" style=\""_s + Box(op.Rect) + Border(op.Pen) + u"\"></div>\n"_s;
        return html;
      }
    }
    QString style = Box(target);
    if (op.PictureMode == TReportPictureMode::Center) {
      // Clip to the view: the picture box is the view, the picture its centred background.
      style = Box(op.Rect) + u"background-position:center;background-size:"_s + Mm(target.width()) + u" "_s +
              Mm(target.height()) + u";"_s;
    } else {
      style += u"background-size:100% 100%;"_s;
    }
    QString html =
        u"<div class=\"v p "_s + PictureClass(*op.Picture) + u"\" style=\""_s + style + u"\"></div>\n"_s;
    if (op.Pen.Sides != fsNone)
      html += u"<div class=\"v\" style=\""_s + Box(op.Rect) + Border(op.Pen) + u"\"></div>\n"_s;
    return html;
  }

  // Each distinct picture is embedded once, as a style class with the picture as
  // background.
  QString PictureClass(const TReportPicture& picture) {
    // Keyed by content, so repeated pictures share one embedded copy named pic1, pic2, ….
    auto it = m_pictureClasses.constFind(picture.ContentKey());
    if (it != m_pictureClasses.constEnd()) return it.value();
    const QString name = u"pic"_s + QString::number(m_pictureClasses.size() + 1);
    m_pictureClasses.insert(picture.ContentKey(), name);
    m_pictureStyles += u"."_s + name + u"{background-image:url(\"data:"_s + picture.MimeType() +
                       u";base64,"_s + QString::fromLatin1(picture.EmbeddableData().toBase64()) +
                       u"\");}\n"_s;
    return name;
  }

  QHash<QString, QString> m_textClasses;  // by the look
  QString m_textStyles;
  // This is filled completely before any ShownInline call, since a drawing counts as inline only
  // when its count is exactly 1.
  QHash<QByteArray, int> m_uses;  // by the picture's content
  QHash<QByteArray, QString> m_pictureClasses;
  QString m_pictureStyles;
  // Incremented once per inline drawing to number the prefixes.
  int m_inlined = 0;
};

}  // namespace

QByteArray ReportToHtml(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled) {
  // This is reset first because Write only ever sets it to true.
  cancelled = false;
  QByteArray html;
  QBuffer buffer(&html);
  buffer.open(QIODevice::WriteOnly);
  // On failure or cancel the partial document is dropped and an empty array is returned.
  if (!THtmlWriter().Write(report, buffer, progress, cancelled)) return {};
  return html;
}

TReportResult ExportReportToHtml(const TPreparedReport& report, const QString& fileName,
                                 const TReportProgress& progress) {
  // The report is rejected before the target file is touched.
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  TSafeFileWrite file(fileName);
  bool cancelled = false;
  // Short-circuiting means writing only follows a successful open and committing only follows a
  // complete write; any failure discards the file. cancelled is checked first, so a user cancel is
  // reported as such and not as a file error.
  if (!file.Open() || !THtmlWriter().Write(report, file, progress, cancelled) || !file.Commit()) {
    file.Discard();
    if (cancelled) return TReportResult::Cancelled();
    return TReportResult::FileFailed(fileName, file.ErrorText());
  }
  return TReportResult::Ok();
}
