#include "report/engine/ReportRtfExport.h"

#include "report/engine/ReportOrderedWork.h"
#include "report/engine/ReportPicture.h"
#include "report/engine/ReportRtfPictures.h"
#include "report/engine/ReportUnits.h"

#include "files/SafeFileWrite.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double TwipsPerMm = 1440.0 / MmPerInch;
constexpr int EmuPerPoint = 12700;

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
  return QByteArray::number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

class TRtfWriter {
 public:
  // Writes the document page by page, so a long report never sits in memory whole.
  // False when writing fails or the user cancels (`cancelled` tells which).
  bool Write(const TPreparedReport& report, QIODevice& device, const TReportProgress& progress,
             bool& cancelled) {
    // The font and colour tables come first, so every text is looked at beforehand.
    for (const TPreparedPage& page : report.Pages) {
      for (const TPreparedOp& op : page.Ops) {
        if (op.Kind != TPreparedOpKind::Text) continue;
        FontIndex(op.Font.Family);
        ColorIndex(op.Font.Color);
      }
    }
    if (!Put(device, Head(report))) return false;
    // The pictures, the costly part, are made ready on worker threads a few pages ahead.
    QSizeF sectionSize;
    bool failed = false;
    const bool done = ProduceInOrder(
        report.PageCount(), [&](int p) { return m_pictures.PageBlips(report.Pages[p]); },
        [&](int p, const std::vector<QByteArray>& blips) {
          const TPreparedPage& page = report.Pages[p];
          QByteArray body;
          if (p == 0 || page.SizeMm != sectionSize) {
            if (p > 0) body += "\\sect";
            body += "\\sectd\\sbknone" + SectionSize(page.SizeMm) + "\n";
            sectionSize = page.SizeMm;
          } else {
            body += "\\page\n";
          }
          body += "\\pard\\plain\\fs2 ";
          int z = 0;
          auto blip = blips.begin();
          for (const TPreparedOp& op : page.Ops) {
            body += op.Kind == TPreparedOpKind::Picture ? Picture(op, *blip++, z) : Op(op, z);
          }
          body += "\\par\n";
          if (!Put(device, body)) {
            failed = true;
            return false;
          }
          return ReportContinue(progress, u"Exporting"_s, p + 1, report.PageCount());
        });
    if (!done) {
      cancelled = !failed;
      return false;
    }
    return Put(device, "}\n");
  }

 private:
  static bool Put(QIODevice& device, const QByteArray& data) { return device.write(data) == data.size(); }

  QByteArray Head(const TPreparedReport& report) const {
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int f = 0; f < m_fonts.size(); ++f) {
      head += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset0 " +
              EscapeRtfText(QString(m_fonts[f]).remove(u';')) + ";}";
    }
    head += "}\n{\\colortbl;";
    for (const QColor& color : m_colors) {
      head += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
              "\\blue" + QByteArray::number(color.blue()) + ";";
    }
    head += "}\n{\\info{\\title " + EscapeRtfText(report.Title) + "}}\n";
    const QSizeF first = report.Pages.front().SizeMm;
    head += "\\paperw" + Twips(first.width()) + "\\paperh" + Twips(first.height()) +
            "\\margl0\\margr0\\margt0\\margb0\n";
    return head;
  }

  static QByteArray SectionSize(const QSizeF& mm) {
    QByteArray size = "\\pgwsxn" + Twips(mm.width()) + "\\pghsxn" + Twips(mm.height()) +
                      "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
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
    const QRectF box = mm.normalized();
    QByteArray shape =
        "{\\shp{\\*\\shpinst\\shpleft" + Twips(box.left()) + "\\shptop" + Twips(box.top()) + "\\shpright" +
        Twips(box.right()) + "\\shpbottom" + Twips(box.bottom()) +
        "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz" +
        QByteArray::number(z++) + "\\shplid" + QByteArray::number(m_nextId++);
    shape += Property("shapeType", QByteArray::number(type));
    shape += Property("posrelh", "1") + Property("posrelv", "1");
    return shape;
  }

  static QByteArray PenProperties(const TReportPen& pen) {
    return Property("fLine", "1") + Property("lineColor", ShapeColor(pen.Color)) +
           Property("lineWidth", Num(pen.Width * EmuPerPoint));
  }

  static QByteArray FillProperties(const QColor& fill) {
    if (!fill.isValid()) return Property("fFilled", "0");
    return Property("fFilled", "1") + Property("fillColor", ShapeColor(fill));
  }

  QByteArray Line(const QPointF& from, const QPointF& to, const TReportPen& pen, int& z) {
    QByteArray shape = ShapeStart(QRectF(from, to), 20, z);
    shape +=
        Property("fFlipH", to.x() < from.x() ? "1" : "0") + Property("fFlipV", to.y() < from.y() ? "1" : "0");
    return shape + PenProperties(pen) + "}}";
  }

  QByteArray Frame(const TPreparedOp& op, int& z) {
    const QRectF r = op.Rect;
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
    if (!(op.Alignment & (Qt::AlignVCenter | Qt::AlignBottom))) return op.Rect;
    constexpr double Dpi = 720.0;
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
    const double height = QFontMetricsF(font, &device)
                              .boundingRect(QRectF(0, 0, op.Rect.width() * pxPerMm, 1e6), flags, op.Text)
                              .height() /
                          pxPerMm;
    if (height >= op.Rect.height()) return op.Rect;
    QRectF box = op.Rect;
    box.setHeight(height);
    box.moveTop(op.Alignment & Qt::AlignBottom ? op.Rect.bottom() - height
                                               : op.Rect.top() + (op.Rect.height() - height) / 2);
    return box;
  }

  QByteArray Text(const TPreparedOp& op, int& z) {
    QByteArray shape;
    if (op.Fill.isValid())
      shape += ShapeStart(op.Rect, 1, z) + FillProperties(op.Fill) + Property("fLine", "0") + "}}";
    shape += ShapeStart(TextBox(op), 202, z);
    shape += Property("fFilled", "0") + Property("fLine", "0");
    shape += Property("dxTextLeft", "0") + Property("dyTextTop", "0") + Property("dxTextRight", "0") +
             Property("dyTextBottom", "0");
    const int anchor = op.Alignment & Qt::AlignVCenter ? 1 : op.Alignment & Qt::AlignBottom ? 2 : 0;
    shape += Property("anchorText", QByteArray::number(anchor));
    shape += Property("WrapText", op.WordWrap ? "0" : "2") + Property("fFitShapeToText", "0");
    const char* align = op.Alignment & Qt::AlignHCenter   ? "\\qc"
                        : op.Alignment & Qt::AlignRight   ? "\\qr"
                        : op.Alignment & Qt::AlignJustify ? "\\qj"
                                                          : "\\ql";
    QByteArray format = "\\f" + QByteArray::number(FontIndex(op.Font.Family)) + "\\fs" +
                        Num(op.Font.Size * 2) + "\\cf" + QByteArray::number(ColorIndex(op.Font.Color));
    if (op.Font.Bold) format += "\\b";
    if (op.Font.Italic) format += "\\i";
    if (op.Font.Underline) format += "\\ul";
    shape += "{\\shptxt\\pard\\plain" + QByteArray(align) + format + " " + EscapeRtfText(op.Text, "\\par ") +
             "\\par}";
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Picture(const TPreparedOp& op, const QByteArray& blip, int& z) {
    const QRectF target = PictureTargetRect(op);
    QByteArray shape = ShapeStart(target, 75, z) + Property("fLine", "0");
    shape += Property("pib", "{\\pict" + blip + "\\picwgoal" + Twips(target.width()) + "\\pichgoal" +
                                 Twips(target.height()) + "}");
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Op(const TPreparedOp& op, int& z) {
    switch (op.Kind) {
      case TPreparedOpKind::Text:
        return Text(op, z);
      case TPreparedOpKind::Picture:
        break;  // written with its picture data
      case TPreparedOpKind::Line:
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
};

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

QByteArray ReportToRtf(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled) {
  cancelled = false;
  if (report.Pages.empty()) return {};
  QByteArray rtf;
  QBuffer buffer(&rtf);
  buffer.open(QIODevice::WriteOnly);
  if (!TRtfWriter().Write(report, buffer, progress, cancelled)) return {};
  return rtf;
}

TReportResult ExportReportToRtf(const TPreparedReport& report, const QString& fileName,
                                const TReportRtfOptions& options, const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  TSafeFileWrite file(fileName);
  bool cancelled = false;
  if (!file.Open() || !TRtfWriter().Write(report, file, progress, cancelled) || !file.Commit()) {
    file.Discard();
    if (cancelled) return TReportResult::Cancelled();
    return TReportResult::FileFailed(fileName, file.ErrorText());
  }
  if (options.OpenAfterExport) QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
  return TReportResult::Ok();
}
