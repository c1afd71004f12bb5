// The result presenter of the project wizard: writes every result of a system and of the project
// as finished text into the result slots' labels, refills the five system charts and the project
// payback chart, and runs the graph views (system panel, project panel, the wizard's step pages).
//
// The wizard owns one TVornEnergyUiHelper, embeds the two graph panels (CreateSystemGraphPanel,
// CreateProjectGraphPanel) anywhere below its form, creates its result labels with the names of
// VornResultSlots(), and then calls Bind(form) and SetStepViewWidgets(...). The energy report
// reads the label texts (or ResultText) and draws charts with RenderChart / SaveChartSvg.
#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

#include "VornEnergyProjectAnalysis.h"
#include "VornGraphPanel.h"
#include "VornResultFormat.h"
#include "VornResultLabels.h"
#include "VornResultSettings.h"

class QPainter;
class QLabel;
class QWidget;
class TVornMarkedChart;

class TVornEnergyUiHelper {
 public:
  TVornEnergyUiHelper() = default;
  TVornEnergyUiHelper(const TVornEnergyUiHelper&) = delete;
  TVornEnergyUiHelper& operator=(const TVornEnergyUiHelper&) = delete;

  // Finds the result labels, the utility-rebate panel and the two graph panels below Root and
  // wires the panels' "&Go Back" and "&Print Page". Call again after the tree changed.
  void Bind(QWidget* Root);
  // The members of graph view 3: the wizard's page control and its button panel.
  void SetStepViewWidgets(const QList<QWidget*>& Widgets);

  const TVornResultSettings& Settings() const { return m_setSettings; }
  void SetSettings(const TVornResultSettings& Settings) { m_setSettings = Settings; }

  // The result routine for the system Settings.SystemIndex; FlowControlIndex must lie in 2..6
  // (the wizard passes 3). Success is true when it ran to the end; on failure nothing changed.
  void DisplaySystemResults(bool& Success, const TVornEnergyProjectAnalysisSettings& Settings,
                            std::int32_t FlowControlIndex);
  // Refills the system charts of Settings.SystemIndex and the project payback chart.
  void DisplayCharts(const TVornEnergyProjectAnalysisSettings& Settings, std::int32_t FlowControlIndex);

  // Writes a slot (0..99) into its labels; a colour also sets their text colour.
  void SetResultLabel(int Slot, const QString& Text, std::optional<QColor> Colour = std::nullopt);
  // "N/A" into every slot, colours unchanged.
  void ResetResultLabels();
  // The text last written into a slot ("" before the first write).
  QString ResultText(int Slot) const;
  TVornResultLabels& Labels() { return m_lblLabels; }

  // Graph views: 1 project graph panel, 2 system graph panel, 3 the step pages. Hides the other
  // views' widgets and shows the requested ones; the view already shown, or 0, does nothing.
  void SetGraphView(int View);
  int GraphView() const { return m_intGraphView; }
  // Opens the system graph view on Tab when Tab belongs to the system graph page control.
  void ShowGraphPage(QWidget* Tab);
  // Opens the project graph view on its payback tab.
  void ShowProjectGraph();
  // Both "X-axis Max:" lists to "5 Years" (when the wizard is shown).
  void ResetXAxisMaxLists();
  // "&Print Page": with a graph view shown, asks the printer dialog of the dialog seam and
  // prints the chart of the selected tab in landscape.
  void PrintPage();

  TVornGraphPanel* SystemGraphPanel() const { return m_pnlSystemGraph; }
  TVornGraphPanel* ProjectGraphPanel() const { return m_pnlProjectGraph; }
  // A chart by name ("PaybackChart1", "PowerChart1", "PowerChart2", "SaveChart", "Co2Chart",
  // "PaybackChart2"); nullptr when no bound panel has it.
  TVornMarkedChart* Chart(const QString& Name) const;
  // Draws a named chart into Target, laid out at LogicalSize (pixels); false for an unknown name.
  bool RenderChart(const QString& Name, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize);
  // Writes a named chart as SVG of Size pixels; false for an unknown name or a failed write.
  bool SaveChartSvg(const QString& Name, const QString& FileName, const QSize& Size);

 private:
  void WriteIdentification(const TVornEnergySystemAnalysis& System, std::int32_t SystemIndex);
  void WriteSystemInputs(const TVornEnergySystemAnalysis& System, const TVornEnergyProjectAnalysis& Project);
  void WriteDutyCycle(const TVornEnergySystemAnalysis& System);
  // Writes each (slot, value) of a group with the group's one unit choice.
  using TUnitFormat = QString (*)(double, const TVornUnitChoice&);
  void WriteUnitGroup(TUnitFormat Format, const TVornUnitChoice& Unit,
                      std::initializer_list<std::pair<int, double>> Values);
  void WriteEnergy(const TVornEnergySystemAnalysis& System, const TVornEnergyProjectAnalysis& Project);
  void WriteWeight(const TVornEnergySystemAnalysis& System, const TVornEnergyProjectAnalysis& Project);
  void WriteMoney(const TVornEnergySystemAnalysis& System, const TVornEnergyProjectAnalysis& Project);
  void FillSystemCharts(const TVornEnergySystemAnalysis& System);
  void FillProjectChart(const TVornEnergyProjectAnalysis& Project);
  QString PowerWord(const TVornEnergyProjectAnalysis& Project) const;
  QList<QWidget*> GraphViewWidgets(int View) const;

  TVornResultSettings m_setSettings;
  TVornResultLabels m_lblLabels;
  std::array<QString, VornResultSlotCount> m_strSlotTexts;
  QPointer<TVornGraphPanel> m_pnlSystemGraph;
  QPointer<TVornGraphPanel> m_pnlProjectGraph;
  QList<QPointer<QWidget>> m_lstStepViewWidgets;
  // The overview's efficiency class texts of the old and the new motor ("meets IE3").
  QPointer<QLabel> m_lblOldMotorClass;
  QPointer<QLabel> m_lblNewMotorClass;
  int m_intGraphView = 0;
  // Context of the panel connections: they end with the presenter.
  QObject m_objConnections;
};
