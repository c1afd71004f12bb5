/*
 * A preview dialog for a prepared report, holding a toolbar for paging, zoom, printing and export,
 * a scroll area with a single page widget, and a status bar. Every page or zoom change ends in
 * UpdatePage. UpdatePage syncs the spin box and zoom box with their signals blocked, then gives
 * the page widget the current page and a pixels-per-mm scale built from the screen's logical DPI
 * and EffectivePercent. The fit modes depend on the viewport, so resizing and showing the window
 * recompute them. Print and Export run a handler when one is set; otherwise they use the default
 * dialogs.
 */
#include "report/engine/ReportPreviewWindow.h"

#include "report/engine/ReportExport.h"
#include "report/engine/ReportPagePainter.h"
#include "report/engine/ReportPrint.h"
#include "report/engine/ReportProgressDialog.h"
#include "report/engine/ReportUnits.h"
#include "seam/DialogSeam.h"
#include "widgets/WindowPlacement.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used both to place the sheet inside the page widget and to work out the room the fit modes have.
constexpr int PageMargin = 12;  // grey space around the sheet, in pixels
// In ascending order: the first and last steps bound percent zoom, ZoomBy walks them, and they
// fill the zoom box after its two fit entries.
const QList<int> ZoomSteps = {25, 50, 75, 100, 125, 150, 200, 300, 400};

}  // namespace

// One sheet of paper on grey, rendered at the zoom's resolution and kept until the
// page or the zoom changes.
class TReportPageWidget final : public QWidget {
 public:
  explicit TReportPageWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(u"PreviewPage"_s);
    setAutoFillBackground(false);
  }

  // Drops the cached rendering so the next paint renders again. The widget's size is the paper at
  // this scale plus the margin on each side: 210 mm at 4 px/mm gives 840 + 24 = 864 px wide. A
  // null page leaves only grey.
  void Show(const TPreparedPage* page, double pxPerMm) {
    m_page = page;
    m_pxPerMm = pxPerMm;
    m_cache = QImage();
    const QSizeF paper = page ? page->SizeMm * pxPerMm : QSizeF();
    setFixedSize(paper.toSize() + QSize(2 * PageMargin, 2 * PageMargin));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!m_page) return;
    const QRect sheet(PageMargin, PageMargin, width() - 2 * PageMargin, height() - 2 * PageMargin);
    // A darker copy of the sheet, offset 3 px, shows as a shadow at the right and bottom edges.
    painter.fillRect(sheet.translated(3, 3), QColor(0x50, 0x50, 0x50));
    const qreal ratio = devicePixelRatioF();
    // Rendered once per Show, in device pixels: px/mm × mm/inch is px per inch, times the device
    // ratio. Setting the ratio makes drawImage place the image at its logical size, so the sheet
    // stays sharp on high-density screens.
    if (m_cache.isNull()) {
      m_cache = RenderReportPage(*m_page, m_pxPerMm * MmPerInch * ratio);
      m_cache.setDevicePixelRatio(ratio);
    }
    painter.drawImage(sheet.topLeft(), m_cache);
  }

 private:
  const TPreparedPage* m_page = nullptr;
  double m_pxPerMm = 1.0;
  QImage m_cache;
};

TReportPreviewWindow::TReportPreviewWindow(const TPreparedReport& report, QWidget* parent)
    : QDialog(parent), m_report(report) {
  setObjectName(u"ReportPreview"_s);
  setWindowTitle(report.Title.isEmpty() ? u"Preview"_s : u"Preview - "_s + report.Title);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  KeepWindowPlace(*this, u"ReportPreview"_s, QSize(900, 1000));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildToolBar(layout);
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName(u"PreviewScroll"_s);
  m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  m_scroll->setBackgroundRole(QPalette::Dark);
  m_scroll->setFocusPolicy(Qt::StrongFocus);
  m_pageWidget = new TReportPageWidget(m_scroll);
  m_scroll->setWidget(m_pageWidget);
  layout->addWidget(m_scroll);
  m_status = new QStatusBar(this);
  m_status->setObjectName(u"PreviewStatus"_s);
  m_status->setSizeGripEnabled(false);  // the window has its own
  layout->addWidget(m_status);
  m_scroll->setFocus();
  UpdatePage();
}

TReportPreviewWindow::~TReportPreviewWindow() = default;

void TReportPreviewWindow::BuildToolBar(QVBoxLayout* layout) {
  auto* bar = new QToolBar(this);
  bar->setObjectName(u"PreviewToolBar"_s);
  bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  layout->addWidget(bar);
  // The helper makes an action that works anywhere in the window, with a tooltip naming its first
  // shortcut in native text. The slot may be a member pointer or a lambda.
  auto addAction = [&](const QString& text, const QString& name, const QList<QKeySequence>& keys, auto slot) {
    QAction* action = bar->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(
        keys.isEmpty() ? text : text + u" ("_s + keys.front().toString(QKeySequence::NativeText) + u")"_s);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  addAction(u"Print..."_s, u"PreviewPrint"_s, {QKeySequence::Print}, &TReportPreviewWindow::Print);
  addAction(u"Export..."_s, u"PreviewExport"_s, {QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence::Save},
            &TReportPreviewWindow::Export);
  bar->addSeparator();
  addAction(u"First"_s, u"PreviewFirst"_s,
            {QKeySequence(Qt::Key_Home), QKeySequence(Qt::CTRL | Qt::Key_Home)},
            [this] { SetCurrentPage(1); });
  addAction(u"Previous"_s, u"PreviewPrevious"_s, {QKeySequence(Qt::Key_PageUp)},
            [this] { SetCurrentPage(m_page - 1); });
  m_pageSpin = new QSpinBox(bar);
  m_pageSpin->setObjectName(u"PreviewPageNumber"_s);
  // At least 1..1, so an empty report still gives the spin box a valid range.
  m_pageSpin->setRange(1, std::max(1, PageCount()));
  m_pageSpin->setAccessibleName(u"Page number"_s);
  // valueChanged fires only on Enter or loss of focus, so typing "12" does not jump to page 1 on
  // the way.
  m_pageSpin->setKeyboardTracking(false);
  bar->addWidget(m_pageSpin);
  m_pageCountLabel = new QLabel(bar);
  m_pageCountLabel->setObjectName(u"PreviewPageCount"_s);
  m_pageCountLabel->setText(u" of "_s + QString::number(PageCount()) + u" "_s);
  bar->addWidget(m_pageCountLabel);
  // Called only for user changes: UpdatePage blocks this signal while it sets the value.
  connect(m_pageSpin, &QSpinBox::valueChanged, this, [this](int page) { SetCurrentPage(page); });
  addAction(u"Next"_s, u"PreviewNext"_s, {QKeySequence(Qt::Key_PageDown)},
            [this] { SetCurrentPage(m_page + 1); });
  addAction(u"Last"_s, u"PreviewLast"_s, {QKeySequence(Qt::Key_End), QKeySequence(Qt::CTRL | Qt::Key_End)},
            [this] { SetCurrentPage(PageCount()); });
  bar->addSeparator();
  m_zoomBox = new QComboBox(bar);
  m_zoomBox->setObjectName(u"PreviewZoom"_s);
  m_zoomBox->setAccessibleName(u"Zoom"_s);
  m_zoomBox->addItem(u"Fit Width"_s);
  m_zoomBox->addItem(u"Fit Page"_s);
  // Each percent is stored as item data; items 0 and 1 are the fit modes, which the handler below
  // relies on.
  for (int percent : ZoomSteps) m_zoomBox->addItem(QString::number(percent) + u" %"_s, percent);
  bar->addWidget(m_zoomBox);
  connect(m_zoomBox, &QComboBox::activated, this, [this](int index) {
    if (index == 0)
      SetZoom(TReportZoomMode::FitWidth);
    else if (index == 1)
      SetZoom(TReportZoomMode::FitPage);
    else
      SetZoom(TReportZoomMode::Percent, m_zoomBox->itemData(index).toInt());
  });
  // Ctrl+= is an extra shortcut beside the platform's zoom-in keys.
  addAction(u"Zoom In"_s, u"PreviewZoomIn"_s, {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
            [this] { ZoomBy(1); });
  addAction(u"Zoom Out"_s, u"PreviewZoomOut"_s, {QKeySequence::ZoomOut}, [this] { ZoomBy(-1); });
  addAction(u"100 %"_s, u"PreviewActualSize"_s, {QKeySequence(Qt::CTRL | Qt::Key_0)},
            [this] { SetZoom(TReportZoomMode::Percent, 100); });
  bar->addSeparator();
  addAction(u"Close"_s, u"PreviewClose"_s, {}, [this] { reject(); });
}

void TReportPreviewWindow::SetCurrentPage(int page) {
  // Clamped to 1..PageCount, or 1 for an empty report. Nothing is done when both the stored page
  // and the spin box already show it. A real change scrolls back to the top of the sheet.
  page = std::clamp(page, 1, std::max(1, PageCount()));
  if (page == m_page && m_pageSpin->value() == page) return;
  m_page = page;
  UpdatePage();
  m_scroll->verticalScrollBar()->setValue(0);
}

void TReportPreviewWindow::SetZoom(TReportZoomMode mode, int percent) {
  m_zoomMode = mode;
  // Clamped in every mode, so 500 becomes 400 and 10 becomes 25.
  m_percent = std::clamp(percent, ZoomSteps.front(), ZoomSteps.back());
  UpdatePage();
}

void TReportPreviewWindow::ZoomBy(int step) {
  // Starts from the effective percent, so zooming from a fit mode moves to a neighbouring step.
  // From 87.3 %, zooming in gives 100 and zooming out gives 75. The 0.5 margin means a view
  // already at exactly 100 moves to 125 or 75 rather than staying put.
  const double current = EffectivePercent();
  int next = step > 0 ? ZoomSteps.back() : ZoomSteps.front();
  for (int percent : ZoomSteps) {
    if (step > 0 && percent > current + 0.5) {
      next = percent;
      break;
    }
    if (step < 0 && percent < current - 0.5) next = percent;
  }
  SetZoom(TReportZoomMode::Percent, next);
}

double TReportPreviewWindow::EffectivePercent() const {
  if (m_report.Pages.empty()) return 100.0;
  const double screenPxPerMm = logicalDpiX() / MmPerInch;
  // The current page's size is used, so pages of different sizes get different fit scales.
  const QSizeF paper = m_report.Pages[static_cast<std::size_t>(m_page - 1)].SizeMm * screenPxPerMm;
  // Room for the sheet: fitting the page needs no scroll bar, fitting the width leaves
  // room for the vertical one; one pixel spare for rounding.
  const QSize room = m_scroll->maximumViewportSize() - QSize(2 * PageMargin + 1, 2 * PageMargin + 1);
  // Fit Width subtracts the vertical scroll bar, because a page fitted to the width is usually
  // taller than the view. With 800 px of room, a 16 px bar and 210 mm paper (about 794 px at 96
  // dpi), the result is 100 × 784 / 794 ≈ 98.7 %. A 5 % floor guards tiny windows.
  const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
  switch (m_zoomMode) {
    case TReportZoomMode::FitWidth:
      return std::max(5.0, 100.0 * (room.width() - scrollBar) / paper.width());
    case TReportZoomMode::FitPage:
      return std::max(5.0, 100.0 * std::min(room.width() / paper.width(), room.height() / paper.height()));
    case TReportZoomMode::Percent:
      return m_percent;
  }
  return 100.0;
}

void TReportPreviewWindow::UpdatePage() {
  const QSignalBlocker blockSpin(m_pageSpin);
  m_pageSpin->setValue(m_page);
  const QSignalBlocker blockZoom(m_zoomBox);
  // Index 0 is Fit Width and 1 is Fit Page. A percent is looked up by its item data, and a value
  // missing from the box falls back to index 0.
  m_zoomBox->setCurrentIndex(m_zoomMode == TReportZoomMode::FitWidth ? 0
                             : m_zoomMode == TReportZoomMode::FitPage
                                 ? 1
                                 : std::max(0, m_zoomBox->findData(m_percent)));
  // An empty report leaves a grey page widget with no sheet.
  if (m_report.Pages.empty()) {
    m_pageWidget->Show(nullptr, 1.0);
    return;
  }
  // Screen pixels per mm scaled by the zoom: 96 dpi at 150 % gives 144 px per inch of paper.
  const double pxPerMm = logicalDpiX() / MmPerInch * EffectivePercent() / 100.0;
  m_pageWidget->Show(&m_report.Pages[static_cast<std::size_t>(m_page - 1)], pxPerMm);
}

void TReportPreviewWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Only the fit modes depend on the viewport size.
  if (m_zoomMode != TReportZoomMode::Percent) UpdatePage();
}

void TReportPreviewWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The viewport has its final size only once the window is shown, so a fit zoom is recomputed
  // here.
  UpdatePage();
}

void TReportPreviewWindow::Print() {
  if (m_printHandler)
    m_printHandler();
  else
    DefaultPrint();
}

void TReportPreviewWindow::Export() {
  if (m_exportHandler)
    m_exportHandler();
  else
    DefaultExport();
}

void TReportPreviewWindow::DefaultPrint() {
  // Errors are shown in a message box; nothing is shown for a result that has not failed.
  QPrinter printer(QPrinter::HighResolution);
  TReportProgressDialog progress(this);
  const TReportResult result = PrintReportWithDialog(m_report, printer, progress.Progress());
  if (result.IsFailed()) Dialogs().ShowMessage(result.Error, TMsgKind::Error, mbOK);
}

void TReportPreviewWindow::DefaultExport() {
  // Filters follow the order of ReportExportFormats, which lets the 1-based FilterIndex below map
  // back to a format.
  QStringList filters;
  for (TReportExportFormat format : ReportExportFormats()) filters << ReportExportFilter(format);
  TFileDialogRequest request;
  request.Title = u"Export"_s;
  request.FileName = m_report.Title;
  request.Filter = filters.join(u'|');
  request.DefaultExt = ReportExportExtension(ReportExportFormats().front());
  request.OverwritePrompt = true;
  const TFileDialogAnswer answer = Dialogs().GetSaveFileName(request);
  if (!answer.Accepted) return;
  // The format comes from the file name's extension first, then from the chosen filter, then
  // defaults to PDF.
  std::optional<TReportExportFormat> format = ReportExportFormatOfFileName(answer.FileName);
  const int filterIndex = answer.FilterIndex - 1;
  if (!format && filterIndex >= 0 && filterIndex < static_cast<int>(ReportExportFormats().size())) {
    format = ReportExportFormats()[static_cast<std::size_t>(filterIndex)];
  }
  if (!format) format = TReportExportFormat::Pdf;
  TReportProgressDialog progress(this);
  const TReportResult result = ExportReport(m_report, *format, answer.FileName, {}, progress.Progress());
  if (result.IsFailed()) Dialogs().ShowMessage(result.Error, TMsgKind::Error, mbOK);
  // Only an OK result is announced in the status bar.
  if (result.IsOk()) m_status->showMessage(ReportWrittenText(answer.FileName));
}
