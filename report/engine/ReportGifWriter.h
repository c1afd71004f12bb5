#pragma once
// GIF output (Qt reads GIF but cannot write it): the image is reduced to at most 256
// colours, exactly when it has no more, otherwise by median cut over 5-bit-a-channel
// cells with each palette entry set to the mean of the pixels it stands for.

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

// The GIF file of the image; empty (and `error` set) when it cannot be one.
QByteArray GifImageData(const QImage& image, QString& error);
bool WriteGifImage(const QImage& image, QIODevice& device, QString& error);
