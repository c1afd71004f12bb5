#pragma once
// The update feed: a small JSON document published at a web address that names the
// newest version of the program and where to get it, for example
//   { "version": "2.2.0.0",
//     "notes": "What is new ...",
//     "download": "https://example.com/wattlore-2.2.0.0-setup.exe",
//     "sha256": "<64 hexadecimal digits of the download's SHA-256>" }
// "download" may be relative to the feed's own address. It may name a file:// address
// only when the feed itself is a local file.

#include <QString>
#include <QUrl>

#include <optional>

struct TUpdateFeed {
  QString Version;
  QString ReleaseNotes;
  QUrl DownloadUrl;
  QString Sha256;  // lower-case hexadecimal
};

// The largest feed document that is read; anything longer is not a feed.
constexpr qint64 kMaxUpdateFeedBytes = 64 * 1024;

// Reads a feed fetched from `feedUrl`. On failure returns nothing and sets `error` to a
// short reason in plain words.
std::optional<TUpdateFeed> ParseUpdateFeed(const QByteArray& document, const QUrl& feedUrl, QString& error);

// The file name to save a download under: the last part of its address, or a fixed name
// when the address has none that is safe to use.
QString DownloadFileName(const QUrl& downloadUrl);
