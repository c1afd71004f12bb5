#include "ui/update/UpdateChecker.h"

#include "ui/update/UpdateNetwork.h"
#include "ui/update/UpdateVersion.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

using namespace Qt::StringLiterals;

TUpdateChecker::TUpdateChecker(QObject* parent) : QObject(parent) {}

TUpdateChecker::~TUpdateChecker() {
  AbandonReply(m_reply, this);
}

void TUpdateChecker::Start(QNetworkAccessManager& manager, const QUrl& feedUrl,
                           const QString& currentVersion) {
  AbandonReply(m_reply, this);
  m_feedUrl = feedUrl;
  m_currentVersion = currentVersion;

  QNetworkRequest request(feedUrl);
  request.setTransferTimeout(kTimeoutMs);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  m_reply = reply;
  m_tooLarge = false;
  m_document.clear();
  // A feed is small: refuse one that announces more than the limit, and stop reading one
  // that grows past it. The network layer buffers no more than a piece ahead of what was
  // read here, so a server that sends without end is held back by the connection instead
  // of filling memory before the limit is noticed.
  reply->setReadBufferSize(kReadPieceBytes);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
    bool known = false;
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && announced > kMaxUpdateFeedBytes) StopTooLarge(reply);
  });
  connect(reply, &QNetworkReply::readyRead, this, [this, reply] { ReadAvailable(reply); });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { OnFinished(reply); });
  // Some replies (a file that cannot be opened) may have finished already.
  if (reply->isFinished()) {
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QNetworkReply>(reply)] {
          if (guard && guard == m_reply) OnFinished(guard);
        },
        Qt::QueuedConnection);
  }
}

void TUpdateChecker::ReadAvailable(QNetworkReply* reply) {
  if (reply != m_reply || m_tooLarge) return;
  m_document += reply->read(kMaxUpdateFeedBytes + 1 - m_document.size());
  if (m_document.size() > kMaxUpdateFeedBytes) StopTooLarge(reply);
}

void TUpdateChecker::StopTooLarge(QNetworkReply* reply) {
  if (reply != m_reply || m_tooLarge) return;
  m_tooLarge = true;
  m_document.clear();
  reply->abort();  // finished() follows
}

void TUpdateChecker::OnFinished(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != m_reply) return;
  ReadAvailable(reply);  // what arrived with the end
  m_reply = nullptr;

  TUpdateCheckResult result;
  result.FeedUrl = m_feedUrl;
  const QByteArray document = std::exchange(m_document, {});
  if (m_tooLarge) {
    result.Outcome = TUpdateCheckOutcome::InvalidFeed;
    result.Error = u"the document is too large"_s;
  } else if (reply->error() != QNetworkReply::NoError) {
    result.Outcome = TUpdateCheckOutcome::Unreachable;
    result.Error = TransferErrorText(*reply, kTimeoutMs);
  } else if (const std::optional<TUpdateFeed> feed = ParseUpdateFeed(document, reply->url(), result.Error)) {
    // reply->url() is where the feed came from after any redirect: a relative download
    // address belongs to that place.
    result.Feed = *feed;
    result.Outcome = CompareVersions(feed->Version, m_currentVersion) > 0
                         ? TUpdateCheckOutcome::NewerVersion
                         : TUpdateCheckOutcome::NoNewerVersion;
  } else {
    result.Outcome = TUpdateCheckOutcome::InvalidFeed;
  }
  emit Finished(result);
}
