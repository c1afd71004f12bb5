// The energy report's binding to the wizard: dataset, values, view preparation, pages.
#include "report/energy/EnergyReport.h"

#include "data/IncompleteSystems.h"
#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EnergyReportChartPicture.h"
#include "report/energy/EnergyReportLoadRows.h"
#include "report/engine/ReportPicture.h"
#include "report/results/ChartRender.h"
#include "report/results/MarkedChart.h"
#include "report/results/ResultInputs.h"
#include "report/results/ResultPresenter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSize>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Pixel sizes of the chart pictures, in the proportions of their views (192 x 114 mm on
// the chart pages, 195.9 x 72 mm for the project payback chart of the summary page).
// Fonts keep their screen size in pixels, so the sizes also set how large the charts'
// texts print: 5 pixels per millimetre gives axis labels of about 7 points.
const QSize SystemChartSize(960, 570);
const QSize ProjectChartSize(980, 360);

// Keeps the progress display and the window alive while the report is prepared. A pass of
// the event loop costs about as much as filling a view, and the report fills thousands, so
// the loop runs at most every 50 ms.
void ProcessPendingEvents() {
  static QElapsedTimer Since;
  if (!QCoreApplication::instance() || (Since.isValid() && Since.elapsed() < 50)) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  Since.start();
}

// Chart picture numbers and their charts, in the order they are drawn.
struct TChartPicture {
  int Number;
  const char* Chart;
};
constexpr TChartPicture SavedCharts[] = {
    {5, "Co2Chart"}, {1, "PaybackChart1"}, {3, "PowerChart1"}, {4, "PowerChart2"}, {6, "SaveChart"}};
// The project's payback chart (the summary page's), drawn once per run.
constexpr int ProjectChartPicture = 7;
constexpr const char* ProjectChart = "PaybackChart2";
// The optional efficiency chart: drawn only when its chart choice is made. Picture 7 is the
// project's payback chart, so this one is picture 8.
constexpr TChartPicture EfficiencyPicture{8, "EfficiencyChart"};

// The picture number of report chart choice `Choice` (1..7).
int ChoicePicture(int Choice) {
  return Choice == EfficiencyChartChoice ? EfficiencyPicture.Number : Choice;
}

bool LoadPicture(TReportView& View, const QString& FileName) {
  View.SetVisible(false);
  if (FileName.isEmpty() || !QFileInfo::exists(FileName)) return false;
  if (!View.LoadPictureFromFile(FileName)) return false;
  View.SetVisible(true);
  return true;
}

// Shows a chart picture; a chart that could not be drawn leaves its view hidden.
void ShowPicture(TReportView& View, const std::shared_ptr<const TReportPicture>& Picture) {
  View.SetPicture(Picture);
  View.SetVisible(Picture != nullptr);
}

// A named view that gets its text just before it prints, and the result texts it reads.
struct TViewText {
  const char* View;
  QStringList Sources;
  std::function<QString(const TEnergyReport&)> Text;
  bool SingleSystemOnly = false;
};

// A view that prints one result text as it is.
TViewText Copy(const char* View, const char* Source) {
  const QString Name = QString::fromLatin1(Source);
  return {View, {Name}, [Name](const TEnergyReport& R) -> QString { return R.Values().Text(Name); }};
}

const std::vector<TViewText>& ViewTexts() {
  static const QString IncentiveSlot = SlotEditName(7);
  static const QString DemandChargeSlot = SlotEditName(6);
  static const QString MotorPowerRebateSlot = SlotEditName(92);
  static const QString RebateUnit = QString::fromLatin1(RebateUnitListName);
  static const std::vector<TViewText> Texts{
      Copy("Co2Label", "Co2LabelMain"),
      Copy("WeightLabel", "WeightLabelMain"),
      {"Company_Info_Field",
       {},
       [](const TEnergyReport& R) -> QString { return R.Wizard().SetupSettings().CompanyInfoText; }},
      {"PrepBy_Info_Field",
       {},
       [](const TEnergyReport& R) -> QString { return R.Wizard().SetupSettings().PreparedByText; }},
      {"Customer_Info_Field",
       {},
       [](const TEnergyReport& R) -> QString {
         return R.Wizard().SetupSettings().WelcomeMessageCheck ? R.CustomerBlock() : QString();
       }},
      {"Project_Name_Field",
       {},
       [](const TEnergyReport& R) -> QString { return R.Wizard().WizardFields().ProjectName(); }},
      {"Project_No_Field",
       {},
       [](const TEnergyReport& R) -> QString { return R.Wizard().WizardFields().ProjectName(); }},
      Copy("fmvPge1_UtilAltrRate_Valu", "lblStp3_ProjMgmt_UtilAltrRate_Valu"),
      Copy("fmvPge1_UtilDmndChrg_Valu", "lblStp3_ProjMgmt_UtilDmndChrg_Valu"),
      Copy("fmvPge1_UtilInctRebt_Valu", "lblStp3_ProjMgmt_UtilInctRebt_Valu"),
      Copy("fmvPge1_UtilRate_Valu", "lblStp3_ProjMgmt_UtilRate_Valu"),
      {"fmvPge1_UtilInctRebt_Value",
       {IncentiveSlot},
       [](const TEnergyReport& R) -> QString {
         return u"%1 %2; "_s.arg(ProjectSession().Settings.CurrencySymbol, R.Values().Text(IncentiveSlot)) +
                (R.Wizard().WizardFields().IncentiveYearly() ? u"Yearly"_s : u"One-time"_s);
       }},
      Copy("fmvSummary_EquipmentCost", "Tot_Equipment_Cost3"),
      Copy("fmvSummary_ExpensesTotal", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"),
      Copy("fmvSummary_InstallationCost", "Tot_Install_Cost3"),
      Copy("fmvSummary_TotalProjectRebates", "Tot_Util_Rebate3"),
      {"Summary_Page_Demand_Charge_Label",
       {DemandChargeSlot},
       [](const TEnergyReport& R) -> QString {
         return ProjectSession().Settings.CurrencySymbol + u' ' + R.Values().Text(DemandChargeSlot);
       }},
      Copy("Summary_Page_Demand_Savings_Per_Year_Label", "Tot_Demand_Saved3"),
      Copy("Summary_Page_Present_System_Label", "Tot_Present_Kw3"),
      Copy("Summary_Page_Drive_System_Label", "Tot_Kw_System3"),
      Copy("Summary_Page_Energy_Saved_Label", "Tot_Kw_Saved3"),
      Copy("Summary_Page_Present_System_Co2_Label", "Tot_Present_Co23"),
      Copy("Summary_Page_Drive_System_Co2_Label", "Tot_Co2_System3"),
      Copy("Summary_Page_Energy_Saved_Co2_Label", "Tot_Co2_Saved3"),
      Copy("Summary_Page_Energy_Saved_Per_Year_Label", "Tot_Energy_Saved3"),
      Copy("Summary_Page_Yearly_Savings_Label", "Tot_Multi3"),
      Copy("Summary_Page_Simple_Payback_Label", "PaybackLabel023"),
      Copy("Summary_Page_Total_Project_Cost_Label", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"),
      Copy("Summary_Page_Total_Project_Cost_Label2", "lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"),
      {"Summary_Page_Utility_Label",
       {},
       [](const TEnergyReport& R) -> QString { return R.Wizard().WizardFields().UtilityName(); }},
      // Systems saved before all their values were entered are not in the totals: said under them.
      {"Summary_Page_Incomplete_Label",
       {},
       [](const TEnergyReport&) -> QString {
         return IncompleteSystemsTotalsLine(static_cast<int>(ProjectIncompleteSystems().size()));
       }},
      {"Summury_Page_Utility_Incentive_Label",
       {MotorPowerRebateSlot, RebateUnit},
       [](const TEnergyReport& R) -> QString {
         return R.Values().Text(MotorPowerRebateSlot) + u' ' + R.Values().Text(RebateUnit);
       },
       true},
  };
  return Texts;
}

}  // namespace

QStringList EnergyReportSources() {
  QStringList Sources = EnergyReportFieldSources();
  for (const TViewText& Fixed : ViewTexts())
    for (const QString& Source : Fixed.Sources)
      if (!Sources.contains(Source)) Sources << Source;
  return Sources;
}

TEnergyReport::TEnergyReport(TEnergyReportWizard& Wizard)
    : m_wizard(Wizard),
      m_values(Wizard),
      m_report(EnergyReportTemplate()),
      m_templateError(EnergyReportTemplateError()) {
  m_arrayDS.SetOnFirst([this] { ResetRun(); });
  // A record is one system: the dataset ends after the last one also when no view of the
  // template asked for a system to be loaded.
  m_arrayDS.SetOnCheckEof([this] {
    const int Count = ProjectSession().SystemCount();
    return ReportSystemsLoaded >= Count || m_arrayDS.RecNo() >= Count;
  });
  m_report.SetDataset(&m_arrayDS);
  // Up to six pages per system (five and the life-cycle page), the summary and the project's
  // life-cycle page.
  m_report.SetMaxPages(6 * MaxSystemCount + 2);
  m_report.SetOnGetValue([this](const QString& Name) { return EnergyReportGetValue(Name); });
  m_report.SetOnBeforePrint(
      [this](TReportView& View, TReportRunContext& Run) { EnergyReportBeforePrint(View, Run); });
  m_report.SetOnCountPages([this](const TReportTemplate& Run) { return ExpectedPageCount(Run); });
  m_report.SetOnBeforeRun([](TReportTemplate& Run) {
    ShowEnergyReportLoadRows(Run);
    ApplyEnergyReportLayout(Run);
  });
}

void TEnergyReport::ResetRun() {
  ReportSystemsLoaded = 0;
  ReportLastSystem = -1;
}

TReportResult TEnergyReport::Prepare(TPreparedReport& Result, const TReportProgress& Progress,
                                     TReportPageStream* Stream) {
  if (!m_templateError.isEmpty()) return TReportResult::Failed(m_templateError);
  if (!m_sectionsFixed) m_sections = m_wizard.ReportSections();
  m_chartPictures = {};
  ResetRun();
  const TReportProgress Counted = [this, Progress](const QString& Stage, int, int) {
    return ReportContinue(Progress, Stage, ReportSystemsLoaded, ProjectSession().SystemCount());
  };
  // Every chart the presenter refills for a system stays at its picture size for the whole
  // run, the efficiency chart also when it is not printed and the project's chart, which is
  // refilled with every system: a chart left at the size of its hidden view is laid out again
  // on every pass of the event loop, its labels cut to fit letter by letter.
  TChartGeometryHold ChartSizes;
  const auto Hold = [this, &ChartSizes](const char* Name, const QSize& Size) {
    if (TMarkedChart* Chart = m_wizard.ResultPresenter().Chart(QString::fromLatin1(Name)))
      ChartSizes.Hold(*Chart, Size);
  };
  for (const TChartPicture& Picture : SavedCharts) Hold(Picture.Chart, SystemChartSize);
  Hold(EfficiencyPicture.Chart, SystemChartSize);
  Hold(ProjectChart, ProjectChartSize);
  return m_report.Prepare(Result, Counted, Stream);
}

void TEnergyReport::EnsureSystemLoaded() {
  const int Record = m_arrayDS.RecNo();
  if (Record < 0 || Record >= ProjectSession().SystemOrder.size()) return;
  const std::int32_t System = ProjectSession().SystemOrder.at(Record);
  if (System == ReportLastSystem) return;
  ReportLastSystem = System;
  m_values.SetSystem(System);
  m_wizard.LoadReportSystem(System);
  DrawChartPictures();
  ++ReportSystemsLoaded;
}

QString TEnergyReport::EnergyReportGetValue(const QString& Name) {
  ProcessPendingEvents();
  EnsureSystemLoaded();
  return m_values.Value(Name);
}

bool TEnergyReport::DrawChartPicture(int Number, const char* ChartName, const QSize& Size) {
  TMarkedChart* Chart = m_wizard.ResultPresenter().Chart(QString::fromLatin1(ChartName));
  auto& Picture = m_chartPictures.at(std::size_t(Number));
  Picture = Chart != nullptr ? ChartReportPicture(*Chart, Size) : nullptr;
  return Picture != nullptr;
}

bool TEnergyReport::DrawChartPictures() {
  // The pictures of the previous system are not shown for this one, drawn or not.
  for (const TChartPicture& Picture : SavedCharts) m_chartPictures.at(std::size_t(Picture.Number)).reset();
  m_chartPictures.at(std::size_t(EfficiencyPicture.Number)).reset();
  for (const TChartPicture& Picture : SavedCharts)
    if (!DrawChartPicture(Picture.Number, Picture.Chart, SystemChartSize)) return false;
  return !EfficiencyChartChosen() ||
         DrawChartPicture(EfficiencyPicture.Number, EfficiencyPicture.Chart, SystemChartSize);
}

bool TEnergyReport::EfficiencyChartChosen() const {
  return !m_sections.SummaryOnly && m_sections.ChartPages && m_sections.Charts[EfficiencyChartChoice];
}

QString TEnergyReport::CustomerBlock() const {
  const TProjectWizardFields& F = m_wizard.WizardFields();
  QStringList Lines;
  for (const QString& Line : {F.ContactFor(), F.TitleFor(), F.CompanyFor(), F.AddressFor()})
    if (!Line.isEmpty()) Lines << Line;
  if (!F.CityFor().isEmpty()) Lines << F.CityFor() + u", "_s + F.StateFor() + u' ' + F.ZipFor();
  return Lines.join(u'\n');
}

void TEnergyReport::FillTextView(TReportView& View) {
  if (m_lifeCycle.FillText(View, m_values.System(), m_wizard.WizardFields().ProjectName())) return;
  for (const TViewText& Fixed : ViewTexts()) {
    if (!View.IsNamed(QString::fromLatin1(Fixed.View))) continue;
    View.SetText({});
    if (!Fixed.SingleSystemOnly || ProjectSession().SystemCount() == 1) View.SetText(Fixed.Text(*this));
    return;
  }
}

void TEnergyReport::FillPictureView(TReportView& View) {
  if (m_lifeCycle.FillPicture(View, m_values.System())) return;
  if (View.IsNamed(u"Company_Logo_Field"_s)) {
    LoadPicture(View, m_wizard.SetupSettings().LogoFileNameText);
  } else if (View.IsNamed(u"Summary_Page_Total_Payback_Chart"_s)) {
    ShowPicture(View, m_chartPictures[1]);
  } else if (View.IsNamed(u"fpvSummary_PaybackPerYear"_s)) {
    // The project's chart is the same for every system: drawn once per run.
    if (!m_chartPictures[ProjectChartPicture] &&
        !DrawChartPicture(ProjectChartPicture, ProjectChart, ProjectChartSize))
      return;
    ShowPicture(View, m_chartPictures[ProjectChartPicture]);
  } else if (View.Name().startsWith(u"Energy_Picture"_s, Qt::CaseInsensitive)) {
    bool Ok = false;
    const int Number = View.Name().mid(14).toInt(&Ok);
    int Count = 0;
    const std::array<int, 6> Checked = m_sections.CheckedCharts(Count);
    if (Ok && Number >= 1 && Number <= Count)
      ShowPicture(View, m_chartPictures.at(std::size_t(ChoicePicture(Checked[std::size_t(Number - 1)]))));
  }
}

void TEnergyReport::EnergyReportBeforePrint(TReportView& View, TReportRunContext& Run) {
  ProcessPendingEvents();
  EnsureSystemLoaded();
  if (View.IsNamed(u"Frame1"_s)) View.SetVisible(!RtfExportActive);
  if (View.IsNamed(u"Shape2"_s) || View.IsNamed(u"To_Field"_s))
    View.SetVisible(m_wizard.SetupSettings().WelcomeMessageCheck);
  if (View.IsNamed(u"Utility_Label_Main"_s)) View.SetVisible(ProjectSession().SystemCount() == 1);
  ShowEnergyReportLoadRowFor(
      View, ProjectAnalysis() ? ProjectAnalysis()->SystemAnalysis(m_values.System()) : nullptr);
  ApplyReportPageSelection(Run.Template);
  if (!Run.Page.Visible()) return;
  if (View.Kind() == TReportViewKind::Memo) FillTextView(View);
  if (View.Kind() == TReportViewKind::Picture) FillPictureView(View);
}

void TEnergyReport::ApplyReportPageSelection(TReportTemplate& Run) {
  // The summary page alone: the first record is the last.
  if (m_sections.SummaryOnly) ReportSystemsLoaded = ProjectSession().SystemCount();
  SelectPages(Run, m_arrayDS.RecNo());
}

void TEnergyReport::SelectPages(TReportTemplate& Run, int Record) const {
  const auto Hide = [&Run](const char* Name) {
    if (TReportPageTemplate* Page = Run.FindPage(QString::fromLatin1(Name))) Page->SetVisible(false);
  };
  if (m_sections.SummaryOnly) {
    for (const char* Name : {"Page2", "Page3", "Page4", "Page5", "Page6", "Page7"}) Hide(Name);
    return;
  }
  ApplyLifeCyclePageSelection(Run, Record);
  // "Summary page first": the summary page before the first system's pages only.
  if (!m_sections.SummaryFirst || Record > 0) Hide("Page1");
  if (!m_sections.SystemData && m_sections.ChartPages) Hide("Page2");
  int Count = 0;
  m_sections.CheckedCharts(Count);
  if (Count >= 1 && m_sections.ChartPages) {
    if (Count < 5) Hide("Page5");
    if (Count < 3) Hide("Page4");
  } else {
    for (const char* Name : {"Page3", "Page4", "Page5"}) Hide(Name);
  }
}

void TEnergyReport::ApplyLifeCyclePageSelection(TReportTemplate& Run, int Record) const {
  TReportPageTemplate* SystemPage = Run.FindPage(u"Page6"_s);
  TReportPageTemplate* ProjectPage = Run.FindPage(u"Page7"_s);
  if (SystemPage) SystemPage->SetVisible(m_sections.LifeCyclePages);
  // The project's page follows the last system of a project of more than one system.
  if (ProjectPage)
    ProjectPage->SetVisible(m_sections.LifeCyclePages && ProjectSession().SystemCount() > 1 &&
                            Record == ProjectSession().SystemCount() - 1);
}

int TEnergyReport::PlannedPageCount() {
  if (!m_sectionsFixed) m_sections = m_wizard.ReportSections();
  return ExpectedPageCount(m_report.Template());
}

int TEnergyReport::ExpectedPageCount(const TReportTemplate& Run) const {
  // The run as the engine goes through it: a record per system (one for the summary page
  // alone), a page built when it is visible, every view's preparation selecting the pages.
  TReportTemplate Pages = Run;
  const int Records = m_sections.SummaryOnly ? 1 : ProjectSession().SystemCount();
  int Count = 0;
  for (int Record = 0; Record < Records; ++Record) {
    for (TReportPageTemplate& Page : Pages.Pages()) {
      if (!Page.Visible() || Page.Views().empty()) continue;
      SelectPages(Pages, Record);
      if (Page.Visible()) ++Count;
    }
  }
  return Count;
}
