#include "report/engine/ReportDrawingSvg.h"

#include <QBuffer>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>

namespace {

// The end of the start tag beginning at `From` (the index of its '>'), or -1.
qsizetype StartTagEnd(const QByteArray& svg, qsizetype from) {
  char quote = 0;
  for (qsizetype at = from; at < svg.size(); ++at) {
    const char c = svg[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at;
    }
  }
  return -1;
}

// Leaves out the groups with nothing inside: the SVG generator opens one for every change
// of pen, brush or font, and most of them stay empty. A picture without them is a quarter
// of the size and reads that much faster wherever it is used. A plain text pass over the
// generator's own output, not an XML reader. (The report's SVG reader still drops the
// groups that become empty once it takes their texts out.)
QByteArray WithoutEmptyGroups(const QByteArray& svg) {
  QByteArray out;
  out.reserve(svg.size());
  qsizetype at = 0;
  while (at < svg.size()) {
    const qsizetype group = svg.indexOf("<g", at);
    const bool isGroup = group >= 0 && group + 2 < svg.size() &&
                         (svg[group + 2] == ' ' || svg[group + 2] == '\n' || svg[group + 2] == '>');
    const qsizetype tagEnd = isGroup ? StartTagEnd(svg, group + 2) : -1;
    if (tagEnd < 0) {
      out.append(svg.sliced(at, (group < 0 ? svg.size() : group + 2) - at));
      at = group < 0 ? svg.size() : group + 2;
      continue;
    }
    out.append(svg.sliced(at, group - at));
    qsizetype inside = tagEnd + 1;
    while (inside < svg.size() && QChar::isSpace(uchar(svg[inside]))) ++inside;
    if (svg[tagEnd - 1] == '/') {
      at = tagEnd + 1;  // <g .../>
    } else if (svg.sliced(inside).startsWith("</g>")) {
      at = inside + 4;
    } else {
      out.append(svg.sliced(group, tagEnd + 1 - group));
      at = tagEnd + 1;
    }
  }
  return out;
}

}  // namespace

QByteArray SvgOfDrawing(const QPicture& drawing, const QSize& size, int dpi, const QString& title) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  // Font sizes in the drawing count at the resolution it was recorded at.
  generator.setResolution(dpi);
  if (!title.isEmpty()) generator.setTitle(title);
  QPainter painter;
  if (!painter.begin(&generator)) return {};
  painter.drawPicture(0, 0, drawing);
  if (!painter.end()) return {};
  // Groups that held only empty groups become empty once those are gone.
  QByteArray svg = buffer.data();
  for (qsizetype before = -1; before != svg.size();) {
    before = svg.size();
    svg = WithoutEmptyGroups(svg);
  }
  return svg;
}
