#include "ui/setup/ReportLayoutPicture.h"

#include "ui/common/Branding.h"

#include <QPainter>

using namespace Qt::StringLiterals;

TReportLayoutPicture::TReportLayoutPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(u"imgReportLayout"_s);
  setMinimumSize(sizeHint());
}

void TReportLayoutPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal pageHeight = height() - 8;
  const qreal pageWidth = qMin<qreal>(width() - 8, pageHeight / 1.414);
  const QRectF page((width() - pageWidth) / 2, 4, pageWidth, pageHeight);
  painter.setPen(QPen(QColor(0x9a, 0xa8, 0xae), 1));
  painter.setBrush(Qt::white);
  painter.drawRect(page);

  const qreal m = pageWidth * 0.08;
  const qreal line = pageHeight * 0.025;
  QFont small = font();
  small.setPixelSize(qMax(8, int(pageHeight / 26)));
  painter.setFont(small);

  // The company logo at the top left, the company address at the top right.
  const QRectF logo(page.left() + m, page.top() + m, pageWidth * 0.35, pageHeight * 0.09);
  painter.setPen(Qt::NoPen);
  painter.setBrush(BrandPale());
  painter.drawRect(logo);
  painter.setPen(BrandGreen());
  painter.drawText(logo, Qt::AlignCenter, u"Logo"_s);
  painter.setBrush(QColor(0xc9, 0xd3, 0xd8));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i)
    painter.drawRect(QRectF(page.right() - m - pageWidth * 0.32, logo.top() + i * line * 1.4,
                            pageWidth * 0.32, line * 0.6));
  // The title and the results.
  painter.setBrush(BrandGreen());
  painter.drawRect(QRectF(page.left() + m, logo.bottom() + line * 2, pageWidth - 2 * m, line));
  painter.setBrush(QColor(0xe3, 0xe8, 0xea));
  for (int i = 0; i < 9; ++i)
    painter.drawRect(QRectF(page.left() + m, logo.bottom() + line * (4.5 + i * 1.5),
                            (pageWidth - 2 * m) * (i % 3 == 2 ? 0.6 : 1.0), line * 0.6));
  // "Prepared By" at the bottom.
  painter.setPen(BrandGreen());
  const QRectF prepared(page.left() + m, page.bottom() - m - line * 3, pageWidth - 2 * m, line * 3);
  painter.drawText(prepared, Qt::AlignLeft | Qt::AlignTop, u"Prepared By"_s);
}
