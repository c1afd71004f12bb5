/*
 * A clickable status label that stays hidden until the controller reports an available version,
 * then shows that version. Releasing the left mouse button emits Clicked, which opens the
 * controller's update dialog.
 */
#include "ui/update/UpdateStatusPanel.h"

#include "ui/update/UpdateController.h"

#include <QMouseEvent>

using namespace Qt::StringLiterals;

TUpdateStatusPanel::TUpdateStatusPanel(TUpdateController& controller, QWidget* parent) : QLabel(parent) {
  setObjectName(u"pnlStatus_Update"_s);
  setStyleSheet(u"color: red; font-weight: bold;"_s);
  setToolTip(u"Click here to update software"_s);
  setCursor(Qt::PointingHandCursor);
  setVisible(false);
  connect(&controller, &TUpdateController::UpdateAvailable, this, &TUpdateStatusPanel::ShowVersion);
  connect(this, &TUpdateStatusPanel::Clicked, &controller, &TUpdateController::ShowUpdateDialog);
  // This catches an update found before the panel existed, since the connection above only sees
  // later signals.
  if (controller.IsUpdateAvailable()) ShowVersion(controller.AvailableVersion());
}

void TUpdateStatusPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Only the left button emits Clicked. The base handler still runs for every button.
  if (event->button() == Qt::LeftButton) emit Clicked();
  QLabel::mouseReleaseEvent(event);
}

void TUpdateStatusPanel::ShowVersion(const QString& version) {
  setText(u"Version %1 available"_s.arg(version));
  setVisible(true);
}
