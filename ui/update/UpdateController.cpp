#include "ui/update/UpdateController.h"

#include "seam/DialogSeam.h"
#include "ui/update/ProxySettingsDialog.h"
#include "ui/update/UpdateDialog.h"
#include "ui/update/UpdateVersion.h"

#include <QLoggingCategory>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
Q_LOGGING_CATEGORY(lcUpdate, "wattlore.update")
}

TUpdateController::TUpdateController(QWidget* window, std::unique_ptr<TUpdateValueStore> store)
    : QObject(window), m_window(window), m_store(std::move(store)) {
  m_network.SetPasswordPrompt(InteractiveProxyPasswordPrompt(window));
  connect(&m_checker, &TUpdateChecker::Finished, this, &TUpdateController::OnCheckFinished);
}

TUpdateController::~TUpdateController() = default;

bool TUpdateController::CheckForUpdates() const {
  return LoadUpdateSettings(*m_store).CheckForUpdates;
}

void TUpdateController::SetCheckForUpdates(bool check) {
  TUpdateSettings settings = LoadUpdateSettings(*m_store);
  settings.CheckForUpdates = check;
  StoreUpdateSettings(*m_store, settings);
}

void TUpdateController::StartAutomaticCheck() {
  if (!CheckForUpdates() || IsChecking()) return;
  StartCheck(false);
}

void TUpdateController::CheckNow() {
  if (IsChecking()) {
    m_manual = true;  // the running check reports to the person now
    return;
  }
  StartCheck(true);
}

void TUpdateController::StartCheck(bool manual) {
  m_manual = manual;
  const TUpdateSettings settings = LoadUpdateSettings(*m_store);
  m_checker.Start(Network(), QUrl(settings.FeedUrl), ProgramVersion());
}

QNetworkAccessManager& TUpdateController::Network() {
  return m_network.Manager(LoadUpdateSettings(*m_store));
}

void TUpdateController::OnCheckFinished(const TUpdateCheckResult& result) {
  const bool manual = std::exchange(m_manual, false);
  switch (result.Outcome) {
    case TUpdateCheckOutcome::NewerVersion:
      m_update = result;
      if (m_dialog) m_dialog->SetUpdate(result);
      emit UpdateAvailable(result.Feed.Version);
      if (manual) ShowUpdateDialog();
      break;
    case TUpdateCheckOutcome::NoNewerVersion:
      if (manual)
        Dialogs().ShowMessage(
            u"You are using the newest version of Corvane Wattlore (%1)."_s.arg(ProgramVersion()),
            TMsgKind::Information, mbOK);
      break;
    case TUpdateCheckOutcome::Unreachable:
    case TUpdateCheckOutcome::InvalidFeed:
      if (manual)
        ReportFailure(result);
      else
        qCInfo(lcUpdate).noquote() << "Automatic update check failed:" << result.FeedUrl.toDisplayString()
                                   << "-" << result.Error;
      break;
  }
  emit CheckFinished(result);
}

void TUpdateController::ReportFailure(const TUpdateCheckResult& result) {
  const QString where = result.FeedUrl.toDisplayString();
  const QString text =
      result.Outcome == TUpdateCheckOutcome::Unreachable
          ? u"The update information could not be retrieved from %1:\n%2\n\n"
            "Check the connection to the internet and the proxy settings."_s.arg(where, result.Error)
          : u"The update information at %1 is not valid (%2)."_s.arg(where, result.Error);
  Dialogs().ShowMessage(text, TMsgKind::Warning, mbOK);
}

void TUpdateController::ShowUpdateDialog() {
  if (!m_update) {
    CheckNow();
    return;
  }
  if (!m_dialog) {
    m_dialog = new TUpdateDialog([this]() -> QNetworkAccessManager& { return Network(); }, m_window);
    if (!m_downloadFolder.isEmpty()) m_dialog->SetDownloadFolder(m_downloadFolder);
  }
  m_dialog->SetUpdate(*m_update);
  m_dialog->open();
}

TProxySettingsDialog* TUpdateController::ShowProxySettings() {
  auto* dialog = new TProxySettingsDialog(*m_store, m_network, m_window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
  return dialog;
}

TUpdateDialog* TUpdateController::UpdateDialog() const {
  return m_dialog;
}

void TUpdateController::SetDownloadFolder(const QString& folder) {
  m_downloadFolder = folder;
  if (m_dialog) m_dialog->SetDownloadFolder(folder);
}
