#pragma once
// The update dialog: the installed and the new version, the release notes and Download.
// The download shows its progress and can be cancelled; its checksum is verified before
// the file is kept (TUpdateDownloader), and only then offered (OfferVerifiedUpdate).

#include "ui/update/UpdateChecker.h"
#include "ui/update/UpdateDownloader.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TUpdateDialog final : public QDialog {
  Q_OBJECT
 public:
  // `network` gives the manager to download with (created on first use).
  TUpdateDialog(std::function<QNetworkAccessManager&()> network, QWidget* parent = nullptr);

  // Shows the update found by a check.
  void SetUpdate(const TUpdateCheckResult& update);
  void SetDownloadFolder(const QString& folder) { m_downloadFolder = folder; }
  QString DownloadFolder() const { return m_downloadFolder; }

  // Downloads the update into the download folder. When a file of its name is there
  // already, the person chooses: replace it (once the update is verified), save the
  // update under a free name, or cancel.
  void Download();
  bool IsDownloading() const { return m_downloader.IsRunning(); }
  TUpdateDownloader& Downloader() { return m_downloader; }

  void reject() override;

 signals:
  void DownloadFinished(const TDownloadResult& result);

 private:
  void OnProgress(qint64 received, qint64 total);
  void OnDownloadFinished(const TDownloadResult& result);
  void ShowDownloading(bool downloading);

  std::function<QNetworkAccessManager&()> m_network;
  TUpdateCheckResult m_update;
  QString m_downloadFolder;
  TUpdateDownloader m_downloader;

  QLabel* m_currentVersion;
  QLabel* m_newVersion;
  QPlainTextEdit* m_notes;
  QProgressBar* m_progress;
  QPushButton* m_download;
  QPushButton* m_cancel;
  QPushButton* m_close;
};
