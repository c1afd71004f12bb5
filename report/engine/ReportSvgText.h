#pragma once
// Texts of SVG pictures drawn as text. Qt's SVG renderer turns every text of a drawing
// into glyph outlines, which makes PDF pages of charts large and slow to write and
// their labels unsearchable. A drawing is therefore split once: the plain <text>
// elements are taken out (with their position, transform, font and fill, inherited
// from enclosing groups) and drawn with QPainter::drawText after the rest of the
// drawing. Texts using features this split does not understand (tspan children,
// per-glyph positions, rotation lists, CSS classes) stay in the drawing.

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <vector>

class QPainter;

struct TSvgTextItem {
  QTransform Transform;  // from the text's coordinates to the drawing's user units
  QPointF Position;
  QString Text;
  QString Family;
  double Size = 16.0;  // in user units
  bool Bold = false;
  bool Italic = false;
  QColor Color = Qt::black;
  double Anchor = 0.0;  // 0 start, 0.5 middle, 1 end
};

struct TSvgSplit {
  QByteArray Drawing;  // the drawing without the texts taken out
  std::vector<TSvgTextItem> Texts;
};

// False when the data is no well-formed XML; `split` then holds the data unchanged.
bool SplitSvgTexts(const QByteArray& svg, TSvgSplit& split);

// Draws the texts of a drawing whose `viewBox` is painted into `target`.
void DrawSvgTexts(QPainter& painter, const std::vector<TSvgTextItem>& texts, const QRectF& viewBox,
                  const QRectF& target);
