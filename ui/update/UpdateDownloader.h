#pragma once
// Downloads an update into a file and checks its SHA-256 against the feed. The body is
// streamed to disk in small pieces (TDownloadFile), so memory stays bounded whatever the
// server sends; only a download whose checksum matches gets the file's name. A mismatch,
// an error, a cancel, a silent server or a download larger than any update removes
// everything written.

#include "ui/update/DownloadFile.h"

#include <QCryptographicHash>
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

struct TDownloadLimits {
  // No installer of the program comes near this size; a download that announces or
  // delivers more is stopped before it fills the disk.
  qint64 MaxBytes = qint64(1) << 30;
  // How long the server may stay silent before the download gives up.
  int StallTimeoutMs = 30000;
};

class TUpdateDownloader final : public QObject {
  Q_OBJECT
 public:
  explicit TUpdateDownloader(QObject* parent = nullptr);
  ~TUpdateDownloader() override;

  // Starts the download of `url` into `fileName`; Finished() follows once, from the event
  // loop. `sha256` is the expected checksum in hexadecimal. A file that already has the
  // name is replaced only when `replaceExisting` is set; otherwise the download fails.
  void Start(QNetworkAccessManager& manager, const QUrl& url, const QString& sha256, const QString& fileName,
             bool replaceExisting = false);
  void Cancel();
  bool IsRunning() const { return !m_reply.isNull(); }

  void SetLimits(const TDownloadLimits& limits) { m_limits = limits; }
  const TDownloadLimits& Limits() const { return m_limits; }
  // The file being written; tests reach its fault hook through it.
  TDownloadFile& File() { return m_file; }

  // The size of the pieces read from the network and written to the disk; the network
  // layer buffers no more than this ahead of the writer.
  static constexpr qint64 kChunkBytes = 256 * 1024;

 signals:
  void Progress(qint64 received, qint64 total);
  void Finished(const TDownloadResult& result);

 private:
  void OnMetaDataChanged();
  void OnReadyRead();
  void OnFinished();
  // Stops the transfer; the download fails with `error`.
  void Stop(const QString& error);
  void Finish(TDownloadOutcome outcome, const QString& error = {});

  TDownloadLimits m_limits;
  QPointer<QNetworkReply> m_reply;
  TDownloadFile m_file;
  QString m_fileName;
  QString m_expected;
  QCryptographicHash m_hash{QCryptographicHash::Sha256};
  QString m_error;
  bool m_cancelled = false;
};
