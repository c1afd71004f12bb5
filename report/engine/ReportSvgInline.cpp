/*
 * Turns a standalone SVG document into an inline <svg> element. It keeps only the root's viewBox,
 * removes title and desc elements, prefixes every id and its references with idPrefix, strips
 * attributes that repeat defaults and a pen repeated from the outer group, and drops blank lines.
 * It returns empty when no root tag or viewBox is found.
 */
#include "report/engine/ReportSvgInline.h"

#include <QRegularExpression>

#include <initializer_list>

namespace {

// Attributes that repeat what the element inherits or what SVG assumes anyway.
constexpr std::initializer_list<const char*> RedundantAttributes = {
    " fill-opacity=\"1\"",
    " stroke-opacity=\"1\"",
    " vector-effect=\"none\"",
    " transform=\"matrix(1,0,0,1,0,0)\"",
    "\nfont-family=\"Sans Serif\" font-size=\"12\" font-weight=\"400\" font-style=\"normal\" \n",
};

QByteArray WithoutBlankLines(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size());
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf('\n', start);
    if (end < 0) end = text.size();
    const QByteArray line = text.mid(start, end - start);
    if (!line.trimmed().isEmpty()) out += line + '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace

QByteArray InlineSvgElement(const QByteArray& svg, const QString& idPrefix) {
  const qsizetype root = svg.indexOf("<svg");
  const qsizetype rootEnd = root < 0 ? -1 : svg.indexOf('>', root);
  if (rootEnd < 0) return {};
  static const QRegularExpression viewBoxPattern(QStringLiteral("viewBox=\"([^\"]*)\""));
  const QRegularExpressionMatch viewBox =
      viewBoxPattern.match(QString::fromUtf8(svg.mid(root, rootEnd - root)));
  if (!viewBox.hasMatch()) return {};

  // Everything after the root's opening tag, including its closing </svg>, becomes the new
  // element's content.
  QByteArray body = svg.mid(rootEnd + 1);
  static const QRegularExpression described(QStringLiteral("<title>[^<]*</title>|<desc>[^<]*</desc>"));
  QString text = QString::fromUtf8(body).remove(described);
  static const QRegularExpression idPattern(QStringLiteral("\\bid=\"([^\"]+)\""));
  // Each id is renamed as a quoted value, inside url(#id) and as a quoted "#id". For example, id
  // clip1 with prefix p_ gives "p_clip1" and url(#p_clip1).
  for (auto ids = idPattern.globalMatch(text); ids.hasNext();) {
    const QString id = ids.next().captured(1);
    text.replace(QStringLiteral("\"") + id + QStringLiteral("\""),
                 QStringLiteral("\"") + idPrefix + id + QStringLiteral("\""));
    text.replace(QStringLiteral("#") + id + QStringLiteral(")"),
                 QStringLiteral("#") + idPrefix + id + QStringLiteral(")"));
    text.replace(QStringLiteral("\"#") + id + QStringLiteral("\""),
                 QStringLiteral("\"#") + idPrefix + id + QStringLiteral("\""));
  }
  body = text.toUtf8();
  // The last entry spans whole lines, so it is replaced by one newline to keep its neighbours
  // apart.
  for (const char* attribute : RedundantAttributes) body.replace(attribute, attribute[0] == '\n' ? "\n" : "");
  // The generator's groups sit side by side in one outer group whose pen they repeat.
  const qsizetype outer = body.indexOf("<g ");
  const qsizetype outerEnd = outer < 0 ? -1 : body.indexOf('>', outer);
  const QByteArray outerTag = outerEnd < 0 ? QByteArray() : body.mid(outer, outerEnd - outer);
  if (outerTag.contains(" stroke-width=\"1\"") && outerTag.contains(" stroke-linecap=\"square\"") &&
      outerTag.contains(" stroke-linejoin=\"bevel\"")) {
    const QByteArray pen = " stroke-width=\"1\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\"";
    // Only the text after the outer group's tag loses the pen, so the outer group keeps it for the
    // inner groups to inherit.
    body = body.left(outerEnd) + body.mid(outerEnd).replace(pen, "");
  }
  // The new root stretches to fill its container, with width and height at 100% and no aspect
  // ratio kept.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox.captured(1).toUtf8() +
         "\" width=\"100%\" height=\"100%\" preserveAspectRatio=\"none\">" + WithoutBlankLines(body);
}
