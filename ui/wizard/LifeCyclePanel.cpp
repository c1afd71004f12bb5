/*
 * Builds Step 4's life-cycle group: a grid of caption, system and project value labels beside a
 * chart with a System/Project selector. ShowSystem only records the system, whether the project
 * has several systems and the currency, and marks the panel stale. The panel refreshes at once if
 * visible, otherwise at its next showEvent. Refresh clears every label, computes the system's and
 * the project's life-cycle from the project inputs, fills the rows and draws the chosen cumulative
 * discounted cash flow. Each change of the chart selector runs Refresh again.
 */
#include "ui/wizard/LifeCyclePanel.h"

#include "ui/common/FormParts.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectLifeCycleInputs.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemLifeCycle.h"
#include "report/results/LifeCycleChart.h"
#include "report/results/LifeCycleTexts.h"

#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Eight figure rows, three verdict rows, one row of counts per verdict.
constexpr int FigureRows = 8;
constexpr int VerdictRows = 3;
// Twelve grid rows sit below the header row 0. The last of them holds the counts per verdict.
constexpr int RowCount = FigureRows + VerdictRows + 1;

QLabel* BoldLabel(QWidget* parent, const QString& text, const QString& name) {
  QLabel* label = MakeLabel(parent, text, name);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

TLifeCyclePanel::TLifeCyclePanel(QWidget* parent) : QGroupBox(u"Life-cycle economics"_s, parent) {
  setObjectName(u"grpStp4_LifeCycl"_s);
  auto* columns = new QHBoxLayout(this);
  auto* table = new QWidget(this);
  auto* grid = new QGridLayout(table);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(4);
  grid->addWidget(BoldLabel(table, u"System"_s, u"lblStp4_LifeCycl_SystHead"_s), 0, 1);
  m_lblProjectHeader = BoldLabel(table, u"Project"_s, u"lblStp4_LifeCycl_ProjHead"_s);
  grid->addWidget(m_lblProjectHeader, 0, 2);
  // Grid rows run 1 to RowCount while list indexes run from 0. The counts row is therefore list
  // index RowCount - 1 in Refresh.
  for (int row = 1; row <= RowCount; ++row) {
    QLabel* caption = MakeLabel(table, {}, u"lblStp4_LifeCycl_Capt%1"_s.arg(row));
    QLabel* system = MakeValueLabel(table, u"lblStp4_LifeCycl_Syst%1"_s.arg(row));
    QLabel* project = MakeValueLabel(table, u"lblStp4_LifeCycl_Proj%1"_s.arg(row));
    grid->addWidget(caption, row, 0);
    if (row < RowCount) {
      grid->addWidget(system, row, 1);
      grid->addWidget(project, row, 2);
    } else {
      // The counts per verdict take both value columns.
      system->hide();
      project->setWordWrap(true);
      grid->addWidget(project, row, 1, 1, 2);
    }
    m_lstCaptions << caption;
    m_lstSystemValues << system;
    m_lstProjectValues << project;
  }
  grid->setColumnStretch(0, 1);
  columns->addWidget(table, 1);

  auto* chartColumn = new QVBoxLayout;
  m_cboChart = new QComboBox(this);
  m_cboChart->setObjectName(u"cboStp4_LifeCycl_Chrt"_s);
  m_cboChart->addItems({u"System"_s, u"Project"_s});
  chartColumn->addWidget(m_cboChart, 0, Qt::AlignRight);
  // Chart() casts the view's chart back to TLifeCycleChart, so the view must keep this chart type.
  m_ChartView = new QChartView(new TLifeCycleChart(u"LifeCycleChart"_s), this);
  m_ChartView->setObjectName(u"chvStp4_LifeCycl"_s);
  m_ChartView->setRenderHint(QPainter::Antialiasing);
  m_ChartView->setMinimumSize(440, 260);
  chartColumn->addWidget(m_ChartView, 1);
  columns->addLayout(chartColumn, 1);
  connect(m_cboChart, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
}

TLifeCycleChart& TLifeCyclePanel::Chart() const {
  return static_cast<TLifeCycleChart&>(*m_ChartView->chart());
}

void TLifeCyclePanel::ShowSystem(int systemIndex, bool multiSystem, const QString& currency) {
  m_intSystem = systemIndex;
  m_blnMultiSystem = multiSystem;
  m_strCurrency = currency;
  m_blnStale = true;
  // While the panel is hidden, the refresh waits for showEvent. Several calls made while hidden
  // therefore cost one refresh.
  if (isVisible()) Refresh();
}

void TLifeCyclePanel::showEvent(QShowEvent* event) {
  QGroupBox::showEvent(event);
  if (m_blnStale) Refresh();
}

void TLifeCyclePanel::Refresh() {
  // The stale flag is cleared first, so any exit, including the early return, counts as refreshed.
  m_blnStale = false;
  const TProjectAnalysis* project = ProjectAnalysis();
  const TSystemAnalysis* system = project ? project->SystemAnalysis(m_intSystem) : nullptr;
  for (QList<QLabel*>* labels : {&m_lstCaptions, &m_lstSystemValues, &m_lstProjectValues})
    for (QLabel* label : *labels) label->clear();
  // A single-system project hides the project header, the chart selector and the whole project
  // column.
  m_lblProjectHeader->setVisible(m_blnMultiSystem);
  m_cboChart->setVisible(m_blnMultiSystem);
  for (QLabel* label : m_lstProjectValues) label->setVisible(m_blnMultiSystem);
  // With no project or no such system, every label stays empty and the chart is not redrawn.
  if (system == nullptr) return;

  const TLifeCycleInputs& inputs = ProjectLifeCycleInputs();
  const TSystemLifeCycle own = SystemLifeCycle(*system, inputs);
  const TProjectLifeCycle whole = ProjectLifeCycle(*project, inputs);
  // System rows are the figure rows followed by the verdict rows. The project has only figure
  // rows, so the verdict rows leave the project column empty.
  const QList<TLifeCycleTextRow> systemRows =
      LifeCycleFigureRows(own.figures, inputs, m_strCurrency) + LifeCycleVerdictRows(own.verdict);
  const QList<TLifeCycleTextRow> projectRows = LifeCycleFigureRows(whole.figures, inputs, m_strCurrency);
  // Rows beyond the number of labels are dropped, as are project values beyond the project's rows.
  for (int row = 0; row < systemRows.size() && row < m_lstCaptions.size(); ++row) {
    m_lstCaptions[row]->setText(systemRows[row].Caption);
    m_lstSystemValues[row]->setText(systemRows[row].Value);
    if (row < projectRows.size()) m_lstProjectValues[row]->setText(projectRows[row].Value);
  }
  // The first two rows are the project's inputs: the same in both columns.
  for (int row = 0; row < 2; ++row) m_lstProjectValues[row]->clear();
  // An incomplete system has no figures.
  if (system->IsIncomplete())
    for (int row = 2; row < systemRows.size() && row < m_lstSystemValues.size(); ++row)
      m_lstSystemValues[row]->setText(IncompleteMark());
  // The counts row is filled only in a multi-system project. Otherwise it stays cleared, and its
  // project label is hidden in any case.
  if (m_blnMultiSystem) {
    m_lstCaptions[RowCount - 1]->setText(u"Systems per verdict:"_s);
    m_lstProjectValues[RowCount - 1]->setText(LifeCycleVerdictCountsText(whole));
  }
  // The project chart is drawn only in a multi-system project with the selector on its second
  // item, Project. A single-system project always charts the system.
  const bool projectChart = m_blnMultiSystem && m_cboChart->currentIndex() == 1;
  FillLifeCycleChart(Chart(), projectChart ? whole.figures : own.figures, m_strCurrency,
                     projectChart ? u"Cumulative discounted cash flow, project"_s
                                  : u"Cumulative discounted cash flow, system"_s);
}
