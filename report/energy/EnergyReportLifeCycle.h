#pragma once
// The report's optional life-cycle pages: one per system (Page6, after the system's other
// pages) and one for the project (Page7, after the last system of a multi-system project).
// Their texts are the Step 4 panel's (LifeCycleTexts.h), computed from the loaded system and
// the project's inputs; their charts are drawn into pictures kept in memory.

#include <QString>

#include <cstdint>
#include <memory>

class TLifeCycleChart;
class TReportView;

class TEnergyReportLifeCycle {
 public:
  TEnergyReportLifeCycle();
  ~TEnergyReportLifeCycle();

  // Fills a memo of the pages; false for any other view.
  bool FillText(TReportView& View, std::int32_t System, const QString& ProjectName);
  // Loads the chart of a picture view of the pages; false for any other view.
  bool FillPicture(TReportView& View, std::int32_t System);

 private:
  TLifeCycleChart& Chart();
  std::unique_ptr<TLifeCycleChart> m_chart;
};
