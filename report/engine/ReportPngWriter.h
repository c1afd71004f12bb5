#pragma once
// PNG files of pictures drawn for one output and written once, such as the charts that an
// RTF file carries as raster pictures. The image writer tries every row filter at its default
// compression, which costs far more than drawing the picture; this writer uses one filter and
// quick compression. The pixels are the same, the file a little larger.

#include <QByteArray>

class QImage;

// The image as an opaque 8-bit RGB PNG (alpha is dropped: draw on an opaque background).
// Empty for a null image.
QByteArray QuickPngOf(const QImage& image);
