/*
 * Builds the Step 5 page in two columns: layout and section choices with save and edit buttons on
 * the left, and output links with the export format on the right. Buttons and links only emit
 * signals, which the wizard acts on. Sections reads the current choice. LoadSections and
 * StoreSections move it to and from the settings store under section PRG, with keys G1 to G7, PR1,
 * PR2, PR2B, PR2C and PR2S. LoadSections ends with UpdateSectionControls, so enabling matches the
 * loaded layout, and CheckSections keeps at least one of System Data and Chart Page(s) checked.
 */
#include "ui/wizard/ReportStep.h"

#include "ui/common/FormParts.h"
#include "ui/help/LinkLabel.h"

#include "data/SettingsStore.h"
#include "report/energy/EnergyReportOutput.h"
#include "report/energy/EnergyReportWizard.h"
#include "seam/DialogSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The settings section from which every key of this page is read and to which each is written.
const QString ReportSection = u"PRG"_s;
const QString WaitText = u"Please wait preparing report...."_s;

// Only the caption is held; a choice's position plus one gives its G number.
struct TChartChoice {
  const char16_t* Caption;
};
// G1 .. G7; G2 (the duty cycle) is not offered in this edition; G7 is off unless chosen.
constexpr std::array<TChartChoice, 7> ChartChoices{{{u"Payback"},
                                                    {u"Duty Cycle"},
                                                    {u"Power Required"},
                                                    {u"Annual Energy Usage"},
                                                    {u"CO2 Emissions"},
                                                    {u"Annual Energy Savings"},
                                                    {u"Efficiency vs load"}}};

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
  if (!waitName.isEmpty()) {
    QLabel* wait = MakeLabel(parent, WaitText, waitName);
    wait->hide();
    stack->addWidget(wait);
  }
  return link;
}

}  // namespace

TReportStep::TReportStep(QWidget* parent) : QWidget(parent) {
  setObjectName(u"TabSheet5"_s);
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 1);
  QVBoxLayout* layoutGroup = AddGroup(left, u"pnlStp5_RprtLayt"_s, u"Report Layout"_s);
  m_rdoSummaryPage = new QRadioButton(u"Energy Savings Estimation Page"_s, this);
  m_rdoSummaryPage->setObjectName(u"Page_R1"_s);
  m_rdoFullReport = new QRadioButton(u"Full Energy Savings Estimation Report"_s, this);
  m_rdoFullReport->setObjectName(u"Page_R2"_s);
  // The full report is the default layout until LoadSections applies a stored choice.
  m_rdoFullReport->setChecked(true);
  layoutGroup->addWidget(m_rdoSummaryPage);
  layoutGroup->addWidget(m_rdoFullReport);
  auto* sections = new QWidget(this);
  auto* sectionStack = new QVBoxLayout(sections);
  // The 24-pixel left margin indents the sections under the full-report button, and the charts
  // again under the sections.
  sectionStack->setContentsMargins(24, 0, 0, 0);
  m_chkSystemData = new QCheckBox(u"System Data"_s, sections);
  m_chkSystemData->setObjectName(u"Page_R2b"_s);
  m_chkChartPages = new QCheckBox(u"Chart Page(s)"_s, sections);
  m_chkChartPages->setObjectName(u"Page_R2c"_s);
  sectionStack->addWidget(m_chkSystemData);
  sectionStack->addWidget(m_chkChartPages);
  auto* charts = new QWidget(sections);
  auto* chartStack = new QVBoxLayout(charts);
  chartStack->setContentsMargins(24, 0, 0, 0);
  // Each box is named G1 to G7 by position and starts checked except the one matching
  // EfficiencyChartChoice. If that constant is 7, box i = 6 compares 7 != 7 and starts unchecked.
  for (std::size_t i = 0; i < ChartChoices.size(); ++i) {
    auto* box = new QCheckBox(QString::fromUtf16(ChartChoices[i].Caption), charts);
    box->setObjectName(u"G%1"_s.arg(i + 1));
    box->setChecked(int(i) + 1 != EfficiencyChartChoice);
    chartStack->addWidget(box);
    m_chkShowReportChart[i] = box;
  }
  // G2 is created but unchecked and hidden, so Sections reports it false and StoreSections still
  // writes it.
  m_chkShowReportChart[1]->setChecked(false);
  m_chkShowReportChart[1]->hide();
  sectionStack->addWidget(charts);
  // Optional additions: the life-cycle pages are off unless chosen; the summary page comes
  // first unless a choice not to was stored.
  m_chkLifeCycle = new QCheckBox(u"Life-cycle economics"_s, sections);
  m_chkLifeCycle->setObjectName(u"chkStp5_LifeCycl"_s);
  m_chkSummaryFirst = new QCheckBox(u"Summary page first"_s, sections);
  m_chkSummaryFirst->setObjectName(u"chkStp5_SummFrst"_s);
  // The default comes from a default-constructed TEnergyReportSections, so the page and the report
  // structure agree when nothing is stored.
  m_chkSummaryFirst->setChecked(TEnergyReportSections{}.SummaryFirst);
  sectionStack->addWidget(m_chkLifeCycle);
  sectionStack->addWidget(m_chkSummaryFirst);
  layoutGroup->addWidget(sections);

  auto* buttons = new QHBoxLayout;
  QPushButton* save = MakeButton(this, u"Save"_s, u"BitBtn15"_s);
  QPushButton* saveAs = MakeButton(this, u"Save as..."_s, u"SaveButton"_s);
  QPushButton* edit = MakeButton(this, u"&Edit Report"_s, u"EditReportButton"_s);
  buttons->addWidget(save);
  buttons->addWidget(saveAs);
  buttons->addStretch(1);
  left->addLayout(buttons);
  // On a line of its own: the three side by side would widen the column on a small screen.
  auto* editLine = new QHBoxLayout;
  editLine->addWidget(edit);
  editLine->addStretch(1);
  left->addLayout(editLine);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  QVBoxLayout* output =
      AddGroup(right, u"pnlStp5_Outp"_s, u"View, Print or E-mail Energy Savings Estimation Report"_s);
  QLabel* explanation = MakeLabel(this,
                                  u"Choose the sections of the report on the left, then preview, print, "
                                  u"export or e-mail the report."_s,
                                  u"lblStp5_Outp"_s);
  explanation->setWordWrap(true);
  output->addWidget(explanation);
  auto* links = new QWidget(this);
  links->setObjectName(u"pnlStp5_RprtLink"_s);
  // Constructing the layout with links as parent installs it there; BuildReportLinks relies on
  // links->layout() being this QVBoxLayout.
  new QVBoxLayout(links);
  BuildReportLinks(links);
  output->addWidget(links);
  right->addStretch(1);
  columns->addLayout(right, 1);

  // clicked fires only on user action, which is why LoadSections calls UpdateSectionControls
  // itself after setting the buttons.
  connect(m_rdoSummaryPage, &QRadioButton::clicked, this, [this] { UpdateSectionControls(); });
  connect(m_rdoFullReport, &QRadioButton::clicked, this, [this] { UpdateSectionControls(); });
  // Each box passes itself, so CheckSections knows which one the user just changed.
  connect(m_chkSystemData, &QCheckBox::clicked, this, [this] { CheckSections(m_chkSystemData); });
  connect(m_chkChartPages, &QCheckBox::clicked, this, [this] { CheckSections(m_chkChartPages); });
  // Signal-to-signal connections: the page only announces the request.
  connect(save, &QPushButton::clicked, this, &TReportStep::saveRequested);
  connect(saveAs, &QPushButton::clicked, this, &TReportStep::saveAsRequested);
  connect(edit, &QPushButton::clicked, this, &TReportStep::editReportRequested);
}

// Lays out preview, print, export with its format list, then e-mail. The wait labels are named
// WaitLabel01, WaitLabel02 and WaitLabel04; export has none. Each link re-emits the page's
// matching request signal.
void TReportStep::BuildReportLinks(QWidget* links) {
  TLinkLabel* preview = AddReportWay(
      links, u"Image3"_s, u"View Energy Savings Estimation Report"_s,
      u"This option will show a preview of the final Energy Savings Estimation Report."_s, u"WaitLabel01"_s);
  TLinkLabel* print = AddReportWay(
      links, u"Image6"_s, u"Print Energy Savings Estimation Report"_s,
      u"This option will directly print the final Energy Savings Estimation Report."_s, u"WaitLabel02"_s);
  TLinkLabel* exportLink = AddReportWay(
      links, u"ExportButton"_s, u"Export Energy Savings Estimation Report"_s,
      u"This option will export the final Energy Savings Estimation Report in the selected format."_s, {});
  // The combo's index is what ExportFormat returns, so the order of ExportSelectionItems decides
  // what each index means.
  m_cboExportFormat = new QComboBox(links);
  m_cboExportFormat->setObjectName(u"ExportSelection"_s);
  m_cboExportFormat->setToolTip(u"Select export format"_s);
  m_cboExportFormat->addItems(ExportSelectionItems());
  links->layout()->addWidget(m_cboExportFormat);
  TLinkLabel* email = AddReportWay(
      links, u"EmailButton"_s, u"E-mail Energy Savings Estimation Report"_s,
      u"This option will Email the final Energy Savings Estimation Report as an attachment (PDF)."_s,
      u"WaitLabel04"_s);
  connect(preview, &TLinkLabel::clicked, this, &TReportStep::previewRequested);
  connect(print, &TLinkLabel::clicked, this, &TReportStep::printRequested);
  connect(exportLink, &TLinkLabel::clicked, this, &TReportStep::exportRequested);
  connect(email, &TLinkLabel::clicked, this, &TReportStep::emailRequested);
}

int TReportStep::ExportFormat() const {
  return m_cboExportFormat->currentIndex();
}

// Boxes are disabled, not cleared: for a summary-only report their checked states are kept and
// still reported by Sections.
void TReportStep::UpdateSectionControls() {
  const bool full = m_rdoFullReport->isChecked();
  m_chkSystemData->setEnabled(full);
  m_chkChartPages->setEnabled(full);
  for (QCheckBox* box : m_chkShowReportChart) box->setEnabled(full);
  m_chkLifeCycle->setEnabled(full);
  m_chkSummaryFirst->setEnabled(full);
}

// Checking either box returns at once. If neither is checked after a click, the box other than the
// clicked one is re-checked and a message shown: unchecking System Data while Chart Page(s) is off
// turns Chart Page(s) back on.
void TReportStep::CheckSections(QCheckBox* clicked) {
  if (m_chkSystemData->isChecked() || m_chkChartPages->isChecked()) return;
  (clicked == m_chkSystemData ? m_chkChartPages : m_chkSystemData)->setChecked(true);
  Dialogs().ShowMessage(u"At least one report section has to be selected."_s, TMsgKind::Information, mbOK);
}

// Charts are indexed 1 to 7: box i goes to Charts[i + 1], so G1 fills Charts[1]; Charts[0] is not
// set here.
TEnergyReportSections TReportStep::Sections() const {
  TEnergyReportSections sections;
  sections.SummaryOnly = m_rdoSummaryPage->isChecked();
  sections.SystemData = m_chkSystemData->isChecked();
  sections.ChartPages = m_chkChartPages->isChecked();
  sections.LifeCyclePages = m_chkLifeCycle->isChecked();
  sections.SummaryFirst = m_chkSummaryFirst->isChecked();
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i)
    sections.Charts[i + 1] = m_chkShowReportChart[i]->isChecked();
  return sections;
}

// G2 is skipped, so it stays unchecked whatever is stored. A missing key defaults to checked,
// except for the efficiency choice.
void TReportStep::LoadSections(const TSettingsStore& store) {
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i) {
    if (i == 1) continue;  // the duty-cycle chart is not offered
    const bool byDefault = int(i) + 1 != EfficiencyChartChoice;
    m_chkShowReportChart[i]->setChecked(store.ReadBoolean(ReportSection, u"G%1"_s.arg(i + 1), byDefault));
  }
  // The summary layout is chosen only when PR1 is true and PR2 is false. Every other pair,
  // including both true or both missing, gives the full report.
  const bool summary = store.ReadBoolean(ReportSection, u"PR1"_s, false);
  const bool full = store.ReadBoolean(ReportSection, u"PR2"_s, true);
  (summary && !full ? m_rdoSummaryPage : m_rdoFullReport)->setChecked(true);
  m_chkSystemData->setChecked(store.ReadBoolean(ReportSection, u"PR2B"_s, true));
  m_chkChartPages->setChecked(store.ReadBoolean(ReportSection, u"PR2C"_s, true));
  m_chkSummaryFirst->setChecked(
      store.ReadBoolean(ReportSection, u"PR2S"_s, TEnergyReportSections{}.SummaryFirst));
  // Setting a radio button with setChecked emits no clicked, so enabling is brought in line here.
  UpdateSectionControls();
}

// All seven chart values are written, hidden G2 included, and both layout keys are written, so a
// later load sees exactly one of PR1 and PR2 true.
void TReportStep::StoreSections(TSettingsStore& store) const {
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i)
    store.WriteBoolean(ReportSection, u"G%1"_s.arg(i + 1), m_chkShowReportChart[i]->isChecked());
  store.WriteBoolean(ReportSection, u"PR1"_s, m_rdoSummaryPage->isChecked());
  store.WriteBoolean(ReportSection, u"PR2"_s, m_rdoFullReport->isChecked());
  store.WriteBoolean(ReportSection, u"PR2B"_s, m_chkSystemData->isChecked());
  store.WriteBoolean(ReportSection, u"PR2C"_s, m_chkChartPages->isChecked());
  store.WriteBoolean(ReportSection, u"PR2S"_s, m_chkSummaryFirst->isChecked());
}
