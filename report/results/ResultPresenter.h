// The result presenter of the project wizard: writes every result of a system and of the project
// as finished text into the result texts (TResultTexts: result slots, duty-cycle rows, captions,
// echoed inputs), which the bound labels display, refills the five system charts and the project
// payback chart, and runs the graph views (system panel, project panel, the wizard's step pages).
//
// The wizard owns one TResultPresenter, creates its labels with the names of
// TResultTexts::Names(), and then calls Bind(form), SetStepViewWidgets(...) and
// SetGraphPanelMaker(...): the two graph panels (CreateSystemGraphPanel,
// CreateProjectGraphPanel) are built below its form only when first needed. A form may also
// embed them itself before Bind(form). The energy report reads Texts() and draws charts with
// RenderChart; it needs no form.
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
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>

#include "model/ProjectAnalysis.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultFormat.h"
#include "report/results/ResultLabels.h"
#include "report/results/ResultSettings.h"
#include "report/results/ResultSlots.h"
#include "report/results/ResultTexts.h"

class QPainter;
class QLabel;
class QWidget;
class TMarkedChart;

class TResultPresenter {
 public:
  TResultPresenter() = default;
  TResultPresenter(const TResultPresenter&) = delete;
  TResultPresenter& operator=(const TResultPresenter&) = delete;

  // Finds the labels of the result texts, the utility-rebate panel and the two graph panels below
  // Root, shows the captions, and wires the panels' "&Go Back" and "&Print Page". Call again after
  // the tree changed.
  void Bind(QWidget* Root);
  // The members of graph view 3: the wizard's page control and its button panel.
  void SetStepViewWidgets(const QList<QWidget*>& Widgets);
  // Builds the system and the project graph panel, hidden, below the form. Their charts are
  // most of what a new wizard costs to build, and a batch run or a session that never opens
  // a graph never needs them: the presenter calls Maker the first time a panel or a chart is
  // asked for, binds the panels and fills them with the results last shown.
  using TGraphPanelMaker = std::function<std::pair<TGraphPanel*, TGraphPanel*>()>;
  void SetGraphPanelMaker(TGraphPanelMaker Maker);

  const TResultSettings& Settings() const { return m_setSettings; }
  void SetSettings(const TResultSettings& Settings) { m_setSettings = Settings; }

  // The result routine for the system Settings.SystemIndex; FlowControlIndex must lie in 2..6
  // (the wizard passes 3). Success is true when it ran to the end; on failure nothing changed.
  void DisplaySystemResults(bool& Success, const TProjectAnalysisSettings& Settings,
                            std::int32_t FlowControlIndex);
  // Refills the system charts of Settings.SystemIndex and the project payback chart (once the
  // panels are built; until then they are filled when built).
  void DisplayCharts(const TProjectAnalysisSettings& Settings, std::int32_t FlowControlIndex);
  // Empties every chart: no title, no values, no marks; panels built later start empty.
  void ClearCharts();

  // Writes a slot (0..99) under the names of its labels; a colour also sets their text colour.
  void SetResultLabel(int Slot, const QString& Text, std::optional<QColor> Colour = std::nullopt);
  // "N/A" into every slot and no efficiency class, colours unchanged.
  void ResetResultLabels();
  // The text last written into a slot ("" before the first write).
  QString ResultText(int Slot) const;
  // Every text by name, as the labels show it and the report prints it.
  const TResultTexts& Texts() const { return m_Texts; }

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

  // The graph panels, built when they are not yet (nullptr without panels and maker).
  TGraphPanel* SystemGraphPanel();
  TGraphPanel* ProjectGraphPanel();
  // A chart by name ("PaybackChart1", "PowerChart1", "PowerChart2", "SaveChart", "Co2Chart",
  // "PaybackChart2"), its panel built when it is not yet; nullptr when no panel has it.
  TMarkedChart* Chart(const QString& Name);
  // Draws a named chart into Target, laid out at LogicalSize (pixels); false for an unknown name.
  bool RenderChart(const QString& Name, QPainter& Painter, const QRectF& Target, const QSizeF& LogicalSize);

 private:
  // Stores a text and shows it in the labels of its name.
  void SetText(const QString& Name, const QString& Text, std::optional<QColor> Colour = std::nullopt);
  void WriteCaptions();
  void WriteEchoedInputs(const TSystemAnalysis& System, const TProjectAnalysis& Project);
  void WriteIdentification(const TSystemAnalysis& System, std::int32_t SystemIndex);
  void WriteSystemInputs(const TSystemAnalysis& System, const TProjectAnalysis& Project);
  void WriteDutyCycle(const TSystemAnalysis& System);
  // Writes each (slot, value) of a group with the group's one unit choice.
  using TUnitFormat = QString (*)(double, const TUnitChoice&);
  void WriteUnitGroup(TUnitFormat Format, const TUnitChoice& Unit,
                      std::initializer_list<std::pair<int, double>> Values);
  void WriteEnergy(const TSystemAnalysis& System, const TProjectAnalysis& Project);
  void WriteWeight(const TSystemAnalysis& System, const TProjectAnalysis& Project);
  void WriteMoney(const TSystemAnalysis& System, const TProjectAnalysis& Project);
  // An incomplete system has no results: its figures show the mark instead.
  void WriteIncompleteMarks();
  // Builds the panels with the maker when there are none yet.
  void EnsureGraphPanels();
  void BindGraphPanels(TGraphPanel* System, TGraphPanel* Project);
  // Fills the charts with the results of the system last shown and of the project.
  void FillCharts();
  void FillSystemCharts(const TSystemAnalysis& System);
  void FillProjectChart(const TProjectAnalysis& Project);
  QString PowerWord(const TProjectAnalysis& Project) const;
  QList<QWidget*> GraphViewWidgets(int View) const;

  TResultSettings m_setSettings;
  TResultTexts m_Texts;
  TResultLabels m_lblLabels;
  QPointer<TGraphPanel> m_pnlSystemGraph;
  QPointer<TGraphPanel> m_pnlProjectGraph;
  TGraphPanelMaker m_GraphPanelMaker;
  // What the charts show: nothing (empty charts), or the project and the system of this index.
  std::optional<std::int32_t> m_optChartSystem;
  QList<QPointer<QWidget>> m_lstStepViewWidgets;
  int m_intGraphView = 0;
  // Context of the panel connections: they end with the presenter.
  QObject m_objConnections;
};
