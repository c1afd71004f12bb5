#pragma once
// The progress of a long report run shown to a person: a modal progress dialog with a
// Cancel button, kept responsive by processing pending events at every step.

#include "report/engine/ReportProgress.h"

#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

class TReportProgressDialog {
 public:
  explicit TReportProgressDialog(QWidget* parent, const QString& caption = {});
  TReportProgressDialog(const TReportProgressDialog&) = delete;
  TReportProgressDialog& operator=(const TReportProgressDialog&) = delete;
  ~TReportProgressDialog();

  // The callback to hand to preparation and export; false once Cancel was pressed.
  TReportProgress Progress();
  bool WasCancelled() const;

 private:
  bool Step(const QString& stage, int done, int total);
  QPointer<QProgressDialog> m_dialog;
};
