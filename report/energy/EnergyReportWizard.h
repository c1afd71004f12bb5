#pragma once
// What the energy report needs from the project wizard. The report reads no numbers:
// for every system it asks the wizard to load and recalculate that system and then
// copies the texts of the wizard's widgets, found by their objectName below
// ReportWidgetRoot(). The wizard form implements this interface; the command-line
// program and the tests implement it without a visible window.
//
// Widgets read by name below the root (a missing widget reads as an empty text):
// - every result label of ResultSlots() and the caption labels
//   "lblStp3_ProjMgmt_<Item>" of the project-management items (CataNumb, DrivInstCost,
//   DrivMotrEffc, DrivPric, MotrEffc, MotrEffcLostPerRwnd, MotrFla,
//   MotrNumbOfTimeRwnd, MotrPowr, MotrPric, MotrRpm, MotrVltg, NumbOfSyst,
//   UtilAltrRate, UtilDmndChrg, UtilDmndChrgRebt, UtilInctRebt, UtilMotrPowrRebt,
//   UtilRate, FlowMiniHead, DaysPerWeek, WeekPerYear, FlowPercLabl) and
//   "lblStp3_ProjMgmt_FlowPercLabl1_Valu" .. "..10_Valu";
// - "lblStp3_EditSyst_DrivData", "lblStp3_EditSyst_DrivSele",
//   "lblStp4_Over_CrbnFtpr_VariSpedDriv", "lblStp4_Over_CrbnFtpr_FlowCtrl";
// - the slot-bound edits "A101" (hours per day), "A102", "A103", "A116".."A125" (time
//   of the flow points), "A126".."A135" (flow of the flow points), "A137" (hours per
//   year), "A106" (demand charge), "A107" (utility rebate), "A192" (motor power rebate)
//   (QLineEdit or anything with a "text" property);
// - the check boxes "Peak100" .. "Peak10" and the radio button
//   "rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly" (QAbstractButton);
// - the list "cboStp3_EditSyst_UtilMotrPowrRebt_Unit" (QComboBox, its current text);
// - the wait texts "WaitLabel01", "WaitLabel02", "WaitLabel04" (shown while the report
//   is prepared; optional).

#include <QString>

#include <array>
#include <cstdint>

class QWidget;
class TSettingsStore;
class TProgramSettings;
class TProjectWizardFields;
class TResultPresenter;

// The report sections chosen on Step 5 (and stored in section PRG of the settings store).
struct TEnergyReportSections {
  bool SummaryOnly = false;  // "Energy Savings Estimation Page" (PR1); else the full report (PR2)
  bool SystemData = true;    // "System Data" (PR2B)
  bool ChartPages = true;    // "Chart Page(s)" (PR2C)
  std::array<bool, 7> Charts{false, true, false, true, true, true, true};  // G1..G6 at index 1..6; G2 unused

  // Reads G1, G3..G6, PR1, PR2, PR2B, PR2C of section "PRG" with their defaults.
  static TEnergyReportSections Load(const TSettingsStore& store);
  // Writes G1..G6, PR1, PR2, PR2B, PR2C into section "PRG".
  void Store(TSettingsStore& store) const;
  // The chart choices 1..6 that are checked, in order (choice 2 never counts).
  std::array<int, 6> CheckedCharts(int& count) const;
};

class TEnergyReportWizard {
 public:
  virtual ~TEnergyReportWizard() = default;

  // Loads system `SystemIndex` (1-based) into the form (Transfer_Record_To_System),
  // shows its parameter values in the edits (Set_Fields with iemSlotToEdit) and runs the
  // result routine (Calculate_Single_System(SystemIndex, 0)): every result label and
  // chart then shows that system. Returns false when the system could not be loaded.
  virtual bool LoadReportSystem(std::int32_t SystemIndex) = 0;
  // The widget below which every widget named above lives.
  virtual QWidget* ReportWidgetRoot() = 0;
  // The result presenter whose charts the report saves as pictures.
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
  // Tells the person where an exported report was written.
  virtual void ShowOutputFile(const QString& FileName) { (void)FileName; }
};
