// Downloads under faults: redirects, servers that send too much or fall silent, a disk
// that fills up, a file of the same name. Whatever goes wrong, the download folder holds
// afterwards exactly what it held before, and the person is told why.
#include "tests/support/ScriptedDialogSeam.h"
#include "tests/support/SkipOrFailInCi.h"
#include "tests/ui/update/DownloadRig.h"
#include "tests/ui/update/LocalHttpServer.h"
#include "tests/ui/update/UpdateTestSupport.h"
#include "ui/update/DownloadFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString kDownloadPath = u"/files/setup-2.2.exe"_s;
const QByteArray kOldInstaller = "MZ the installer downloaded last week";

bool WriteFile(const QString& fileName, const QByteArray& data) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QByteArray ReadFile(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QString Joined(const QStringList& list) {
  return list.join(u" | "_s);
}

}  // namespace

TEST(UpdateDownload, FollowsRedirectsButNotInCircles) {
  struct Case {
    const char* name;
    std::function<void(TLocalHttpServer&)> serve;
    TDownloadOutcome outcome;
  };
  const Case cases[] = {
      {"two redirects",
       [](TLocalHttpServer& server) {
         server.Redirect(kDownloadPath, u"/mirror/a.exe"_s, 301);
         server.Redirect(u"/mirror/a.exe"_s, server.Url(u"/mirror/b.exe"_s).toString());
         server.Serve(u"/mirror/b.exe"_s, kInstaller);
       },
       TDownloadOutcome::Verified},
      {"a loop",
       [](TLocalHttpServer& server) {
         server.Redirect(kDownloadPath, u"/loop"_s);
         server.Redirect(u"/loop"_s, kDownloadPath);
       },
       TDownloadOutcome::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLocalHttpServer server;
    TScriptedDialogSeam seam;
    TDialogSeamScope scope(seam);
    TDownloadRig rig(server, Sha256Hex(kInstaller));
    ASSERT_NE(rig.dialog, nullptr);
    c.serve(server);

    const auto result = rig.Download();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Outcome, c.outcome) << result->Error.toStdString();
    // The file keeps the name the feed gave it, wherever it came from.
    EXPECT_EQ(rig.Files(),
              c.outcome == TDownloadOutcome::Verified ? QStringList{u"setup-2.2.exe"_s} : QStringList{});
  }
}

TEST(UpdateDownload, OversizedOrStalledDownloadsStopWithAReasonAndLeaveNothing) {
  // An endless download is cut off once it passes its limit: the server has sent no more
  // than that and what the connection holds, far less than it would send.
  constexpr qint64 kMaxBytes = qint64(1) << 20;
  const qint64 mostSent = kMaxBytes + TLocalHttpServer::MostInFlight();
  const qint64 streamed = 2 * mostSent;
  struct Case {
    const char* name;
    std::function<void(TLocalHttpServer&)> serve;
    TDownloadLimits limits;
    QString reason;
  };
  const QString tooLarge = u"The file is larger than any update of the program."_s;
  const Case cases[] = {
      // Refused on its header: waiting for the body would run into the timeout instead.
      {"announces 2 GB",
       [](TLocalHttpServer& server) { server.ServeStalled(kDownloadPath, qint64(2) << 30, "MZ"); },
       {.StallTimeoutMs = 10000},
       tooLarge},
      {"announces nothing and sends without end",
       [streamed](TLocalHttpServer& server) { server.ServeStream(kDownloadPath, streamed); },
       {.MaxBytes = kMaxBytes},
       tooLarge},
      {"falls silent",
       [](TLocalHttpServer& server) {
         server.ServeStalled(kDownloadPath, kInstaller.size(), kInstaller.left(1000));
       },
       {.StallTimeoutMs = 300},
       u"The server sent no data for a second."_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TLocalHttpServer server;
    TScriptedDialogSeam seam;
    TDialogSeamScope scope(seam);
    TDownloadRig rig(server, Sha256Hex(kInstaller));
    ASSERT_NE(rig.dialog, nullptr);
    c.serve(server);
    rig.dialog->Downloader().SetLimits(c.limits);

    const auto result = rig.Download();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Outcome, TDownloadOutcome::Failed);
    EXPECT_EQ(result->Error, c.reason);
    EXPECT_EQ(seam.MessageTexts(), QStringList{u"The update could not be downloaded:\n"_s + c.reason});
    EXPECT_TRUE(rig.Files().isEmpty()) << Joined(rig.Files()).toStdString();
    EXPECT_LE(server.BytesSent(kDownloadPath), mostSent);
  }
}

namespace {

// A file system of 64 KB mounted on a fresh folder while it exists (Linux, as root only).
class TSmallFileSystem {
 public:
  TSmallFileSystem() {
#ifdef Q_OS_LINUX
    if (geteuid() == 0 && m_folder.isValid())
      m_mounted = mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, "size=64k") == 0;
#endif
  }
  ~TSmallFileSystem() {
#ifdef Q_OS_LINUX
    if (m_mounted) umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
#endif
  }
  TSmallFileSystem(const TSmallFileSystem&) = delete;
  TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;
  bool IsMounted() const {
    return m_mounted;
  }
  QString Path() const {
    return m_folder.path();
  }

 private:
  QTemporaryDir m_folder;
  bool m_mounted = false;
};

// A full disk while downloading, with an older file of the same name that the person
// agreed to replace: the older file stays as it was and nothing else is left.
void ExpectFullDiskLeavesTheFolderAsItWas(const QString& folder, bool injectFault) {
  TLocalHttpServer server;
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  TDownloadRig rig(server, Sha256Hex(kInstaller), folder);
  ASSERT_NE(rig.dialog, nullptr);
  ASSERT_TRUE(WriteFile(rig.Path(u"setup-2.2.exe"_s), kOldInstaller));
  if (injectFault) rig.dialog->Downloader().File().SetSpaceLeftForTesting(64 * 1024);
  seam.QueueAnswer(TMsgResult::mrYes);  // replace it

  const auto result = rig.Download();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Outcome, TDownloadOutcome::Failed);
  EXPECT_TRUE(result->Error.contains(u"No space left on device"_s)) << result->Error.toStdString();
  ASSERT_EQ(seam.Messages().size(), 2);  // the question, then the failure
  EXPECT_EQ(seam.Messages()[1].Kind, TMsgKind::Error);
  EXPECT_EQ(rig.Files(), QStringList{u"setup-2.2.exe"_s});
  EXPECT_EQ(ReadFile(rig.Path(u"setup-2.2.exe"_s)), kOldInstaller);
}

}  // namespace

TEST(UpdateDownload, FullDiskFailsAndKeepsTheFolderAsItWas) {
  QTemporaryDir folder;
  ExpectFullDiskLeavesTheFolderAsItWas(folder.path(), true);
}

TEST(UpdateDownload, FullDiskOfARealFileSystem) {
  TSmallFileSystem disk;
  if (!disk.IsMounted()) SKIP_OR_FAIL_IN_CI("needs root to mount a small file system");
  ExpectFullDiskLeavesTheFolderAsItWas(disk.Path(), false);
}

TEST(UpdateDownload, AFileOfTheSameNameIsReplacedOnlyWhenThePersonSaysSo) {
  struct Case {
    TMsgResult answer;
    QStringList files;     // afterwards, besides the unrelated "setup-2.2.exe.part"
    QByteArray sameNamed;  // what "setup-2.2.exe" then holds
  };
  const Case cases[] = {
      {TMsgResult::mrYes, {u"setup-2.2.exe"_s}, kInstaller},
      {TMsgResult::mrNo, {u"setup-2.2 (2).exe"_s, u"setup-2.2.exe"_s}, kOldInstaller},
      {TMsgResult::mrCancel, {u"setup-2.2.exe"_s}, kOldInstaller},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    TLocalHttpServer server;
    TScriptedDialogSeam seam;
    TDialogSeamScope scope(seam);
    TDownloadRig rig(server, Sha256Hex(kInstaller));
    ASSERT_NE(rig.dialog, nullptr);
    ASSERT_TRUE(WriteFile(rig.Path(u"setup-2.2.exe"_s), kOldInstaller));
    ASSERT_TRUE(WriteFile(rig.Path(u"setup-2.2.exe.part"_s), "a file of the person's"));
    seam.QueueAnswer(c.answer);

    if (c.answer == TMsgResult::mrCancel) {
      rig.dialog->Download();
      QCoreApplication::processEvents();
      EXPECT_FALSE(rig.dialog->IsDownloading());
      EXPECT_FALSE(server.Requests().contains(kDownloadPath.toUtf8()));
    } else {
      const auto result = rig.Download();
      ASSERT_TRUE(result);
      EXPECT_EQ(result->Outcome, TDownloadOutcome::Verified);
      EXPECT_EQ(result->FileName, rig.Path(c.files.first()));
    }
    ASSERT_FALSE(seam.Messages().isEmpty());
    EXPECT_EQ(seam.Messages()[0].Text,
              u"A file named \"setup-2.2.exe\" already exists in %1.\n\nReplace it with the update? "
              "Choose No to keep it and save the update as \"setup-2.2 (2).exe\"."_s.arg(
                  QDir::toNativeSeparators(rig.folderPath)));
    EXPECT_EQ(seam.Messages()[0].Buttons, mbYesNoCancel);
    EXPECT_EQ(rig.Files(), c.files + QStringList{u"setup-2.2.exe.part"_s});
    EXPECT_EQ(ReadFile(rig.Path(u"setup-2.2.exe"_s)), c.sameNamed);
    EXPECT_EQ(ReadFile(rig.Path(u"setup-2.2.exe.part"_s)), "a file of the person's");
    if (c.answer == TMsgResult::mrNo) {
      EXPECT_EQ(ReadFile(rig.Path(u"setup-2.2 (2).exe"_s)), kInstaller);
    }
  }
}

TEST(DownloadFile, ReplacesAFileThatAppearedMeanwhileOnlyWhenAllowed) {
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace" : "keep");
    QTemporaryDir folder;
    const QString target = QDir(folder.path()).filePath(u"setup.exe"_s);
    TDownloadFile file;
    ASSERT_TRUE(file.Open(target, replace));
    ASSERT_TRUE(file.Write("new installer"));
    ASSERT_TRUE(WriteFile(target, "someone else's file"));

    EXPECT_EQ(file.Commit(), replace) << file.Error().toStdString();
    EXPECT_EQ(ReadFile(target), replace ? QByteArray("new installer") : QByteArray("someone else's file"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"setup.exe"_s});
    EXPECT_FALSE(file.Write("more"));  // closed either way
  }
}

TEST(DownloadFile, FreeNamesCountUpBeforeTheSuffix) {
  QTemporaryDir folder;
  const QDir dir(folder.path());
  for (const QString& name : {u"setup.exe"_s, u"setup (2).exe"_s, u"wattlore-update"_s, u"100%1.exe"_s})
    ASSERT_TRUE(WriteFile(dir.filePath(name), "x"));
  const QPair<QString, QString> cases[] = {
      {u"setup.exe"_s, u"setup (3).exe"_s},
      {u"wattlore-update"_s, u"wattlore-update (2)"_s},
      {u"100%1.exe"_s, u"100%1 (2).exe"_s},
  };
  for (const auto& [name, free] : cases) {
    EXPECT_EQ(FreeFileName(dir.filePath(name)), dir.filePath(free)) << name.toStdString();
  }
}
