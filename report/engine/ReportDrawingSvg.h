#pragma once
// Vector drawings recorded in memory (QPicture) written out as SVG, for the outputs that
// embed drawings as files of their own (HTML) and for saved chart pictures.

#include <QByteArray>
#include <QSize>
#include <QString>

class QPicture;

// The drawing, recorded at `dpi` on a canvas of `size` pixels, as an SVG document of that
// size with the groups the SVG generator leaves empty taken out. `title` names the drawing.
QByteArray SvgOfDrawing(const QPicture& drawing, const QSize& size, int dpi, const QString& title = {});
