#include "report/engine/ReportGifWriter.h"
#include "report/engine/ReportImageExport.h"
#include "report/engine/ReportJpegWriter.h"
#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportTiffWriter.h"
#include "tests/report/engine/EngineTestReport.h"
#include "tests/support/SkipOrFailInCi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <jpeglib.h>

using namespace Qt::StringLiterals;

namespace {

const QString ReferenceDir = QStringLiteral(WATTLORE_FIXTURES "/report/reference");
constexpr double ReferenceDpi = 50.0;

// Share of pixels where any channel differs by more than `threshold`.
double DifferingShare(const QImage& a, const QImage& b, int threshold) {
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  qint64 differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      if (std::abs(qRed(p[col]) - qRed(q[col])) > threshold ||
          std::abs(qGreen(p[col]) - qGreen(q[col])) > threshold ||
          std::abs(qBlue(p[col]) - qBlue(q[col])) > threshold) {
        ++differing;
      }
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

// Set WATTLORE_UPDATE_REFERENCES=1 to rewrite the references after a wanted change of
// the test report or of the painting, and look at them before committing.
TEST(ReportRendering, EveryPageMatchesItsReferenceImage) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  const bool update = qEnvironmentVariableIsSet("WATTLORE_UPDATE_REFERENCES");
  for (int p = 0; p < prepared.PageCount(); ++p) {
    const QImage page = RenderReportPage(prepared.Pages[p], ReferenceDpi);
    EXPECT_EQ(page.size(), QSize(425, 550));
    const QString reference = ReferenceDir + u"/engine-test-page-"_s + QString::number(p + 1) + u".png"_s;
    if (update) {
      QDir().mkpath(ReferenceDir);
      ASSERT_TRUE(page.save(reference));
      continue;
    }
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << reference.toStdString();
    ASSERT_EQ(page.size(), expected.size());
    EXPECT_LT(DifferingShare(page, expected, 64), 0.003) << "page " << p + 1;
  }
}

TEST(ReportRendering, ComparisonNoticesAMovedView) {
  TEngineTestReport test;
  test.Report.Template().FindView(u"Centered_Box"_s)->SetTop(150);
  const TPreparedReport prepared = test.Prepare();
  const QImage expected(ReferenceDir + u"/engine-test-page-1.png"_s);
  ASSERT_FALSE(expected.isNull());
  EXPECT_GT(DifferingShare(RenderReportPage(prepared.Pages[0], ReferenceDpi), expected, 64), 0.003);
}

class ReportImages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HasTool(u"identify"_s)) SKIP_OR_FAIL_IN_CI("ImageMagick's identify is not installed");
    prepared = test.Prepare();
  }
  TEngineTestReport test;
  TPreparedReport prepared;
};

TEST_F(ReportImages, EveryFormatWritesPagesOfTheRightSize) {
  struct TCase {
    QString Name;
    TReportImageFormat Format;
    bool MultiPage;
    QStringList Files;
    QString IdentifyFormat;
  };
  const std::vector<TCase> cases = {
      {u"r.bmp"_s,
       TReportImageFormat::Bmp,
       false,
       {u"r.bmp"_s, u"r_2.bmp"_s, u"r_3.bmp"_s, u"r_4.bmp"_s},
       u"BMP3"_s},
      {u"r.jpg"_s,
       TReportImageFormat::Jpeg,
       false,
       {u"r.jpg"_s, u"r_2.jpg"_s, u"r_3.jpg"_s, u"r_4.jpg"_s},
       u"JPEG"_s},
      {u"r.gif"_s,
       TReportImageFormat::Gif,
       false,
       {u"r.gif"_s, u"r_2.gif"_s, u"r_3.gif"_s, u"r_4.gif"_s},
       u"GIF"_s},
      {u"r.tif"_s,
       TReportImageFormat::Tiff,
       false,
       {u"r.tif"_s, u"r_2.tif"_s, u"r_3.tif"_s, u"r_4.tif"_s},
       u"TIFF"_s},
      {u"all.tif"_s, TReportImageFormat::Tiff, true, {u"all.tif"_s}, u"TIFF"_s},
  };
  for (const TCase& c : cases) {
    QTemporaryDir dir;
    TReportImageOptions options;
    options.MultiPageTiff = c.MultiPage;
    QStringList written;
    const TReportResult result =
        ExportReportToImages(prepared, dir.filePath(c.Name), c.Format, options, {}, &written);
    ASSERT_TRUE(result.IsOk()) << result.Error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), c.Files)
        << c.Name.toStdString();
    EXPECT_EQ(written.size(), c.Files.size());
    QByteArray identified;
    for (const QString& file : c.Files) {
      QByteArray out;
      ASSERT_TRUE(RunTool(u"identify"_s, {u"-format"_s, u"%m %w %h %x\n"_s, dir.filePath(file)}, &out));
      identified += out;
      KeepForInspection(dir.filePath(file));
      // The size told before a long BMP export is the size written.
      if (c.Format == TReportImageFormat::Bmp) {
        EXPECT_EQ(QFileInfo(dir.filePath(file)).size(),
                  ReportBmpPageBytes(prepared.Pages[0].SizeMm, options.Dpi));
      }
    }
    // Letter pages at 150 dpi.
    const QList<QByteArray> lines = identified.trimmed().split('\n');
    EXPECT_EQ(lines.size(), 4) << identified.constData();
    for (const QByteArray& line : lines) {
      EXPECT_TRUE(line.startsWith((c.IdentifyFormat + u" 1275 1650"_s).toUtf8())) << line.constData();
    }
  }
}

TEST_F(ReportImages, GifKeepsWhiteWhiteAndChartColoursClose) {
  QTemporaryDir dir;
  ASSERT_TRUE(ExportReportToImages(prepared, dir.filePath(u"r.gif"_s), TReportImageFormat::Gif).IsOk());
  const QImage chartPage(dir.filePath(u"r_2.gif"_s));
  ASSERT_FALSE(chartPage.isNull());
  EXPECT_EQ(chartPage.pixel(5, 5), qRgb(255, 255, 255));
  // Inside the first bar of the chart (#2e75b6).
  const QImage rendered = RenderReportPage(prepared.Pages[1], 150);
  const QPoint inBar(307, 680);
  ASSERT_EQ(rendered.pixel(inBar), qRgb(0x2e, 0x75, 0xb6));
  const QRgb quantised = chartPage.pixel(inBar);
  EXPECT_LE(std::abs(qRed(quantised) - 0x2e) + std::abs(qGreen(quantised) - 0x75) +
                std::abs(qBlue(quantised) - 0xb6),
            12);
}

TEST_F(ReportImages, CancelWritesNoFileAndKeepsThePreviousOnes) {
  QTemporaryDir dir;
  const QString first = dir.filePath(u"r.bmp"_s);
  QFile old(first);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  const TReportResult result = ExportReportToImages(prepared, first, TReportImageFormat::Bmp, {},
                                                    [](const QString&, int done, int) { return done < 3; });
  EXPECT_TRUE(result.IsCancelled());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"r.bmp"_s});
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old");
}

// Pages are rendered and compressed on worker threads and written in order: every page
// of the multi-page TIFF (lossless) equals the page rendered on its own.
TEST(ReportImagesInParallel, MultiPageTiffHoldsEveryPageInOrder) {
  TEngineTestReport test;
  const TPreparedReport prepared = test.Prepare();
  QTemporaryDir dir;
  TReportImageOptions options;
  options.Dpi = 40;
  ASSERT_TRUE(
      ExportReportToImages(prepared, dir.filePath(u"all.tif"_s), TReportImageFormat::Tiff, options).IsOk());
  QImageReader reader(dir.filePath(u"all.tif"_s));
  ASSERT_EQ(reader.imageCount(), prepared.PageCount());
  for (int p = 0; p < prepared.PageCount(); ++p) {
    ASSERT_TRUE(reader.jumpToImage(p));
    const QImage page = reader.read();
    EXPECT_EQ(page.convertToFormat(QImage::Format_RGB32), RenderReportPage(prepared.Pages[p], options.Dpi))
        << "page " << p + 1;
  }
}

// Runs of white broken by noise of `colors` colours, as text on paper, and bands of bars:
// runs of up to six colours side by side, as a chart's.
QImage PaperWithNoise(QSize size, int colors) {
  QImage image(size, QImage::Format_RGB32);
  quint32 noise = 12345;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      noise = noise * 1664525u + 1013904223u;
      const bool paper = (x / 40 + y / 7) % 3 != 0;
      const bool bar = y % 13 < 4 && colors > 1;
      const int color = bar     ? 1 + (x / (9 + y % 5 * 7)) % std::min(colors - 1, 6)
                        : paper ? 0
                                : static_cast<int>((noise >> 8) % static_cast<quint32>(colors));
      const QRgb ink = colors > 256 ? 0xFF000000u | static_cast<quint32>(color)
                                    : qRgb(color, 255 - color, (color * 7) % 256);
      image.setPixel(x, y, color == 0 ? qRgb(255, 255, 255) : ink);
    }
  }
  return image;
}

// The GIF encoder keeps every pixel of an image of at most 256 colours: noise defeats its
// shortcut for runs of the common colour, long runs use it, and the large image fills
// the code table many times over.
TEST(ReportGifWriter, KeepsEveryPixelOfAnImageOfFewColours) {
  struct TCase {
    QSize Size;
    int Colors;
  };
  for (const TCase c : {TCase{QSize(1, 1), 1}, TCase{QSize(7, 3), 2}, TCase{QSize(333, 211), 5},
                        TCase{QSize(1275, 900), 256}}) {
    SCOPED_TRACE(c.Size.width());
    const QImage image = PaperWithNoise(c.Size, c.Colors);
    QString error;
    const QByteArray gif = GifImageData(image, error);
    ASSERT_FALSE(gif.isEmpty()) << error.toStdString();
    EXPECT_EQ(QImage::fromData(gif, "GIF").convertToFormat(QImage::Format_RGB32), image);
  }
}

// The TIFF writer's own LZW compression reads back (through libtiff) to every pixel of
// every page: a single pixel, a page narrower than a strip, full colour noise that fills
// the code table again and again, and long runs of one colour across rows and strips.
TEST(ReportTiffWriter, KeepsEveryPixelOfEveryPage) {
  const QList<QImage> pages = {PaperWithNoise(QSize(1, 1), 1), PaperWithNoise(QSize(7, 3), 2),
                               PaperWithNoise(QSize(333, 211), 1 << 24),
                               PaperWithNoise(QSize(1275, 900), 1 << 24), PaperWithNoise(QSize(640, 130), 1)};
  QTemporaryDir dir;
  const QString fileName = dir.filePath(u"pages.tif"_s);
  {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    TReportTiffWriter tiff;
    QString error;
    ASSERT_TRUE(tiff.Open(file, static_cast<int>(pages.size()), error)) << error.toStdString();
    for (const QImage& page : pages) ASSERT_TRUE(tiff.AddPage(page, 150, error)) << error.toStdString();
    ASSERT_TRUE(tiff.Close(error)) << error.toStdString();
  }
  QImageReader reader(fileName);
  ASSERT_EQ(reader.imageCount(), pages.size());
  for (int p = 0; p < pages.size(); ++p) {
    ASSERT_TRUE(reader.jumpToImage(p));
    EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), pages[p]) << "page " << p + 1;
  }
}

// libjpeg's own file of the whole image in one pass, with a restart marker after every row
// of 16 x 16 squares; the default error handler ends the test program on a failure.
QByteArray JpegInOnePass(const QImage& image, int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* data = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &data, &size);
  info.image_width = JDIMENSION(image.width());
  info.image_height = JDIMENSION(image.height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.restart_in_rows = 1;
  info.density_unit = 1;
  info.X_density = info.Y_density = UINT16(qRound(image.dotsPerMeterX() * 0.0254));
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < image.height(); ++y) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(y));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
  std::free(data);
  return file;
}

// The JPEG writer codes only bands of 16 rows it has not seen and joins the rest from
// earlier pages or from the same page; every page must still be byte for byte libjpeg's
// own file of the whole page, on any thread. The pages share white bands and a band that
// recurs at other heights; their width and height are not multiples of 16, and the last
// page's bands were all seen before.
TEST(ReportJpegWriter, JoinedBandsAreLibjpegsFileOfTheWholePage) {
  const QImage noise = PaperWithNoise(QSize(203, 150), 1 << 24);
  QImage first(203, 150, QImage::Format_RGB32);
  first.fill(Qt::white);
  first.setDotsPerMeterX(5906);  // 150 dpi
  for (const int top : {16, 64, 112})
    for (int row = 0; row < 16; ++row)
      std::memcpy(first.scanLine(top + row), noise.constScanLine(row), std::size_t(first.bytesPerLine()));
  for (int row = 128; row < 150; ++row)
    std::memcpy(first.scanLine(row), noise.constScanLine(row), std::size_t(first.bytesPerLine()));
  QImage second = first;
  for (int row = 48; row < 60; ++row)
    std::memcpy(second.scanLine(row), noise.constScanLine(row), std::size_t(second.bytesPerLine()));
  second.setDotsPerMeterX(11811);  // 300 dpi
  const QList<QImage> pages = {first, second, first, second, first, first, noise};

  TJpegPageEncoder encoder(85);
  std::vector<QByteArray> written(std::size_t(pages.size()) * 2);
  const auto encodeEvery = [&](int round) {
    for (int p = 0; p < pages.size(); ++p) {
      QString error;
      written[std::size_t(round * pages.size() + p)] = encoder.Encode(pages[p], error);
    }
  };
  std::thread other(encodeEvery, 1);
  encodeEvery(0);
  other.join();
  for (int p = 0; p < pages.size(); ++p) {
    SCOPED_TRACE(p);
    const QByteArray expected = JpegInOnePass(pages[p], 85);
    EXPECT_EQ(written[std::size_t(p)], expected);
    EXPECT_EQ(written[std::size_t(pages.size() + p)], expected);
  }
}

TEST(ReportGifWriter, ReducesManyColoursToCloseOnes) {
  QImage image(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      image.setPixel(x, y, x < 128 && y < 128 ? qRgb(255, 255, 255) : qRgb(x, y, 128));
  QString error;
  const QImage read =
      QImage::fromData(GifImageData(image, error), "GIF").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(read.size(), image.size());
  EXPECT_EQ(read.pixel(3, 3), qRgb(255, 255, 255));
  int worst = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const QRgb a = image.pixel(x, y), b = read.pixel(x, y);
      worst = std::max(worst, std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                  std::abs(qBlue(a) - qBlue(b)));
    }
  }
  EXPECT_LE(worst, 24);
}

TEST(ReportImageFileNames, NumbersPagesAfterTheFirstBeforeTheExtension) {
  EXPECT_EQ(
      ReportImageFileNames(u"/out/My Report.v2.gif"_s, 3),
      (QStringList{u"/out/My Report.v2.gif"_s, u"/out/My Report.v2_2.gif"_s, u"/out/My Report.v2_3.gif"_s}));
  EXPECT_EQ(ReportImageFileNames(u"plain"_s, 2), (QStringList{u"plain"_s, u"plain_2"_s}));
}

}  // namespace
