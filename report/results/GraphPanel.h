// The graph views the wizard embeds: the system graph panel (five chart tabs) and the project
// graph panel (the project payback chart). Each tab holds a chart view named like its chart,
// its "Show values" list and, on payback tabs, the "X-axis Max:" list; the panel's bottom row
// holds "&Print Page" and "&Go Back". The panel switches the value marks and the payback axis
// itself; the presenter (TResultPresenter) fills the charts and answers the two buttons.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

class QChartView;
class QComboBox;
class QPushButton;
class QTabWidget;
class TEfficiencyChart;
class TFlowBarChart;
class TMarkedChart;
class TPaybackChart;

// Chart names (objectNames of the charts and of their views).
namespace ResultChartNames {
inline constexpr const char* PaybackChart1 = "PaybackChart1";      // system payback
inline constexpr const char* PowerChart1 = "PowerChart1";          // power required
inline constexpr const char* PowerChart2 = "PowerChart2";          // annual energy usage
inline constexpr const char* SaveChart = "SaveChart";              // annual energy savings
inline constexpr const char* Co2Chart = "Co2Chart";                // CO2 emissions
inline constexpr const char* PaybackChart2 = "PaybackChart2";      // project payback
inline constexpr const char* EfficiencyChart = "EfficiencyChart";  // efficiency vs load
}  // namespace ResultChartNames

// objectNames of the panels, their page controls and their tab sheets.
namespace GraphNames {
inline constexpr const char* SystemPanel = "pnlSystemGraph";
inline constexpr const char* ProjectPanel = "pnlProjectGraph";
inline constexpr const char* SystemPageControl = "tpcSystemGraph";
inline constexpr const char* ProjectPageControl = "tpcProjectGraph";
inline constexpr const char* PaybackTab = "PaybackGraph";
inline constexpr const char* PowerRequiredTab = "PowerRequiredGraph";
inline constexpr const char* EnergyUsageTab = "AnnualEnergyGraph";
inline constexpr const char* EnergySavingsTab = "AnnualSavingsGraph";
inline constexpr const char* Co2Tab = "Co2Savings2";
inline constexpr const char* ProjectPaybackTab = "ProjectPaybackGraph";
inline constexpr const char* EfficiencyTab = "EfficiencyLoadGraph";
// Lists and buttons: "cboShowValues_" / "cboXAxisMax_" + chart name; "bibPrintPage", "bibGoBack".
inline constexpr const char* ShowValuesPrefix = "cboShowValues_";
inline constexpr const char* XAxisMaxPrefix = "cboXAxisMax_";
}  // namespace GraphNames

// Colours of the compared alternatives.
QColor PresentColour();
QColor NewMotorColour();

class TGraphPanel : public QWidget {
 public:
  TGraphPanel(const QString& Name, const QString& PageControlName, QWidget* Parent);

  QTabWidget* PageControl() const { return m_tpcPages; }
  QPushButton* PrintButton() const { return m_bibPrint; }
  QPushButton* GoBackButton() const { return m_bibGoBack; }

  // Charts by name; nullptr when the panel has no such chart.
  TMarkedChart* Chart(const QString& Name) const { return m_lstCharts.value(Name); }
  QChartView* ChartView(const QString& Name) const { return m_lstViews.value(Name); }
  QComboBox* ShowValuesList(const QString& Name) const { return m_lstShowValues.value(Name); }
  QComboBox* XAxisMaxList(const QString& Name) const { return m_lstXAxisMax.value(Name); }
  QStringList ChartNames() const { return m_lstOrder; }
  // The chart of the selected tab.
  TMarkedChart* CurrentChart() const;
  // The tab sheet of a chart.
  QWidget* Tab(const QString& ChartName) const { return m_lstTabs.value(ChartName); }

  // Both "X-axis Max:" lists to "5 Years" without changing the axes.
  void ResetXAxisMaxLists();

  // Tabs (used by the two factories below).
  void AddPaybackTab(const QString& TabName, const QString& Caption, TPaybackChart* Chart);
  void AddBarTab(const QString& TabName, const QString& Caption, TFlowBarChart* Chart);
  void AddEfficiencyTab(const QString& TabName, const QString& Caption, TEfficiencyChart* Chart);

 private:
  QWidget* AddTab(const QString& TabName, const QString& Caption, TMarkedChart* Chart,
                  QComboBox*& ShowValues);

  QTabWidget* m_tpcPages = nullptr;
  QPushButton* m_bibPrint = nullptr;
  QPushButton* m_bibGoBack = nullptr;
  QStringList m_lstOrder;
  QHash<QString, TMarkedChart*> m_lstCharts;
  QHash<QString, QChartView*> m_lstViews;
  QHash<QString, QComboBox*> m_lstShowValues;
  QHash<QString, QComboBox*> m_lstXAxisMax;
  QHash<QString, QWidget*> m_lstTabs;
};

// The system graph panel: tabs "Payback", "Power Required", "Energy Usage", "Energy Savings",
// "CO2 Emissions", "Efficiency vs Load".
TGraphPanel* CreateSystemGraphPanel(QWidget* Parent = nullptr);
// The project graph panel: tab "Payback".
TGraphPanel* CreateProjectGraphPanel(QWidget* Parent = nullptr);
