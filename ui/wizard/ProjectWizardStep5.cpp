// Step 5, the final report: the section selection with its rules and its stored values,
// and the buttons that save the project and edit the report layout.
#include "ui/wizard/ProjectWizard.h"

#include "ui/wizard/FormParts.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "report/energy/EnergyReportWizard.h"
#include "seam/DialogSeam.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString ReportSection = u"PRG"_s;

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

}  // namespace

void TProjectWizard::BuildStep5() {
  auto* page = new QWidget;
  page->setObjectName(u"TabSheet5"_s);
  auto* columns = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 1);
  QVBoxLayout* layoutGroup = AddGroup(left, u"pnlStp5_RprtLayt"_s, u"Report Layout"_s);
  Page_R1 = new QRadioButton(u"Energy Savings Estimation Page"_s, page);
  Page_R1->setObjectName(u"Page_R1"_s);
  Page_R2 = new QRadioButton(u"Full Energy Savings Estimation Report"_s, page);
  Page_R2->setObjectName(u"Page_R2"_s);
  Page_R2->setChecked(true);
  layoutGroup->addWidget(Page_R1);
  layoutGroup->addWidget(Page_R2);
  auto* sections = new QWidget(page);
  auto* sectionStack = new QVBoxLayout(sections);
  sectionStack->setContentsMargins(24, 0, 0, 0);
  Page_R2b = new QCheckBox(u"System Data"_s, sections);
  Page_R2b->setObjectName(u"Page_R2b"_s);
  Page_R2c = new QCheckBox(u"Chart Page(s)"_s, sections);
  Page_R2c->setObjectName(u"Page_R2c"_s);
  sectionStack->addWidget(Page_R2b);
  sectionStack->addWidget(Page_R2c);
  auto* charts = new QWidget(sections);
  auto* chartStack = new QVBoxLayout(charts);
  chartStack->setContentsMargins(24, 0, 0, 0);
  for (std::size_t i = 0; i < ChartChoices.size(); ++i) {
    auto* box = new QCheckBox(QString::fromUtf16(ChartChoices[i].Caption), charts);
    box->setObjectName(u"G%1"_s.arg(i + 1));
    box->setChecked(int(i) + 1 != EfficiencyChartChoice);
    chartStack->addWidget(box);
    m_chkShowReportChart[i] = box;
  }
  m_chkShowReportChart[1]->setChecked(false);
  m_chkShowReportChart[1]->hide();
  sectionStack->addWidget(charts);
  // Optional additions, off unless chosen, so the report is the usual one by default.
  auto* lifeCycle = new QCheckBox(u"Life-cycle economics"_s, sections);
  lifeCycle->setObjectName(u"chkStp5_LifeCycl"_s);
  auto* summaryFirst = new QCheckBox(u"Summary page first"_s, sections);
  summaryFirst->setObjectName(u"chkStp5_SummFrst"_s);
  sectionStack->addWidget(lifeCycle);
  sectionStack->addWidget(summaryFirst);
  layoutGroup->addWidget(sections);

  auto* buttons = new QHBoxLayout;
  QPushButton* save = MakeButton(page, u"Save"_s, u"BitBtn15"_s);
  QPushButton* saveAs = MakeButton(page, u"Save as..."_s, u"SaveButton"_s);
  QPushButton* edit = MakeButton(page, u"&Edit Report"_s, u"EditReportButton"_s);
  buttons->addWidget(save);
  buttons->addWidget(saveAs);
  buttons->addWidget(edit);
  buttons->addStretch(1);
  left->addLayout(buttons);
  left->addStretch(1);

  auto* right = new QVBoxLayout;
  QVBoxLayout* output =
      AddGroup(right, u"pnlStp5_Outp"_s, u"View, Print or E-mail Energy Savings Estimation Report"_s);
  QLabel* explanation = MakeLabel(page,
                                  u"Choose the sections of the report on the left, then preview, print, "
                                  u"export or e-mail the report."_s,
                                  u"lblStp5_Outp"_s);
  explanation->setWordWrap(true);
  output->addWidget(explanation);
  // The output links of the report are added here by the report output.
  auto* links = new QWidget(page);
  links->setObjectName(u"pnlStp5_RprtLink"_s);
  new QVBoxLayout(links);
  BuildReportLinks(links);
  output->addWidget(links);
  right->addStretch(1);
  columns->addLayout(right, 1);
  AddStepPage(page, u"Step 5. Final Report"_s);

  connect(Page_R1, &QRadioButton::clicked, this, [this] { UpdateReportSectionControls(); });
  connect(Page_R2, &QRadioButton::clicked, this, [this] { UpdateReportSectionControls(); });
  connect(Page_R2b, &QCheckBox::clicked, this, [this] { CheckReportSections(Page_R2b); });
  connect(Page_R2c, &QCheckBox::clicked, this, [this] { CheckReportSections(Page_R2c); });
  connect(save, &QPushButton::clicked, this, [this] { SaveProject(); });
  connect(saveAs, &QPushButton::clicked, this, [this] { SaveProjectAs(); });
  connect(edit, &QPushButton::clicked, this, [this] { ShowReportLayoutSetup(); });
}

void TProjectWizard::UpdateReportSectionControls() {
  const bool full = Page_R2->isChecked();
  Page_R2b->setEnabled(full);
  Page_R2c->setEnabled(full);
  for (QCheckBox* box : m_chkShowReportChart) box->setEnabled(full);
  for (const char16_t* name : {u"chkStp5_LifeCycl", u"chkStp5_SummFrst"})
    findChild<QCheckBox*>(QString::fromUtf16(name))->setEnabled(full);
}

void TProjectWizard::CheckReportSections(QCheckBox* clicked) {
  if (Page_R2b->isChecked() || Page_R2c->isChecked()) return;
  (clicked == Page_R2b ? Page_R2c : Page_R2b)->setChecked(true);
  Dialogs().ShowMessage(u"At least one report section has to be selected."_s, TMsgKind::Information, mbOK);
}

TEnergyReportSections TProjectWizard::ReportSections() const {
  TEnergyReportSections sections;
  sections.SummaryOnly = Page_R1->isChecked();
  sections.SystemData = Page_R2b->isChecked();
  sections.ChartPages = Page_R2c->isChecked();
  sections.LifeCyclePages = findChild<QCheckBox*>(u"chkStp5_LifeCycl"_s)->isChecked();
  sections.SummaryFirst = findChild<QCheckBox*>(u"chkStp5_SummFrst"_s)->isChecked();
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i)
    sections.Charts[i + 1] = m_chkShowReportChart[i]->isChecked();
  return sections;
}

void TProjectWizard::LoadReportSections() {
  TReg& store = ProgramSettings().Regist;
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i) {
    if (i == 1) continue;  // the duty-cycle chart is not offered
    const bool byDefault = int(i) + 1 != EfficiencyChartChoice;
    m_chkShowReportChart[i]->setChecked(store.ReadBoolean(ReportSection, u"G%1"_s.arg(i + 1), byDefault));
  }
  const bool summary = store.ReadBoolean(ReportSection, u"PR1"_s, false);
  const bool full = store.ReadBoolean(ReportSection, u"PR2"_s, true);
  (summary && !full ? Page_R1 : Page_R2)->setChecked(true);
  Page_R2b->setChecked(store.ReadBoolean(ReportSection, u"PR2B"_s, true));
  Page_R2c->setChecked(store.ReadBoolean(ReportSection, u"PR2C"_s, true));
  UpdateReportSectionControls();
  chkIntroScreen->setChecked(ProjectSession().Settings.IntroScreenShown);
}

void TProjectWizard::StoreReportSections() {
  TReg& store = ProgramSettings().Regist;
  store.BeginUpdate();
  for (std::size_t i = 0; i < m_chkShowReportChart.size(); ++i)
    store.WriteBoolean(ReportSection, u"G%1"_s.arg(i + 1), m_chkShowReportChart[i]->isChecked());
  store.WriteBoolean(ReportSection, u"PR1"_s, Page_R1->isChecked());
  store.WriteBoolean(ReportSection, u"PR2"_s, Page_R2->isChecked());
  store.WriteBoolean(ReportSection, u"PR2B"_s, Page_R2b->isChecked());
  store.WriteBoolean(ReportSection, u"PR2C"_s, Page_R2c->isChecked());
  ProjectSession().Settings.IntroScreenShown = chkIntroScreen->isChecked();
  store.WriteBoolean(u"PROGRAM"_s, u"L2"_s, ProjectSession().Settings.IntroScreenShown);
  store.EndUpdate();
}
