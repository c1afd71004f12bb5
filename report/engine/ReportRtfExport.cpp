#include "ReportRtfExport.h"

#include "ReportPicture.h"
#include "ReportSingleFile.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double TwipsPerMm = 1440.0 / 25.4;
constexpr int EmuPerPoint = 12700;
constexpr double PictureDpi = 200.0;

QByteArray Num(double value) { return QByteArray::number(std::lround(value)); }
QByteArray Twips(double mm) { return Num(mm * TwipsPerMm); }

QByteArray Property(const char* name, const QByteArray& value) {
  return "{\\sp{\\sn " + QByteArray(name) + "}{\\sv " + value + "}}";
}

QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// Colours as word processors store them in shape properties (blue, green, red bytes).
QByteArray ShapeColor(const QColor& color) {
  return QByteArray::number(color.red() | (color.green() << 8) | (color.blue() << 16));
}

class TRtfWriter {
public:
  QByteArray Write(const TPreparedReport& report, const TReportProgress& progress, bool& cancelled) {
    QByteArray body;
    QSizeF sectionSize;
    for (int p = 0; p < report.PageCount(); ++p) {
      const TPreparedPage& page = report.Pages[p];
      if (p == 0 || page.SizeMm != sectionSize) {
        if (p > 0) body += "\\sect";
        body += "\\sectd\\sbknone" + SectionSize(page.SizeMm) + "\n";
        sectionSize = page.SizeMm;
      } else {
        body += "\\page\n";
      }
      body += "\\pard\\plain\\fs2 ";
      int z = 0;
      for (const TPreparedOp& op : page.Ops) body += Op(op, z);
      body += "\\par\n";
      if (!ReportContinue(progress, u"Exporting"_s, p + 1, report.PageCount())) {
        cancelled = true;
        return {};
      }
    }
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int f = 0; f < m_fonts.size(); ++f) {
      head += "{\\f" + QByteArray::number(f) + "\\fnil\\fcharset0 " + EscapeRtfText(m_fonts[f]) + ";}";
    }
    head += "}\n{\\colortbl;";
    for (const QColor& color : m_colors) {
      head += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue" +
              QByteArray::number(color.blue()) + ";";
    }
    head += "}\n{\\info{\\title " + EscapeRtfText(report.Title) + "}}\n";
    const QSizeF first = report.Pages.front().SizeMm;
    head += "\\paperw" + Twips(first.width()) + "\\paperh" + Twips(first.height()) +
            "\\margl0\\margr0\\margt0\\margb0\n";
    return head + body + "}\n";
  }

private:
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
    QByteArray shape = "{\\shp{\\*\\shpinst\\shpleft" + Twips(box.left()) + "\\shptop" + Twips(box.top()) +
                       "\\shpright" + Twips(box.right()) + "\\shpbottom" + Twips(box.bottom()) +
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
    shape += Property("fFlipH", to.x() < from.x() ? "1" : "0") + Property("fFlipV", to.y() < from.y() ? "1" : "0");
    return shape + PenProperties(pen) + "}}";
  }

  QByteArray Frame(const TPreparedOp& op, int& z) {
    const QRectF r = op.Rect;
    if (op.Pen.Sides == fsNone) return {};
    if (op.Pen.Sides == fsAll) return ShapeStart(r, 1, z) + Property("fFilled", "0") + PenProperties(op.Pen) + "}}";
    QByteArray lines;
    if (op.Pen.Sides & fsLeft) lines += Line(r.topLeft(), r.bottomLeft(), op.Pen, z);
    if (op.Pen.Sides & fsTop) lines += Line(r.topLeft(), r.topRight(), op.Pen, z);
    if (op.Pen.Sides & fsRight) lines += Line(r.topRight(), r.bottomRight(), op.Pen, z);
    if (op.Pen.Sides & fsBottom) lines += Line(r.bottomLeft(), r.bottomRight(), op.Pen, z);
    return lines;
  }

  QByteArray Text(const TPreparedOp& op, int& z) {
    QByteArray shape = ShapeStart(op.Rect, 202, z);
    shape += FillProperties(op.Fill) + Property("fLine", "0");
    shape += Property("dxTextLeft", "0") + Property("dyTextTop", "0") + Property("dxTextRight", "0") +
             Property("dyTextBottom", "0");
    const int anchor = op.Alignment & Qt::AlignVCenter ? 1 : op.Alignment & Qt::AlignBottom ? 2 : 0;
    shape += Property("anchorText", QByteArray::number(anchor));
    shape += Property("WrapText", op.WordWrap ? "0" : "2") + Property("fFitShapeToText", "0");
    const char* align = op.Alignment & Qt::AlignHCenter   ? "\\qc"
                        : op.Alignment & Qt::AlignRight   ? "\\qr"
                        : op.Alignment & Qt::AlignJustify ? "\\qj"
                                                          : "\\ql";
    QByteArray format = "\\f" + QByteArray::number(FontIndex(op.Font.Family)) + "\\fs" + Num(op.Font.Size * 2) +
                        "\\cf" + QByteArray::number(ColorIndex(op.Font.Color));
    if (op.Font.Bold) format += "\\b";
    if (op.Font.Italic) format += "\\i";
    if (op.Font.Underline) format += "\\ul";
    shape += "{\\shptxt\\pard\\plain" + QByteArray(align) + format + " " + EscapeRtfText(op.Text, "\\par ") + "\\par}";
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Picture(const TPreparedOp& op, int& z) {
    const QRectF target = PictureTargetRect(op);
    QByteArray data = op.Picture->EmbeddableData();
    QByteArray blip = "\\jpegblip";
    QSize pixels = op.Picture->Image().size();
    if (op.Picture->IsVector() || op.Picture->MimeType() != u"image/jpeg"_s) {
      blip = "\\pngblip";
      if (op.Picture->IsVector()) {
        pixels = (target.size() * (PictureDpi / 25.4)).toSize().expandedTo(QSize(1, 1));
        data = PngOf(op.Picture->ToImage(pixels));
      } else {
        data = op.Picture->ToPng(PictureDpi);
      }
    }
    QByteArray shape = ShapeStart(target, 75, z) + Property("fLine", "0");
    QByteArray pict = "{\\pict" + blip + "\\picw" + QByteArray::number(pixels.width()) + "\\pich" +
                      QByteArray::number(pixels.height()) + "\\picwgoal" + Twips(target.width()) + "\\pichgoal" +
                      Twips(target.height()) + "\n";
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) pict += hex.mid(i, 128) + "\n";
    shape += Property("pib", pict + "}");
    return shape + "}}" + Frame(op, z);
  }

  QByteArray Op(const TPreparedOp& op, int& z) {
    switch (op.Kind) {
      case TPreparedOpKind::Text: return Text(op, z);
      case TPreparedOpKind::Picture: return Picture(op, z);
      case TPreparedOpKind::Line: return Line(op.Rect.topLeft(), op.Rect.bottomRight(), op.Pen, z);
      case TPreparedOpKind::Rect:
        return ShapeStart(op.Rect, 1, z) + FillProperties(op.Fill) + PenProperties(op.Pen) + "}}";
    }
    return {};
  }

  QStringList m_fonts;
  QList<QColor> m_colors;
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
  return TRtfWriter().Write(report, progress, cancelled);
}

TReportResult ExportReportToRtf(const TPreparedReport& report, const QString& fileName,
                                const TReportRtfOptions& options, const TReportProgress& progress) {
  if (report.Pages.empty()) return TReportResult::Failed(u"The report has no pages."_s);
  bool cancelled = false;
  const QByteArray rtf = ReportToRtf(report, progress, cancelled);
  if (cancelled) return TReportResult::Cancelled();
  const TReportResult result = WriteReportFile(fileName, rtf);
  if (result.IsOk() && options.OpenAfterExport) QDesktopServices::openUrl(QUrl::fromLocalFile(fileName));
  return result;
}
