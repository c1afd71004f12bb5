#include "ui/dialogs/SplashScreen.h"

#include "ui/common/AppIdentity.h"
#include "ui/common/Branding.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

using namespace Qt::StringLiterals;

TSplashScreen::TSplashScreen(const QStringList& arguments)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_strStartupFileName(JoinArguments(arguments)) {
  setObjectName(u"Loading"_s);
  setFixedSize(520, 240);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_QuitOnClose, false);
}

QString TSplashScreen::JoinArguments(const QStringList& arguments) {
  return arguments.mid(1).join(u' ');
}

void TSplashScreen::ShowNow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  show();
  repaint();
}

void TSplashScreen::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int bannerHeight = height() - 44;
  painter.drawPixmap(0, 0, BrandBanner(QSize(width(), bannerHeight), u"Motor energy savings estimates"_s));
  painter.fillRect(QRect(0, bannerHeight, width(), height() - bannerHeight), Qt::white);
  painter.setPen(QColor(0x5b, 0x6a, 0x71));
  painter.drawText(QRect(16, bannerHeight, width() - 32, height() - bannerHeight),
                   Qt::AlignVCenter | Qt::AlignLeft, u"Loading..."_s);
  painter.drawText(QRect(16, bannerHeight, width() - 32, height() - bannerHeight),
                   Qt::AlignVCenter | Qt::AlignRight, u"Version "_s + ProgramVersion());
}

void TSplashScreen::mousePressEvent(QMouseEvent*) {
  hide();
}
