#include "LocalHttpServer.h"

#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxRequestBytes = 16 * 1024;

QByteArray StatusLine(int status) {
  switch (status) {
    case 200: return "200 OK";
    case 404: return "404 Not Found";
    case 407: return "407 Proxy Authentication Required";
    default: return QByteArray::number(status) + " Status";
  }
}

}  // namespace

TLocalHttpServer::TLocalHttpServer() {
  m_server.listen(QHostAddress::LocalHost);
  connect(&m_server, &QTcpServer::newConnection, this, &TLocalHttpServer::OnConnection);
}

void TLocalHttpServer::Serve(const QString& path, const QByteArray& body, int status) {
  m_files.insert(path, {status, body});
}

void TLocalHttpServer::RequireProxyCredentials(const QByteArray& user, const QByteArray& password) {
  m_proxyAuthorization = "Basic " + QByteArray(user + ':' + password).toBase64();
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
  if (buffer.contains("\r\n\r\n")) Answer(socket, buffer);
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
  int status = 407;
  QByteArray body;
  if (authorized) {
    const auto file = m_files.constFind(QUrl::fromEncoded(target).path());
    status = file == m_files.cend() ? 404 : file->first;
    body = file == m_files.cend() ? QByteArray("not found") : file->second;
  }
  QByteArray answer = "HTTP/1.1 " + StatusLine(status) + "\r\n";
  if (status == 407) answer += "Proxy-Authenticate: Basic realm=\"test\"\r\n";
  answer += "Content-Type: application/octet-stream\r\nContent-Length: " +
            QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  socket->write(answer);
  socket->disconnectFromHost();
}

QUrl UnreachableLocalUrl(const QString& path) {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost);
  const quint16 port = probe.serverPort();
  probe.close();
  return QUrl(u"http://127.0.0.1:%1%2"_s.arg(port).arg(path));
}
