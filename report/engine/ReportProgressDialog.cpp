/*
 * Wraps a QProgressDialog whose callback from Progress() sets the label and the bar at each step
 * and reports whether Cancel was pressed. The bar stays busy-style (range 0 to 0) until a total is
 * known. The dialog neither closes nor resets by itself and lives until this object deletes it.
 */
#include "report/engine/ReportProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

TReportProgressDialog::TReportProgressDialog(QWidget* parent, const QString& caption)
    : m_dialog(new QProgressDialog(parent)) {
  m_dialog->setWindowTitle(caption.isEmpty() ? QApplication::applicationDisplayName() : caption);
  m_dialog->setWindowModality(Qt::ApplicationModal);
  m_dialog->setCancelButtonText(u"Cancel"_s);
  m_dialog->setMinimumDuration(400);
  m_dialog->setAutoClose(false);
  m_dialog->setAutoReset(false);
  m_dialog->setRange(0, 0);
}

TReportProgressDialog::~TReportProgressDialog() {
  delete m_dialog;
}

TReportProgress TReportProgressDialog::Progress() {
  // The callback captures this, so it must not be called once the object is destroyed.
  return [this](const QString& stage, int done, int total) { return Step(stage, done, total); };
}

bool TReportProgressDialog::WasCancelled() const {
  return m_dialog && m_dialog->wasCanceled();
}

bool TReportProgressDialog::Step(const QString& stage, int done, int total) {
  if (!m_dialog) return false;
  QString text = stage + u": page "_s + QString::number(done);
  if (total > 0) text += u" of "_s + QString::number(total);
  m_dialog->setLabelText(text);
  // While the total is unknown, a maximum of 0 keeps the bar in its busy state, and no value is
  // set.
  m_dialog->setMaximum(std::max(total, 0));
  if (total > 0) m_dialog->setValue(done);
  QApplication::processEvents();
  return !m_dialog->wasCanceled();
}
