#pragma once
// What the energy report needs from the project wizard. The report reads no widgets: for
// every system it asks the wizard to load and recalculate that system and
// then prints the texts of the wizard's result presentation (TResultPresenter::Texts():
// results, captions and the echoed inputs of the loaded system, the same texts the wizard's
// labels show). The wizard form implements this interface; the command-line program and the
// tests implement it without a visible window.

#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TSettingsStore;
class TProgramSettings;
class TProjectWizardFields;
class TResultPresenter;

// The report chart choice of the "Efficiency vs load" chart (G7).
inline constexpr int EfficiencyChartChoice = 7;

// The report sections chosen on Step 5 (and stored in section PRG of the settings store).
struct TEnergyReportSections {
  bool SummaryOnly = false;  // "Energy Savings Estimation Page" (PR1); else the full report (PR2)
  bool SystemData = true;    // "System Data" (PR2B)
  bool ChartPages = true;    // "Chart Page(s)" (PR2C)
  // G1..G7 at index 1..7; G2 unused; G7, "Efficiency vs load", is off unless chosen.
  std::array<bool, 8> Charts{false, true, false, true, true, true, true, false};
  bool LifeCyclePages = false;  // "Life-cycle economics": a page per system and one for the project
  // "Summary page first" (PR2S): the summary page, with the customer, the project and its
  // totals, before the full report; on unless a choice was stored.
  bool SummaryFirst = true;

  // Reads G1, G3..G7, PR1, PR2, PR2B, PR2C, PR2S of section "PRG" with their defaults.
  static TEnergyReportSections Load(const TSettingsStore& store);
  // Writes G1..G7, PR1, PR2, PR2B, PR2C, PR2S into section "PRG".
  void Store(TSettingsStore& store) const;
  // The chart choices 1..7 that are checked, in order (choice 2 never counts); at most six.
  std::array<int, 6> CheckedCharts(int& count) const;
};

class TEnergyReportWizard {
 public:
  virtual ~TEnergyReportWizard() = default;

  // Loads system `SystemIndex` (1-based) into the form (Transfer_Record_To_System),
  // shows its parameter values in the edits (Set_Fields with iemSlotToEdit) and runs the
  // result routine (Calculate_Single_System(SystemIndex, 0)): every result text and
  // chart then shows that system. Returns false when the system could not be loaded.
  virtual bool LoadReportSystem(std::int32_t SystemIndex) = 0;
  // The result presenter whose texts the report prints and whose charts it saves as pictures.
  virtual TResultPresenter& ResultPresenter() = 0;
  // Step 1 and Step 2 fields (project name, customer block, e-mail, utility name).
  virtual const TProjectWizardFields& WizardFields() const = 0;
  // Program Setup's report layout (company text, "Prepared By" text, logo file) and L1.
  virtual const TProgramSettings& SetupSettings() const = 0;
  // Rebuilds SystemOrder from the systems tree (CollectSystemOrder).
  virtual void CollectSystemOrder() = 0;
  // The section selection of the Step 5 controls.
  virtual TEnergyReportSections ReportSections() const = 0;
  // The window that dialogs and the preview are centred on; null without a window.
  virtual QWidget* ReportWindow() { return nullptr; }
  // Shows or hides the wait text `Name` ("WaitLabel01" preview, "WaitLabel02" print,
  // "WaitLabel04" e-mail) while the report is prepared; nothing without a window.
  virtual void ShowWaitText(const QString& Name, bool Visible) {
    (void)Name;
    (void)Visible;
  }
  // Tells the person where an exported report was written.
  virtual void ShowOutputFile(const QString& FileName) { (void)FileName; }
};
