#include "ui/update/UpdateDownloader.h"

#include "ui/update/UpdateNetwork.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace Qt::StringLiterals;

namespace {

const QString kTooLarge = u"The file is larger than any update of the program."_s;

}  // namespace

TUpdateDownloader::TUpdateDownloader(QObject* parent) : QObject(parent) {}

TUpdateDownloader::~TUpdateDownloader() {
  AbandonReply(m_reply, this);
  // m_file removes an unfinished download
}

void TUpdateDownloader::Start(QNetworkAccessManager& manager, const QUrl& url, const QString& sha256,
                              const QString& fileName, bool replaceExisting) {
  if (m_reply) return;
  m_fileName = fileName;
  m_expected = sha256.toLower();
  m_hash.reset();
  m_error.clear();
  m_cancelled = false;

  if (!m_file.Open(fileName, replaceExisting)) {
    const QString error = m_file.Error();
    QMetaObject::invokeMethod(
        this,
        [this, error] {
          emit Finished({TDownloadOutcome::Failed, {}, error});
        },
        Qt::QueuedConnection);
    return;
  }

  QNetworkRequest request(url);
  request.setTransferTimeout(m_limits.StallTimeoutMs);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  m_reply = manager.get(request);
  // Without a limit the network layer reads as fast as the server sends, whatever the
  // disk can take.
  m_reply->setReadBufferSize(kChunkBytes);
  connect(m_reply, &QNetworkReply::metaDataChanged, this, &TUpdateDownloader::OnMetaDataChanged);
  connect(m_reply, &QNetworkReply::readyRead, this, &TUpdateDownloader::OnReadyRead);
  connect(m_reply, &QNetworkReply::downloadProgress, this, &TUpdateDownloader::Progress);
  connect(m_reply, &QNetworkReply::finished, this, &TUpdateDownloader::OnFinished);
}

void TUpdateDownloader::Cancel() {
  if (!m_reply) return;
  m_cancelled = true;
  m_reply->abort();  // finished() follows and reports the cancel
}

void TUpdateDownloader::OnMetaDataChanged() {
  if (!m_reply || !m_error.isEmpty()) return;
  // A download that announces more than the limit is refused before its body is read.
  bool known = false;
  const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
  if (known && announced > m_limits.MaxBytes) Stop(kTooLarge);
}

void TUpdateDownloader::OnReadyRead() {
  while (m_reply && m_error.isEmpty() && m_reply->bytesAvailable() > 0) {
    const QByteArray data = m_reply->read(kChunkBytes);
    if (m_file.Size() + data.size() > m_limits.MaxBytes) return Stop(kTooLarge);
    if (!m_file.Write(data)) return Stop(m_file.Error());
    m_hash.addData(data);
  }
}

void TUpdateDownloader::Stop(const QString& error) {
  m_error = error;
  m_file.Discard();
  if (m_reply && !m_reply->isFinished()) m_reply->abort();  // finished() follows
}

void TUpdateDownloader::OnFinished() {
  if (!m_reply) return;
  OnReadyRead();  // what arrived with the end
  QNetworkReply* reply = m_reply;
  m_reply = nullptr;
  reply->deleteLater();

  if (m_cancelled) return Finish(TDownloadOutcome::Cancelled);
  if (!m_error.isEmpty()) return Finish(TDownloadOutcome::Failed, m_error);
  if (reply->error() != QNetworkReply::NoError)
    return Finish(TDownloadOutcome::Failed, TransferErrorText(*reply, m_limits.StallTimeoutMs));
  if (QString::fromLatin1(m_hash.result().toHex()) != m_expected)
    return Finish(TDownloadOutcome::ChecksumMismatch);
  if (!m_file.Commit()) return Finish(TDownloadOutcome::Failed, m_file.Error());
  emit Finished({TDownloadOutcome::Verified, m_fileName, {}});
}

void TUpdateDownloader::Finish(TDownloadOutcome outcome, const QString& error) {
  m_file.Discard();
  emit Finished({outcome, {}, error});
}
