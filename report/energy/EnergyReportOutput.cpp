// The output routine of the energy report.
#include "report/energy/EnergyReportOutput.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectSession.h"
#include "report/energy/EnergyReportFiles.h"
#include "report/engine/ReportPreviewWindow.h"
#include "report/engine/ReportPrint.h"
#include "report/engine/ReportProgressDialog.h"
#include "seam/DialogSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPrinter>
#include <QWidget>

#include <iterator>
#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Raised inside a way when the engine fails; caught by the output routine.
struct TReportFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

const QString WaitPreview = u"WaitLabel01"_s;
const QString WaitPrint = u"WaitLabel02"_s;
const QString WaitEmail = u"WaitLabel04"_s;

QString FailureSuffix(int Mode) {
  switch (Mode) {
    case romEmail:
      return u"while e-mailing."_s;
    case romExport:
      return u"while exporting the active report."_s;
    case romPrint:
      return u"while printing."_s;
    case romPreview:
      return u"during print preview."_s;
    default:
      return {};
  }
}

}  // namespace

QString DefaultReportName() {
  if (ProjectSession().FileName().isEmpty()) return u"Motor Energy Project"_s;
  return QFileInfo(ProjectSession().FileName()).completeBaseName();
}

const QStringList& ExportSelectionItems() {
  static const QStringList Items{u"PDF File (Adobe Acrobat Reader)"_s, u"RTF (MS-Word)"_s,
                                 u"HTML File (Web Browser)"_s,         u"GIF (Graphics Program)"_s,
                                 u"BMP (Graphics Program)"_s,          u"JPG (Graphics Program)"_s,
                                 u"TIF (Graphics Program)"_s};
  return Items;
}

std::optional<TReportExportFormat> ExportSelectionFormat(int Index) {
  static constexpr TReportExportFormat Formats[] = {TReportExportFormat::Pdf,  TReportExportFormat::Rtf,
                                                    TReportExportFormat::Html, TReportExportFormat::Gif,
                                                    TReportExportFormat::Bmp,  TReportExportFormat::Jpeg,
                                                    TReportExportFormat::Tiff};
  if (Index < 0 || Index >= int(std::size(Formats))) return std::nullopt;
  return Formats[Index];
}

TEnergyReportOutput::TEnergyReportOutput(TEnergyReportWizard& Wizard) : m_wizard(Wizard), m_report(Wizard) {}

void TEnergyReportOutput::Check(const TReportResult& Result) {
  if (Result.IsFailed()) throw TReportFailure(Result.Error.toStdString());
}

void TEnergyReportOutput::SetWaitLabel(const QString& Name, bool Visible) {
  if (!Name.isEmpty()) m_wizard.ShowWaitText(Name, Visible);
}

std::unique_ptr<TReportProgressDialog> TEnergyReportOutput::ProgressDialog() const {
  QWidget* Window = m_wizard.ReportWindow();
  if (!Window) return nullptr;
  return std::make_unique<TReportProgressDialog>(Window, u"Please wait preparing report...."_s);
}

TReportResult TEnergyReportOutput::PrepareReport(TPreparedReport& Result, const QString& WaitLabel,
                                                 TReportPageStream* Stream) {
  const std::unique_ptr<TReportProgressDialog> Progress = ProgressDialog();
  return PrepareWithProgress(Result, WaitLabel, Stream, Progress ? Progress->Progress() : TReportProgress());
}

TReportResult TEnergyReportOutput::PrepareWithProgress(TPreparedReport& Result, const QString& WaitLabel,
                                                       TReportPageStream* Stream,
                                                       const TReportProgress& Progress) {
  SetWaitLabel(WaitLabel, true);
  struct THideWait {
    TEnergyReportOutput* Self;
    QString Name;
    ~THideWait() { Self->SetWaitLabel(Name, false); }
  } HideWait{this, WaitLabel};
  return m_report.Prepare(Result, Progress, Stream);
}

TReportResult TEnergyReportOutput::WriteReport(TReportExportFormat Format, const QString& FileName,
                                               const QString& WaitLabel) {
  const bool Rtf = Format == TReportExportFormat::Rtf;
  m_report.RtfExportActive = Rtf;
  struct TResetRtf {
    TEnergyReport& Report;
    ~TResetRtf() { Report.RtfExportActive = false; }
  } ResetRtf{m_report};
  TReportExportOptions Options;
  Options.Rtf.OpenAfterExport = Rtf && OpenRtfAfterExport;
  // One progress display with Cancel for the whole export: the pages are written while
  // later ones are prepared, and those still being written once all are prepared are
  // counted too (a BMP page is megabytes on the disk, so the writing lags behind).
  const std::unique_ptr<TReportProgressDialog> Progress = ProgressDialog();
  const TReportProgress Steps = Progress ? Progress->Progress() : TReportProgress();
  return PrepareAndExportReport(
      [&](TPreparedReport& Prepared, TReportPageStream* Stream) {
        return PrepareWithProgress(Prepared, WaitLabel, Stream, Steps);
      },
      Format, FileName, Options, Steps);
}

void TEnergyReportOutput::OutputReport(int Mode) {
  if (!ProjectSession().IsActive()) {
    Dialogs().ShowMessage(
        u"There is currently no active project, click on New under the File menu to start a project."_s,
        TMsgKind::Information, mbOK);
    return;
  }
  if (ProjectSession().SystemCount() <= 0) {
    Dialogs().ShowMessage(u"Project does not contain any systems."_s, TMsgKind::Information, mbOK);
    return;
  }
  const QString Failure = u"An error has occurred "_s + FailureSuffix(Mode);
  if (Mode < romEmail || Mode > romPreview) return;
  if (!m_report.TemplateError().isEmpty()) {
    Dialogs().ShowMessage(m_report.TemplateError(), TMsgKind::Error, mbOK);
    return;
  }
  if (!ConfirmOutputWithIncompleteSystems(u"report"_s)) return;
  m_report.ResetRun();
  m_wizard.CollectSystemOrder();
  const QString Title = QGuiApplication::applicationDisplayName();
  try {
    RunMode(Mode);
  } catch (const std::exception&) {
    Dialogs().ShowMessage(Failure, TMsgKind::Information, mbOK);
  }
  if (QGuiApplication::applicationDisplayName() != Title) QGuiApplication::setApplicationDisplayName(Title);
}

void TEnergyReportOutput::RunMode(int Mode) {
  switch (Mode) {
    case romEmail:
      if (ShowEmailDialog) ShowEmailDialog();
      break;
    case romExport:
      Export();
      break;
    case romPrint:
      Print();
      break;
    case romPreview:
      Preview();
      break;
    default:
      break;
  }
}

void TEnergyReportOutput::Preview() {
  TPreparedReport Prepared;
  const TReportResult Result = PrepareReport(Prepared, WaitPreview);
  Check(Result);
  if (!Result.IsOk()) return;
  TReportPreviewWindow Window(Prepared, m_wizard.ReportWindow());
  Window.exec();
}

void TEnergyReportOutput::Print() {
  TPreparedReport Prepared;
  const TReportResult Result = PrepareReport(Prepared, WaitPrint);
  Check(Result);
  if (!Result.IsOk()) return;
  QPrinter Printer(QPrinter::HighResolution);
  Check(PrintReportWithDialog(Prepared, Printer));
}

void TEnergyReportOutput::Export() {
  const std::optional<TReportExportFormat> Format = ExportSelectionFormat(ExportSelection);
  if (!Format) return;
  TFileDialogRequest Request;
  const QString Extension = ReportExportExtension(*Format);
  Request.FileName = DefaultReportName() + u'.' + Extension;
  Request.Filter =
      *Format == TReportExportFormat::Pdf ? u"Adobe PDF Files (*.pdf)|*.pdf|"_s : ReportExportFilter(*Format);
  Request.DefaultExt = Extension;
  Request.OverwritePrompt = true;
  if (*Format == TReportExportFormat::Bmp && !ConfirmLargeBmpExport()) return;
  const TFileDialogAnswer Answer = Dialogs().GetSaveFileName(Request);
  if (!Answer.Accepted || Answer.FileName.isEmpty()) return;
  const TReportResult Result = WriteReport(*Format, Answer.FileName);
  Check(Result);
  if (Result.IsOk()) m_wizard.ShowOutputFile(Answer.FileName);
}

bool TEnergyReportOutput::ConfirmLargeBmpExport() {
  const int Pages = m_report.PlannedPageCount();
  const std::vector<TReportPageTemplate>& Design = m_report.Report().Template().Pages();
  if (Pages <= LargeBmpExportPages || Design.empty()) return true;
  const QSizeF Paper(Design.front().PaperWidth(), Design.front().PaperHeight());
  const qint64 PageBytes = ReportBmpPageBytes(Paper, TReportImageOptions().Dpi);
  const QLocale Locale;
  const QString Text =
      u"The BMP export writes each of the %1 pages as a picture in full colour of %2: %3 in all. "
      "Export the pages as BMP?"_s.arg(
          Locale.toString(Pages), Locale.formattedDataSize(PageBytes, 1, QLocale::DataSizeSIFormat),
          Locale.formattedDataSize(PageBytes * Pages, 1, QLocale::DataSizeSIFormat));
  return Dialogs().ShowMessage(Text, TMsgKind::Confirmation, mbYesNo) == TMsgResult::mrYes;
}

QString TEnergyReportOutput::BuildAttachment() {
  const QString Folder = NewAttachmentFolder();
  if (Folder.isEmpty()) throw TReportFailure("no private temporary folder");
  // A failed or cancelled attachment leaves no folder behind.
  struct TRemoveUnless {
    QString Folder;
    bool Keep = false;
    ~TRemoveUnless() {
      if (!Keep) QDir(Folder).removeRecursively();
    }
  } Remove{Folder};
  AttachmentPath = Folder + u'/' + DefaultReportName() + u".pdf"_s;
  const TReportResult Result = WriteReport(TReportExportFormat::Pdf, AttachmentPath, WaitEmail);
  Check(Result);
  Remove.Keep = Result.IsOk();
  return Result.IsOk() ? AttachmentPath : QString();
}
