/*
 * Loads the program's icons from the compiled-in resources and paints the brand banner in code.
 * Each of the three public drawing and icon functions calls InitUiResources first, which registers
 * the resources once per process. This way the ':/wattlore/' paths resolve whichever function is
 * called first.
 */
#include "ui/common/Branding.h"

#include "ui/common/AppIdentity.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

static void InitUiResourcesOnce() {
  Q_INIT_RESOURCE(ui);
}

void InitUiResources() {
  // A function-local static runs its initializer once, even with concurrent first calls.
  static const bool done = [] {
    InitUiResourcesOnce();
    return true;
  }();
  (void)done;
}

QIcon ProgramIcon() {
  return ResourceIcon(u"wattlore.svg"_s);
}

QIcon ResourceIcon(const QString& name) {
  InitUiResources();
  return QIcon(u":/wattlore/"_s + name);
}

QPixmap BrandBanner(const QSize& size, const QString& subtitle) {
  InitUiResources();
  QPixmap banner(size);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient gradient(0, 0, size.width(), size.height());
  gradient.setColorAt(0, BrandLightGreen());
  // darker(130) divides the green's brightness by 1.3 for the lower-right end of the diagonal
  // gradient.
  gradient.setColorAt(1, BrandGreen().darker(130));
  painter.fillRect(banner.rect(), gradient);

  // A few soft rings give the banner depth without a picture file.
  painter.setPen(QPen(QColor(255, 255, 255, 28), size.height() / 10.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QPointF(size.width() * 0.85, size.height() * 0.2), size.height() * 0.8,
                      size.height() * 0.8);
  painter.drawEllipse(QPointF(size.width() * 0.95, size.height() * 1.0), size.height() * 0.5,
                      size.height() * 0.5);

  // For a 600×160 banner: iconSide = min(136, 96) = 96 and margin = max(16, 26) = 26. The icon
  // sits at (26, 32), and the text area starts at x = 148 with width 600 − 148 − 26 = 426.
  const int iconSide = qMin(size.height() - 24, 96);
  const int margin = qMax(16, size.height() / 6);
  QSvgRenderer icon(u":/wattlore/wattlore.svg"_s);
  const QRectF iconRect(margin, (size.height() - iconSide) / 2.0, iconSide, iconSide);
  icon.render(&painter, iconRect);

  const int textLeft = int(iconRect.right()) + margin;
  QFont title = painter.font();
  title.setBold(true);
  const QRect textArea(textLeft, 0, size.width() - textLeft - margin, size.height());
  // The largest title size up to 2/5 of the icon that fits the width.
  int pixels = qMax(18, iconSide * 2 / 5);
  title.setPixelSize(pixels);
  while (pixels > 12 && QFontMetrics(title).horizontalAdvance(AppTitle()) > textArea.width()) {
    title.setPixelSize(--pixels);
  }
  painter.setFont(title);
  painter.setPen(Qt::white);
  const int titleHeight = QFontMetrics(title).height();
  // Trimming the bottom by half the title height plus 4 lifts the vertically centred title above
  // the banner's middle. The subtitle is centred in the area that starts titleHeight + 4 down.
  painter.drawText(textArea.adjusted(0, 0, 0, -titleHeight / 2 - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   AppTitle());
  QFont small = title;
  small.setBold(false);
  // A 38 px title gives a 17 px subtitle (38 × 9 / 20), never under 11.
  small.setPixelSize(qMax(11, title.pixelSize() * 9 / 20));
  painter.setFont(small);
  painter.setPen(QColor(255, 255, 255, 220));
  painter.drawText(textArea.adjusted(0, titleHeight + 4, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
  return banner;
}
