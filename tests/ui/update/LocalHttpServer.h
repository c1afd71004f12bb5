#pragma once
// A tiny HTTP server on 127.0.0.1 for the update tests: answers GET requests from a table
// of paths, one request per connection. It also answers requests in proxy form
// ("GET http://host/path"), and can ask for proxy credentials like a proxy server does.
// Besides plain files it plays the servers a download must survive: redirects, bodies
// streamed without end, lying lengths and servers that fall silent.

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
  // Answers `status` with a Location header pointing to `location`.
  void Redirect(const QString& path, const QString& location, int status = 302);
  // Sends `bytes` bytes of filler without a Content-Length (the body ends when the
  // connection closes), handing them to the socket as it drains.
  void ServeStream(const QString& path, qint64 bytes);
  // Sends a header announcing `announcedLength` bytes and the first part `head` of the
  // body, then stays silent with the connection open.
  void ServeStalled(const QString& path, qint64 announcedLength, const QByteArray& head);
  // Answers 407 to every request without "Proxy-Authorization: Basic <user:password>".
  void RequireProxyCredentials(const QByteArray& user, const QByteArray& password);

  quint16 Port() const { return m_server.serverPort(); }
  QUrl Url(const QString& path) const;
  // The request targets received, in order ("/feed.json" or "http://host/feed.json").
  const QList<QByteArray>& Requests() const { return m_requests; }
  // The body bytes handed to the network for `path` so far (all requests together).
  qint64 BytesSent(const QString& path) const { return m_sent.value(path); }
  // The most bytes of a stream that can be on their way while the client reads none: the
  // server's write queue and socket send buffer, the client's socket receive buffer (as
  // large as the system lets it grow) and, taken as 1 MB, the network library's buffers.
  // A client that holds the connection back has been sent no more than what it read and
  // this; one that reads ahead without bound takes what the server sends.
  static qint64 MostInFlight();

 private:
  struct TRoute {
    int Status = 200;
    QByteArray Body{};
    QByteArray Location{};
    qint64 StreamBytes = 0;       // filler sent after Body, no Content-Length
    qint64 AnnouncedLength = -1;  // the Content-Length sent; -1: the body's
    bool Stall = false;           // stay silent after Body
  };
  void Add(const QString& path, const TRoute& route);
  void OnConnection();
  void OnReadyRead(QTcpSocket* socket);
  void Answer(QTcpSocket* socket, const QByteArray& request);
  void Stream(QTcpSocket* socket, const QString& path, qint64 left);

  QTcpServer m_server;
  QHash<QString, TRoute> m_routes;
  QHash<QString, qint64> m_sent;
  QByteArray m_proxyAuthorization;
  QList<QByteArray> m_requests;
};

// An address on 127.0.0.1 where nothing listens.
QUrl UnreachableLocalUrl(const QString& path);
