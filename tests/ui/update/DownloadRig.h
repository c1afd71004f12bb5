#pragma once
// The download tests' starting point: a window whose controller found version 2.2 on a
// local test server, with its update dialog open and saving into a fresh folder.

#include "tests/ui/update/LocalHttpServer.h"
#include "tests/ui/update/UpdateTestSupport.h"
#include "ui/update/UpdateController.h"
#include "ui/update/UpdateDialog.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <optional>

inline constexpr int kDownloadWaitMs = 15000;
inline const QByteArray kInstaller = QByteArray("MZ installer of version 2.2 ").repeated(5000);

// The feed names "files/setup-2.2.exe" with `sha256`; the server serves kInstaller there
// until a test serves something else.
struct TDownloadRig {
  TDownloadRig(TLocalHttpServer& server, const QString& sha256, const QString& otherFolder = {})
      : folderPath(otherFolder.isEmpty() ? folder.path() : otherFolder) {
    server.Serve(QStringLiteral("/feed.json"),
                 FeedJson(QStringLiteral("2.2"), QStringLiteral("files/setup-2.2.exe"), sha256));
    server.Serve(QStringLiteral("/files/setup-2.2.exe"), kInstaller);
    auto store = std::make_unique<TMemoryValueStore>();
    store->m_values[QStringLiteral("FEEDURL")] = server.Url(QStringLiteral("/feed.json")).toString();
    controller = new TUpdateController(&window, std::move(store));
    controller->SetDownloadFolder(this->folderPath);
    QSignalSpy finished(controller, &TUpdateController::CheckFinished);
    controller->CheckNow();
    if (!finished.isEmpty() || finished.wait(kDownloadWaitMs)) dialog = controller->UpdateDialog();
  }
  // Clicks Download (and Cancel at once when asked) and waits for the end; nothing when
  // no download started or it did not end in time.
  std::optional<TDownloadResult> Download(bool cancel = false) {
    QSignalSpy done(dialog, &TUpdateDialog::DownloadFinished);
    dialog->findChild<QPushButton*>(QStringLiteral("bibDownload"))->click();
    if (cancel) dialog->findChild<QPushButton*>(QStringLiteral("bibCancel"))->click();
    if (done.isEmpty() && !done.wait(kDownloadWaitMs)) return std::nullopt;
    return done.at(0).at(0).value<TDownloadResult>();
  }
  QString Path(const QString& name) const { return QDir(folderPath).filePath(name); }
  QStringList Files() const {
    return QDir(folderPath).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  }

  QTemporaryDir folder;
  QString folderPath;  // the download folder: `folder` unless another was given
  QWidget window;
  TUpdateController* controller = nullptr;
  TUpdateDialog* dialog = nullptr;
};
