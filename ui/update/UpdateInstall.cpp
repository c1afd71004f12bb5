/*
 * Handles a download whose checksum already matched. On Windows, when both the feed and the
 * download came over https or from local files, it asks before opening the installer. In every
 * other case, on Windows and on every other platform, it only reports where the file was saved.
 * DefaultDownloadFolder supplies the folder to save into.
 */
#include "ui/update/UpdateInstall.h"

#include "seam/DialogSeam.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// Plain http and any scheme other than https or file count as unprotected.
bool IsProtectedChannel(const QUrl& url) {
  return url.scheme() == u"https" || url.isLocalFile();
}

void ShowSavedFile(const QString& fileName, const QString& note) {
  Dialogs().ShowMessage(
      u"The update was downloaded and its checksum verified. It was saved as:\n%1\n\n%2"_s.arg(
          QDir::toNativeSeparators(fileName), note),
      TMsgKind::Information, mbOK);
}

}  // namespace

bool MayStartInstaller(const QUrl& feedUrl, const QUrl& downloadUrl) {
  return IsProtectedChannel(feedUrl) && IsProtectedChannel(downloadUrl);
}

void OfferVerifiedUpdate(const QString& fileName, const QUrl& feedUrl, const QUrl& downloadUrl) {
#ifdef Q_OS_WIN
  // If either the feed or the download is unprotected, the installer is never offered and only the
  // saved location is shown.
  if (MayStartInstaller(feedUrl, downloadUrl)) {
    const TMsgResult answer = Dialogs().ShowMessage(
        u"The update was downloaded and its checksum verified.\n\n"
        "Start the installer now? Close Corvane Wattlore before the installation begins."_s,
        TMsgKind::Confirmation, mbYesNo);
    // Opening the local file hands it to the system's default handler. A "No" answer simply
    // returns; only a failed open shows an error.
    if (answer == TMsgResult::mrYes && !QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)))
      Dialogs().ShowMessage(
          u"The installer could not be started:\n%1"_s.arg(QDir::toNativeSeparators(fileName)),
          TMsgKind::Error, mbOK);
    return;
  }
  ShowSavedFile(fileName,
                u"It is not started because the update information did not come "
                "over a secure connection."_s);
#else
  (void)feedUrl;
  (void)downloadUrl;
  // The URLs are unused on these platforms; the casts above only keep the parameters referenced.
  ShowSavedFile(fileName, u"Install it with your system's package manager."_s);
#endif
}

QString DefaultDownloadFolder() {
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // When the system reports no download folder, the temporary folder is used.
  return downloads.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::TempLocation) : downloads;
}
