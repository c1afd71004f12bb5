#pragma once
// What happens with a verified download: on Windows the installer is started after the
// person agrees; elsewhere the file is left where it was saved and the place is shown, so
// that the system's package manager can install it.

#include <QString>
#include <QUrl>

// A downloaded installer may be started only when both the feed, which carries the
// checksum, and the download came over a channel that cannot be altered on the way
// (https, or a local file). Over plain http the checksum proves nothing.
bool MayStartInstaller(const QUrl& feedUrl, const QUrl& downloadUrl);

// Tells the person about the verified file `fileName` and, where allowed, offers to start it.
void OfferVerifiedUpdate(const QString& fileName, const QUrl& feedUrl, const QUrl& downloadUrl);

// The folder that downloads are saved to unless another is chosen.
QString DefaultDownloadFolder();
