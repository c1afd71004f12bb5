#pragma once
// The energy report: the five-page template bound to the dataset ArrayDS (one record per
// system in SystemOrder) and to the wizard. For each record the wizard loads and
// recalculates that record's system; the report then copies the result presentation's texts
// into its fields (EnergyReportGetValue) and fills named views with fixed texts and pictures
// just before they print (EnergyReportBeforePrint), hiding pages by the section selection.

#include "report/energy/EnergyReportLifeCycle.h"
#include "report/energy/EnergyReportTemplate.h"
#include "report/energy/EnergyReportValues.h"
#include "report/energy/EnergyReportWizard.h"
#include "report/engine/Report.h"

#include <QSize>
#include <QString>

#include <array>
#include <memory>

class TEnergyReport {
 public:
  explicit TEnergyReport(TEnergyReportWizard& Wizard);

  // Report-run variables of ArrayDS.
  int ReportSystemsLoaded = 0;
  int ReportLastSystem = -1;
  // True while an RTF export is prepared: the savings frame's shape is left out.
  bool RtfExportActive = false;

  // Both run variables to their start (first record, and before every output).
  void ResetRun();

  // Prepares every page for every system with the wizard's current section selection,
  // handing each page to `Stream` as soon as it is built (see TReport::Prepare). Fails with
  // TemplateError() when the template could not be read.
  TReportResult Prepare(TPreparedReport& Result, const TReportProgress& Progress = {},
                        TReportPageStream* Stream = nullptr);

  // The value handler of the report and the dataset.
  QString EnergyReportGetValue(const QString& Name);
  // Called for every view just before it prints (PrepareReportView).
  void EnergyReportBeforePrint(TReportView& View, TReportRunContext& Run);
  // Hides pages by the section selection (last step of every view preparation).
  void ApplyReportPageSelection(TReportTemplate& Run);
  // The same for the pages of record `Record` (from 0), without touching the run.
  void SelectPages(TReportTemplate& Run, int Record) const;
  // Shows the optional life-cycle pages when chosen: the system's page with every system, the
  // project's page after the last system.
  void ApplyLifeCyclePageSelection(TReportTemplate& Run, int Record) const;
  // The pages a run of `Run` prints, told from the section selection before any page is built.
  int ExpectedPageCount(const TReportTemplate& Run) const;
  // The pages the next Prepare prints with the section selection in force.
  int PlannedPageCount();
  // Draws the five system charts as pictures 5, 1, 3, 4, 6, and the efficiency chart as
  // picture 8 when it is chosen, into pictures kept in memory for the views that show them;
  // stops silently at a failure.
  bool DrawChartPictures();

  // Why the template this report was made with cannot be used ("" when it can).
  const QString& TemplateError() const { return m_templateError; }

  TReport& Report() { return m_report; }
  TEnergyReportValues& Values() { return m_values; }
  const TEnergyReportValues& Values() const { return m_values; }
  const TEnergyReportWizard& Wizard() const { return m_wizard; }
  // The customer's address block: contact, title, company, address, "city, state zip".
  QString CustomerBlock() const;
  // The selection in force for the current run (taken from the wizard when a run starts).
  const TEnergyReportSections& Sections() const { return m_sections; }
  void SetSections(const TEnergyReportSections& Sections) {
    m_sections = Sections;
    m_sectionsFixed = true;
  }

 private:
  void EnsureSystemLoaded();
  // True when the run shows the optional "Efficiency vs load" chart.
  bool EfficiencyChartChosen() const;
  void FillTextView(TReportView& View);
  void FillPictureView(TReportView& View);
  // Draws the named chart as picture `Number`; false (and no picture) when it cannot be drawn.
  bool DrawChartPicture(int Number, const char* ChartName, const QSize& Size);

  TEnergyReportWizard& m_wizard;
  TEnergyReportValues m_values;
  TEnergyReportLifeCycle m_lifeCycle;
  TReport m_report;
  QString m_templateError;
  TReportUserDataset m_arrayDS;
  TEnergyReportSections m_sections;
  bool m_sectionsFixed = false;
  // The chart pictures of the loaded system by number (1..8; 7 is the project's chart).
  std::array<std::shared_ptr<const TReportPicture>, 9> m_chartPictures;
};

// Every name of the result texts that the report prints, in its fields and its named views.
QStringList EnergyReportSources();
// The template's layout rules: company block, utility row, the two columns of the system
// data page and the width rule; run on every run's copy before the pages are built.
void ApplyEnergyReportLayout(TReportTemplate& Run);
