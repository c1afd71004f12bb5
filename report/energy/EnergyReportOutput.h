#pragma once
// Step 5's four ways to the energy report: preview, print, export and e-mail, through one
// output routine that checks there is something to report, prepares the report for every
// system and reports any failure with one sentence naming the way.

#include "report/energy/EnergyReport.h"
#include "report/engine/ReportExport.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TReportProgressDialog;

enum TReportOutputMode { romEmail = 0, romExport = 1, romPrint = 2, romPreview = 3 };

// "Motor Energy Project", or the project file's name without folder and extension.
QString DefaultReportName();
// Items of the export list ExportSelection, index 0..6, and the format of each.
const QStringList& ExportSelectionItems();
std::optional<TReportExportFormat> ExportSelectionFormat(int Index);

class TEnergyReportOutput {
 public:
  explicit TEnergyReportOutput(TEnergyReportWizard& Wizard);

  // The output routine (OutputReport) for mode 0..3.
  void OutputReport(int Mode);

  // The item chosen in the export list (-1: none).
  int ExportSelection = 0;
  // Opens an RTF file after it was exported (switched off by tests and batch runs).
  bool OpenRtfAfterExport = true;
  // The PDF built for the last e-mail.
  QString AttachmentPath;
  // Shows the e-mail dialog (mode 0); set by the owner of the dialog.
  std::function<void()> ShowEmailDialog;

  // Prepares the report with the wait text `WaitLabel` shown (may be empty) and a progress
  // display with Cancel when the wizard has a window; every page goes to `Stream` as soon as
  // it is built.
  TReportResult PrepareReport(TPreparedReport& Result, const QString& WaitLabel,
                              TReportPageStream* Stream = nullptr);
  // Prepares and writes the report in `Format` to `FileName` (no file dialog), with one
  // progress display with Cancel for preparing and writing when the wizard has a window.
  TReportResult WriteReport(TReportExportFormat Format, const QString& FileName,
                            const QString& WaitLabel = {});
  // Builds the e-mail attachment in a folder of its own (NewAttachmentFolder); its path, or
  // "" when cancelled. A failure throws.
  QString BuildAttachment();

  // A BMP export of more pages than this tells its size and asks first: every page is a
  // picture of several megabytes.
  static constexpr int LargeBmpExportPages = 100;

  TEnergyReport& Report() { return m_report; }
  TEnergyReportWizard& Wizard() { return m_wizard; }

 private:
  void RunMode(int Mode);
  // The progress display with Cancel over the wizard's window; none without a window.
  std::unique_ptr<TReportProgressDialog> ProgressDialog() const;
  TReportResult PrepareWithProgress(TPreparedReport& Result, const QString& WaitLabel,
                                    TReportPageStream* Stream, const TReportProgress& Progress);
  void Preview();
  void Print();
  void Export();
  // Tells the size of a BMP export of more than LargeBmpExportPages pages and asks whether
  // to go on; true to export.
  bool ConfirmLargeBmpExport();
  void SetWaitLabel(const QString& Name, bool Visible);
  static void Check(const TReportResult& Result);

  TEnergyReportWizard& m_wizard;
  TEnergyReport m_report;
};
