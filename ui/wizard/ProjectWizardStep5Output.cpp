// Step 5, the report ways: preview, print, export in the chosen format and e-mail, each a
// link with its explanation, all through the one output routine of the energy report.
#include "ui/wizard/ProjectWizard.h"

#include "ui/wizard/FormParts.h"

#include "report/energy/EnergyReportOutput.h"
#include "ui/help/LinkLabel.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The text of every hidden wait label; each label can later be found by its object name.
const QString WaitText = u"Please wait preparing report...."_s;

// One way: the link, its explanation and, when `waitName` is given, the hidden wait text.
TLinkLabel* AddReportWay(QWidget* parent, const QString& linkName, const QString& caption,
                         const QString& explanation, const QString& waitName) {
  // The parent must already have a QVBoxLayout; for any other layout the cast yields null.
  auto* stack = qobject_cast<QVBoxLayout*>(parent->layout());
  auto* link = new TLinkLabel(caption, parent);
  link->setObjectName(linkName);
  stack->addWidget(link);
  QLabel* text = MakeLabel(parent, explanation);
  text->setWordWrap(true);
  stack->addWidget(text);
  // An empty waitName, as passed for export, adds no wait label, so that way has no wait text to
  // show.
  if (!waitName.isEmpty()) {
    QLabel* wait = MakeLabel(parent, WaitText, waitName);
    wait->hide();
    stack->addWidget(wait);
  }
  return link;
}

}  // namespace

// Stacks the four ways in order: preview, print, export with its format list directly under its
// link, then e-mail. The wait labels are named WaitLabel01, WaitLabel02 and WaitLabel04; export
// has none. Each link calls the matching output method on the wizard.
void TProjectWizard::BuildReportLinks(QWidget* links) {
  TLinkLabel* preview = AddReportWay(
      links, u"Image3"_s, u"View Energy Savings Estimation Report"_s,
      u"This option will show a preview of the final Energy Savings Estimation Report."_s, u"WaitLabel01"_s);
  TLinkLabel* print = AddReportWay(
      links, u"Image6"_s, u"Print Energy Savings Estimation Report"_s,
      u"This option will directly print the final Energy Savings Estimation Report."_s, u"WaitLabel02"_s);
  TLinkLabel* exportLink = AddReportWay(
      links, u"ExportButton"_s, u"Export Energy Savings Estimation Report"_s,
      u"This option will export the final Energy Savings Estimation Report in the selected format."_s, {});
  // The combo's current index is what ExportReport hands over as the format, so the order of
  // ExportSelectionItems decides what each index means.
  ExportSelection = new QComboBox(links);
  ExportSelection->setObjectName(u"ExportSelection"_s);
  ExportSelection->setToolTip(u"Select export format"_s);
  ExportSelection->addItems(ExportSelectionItems());
  links->layout()->addWidget(ExportSelection);
  TLinkLabel* email = AddReportWay(
      links, u"EmailButton"_s, u"E-mail Energy Savings Estimation Report"_s,
      u"This option will Email the final Energy Savings Estimation Report as an attachment (PDF)."_s,
      u"WaitLabel04"_s);
  connect(preview, &TLinkLabel::clicked, this, [this] { PreviewReport(); });
  connect(print, &TLinkLabel::clicked, this, [this] { PrintReport(); });
  connect(exportLink, &TLinkLabel::clicked, this, [this] { ExportReport(); });
  connect(email, &TLinkLabel::clicked, this, [this] { SendReportByEmail(); });
}

void TProjectWizard::PreviewReport() {
  m_ReportOutput->OutputReport(romPreview);
}

void TProjectWizard::PrintReport() {
  m_ReportOutput->OutputReport(romPrint);
}

void TProjectWizard::ExportReport() {
  // The index is read at click time, so a format chosen after the page was built is the one used.
  m_ReportOutput->ExportSelection = ExportSelection->currentIndex();
  m_ReportOutput->OutputReport(romExport);
}

void TProjectWizard::SendReportByEmail() {
  m_ReportOutput->OutputReport(romEmail);
}
