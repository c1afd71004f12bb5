#include "ui/dialogs/AboutBox.h"

#include "ui/common/AppIdentity.h"
#include "ui/common/Branding.h"
#include "ui/help/LinkLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent), m_lnkWeb(new TLinkLabel(this)) {
  setObjectName(u"AboutBox"_s);
  setWindowTitle(u"About %1"_s.arg(AppTitle()));
  setWindowIcon(ProgramIcon());

  auto* picture = new QLabel(this);
  picture->setObjectName(u"imgAbout"_s);
  picture->setPixmap(BrandBanner(QSize(460, 150), u"Motor energy savings estimates"_s));

  auto* version = new QLabel(u"Version %1"_s.arg(ProgramVersion()), this);
  version->setObjectName(u"lblVersion"_s);
  auto* note = new QLabel(
      u"Estimates the energy, money and CO2 saved by replacing standard efficiency motors "
      "with premium efficiency motors."_s,
      this);
  note->setWordWrap(true);

  m_lnkWeb->setObjectName(u"lnkWeb"_s);
  m_lnkWeb->SetHoverColor(Qt::red);
  m_lnkWeb->setToolTip(u"Click here to visit our website"_s);

  auto* close = new QPushButton(u"&Close"_s, this);
  close->setObjectName(u"btnClose"_s);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  auto* body = new QVBoxLayout;
  body->setContentsMargins(20, 14, 20, 16);
  body->setSpacing(8);
  body->addWidget(version);
  body->addWidget(note);
  body->addWidget(m_lnkWeb);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  body->addLayout(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(picture);
  layout->addLayout(body);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::SetWebAddress(const QString& address) {
  m_lnkWeb->setText(address);
  m_lnkWeb->SetURL(address);
}
