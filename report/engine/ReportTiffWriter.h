#pragma once
// A multi-page TIFF file written page by page through libtiff (Qt writes one page per
// file only): RGB, LZW compressed, each page marked as a page with its number. libtiff
// writes through a random-access device, which stays open after Close().

#include <QIODevice>
#include <QImage>
#include <QString>

typedef struct tiff TIFF;

// libtiff prints its failures on stderr unless told otherwise; the exports report them
// in their own words.
void SilenceTiffLibraryMessages();

class TReportTiffWriter {
 public:
  TReportTiffWriter() = default;
  TReportTiffWriter(const TReportTiffWriter&) = delete;
  TReportTiffWriter& operator=(const TReportTiffWriter&) = delete;
  ~TReportTiffWriter();

  bool Open(QIODevice& device, int pageCount, QString& error);
  bool AddPage(const QImage& image, double dpi, QString& error);
  bool Close(QString& error);

 private:
  TIFF* m_tiff = nullptr;
  int m_pageCount = 0;
  int m_pageNo = 0;
};
