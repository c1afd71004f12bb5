/*
 * Builds the estimation step from three panels: a system selector, an overview of the selected
 * system, and a year-by-year payback calculation. Result labels are created here with object names
 * only; apart from the incomplete-systems line and the project name, nothing here writes their
 * values. Button clicks and the system choice are passed on as signals, and the chart buttons
 * carry a tab index. At the end each panel is registered with m_vmView under the view modes it
 * belongs to. The overview and the selector are registered under the multi-system view, and the
 * project totals only there.
 */
#include "ui/wizard/EstimationStep.h"

#include "ui/common/FormParts.h"
#include "ui/wizard/LifeCyclePanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A table of result labels: a caption column and one column per given label name (an
// empty name leaves its cell empty).
struct TResultRow {
  // The caption points to a UTF-16 literal, which lives for the whole program.
  const char16_t* Caption;
  // There is one entry per value column. An empty literal leaves its cell blank but still moves to
  // the next column.
  std::initializer_list<const char16_t*> Labels;
};

// Header labels fill row 0 starting at column 1, and each entry takes the next row with its
// caption in column 0. Each call makes its own grid, so column widths do not line up across
// tables. The grid is returned so callers can reach cells by position.
QGridLayout* AddResultTable(QVBoxLayout* stack, QWidget* parent, std::initializer_list<QString> headers,
                            std::initializer_list<TResultRow> rows, const QString& headerName = {}) {
  auto* holder = new QWidget(parent);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(4);
  int column = 1;
  for (const QString& header : headers) {
    QLabel* label =
        MakeLabel(holder, header, headerName.isEmpty() ? QString() : headerName + QString::number(column));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grid->addWidget(label, 0, column++);
  }
  int row = 1;
  for (const TResultRow& entry : rows) {
    grid->addWidget(MakeLabel(holder, QString::fromUtf16(entry.Caption)), row, 0);
    column = 1;
    for (const char16_t* name : entry.Labels) {
      // Checking the first character detects the empty literal without building a QString.
      if (name[0] != u'\0') grid->addWidget(MakeValueLabel(holder, QString::fromUtf16(name)), row, column);
      ++column;
    }
    ++row;
  }
  // Only the caption column stretches, which pushes the value columns to the right edge.
  grid->setColumnStretch(0, 1);
  stack->addWidget(holder);
  return grid;
}

}  // namespace

TEstimationStep::TEstimationStep(QWidget* parent) : QWidget(parent) {
  setObjectName(u"TabSheet4"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  // The multi-system selector.
  m_pnlSelector = new QWidget(this);
  m_pnlSelector->setObjectName(u"pnlStp4_Over_DefnSyst"_s);
  auto* selector = new QHBoxLayout(m_pnlSelector);
  selector->setContentsMargins(0, 0, 0, 0);
  selector->addWidget(MakeLabel(m_pnlSelector, u"System:"_s));
  m_cboDefinedSystems = new QComboBox(m_pnlSelector);
  m_cboDefinedSystems->setObjectName(u"cboDefinedSystems"_s);
  m_cboDefinedSystems->setToolTip(u"Select individual system"_s);
  m_cboDefinedSystems->setMinimumWidth(260);
  selector->addWidget(m_cboDefinedSystems);
  QPushButton* editSystem = MakeButton(m_pnlSelector, u"&Edit/View System"_s, u"BitBtn13"_s);
  QPushButton* systemCalc = MakeButton(m_pnlSelector, u"&System Calculation"_s, u"BitBtn12"_s);
  QPushButton* projectGraph = MakeButton(m_pnlSelector, u"Payback Graph &Total Project"_s, u"BitBtn14"_s);
  selector->addWidget(editSystem);
  selector->addWidget(systemCalc);
  selector->addWidget(projectGraph);
  // Unlike the other selector buttons, Fleet carries a tooltip and is connected right away.
  QPushButton* fleet = MakeButton(m_pnlSelector, u"&Fleet"_s, u"bibStp4_Over_Flet"_s,
                                  u"Every system in a table, with a Pareto chart of the savings"_s);
  selector->addWidget(fleet);
  connect(fleet, &QPushButton::clicked, this, &TEstimationStep::fleetRequested);
  selector->addStretch(1);
  layout->addWidget(m_pnlSelector);

  // The overview of the selected system.
  m_pnlOverview = new QWidget(this);
  m_pnlOverview->setObjectName(u"pnlStp4_Over"_s);
  auto* overview = new QVBoxLayout(m_pnlOverview);
  overview->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QHBoxLayout;
  // The heading label starts empty and is drawn bold at two points above the default size. The
  // same font is reused below for the system identifier.
  QLabel* title = MakeLabel(m_pnlOverview, {}, u"lblStp4_Over_Head"_s);
  QFont bold = title->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  title->setFont(bold);
  heading->addWidget(title);
  heading->addStretch(1);
  m_lblProjectName = MakeLabel(m_pnlOverview, {}, u"lblStp4_Over_ProjName"_s);
  heading->addWidget(m_lblProjectName);
  overview->addLayout(heading);
  auto* ident = new QHBoxLayout;
  ident->addWidget(MakeLabel(m_pnlOverview, u"System:"_s));
  QLabel* systemId = MakeLabel(m_pnlOverview, u"N/A"_s, u"SystemIdLabel"_s);
  systemId->setFont(bold);
  ident->addWidget(systemId);
  // These identification labels are created and named but hidden, so they take no space in the
  // layout.
  QLabel* systemType = MakeLabel(m_pnlOverview, u"N/A"_s, u"SystemType"_s);
  systemType->hide();
  ident->addWidget(systemType);
  QLabel* flowCaption = MakeLabel(m_pnlOverview, u"Flow Control:"_s, u"FlowControlLabel"_s);
  flowCaption->hide();
  ident->addWidget(flowCaption);
  for (const char16_t* name : {u"FlowControlLabel2", u"FlowType"}) {
    QLabel* hidden = MakeLabel(m_pnlOverview, u"N/A"_s, QString::fromUtf16(name));
    hidden->hide();
    ident->addWidget(hidden);
  }
  ident->addStretch(1);
  overview->addLayout(ident);

  QVBoxLayout* energy = AddGroup(overview, u"grpStp4_Over_Enrg"_s, u"Annual Energy and CO2 Emissions"_s);
  // This gives four rows of old, new and saved values, with named column headers.
  AddResultTable(
      energy, m_pnlOverview, {u"Old Motor:"_s, u"New Motor:"_s, u"Savings:"_s},
      {{u"Energy usage per system:", {u"Present_Kw", u"Kw_System", u"Kw_Saved"}},
       {u"Energy usage, all identical systems:", {u"Tot_Present_Kw", u"Tot_Kw_System", u"Tot_Kw_Saved"}},
       {u"CO2 emissions per system:", {u"Present_Co2", u"Co2_System", u"Co2_Saved"}},
       {u"CO2 emissions, all identical systems:", {u"Tot_Present_Co2", u"Tot_Co2_System", u"Tot_Co2_Saved"}}},
      u"lblStp4_Over_EnrgColm"_s);
  QVBoxLayout* money = AddGroup(overview, u"grpStp4_Over_Cost"_s, u"Savings and Payback"_s);
  // The grid is kept so that the demand row can be reached by position below.
  QGridLayout* savings =
      AddResultTable(money, m_pnlOverview, {u"Per System"_s, u"All Systems"_s},
                     {{u"Operating hours per year:", {u"Opr_Hours", u"Tot_Opr_Hours"}},
                      {u"Energy cost savings per year:", {u"Energy_Saved", u"Tot_Energy_Saved"}},
                      {u"Demand charge savings per year:", {u"Demand_Saved", u"Tot_Demand_Saved"}},
                      {u"Total savings per year:", {u"Tot_Single", u"Tot_Multi"}},
                      {u"Simple payback:", {u"PaybackLabel02", u""}}});
  // Demand charges are not offered in this edition: their row stays hidden.
  for (int column = 0; column < 3; ++column) {
    // Row 3 counts the header as row 0, so it is "Demand charge savings per year:". Columns 0 to 2
    // are its caption and both values. itemAtPosition returns null for an empty cell, hence the
    // check.
    if (QLayoutItem* item = savings->itemAtPosition(3, column)) item->widget()->hide();
  }

  // The totals are a separate panel inside the overview, so they can be registered under the
  // multi-system view alone.
  m_pnlProjectTotals = new QWidget(m_pnlOverview);
  m_pnlProjectTotals->setObjectName(u"pnlStp4_Over_ProjTotl"_s);
  auto* totalsLayout = new QVBoxLayout(m_pnlProjectTotals);
  totalsLayout->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* totals = AddGroup(totalsLayout, u"grpStp4_Over_ProjTotl"_s, u"Project Totals"_s);
  AddResultTable(totals, m_pnlProjectTotals, {u"Old Motor:"_s, u"New Motor:"_s, u"Savings:"_s},
                 {{u"Energy usage per year:", {u"Tot_Present_Kw3", u"Tot_Kw_System3", u"Tot_Kw_Saved3"}},
                  {u"CO2 emissions per year:", {u"Tot_Present_Co23", u"Tot_Co2_System3", u"Tot_Co2_Saved3"}}},
                 u"lblStp4_Over_ProjColm"_s);
  // This is a one-column table. Without a headerName its "Project" header stays unnamed.
  AddResultTable(totals, m_pnlProjectTotals, {u"Project"_s},
                 {{u"Total savings per year:", {u"Tot_Multi3"}},
                  {u"Energy cost savings, year 1:", {u"Tot_Energy_Saved3"}},
                  {u"Equipment cost:", {u"Tot_Equipment_Cost3"}},
                  {u"Installation cost:", {u"Tot_Install_Cost3"}},
                  {u"Utility rebates, 5 years:", {u"Tot_Util_Rebate3"}},
                  {u"Expenses, 5 years:", {u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"}},
                  {u"Simple payback, project:", {u"PaybackLabel023"}}});
  // Systems saved before all their values were entered add nothing to the totals: said here.
  m_lblIncompleteSystems = MakeValueLabel(m_pnlProjectTotals, u"lblStp4_Over_ProjTotl_Incomplete"_s);
  // The label stays hidden until ShowIncompleteSystemsLine receives non-empty text.
  m_lblIncompleteSystems->hide();
  totals->addWidget(m_lblIncompleteSystems);
  auto* projectDemand = new QWidget(m_pnlProjectTotals);
  // The project demand values are hidden for the same reason as the demand row above.
  projectDemand->hide();
  auto* demandLine = new QHBoxLayout(projectDemand);
  demandLine->addWidget(
      MakeValueLabel(projectDemand, u"lblStp4_Over_ProjCostAndRebt_SavdUtilDmndChrgTotl_Valu"_s));
  demandLine->addWidget(MakeValueLabel(projectDemand, u"Tot_Demand_Saved3"_s));
  totalsLayout->addWidget(projectDemand);
  overview->addWidget(m_pnlProjectTotals);

  auto* notes = new QVBoxLayout;
  for (const char16_t* name : {u"Co2LabelMain", u"WeightLabelMain", u"CmLabel"}) {
    QLabel* note = MakeLabel(m_pnlOverview, u"N/A"_s, QString::fromUtf16(name));
    // The note labels wrap, so long texts grow in height instead of widening the panel.
    note->setWordWrap(true);
    notes->addWidget(note);
  }
  overview->addLayout(notes);
  overview->addStretch(1);

  auto* charts = new QHBoxLayout;
  struct TChartButton {
    const char16_t* Caption;
    const char16_t* Name;
    // A negative tab hides the button; otherwise the value is emitted by chartRequested.
    int Tab;
  };
  for (const TChartButton& chart : {TChartButton{u"&Duty Cycle", u"bibStp4_Over_DutyCycl", -1},
                                    TChartButton{u"&Payback", u"bibStp4_Over_Payb", 0},
                                    TChartButton{u"Power &Required", u"bibStp4_Over_PowrRequ", 1},
                                    TChartButton{u"Energy &Usage", u"bibStp4_Over_EnrgUsge", 2},
                                    TChartButton{u"Energy Sa&vings", u"bibStp4_Over_EnrgSvng", 3},
                                    TChartButton{u"C&O2 Emissions", u"bibStp4_Over_Co2Emis", 4}}) {
    QPushButton* button =
        MakeButton(m_pnlOverview, QString::fromUtf16(chart.Caption), QString::fromUtf16(chart.Name));
    charts->addWidget(button);
    if (chart.Tab < 0) {
      button->hide();
    } else {
      // The tab is captured by value, so each button emits its own index, 0 to 4.
      connect(button, &QPushButton::clicked, this, [this, tab = chart.Tab] { emit chartRequested(tab); });
    }
  }
  charts->addStretch(1);
  QPushButton* cfp =
      MakeButton(m_pnlOverview, u"CO2"_s, u"CfpButton"_s, u"View/Edit Carbon Footprint Settings"_s);
  charts->addWidget(cfp);
  overview->addLayout(charts);
  m_LifeCyclePanel = new TLifeCyclePanel(m_pnlOverview);
  overview->addWidget(m_LifeCyclePanel);
  layout->addWidget(m_pnlOverview, 1);

  // The system calculation: the payback analysis year by year.
  m_pnlSystemCalculation = new QWidget(this);
  m_pnlSystemCalculation->setObjectName(u"pnlStp4_SystCalc"_s);
  auto* calc = new QVBoxLayout(m_pnlSystemCalculation);
  calc->setContentsMargins(0, 0, 0, 0);
  QVBoxLayout* analysis = AddGroup(calc, u"grpStp4_SystCalc_PaybAnly"_s, u"Payback Analysis"_s);
  // Six columns: years 1 to 5 and the five-year total.
  const std::initializer_list<QString> years{u"Year 1"_s, u"Year 2"_s, u"Year 3"_s,
                                             u"Year 4"_s, u"Year 5"_s, u"5 Years"_s};
  // Costs fill only Year 1 and the total, with empty names for years 2 to 4. "Expenses per system"
  // lists a single name, so only its Year 1 cell gets a label.
  AddResultTable(
      analysis, m_pnlSystemCalculation, years,
      {{u"Equipment cost:", {u"Tot_Equipment_Cost", u"", u"", u"", u"", u"Tot_Equipment_Cost_5Years"}},
       {u"Installation cost:", {u"Tot_Install_Cost", u"", u"", u"", u"", u"Tot_Install_Cost_5Years"}},
       {u"Expenses (all systems):",
        {u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1", u"", u"", u"", u"",
         u"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"}},
       {u"Expenses per system:", {u"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"}},
       {u"Energy cost savings:",
        {u"Tot_Energy_Saved_Year1", u"Tot_Energy_Saved_Year2", u"Tot_Energy_Saved_Year3",
         u"Tot_Energy_Saved_Year4", u"Tot_Energy_Saved_Year5", u"Tot_Energy_Saved_After_5Years"}}});
  auto* rebatePanel = new QWidget(m_pnlSystemCalculation);
  rebatePanel->setObjectName(u"pnlStp4_SystCalc_UtilRebt"_s);
  auto* rebateLayout = new QVBoxLayout(rebatePanel);
  rebateLayout->setContentsMargins(0, 0, 0, 0);
  // With no headers, row 0 of this grid stays empty and the rebate row starts at row 1.
  AddResultTable(rebateLayout, rebatePanel, {},
                 {{u"Utility rebate:",
                   {u"Tot_Util_Rebate", u"Tot_Util_Rebate_Year2", u"Tot_Util_Rebate_Year3",
                    u"Tot_Util_Rebate_Year4", u"Tot_Util_Rebate_Year5", u"Tot_Util_Rebate_5Years"}}});
  analysis->addWidget(rebatePanel);
  auto* demandPanel = new QWidget(m_pnlSystemCalculation);
  demandPanel->setObjectName(u"pnlStp4_SystCalc_SavdUtilDmndChrg"_s);
  auto* demandLayout = new QVBoxLayout(demandPanel);
  demandLayout->setContentsMargins(0, 0, 0, 0);
  AddResultTable(demandLayout, demandPanel, {},
                 {{u"Demand charge savings:",
                   {u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer1",
                    u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer2",
                    u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer3",
                    u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer4",
                    u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer5",
                    u"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"}}});
  // The demand charge row is built but hidden, as in the overview.
  demandPanel->hide();
  analysis->addWidget(demandPanel);
  AddResultTable(analysis, m_pnlSystemCalculation, {},
                 {{u"Net cash flow:",
                   {u"Net_Cash_Flow_Year1", u"Net_Cash_Flow_Year2", u"Net_Cash_Flow_Year3",
                    u"Net_Cash_Flow_Year4", u"Net_Cash_Flow_Year5", u"Net_Cash_Flow_Total_5Year"}}});
  // The payback chart's caption is written here too but stays hidden: the chart is not shown here.
  QLabel* mode = MakeLabel(m_pnlSystemCalculation, u"N/A"_s, u"CmLabel2"_s);
  mode->hide();
  calc->addWidget(mode);
  calc->addStretch(1);
  layout->addWidget(m_pnlSystemCalculation, 1);

  // currentIndexChanged also fires when the program fills or changes the list, not only when a
  // person picks a system.
  connect(m_cboDefinedSystems, &QComboBox::currentIndexChanged, this, &TEstimationStep::definedSystemChosen);
  connect(editSystem, &QPushButton::clicked, this, &TEstimationStep::editSystemRequested);
  connect(systemCalc, &QPushButton::clicked, this, &TEstimationStep::systemCalculationRequested);
  connect(projectGraph, &QPushButton::clicked, this, &TEstimationStep::projectGraphRequested);
  connect(cfp, &QPushButton::clicked, this, &TEstimationStep::carbonFootprintRequested);

  // The overview panel is registered under both overview modes, while the selector and the totals
  // are registered only under the multi-system one.
  m_vmView.AddMember(s4MultiOverview, m_pnlOverview);
  m_vmView.AddMember(s4MultiOverview, m_pnlSelector);
  m_vmView.AddMember(s4MultiOverview, m_pnlProjectTotals);
  m_vmView.AddMember(s4SingleOverview, m_pnlOverview);
  m_vmView.AddMember(s4SystemCalculation, m_pnlSystemCalculation);
}

void TEstimationStep::ShowIncompleteSystemsLine(const QString& line) {
  m_lblIncompleteSystems->setText(line);
  // Empty text hides the line, so clearing it also removes its space from the layout.
  m_lblIncompleteSystems->setVisible(!line.isEmpty());
}

void TEstimationStep::ShowProjectName(const QString& name) {
  m_lblProjectName->setText(name);
}
