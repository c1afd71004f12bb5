/*
 * Reads a report template from XML: a <report> root holding <page> elements, each holding <memo>,
 * <picture>, <line> and <rect> views. TTemplateReader walks the elements in document order and
 * builds a TAttributes for each one. TAttributes rejects attribute names not allowed there and
 * converts values, throwing TTemplateError on anything it cannot read. ReadReportTemplateData
 * catches that error and puts the reader's line number in front. It leaves `result` untouched on
 * failure, so a template is replaced only by one that was read completely.
 */
#include "report/engine/ReportTemplateReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Thrown inside the reader and turned into the error text with the line number.
struct TTemplateError : std::runtime_error {
  explicit TTemplateError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Attributes of one element, checked once against the names allowed for it. Each getter returns
// its fallback when the attribute is missing and throws when it is present but unreadable.
class TAttributes {
 public:
  TAttributes(const QXmlStreamAttributes& attributes, const QStringList& allowed) : m_attributes(attributes) {
    for (const QXmlStreamAttribute& attribute : attributes) {
      if (!allowed.contains(attribute.name().toString())) {
        // Any name not in the list, a misspelt one included, stops the whole template.
        throw TTemplateError(u"unknown attribute \""_s + attribute.name() + u"\""_s);
      }
    }
  }
  bool Has(const QString& name) const { return m_attributes.hasAttribute(name); }
  QString Text(const QString& name, const QString& fallback = {}) const {
    return Has(name) ? m_attributes.value(name).toString() : fallback;
  }
  double Number(const QString& name, double fallback) const {
    if (!Has(name)) return fallback;
    bool ok = false;
    const double value = m_attributes.value(name).toDouble(&ok);
    if (!ok) throw TTemplateError(u"attribute \""_s + name + u"\" is not a number"_s);
    return value;
  }
  bool Flag(const QString& name, bool fallback) const {
    if (!Has(name)) return fallback;
    // Case is ignored: "True" and "1" give true, while "yes" throws.
    const QString value = Text(name).toLower();
    if (value == u"true"_s || value == u"1"_s) return true;
    if (value == u"false"_s || value == u"0"_s) return false;
    throw TTemplateError(u"attribute \""_s + name + u"\" is not true or false"_s);
  }
  QColor Color(const QString& name, const QColor& fallback) const {
    if (!Has(name)) return fallback;
    const QColor color = QColor::fromString(Text(name));
    if (!color.isValid()) throw TTemplateError(u"attribute \""_s + name + u"\" is not a colour"_s);
    return color;
  }
  // Maps the lower-cased value to its result; orientation="Landscape" matches the pair for
  // landscape.
  template <typename T>
  T Choice(const QString& name, T fallback,
           std::initializer_list<std::pair<const char16_t*, T>> choices) const {
    if (!Has(name)) return fallback;
    const QString value = Text(name).toLower();
    for (const auto& [word, result] : choices) {
      if (value == QStringView(word)) return result;
    }
    throw TTemplateError(u"attribute \""_s + name + u"\" has an unknown value \""_s + value + u"\""_s);
  }

 private:
  QXmlStreamAttributes m_attributes;
};

// Names shared by view kinds, joined with each kind's own names when its TAttributes is built.
const QStringList PositionAttributes = {u"name"_s, u"x"_s, u"y"_s, u"w"_s, u"h"_s, u"visible"_s};
const QStringList FrameAttributes = {u"frame"_s, u"frame-width"_s, u"frame-color"_s};
const QStringList FontAttributes = {u"font-family"_s, u"font-size"_s, u"bold"_s,
                                    u"italic"_s,      u"underline"_s, u"color"_s};

// Each font attribute present overrides `base`, so a memo inherits the font of its page; a size of
// zero or below throws.
TReportFont ReadFont(const TAttributes& a, const TReportFont& base) {
  TReportFont font = base;
  font.Family = a.Text(u"font-family"_s, base.Family);
  font.Size = a.Number(u"font-size"_s, base.Size);
  if (font.Size <= 0) throw TTemplateError(u"font size must be positive"_s);
  font.Bold = a.Flag(u"bold"_s, base.Bold);
  font.Italic = a.Flag(u"italic"_s, base.Italic);
  font.Underline = a.Flag(u"underline"_s, base.Underline);
  font.Color = a.Color(u"color"_s, base.Color);
  return font;
}

// Sides are ORed together: "left, top" gives fsLeft | fsTop, which is 3. A missing or empty
// attribute gives no sides, and none adds nothing to the others.
unsigned ReadSides(const QString& text) {
  unsigned sides = fsNone;
  for (const QString& word : text.toLower().split(u',', Qt::SkipEmptyParts)) {
    const QString side = word.trimmed();
    if (side == u"all"_s)
      sides |= fsAll;
    else if (side == u"none"_s)
      sides |= fsNone;
    else if (side == u"left"_s)
      sides |= fsLeft;
    else if (side == u"top"_s)
      sides |= fsTop;
    else if (side == u"right"_s)
      sides |= fsRight;
    else if (side == u"bottom"_s)
      sides |= fsBottom;
    else
      throw TTemplateError(u"unknown frame side \""_s + side + u"\""_s);
  }
  return sides;
}

// Without a frame attribute the pen has no sides, a width of 0.5 pt and black.
TReportPen ReadFrame(const TAttributes& a) {
  TReportPen pen;
  pen.Sides = ReadSides(a.Text(u"frame"_s));
  pen.Width = a.Number(u"frame-width"_s, pen.Width);
  pen.Color = a.Color(u"frame-color"_s, pen.Color);
  return pen;
}

void ReadPosition(const TAttributes& a, TReportView& view) {
  // Missing coordinates and sizes are 0.
  view.SetBounds(QRectF(a.Number(u"x"_s, 0), a.Number(u"y"_s, 0), a.Number(u"w"_s, 0), a.Number(u"h"_s, 0)));
  view.SetVisible(a.Flag(u"visible"_s, true));
}

// Text on one line is kept exactly (trailing blanks included); text spread over lines
// loses the indentation of the XML file.
QString TrimLines(const QString& text) {
  // Example: "\n    Total:\n    [Sum]\n  " becomes "Total:\n[Sum]", while " Total: " on one line
  // stays as written.
  if (!text.contains(u'\n')) return text;
  QStringList lines = text.trimmed().split(u'\n');
  for (QString& line : lines) line = line.trimmed();
  return lines.join(u'\n');
}

class TTemplateReader {
 public:
  // `baseDir` resolves relative picture file names.
  TTemplateReader(QXmlStreamReader& xml, const QString& baseDir) : m_xml(xml), m_baseDir(baseDir) {}

  void Read(TReportTemplate& result) {
    if (!m_xml.readNextStartElement() || m_xml.name() != u"report"_s) {
      throw TTemplateError(u"the root element must be <report>"_s);
    }
    const TAttributes a(m_xml.attributes(), {u"title"_s});
    result.SetTitle(a.Text(u"title"_s));
    // Runs until the report's end; readNextStartElement also stops on an XML error, which
    // ReadReportTemplateData then reports.
    while (m_xml.readNextStartElement()) {
      if (m_xml.name() != u"page"_s) Unknown();
      ReadPage(result);
    }
    if (result.Pages().empty()) throw TTemplateError(u"the report has no page"_s);
  }

 private:
  [[noreturn]] void Unknown() { throw TTemplateError(u"unknown element <"_s + m_xml.name() + u">"_s); }

  void ReadPage(TReportTemplate& result) {
    const TAttributes a(m_xml.attributes(),
                        QStringList{u"name"_s, u"width"_s, u"height"_s, u"orientation"_s, u"margin"_s,
                                    u"margin-left"_s, u"margin-top"_s, u"visible"_s} +
                            FontAttributes);
    // The page is added before its attributes are read, so its defaults (US Letter, 10 mm margins)
    // serve as fallbacks. A later throw discards the whole parsed template.
    TReportPageTemplate& page = result.Pages().emplace_back(a.Text(u"name"_s));
    double width = a.Number(u"width"_s, page.PaperWidth());
    double height = a.Number(u"height"_s, page.PaperHeight());
    if (width <= 0 || height <= 0) throw TTemplateError(u"the paper size must be positive"_s);
    // Landscape swaps the given or default size: 215.9 × 279.4 becomes 279.4 × 215.9.
    if (a.Choice(u"orientation"_s, false, {{u"portrait", false}, {u"landscape", true}}))
      std::swap(width, height);
    page.SetPaperSize(width, height);
    // margin sets both margins, and margin-left or margin-top overrides one of them.
    const double margin = a.Number(u"margin"_s, 10.0);
    page.SetMargins(a.Number(u"margin-left"_s, margin), a.Number(u"margin-top"_s, margin));
    page.SetVisible(a.Flag(u"visible"_s, true));
    // The page's font attributes serve only as the default font of its memos.
    const TReportFont font = ReadFont(a, TReportFont());
    // Each view reader returns with the reader past the view's end, so the next call finds the
    // next sibling.
    while (m_xml.readNextStartElement()) {
      const QString element = m_xml.name().toString();
      if (element == u"memo"_s)
        page.Views().push_back(ReadMemo(font));
      else if (element == u"picture"_s)
        page.Views().push_back(ReadPicture());
      else if (element == u"line"_s)
        page.Views().push_back(ReadLine());
      else if (element == u"rect"_s)
        page.Views().push_back(ReadRect());
      else
        Unknown();
    }
  }

  TReportView ReadMemo(const TReportFont& pageFont) {
    const TAttributes a(m_xml.attributes(), PositionAttributes + FrameAttributes + FontAttributes +
                                                QStringList{u"align"_s, u"valign"_s, u"wrap"_s, u"fill"_s});
    TReportView view(TReportViewKind::Memo, a.Text(u"name"_s));
    ReadPosition(a, view);
    view.SetFont(ReadFont(a, pageFont));
    view.SetPen(ReadFrame(a));
    view.SetFill(a.Color(u"fill"_s, QColor()));
    view.SetWordWrap(a.Flag(u"wrap"_s, true));
    const Qt::Alignment horizontal = a.Choice<Qt::Alignment>(u"align"_s, Qt::AlignLeft,
                                                             {{u"left", Qt::AlignLeft},
                                                              {u"center", Qt::AlignHCenter},
                                                              {u"right", Qt::AlignRight},
                                                              {u"justify", Qt::AlignJustify}});
    const Qt::Alignment vertical = a.Choice<Qt::Alignment>(
        u"valign"_s, Qt::AlignTop,
        {{u"top", Qt::AlignTop}, {u"center", Qt::AlignVCenter}, {u"bottom", Qt::AlignBottom}});
    view.SetAlignment(horizontal | vertical);
    // readElementText consumes the end element; a child element inside a memo becomes an XML
    // error.
    view.SetText(TrimLines(m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement)));
    return view;
  }

  TReportView ReadPicture() {
    const TAttributes a(m_xml.attributes(),
                        PositionAttributes + FrameAttributes + QStringList{u"mode"_s, u"file"_s});
    TReportView view(TReportViewKind::Picture, a.Text(u"name"_s));
    ReadPosition(a, view);
    view.SetPen(ReadFrame(a));
    view.SetPictureMode(a.Choice(u"mode"_s, TReportPictureMode::Stretch,
                                 {{u"stretch", TReportPictureMode::Stretch},
                                  {u"center", TReportPictureMode::Center},
                                  {u"fit", TReportPictureMode::Fit}}));
    if (a.Has(u"file"_s)) {
      // A relative path is taken from the template's directory, and an absolute path is used as it
      // is. An unreadable picture stops the whole template.
      const QString file = QDir(m_baseDir).filePath(a.Text(u"file"_s));
      if (!view.LoadPictureFromFile(file)) throw TTemplateError(u"cannot read the picture "_s + file);
    }
    // Consumes the element to its end, ignoring any content.
    m_xml.skipCurrentElement();
    return view;
  }

  TReportView ReadLine() {
    const TAttributes a(m_xml.attributes(), {u"name"_s, u"x1"_s, u"y1"_s, u"x2"_s, u"y2"_s, u"width"_s,
                                             u"color"_s, u"visible"_s});
    TReportView view(TReportViewKind::Line, a.Text(u"name"_s));
    const QPointF from(a.Number(u"x1"_s, 0), a.Number(u"y1"_s, 0));
    // A missing end coordinate repeats the start's in that axis.
    const QPointF to(a.Number(u"x2"_s, from.x()), a.Number(u"y2"_s, from.y()));
    // The direction is kept: from (50,10) to (20,10) gives a width of -30.
    view.SetBounds(QRectF(from, to));
    view.SetVisible(a.Flag(u"visible"_s, true));
    view.SetPen(ReadPen(a));
    m_xml.skipCurrentElement();
    return view;
  }

  TReportView ReadRect() {
    const TAttributes a(m_xml.attributes(),
                        PositionAttributes + QStringList{u"width"_s, u"color"_s, u"fill"_s});
    TReportView view(TReportViewKind::Rect, a.Text(u"name"_s));
    ReadPosition(a, view);
    view.SetPen(ReadPen(a));
    view.SetFill(a.Color(u"fill"_s, QColor()));
    m_xml.skipCurrentElement();
    return view;
  }

  // Lines and rectangles use all sides, taking width and color rather than the frame attributes.
  static TReportPen ReadPen(const TAttributes& a) {
    TReportPen pen;
    pen.Sides = fsAll;
    pen.Width = a.Number(u"width"_s, pen.Width);
    pen.Color = a.Color(u"color"_s, pen.Color);
    return pen;
  }

  QXmlStreamReader& m_xml;
  QString m_baseDir;
};

}  // namespace

bool ReadReportTemplateData(const QByteArray& xml, const QString& baseDir, TReportTemplate& result,
                            QString& error) {
  QXmlStreamReader reader(xml);
  TReportTemplate parsed;
  try {
    TTemplateReader(reader, baseDir).Read(parsed);
    // An XML error that ended the reading early is a failure as well.
    if (reader.hasError()) throw TTemplateError(reader.errorString());
  } catch (const TTemplateError& e) {
    // The reader's own error message wins, since that error is what stopped the reading at this
    // line.
    const QString message = reader.hasError() ? reader.errorString() : QString::fromUtf8(e.what());
    error = u"Line "_s + QString::number(reader.lineNumber()) + u": "_s + message;
    return false;
  }
  // Only a complete read replaces `result`.
  result = std::move(parsed);
  return true;
}

bool ReadReportTemplate(const QString& fileName, TReportTemplate& result, QString& error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    error = u"Cannot open the report template "_s + fileName + u"."_s;
    return false;
  }
  // Picture paths resolve against the file's directory, and the file name is put in front of the
  // error, before "Line n: …".
  if (!ReadReportTemplateData(file.readAll(), QFileInfo(fileName).absolutePath(), result, error)) {
    error = QFileInfo(fileName).fileName() + u": "_s + error;
    return false;
  }
  return true;
}
