#pragma once
// A multi-page TIFF file written page by page through libtiff (Qt writes one page per
// file only): RGB, LZW compressed with the horizontal predictor, each page marked as a
// page with its number. libtiff writes through a random-access device, which stays open
// after Close(). Compressing a page, the costly part, can be done on any thread
// (CompressedPage) and is our own: it walks runs of unchanged pixels at once, where
// libtiff's compressor takes every byte of an empty page one at a time. The file then
// takes the compressed strips as they are.

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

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
  struct TCompressedPage {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    float Dpi = 0;
    QByteArray Data;                   // LZW data of each strip of rows, top to bottom
    std::vector<qsizetype> StripEnds;  // where in Data each strip ends
  };

  // The page's compressed strips; none for an empty image.
  static TCompressedPage CompressedPage(const QImage& image, double dpi);
  bool AddCompressedPage(const TCompressedPage& page, QString& error);
  bool Close(QString& error);

 private:
  TIFF* m_tiff = nullptr;
  int m_pageCount = 0;
  int m_pageNo = 0;
};
