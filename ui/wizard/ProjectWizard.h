#pragma once
// TProjectWizard, the project wizard: the one window in which a project is edited and its
// results are viewed. An introduction panel, then five steps on a page control:
// customer information, utility information, the system(s), the energy estimation and
// the final report, with a bottom bar whose buttons follow the step. Each step is a widget
// of its own that builds its controls and handles its local events (TCustomerStep,
// TUtilityStep, TSystemsStep, TEstimationStep, TReportStep); the wizard keeps the page
// control, the bottom bar, the navigation between the steps and the interfaces the systems
// tree, the project writer and the report use.

#include "data/ProjectWizardFields.h"
#include "data/SlotEditField.h"
#include "data/SlotTable.h"
#include "report/results/ResultPresenter.h"
#include "ui/tree/SystemsTreeHost.h"
#include "ui/wizard/EstimationStep.h"
#include "ui/wizard/SystemsStep.h"
#include "ui/wizard/ViewMode.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TSystemEditor;
class TSystemsTree;
class TWizardSlotEdit;
class TEmailReport;
class TEnergyReportOutput;
class TProjectWizardReport;
class TReportStep;
class TCustomerStep;
class TUtilityStep;
class TNamedChildren;
struct TEnergyReportSections;

// What the wizard asks of the main window and of the other forms. Unset hooks do nothing.
struct TProjectWizardHooks {
  std::function<void(const QString& topic)> GetHelp;
  std::function<void()> ShowCalculator;
  // Program Setup on its "Report Layout" (0) or "Carbon Footprint" (1) page.
  std::function<void(int page)> ShowProgramSetup;
  std::function<void()> SaveProject;
  std::function<void()> SaveProjectAs;
  std::function<void()> UpdateStatus;
  // The wizard shows a new project, ready for the person's first edit.
  std::function<void()> NewProjectShown;
  // The main window's project commands, which the wizard's menu offers as well.
  std::function<void()> NewProject;
  std::function<void()> OpenProject;
  std::function<void()> CloseProject;
  std::function<void()> ImportSystems;
  std::function<void()> ExportSystems;
  std::function<void()> OpenProgramSetup;
  std::function<void(bool metric)> ShowFormulas;
  std::function<void()> ShowAbout;
};

inline constexpr int SetupPageReportLayout = 0;
inline constexpr int SetupPageCarbonFootprint = 1;

// Modes of the form's view groups.
enum TFormMode { fmIntroduction = 1, fmMainPage = 2 };
enum TMainPageMode { mpProjectGraph = 1, mpSystemGraph = 2, mpSteps = 3 };
enum TBottomBar { bbAdd = 1, bbStandard = 2, bbUpdate = 3 };
enum TRightButton { rbClose = 1, rbContinue = 2 };

class TProjectWizard final : public QDialog,
                             public TSlotEditForm,
                             public TSystemsTreeHost,
                             public TProjectWizardFields {
  Q_OBJECT
 public:
  explicit TProjectWizard(QWidget* parent = nullptr);
  ~TProjectWizard() override;

  void SetHooks(TProjectWizardHooks hooks) { m_Hooks = std::move(hooks); }

  // Showing and closing. ShowWizard shows the form modally (through ExecModal); while the
  // form is shown already (a project opened or started from its own menu) it shows the
  // project in memory in place.
  void ShowWizard();
  void FormShow();
  void FormClose();

  // A line in the wizard's status bar (where an exported report went).
  void ShowStatusMessage(const QString& text);
  QStatusBar* StatusBar() const { return stbWizard; }

  // Routines other forms use.
  void PrepareCalculation();
  void LoadCustomerInfoToForm();
  // Step 1 "Clear": empties the customer fields, the project name included.
  void ClearCustomer();
  // Empties every form, list, chart and cached value of the project that was closed.
  void ForgetProject();
  void Update_System_Counter() override;
  void Transfer_Record_To_System(int RecNum);
  void Set_Fields(TInitializeEditMode Mode);
  void Calculate_Single_System(int NumSys, int Mode) override;

  // What the buttons, menus and lists of the wizard do.
  // The introduction: "&Start Project", "&Help", "&Main Menu".
  void StartProject();
  void ShowIntroductionHelp();
  void ShowMainMenu();
  // The bottom bar: "&Continue", "&Go Back", "&Close", "&Help", "Ca&lculator" (with Shift
  // held the next calculation writes the developer dumps instead).
  void GoToNextStep();
  void GoToPreviousStep();
  void CloseWizard();
  void ShowStepHelp();
  void OpenCalculator(bool ShiftHeld);
  // Recalculates and refreshes the step shown (a tab change of the person).
  void RefreshShownStep();
  // Program Setup on its "Report Layout" page ("Edit contact information", "&Edit Report")
  // or on its "Carbon Footprint" page (the Step 4 "CO2" button).
  void ShowReportLayoutSetup();
  void ShowCarbonFootprintSetup();
  // Step 3: the systems of a multi-system project. Opening a new system or the selected one
  // in the editor, "Edit System" (a message when no system is selected), a double click or
  // Enter on a tree node (no message), "Remove System", "&System Calculation", "Print" and
  // "Customer Information".
  void OpenNewSystem();
  void EditSelectedSystem();
  void OpenSystemOfNode();
  void RemoveSelectedSystem();
  void ShowSelectedSystemCalculation();
  void PrintReportFromOverview();
  void ShowCustomerStep();
  // The editor's bars: "&Add System" and its "&Go Back", "&Update System" and its "&Go Back"
  // (back to the overview, or to Step 4 when the edit started there).
  void StoreNewSystem();
  void CancelNewSystem();
  void StoreEditedSystem();
  void CancelSystemEdit();
  // Step 4: "&Edit/View System", "&System Calculation", "Payback Graph &Total Project",
  // "&Fleet" (the systems table; a double-clicked system opens in the editor), the chart
  // buttons, "&Go Back" of the chart panels and the system selector.
  void EditSystemFromEstimation();
  void ShowSystemCalculation();
  void ShowProjectPaybackGraph();
  void ShowFleet();
  void ShowSystemChart(int tab);
  void CloseChartPanel();
  void SelectDefinedSystem(int item);
  // Step 5: "Save" and "Save as...".
  void SaveProject();
  void SaveProjectAs();
  // The Step 5 report ways: preview, print, export in the chosen format, e-mail.
  void PreviewReport();
  void PrintReport();
  void ExportReport();
  void SendReportByEmail();
  // The report sections chosen on Step 5.
  TEnergyReportSections ReportSections() const;

  // The systems tree's wishes (TSystemsTreeHost).
  QString ProjectNameText() const override;
  QString PowerUnitText() const override;
  void UpdateSystemsTabs_Project() override;
  void UpdateSystemsTabs_NoSystems() override;
  void UpdateSystemsTabs_SystemCategory(const QString& Caption, const QString& NumberOfSystems,
                                        const QString& TotalPower) override;
  void UpdateSystemsTabs_System() override;
  void UpdateMainSystemData(int SystemIndex) override;
  void Set_Application_Type(int ApplicationType) override;
  void Show_Add_System_Page() override;
  void Show_System_Page() override;
  void LoadSystemIntoEditor(int SystemIndex) override;
  void Update_Record_System(int SystemIndex) override;
  void ShowProjectOverview() override;
  void ResetResultLabels() override;
  QComboBox* DefinedSystemsList() override;
  void SetDefinedSystemsListVisible(bool Visible) override;

  // The fields the project writer reads (TProjectWizardFields).
  QString ProjectName() const override;
  QString ContactFor() const override;
  QString CompanyFor() const override;
  QString TitleFor() const override;
  QString AddressFor() const override;
  QString CityFor() const override;
  QString StateFor() const override;
  QString ZipFor() const override;
  QString CountryFor() const override;
  QString AreaCodeFor() const override;
  QString TelFor() const override;
  QString FaxFor() const override;
  QString EmailFor() const override;
  QString UtilityName() const override;
  QString UtilityRateText() const override;
  QString AlternateRateText() const override;
  QString DemandChargeText() const override;
  QString UtilityRebateText() const override;
  std::int32_t KvaKwIndex() const override;
  bool IncentiveYearly() const override;
  void RebuildSystemOrder() override;

  // Slot-bound edits by component name (TSlotEditForm).
  TFindResult FindSlotEdit(const QString& name, TSlotEditField*& edit) override;

  // State and parts that the main window, the report and tests reach.
  bool EDIT_SYSTEM = false;
  bool WizardShown = false;
  bool ReturnToEstimation = false;
  TSystemsTree& SystemsTree() const;
  TSystemEditor& Editor() const;
  QTabWidget* PageControl() const { return m_StepPages; }
  QMenuBar* MenuBar() const { return m_MenuBar; }
  QTreeWidget* SystemsTreeControl() const { return m_SystemsStep->TreeControl(); }
  int FormMode() const { return m_vmForm.Current(); }
  int MainPageMode() const { return m_Results.GraphView(); }
  // The result presentation: result labels, charts and graph views.
  TResultPresenter& Results() { return m_Results; }
  int Step3Mode() const { return m_SystemsStep->Mode(); }
  int Step4Mode() const { return m_EstimationStep->Mode(); }
  int BottomBar() const { return m_vmBottomBar.Current(); }
  int RightButtonMode() const { return m_intRightButton; }
  QPushButton* RightButton() const;
  // Refreshes the currency, power unit and weight captions from the settings in force.
  void UpdateUnitCaptions();
  void SetGraphView(int View);
  // The energy report of this wizard: its view of the form, its output routine and the
  // e-mail dialog.
  TProjectWizardReport& ReportWizard() const { return *m_ReportWizard; }
  TEnergyReportOutput& ReportOutput() const { return *m_ReportOutput; }
  TEmailReport& EmailReport() const { return *m_EmailReport; }

  // Every way out of the system editor passes here: a step change, "&Go Back", another
  // system chosen, closing the wizard, the project lifecycle. Changes the editor shows but
  // the project does not hold are applied, dropped or kept open as the person answers
  // (Apply / Discard / Cancel); false when the person chose to stay. A step change of a
  // single-system project asks nothing: the step change itself stores the editor.
  enum class TEditorLeave { StepChange, Other };
  bool SettlePendingSystemEdit(TEditorLeave way = TEditorLeave::Other);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 public:
  // Every way the wizard closes (Esc, the window's close button, "&Close", "&Main Menu",
  // "&Go Back" on Step 1) settles a pending edit of the system editor first.
  void done(int result) override;

 private:
  // Construction (ProjectWizard*.cpp).
  void BuildIntroduction();
  void BuildMenuBar(QVBoxLayout& layout);
  // After a project command of the menu: the wizard closes when no project is left.
  void FollowProject();
  // After a command that may change the settings or the systems: the step shown again.
  void FollowSettings();
  void BuildBottomArea();
  void BuildStep1();
  void BuildStep2();
  void BuildStep3();
  void BuildStep4();
  void BuildStep5();
  std::pair<TGraphPanel*, TGraphPanel*> BuildGraphPanels(QBoxLayout& mainPage);
  void NoButtonPressedByEnter(QWidget& area);
  // Adds a step page to the page control; a page taller than the window scrolls.
  void AddStepPage(QWidget* page, const QString& caption);
  void InitializeControlArrays(const TNamedChildren& controls);
  void ApplyFixedCaptions();
  void SetStepCaptions();
  void SetRightButton(int mode);
  void SetBottomBar(int bar);
  void SetStep4OverviewForProject();
  void SetStep3DefaultView();
  void ActivatePage(int index);
  void AfterStepChange();
  bool IsMultiSystemProject() const;
  void LoadReportSections();
  void StoreReportSections();
  void ApplyNewProjectChoices();
  bool HasPendingSystemEdit() const;
  void StoreSingleSystemForSaving();
  // A tab of the page control was chosen.
  void StepTabChosen(int index);
  // The system the step pages show: the one selected in the tree, else the selector's.
  int ShownSystem() const;
  TResultSettings CurrentResultSettings() const;

  TProjectWizardHooks m_Hooks;
  // Shift + "&Calculator": the next calculations write the developer dumps.
  bool m_blnDebugLog = false;

  TViewMode m_vmForm;
  TResultPresenter m_Results;
  TViewMode m_vmBottomBar;
  int m_intRightButton = rbContinue;

  // Form regions.
  QMenuBar* m_MenuBar = nullptr;
  // The form is shown modally (ShowWizard has not returned yet).
  bool m_Executing = false;
  QWidget* pnlIntroduction = nullptr;
  QWidget* pnlMainPage = nullptr;
  QStatusBar* stbWizard = nullptr;
  QWidget* pnlSteps = nullptr;
  QWidget* pnlButtons = nullptr;
  QTabWidget* m_StepPages = nullptr;
  std::array<QLabel*, 5> m_lblIntroSteps{};
  QCheckBox* chkIntroScreen = nullptr;

  // Bottom area.
  QPushButton* bibHelp = nullptr;
  QPushButton* bibCalculator = nullptr;
  QPushButton* bibAddSystem = nullptr;
  QPushButton* bibAddSystemGoBack = nullptr;
  QPushButton* bibGoBack = nullptr;
  QPushButton* bibContinue = nullptr;
  QPushButton* bibClose = nullptr;
  QPushButton* bibUpdateSystem = nullptr;
  QPushButton* bibUpdateGoBack = nullptr;

  // The steps.
  TCustomerStep* m_CustomerStep = nullptr;
  TUtilityStep* m_UtilityStep = nullptr;
  TSystemsStep* m_SystemsStep = nullptr;
  TEstimationStep* m_EstimationStep = nullptr;
  TReportStep* m_ReportStep = nullptr;

  // The energy report (destroyed in reverse order: the dialog first).
  std::unique_ptr<TProjectWizardReport> m_ReportWizard;
  std::unique_ptr<TEnergyReportOutput> m_ReportOutput;
  std::unique_ptr<TEmailReport> m_EmailReport;
  // While the slots are bound to their edits: the form's controls from one walk.
  const TNamedChildren* m_ControlsWhileBinding = nullptr;
};
