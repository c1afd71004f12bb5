#pragma once
// SVG pictures written into an HTML page as inline <svg> elements: compact (the
// generator's blank lines, its descriptions and the attributes that only restate the
// defaults left out) and with ids of their own, so many drawings can share a page.

#include <QByteArray>
#include <QString>

// The drawing as an inline element stretched to fill its box. Ids are prefixed with
// `idPrefix`. Empty when the data has no <svg> element with a viewBox.
QByteArray InlineSvgElement(const QByteArray& svg, const QString& idPrefix);
