// Step 5, the report ways: preview, print, export in the chosen format and e-mail, each a
// link with its explanation, all through the one output routine of the energy report.
#include "FanForm.h"

#include "FormParts.h"

#include "EnergyReportOutput.h"
#include "help/Link.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used by every way that has a wait label. Export passes no wait name, so it gets none.
const QString WaitText = u"Please wait preparing report...."_s;

// One way: the link, its explanation and, when `waitName` is given, the hidden wait text.
TLink* AddReportWay(QWidget* parent, const QString& linkName, const QString& caption, const QString& explanation,
                    const QString& waitName) {
  // The parent must already hold a QVBoxLayout, since every widget is added to it in order. A way
  // therefore stacks as link, explanation, then wait text.
  auto* stack = qobject_cast<QVBoxLayout*>(parent->layout());
  auto* link = new TLink(caption, parent);
  link->setObjectName(linkName);
  stack->addWidget(link);
  QLabel* text = MakeLabel(parent, explanation);
  text->setWordWrap(true);
  stack->addWidget(text);
  // An empty waitName, as the export way passes, adds no wait label.
  if (!waitName.isEmpty()) {
    QLabel* wait = MakeLabel(parent, WaitText, waitName);
    // The wait label starts hidden, so until it is shown it takes no room in the layout.
    wait->hide();
    stack->addWidget(wait);
  }
  return link;
}

}  // namespace

void TFanForm::BuildReportLinks(QWidget* links) {
  TLink* preview = AddReportWay(links, u"Image3"_s, u"View Energy Savings Estimation Report"_s,
                                u"This option will show a preview of the final Energy Savings Estimation Report."_s,
                                u"WaitLabel01"_s);
  TLink* print = AddReportWay(links, u"Image6"_s, u"Print Energy Savings Estimation Report"_s,
                              u"This option will directly print the final Energy Savings Estimation Report."_s,
                              u"WaitLabel02"_s);
  TLink* exportLink = AddReportWay(
      links, u"ExportButton"_s, u"Export Energy Savings Estimation Report"_s,
      u"This option will export the final Energy Savings Estimation Report in the selected format."_s, {});
  // The format selector is added right after the export way and before the e-mail way. The visible
  // order is therefore preview, print, export, format, e-mail.
  ExportSelection = new QComboBox(links);
  ExportSelection->setObjectName(u"ExportSelection"_s);
  ExportSelection->setToolTip(u"Select export format"_s);
  ExportSelection->addItems(ExportSelectionItems());
  links->layout()->addWidget(ExportSelection);
  TLink* email = AddReportWay(
      links, u"EmailButton"_s, u"E-mail Energy Savings Estimation Report"_s,
      u"This option will Email the final Energy Savings Estimation Report as an attachment (PDF)."_s,
      u"WaitLabel04"_s);
  connect(preview, &TLink::clicked, this, [this] { PreviewReport(); });
  connect(print, &TLink::clicked, this, [this] { PrintReport(); });
  connect(exportLink, &TLink::clicked, this, [this] { ExportButtonClick(); });
  connect(email, &TLink::clicked, this, [this] { EmailButtonClick(); });
}

// The four ways differ only in the mode handed to the one output routine.
void TFanForm::PreviewReport() { m_ReportOutput->OutputReport(romPreview); }

void TFanForm::PrintReport() { m_ReportOutput->OutputReport(romPrint); }

void TFanForm::ExportButtonClick() {
  // The selector's index is copied into the report output at click time, just before exporting.
  // The index order is the order of ExportSelectionItems().
  m_ReportOutput->ExportSelection = ExportSelection->currentIndex();
  m_ReportOutput->OutputReport(romExport);
}

void TFanForm::EmailButtonClick() { m_ReportOutput->OutputReport(romEmail); }
