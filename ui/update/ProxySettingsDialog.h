#pragma once
// The proxy server settings of the automatic update ("Use Proxy Server" in Program
// Setup). Use, address, port and user name are stored; the password is kept in memory
// for this run only and never written anywhere.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TUpdateNetwork;
class TUpdateValueStore;

class TProxySettingsDialog final : public QDialog {
  Q_OBJECT
 public:
  TProxySettingsDialog(TUpdateValueStore& store, TUpdateNetwork& network, QWidget* parent = nullptr);

  // Stores the fields and closes; refuses (with a message) a proxy without an address.
  void accept() override;

 private:
  void EnableFields();

  TUpdateValueStore& m_store;
  TUpdateNetwork& m_network;
  QCheckBox* m_useProxy;
  QLineEdit* m_host;
  QSpinBox* m_port;
  QLineEdit* m_user;
  QLineEdit* m_password;
};
