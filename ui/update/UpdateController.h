#pragma once
// The automatic update as the main window sees it. The window creates one controller,
// asks for the automatic check when it is first shown, shows its update status panel when
// UpdateAvailable() is signalled, and routes Help > "Check for Update", the status panel
// and Program Setup's "Use Proxy Server" link and "Check for updates" box to it.
//
// Checks run in the background (the window is never blocked). The automatic check is
// silent: a failure is only written to the log (category "wattlore.update"). A check
// asked for by the person reports every outcome by a message and opens the update dialog
// when a newer version exists. With "Check for updates" off, the automatic check does
// not touch the network at all.

#include "ui/update/UpdateChecker.h"
#include "ui/update/UpdateNetwork.h"
#include "ui/update/UpdateSettings.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class QWidget;
class TProxySettingsDialog;
class TUpdateDialog;

class TUpdateController final : public QObject {
  Q_OBJECT
 public:
  // `window` parents the dialogs and owns the controller. `store` holds the update's
  // settings (the program's settings file unless a test gives another).
  explicit TUpdateController(QWidget* window,
                             std::unique_ptr<TUpdateValueStore> store = CreateIniUpdateValueStore());
  ~TUpdateController() override;

  // Program Setup's "Check for updates": read when the page is filled, written on OK.
  bool CheckForUpdates() const;
  void SetCheckForUpdates(bool check);

  // At start-up: checks in the background when "Check for updates" is ticked.
  void StartAutomaticCheck();
  // Help > "Check for Update": checks now and reports the outcome.
  void CheckNow();
  // The status panel: opens the update dialog for the update found (checks first when
  // none is known yet). The dialog is modal to the window but does not block the caller.
  void ShowUpdateDialog();
  // Program Setup's "Use Proxy Server" link: opens the proxy settings (modal to the
  // window, not blocking the caller) and returns the dialog, which deletes itself on close.
  TProxySettingsDialog* ShowProxySettings();

  bool IsChecking() const { return m_checker.IsRunning(); }
  bool IsUpdateAvailable() const { return m_update.has_value(); }
  QString AvailableVersion() const { return m_update ? m_update->Feed.Version : QString(); }
  // True once the update code has opened any network access.
  bool HasUsedNetwork() const { return m_network.HasManager(); }

  // Where downloads are saved (default: the user's download folder).
  void SetDownloadFolder(const QString& folder);
  // How the proxy password is asked for when the proxy wants one and none is known.
  void SetPasswordPrompt(TProxyPasswordPrompt prompt) { m_network.SetPasswordPrompt(std::move(prompt)); }
  // The update dialog once it was opened (null before).
  TUpdateDialog* UpdateDialog() const;

 signals:
  // A check found a newer version: show the update status panel.
  void UpdateAvailable(const QString& version);
  // Every check ends with this, whatever its outcome (after any message was shown).
  void CheckFinished(const TUpdateCheckResult& result);

 private:
  void StartCheck(bool manual);
  void OnCheckFinished(const TUpdateCheckResult& result);
  void ReportFailure(const TUpdateCheckResult& result);
  QNetworkAccessManager& Network();

  QPointer<QWidget> m_window;
  std::unique_ptr<TUpdateValueStore> m_store;
  TUpdateNetwork m_network;
  TUpdateChecker m_checker;
  bool m_manual = false;
  std::optional<TUpdateCheckResult> m_update;
  QString m_downloadFolder;
  QPointer<TUpdateDialog> m_dialog;
};
