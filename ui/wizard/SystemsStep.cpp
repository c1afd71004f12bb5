#include "ui/wizard/SystemsStep.h"

#include "data/ProjectSession.h"
#include "report/results/ResultSlots.h"
#include "ui/common/FormParts.h"
#include "ui/editor/SystemEditor.h"
#include "ui/tree/SystemsTree.h"
#include "ui/tree/SystemsTreeWidget.h"
#include "ui/wizard/LifeCycleVerdictMarks.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// One caption and one value label per row; returns the caption.
QLabel* AddValueRow(QGridLayout* grid, int row, const QString& caption, const QString& valueName,
                    const QString& captionName = {}) {
  QWidget* parent = grid->parentWidget();
  QLabel* label = MakeLabel(parent, caption, captionName);
  QLabel* value = MakeValueLabel(parent, valueName);
  value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(label, row, 0);
  grid->addWidget(value, row, 1);
  return label;
}

}  // namespace

TSystemsStep::TSystemsStep(TSystemsTreeHost& host, QWidget* form, const TProjectWideControls& projectControls,
                           QWidget* parent)
    : QWidget(parent) {
  setObjectName(u"TabSheet3"_s);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  m_pnlEditor = new QWidget(this);
  m_pnlEditor->setObjectName(u"pnlStp3_EditSyst"_s);
  m_Editor = new TSystemEditor(form, m_pnlEditor, projectControls);
  layout->addWidget(m_pnlEditor, 1);

  m_pnlOverview = new QWidget(this);
  m_pnlOverview->setObjectName(u"pnlStp3_ProjMgmt"_s);
  auto* overview = new QVBoxLayout(m_pnlOverview);
  auto* heading = new QHBoxLayout;
  heading->addWidget(MakeLabel(m_pnlOverview, u"Project Overview"_s, u"lblStp3_ProjMgmt_Head"_s));
  heading->addStretch(1);
  heading->addWidget(MakeLabel(m_pnlOverview, u"Number of systems currently defined in this project:"_s));
  m_lblSystemCounter = MakeLabel(m_pnlOverview, u"0"_s, u"lblStp3_ProjMgmt_NumbOfSystDefn"_s);
  heading->addWidget(m_lblSystemCounter);
  overview->addLayout(heading);

  auto* body = new QHBoxLayout;
  auto* tree = new TSystemsTreeWidget(m_pnlOverview);
  m_tvwSystems = tree;
  m_tvwSystems->setObjectName(u"tvwSystems"_s);
  m_tvwSystems->setMinimumWidth(300);
  body->addWidget(m_tvwSystems, 2);

  m_tpcSystems = new QTabWidget(m_pnlOverview);
  m_tpcSystems->setObjectName(u"tpcSystems"_s);
  m_tabNavigation = new QWidget;
  m_tabNavigation->setObjectName(u"tabNavigation"_s);
  auto* navigation = new QVBoxLayout(m_tabNavigation);
  QLabel* help =
      MakeLabel(m_tabNavigation,
                u"To add a system, click \"Add System\" and enter the system's data.\n\n"
                u"To edit a system, select it in the tree and click \"Edit System\", or double-click it.\n\n"
                u"To remove a system, select it and click \"Remove System\".\n\n"
                u"To rename a system, edit it and change its name.\n\n"
                u"Drag a system onto another one to change the order of the report."_s);
  help->setWordWrap(true);
  navigation->addWidget(help);
  QPushButton* customer = MakeButton(m_tabNavigation, u"Customer Information"_s, u"BitBtn25"_s);
  navigation->addWidget(customer, 0, Qt::AlignLeft);
  m_lblVerdictCounts = MakeLabel(m_tabNavigation, {}, u"lblStp3_ProjMgmt_LifeCyclVerdCnts"_s);
  m_lblVerdictCounts->setWordWrap(true);
  navigation->addWidget(m_lblVerdictCounts);
  navigation->addStretch(1);

  m_tabCategory = new QWidget;
  m_tabCategory->setObjectName(u"tabApplTypeAggr"_s);
  auto* category = new QGridLayout(m_tabCategory);
  AddValueRow(category, 0, u"Number of Systems:"_s, u"lblApplTypeAggr_NumbOfSyst_Valu"_s);
  AddValueRow(category, 1, u"Total Power:"_s, u"lblApplTypeAggr_TotlPowr_Valu"_s);
  category->setRowStretch(2, 1);
  category->setColumnStretch(1, 1);

  m_tabMainSystemData = new QWidget;
  m_tabMainSystemData->setObjectName(u"tabMainSystemData"_s);
  auto* systemData = new QGridLayout(m_tabMainSystemData);
  systemData->setVerticalSpacing(4);
  int row = 0;
  auto add = [&](const QString& caption, const QString& name, const QString& captionName = {}) {
    return AddValueRow(systemData, row++, caption, name, captionName);
  };
  add(u"System:"_s, u"lblStp3_ProjMgmt_SystIden_Valu"_s);
  add(u"Type:"_s, u"lblStp3_ProjMgmt_ApplType_Valu"_s);
  // The captions with a name are the result presentation's: it writes them when it binds.
  add(QString(), u"lblStp3_ProjMgmt_MotrPowr_Valu"_s, u"lblStp3_ProjMgmt_MotrPowr"_s);
  add(QString(), u"lblStp3_ProjMgmt_MotrEffc_Valu"_s, u"lblStp3_ProjMgmt_MotrEffc"_s);
  systemData->addWidget(MakeLabel(m_tabMainSystemData, {}, QString::fromLatin1(OldMotorClassLabel)), row - 1,
                        2);
  add(QString(), u"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"_s, u"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd"_s);
  add(QString(), u"lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"_s, u"lblStp3_ProjMgmt_MotrEffcLostPerRwnd"_s);
  add(QString(), u"lblStp3_ProjMgmt_DrivMotrEffc_Valu"_s, u"lblStp3_ProjMgmt_DrivMotrEffc"_s);
  systemData->addWidget(MakeLabel(m_tabMainSystemData, {}, QString::fromLatin1(NewMotorClassLabel)), row - 1,
                        2);
  add(QString(), u"lblStp3_ProjMgmt_DrivPric_Valu"_s, u"lblStp3_ProjMgmt_DrivPric"_s);
  add(QString(), u"lblStp3_ProjMgmt_DrivInstCost_Valu"_s, u"lblStp3_ProjMgmt_DrivInstCost"_s);
  add(QString(), u"lblStp3_ProjMgmt_MotrPric_Valu"_s, u"lblStp3_ProjMgmt_MotrPric"_s);
  add(QString(), u"lblStp3_ProjMgmt_NumbOfSyst_Valu"_s, u"lblStp3_ProjMgmt_NumbOfSyst"_s);
  add(QString(), u"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"_s, u"lblStp3_ProjMgmt_UtilMotrPowrRebt"_s);
  add(QString(), u"lblStp3_ProjMgmt_UtilRate_Valu"_s, u"lblStp3_ProjMgmt_UtilRate"_s);
  // Slot 49 writes the caption of the hours row itself.
  systemData->addWidget(
      MakeLabel(m_tabMainSystemData, u"Hours per Day:"_s, u"lblStp3_ProjMgmt_HorsPerDayOrYear"_s), row, 0);
  systemData->addWidget(MakeValueLabel(m_tabMainSystemData, u"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu"_s),
                        row++, 1);
  add(QString(), u"lblStp3_ProjMgmt_DaysPerWeek_Valu"_s, u"lblStp3_ProjMgmt_DaysPerWeek"_s);
  add(QString(), u"lblStp3_ProjMgmt_WeekPerYear_Valu"_s, u"lblStp3_ProjMgmt_WeekPerYear"_s);
  add(u"Life-cycle verdict:"_s, u"lblStp3_ProjMgmt_LifeCyclVerd_Valu"_s, u"lblStp3_ProjMgmt_LifeCyclVerd"_s);
  for (QLabel* value : m_tabMainSystemData->findChildren<QLabel*>()) {
    if (value->objectName().endsWith(u"_Valu"_s)) value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  systemData->setRowStretch(row, 1);
  systemData->setColumnStretch(1, 1);

  // Result labels of inputs this edition does not offer; the report reads them too.
  auto* notOffered = new QWidget(m_tabMainSystemData);
  notOffered->setObjectName(u"pnlStp3_ProjMgmt_NotOffered"_s);
  notOffered->hide();
  auto* hiddenGrid = new QGridLayout(notOffered);
  int hiddenRow = 0;
  for (const char16_t* name :
       {u"lblStp3_ProjMgmt_CataNumb_Valu", u"lblStp3_ProjMgmt_FlowMiniHead_Valu",
        u"lblStp3_ProjMgmt_FlowType_Valu", u"lblStp3_ProjMgmt_MotrFla_Valu", u"lblStp3_ProjMgmt_MotrRpm_Valu",
        u"lblStp3_ProjMgmt_MotrVltg_Valu", u"lblStp3_ProjMgmt_UtilAltrRate_Valu",
        u"lblStp3_ProjMgmt_UtilDmndChrg_Valu", u"lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu",
        u"lblStp3_ProjMgmt_UtilInctRebt_Valu"}) {
    hiddenGrid->addWidget(MakeValueLabel(notOffered, QString::fromUtf16(name)), hiddenRow++, 0);
  }
  // Captions the report prints beside values of inputs this edition does not offer, and
  // the headings of its cost and CO2 blocks (texts from the result presentation).
  for (const char16_t* name :
       {u"lblStp3_ProjMgmt_CataNumb", u"lblStp3_ProjMgmt_FlowMiniHead", u"lblStp3_ProjMgmt_MotrFla",
        u"lblStp3_ProjMgmt_MotrRpm", u"lblStp3_ProjMgmt_MotrVltg", u"lblStp3_ProjMgmt_UtilAltrRate",
        u"lblStp3_ProjMgmt_UtilDmndChrg", u"lblStp3_ProjMgmt_UtilDmndChrgRebt",
        u"lblStp3_ProjMgmt_UtilInctRebt", u"lblStp3_EditSyst_DrivData", u"lblStp3_EditSyst_DrivSele",
        u"lblStp4_Over_CrbnFtpr_VariSpedDriv", u"lblStp4_Over_CrbnFtpr_FlowCtrl"}) {
    hiddenGrid->addWidget(MakeLabel(notOffered, QString(), QString::fromUtf16(name)), hiddenRow++, 0);
  }
  // The duty-cycle display: ten rows of four labels each (not offered in this edition).
  auto* dutyCycle = new QWidget(notOffered);
  dutyCycle->setObjectName(u"pnlStp3_ProjMgmt_DutyCycl"_s);
  auto* dutyRows = new QVBoxLayout(dutyCycle);
  for (int point = 1; point <= 10; ++point) {
    const QString n = QString::number(point);
    auto* rowPanel = new QWidget(dutyCycle);
    rowPanel->setObjectName(u"pnlStp3_ProjMgmt_FlowPercAndFlowTime"_s + n);
    auto* line = new QHBoxLayout(rowPanel);
    const QStringList names{
        u"lblStp3_ProjMgmt_DutyCycl"_s + n, u"lblStp3_ProjMgmt_FlowPerc"_s + n + u"_Valu"_s,
        u"lblStp3_ProjMgmt_FlowPercLabl"_s + n + u"_Valu"_s, u"lblStp3_ProjMgmt_FlowTime"_s + n + u"_Valu"_s,
        u"lblStp3_ProjMgmt_UtilRateType"_s + n + u"_Valu"_s};
    for (const QString& name : names) line->addWidget(MakeLabel(rowPanel, {}, name));
    dutyRows->addWidget(rowPanel);
  }
  hiddenGrid->addWidget(dutyCycle, hiddenRow, 0);

  m_tpcSystems->addTab(m_tabNavigation, u"Navigation"_s);
  m_tpcSystems->addTab(m_tabCategory, u"Systems"_s);
  m_tpcSystems->addTab(m_tabMainSystemData, u"Main System Data"_s);
  body->addWidget(m_tpcSystems, 3);
  overview->addLayout(body, 1);

  auto* buttons = new QHBoxLayout;
  QPushButton* edit = MakeButton(m_pnlOverview, u"&Edit System"_s, u"EditSystem"_s);
  QPushButton* remove = MakeButton(m_pnlOverview, u"&Remove System"_s, u"RemoveSystem"_s);
  QPushButton* addButton = MakeButton(m_pnlOverview, u"&Add System"_s, u"AddSystem"_s);
  QPushButton* calc = MakeButton(m_pnlOverview, u"&System Calculation"_s, u"SystemCalc"_s);
  QPushButton* print = MakeButton(m_pnlOverview, u"Print"_s, u"PrintButton"_s);
  for (QPushButton* button : {edit, remove, addButton, calc, print}) buttons->addWidget(button);
  buttons->addStretch(1);
  overview->addLayout(buttons);
  layout->addWidget(m_pnlOverview, 1);

  auto* menu = new QMenu(m_tvwSystems);
  menu->setObjectName(u"pmnSystems"_s);
  connect(menu->addAction(u"Add System"_s), &QAction::triggered, this, &TSystemsStep::addSystemRequested);
  connect(menu->addAction(u"Edit System"_s), &QAction::triggered, this, [this] { EditSelectedSystem(); });
  connect(menu->addAction(u"System Calculation"_s), &QAction::triggered, this,
          &TSystemsStep::calculationRequested);
  menu->addSeparator();
  connect(menu->addAction(u"Remove System"_s), &QAction::triggered, this, [this] { RemoveSelectedSystem(); });
  tree->SetPopupMenu(menu);

  m_Tree = std::make_unique<TSystemsTree>(host, m_tvwSystems);
  tree->SetSystemsTree(m_Tree.get());
  connect(tree, &TSystemsTreeWidget::nodeClicked, this, [this] { m_Tree->RefreshSystemsTabs(); });
  connect(tree, &TSystemsTreeWidget::nodeDropped, this, [this] {
    m_Tree->RefreshSystemsTabs();
    emit systemOrderChanged();
  });
  connect(tree, &TSystemsTreeWidget::nodeDoubleClicked, this, [this] { OpenSystemOfNode(); });
  // Enter and Delete act on the highlighted node, as a double click and the pop-up menu do.
  connect(tree, &TSystemsTreeWidget::nodeActivated, this, [this] {
    m_Tree->RefreshSystemsTabs();
    OpenSystemOfNode();
  });
  connect(tree, &TSystemsTreeWidget::nodeDeleteRequested, this, [this] {
    m_Tree->RefreshSystemsTabs();
    RemoveSelectedSystem();
  });
  connect(customer, &QPushButton::clicked, this, &TSystemsStep::customerStepRequested);
  connect(edit, &QPushButton::clicked, this, [this] { EditSelectedSystem(); });
  connect(remove, &QPushButton::clicked, this, [this] { RemoveSelectedSystem(); });
  connect(addButton, &QPushButton::clicked, this, &TSystemsStep::addSystemRequested);
  connect(calc, &QPushButton::clicked, this, &TSystemsStep::calculationRequested);
  connect(print, &QPushButton::clicked, this, &TSystemsStep::printRequested);

  m_vmView.AddMember(s3SystemEditor, m_pnlEditor);
  m_vmView.AddMember(s3ProjectOverview, m_pnlOverview);
}

TSystemsStep::~TSystemsStep() = default;

void TSystemsStep::EditSelectedSystem() {
  m_Tree->EditSelectedSystem(false);
}

void TSystemsStep::OpenSystemOfNode() {
  m_Tree->EditSelectedSystem(true);
}

void TSystemsStep::RemoveSelectedSystem() {
  m_Tree->DeleteSystem();
}

void TSystemsStep::FocusEditor() {
  FocusFirstField(m_pnlEditor);
}

void TSystemsStep::ShowSystemCount(int count) {
  m_lblSystemCounter->setText(QString::number(count));
}

void TSystemsStep::ShowProjectTab() {
  m_tpcSystems->setTabVisible(0, true);
  m_tpcSystems->setCurrentIndex(0);
  m_tpcSystems->setTabVisible(1, false);
  m_tpcSystems->setTabVisible(2, false);
  QString counts;
  if (ProjectSession().SystemCount() > 0) counts = u"Life-cycle verdicts: "_s + ProjectVerdictCountsText();
  m_lblVerdictCounts->setText(counts);
  MarkVerdictsInTree(*m_tvwSystems);
}

void TSystemsStep::ShowCategoryTab(const QString& caption, const QString& numberOfSystems,
                                   const QString& totalPower) {
  m_tpcSystems->setTabVisible(1, true);
  m_tpcSystems->setTabText(1, caption);
  m_tpcSystems->setCurrentIndex(1);
  m_tpcSystems->setTabVisible(0, false);
  m_tpcSystems->setTabVisible(2, false);
  findChild<QLabel*>(u"lblApplTypeAggr_NumbOfSyst_Valu"_s)->setText(numberOfSystems);
  findChild<QLabel*>(u"lblApplTypeAggr_TotlPowr_Valu"_s)->setText(totalPower);
}

void TSystemsStep::ShowSystemTab() {
  m_tpcSystems->setTabVisible(2, true);
  m_tpcSystems->setCurrentIndex(2);
  m_tpcSystems->setTabVisible(0, false);
  m_tpcSystems->setTabVisible(1, false);
}

void TSystemsStep::ShowDaysAndWeeks(bool visible) {
  for (const char16_t* name : {u"lblStp3_ProjMgmt_DaysPerWeek", u"lblStp3_ProjMgmt_DaysPerWeek_Valu",
                               u"lblStp3_ProjMgmt_WeekPerYear", u"lblStp3_ProjMgmt_WeekPerYear_Valu"}) {
    if (auto* label = findChild<QLabel*>(QString::fromUtf16(name))) label->setVisible(visible);
  }
}

void TSystemsStep::ShowVerdictOf(int systemIndex) {
  findChild<QLabel*>(u"lblStp3_ProjMgmt_LifeCyclVerd_Valu"_s)->setText(SystemVerdictText(systemIndex));
  MarkVerdictsInTree(*m_tvwSystems);
}
