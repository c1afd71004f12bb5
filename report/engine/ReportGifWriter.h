#pragma once
// GIF output (Qt reads GIF but cannot write it): the image is reduced to at most 256
// colours, exactly when it has no more, otherwise by median cut with each palette
// entry set to the mean of the pixels it stands for.

#include <QIODevice>
#include <QImage>
#include <QString>

bool WriteGifImage(const QImage& image, QIODevice& device, QString& error);
