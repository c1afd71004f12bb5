#include "UpdateDownloader.h"

#include "UpdateNetwork.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

TUpdateDownloader::TUpdateDownloader(QObject* parent) : QObject(parent) {}

TUpdateDownloader::~TUpdateDownloader() {
  if (!m_reply) return;
  AbandonReply(m_reply, this);
  m_part.remove();  // an unfinished download is never kept
}

void TUpdateDownloader::Start(QNetworkAccessManager& manager, const QUrl& url,
                              const QString& sha256, const QString& fileName) {
  if (m_reply) return;
  m_fileName = fileName;
  m_expected = sha256.toLower();
  m_hash.reset();
  m_writeError.clear();
  m_cancelled = false;

  QDir().mkpath(QFileInfo(fileName).absolutePath());
  m_part.setFileName(fileName + u".part"_s);
  if (!m_part.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    const QString error = m_part.errorString();
    QMetaObject::invokeMethod(
        this, [this, error] { emit Finished({TDownloadOutcome::Failed, {}, error}); },
        Qt::QueuedConnection);
    return;
  }

  QNetworkRequest request(url);
  request.setTransferTimeout(kTimeoutMs);
  m_reply = manager.get(request);
  connect(m_reply, &QNetworkReply::readyRead, this, &TUpdateDownloader::OnReadyRead);
  connect(m_reply, &QNetworkReply::downloadProgress, this, &TUpdateDownloader::Progress);
  connect(m_reply, &QNetworkReply::finished, this, &TUpdateDownloader::OnFinished);
}

void TUpdateDownloader::Cancel() {
  if (!m_reply) return;
  m_cancelled = true;
  m_reply->abort();  // finished() follows and reports the cancel
}

void TUpdateDownloader::OnReadyRead() {
  const QByteArray data = m_reply->readAll();
  m_hash.addData(data);
  if (!m_writeError.isEmpty()) return;
  if (m_part.size() + data.size() > kMaxBytes)
    m_writeError = u"The file is larger than any update of the program."_s;
  else if (m_part.write(data) != data.size())
    m_writeError = m_part.errorString();
  if (!m_writeError.isEmpty() && !m_reply->isFinished()) m_reply->abort();
}

void TUpdateDownloader::OnFinished() {
  if (m_reply->bytesAvailable() > 0) OnReadyRead();
  m_reply->deleteLater();
  const QNetworkReply::NetworkError error = m_reply->error();
  const QString errorText = m_reply->errorString();
  m_reply = nullptr;
  m_part.close();

  if (m_cancelled) return Finish(TDownloadOutcome::Cancelled);
  if (!m_writeError.isEmpty()) return Finish(TDownloadOutcome::Failed, m_writeError);
  if (error != QNetworkReply::NoError) return Finish(TDownloadOutcome::Failed, errorText);
  if (QString::fromLatin1(m_hash.result().toHex()) != m_expected)
    return Finish(TDownloadOutcome::ChecksumMismatch);

  QFile::remove(m_fileName);
  if (!m_part.rename(m_fileName)) return Finish(TDownloadOutcome::Failed, m_part.errorString());
  emit Finished({TDownloadOutcome::Verified, m_fileName, {}});
}

void TUpdateDownloader::Finish(TDownloadOutcome outcome, const QString& error) {
  m_part.remove();
  emit Finished({outcome, {}, error});
}
