// Pictures recorded in memory (the report's charts): the same on a device of any
// resolution, clipped as recorded, and SVG for the outputs that embed them.
#include "report/engine/ReportPicture.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QSize Canvas(200, 100);

// A bold label over a bar that is clipped to the left half of the canvas.
QPicture LabelAndClippedBar() {
  QPicture drawing;
  QPainter painter(&drawing);
  painter.setFont(QFont(u"Liberation Sans"_s, 10, QFont::Bold));
  painter.setPen(Qt::black);
  painter.drawText(QPointF(10, 30), u"Label 123"_s);
  painter.setClipRect(QRect(0, 0, 100, 100));
  painter.fillRect(QRect(20, 60, 160, 20), Qt::blue);
  painter.end();
  return drawing;
}

// The picture drawn over a white image of twice the canvas size, on a device of `dpi`.
QImage Drawn(const TReportPicture& picture, int dpi) {
  QImage image(Canvas * 2, QImage::Format_RGB32);
  image.setDotsPerMeterX(qRound(dpi / 0.0254));
  image.setDotsPerMeterY(qRound(dpi / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  picture.Draw(painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
  return image;
}

// Dark pixels of the label's band (the top 40 % of the image).
int LabelInk(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height() * 2 / 5; ++y)
    for (int x = 0; x < image.width(); ++x) ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  return ink;
}

TEST(ReportDrawing, LooksTheSameAtEveryResolution) {
  const auto picture = TReportPicture::FromDrawing(LabelAndClippedBar(), Canvas, QPicture().logicalDpiY());
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->IsVector());
  const QImage screen = Drawn(*picture, 96);
  const int screenInk = LabelInk(screen);
  ASSERT_GT(screenInk, 100);
  // A PDF page has 1200 dpi, a printer 600: the label keeps its size in the drawing.
  for (const int dpi : {300, 600, 1200}) {
    SCOPED_TRACE(dpi);
    const QImage image = Drawn(*picture, dpi);
    EXPECT_NEAR(LabelInk(image), screenInk, screenInk / 5);
    // The bar is clipped where it was recorded.
    EXPECT_EQ(image.pixelColor(100, 140), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(300, 140), QColor(Qt::white));
  }
  EXPECT_EQ(picture->ToImage(Canvas * 2, Qt::white), screen);
}

TEST(ReportDrawing, BecomesSvgOnlyWhenAsked) {
  const auto first = TReportPicture::FromDrawing(LabelAndClippedBar(), Canvas, 96);
  const auto second = TReportPicture::FromDrawing(LabelAndClippedBar(), Canvas, 96);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The same drawing twice is one picture for the outputs that embed each picture once.
  EXPECT_EQ(first->ContentKey(), second->ContentKey());
  EXPECT_EQ(first->MimeType(), u"image/svg+xml"_s);
  const QByteArray svg = first->EmbeddableData();
  EXPECT_TRUE(svg.contains("<svg")) << svg.left(200).toStdString();
  EXPECT_TRUE(svg.contains("Label 123"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 200 100\""));
  // An SVG of the same drawing shows it again as a vector picture.
  const auto again = TReportPicture::FromData(svg);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsVector());
  EXPECT_EQ(again->NaturalSizeMm(), first->NaturalSizeMm());
  EXPECT_EQ(TReportPicture::FromDrawing(QPicture(), Canvas, 96), nullptr);
}

}  // namespace
