#pragma once
// Fetches the update feed in the background and compares its version with the program's.

#include "ui/update/UpdateFeed.h"

#include <QObject>
#include <QPointer>

class QNetworkAccessManager;
class QNetworkReply;

enum class TUpdateCheckOutcome {
  NoNewerVersion,
  NewerVersion,
  Unreachable,  // the feed could not be fetched
  InvalidFeed,  // the feed was fetched but is not a valid feed
};

struct TUpdateCheckResult {
  TUpdateCheckOutcome Outcome = TUpdateCheckOutcome::Unreachable;
  QUrl FeedUrl;
  TUpdateFeed Feed;  // filled for NoNewerVersion and NewerVersion
  QString Error;     // the reason for Unreachable and InvalidFeed
};

class TUpdateChecker final : public QObject {
  Q_OBJECT
 public:
  explicit TUpdateChecker(QObject* parent = nullptr);
  ~TUpdateChecker() override;

  // Starts fetching `feedUrl`; a check already running is abandoned. Finished() follows
  // once, from the event loop, never from inside Start().
  void Start(QNetworkAccessManager& manager, const QUrl& feedUrl, const QString& currentVersion);
  bool IsRunning() const { return !m_reply.isNull(); }

  // How long the feed may stay silent before the check gives up.
  static constexpr int kTimeoutMs = 20000;
  // The most the network layer reads ahead of the checker.
  static constexpr qint64 kReadPieceBytes = 16 * 1024;

 signals:
  void Finished(const TUpdateCheckResult& result);

 private:
  void OnFinished(QNetworkReply* reply);
  // Moves what arrived into m_document; stops the transfer once it passes the limit.
  void ReadAvailable(QNetworkReply* reply);
  void StopTooLarge(QNetworkReply* reply);

  QPointer<QNetworkReply> m_reply;
  QUrl m_feedUrl;
  QString m_currentVersion;
  bool m_tooLarge = false;
  QByteArray m_document;  // the feed read so far, never more than the limit and one byte
};
