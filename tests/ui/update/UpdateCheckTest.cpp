// The check as the main window uses it: automatic at start-up (silent), on request
// (reported), the status panel, no network when the check is off, and the proxy.
#include "tests/support/ScriptedDialogSeam.h"
#include "tests/ui/update/LocalHttpServer.h"
#include "tests/ui/update/UpdateTestSupport.h"
#include "ui/update/UpdateController.h"
#include "ui/update/UpdateDialog.h"
#include "ui/update/UpdateFeed.h"
#include "ui/update/UpdateStatusPanel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kWaitMs = 15000;
const QString kSha = Sha256Hex("installer");

enum class TFeed { Same, Older, Newer, Corrupt, Missing, Unreachable };

QUrl FeedUrl(TLocalHttpServer& server, TFeed feed) {
  switch (feed) {
    case TFeed::Same:
      server.Serve(u"/feed.json"_s, FeedJson(u"2.1.0.2"_s, u"setup.exe"_s, kSha));
      break;
    case TFeed::Older:
      server.Serve(u"/feed.json"_s, FeedJson(u"2.0.9.99"_s, u"setup.exe"_s, kSha));
      break;
    case TFeed::Newer:
      server.Serve(u"/feed.json"_s, FeedJson(u"2.1.0.10"_s, u"setup.exe"_s, kSha));
      break;
    case TFeed::Corrupt:
      server.Serve(u"/feed.json"_s, "{\"version\": \"2.2\", \"downl");
      break;
    case TFeed::Missing:
      break;  // answers 404
    case TFeed::Unreachable:
      return UnreachableLocalUrl(u"/feed.json"_s);
  }
  return server.Url(u"/feed.json"_s);
}

// A window with its controller and status panel, checking against `feedUrl`, with the
// messages going to a scripted seam.
struct TUpdateRig {
  explicit TUpdateRig(const QUrl& feedUrl) : scope(seam) {
    auto store = std::make_unique<TMemoryValueStore>();
    store->m_values[u"FEEDURL"_s] = feedUrl.toString();
    values = store.get();
    controller = new TUpdateController(&window, std::move(store));
    panel = new TUpdateStatusPanel(*controller, &window);
  }
  // Runs one check and waits for its end.
  bool Check(bool manual) {
    QSignalSpy finished(controller, &TUpdateController::CheckFinished);
    manual ? controller->CheckNow() : controller->StartAutomaticCheck();
    return !finished.isEmpty() || finished.wait(kWaitMs);
  }

  TScriptedDialogSeam seam;
  TDialogSeamScope scope;
  QWidget window;
  TMemoryValueStore* values;
  TUpdateController* controller;
  TUpdateStatusPanel* panel;
};

// A rig checking against `server` serving `feed`.
struct TServedRig {
  explicit TServedRig(TFeed feed) : rig(FeedUrl(server, feed)) {}
  TLocalHttpServer server;
  TUpdateRig rig;
};

}  // namespace

TEST(UpdateCheck, AutomaticCheckShowsThePanelOnlyForANewerVersionAndIsOtherwiseSilent) {
  struct Case {
    TFeed feed;
    bool panel;
    bool logged;
  };
  const Case cases[] = {
      {TFeed::Same, false, false},   {TFeed::Older, false, false},  {TFeed::Newer, true, false},
      {TFeed::Corrupt, false, true}, {TFeed::Missing, false, true}, {TFeed::Unreachable, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.feed));
    TServedRig served(c.feed);
    TUpdateRig& rig = served.rig;
    QSignalSpy available(rig.controller, &TUpdateController::UpdateAvailable);
    TLogCapture log;

    ASSERT_TRUE(rig.Check(false));
    EXPECT_EQ(available.size(), c.panel ? 1 : 0);
    EXPECT_EQ(rig.panel->isVisibleTo(&rig.window), c.panel);
    EXPECT_EQ(rig.controller->IsUpdateAvailable(), c.panel);
    if (c.panel) {
      EXPECT_EQ(available.at(0).at(0).toString(), u"2.1.0.10"_s);
      EXPECT_EQ(rig.panel->toolTip(), u"Click here to update software"_s);
      EXPECT_TRUE(rig.panel->text().contains(u"2.1.0.10"_s));
    }
    EXPECT_EQ(log.Lines().filter(u"wattlore.update: Automatic update check failed"_s).size(),
              c.logged ? 1 : 0)
        << log.Lines().join(u'\n').toStdString();
    EXPECT_TRUE(rig.seam.Messages().isEmpty()) << rig.seam.MessageTexts().join(u'\n').toStdString();
    EXPECT_EQ(rig.controller->UpdateDialog(), nullptr);  // nothing pops up by itself
  }
}

TEST(UpdateCheck, ManualCheckReportsEveryOutcome) {
  struct Case {
    TFeed feed;
    TMsgKind kind;
    QString text;
  };
  const Case cases[] = {
      {TFeed::Same, TMsgKind::Information,
       u"You are using the newest version of Corvane Wattlore (2.1.0.2)."_s},
      {TFeed::Corrupt, TMsgKind::Warning, u"is not valid"_s},
      {TFeed::Missing, TMsgKind::Warning, u"could not be retrieved"_s},
      {TFeed::Unreachable, TMsgKind::Warning, u"could not be retrieved"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.feed));
    TServedRig served(c.feed);
    TUpdateRig& rig = served.rig;

    ASSERT_TRUE(rig.Check(true));
    ASSERT_EQ(rig.seam.Messages().size(), 1);
    EXPECT_EQ(rig.seam.Messages()[0].Kind, c.kind);
    EXPECT_TRUE(rig.seam.Messages()[0].Text.contains(c.text)) << rig.seam.Messages()[0].Text.toStdString();
    EXPECT_FALSE(rig.panel->isVisibleTo(&rig.window));
  }
}

TEST(UpdateCheck, ManualCheckOpensTheUpdateDialogForANewerVersion) {
  TServedRig served(TFeed::Newer);
  TUpdateRig& rig = served.rig;

  ASSERT_TRUE(rig.Check(true));
  EXPECT_TRUE(rig.seam.Messages().isEmpty());
  EXPECT_TRUE(rig.panel->isVisibleTo(&rig.window));
  TUpdateDialog* dialog = rig.controller->UpdateDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>(u"lblCurrentVersion"_s)->text(), u"Installed version: 2.1.0.2"_s);
  EXPECT_EQ(dialog->findChild<QLabel*>(u"lblNewVersion"_s)->text(), u"New version: 2.1.0.10"_s);

  // Closing it and clicking the panel opens it again, without a new check.
  dialog->reject();
  EXPECT_FALSE(dialog->isVisible());
  emit rig.panel->Clicked();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_FALSE(rig.controller->IsChecking());
  EXPECT_EQ(served.server.Requests().size(), 1);
}

TEST(UpdateCheck, FeedsFromTheNetworkThatAreRedirectedTooLargeOrUnsafe) {
  // An endless feed is cut off once it passes the limit: the server has sent no more than
  // that and what the connection holds, far less than it would send.
  const qint64 mostSent = kMaxUpdateFeedBytes + TLocalHttpServer::MostInFlight();
  const qint64 streamed = 2 * mostSent;
  const QByteArray large = FeedJson(u"3.0"_s, u"setup.exe"_s, kSha, QString(70000, u'x'));
  struct Case {
    const char* name;
    std::function<void(TLocalHttpServer&)> serve;
    TUpdateCheckOutcome outcome;
    QString error;  // for failures
  };
  const Case cases[] = {
      {"redirected twice",
       [](TLocalHttpServer& server) {
         server.Redirect(u"/feed.json"_s, u"/moved/feed.json"_s, 301);
         server.Redirect(u"/moved/feed.json"_s, u"/v3/feed.json"_s);
         server.Serve(u"/v3/feed.json"_s, FeedJson(u"3.0"_s, u"setup.exe"_s, kSha));
       },
       TUpdateCheckOutcome::NewerVersion,
       {}},
      {"over 64 KB with its length",
       [&large](TLocalHttpServer& server) { server.Serve(u"/feed.json"_s, large); },
       TUpdateCheckOutcome::InvalidFeed, u"the document is too large"_s},
      {"over 64 KB without end",
       [streamed](TLocalHttpServer& server) { server.ServeStream(u"/feed.json"_s, streamed); },
       TUpdateCheckOutcome::InvalidFeed, u"the document is too large"_s},
      {"naming a file of this computer",
       [](TLocalHttpServer& server) {
         server.Serve(u"/feed.json"_s, FeedJson(u"3.0"_s, u"file:///etc/passwd"_s, kSha));
       },
       TUpdateCheckOutcome::InvalidFeed, u"it names a local file as the download"_s},
      {"naming a file of a share",
       [](TLocalHttpServer& server) {
         server.Serve(u"/feed.json"_s, FeedJson(u"3.0"_s, u"file://fileserver/share/setup.exe"_s, kSha));
       },
       TUpdateCheckOutcome::InvalidFeed, u"it names a local file as the download"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLocalHttpServer server;
    c.serve(server);
    TUpdateRig rig(server.Url(u"/feed.json"_s));
    QSignalSpy finished(rig.controller, &TUpdateController::CheckFinished);

    ASSERT_TRUE(rig.Check(true));
    ASSERT_EQ(finished.size(), 1);
    const auto result = finished.at(0).at(0).value<TUpdateCheckResult>();
    EXPECT_EQ(result.Outcome, c.outcome) << result.Error.toStdString();
    EXPECT_EQ(result.Error, c.error);
    EXPECT_LE(server.BytesSent(u"/feed.json"_s), mostSent);
    if (c.outcome == TUpdateCheckOutcome::NewerVersion) {
      // A relative download belongs to the place the feed was finally found.
      EXPECT_EQ(result.Feed.DownloadUrl, server.Url(u"/v3/setup.exe"_s));
      EXPECT_TRUE(rig.seam.Messages().isEmpty());
    } else {
      ASSERT_EQ(rig.seam.Messages().size(), 1);
      EXPECT_TRUE(rig.seam.Messages()[0].Text.contains(c.error)) << rig.seam.Messages()[0].Text.toStdString();
    }
  }
}

TEST(UpdateCheck, NoNetworkAtAllWhenTheCheckIsOff) {
  const QString ini = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                      u"/CORVANE/KTRV32M_US/SETUP.ini"_s;
  QFile::remove(ini);
  TLocalHttpServer server;
  server.Serve(u"/feed.json"_s, FeedJson(u"9.0"_s, u"setup.exe"_s, kSha));
  QWidget window;
  {
    // The program's settings file: the choice is stored as text in section UPDATE.
    TUpdateController controller(&window);
    EXPECT_TRUE(controller.CheckForUpdates());
    controller.SetCheckForUpdates(false);
  }
  QFile file(ini);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[UPDATE]") && text.contains("CHECK=0")) << text.toStdString();

  TUpdateController controller(&window);
  EXPECT_FALSE(controller.CheckForUpdates());
  controller.StartAutomaticCheck();
  EXPECT_FALSE(controller.IsChecking());
  EXPECT_FALSE(controller.HasUsedNetwork());
  QCoreApplication::processEvents();
  EXPECT_TRUE(server.Requests().isEmpty());
}

TEST(UpdateCheck, ProxyAsksForThePasswordOnceAndNeverStoresIt) {
  // The test server plays the proxy: the feed's host does not exist, only the proxy
  // can answer for it, and it wants credentials.
  TLocalHttpServer proxy;
  proxy.Serve(u"/update.json"_s, FeedJson(u"3.0"_s, u"setup.exe"_s, kSha));
  proxy.RequireProxyCredentials("ann", "s3cret!");
  TUpdateRig rig(QUrl(u"http://updates.invalid/update.json"_s));
  rig.values->m_values[u"PROXY"_s] = u"1"_s;
  rig.values->m_values[u"PROXYHOST"_s] = u"127.0.0.1"_s;
  rig.values->m_values[u"PROXYPORT"_s] = QString::number(proxy.Port());
  rig.values->m_values[u"PROXYUSER"_s] = u"ann"_s;
  QStringList asked;
  rig.controller->SetPasswordPrompt([&asked](const QString& host, const QString& user) {
    asked << host + u'/' + user;
    return std::optional<QString>(u"s3cret!"_s);
  });

  ASSERT_TRUE(rig.Check(false));
  EXPECT_TRUE(rig.controller->IsUpdateAvailable());
  EXPECT_EQ(asked, QStringList{u"127.0.0.1/ann"_s});
  ASSERT_FALSE(proxy.Requests().isEmpty());
  EXPECT_EQ(proxy.Requests().last(), QByteArray("http://updates.invalid/update.json"));

  ASSERT_TRUE(rig.Check(false));  // the password is remembered for this run
  EXPECT_EQ(asked.size(), 1);
  for (const QString& value : rig.values->m_values) EXPECT_FALSE(value.contains(u"s3cret"_s));

  // A refused prompt fails the check quietly; a manual one says so.
  TUpdateRig refused(QUrl(u"http://updates.invalid/update.json"_s));
  refused.values->m_values = rig.values->m_values;
  refused.controller->SetPasswordPrompt([](const QString&, const QString&) { return std::nullopt; });
  ASSERT_TRUE(refused.Check(true));
  EXPECT_FALSE(refused.controller->IsUpdateAvailable());
  ASSERT_EQ(refused.seam.Messages().size(), 1);
  EXPECT_TRUE(refused.seam.Messages()[0].Text.contains(u"could not be retrieved"_s));
}
