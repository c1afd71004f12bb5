#pragma once
// Downloads an update into a file and checks its SHA-256 against the feed. The data goes
// into "<file>.part" while it arrives; only a download whose checksum matches is renamed
// to the file itself. A mismatch, an error or a cancel removes everything written.

#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

enum class TDownloadOutcome { Verified, Cancelled, Failed, ChecksumMismatch };

struct TDownloadResult {
  TDownloadOutcome Outcome = TDownloadOutcome::Failed;
  QString FileName;  // the verified file (Verified only)
  QString Error;     // the reason (Failed only)
};

class TUpdateDownloader final : public QObject {
  Q_OBJECT
public:
  explicit TUpdateDownloader(QObject* parent = nullptr);
  ~TUpdateDownloader() override;

  // Starts the download of `url` into `fileName`; Finished() follows once, from the event
  // loop. `sha256` is the expected checksum in hexadecimal.
  void Start(QNetworkAccessManager& manager, const QUrl& url, const QString& sha256,
             const QString& fileName);
  void Cancel();
  bool IsRunning() const { return !m_reply.isNull(); }

  // How long the download may stay silent before it gives up.
  static constexpr int kTimeoutMs = 30000;
  // No installer of the program comes near this size; a larger download is stopped
  // before it fills the disk.
  static constexpr qint64 kMaxBytes = qint64(1) << 30;

signals:
  void Progress(qint64 received, qint64 total);
  void Finished(const TDownloadResult& result);

private:
  void OnReadyRead();
  void OnFinished();
  void Finish(TDownloadOutcome outcome, const QString& error = {});

  QPointer<QNetworkReply> m_reply;
  QFile m_part;
  QString m_fileName;
  QString m_expected;
  QCryptographicHash m_hash{QCryptographicHash::Sha256};
  QString m_writeError;
  bool m_cancelled = false;
};
