// The graph panels.
#include "report/results/GraphPanel.h"

#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "report/results/EfficiencyChart.h"
#include "report/results/ResultCharts.h"

using namespace Qt::StringLiterals;

QColor PresentColour() {
  return {0xD9, 0x6C, 0x2B};
}
QColor NewMotorColour() {
  return {0x2E, 0x8B, 0x57};
}

namespace {
constexpr int LastYearItem = 4;  // "5 Years"
}

TGraphPanel::TGraphPanel(const QString& Name, const QString& PageControlName, QWidget* Parent)
    : QWidget(Parent) {
  setObjectName(Name);
  auto* Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(6, 6, 6, 6);
  m_tpcPages = new QTabWidget(this);
  m_tpcPages->setObjectName(PageControlName);
  Layout->addWidget(m_tpcPages, 1);
  auto* Buttons = new QHBoxLayout;
  Buttons->addStretch(1);
  m_bibPrint = new QPushButton(u"&Print Page"_s, this);
  m_bibPrint->setObjectName(u"bibPrintPage"_s);
  m_bibGoBack = new QPushButton(u"&Go Back"_s, this);
  m_bibGoBack->setObjectName(u"bibGoBack"_s);
  Buttons->addWidget(m_bibPrint);
  Buttons->addWidget(m_bibGoBack);
  Layout->addLayout(Buttons);
}

QWidget* TGraphPanel::AddTab(const QString& TabName, const QString& Caption, TMarkedChart* Chart,
                             QComboBox*& ShowValues) {
  const QString ChartName = Chart->objectName();
  auto* Tab = new QWidget;
  Tab->setObjectName(TabName);
  auto* Layout = new QVBoxLayout(Tab);
  auto* Controls = new QHBoxLayout;
  ShowValues = new QComboBox(Tab);
  ShowValues->setObjectName(QString::fromLatin1(GraphNames::ShowValuesPrefix) + ChartName);
  ShowValues->setMinimumContentsLength(14);
  Controls->addWidget(new QLabel(u"Show values:"_s, Tab));
  Controls->addWidget(ShowValues);
  Controls->addStretch(1);
  Layout->addLayout(Controls);
  auto* View = new QChartView(Chart, Tab);
  View->setObjectName(ChartName);
  View->setRenderHint(QPainter::Antialiasing);
  View->setFrameShape(QFrame::NoFrame);
  View->setBackgroundBrush(Qt::white);
  // Small enough for a laptop screen at a scale factor of 2, where the panel's buttons must
  // stay in the window.
  View->setMinimumSize(360, 180);
  Layout->addWidget(View, 1);
  m_tpcPages->addTab(Tab, Caption);
  m_lstOrder << ChartName;
  m_lstCharts.insert(ChartName, Chart);
  m_lstViews.insert(ChartName, View);
  m_lstShowValues.insert(ChartName, ShowValues);
  m_lstTabs.insert(ChartName, Tab);
  return Tab;
}

void TGraphPanel::AddPaybackTab(const QString& TabName, const QString& Caption, TPaybackChart* Chart) {
  QComboBox* ShowValues = nullptr;
  QWidget* Tab = AddTab(TabName, Caption, Chart, ShowValues);
  FillSingleShowValuesCombo(ShowValues, u"Payback"_s);
  connect(ShowValues, &QComboBox::currentIndexChanged, this,
          [ShowValues, Chart] { ShowSeriesMarks(ShowValues, Chart, Chart->Line()); });
  auto* XAxisMax = new QComboBox(Tab);
  XAxisMax->setObjectName(QString::fromLatin1(GraphNames::XAxisMaxPrefix) + Chart->objectName());
  XAxisMax->addItems({u"1 Year"_s, u"2 Years"_s, u"3 Years"_s, u"4 Years"_s, u"5 Years"_s});
  XAxisMax->setCurrentIndex(LastYearItem);
  connect(XAxisMax, &QComboBox::currentIndexChanged, this,
          [Chart](int Item) { Chart->SetLastYear(Item + 1); });
  auto* Controls = qobject_cast<QHBoxLayout*>(Tab->layout()->itemAt(0)->layout());
  Controls->insertWidget(Controls->count() - 1, new QLabel(u"X-axis Max:"_s, Tab));
  Controls->insertWidget(Controls->count() - 1, XAxisMax);
  m_lstXAxisMax.insert(Chart->objectName(), XAxisMax);
}

void TGraphPanel::AddBarTab(const QString& TabName, const QString& Caption, TFlowBarChart* Chart) {
  QComboBox* ShowValues = nullptr;
  AddTab(TabName, Caption, Chart, ShowValues);
  if (Chart->SetCount() == 1) {
    FillSingleShowValuesCombo(ShowValues, Chart->Set(0)->label());
    connect(ShowValues, &QComboBox::currentIndexChanged, this,
            [ShowValues, Chart] { ShowSeriesMarks(ShowValues, Chart, Chart->Set(0)); });
  } else {
    FillShowValuesCombo(ShowValues, Chart->Set(0)->label());
    connect(ShowValues, &QComboBox::currentIndexChanged, this,
            [ShowValues, Chart] { ShowCompareMarks(ShowValues, Chart, Chart->Set(1), Chart->Set(0)); });
  }
}

// "Show values" offers the efficiencies at the operating points of both motors.
void TGraphPanel::AddEfficiencyTab(const QString& TabName, const QString& Caption, TEfficiencyChart* Chart) {
  QComboBox* ShowValues = nullptr;
  AddTab(TabName, Caption, Chart, ShowValues);
  FillSingleShowValuesCombo(ShowValues, u"Operating points"_s);
  connect(ShowValues, &QComboBox::currentIndexChanged, this, [ShowValues, Chart] {
    ShowSeriesMarks(ShowValues, Chart, Chart->OldPoints());
    ShowSeriesMarks(ShowValues, Chart, Chart->NewPoints());
  });
}

TMarkedChart* TGraphPanel::CurrentChart() const {
  const int Index = m_tpcPages->currentIndex();
  return Index >= 0 && Index < m_lstOrder.size() ? m_lstCharts.value(m_lstOrder[Index]) : nullptr;
}

void TGraphPanel::ResetXAxisMaxLists() {
  for (QComboBox* List : std::as_const(m_lstXAxisMax)) {
    const QSignalBlocker Blocker(List);
    List->setCurrentIndex(LastYearItem);
  }
}

namespace {
TFlowBarChart* CompareChart(const char* Name) {
  return new TFlowBarChart(QString::fromLatin1(Name),
                           {{u"Old Motor "_s, PresentColour()}, {u"New Motor"_s, NewMotorColour()}});
}
}  // namespace

TGraphPanel* CreateSystemGraphPanel(QWidget* Parent) {
  using namespace GraphNames;
  auto* Panel =
      new TGraphPanel(QString::fromLatin1(SystemPanel), QString::fromLatin1(SystemPageControl), Parent);
  Panel->AddPaybackTab(QString::fromLatin1(PaybackTab), u"Payback"_s,
                       new TPaybackChart(QString::fromLatin1(ResultChartNames::PaybackChart1)));
  Panel->AddBarTab(QString::fromLatin1(PowerRequiredTab), u"Power Required"_s,
                   CompareChart(ResultChartNames::PowerChart1));
  Panel->AddBarTab(QString::fromLatin1(EnergyUsageTab), u"Energy Usage"_s,
                   CompareChart(ResultChartNames::PowerChart2));
  Panel->AddBarTab(QString::fromLatin1(EnergySavingsTab), u"Energy Savings"_s,
                   new TFlowBarChart(QString::fromLatin1(ResultChartNames::SaveChart),
                                     {{u"Energy Savings"_s, QColor(0x3A, 0x7D, 0xC9)}}));
  Panel->AddBarTab(QString::fromLatin1(Co2Tab), u"CO2 Emissions"_s, CompareChart(ResultChartNames::Co2Chart));
  Panel->AddEfficiencyTab(QString::fromLatin1(EfficiencyTab), u"Efficiency vs Load"_s,
                          new TEfficiencyChart(QString::fromLatin1(ResultChartNames::EfficiencyChart)));
  return Panel;
}

TGraphPanel* CreateProjectGraphPanel(QWidget* Parent) {
  using namespace GraphNames;
  auto* Panel =
      new TGraphPanel(QString::fromLatin1(ProjectPanel), QString::fromLatin1(ProjectPageControl), Parent);
  Panel->AddPaybackTab(QString::fromLatin1(ProjectPaybackTab), u"Payback"_s,
                       new TPaybackChart(QString::fromLatin1(ResultChartNames::PaybackChart2)));
  return Panel;
}
