// The download from the update dialog: nothing is kept unless its SHA-256 matches, and
// the proxy settings dialog.
#include "tests/support/ScriptedDialogSeam.h"
#include "tests/ui/update/DownloadRig.h"
#include "tests/ui/update/LocalHttpServer.h"
#include "tests/ui/update/UpdateTestSupport.h"
#include "ui/update/ProxySettingsDialog.h"
#include "ui/update/UpdateController.h"
#include "ui/update/UpdateDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(UpdateDownload, WrongChecksumIsRefusedAndTheFileRemoved) {
  TLocalHttpServer server;
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  TDownloadRig rig(server, Sha256Hex("a different installer"));
  ASSERT_NE(rig.dialog, nullptr);

  const auto result = rig.Download();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Outcome, TDownloadOutcome::ChecksumMismatch);
  EXPECT_TRUE(server.Requests().contains("/files/setup-2.2.exe"));
  EXPECT_TRUE(rig.Files().isEmpty()) << rig.Files().join(u' ').toStdString();
  ASSERT_EQ(seam.Messages().size(), 1);
  EXPECT_EQ(seam.Messages()[0].Kind, TMsgKind::Error);
  EXPECT_TRUE(seam.Messages()[0].Text.contains(u"does not match the checksum"_s));
  EXPECT_TRUE(seam.Messages()[0].Text.contains(u"deleted"_s));
}

TEST(UpdateDownload, MatchingChecksumKeepsTheFileAndSaysWhere) {
  TLocalHttpServer server;
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  TDownloadRig rig(server, Sha256Hex(kInstaller).toUpper());
  ASSERT_NE(rig.dialog, nullptr);

  const auto result = rig.Download();
  ASSERT_TRUE(result);
  EXPECT_EQ(result->Outcome, TDownloadOutcome::Verified);
  EXPECT_EQ(rig.Files(), QStringList{u"setup-2.2.exe"_s});
  QFile saved(QDir(rig.folder.path()).filePath(u"setup-2.2.exe"_s));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), kInstaller);
  EXPECT_FALSE(saved.permissions() & QFileDevice::ExeOwner);
  ASSERT_EQ(seam.Messages().size(), 1);
  EXPECT_EQ(seam.Messages()[0].Kind, TMsgKind::Information);
  EXPECT_TRUE(seam.Messages()[0].Text.contains(QDir::toNativeSeparators(saved.fileName())));
}

TEST(UpdateDownload, FailedOrCancelledDownloadsLeaveNothingBehind) {
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "missing file");
    TLocalHttpServer server;
    TScriptedDialogSeam seam;
    TDialogSeamScope scope(seam);
    TDownloadRig rig(server, Sha256Hex(kInstaller));
    ASSERT_NE(rig.dialog, nullptr);
    if (!cancel) server.Serve(u"/files/setup-2.2.exe"_s, "gone", 404);

    const auto result = rig.Download(cancel);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Outcome, cancel ? TDownloadOutcome::Cancelled : TDownloadOutcome::Failed);
    EXPECT_TRUE(rig.Files().isEmpty()) << rig.Files().join(u' ').toStdString();
    EXPECT_EQ(seam.Messages().size(), cancel ? 0 : 1);
    EXPECT_TRUE(rig.dialog->findChild<QPushButton*>(u"bibDownload"_s)->isEnabled());
  }
}

TEST(ProxySettingsDialog, StoresTheSettingsButNotThePassword) {
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  QWidget window;
  auto owned = std::make_unique<TMemoryValueStore>();
  TMemoryValueStore* store = owned.get();
  TUpdateController controller(&window, std::move(owned));

  TProxySettingsDialog* dialog = controller.ShowProxySettings();
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_FALSE(dialog->findChild<QLineEdit*>(u"edtProxyHost"_s)->isEnabled());
  dialog->findChild<QCheckBox*>(u"chkUseProxy"_s)->setChecked(true);
  dialog->accept();  // no address yet: refused with a message
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(seam.MessageTexts(), QStringList{u"Please enter the address of the proxy server."_s});

  dialog->findChild<QLineEdit*>(u"edtProxyHost"_s)->setText(u" proxy.lan "_s);
  dialog->findChild<QSpinBox*>(u"spnProxyPort"_s)->setValue(3128);
  dialog->findChild<QLineEdit*>(u"edtProxyUser"_s)->setText(u"ann"_s);
  dialog->findChild<QLineEdit*>(u"edtProxyPassword"_s)->setText(u"s3cret!"_s);
  dialog->accept();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(store->m_values.value(u"PROXY"_s), u"1"_s);
  EXPECT_EQ(store->m_values.value(u"PROXYHOST"_s), u"proxy.lan"_s);
  EXPECT_EQ(store->m_values.value(u"PROXYPORT"_s), u"3128"_s);
  EXPECT_EQ(store->m_values.value(u"PROXYUSER"_s), u"ann"_s);
  for (const QString& value : store->m_values) EXPECT_FALSE(value.contains(u"s3cret"_s));

  // Opened again in the same run, it shows the password kept in memory.
  TProxySettingsDialog* again = controller.ShowProxySettings();
  EXPECT_EQ(again->findChild<QLineEdit*>(u"edtProxyPassword"_s)->text(), u"s3cret!"_s);
  EXPECT_TRUE(again->findChild<QCheckBox*>(u"chkUseProxy"_s)->isChecked());
  again->reject();
}

TEST(UpdateDownload, FeedAndDownloadFromALocalFolder) {
  TScriptedDialogSeam seam;
  TDialogSeamScope scope(seam);
  QTemporaryDir source;
  QFile installer(QDir(source.path()).filePath(u"setup-3.0.exe"_s));
  ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
  installer.write(kInstaller);
  installer.close();
  QFile feed(QDir(source.path()).filePath(u"update.json"_s));
  ASSERT_TRUE(feed.open(QIODevice::WriteOnly));
  feed.write(FeedJson(u"3.0"_s, u"setup-3.0.exe"_s, Sha256Hex(kInstaller)));
  feed.close();

  for (const QString& name : {u"missing.json"_s, u"update.json"_s}) {
    SCOPED_TRACE(name.toStdString());
    seam.Clear();
    QTemporaryDir target;
    QWidget window;
    auto store = std::make_unique<TMemoryValueStore>();
    store->m_values[u"FEEDURL"_s] = QUrl::fromLocalFile(QDir(source.path()).filePath(name)).toString();
    auto* controller = new TUpdateController(&window, std::move(store));
    controller->SetDownloadFolder(target.path());
    QSignalSpy finished(controller, &TUpdateController::CheckFinished);
    controller->CheckNow();
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(kDownloadWaitMs));
    if (name == u"missing.json") {
      EXPECT_EQ(seam.Messages().size(), 1);
      EXPECT_EQ(controller->UpdateDialog(), nullptr);
      continue;
    }
    TUpdateDialog* dialog = controller->UpdateDialog();
    ASSERT_NE(dialog, nullptr);
    QSignalSpy done(dialog, &TUpdateDialog::DownloadFinished);
    dialog->Download();
    ASSERT_TRUE(!done.isEmpty() || done.wait(kDownloadWaitMs));
    EXPECT_EQ(done.at(0).at(0).value<TDownloadResult>().Outcome, TDownloadOutcome::Verified);
    EXPECT_EQ(QDir(target.path()).entryList(QDir::Files), QStringList{u"setup-3.0.exe"_s});
  }
}
