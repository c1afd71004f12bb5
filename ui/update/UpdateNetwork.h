#pragma once
// The network access of the automatic update: one QNetworkAccessManager, created only
// when something is actually fetched, with the proxy server of the update's settings.
// The proxy password is kept in memory for this run only; when the proxy asks for it
// and none is known (or the known one was refused), the password prompt is asked.

#include "ui/update/UpdateSettings.h"

#include <QObject>

#include <functional>
#include <optional>

class QAuthenticator;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkProxy;
class QWidget;

// Asks the person for the proxy password of `user` at `host`; nothing when cancelled.
using TProxyPasswordPrompt = std::function<std::optional<QString>(const QString& host, const QString& user)>;

class TUpdateNetwork final : public QObject {
  Q_OBJECT
 public:
  explicit TUpdateNetwork(QObject* parent = nullptr);

  // Creates the manager on first use and applies `settings`' proxy to it.
  QNetworkAccessManager& Manager(const TUpdateSettings& settings);
  // True once a manager exists, that is once anything was fetched.
  bool HasManager() const { return m_manager != nullptr; }

  void SetPasswordPrompt(TProxyPasswordPrompt prompt) { m_prompt = std::move(prompt); }
  // The proxy password for this run (empty: none known).
  QString ProxyPassword() const { return m_password; }
  void SetProxyPassword(const QString& password);

 private:
  void OnProxyAuthentication(const QNetworkProxy& proxy, QAuthenticator* authenticator);

  QNetworkAccessManager* m_manager = nullptr;
  TProxyPasswordPrompt m_prompt;
  QString m_user;
  QString m_password;
  bool m_passwordOffered = false;  // the known password was handed to the proxy once
};

// The prompt of the desktop program: a password field in a small window modal to `parent`.
TProxyPasswordPrompt InteractiveProxyPasswordPrompt(QWidget* parent);

// Stops `reply` without telling `receiver` about it, and deletes it later. Null is ignored.
void AbandonReply(QNetworkReply* reply, QObject* receiver);

// Why the finished `reply` failed, in words for the person. A reply that its owner did
// not abort and that ended as cancelled ran into its transfer timeout of `timeoutMs`.
QString TransferErrorText(const QNetworkReply& reply, int timeoutMs);
