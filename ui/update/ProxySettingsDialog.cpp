#include "ui/update/ProxySettingsDialog.h"

#include "seam/DialogSeam.h"
#include "ui/update/UpdateNetwork.h"
#include "ui/update/UpdateSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TProxySettingsDialog::TProxySettingsDialog(TUpdateValueStore& store, TUpdateNetwork& network, QWidget* parent)
    : QDialog(parent),
      m_store(store),
      m_network(network),
      m_useProxy(new QCheckBox(u"Use Proxy Server"_s, this)),
      m_host(new QLineEdit(this)),
      m_port(new QSpinBox(this)),
      m_user(new QLineEdit(this)),
      m_password(new QLineEdit(this)) {
  setWindowTitle(u"Proxy Server"_s);
  setObjectName(u"ProxySettingsDialog"_s);
  m_useProxy->setObjectName(u"chkUseProxy"_s);
  m_host->setObjectName(u"edtProxyHost"_s);
  m_port->setObjectName(u"spnProxyPort"_s);
  m_user->setObjectName(u"edtProxyUser"_s);
  m_password->setObjectName(u"edtProxyPassword"_s);
  m_port->setRange(1, 65535);
  m_password->setEchoMode(QLineEdit::Password);

  const TUpdateSettings settings = LoadUpdateSettings(store);
  m_useProxy->setChecked(settings.UseProxy);
  m_host->setText(settings.ProxyHost);
  m_port->setValue(settings.ProxyPort);
  m_user->setText(settings.ProxyUser);
  m_password->setText(network.ProxyPassword());

  auto* form = new QFormLayout;
  form->addRow(u"Address:"_s, m_host);
  form->addRow(u"Port:"_s, m_port);
  form->addRow(u"User name:"_s, m_user);
  form->addRow(u"Password:"_s, m_password);
  auto* note = new QLabel(u"The password is not saved; it is kept only until the program ends."_s, this);
  note->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_useProxy);
  layout->addLayout(form);
  layout->addWidget(note);
  layout->addWidget(buttons);

  connect(m_useProxy, &QCheckBox::toggled, this, &TProxySettingsDialog::EnableFields);
  connect(buttons, &QDialogButtonBox::accepted, this, &TProxySettingsDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TProxySettingsDialog::reject);
  EnableFields();
}

void TProxySettingsDialog::accept() {
  const QString host = m_host->text().trimmed();
  if (m_useProxy->isChecked() && host.isEmpty()) {
    Dialogs().ShowMessage(u"Please enter the address of the proxy server."_s, TMsgKind::Warning, mbOK);
    return;
  }
  TUpdateSettings settings = LoadUpdateSettings(m_store);
  settings.UseProxy = m_useProxy->isChecked();
  settings.ProxyHost = host;
  settings.ProxyPort = m_port->value();
  settings.ProxyUser = m_user->text();
  StoreUpdateSettings(m_store, settings);
  m_network.SetProxyPassword(m_password->text());
  QDialog::accept();
}

void TProxySettingsDialog::EnableFields() {
  const bool on = m_useProxy->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(m_host), static_cast<QWidget*>(m_port),
                         static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_password)})
    field->setEnabled(on);
}
