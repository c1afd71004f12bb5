/*
 * Splits an SVG drawing into the drawing without its plain texts and a list of those texts, and
 * later draws that list with QPainter. SplitSvgTexts reads the XML token by token and copies each
 * token to a writer. Along the way it keeps a stack of TTextStyle: each start element extends the
 * top style through StyleOf, and each end element pops it. A <text> whose style and attributes are
 * all understood becomes a TSvgTextItem instead of being copied. TEmptyGroupFilter holds each <g>
 * back until something is written inside it.
 */
#include "report/engine/ReportSvgText.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// What a <text> inherits from its enclosing elements.
struct TTextStyle {
  // The element's own transform comes before its parents', so this maps the element's coordinates
  // to the drawing's user units.
  QTransform Transform;
  QString Family = u"sans-serif"_s;
  double Size = 16.0;
  bool Bold = false;
  bool Italic = false;
  QColor Color = Qt::black;
  bool Visible = true;  // fill="none" hides the text
  // Share of the text's width placed left of x: 0 for start, 0.5 for middle, 1 for end.
  double Anchor = 0.0;
  // Cleared by any value this code cannot read (an unknown unit, colour or transform, a CSS
  // class); such a text stays in the drawing.
  bool Understood = true;
};

// Empty when the trimmed text is not a whole number, so an empty value and a value with a unit
// such as "1em" both give nothing.
std::optional<double> Number(QStringView text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

// Numbers separated by blanks and/or commas, as transform arguments are written.
bool ParseNumberList(QStringView text, std::vector<double>& numbers) {
  qsizetype at = 0;
  const auto isSeparator = [](QChar c) { return c.isSpace() || c == u','; };
  while (true) {
    while (at < text.size() && isSeparator(text[at])) ++at;
    // The end was reached after a separator or at once, so an empty or blank text succeeds with no
    // numbers; "10, 20" gives 10 and 20.
    if (at == text.size()) return true;
    qsizetype end = at;
    while (end < text.size() && !isSeparator(text[end])) ++end;
    const std::optional<double> value = Number(text.sliced(at, end - at));
    if (!value) return false;
    numbers.push_back(*value);
    at = end;
  }
}

// Yields nothing for an unknown part (skewX, for one) or a wrong count of arguments. Example: for
// "translate(10,0) scale(2)" the point (1,1) is scaled to (2,2), then moved to (12,2).
std::optional<QTransform> ParseTransform(const QString& text) {
  static const QRegularExpression part(uR"(\s*(matrix|translate|scale|rotate)\s*\(([^)]*)\)\s*,?)"_s);
  QTransform result;
  qsizetype at = 0;
  while (at < text.size()) {
    // The match is anchored at `at`, so each part must follow the previous one directly, with only
    // blanks and one comma between.
    const QRegularExpressionMatch match =
        part.match(text, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // No part starts here: the list is complete when only blanks remain, otherwise it is rejected.
    if (!match.hasMatch()) return text.mid(at).trimmed().isEmpty() ? std::optional(result) : std::nullopt;
    std::vector<double> args;
    if (!ParseNumberList(match.capturedView(2), args)) return std::nullopt;
    const QString name = match.captured(1);
    QTransform step;
    // One translate argument moves along x only, one scale argument scales both axes, and rotate
    // takes exactly one angle, with no centre.
    if (name == u"matrix"_s && args.size() == 6)
      step = QTransform(args[0], args[1], args[2], args[3], args[4], args[5]);
    else if (name == u"translate"_s && !args.empty())
      step.translate(args[0], args.size() > 1 ? args[1] : 0.0);
    else if (name == u"scale"_s && !args.empty())
      step.scale(args[0], args.size() > 1 ? args[1] : args[0]);
    else if (name == u"rotate"_s && args.size() == 1)
      step.rotate(args[0]);
    else
      return std::nullopt;
    // The later transform applies first to the element's points.
    result = step * result;
    at = match.capturedEnd();
  }
  return result;
}

// Size in user units: "16", "16px" and "12pt" all give 16, a point being 96/72 units; any other
// unit gives nothing.
std::optional<double> FontSize(const QString& text) {
  QString value = text.trimmed();
  double factor = 1.0;
  if (value.endsWith(u"px"_s))
    value.chop(2);
  else if (value.endsWith(u"pt"_s)) {
    value.chop(2);
    factor = 96.0 / 72.0;
  }
  const std::optional<double> size = Number(value);
  return size ? std::optional(*size * factor) : std::nullopt;
}

void ApplyProperty(TTextStyle& style, const QString& name, const QString& value) {
  if (name == u"font-family"_s) {
    // Only the first family of a list is kept, without quotes: "'Arial', sans-serif" gives Arial.
    style.Family = value.section(u',', 0, 0).trimmed().remove(u'\'').remove(u'"');
  } else if (name == u"font-size"_s) {
    if (const auto size = FontSize(value))
      style.Size = *size;
    else
      style.Understood = false;
  } else if (name == u"font-weight"_s) {
    const std::optional<double> weight = Number(value);
    // Bold for "bold", "bolder" or a numeric weight of 600 or more; any other value, "normal"
    // among them, clears it.
    style.Bold = value == u"bold"_s || value == u"bolder"_s || (weight && *weight >= 600);
  } else if (name == u"font-style"_s) {
    style.Italic = value == u"italic"_s || value == u"oblique"_s;
  } else if (name == u"fill"_s) {
    // A fill of none hides the text but still counts as understood.
    style.Visible = value != u"none"_s;
    if (style.Visible) {
      const QColor color = QColor::fromString(value);
      if (color.isValid())
        style.Color = color;
      else
        style.Understood = false;
    }
  } else if (name == u"fill-opacity"_s) {
    // An unreadable opacity is ignored. Others are clamped to 0..1 and set as the alpha of the
    // current colour, so a fill written after it resets the alpha.
    if (const auto opacity = Number(value))
      style.Color.setAlphaF(static_cast<float>(std::clamp(*opacity, 0.0, 1.0)));
  } else if (name == u"text-anchor"_s) {
    style.Anchor = value == u"middle"_s ? 0.5 : value == u"end"_s ? 1.0 : 0.0;
  }
}

// Extends the parent's style by this element's attributes in their order. Declarations in a style
// attribute go through the same ApplyProperty as plain attributes; unknown names are ignored.
TTextStyle StyleOf(const QXmlStreamAttributes& attributes, TTextStyle style) {
  for (const QXmlStreamAttribute& attribute : attributes) {
    const QString name = attribute.name().toString();
    const QString value = attribute.value().toString().trimmed();
    if (name == u"transform"_s) {
      // Example: with a parent translate(100,0) and its own scale(2), the point (1,0) becomes
      // (2,0) and then (102,0).
      if (const auto transform = ParseTransform(value))
        style.Transform = *transform * style.Transform;
      else
        style.Understood = false;
    } else if (name == u"style"_s) {
      // Each declaration is split at its first colon, so a value holding further colons is kept
      // whole.
      for (const QString& declaration : value.split(u';', Qt::SkipEmptyParts)) {
        ApplyProperty(style, declaration.section(u':', 0, 0).trimmed(),
                      declaration.section(u':', 1).trimmed());
      }
    } else if (name == u"class"_s) {
      // CSS rules are not evaluated, and a class could set anything, so the text stays in the
      // drawing.
      style.Understood = false;
    } else {
      ApplyProperty(style, name, value);
    }
  }
  return style;
}

bool SimpleTextAttributes(const QXmlStreamAttributes& attributes) {
  for (const char16_t* name : {u"dx", u"dy", u"rotate", u"textLength", u"lengthAdjust", u"writing-mode"}) {
    if (attributes.hasAttribute(QString::fromUtf16(name))) return false;
  }
  const auto single = [&](const QString& name) {
    const QStringView value = attributes.value(name);
    // A missing x or y counts; a list such as "10 20" is no single number, so it keeps the text in
    // the drawing.
    return value.isEmpty() || Number(value).has_value();
  };
  return single(u"x"_s) && single(u"y"_s);
}

// Leaves out groups with nothing inside but blanks: drawings written by a paint engine
// open a group for every change of pen or brush, most of them empty, and each one costs
// time and memory whenever the drawing is read. A group is held back until something
// is written inside it.
class TEmptyGroupFilter {
 public:
  explicit TEmptyGroupFilter(QXmlStreamWriter& writer) : m_writer(writer) {}

  // True when the reader stands on a group's start, now held back.
  bool Hold(const QXmlStreamReader& reader) {
    if (!reader.isStartElement() || reader.qualifiedName() != u"g"_s) return false;
    // The reader moves on, so everything needed to write the start later is copied now.
    m_held.push_back({reader.namespaceUri().toString(), reader.name().toString(),
                      reader.namespaceDeclarations(), reader.attributes()});
    return true;
  }

  // True for blanks inside a group still held: they are dropped.
  bool DropBlank(const QXmlStreamReader& reader) const { return !m_held.empty() && reader.isWhitespace(); }

  // True when the reader stands on the end of a group still held, which is dropped with it.
  bool DropEnd(const QXmlStreamReader& reader) {
    // Any other start element flushes the held groups, and a group inside a held group is held
    // too. So while groups are held, an end can only close the innermost one.
    if (m_held.empty() || !reader.isEndElement()) return false;
    m_held.pop_back();  // nothing was written inside: the end closes the innermost held group
    return true;
  }

  // Writes the groups held back, outermost first.
  void Flush() {
    // Outermost first keeps the nesting, since each held group was opened inside the one before
    // it.
    for (const THeldGroup& group : m_held) {
      m_writer.writeStartElement(group.NamespaceUri, group.Name);
      for (const QXmlStreamNamespaceDeclaration& declaration : group.Namespaces) {
        m_writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
      }
      m_writer.writeAttributes(group.Attributes);
    }
    m_held.clear();
  }

 private:
  struct THeldGroup {
    QString NamespaceUri;
    QString Name;
    QXmlStreamNamespaceDeclarations Namespaces;
    QXmlStreamAttributes Attributes;
  };
  QXmlStreamWriter& m_writer;
  std::vector<THeldGroup> m_held;
};

}  // namespace

// The split is undone by returning early: `split` still holds the unchanged data and no texts, as
// set on the first line.
bool SplitSvgTexts(const QByteArray& svg, TSvgSplit& split) {
  split = {svg, {}};
  QXmlStreamReader reader(svg);
  reader.setNamespaceProcessing(false);  // copy names and namespace declarations as written
  QByteArray out;
  QXmlStreamWriter writer(&out);
  TEmptyGroupFilter groups(writer);
  // The first entry holds the defaults and is never popped. Each held group and each copied start
  // element pushes the style it gives its content.
  std::vector<TTextStyle> styles{TTextStyle()};
  std::vector<TSvgTextItem> texts;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.tokenType() == QXmlStreamReader::DTD) continue;  // kept out: it could pull in entities
    if (groups.Hold(reader)) {
      styles.push_back(StyleOf(reader.attributes(), styles.back()));
      continue;
    }
    if (groups.DropBlank(reader)) continue;
    if (groups.DropEnd(reader)) {
      styles.pop_back();
      continue;
    }
    if (reader.isStartElement()) {
      const TTextStyle style = StyleOf(reader.attributes(), styles.back());
      // Only a <text> whose inherited and own attributes were all understood is taken out; any
      // other is copied with the drawing.
      if (reader.name() == u"text"_s && style.Understood && SimpleTextAttributes(reader.attributes())) {
        const QXmlStreamAttributes attributes = reader.attributes();
        // Reading the text consumes its end element, so nothing is written and no style is pushed
        // or popped. Held groups stay held, so a group holding only such texts is dropped as well.
        const QString text = reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        if (reader.hasError()) return false;  // a text with child elements: keep the drawing whole
        // A hidden or blank text leaves the drawing without being drawn.
        if (style.Visible && !text.trimmed().isEmpty()) {
          TSvgTextItem item;
          item.Transform = style.Transform;
          item.Position = QPointF(Number(attributes.value(u"x"_s)).value_or(0.0),
                                  Number(attributes.value(u"y"_s)).value_or(0.0));
          // Runs of blanks and line breaks become one blank, and the ends are trimmed.
          item.Text = text.simplified();
          item.Family = style.Family;
          item.Size = style.Size;
          item.Bold = style.Bold;
          item.Italic = style.Italic;
          item.Color = style.Color;
          item.Anchor = style.Anchor;
          texts.push_back(item);
        }
        continue;
      }
      styles.push_back(style);
    } else if (reader.isEndElement()) {
      if (styles.size() > 1) styles.pop_back();
    }
    // Whatever is written first opens the groups held around it.
    groups.Flush();
    writer.writeCurrentToken(reader);
  }
  if (reader.hasError()) return false;
  split = {out, std::move(texts)};
  return true;
}

// Each text is drawn through its own transform, then the mapping of viewBox to target, then the
// painter's transform on entry; the painter's state is restored at the end.
void DrawSvgTexts(QPainter& painter, const std::vector<TSvgTextItem>& texts, const QRectF& viewBox,
                  const QRectF& target) {
  // An empty viewBox would divide by zero in the scale below.
  if (texts.empty() || viewBox.isEmpty()) return;
  // Example: viewBox (0,0,200,100) drawn into (10,20,400,200) scales by 2, so (50,50) lands at
  // (110,120).
  QTransform toTarget = QTransform::fromTranslate(-viewBox.x(), -viewBox.y());
  toTarget *= QTransform::fromScale(target.width() / viewBox.width(), target.height() / viewBox.height());
  toTarget *= QTransform::fromTranslate(target.x(), target.y());
  // At 96 dpi a size of 16 user units becomes a 12 pt font, an em of 16 device pixels before the
  // transforms.
  const double dpi = painter.device()->logicalDpiY();
  painter.save();
  const QTransform base = painter.transform();
  for (const TSvgTextItem& item : texts) {
    QFont font(item.Family);
    // The size is in user units: one unit is one device pixel before the transforms.
    font.setPointSizeF(item.Size * 72.0 / dpi);
    font.setBold(item.Bold);
    font.setItalic(item.Italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setTransform(item.Transform * toTarget * base);
    painter.setFont(font);
    painter.setPen(item.Color);
    // Measured on the painter's device with the same font, so the shift is in drawText's units: a
    // width of 40 with a middle anchor starts the text 20 left of x.
    const double width = QFontMetricsF(font, painter.device()).horizontalAdvance(item.Text);
    painter.drawText(item.Position - QPointF(width * item.Anchor, 0), item.Text);
  }
  painter.restore();
}
