// A server on 127.0.0.1, in a thread of its own, sends a 256 MB body as fast as the
// connection takes it; the update downloader streams it to a file. Reports the time and
// the process's peak resident memory, which must stay far below the body's size however
// much faster the network is than the disk.
#include "ui/update/UpdateDownloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

constexpr qint64 kBodyBytes = qint64(256) << 20;
constexpr qint64 kPieceBytes = qint64(1) << 20;

// Answers every connection with kBodyBytes of filler and no Content-Length.
class TFastServer final : public QTcpServer {
 public:
  TFastServer() {
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          if (socket->property("answered").toBool()) return;
          socket->setProperty("answered", true);
          socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
          Send(socket, std::make_shared<qint64>(kBodyBytes));
        });
      }
    });
  }

 private:
  void Send(QTcpSocket* socket, std::shared_ptr<qint64> left) {
    const QByteArray piece(kPieceBytes, 'x');
    const auto next = [socket, left, piece] {
      while (*left > 0 && socket->bytesToWrite() < 4 * kPieceBytes) {
        socket->write(piece);
        *left -= piece.size();
      }
      if (*left <= 0 && socket->bytesToWrite() == 0) socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, next);
    next();
  }
};

long PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

void BM_DownloadOf256MB(benchmark::State& state) {
  QThread serverThread;
  auto* server = new TFastServer;
  server->listen(QHostAddress::LocalHost);
  const quint16 port = server->serverPort();
  server->moveToThread(&serverThread);
  QObject::connect(&serverThread, &QThread::finished, server, &QObject::deleteLater);
  serverThread.start();

  QNetworkAccessManager manager;
  QTemporaryDir folder;
  const long before = PeakResidentMegabytes();
  for (auto _ : state) {
    TUpdateDownloader downloader;
    QEventLoop loop;
    QObject::connect(&downloader, &TUpdateDownloader::Finished, &loop, &QEventLoop::quit);
    downloader.Start(manager, QUrl(QStringLiteral("http://127.0.0.1:%1/setup.exe").arg(port)),
                     QString(64, QLatin1Char('0')), folder.filePath(QStringLiteral("setup.exe")));
    loop.exec();
  }
  state.counters["peak_rss_MB_before"] = static_cast<double>(before);
  state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentMegabytes());
  state.SetBytesProcessed(state.iterations() * kBodyBytes);
  serverThread.quit();
  serverThread.wait();
}
BENCHMARK(BM_DownloadOf256MB)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
