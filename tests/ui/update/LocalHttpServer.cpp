#include "tests/ui/update/LocalHttpServer.h"

#include <QFile>
#include <QTcpSocket>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxRequestBytes = 16 * 1024;
constexpr qint64 kStreamPieceBytes = 64 * 1024;
// The send buffer of a streaming socket, fixed so that the system does not grow it; Linux
// doubles the value asked for.
constexpr int kStreamSendBufferBytes = 64 * 1024;

// The largest receive buffer the system gives a TCP socket (the last of the three values
// of tcp_rmem); Linux's default where it cannot be read.
qint64 MaxReceiveBufferBytes() {
  QFile file(u"/proc/sys/net/ipv4/tcp_rmem"_s);
  if (file.open(QIODevice::ReadOnly)) {
    const QList<QByteArray> values = file.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 max = values.value(2).toLongLong(&ok);
    if (ok && max > 0) return max;
  }
  return qint64(6) << 20;
}

QByteArray StatusLine(int status) {
  switch (status) {
    case 200:
      return "200 OK";
    case 301:
      return "301 Moved Permanently";
    case 302:
      return "302 Found";
    case 404:
      return "404 Not Found";
    case 407:
      return "407 Proxy Authentication Required";
    default:
      return QByteArray::number(status) + " Status";
  }
}

}  // namespace

TLocalHttpServer::TLocalHttpServer() {
  m_server.listen(QHostAddress::LocalHost);
  connect(&m_server, &QTcpServer::newConnection, this, &TLocalHttpServer::OnConnection);
}

void TLocalHttpServer::Add(const QString& path, const TRoute& route) {
  m_routes.insert(path, route);
}

void TLocalHttpServer::Serve(const QString& path, const QByteArray& body, int status) {
  Add(path, {.Status = status, .Body = body});
}

void TLocalHttpServer::Redirect(const QString& path, const QString& location, int status) {
  Add(path, {.Status = status, .Location = location.toUtf8()});
}

void TLocalHttpServer::ServeStream(const QString& path, qint64 bytes) {
  Add(path, {.StreamBytes = bytes});
}

void TLocalHttpServer::ServeStalled(const QString& path, qint64 announcedLength, const QByteArray& head) {
  Add(path, {.Body = head, .AnnouncedLength = announcedLength, .Stall = true});
}

void TLocalHttpServer::RequireProxyCredentials(const QByteArray& user, const QByteArray& password) {
  m_proxyAuthorization = "Basic " + QByteArray(user + ':' + password).toBase64();
}

qint64 TLocalHttpServer::MostInFlight() {
  return 2 * kStreamPieceBytes + 2 * kStreamSendBufferBytes + MaxReceiveBufferBytes() + (qint64(1) << 20);
}

QUrl TLocalHttpServer::Url(const QString& path) const {
  return QUrl(u"http://127.0.0.1:%1%2"_s.arg(Port()).arg(path));
}

void TLocalHttpServer::OnConnection() {
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void TLocalHttpServer::OnReadyRead(QTcpSocket* socket) {
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  if (buffer.size() > kMaxRequestBytes) {
    socket->abort();
    return;
  }
  socket->setProperty("buffer", buffer);
  if (buffer.contains("\r\n\r\n") && !socket->property("answered").toBool()) {
    socket->setProperty("answered", true);
    Answer(socket, buffer);
  }
}

void TLocalHttpServer::Answer(QTcpSocket* socket, const QByteArray& request) {
  const QList<QByteArray> lines = request.left(request.indexOf("\r\n\r\n")).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  const QByteArray target = first.value(1);
  m_requests.append(target);

  bool authorized = m_proxyAuthorization.isEmpty();
  for (const QByteArray& line : lines) {
    if (line.toLower().startsWith("proxy-authorization:"))
      authorized = authorized || line.mid(line.indexOf(':') + 1).trimmed() == m_proxyAuthorization;
  }
  const QString path = QUrl::fromEncoded(target).path();
  TRoute route{.Status = 407};
  if (authorized) route = m_routes.value(path, {.Status = 404, .Body = "not found"});

  QByteArray answer = "HTTP/1.1 " + StatusLine(route.Status) + "\r\n";
  if (route.Status == 407) answer += "Proxy-Authenticate: Basic realm=\"test\"\r\n";
  if (!route.Location.isEmpty()) answer += "Location: " + route.Location + "\r\n";
  answer += "Content-Type: application/octet-stream\r\n";
  if (route.StreamBytes == 0) {
    const qint64 length = route.AnnouncedLength >= 0 ? route.AnnouncedLength : route.Body.size();
    answer += "Content-Length: " + QByteArray::number(length) + "\r\n";
  }
  answer += "Connection: close\r\n\r\n" + route.Body;
  socket->write(answer);
  m_sent[path] += route.Body.size();
  if (route.Stall) return;  // silent, the connection stays open
  if (route.StreamBytes > 0) return Stream(socket, path, route.StreamBytes);
  socket->disconnectFromHost();
}

void TLocalHttpServer::Stream(QTcpSocket* socket, const QString& path, qint64 left) {
  // One piece at a time, the next when the socket has written the previous one, so that
  // the server holds little and the client sets the pace.
  socket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, kStreamSendBufferBytes);
  const auto next = [this, socket, path, remaining = std::make_shared<qint64>(left)] {
    if (socket->bytesToWrite() > kStreamPieceBytes) return;
    if (*remaining == 0) {
      socket->disconnectFromHost();
      return;
    }
    const qint64 piece = std::min(*remaining, kStreamPieceBytes);
    socket->write(QByteArray(piece, 'x'));
    m_sent[path] += piece;
    *remaining -= piece;
  };
  connect(socket, &QTcpSocket::bytesWritten, this, next);
  next();
}

QUrl UnreachableLocalUrl(const QString& path) {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QUrl(u"http://127.0.0.1:%1%2"_s.arg(port).arg(path));
}
