#pragma once
// The preview window: prepared pages shown one at a time as on paper, with page
// navigation ("Page 2 of 5"), zoom (fit width, fit page, fixed percentages), Print
// and Export buttons, all reachable from the keyboard (Page Up/Down, Home/End,
// Ctrl+P, Ctrl+E, Ctrl+Plus/Minus, Escape closes).
//
// Print shows the printer dialog of the dialog seam and prints on a printer made
// here; Export asks for a file through the seam and writes the format of the chosen
// filter. Either can be replaced by the owner's own handler.

#include "report/engine/PreparedReport.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QStatusBar;
class QSpinBox;
class TReportPageWidget;

enum class TReportZoomMode { FitWidth, FitPage, Percent };

class TReportPreviewWindow final : public QDialog {
  Q_OBJECT

 public:
  // `report` must outlive the window.
  explicit TReportPreviewWindow(const TPreparedReport& report, QWidget* parent = nullptr);
  ~TReportPreviewWindow() override;

  void SetPrintHandler(std::function<void()> handler) { m_printHandler = std::move(handler); }
  void SetExportHandler(std::function<void()> handler) { m_exportHandler = std::move(handler); }

  int PageCount() const { return m_report.PageCount(); }
  int CurrentPage() const { return m_page; }  // from 1
  void SetCurrentPage(int page);
  TReportZoomMode ZoomMode() const { return m_zoomMode; }
  // Percent only counts for TReportZoomMode::Percent (100 = paper size on screen).
  void SetZoom(TReportZoomMode mode, int percent = 100);
  // The zoom in effect, in percent of the paper size.
  double EffectivePercent() const;

  void Print();
  void Export();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildToolBar(class QVBoxLayout* layout);
  void UpdatePage();
  void ZoomBy(int step);
  void DefaultPrint();
  void DefaultExport();

  const TPreparedReport& m_report;
  int m_page = 1;
  TReportZoomMode m_zoomMode = TReportZoomMode::FitWidth;
  int m_percent = 100;
  std::function<void()> m_printHandler;
  std::function<void()> m_exportHandler;
  QScrollArea* m_scroll = nullptr;
  QStatusBar* m_status = nullptr;
  TReportPageWidget* m_pageWidget = nullptr;
  QSpinBox* m_pageSpin = nullptr;
  QLabel* m_pageCountLabel = nullptr;
  QComboBox* m_zoomBox = nullptr;
};
