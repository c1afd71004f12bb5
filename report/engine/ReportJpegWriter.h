#pragma once
// JPEG output through libjpeg itself. Qt's writer turns every row into 8-bit RGB in a
// loop of its own before compressing it; libjpeg-turbo reads the page's 32-bit pixels as
// they are. The file is the same kind Qt writes: baseline, the quality asked for, the
// resolution in dots per inch.
//
// Every band of 16 rows, one row of the 16 x 16 squares libjpeg codes, is a restart
// interval of its own: its coded bytes do not depend on the bands before it. A band with
// the pixels of one coded before, on this page or an earlier one, takes that band's bytes
// again; libjpeg codes only the others. The file is byte for byte what libjpeg writes for
// the whole page with a restart marker after every band.

#include "report/engine/ReportBandCache.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// Encodes the pages of one export; any thread may call Encode() at any time.
class TJpegPageEncoder {
 public:
  explicit TJpegPageEncoder(int quality);

  // The JPEG file of the image; empty (and `error` set) on failure.
  QByteArray Encode(const QImage& image, QString& error);

 private:
  int m_quality;
  TReportBandCache m_bands;
};
