// Version comparison, feed reading and the settings' defaults: the pure parts of the update.
#include "tests/ui/update/UpdateTestSupport.h"
#include "ui/update/UpdateFeed.h"
#include "ui/update/UpdateInstall.h"
#include "ui/update/UpdateVersion.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UpdateVersion, ComparesPartByPartAsNumbers) {
  struct Case {
    QString a, b;
    int sign;
  };
  const Case cases[] = {
      {u"2.1.0.2"_s, u"2.1.0.2"_s, 0},  {u"2.1.0.10"_s, u"2.1.0.9"_s, 1}, {u"2.2"_s, u"2.1.0.2"_s, 1},
      {u"2.1"_s, u"2.1.0.0"_s, 0},      {u"2.1"_s, u"2.1.0.2"_s, -1},     {u"10.0"_s, u"9.9.9.9"_s, 1},
      {u"2.01.0.2"_s, u"2.1.0.2"_s, 0}, {u"999999999"_s, u"2"_s, 1},
  };
  for (const Case& c : cases) {
    const int result = CompareVersions(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.toStdString() << " vs " << c.b.toStdString();
    EXPECT_EQ(-CompareVersions(c.b, c.a) > 0, c.sign > 0);
  }
  EXPECT_EQ(ProgramVersion(), u"2.1.0.2"_s);
  for (const QString& bad :
       {u""_s, u"2..1"_s, u"2.1a"_s, u"1.2.3.4.5"_s, u"-1"_s, u"2.1 "_s, u"1234567890"_s})
    EXPECT_FALSE(IsValidVersion(bad)) << bad.toStdString();
}

TEST(UpdateFeed, ReadsAValidFeedAndResolvesARelativeDownload) {
  const QString sha = Sha256Hex("installer");
  QString error;
  const auto feed = ParseUpdateFeed(FeedJson(u" 2.2.0.0 "_s, u"files/setup.exe"_s, sha.toUpper()),
                                    QUrl(u"https://example.com/wattlore/update.json"_s), error);
  ASSERT_TRUE(feed) << error.toStdString();
  EXPECT_EQ(feed->Version, u"2.2.0.0"_s);
  EXPECT_EQ(feed->ReleaseNotes, u"Faster reports."_s);
  EXPECT_EQ(feed->DownloadUrl, QUrl(u"https://example.com/wattlore/files/setup.exe"_s));
  EXPECT_EQ(feed->Sha256, sha);
  EXPECT_EQ(DownloadFileName(feed->DownloadUrl), u"setup.exe"_s);
}

TEST(UpdateFeed, RefusesDocumentsThatAreNoFeed) {
  const QString sha = Sha256Hex("installer");
  const QString url = u"https://example.com/setup.exe"_s;
  const QByteArray cases[] = {
      "",
      "not json at all",
      "[1, 2]",
      FeedJson(u"2.x"_s, url, sha),
      FeedJson(u""_s, url, sha),
      FeedJson(u"2.2"_s, u""_s, sha),
      FeedJson(u"2.2"_s, u"javascript:alert(1)"_s, sha),
      FeedJson(u"2.2"_s, u"ftp://example.com/setup.exe"_s, sha),
      FeedJson(u"2.2"_s, url, sha.left(63)),
      FeedJson(u"2.2"_s, url, sha.left(63) + u'g'),
      FeedJson(u"2.2"_s, url, sha, QString(70000, u'x')),
  };
  for (const QByteArray& document : cases) {
    QString error;
    EXPECT_FALSE(ParseUpdateFeed(document, QUrl(u"https://example.com/update.json"_s), error))
        << document.left(200).toStdString();
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(UpdateFeed, OnlyALocalFeedMayNameALocalFileAsTheDownload) {
  struct Case {
    QString feed, download;
    bool accepted;
  };
  const QString network = u"https://example.com/update.json"_s;
  const QString local = QUrl::fromLocalFile(u"/srv/updates/update.json"_s).toString();
  const Case cases[] = {
      {network, u"file:///srv/updates/setup.exe"_s, false},
      {network, u"FILE:///srv/updates/setup.exe"_s, false},
      {network, u"file://fileserver/share/setup.exe"_s, false},
      {u"http://example.com/update.json"_s, u"file:setup.exe"_s, false},
      {network, u"https://example.com/setup.exe"_s, true},
      {network, u"//mirror.example.com/setup.exe"_s, true},  // takes the feed's scheme
      {local, u"setup.exe"_s, true},
      {local, u"file:///srv/other/setup.exe"_s, true},
      {local, u"https://example.com/setup.exe"_s, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString(c.feed + u" -> "_s + c.download).toStdString());
    QString error;
    const auto feed =
        ParseUpdateFeed(FeedJson(u"2.2"_s, c.download, Sha256Hex("installer")), QUrl(c.feed), error);
    EXPECT_EQ(feed.has_value(), c.accepted) << error.toStdString();
    if (!c.accepted) {
      EXPECT_EQ(error, u"it names a local file as the download"_s);
    }
  }
}

TEST(UpdateFeed, DownloadNamesCannotLeaveTheFolder) {
  EXPECT_EQ(DownloadFileName(QUrl(u"https://example.com/a/b/setup-2.2.exe?x=1"_s)), u"setup-2.2.exe"_s);
  EXPECT_EQ(DownloadFileName(QUrl(u"https://example.com/"_s)), u"wattlore-update"_s);
  const QString encoded = DownloadFileName(QUrl(u"https://example.com/a/..%2F..%2Fbashrc"_s));
  EXPECT_FALSE(encoded.contains(u'/') || encoded.startsWith(u'.')) << encoded.toStdString();
  EXPECT_EQ(DownloadFileName(QUrl(u"https://example.com/.bashrc"_s)), u"wattlore-update"_s);
}

TEST(UpdateInstall, StartsOnlyWhatCameOverAProtectedChannel) {
  const QUrl https(u"https://example.com/x"_s), http(u"http://example.com/x"_s),
      file(QUrl::fromLocalFile(u"/srv/x"_s));
  EXPECT_TRUE(MayStartInstaller(https, https));
  EXPECT_TRUE(MayStartInstaller(file, https));
  EXPECT_FALSE(MayStartInstaller(http, https));
  EXPECT_FALSE(MayStartInstaller(https, http));
}

TEST(UpdateSettings, DefaultsAndStoredText) {
  TMemoryValueStore store;
  TUpdateSettings settings = LoadUpdateSettings(store);
  EXPECT_TRUE(settings.CheckForUpdates);
  EXPECT_EQ(settings.FeedUrl, DefaultUpdateFeedUrl());
  EXPECT_FALSE(settings.UseProxy);
  EXPECT_EQ(settings.ProxyPort, 8080);

  settings.CheckForUpdates = false;
  settings.UseProxy = true;
  settings.ProxyHost = u"proxy.lan"_s;
  settings.ProxyPort = 3128;
  settings.ProxyUser = u"ann"_s;
  StoreUpdateSettings(store, settings);
  EXPECT_EQ(store.m_values.value(u"CHECK"_s), u"0"_s);
  EXPECT_EQ(store.m_values.value(u"PROXY"_s), u"1"_s);
  EXPECT_EQ(store.m_values.value(u"PROXYPORT"_s), u"3128"_s);
  EXPECT_FALSE(store.m_values.contains(u"FEEDURL"_s));  // the default is never frozen in

  // A port out of range or not a number reads as the default; "2" is true, "yes" the default.
  for (const QString& port : {u"0"_s, u"70000"_s, u"80x"_s}) {
    store.m_values[u"PROXYPORT"_s] = port;
    EXPECT_EQ(LoadUpdateSettings(store).ProxyPort, 8080) << port.toStdString();
  }
  store.m_values[u"CHECK"_s] = u"2"_s;
  EXPECT_TRUE(LoadUpdateSettings(store).CheckForUpdates);
  store.m_values[u"CHECK"_s] = u"yes"_s;
  EXPECT_TRUE(LoadUpdateSettings(store).CheckForUpdates);
}
