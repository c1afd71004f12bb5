#include "ui/update/UpdateFeed.h"

#include "ui/update/UpdateVersion.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The check is case-sensitive, so "ABCD…" fails. ParseUpdateFeed lower-cases the text first so
// that upper-case checksums still pass.
bool IsSha256Text(const QString& text) {
  return text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
           return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
         });
}

// Any other scheme makes the feed fail, for example ftp or a scheme-less path that resolves to
// one.
bool IsDownloadScheme(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == u"https" || scheme == u"http" || scheme == u"file";
}

}  // namespace

std::optional<TUpdateFeed> ParseUpdateFeed(const QByteArray& document, const QUrl& feedUrl, QString& error) {
  // The size is checked before parsing so that an oversized body never reaches the JSON parser.
  if (document.size() > kMaxUpdateFeedBytes) {
    error = u"the document is too large"_s;
    return std::nullopt;
  }
  QJsonParseError parseError;
  const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
  // Valid JSON that is an array or a bare value is also rejected, because every field is read from
  // an object.
  if (parseError.error != QJsonParseError::NoError || !json.isObject()) {
    error = u"it is not a JSON object"_s;
    return std::nullopt;
  }
  const QJsonObject object = json.object();

  TUpdateFeed feed;
  // A missing key or a non-string value reads as an empty string, and IsValidVersion rejects it.
  feed.Version = object.value(u"version"_s).toString().trimmed();
  if (!IsValidVersion(feed.Version)) {
    error = u"it names no valid version"_s;
    return std::nullopt;
  }
  feed.ReleaseNotes = object.value(u"notes"_s).toString();

  const QUrl download(object.value(u"download"_s).toString().trimmed(), QUrl::StrictMode);
  feed.DownloadUrl = feedUrl.resolved(download);
  // Resolving an empty relative URL yields the feed address itself. That is why the unresolved
  // `download` must be checked for emptiness as well as the resolved one for validity.
  if (download.isEmpty() || !feed.DownloadUrl.isValid() || !IsDownloadScheme(feed.DownloadUrl)) {
    error = u"it names no valid download address"_s;
    return std::nullopt;
  }
  // A feed from the network must not make the program read a file of this computer or of
  // a share it can reach (file://host/...); only a feed that is itself a file may.
  if (feed.DownloadUrl.isLocalFile() && !feedUrl.isLocalFile()) {
    error = u"it names a local file as the download"_s;
    return std::nullopt;
  }

  feed.Sha256 = object.value(u"sha256"_s).toString().trimmed().toLower();
  if (!IsSha256Text(feed.Sha256)) {
    error = u"it names no valid SHA-256 checksum"_s;
    return std::nullopt;
  }
  error.clear();
  return feed;
}

QString DownloadFileName(const QUrl& downloadUrl) {
  const QString name = downloadUrl.fileName();
  if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'/') || name.contains(u'\\'))
    return u"wattlore-update"_s;
  return name;
}
