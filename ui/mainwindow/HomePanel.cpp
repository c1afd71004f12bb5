#include "ui/mainwindow/HomePanel.h"

#include "ui/common/Branding.h"
#include "ui/help/LinkLabel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBannerHeight = 150;

QLabel* GuideLine(QWidget* parent, const QString& heading, const QString& text) {
  auto* label = new QLabel(u"<b>%1</b><br>%2"_s.arg(heading, text), parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::RichText);
  return label;
}

}  // namespace

THomePanel::THomePanel(QWidget* parent)
    : QWidget(parent), m_lnkWeb(new TLinkLabel(this)), m_lblRecentHeading(new QLabel(this)) {
  setObjectName(u"HomePanel"_s);
  setAutoFillBackground(false);

  m_lnkWeb->setObjectName(u"lnkWeb"_s);
  m_lnkWeb->SetHoverColor(Qt::red);
  m_lnkWeb->SetFontColor(Qt::white);
  m_lnkWeb->setToolTip(u"Click here to visit our website"_s);

  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(m_lnkWeb);

  auto* guide = new QVBoxLayout;
  guide->setSpacing(12);
  auto* welcome = new QLabel(u"Welcome"_s, this);
  QFont heading = welcome->font();
  heading.setPointSizeF(heading.pointSizeF() * 1.5);
  heading.setBold(true);
  welcome->setFont(heading);
  welcome->setStyleSheet(u"color: %1;"_s.arg(BrandGreen().name()));
  guide->addWidget(welcome);
  guide->addWidget(GuideLine(this, u"New Project"_s,
                             u"Estimate the savings of one motor, or of up to 250 motors of a "
                             "plant."_s));
  guide->addWidget(
      GuideLine(this, u"Open Project"_s, u"Continue with a project saved earlier (*.KTRVProj)."_s));
  guide->addWidget(GuideLine(this, u"Active Project"_s, u"Return to the project that is open now."_s));
  guide->addStretch(1);

  auto* recent = new QVBoxLayout;
  recent->setSpacing(8);
  m_lblRecentHeading->setText(u"Recent Projects"_s);
  m_lblRecentHeading->setFont(heading);
  m_lblRecentHeading->setStyleSheet(u"color: %1;"_s.arg(BrandGreen().name()));
  recent->addWidget(m_lblRecentHeading);
  for (int i = 0; i < 4; ++i) {
    auto* link = new TLinkLabel(this);
    link->setObjectName(u"lnkRecent%1"_s.arg(i + 1));
    link->SetHoverColor(QColor(255, 128, 64));
    link->hide();
    connect(link, &TLinkLabel::clicked, this, [this, i] { emit recentProjectClicked(i + 1); });
    m_lnkRecent.at(i) = link;
    recent->addWidget(link);
  }
  recent->addStretch(1);

  auto* columns = new QHBoxLayout;
  columns->setSpacing(40);
  columns->addLayout(guide, 1);
  columns->addLayout(recent, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(28, 10, 28, 20);
  layout->addLayout(top);
  layout->addSpacing(kBannerHeight - 10);
  layout->addLayout(columns, 1);
  SetRecentProject(1, QString());
}

void THomePanel::SetRecentProject(int entry, const QString& fileName) {
  TLinkLabel* link = m_lnkRecent.at(entry - 1);
  link->setText(QFileInfo(fileName).completeBaseName());
  link->setToolTip(fileName);
  link->setVisible(!fileName.isEmpty());
  bool any = false;
  for (const TLinkLabel* each : m_lnkRecent) any = any || !each->isHidden();
  m_lblRecentHeading->setVisible(any);
}

void THomePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Base));
  if (m_banner.width() != width()) {
    m_banner = BrandBanner(QSize(width(), kBannerHeight),
                           u"Savings of premium efficiency motors: energy, money and CO2"_s);
  }
  painter.drawPixmap(0, 0, m_banner);
}
