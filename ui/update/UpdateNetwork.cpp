/*
 * Owns the update's single network manager. The manager is created on the first Manager call, and
 * the proxy from the given settings is reapplied on every call. Proxy authentication challenges
 * are answered from a password held only for this run. The prompt installed with SetPasswordPrompt
 * is asked only when no password is known, or when the known one was already handed over once.
 * This way a refused password leads to a new question rather than being resent.
 */
#include "ui/update/UpdateNetwork.h"

#include <QAuthenticator>
#include <QInputDialog>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

TUpdateNetwork::TUpdateNetwork(QObject* parent) : QObject(parent) {}

QNetworkAccessManager& TUpdateNetwork::Manager(const TUpdateSettings& settings) {
  if (!m_manager) {
    // The manager is parented to this object, so it is deleted along with it.
    m_manager = new QNetworkAccessManager(this);
    connect(m_manager, &QNetworkAccessManager::proxyAuthenticationRequired, this,
            &TUpdateNetwork::OnProxyAuthentication);
  }
  // The user comes from the latest settings, so the next challenge answers with it.
  m_user = settings.ProxyUser;
  if (settings.UseProxy && !settings.ProxyHost.isEmpty()) {
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, settings.ProxyHost,
                                      static_cast<quint16>(settings.ProxyPort)));
  } else {
    // An explicit NoProxy also bypasses any application-wide or system proxy.
    m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  }
  return *m_manager;
}

void TUpdateNetwork::SetProxyPassword(const QString& password) {
  m_password = password;
  m_passwordOffered = false;
}

void TUpdateNetwork::OnProxyAuthentication(const QNetworkProxy& proxy, QAuthenticator* authenticator) {
  // Example: after SetProxyPassword("x"), the first challenge sends "x" and sets the flag. A
  // second challenge means "x" was refused, so the prompt is asked.
  if (m_password.isEmpty() || m_passwordOffered) {
    // None known, or the proxy refused the known one: ask once more.
    const std::optional<QString> answer = m_prompt ? m_prompt(proxy.hostName(), m_user) : std::nullopt;
    if (!answer) {
      // The password is cleared so that a later challenge asks again instead of resending a
      // cancelled one.
      m_password.clear();
      return;  // no credentials: the request fails with a proxy error
    }
    m_password = *answer;
  }
  m_passwordOffered = true;
  authenticator->setUser(m_user);
  authenticator->setPassword(m_password);
}

TProxyPasswordPrompt InteractiveProxyPasswordPrompt(QWidget* parent) {
  // A QPointer is used so that, if the parent window is destroyed before the prompt runs, the
  // dialog gets a null parent instead of a dangling one.
  return [window = QPointer<QWidget>(parent)](const QString& host,
                                              const QString& user) -> std::optional<QString> {
    bool ok = false;
    const QString password = QInputDialog::getText(
        window, u"Proxy Server"_s, u"Password of %1 for the proxy server %2:"_s.arg(user, host),
        QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return password;
  };
}

void AbandonReply(QNetworkReply* reply, QObject* receiver) {
  if (!reply) return;
  // The reply is disconnected before aborting, so the finished and error signals that abort()
  // emits never reach `receiver`.
  reply->disconnect(receiver);
  reply->abort();
  reply->deleteLater();
}

QString TransferErrorText(const QNetworkReply& reply, int timeoutMs) {
  if (reply.error() == QNetworkReply::OperationCanceledError) {
    // The timeout is rounded up to whole seconds with a minimum of one. For example, 1500 ms gives
    // 2 and 0 ms gives 1.
    const int seconds = std::max(1, (timeoutMs + 999) / 1000);
    return seconds == 1 ? u"The server sent no data for a second."_s
                        : u"The server sent no data for %1 seconds."_s.arg(seconds);
  }
  return reply.errorString();
}
