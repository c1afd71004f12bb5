#include "ui/update/UpdateDialog.h"

#include "seam/DialogSeam.h"
#include "ui/update/UpdateInstall.h"
#include "ui/update/UpdateVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TUpdateDialog::TUpdateDialog(std::function<QNetworkAccessManager&()> network, QWidget* parent)
    : QDialog(parent),
      m_network(std::move(network)),
      m_downloadFolder(DefaultDownloadFolder()),
      m_currentVersion(new QLabel(u"Installed version: %1"_s.arg(ProgramVersion()), this)),
      m_newVersion(new QLabel(this)),
      m_notes(new QPlainTextEdit(this)),
      m_progress(new QProgressBar(this)),
      m_download(new QPushButton(u"&Download"_s, this)),
      m_cancel(new QPushButton(u"&Cancel"_s, this)),
      m_close(new QPushButton(u"C&lose"_s, this)) {
  setWindowTitle(u"Software Update"_s);
  setObjectName(u"UpdateDialog"_s);
  m_currentVersion->setObjectName(u"lblCurrentVersion"_s);
  m_newVersion->setObjectName(u"lblNewVersion"_s);
  m_notes->setObjectName(u"memReleaseNotes"_s);
  m_progress->setObjectName(u"prbDownload"_s);
  m_download->setObjectName(u"bibDownload"_s);
  m_cancel->setObjectName(u"bibCancel"_s);
  m_close->setObjectName(u"bibClose"_s);

  QFont bold = m_newVersion->font();
  bold.setBold(true);
  m_newVersion->setFont(bold);
  m_notes->setReadOnly(true);
  m_notes->setMinimumSize(420, 200);

  m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(m_download);
  buttons->addWidget(m_cancel);
  buttons->addWidget(m_close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_currentVersion);
  layout->addWidget(m_newVersion);
  layout->addWidget(new QLabel(u"Release notes:"_s, this));
  layout->addWidget(m_notes, 1);
  layout->addWidget(m_progress);
  layout->addLayout(buttons);

  connect(m_download, &QPushButton::clicked, this, &TUpdateDialog::Download);
  connect(m_cancel, &QPushButton::clicked, &m_downloader, &TUpdateDownloader::Cancel);
  connect(m_close, &QPushButton::clicked, this, &TUpdateDialog::reject);
  connect(&m_downloader, &TUpdateDownloader::Progress, this, &TUpdateDialog::OnProgress);
  connect(&m_downloader, &TUpdateDownloader::Finished, this, &TUpdateDialog::OnDownloadFinished);
  ShowDownloading(false);
}

void TUpdateDialog::SetUpdate(const TUpdateCheckResult& update) {
  m_update = update;
  m_newVersion->setText(u"New version: %1"_s.arg(update.Feed.Version));
  m_notes->setPlainText(update.Feed.ReleaseNotes);
}

void TUpdateDialog::Download() {
  if (IsDownloading() || m_update.Feed.DownloadUrl.isEmpty()) return;
  QString fileName = QDir(m_downloadFolder).filePath(DownloadFileName(m_update.Feed.DownloadUrl));
  bool replace = false;
  if (IsNameTaken(fileName)) {
    const QString freeName = FreeFileName(fileName);
    const TMsgResult answer = Dialogs().ShowMessage(
        u"A file named \"%1\" already exists in %2.\n\nReplace it with the update? Choose No "
        "to keep it and save the update as \"%3\"."_s.arg(QFileInfo(fileName).fileName(),
                                                          QDir::toNativeSeparators(m_downloadFolder),
                                                          QFileInfo(freeName).fileName()),
        TMsgKind::Confirmation, mbYesNoCancel);
    if (answer == TMsgResult::mrNo)
      fileName = freeName;
    else if (answer == TMsgResult::mrYes)
      replace = true;  // only once the new file is complete and verified
    else
      return;
  }
  ShowDownloading(true);
  m_downloader.Start(m_network(), m_update.Feed.DownloadUrl, m_update.Feed.Sha256, fileName, replace);
}

void TUpdateDialog::reject() {
  // Closing the dialog stops a running download; it removes what was written.
  m_downloader.Cancel();
  QDialog::reject();
}

void TUpdateDialog::OnProgress(qint64 received, qint64 total) {
  if (total > 0) {
    m_progress->setRange(0, 1000);
    m_progress->setValue(static_cast<int>(received * 1000 / total));
  } else {
    m_progress->setRange(0, 0);  // size unknown: a busy bar
  }
}

void TUpdateDialog::OnDownloadFinished(const TDownloadResult& result) {
  ShowDownloading(false);
  switch (result.Outcome) {
    case TDownloadOutcome::Verified:
      OfferVerifiedUpdate(result.FileName, m_update.FeedUrl, m_update.Feed.DownloadUrl);
      break;
    case TDownloadOutcome::ChecksumMismatch:
      Dialogs().ShowMessage(
          u"The downloaded file does not match the checksum published with the update, so it "
          "may have been damaged or altered. It was deleted and nothing was installed."_s,
          TMsgKind::Error, mbOK);
      break;
    case TDownloadOutcome::Failed:
      Dialogs().ShowMessage(u"The update could not be downloaded:\n%1"_s.arg(result.Error), TMsgKind::Error,
                            mbOK);
      break;
    case TDownloadOutcome::Cancelled:
      break;
  }
  emit DownloadFinished(result);
}

void TUpdateDialog::ShowDownloading(bool downloading) {
  m_progress->setVisible(downloading);
  m_progress->setRange(0, 1000);
  m_progress->setValue(0);
  m_download->setEnabled(!downloading);
  m_cancel->setVisible(downloading);
}
