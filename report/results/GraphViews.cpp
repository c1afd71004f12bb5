// The graph views of the presenter: binding, switching views, printing and drawing charts.
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>

#include "report/results/ChartRender.h"
#include "report/results/GraphPanel.h"
#include "report/results/MarkedChart.h"
#include "report/results/ResultPresenter.h"
#include "report/results/ResultSlots.h"
#include "seam/DialogSeam.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int ProjectGraphView = 1;
constexpr int SystemGraphView = 2;
constexpr int StepPagesView = 3;
}  // namespace

void TResultPresenter::Bind(QWidget* Root) {
  m_lblLabels.Bind(Root);
  WriteCaptions();
  if (Root == nullptr) return;
  const auto FindPanel = [Root](const char* Name) {
    return Root->findChild<TGraphPanel*>(QString::fromLatin1(Name));
  };
  BindGraphPanels(FindPanel(GraphNames::SystemPanel), FindPanel(GraphNames::ProjectPanel));
}

void TResultPresenter::BindGraphPanels(TGraphPanel* System, TGraphPanel* Project) {
  for (TGraphPanel* Panel : {System, Project}) {
    if (Panel == nullptr || Panel == m_pnlSystemGraph || Panel == m_pnlProjectGraph) continue;
    QObject::connect(Panel->GoBackButton(), &QPushButton::clicked, &m_objConnections,
                     [this] { SetGraphView(StepPagesView); });
    QObject::connect(Panel->PrintButton(), &QPushButton::clicked, &m_objConnections, [this] { PrintPage(); });
  }
  m_pnlSystemGraph = System;
  m_pnlProjectGraph = Project;
}

void TResultPresenter::SetGraphPanelMaker(TGraphPanelMaker Maker) {
  m_GraphPanelMaker = std::move(Maker);
}

void TResultPresenter::EnsureGraphPanels() {
  if (m_pnlSystemGraph != nullptr || m_pnlProjectGraph != nullptr || !m_GraphPanelMaker) return;
  const auto [System, Project] = m_GraphPanelMaker();
  BindGraphPanels(System, Project);
  FillCharts();
}

TGraphPanel* TResultPresenter::SystemGraphPanel() {
  EnsureGraphPanels();
  return m_pnlSystemGraph;
}

TGraphPanel* TResultPresenter::ProjectGraphPanel() {
  EnsureGraphPanels();
  return m_pnlProjectGraph;
}

void TResultPresenter::SetStepViewWidgets(const QList<QWidget*>& Widgets) {
  m_lstStepViewWidgets.clear();
  for (QWidget* Widget : Widgets) m_lstStepViewWidgets << Widget;
}

QList<QWidget*> TResultPresenter::GraphViewWidgets(int View) const {
  QList<QWidget*> Widgets;
  if (View == ProjectGraphView && m_pnlProjectGraph) Widgets << m_pnlProjectGraph;
  if (View == SystemGraphView && m_pnlSystemGraph) Widgets << m_pnlSystemGraph;
  if (View == StepPagesView)
    for (const QPointer<QWidget>& Widget : m_lstStepViewWidgets)
      if (Widget) Widgets << Widget;
  return Widgets;
}

void TResultPresenter::SetGraphView(int View) {
  if (View == m_intGraphView || View < ProjectGraphView || View > StepPagesView) return;
  if (View != StepPagesView) EnsureGraphPanels();
  for (int Other = ProjectGraphView; Other <= StepPagesView; ++Other)
    if (Other != View)
      for (QWidget* Widget : GraphViewWidgets(Other)) Widget->hide();
  for (QWidget* Widget : GraphViewWidgets(View)) Widget->show();
  m_intGraphView = View;
}

void TResultPresenter::ShowGraphPage(QWidget* Tab) {
  EnsureGraphPanels();
  if (m_pnlSystemGraph == nullptr || Tab == nullptr || m_pnlSystemGraph->PageControl()->indexOf(Tab) < 0)
    return;
  m_pnlSystemGraph->PageControl()->setCurrentWidget(Tab);
  SetGraphView(SystemGraphView);
}

void TResultPresenter::ShowProjectGraph() {
  EnsureGraphPanels();
  if (m_pnlProjectGraph == nullptr) return;
  m_pnlProjectGraph->PageControl()->setCurrentIndex(0);
  SetGraphView(ProjectGraphView);
}

void TResultPresenter::ResetXAxisMaxLists() {
  for (TGraphPanel* Panel : {m_pnlSystemGraph.data(), m_pnlProjectGraph.data()})
    if (Panel != nullptr) Panel->ResetXAxisMaxLists();
}

void TResultPresenter::PrintPage() {
  TGraphPanel* Panel = m_intGraphView == ProjectGraphView  ? m_pnlProjectGraph.data()
                       : m_intGraphView == SystemGraphView ? m_pnlSystemGraph.data()
                                                           : nullptr;
  if (Panel == nullptr || Panel->isHidden()) return;
  TMarkedChart* Chart = Panel->CurrentChart();
  if (Chart == nullptr) return;
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setPageOrientation(QPageLayout::Landscape);
  if (!Dialogs().ExecPrintDialog(Printer)) return;
  QPainter Painter;
  if (!Painter.begin(&Printer)) return;
  const QRectF Page = Printer.pageLayout().paintRectPixels(Printer.resolution());
  const QRectF Target(QPointF(0, 0), Page.size());
  // Laid out at a screen-like width so that fonts keep their proportion to the chart.
  const double LogicalWidth = 1000;
  ::RenderChart(*Chart, Painter, Target,
                QSizeF(LogicalWidth, LogicalWidth * Target.height() / Target.width()));
  Painter.end();
}

TMarkedChart* TResultPresenter::Chart(const QString& Name) {
  EnsureGraphPanels();
  for (TGraphPanel* Panel : {m_pnlSystemGraph.data(), m_pnlProjectGraph.data()})
    if (Panel != nullptr)
      if (TMarkedChart* Found = Panel->Chart(Name)) return Found;
  return nullptr;
}

bool TResultPresenter::RenderChart(const QString& Name, QPainter& Painter, const QRectF& Target,
                                   const QSizeF& LogicalSize) {
  TMarkedChart* Found = Chart(Name);
  if (Found == nullptr) return false;
  ::RenderChart(*Found, Painter, Target, LogicalSize);
  return true;
}
