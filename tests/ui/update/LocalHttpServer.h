#pragma once
// A tiny HTTP server on 127.0.0.1 for the update tests: answers GET requests from a table
// of paths, one request per connection. It also answers requests in proxy form
// ("GET http://host/path"), and can ask for proxy credentials like a proxy server does.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

class TLocalHttpServer final : public QObject {
  Q_OBJECT
public:
  TLocalHttpServer();

  void Serve(const QString& path, const QByteArray& body, int status = 200);
  // Answers 407 to every request without "Proxy-Authorization: Basic <user:password>".
  void RequireProxyCredentials(const QByteArray& user, const QByteArray& password);

  quint16 Port() const { return m_server.serverPort(); }
  QUrl Url(const QString& path) const;
  // The request targets received, in order ("/feed.json" or "http://host/feed.json").
  const QList<QByteArray>& Requests() const { return m_requests; }

private:
  void OnConnection();
  void OnReadyRead(QTcpSocket* socket);
  void Answer(QTcpSocket* socket, const QByteArray& request);

  QTcpServer m_server;
  QHash<QString, QPair<int, QByteArray>> m_files;
  QByteArray m_proxyAuthorization;
  QList<QByteArray> m_requests;
};

// An address on 127.0.0.1 where nothing listens.
QUrl UnreachableLocalUrl(const QString& path);
