#pragma once
// A multi-page TIFF file written page by page through libtiff (Qt writes one page per
// file only): RGB, LZW compressed, each page marked as a page with its number. libtiff
// writes through a random-access device, which stays open after Close(). Compressing
// a page, the costly part, can be done on any thread (CompressedPage); the file then
// takes the compressed strips as they are.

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
  // The page as a one-page TIFF in memory; empty (and `error` set) on failure.
  static QByteArray CompressedPage(const QImage& image, double dpi, QString& error);
  bool AddCompressedPage(const QByteArray& page, QString& error);
  bool Close(QString& error);

 private:
  TIFF* m_tiff = nullptr;
  int m_pageCount = 0;
  int m_pageNo = 0;
};
