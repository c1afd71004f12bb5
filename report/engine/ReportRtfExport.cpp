/*
 * Turns prepared pages into RTF. TRtfDocument writes each page as shapes anchored to one paragraph
 * and collects fonts and colours along the way, so its Head can only be built after the last page.
 * ReportToRtf does this in memory. TReportRtfOutput writes the page parts to a side file, then
 * writes the head, copies the side file after it and appends the tail. Picture blips come from
 * TRtfPictures separately from Page, so they can be made ahead of the page being written. Open
 * must come before Write, because Write uses the side file that Open creates.
 */
#include "report/engine/ReportRtfExport.h"

#include "report/engine/ReportOrderedWork.h"
#include "report/engine/ReportOutputStream.h"
#include "report/engine/ReportPicture.h"
#include "report/engine/ReportRtfPictures.h"
#include "report/engine/ReportUnits.h"

#include "files/SafeFileWrite.h"

#include <QDesktopServices>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Twips per millimetre: 1440 twips to the inch, divided by the millimetres in an inch.
constexpr double TwipsPerMm = 1440.0 / MmPerInch;
constexpr int EmuPerPoint = 12700;

// Rounds to the nearest integer, with halves away from zero, because RTF control words take whole
// numbers.
QByteArray Num(double value) {
  return QByteArray::number(std::lround(value));
}
QByteArray Twips(double mm) {
  return Num(mm * TwipsPerMm);
}

QByteArray Property(const char* name, const QByteArray& value) {
  return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + value + "}}";
}

// Colours as word processors store them in shape properties (blue, green, red bytes).
QByteArray ShapeColor(const QColor& color) {
  // For example, red 255, green 128 and blue 0 give 255 + 128·256 = 33023.
  return QByteArray::number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

// The document built page by page. The font and colour tables come first in the file but
// are known only once every page is seen: the pages' part is written aside as the pages
// come and follows the tables in the end (WriteHead).
class TRtfDocument {
 public:
  // The blips of the page's pictures, the costly part; safe on several threads at once.
  std::vector<QByteArray> PageBlips(const TPreparedPage& page) { return m_pictures.PageBlips(page); }

  // The next page, with the blips of its pictures, in the pages' part of the document.
  QByteArray Page(const TPreparedPage& page, const std::vector<QByteArray>& blips) {
    QByteArray body;
    // The first page and each change of paper size open a new section that carries its own size. A
    // page the same size as the one before is separated from it by \page instead.
    if (m_pages == 0 || page.SizeMm != m_sectionSize) {
      if (m_pages > 0) body += "\\sect";
      body += "\\sectd\\sbknone" + SectionSize(page.SizeMm) + "\n";
      m_sectionSize = page.SizeMm;
      // The first page's size also becomes the document-wide paper size in Head.
      if (m_pages == 0) m_firstSize = page.SizeMm;
    } else {
      body += "\\page\n";
    }
    // \fs2 makes the anchoring paragraph one point high.
    body += "\\pard\\plain\\fs2 ";
    // z numbers the page's shapes in op order as their \shpz, so a later op gets a higher stacking
    // order.
    int z = 0;
    auto blip = blips.begin();
    for (const TPreparedOp& op : page.Ops) {
      // Blips must be this page's, from PageBlips: it made exactly one per Picture op, in op
      // order, so the iterator advances once per picture.
      body += op.Kind == TPreparedOpKind::Picture ? Picture(op, *blip++, z) : Op(op, z);
    }
    body += "\\par\n";
    ++m_pages;
    return body;
  }

  // The document's start, with the tables of the fonts and colours of the pages made.
  QByteArray Head(const QString& title) const {
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    // A font's number is its position in m_fonts, as FontIndex assigned it. Semicolons are removed
    // from names because ; ends a table entry.
    for (int f = 0; f < m_fonts.size(); ++f) {
      head += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset0 " +
              EscapeRtfText(QString(m_fonts[f]).remove(u';')) + ";}";
    }
    // The colour table opens with an empty entry (the automatic colour), which is why ColorIndex
    // adds 1.
    head += "}\n{\\colortbl;";
    for (const QColor& color : m_colors) {
      head += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
              "\\blue" + QByteArray::number(color.blue()) + ";";
    }
    head += "}\n{\\info{\\title " + EscapeRtfText(title) + "}}\n";
    // The document-wide paper takes the first page's size; pages of other sizes carry theirs in
    // their sections.
    head += "\\paperw" + Twips(m_firstSize.width()) + "\\paperh" + Twips(m_firstSize.height()) +
            "\\margl0\\margr0\\margt0\\margb0\n";
    return head;
  }

 private:
  static QByteArray SectionSize(const QSizeF& mm) {
    QByteArray size = "\\pgwsxn" + Twips(mm.width()) + "\\pghsxn" + Twips(mm.height()) +
                      "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
    // A page wider than tall, for example 297 × 210 mm, is marked landscape.
    if (mm.width() > mm.height()) size += "\\lndscpsxn";
    return size;
  }

  int FontIndex(const QString& family) {
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
      m_fonts << family;
      index = m_fonts.size() - 1;
    }
    return static_cast<int>(index);
  }

  int ColorIndex(const QColor& color) {
    // Colours are compared as RGB, so one colour given in another colour spec does not become a
    // second entry.
    qsizetype index = m_colors.indexOf(color.toRgb());
    if (index < 0) {
      m_colors << color.toRgb();
      index = m_colors.size() - 1;
    }
    return static_cast<int>(index) + 1;
  }

  // Opens a shape placed on the page: the box is normalised, flips record the
  // direction of a line.
  QByteArray ShapeStart(const QRectF& mm, int type, int& z) {
    // normalized() swaps the edges of a box given right to left or bottom to top, so left < right
    // and top < bottom; Line records the lost direction as flips.
    const QRectF box = mm.normalized();
    QByteArray shape =
        "{\\shp{\\*\\shpinst\\shpleft" + Twips(box.left()) + "\\shptop" + Twips(box.top()) + "\\shpright" +
        Twips(box.right()) + "\\shpbottom" + Twips(box.bottom()) +
        "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
        QByteArray::number(z++) + "\\shplid" + QByteArray::number(m_nextId++);
    shape += Property("shapeType", QByteArray::number(type));
    // posrelh and posrelv of 1 place the shape relative to the page, matching \shpbxpage and
    // \shpbypage.
    shape += Property("posrelh", "1") + Property("posrelv", "1");
    return shape;
  }

  static QByteArray PenProperties(const TReportPen& pen) {
    // The width is in EMU; for example, a 0.5 pt pen gives 0.5 × 12700 = 6350.
    return Property("fLine", "1") + Property("lineColor", ShapeColor(pen.Color)) +
           Property("lineWidth", Num(pen.Width * EmuPerPoint));
  }

  static QByteArray FillProperties(const QColor& fill) {
    // An invalid colour means no fill.
    if (!fill.isValid()) return Property("fFilled", "0");
    return Property("fFilled", "1") + Property("fillColor", ShapeColor(fill));
  }

  QByteArray Line(const QPointF& from, const QPointF& to, const TReportPen& pen, int& z) {
    // A line from (50,10) to (10,30) becomes the box 10..50 × 10..30 with fFlipH 1 and fFlipV 0.
    QByteArray shape = ShapeStart(QRectF(from, to), 20, z);
    shape +=
        Property("fFlipH", to.x() < from.x() ? "1" : "0") + Property("fFlipV", to.y() < from.y() ? "1" : "0");
    return shape + PenProperties(pen) + "}}";
  }

  QByteArray Frame(const TPreparedOp& op, int& z) {
    const QRectF r = op.Rect;
    // No sides writes nothing. All four sides write one unfilled rectangle. Any other combination
    // writes one line shape per side, each taking the next z.
    if (op.Pen.Sides == fsNone) return {};
    if (op.Pen.Sides == fsAll)
      return ShapeStart(r, 1, z) + Property("fFilled", "0") + PenProperties(op.Pen) + "}}";
    QByteArray lines;
    if (op.Pen.Sides & fsLeft) lines += Line(r.topLeft(), r.bottomLeft(), op.Pen, z);
    if (op.Pen.Sides & fsTop) lines += Line(r.topLeft(), r.topRight(), op.Pen, z);
    if (op.Pen.Sides & fsRight) lines += Line(r.topRight(), r.bottomRight(), op.Pen, z);
    if (op.Pen.Sides & fsBottom) lines += Line(r.bottomLeft(), r.bottomRight(), op.Pen, z);
    return lines;
  }

  // Word processors differ in honouring a text box's vertical alignment, so a text
  // centred or at the bottom gets a box of its own height placed where it belongs.
  static QRectF TextBox(const TPreparedOp& op) {
    // Top-aligned text keeps the op's whole box.
    if (!(op.Alignment & (Qt::AlignVCenter | Qt::AlignBottom))) return op.Rect;
    constexpr double Dpi = 720.0;
    // A 1×1 image set to 720 dots per inch, made once, is the device the font is measured on;
    // millimetres convert to its pixels through pxPerMm.
    static const QImage device = [] {
      QImage image(1, 1, QImage::Format_RGB32);
      image.setDotsPerMeterX(qRound(Dpi / 0.0254));
      image.setDotsPerMeterY(qRound(Dpi / 0.0254));
      return image;
    }();
    QFont font(op.Font.Family);
    font.setPointSizeF(op.Font.Size);
    font.setBold(op.Font.Bold);
    font.setItalic(op.Font.Italic);
    const double pxPerMm = Dpi / MmPerInch;
    const int flags = Qt::AlignLeft | Qt::AlignTop | (op.WordWrap ? Qt::TextWordWrap : 0);
    // The text is laid out top-left in the box's width with practically unlimited height, and the
    // height is converted back to millimetres.
    const double height = QFontMetricsF(font, &device)
                              .boundingRect(QRectF(0, 0, op.Rect.width() * pxPerMm, 1e6), flags, op.Text)
                              .height() /
                          pxPerMm;
    // Text as tall as the box, or taller, keeps the whole box.
    if (height >= op.Rect.height()) return op.Rect;
    QRectF box = op.Rect;
    box.setHeight(height);
    // A 20 mm box at top 100 holding 6 mm of text gets top 114 when bottom-aligned and 107 when
    // centred.
    box.moveTop(op.Alignment & Qt::AlignBottom ? op.Rect.bottom() - height
                                               : op.Rect.top() + (op.Rect.height() - height) / 2);
    return box;
  }

  QByteArray Text(const TPreparedOp& op, int& z) {
    QByteArray shape;
    // A filled text gets a separate rectangle at the full op box, written first so it sits below
    // the text box in z order.
    if (op.Fill.isValid())
      shape += ShapeStart(op.Rect, 1, z) + FillProperties(op.Fill) + Property("fLine", "0") + "}}";
    shape += ShapeStart(TextBox(op), 202, z);
    shape += Property("fFilled", "0") + Property("fLine", "0");
    shape += Property("dxTextLeft", "0") + Property("dyTextTop", "0") + Property("dxTextRight", "0") +
             Property("dyTextBottom", "0");
    // anchorText is 1 for middle, 2 for bottom and 0 for top. If both vertical flags are set,
    // VCenter wins.
    const int anchor = op.Alignment & Qt::AlignVCenter ? 1 : op.Alignment & Qt::AlignBottom ? 2 : 0;
    shape += Property("anchorText", QByteArray::number(anchor));
    shape += Property("WrapText", op.WordWrap ? "0" : "2") + Property("fFitShapeToText", "0");
    // The flags are tested in the order HCenter, Right, Justify, and the first one set wins; with
    // none set, the text is left-aligned.
    const char* align = op.Alignment & Qt::AlignHCenter   ? "\\qc"
                        : op.Alignment & Qt::AlignRight   ? "\\qr"
                        : op.Alignment & Qt::AlignJustify ? "\\qj"
                                                          : "\\ql";
    // \fs counts half-points, so 10.5 pt becomes \fs21. \cf takes the 1-based colour index.
    QByteArray format = "\\f" + QByteArray::number(FontIndex(op.Font.Family)) + "\\fs" +
                        Num(op.Font.Size * 2) + "\\cf" + QByteArray::number(ColorIndex(op.Font.Color));
    if (op.Font.Bold) format += "\\b";
    if (op.Font.Italic) format += "\\i";
    if (op.Font.Underline) format += "\\ul";
    // Line breaks in the text become \par, which starts a new paragraph inside the shape text.
    shape += "{\\shptxt\\pard\\plain" + QByteArray(align) + format + " " + EscapeRtfText(op.Text, "\\par ") +
             "\\par}";
    // The frame is written after the text shapes, so its lines get higher z.
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Picture(const TPreparedOp& op, const QByteArray& blip, int& z) {
    // The shape uses PictureTargetRect, the same box whose size PageBlips passed when making the
    // blip.
    const QRectF target = PictureTargetRect(op);
    QByteArray shape = ShapeStart(target, 75, z) + Property("fLine", "0");
    // \picwgoal and \pichgoal give the shown size in twips, while the blip's \picw and \pich keep
    // the pixel size.
    shape += Property("pib", "{\\pict" + blip + "\\picwgoal" + Twips(target.width()) + "\\pichgoal" +
                                 Twips(target.height()) + "}");
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Op(const TPreparedOp& op, int& z) {
    switch (op.Kind) {
      case TPreparedOpKind::Text:
        return Text(op, z);
      case TPreparedOpKind::Picture:
        // Picture ops never reach Op, because Page routes them to Picture.
        break;  // written with its picture data
      case TPreparedOpKind::Line:
        // The line's direction comes from the signs of the rect's width and height, which Line
        // turns into flips.
        return Line(op.Rect.topLeft(), op.Rect.bottomRight(), op.Pen, z);
      case TPreparedOpKind::Rect:
        return ShapeStart(op.Rect, 1, z) + FillProperties(op.Fill) + PenProperties(op.Pen) + "}}";
    }
    return {};
  }

  QStringList m_fonts;
  QList<QColor> m_colors;
  TRtfPictures m_pictures;
  int m_nextId = 1025;
  int m_pages = 0;
  QSizeF m_firstSize;
  QSizeF m_sectionSize;
};

// The document's end.
const QByteArray RtfTail = "}\n";

// True only when the device accepted every byte.
bool Put(QIODevice& device, const QByteArray& data) {
  return device.write(data) == data.size();
}

}  // namespace

QByteArray EscapeRtfText(const QString& text, const char* lineBreak) {
  QByteArray out;
  out.reserve(text.size() + 16);
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u'\n') {
      out += lineBreak;
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c < 0x20 || c == 0x7F) {
      continue;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\u" + QByteArray::number(static_cast<qint16>(c)) + "?";
    }
  }
  return out;
}

// Runs on the calling thread only. A cancel returns an empty array with cancelled set; an empty
// report also returns an empty array, but without cancelled set.
QByteArray ReportToRtf(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled) {
  cancelled = false;
  if (report.Pages.empty()) return {};
  TRtfDocument document;
  QByteArray body;
  for (int p = 0; p < report.PageCount(); ++p) {
    const TPreparedPage& page = report.Pages[p];
    body += document.Page(page, document.PageBlips(page));
    if (!ReportContinue(progress, u"Exporting"_s, p + 1, report.PageCount())) {
      cancelled = true;
      return {};
    }
  }
  // The head is built last because only now are all the fonts and colours known.
  return document.Head(report.Title) + body + RtfTail;
}

TReportRtfOutput::TReportRtfOutput(QString fileName, const TReportRtfOptions& options)
    : TReportFileOutput(std::move(fileName)), m_options(options) {}

TReportRtfOutput::~TReportRtfOutput() {
  // The qualified call runs this class's Discard, which also reaches the side file.
  TReportRtfOutput::Discard();
}

TReportResult TReportRtfOutput::Open(const QString& title, int expectedPages) {
  const TReportResult result = TReportFileOutput::Open(title, expectedPages);
  if (!result.IsOk()) return result;
  // The pages' part gets its own TSafeFileWrite, made for the same file name.
  m_pages = std::make_unique<TSafeFileWrite>(FileName());
  return m_pages->Open() ? TReportResult::Ok() : Failed(*m_pages);
}

// The pictures are made ready on worker threads a few pages ahead of the page written.
// The pages go to a file aside (a long report's pictures take more room than memory
// should), which is copied after the tables once every page is in.
TReportResult TReportRtfOutput::Write(TReportPageSource& pages) {
  TRtfDocument document;
  // ProduceInOrder takes pages from the source and makes their blips, the costly part. The writer
  // receives each page with its blips in the source's order, appends them to the side file and
  // only then tells the source that the page was written.
  const bool written = ProduceInOrder([&] { return pages.Take(); },
                                      [&](const TPreparedPage& page) { return document.PageBlips(page); },
                                      [&](const TPreparedPage& page, const std::vector<QByteArray>& blips) {
                                        if (!Put(*m_pages, document.Page(page, blips))) return false;
                                        pages.Written();
                                        return true;
                                      });
  // The side file is rewound so it can be copied after the head. A page that failed to write ends
  // the whole output here.
  if (!written || !m_pages->seek(0)) return Failed(*m_pages);
  if (!Put(File(), document.Head(Title()))) return Failed(File());
  qint64 copied = 0;
  // The copy runs in 1 MiB chunks, and an empty read ends the loop, so the size check below
  // catches a read that stopped early.
  for (QByteArray chunk; !(chunk = m_pages->read(1 << 20)).isEmpty(); copied += chunk.size()) {
    if (!Put(File(), chunk)) return Failed(File());
  }
  if (copied != m_pages->size()) return Failed(*m_pages);
  return Put(File(), RtfTail) ? TReportResult::Ok() : Failed(File());
}

TReportResult TReportRtfOutput::Commit() {
  // The side file is dropped before the base commits the target.
  m_pages->Discard();
  const TReportResult result = TReportFileOutput::Commit();
  // The file is opened only after a successful commit.
  if (result.IsOk() && m_options.OpenAfterExport) QDesktopServices::openUrl(QUrl::fromLocalFile(FileName()));
  return result;
}

void TReportRtfOutput::Discard() {
  TReportFileOutput::Discard();
  // m_pages is null until Open has run, hence the check.
  if (m_pages) m_pages->Discard();
}

TReportResult ExportReportToRtf(const TPreparedReport& report, const QString& fileName,
                                const TReportRtfOptions& options, const TReportProgress& progress) {
  TReportRtfOutput output(fileName, options);
  return WriteReportPages(report, output, progress);
}
