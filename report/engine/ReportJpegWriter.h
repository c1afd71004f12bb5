#pragma once
// JPEG output through libjpeg itself. Qt's writer turns every row into 8-bit RGB in a
// loop of its own before compressing it; libjpeg-turbo reads the page's 32-bit pixels as
// they are, which for a report of a thousand pages saves a tenth of the export. The file
// is the same kind Qt writes: baseline, the quality asked for, the resolution in dots
// per inch.

#include <QByteArray>
#include <QImage>
#include <QString>

// The JPEG file of the image at `quality` (0-100); empty (and `error` set) on failure.
QByteArray JpegImageData(const QImage& image, int quality, QString& error);
