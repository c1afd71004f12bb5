// The energy report's binding to the wizard: dataset, values, view preparation, pages.
#include "report/energy/EnergyReport.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/ProjectWizardFields.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EnergyReportFiles.h"
#include "report/energy/EnergyReportLoadRows.h"
#include "report/results/ChartRender.h"
#include "report/results/MarkedChart.h"
#include "report/results/ResultPresenter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSize>

using namespace Qt::StringLiterals;

namespace {

// Pixel sizes of the chart pictures, in the proportions of their views (192 x 114 mm on
// the chart pages, 195.9 x 72 mm for the project payback chart of the summary page).
// Fonts keep their screen size in pixels, so the sizes also set how large the charts'
// texts print: 5 pixels per millimetre gives axis labels of about 7 points.
const QSize SystemChartSize(960, 570);
const QSize ProjectChartSize(980, 360);

void ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Chart picture numbers and their charts, in the order they are saved.
struct TChartPicture {
  int Number;
  const char* Chart;
};
constexpr TChartPicture SavedCharts[] = {
    {5, "Co2Chart"}, {1, "PaybackChart1"}, {3, "PowerChart1"}, {4, "PowerChart2"}, {6, "SaveChart"}};

bool LoadPicture(TReportView& View, const QString& FileName) {
  View.SetVisible(false);
  if (FileName.isEmpty() || !QFileInfo::exists(FileName)) return false;
  if (!View.LoadPictureFromFile(FileName)) return false;
  View.SetVisible(true);
  return true;
}

}  // namespace

TEnergyReport::TEnergyReport(TEnergyReportWizard& Wizard)
    : m_wizard(Wizard), m_values(Wizard), m_report(EnergyReportTemplate()) {
  m_arrayDS.SetOnFirst([this] { ResetRun(); });
  m_arrayDS.SetOnCheckEof([this] { return ReportSystemsLoaded >= ProjectSession().SystemCount(); });
  m_report.SetDataset(&m_arrayDS);
  m_report.SetMaxPages(5 * MaxSystemCount + 1);
  m_report.SetOnGetValue([this](const QString& Name) { return EnergyReportGetValue(Name); });
  m_report.SetOnBeforePrint(
      [this](TReportView& View, TReportRunContext& Run) { EnergyReportBeforePrint(View, Run); });
  m_report.SetOnBeforeRun([](TReportTemplate& Run) {
    ShowEnergyReportLoadRows(Run);
    ApplyEnergyReportLayout(Run);
  });
}

void TEnergyReport::ResetRun() {
  ReportSystemsLoaded = 0;
  ReportLastSystem = -1;
}

TReportResult TEnergyReport::Prepare(TPreparedReport& Result, const TReportProgress& Progress) {
  if (!m_sectionsFixed) m_sections = m_wizard.ReportSections();
  m_values.Rebind();
  m_projectChartSaved = false;
  ResetRun();
  const TReportProgress Counted = [this, Progress](const QString& Stage, int, int) {
    return ReportContinue(Progress, Stage, ReportSystemsLoaded, ProjectSession().SystemCount());
  };
  // The system charts stay at their picture size for the whole run.
  TChartGeometryHold ChartSizes;
  for (const TChartPicture& Picture : SavedCharts)
    if (TMarkedChart* Chart = m_wizard.ResultPresenter().Chart(QString::fromLatin1(Picture.Chart)))
      ChartSizes.Hold(*Chart, SystemChartSize);
  return m_report.Prepare(Result, Counted);
}

void TEnergyReport::EnsureSystemLoaded() {
  const int Record = m_arrayDS.RecNo();
  if (Record < 0 || Record >= ProjectSession().SystemOrder.size()) return;
  const std::int32_t System = ProjectSession().SystemOrder.at(Record);
  if (System == ReportLastSystem) return;
  ReportLastSystem = System;
  m_values.SetSystem(System);
  m_wizard.LoadReportSystem(System);
  SaveChartPictures();
  ++ReportSystemsLoaded;
}

QString TEnergyReport::EnergyReportGetValue(const QString& Name) {
  ProcessPendingEvents();
  EnsureSystemLoaded();
  return m_values.Value(Name);
}

bool TEnergyReport::SaveChartPictures() {
  TResultPresenter& Presenter = m_wizard.ResultPresenter();
  for (const TChartPicture& Picture : SavedCharts) {
    const QString File = ChartPictureFile(Picture.Number);
    if (File.isEmpty() || !Presenter.SaveChartSvg(QString::fromLatin1(Picture.Chart), File, SystemChartSize))
      return false;
  }
  return true;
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
  const TProjectWizardFields& F = m_wizard.WizardFields();
  const bool ShowCustomer = m_wizard.SetupSettings().WelcomeMessageCheck;
  const auto Label = [this](const char* Name) { return m_values.WidgetText(QString::fromLatin1(Name)); };
  const auto Edit = [this](int Slot) { return m_values.WidgetText(u"A1%1"_s.arg(Slot, 2, 10, QChar(u'0'))); };

  struct TFixedText {
    const char* View;
    std::function<QString()> Text;
    bool Condition = true;
  };
  const TFixedText Texts[] = {
      {"Co2Label", [&]() -> QString { return Label("Co2LabelMain"); }},
      {"WeightLabel", [&]() -> QString { return Label("WeightLabelMain"); }},
      {"Company_Info_Field", [&]() -> QString { return m_wizard.SetupSettings().CompanyInfoText; }},
      {"PrepBy_Info_Field", [&]() -> QString { return m_wizard.SetupSettings().PreparedByText; }},
      {"Customer_Info_Field", [&]() -> QString { return CustomerBlock(); }, ShowCustomer},
      {"Project_Name_Field", [&]() -> QString { return F.ProjectName(); }},
      {"Project_No_Field", [&]() -> QString { return F.ProjectName(); }},
      {"fmvPge1_UtilAltrRate_Valu", [&]() -> QString { return Label("lblStp3_ProjMgmt_UtilAltrRate_Valu"); }},
      {"fmvPge1_UtilDmndChrg_Valu", [&]() -> QString { return Label("lblStp3_ProjMgmt_UtilDmndChrg_Valu"); }},
      {"fmvPge1_UtilInctRebt_Valu", [&]() -> QString { return Label("lblStp3_ProjMgmt_UtilInctRebt_Valu"); }},
      {"fmvPge1_UtilRate_Valu", [&]() -> QString { return Label("lblStp3_ProjMgmt_UtilRate_Valu"); }},
      {"fmvPge1_UtilInctRebt_Value",
       [&]() -> QString {
         return u"%1 %2; "_s.arg(ProjectSession().Settings.CurrencySymbol, Edit(7)) +
                (F.IncentiveYearly() ? u"Yearly"_s : u"One-time"_s);
       }},
      {"fmvSummary_EquipmentCost", [&]() -> QString { return Label("Tot_Equipment_Cost3"); }},
      {"fmvSummary_ExpensesTotal",
       [&]() -> QString { return Label("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"); }},
      {"fmvSummary_InstallationCost", [&]() -> QString { return Label("Tot_Install_Cost3"); }},
      {"fmvSummary_TotalProjectRebates", [&]() -> QString { return Label("Tot_Util_Rebate3"); }},
      {"Summary_Page_Demand_Charge_Label",
       [&]() -> QString { return ProjectSession().Settings.CurrencySymbol + u' ' + Edit(6); }},
      {"Summary_Page_Demand_Savings_Per_Year_Label", [&]() -> QString { return Label("Tot_Demand_Saved3"); }},
      {"Summary_Page_Present_System_Label", [&]() -> QString { return Label("Tot_Present_Kw3"); }},
      {"Summary_Page_Drive_System_Label", [&]() -> QString { return Label("Tot_Kw_System3"); }},
      {"Summary_Page_Energy_Saved_Label", [&]() -> QString { return Label("Tot_Kw_Saved3"); }},
      {"Summary_Page_Present_System_Co2_Label", [&]() -> QString { return Label("Tot_Present_Co23"); }},
      {"Summary_Page_Drive_System_Co2_Label", [&]() -> QString { return Label("Tot_Co2_System3"); }},
      {"Summary_Page_Energy_Saved_Co2_Label", [&]() -> QString { return Label("Tot_Co2_Saved3"); }},
      {"Summary_Page_Energy_Saved_Per_Year_Label", [&]() -> QString { return Label("Tot_Energy_Saved3"); }},
      {"Summary_Page_Yearly_Savings_Label", [&]() -> QString { return Label("Tot_Multi3"); }},
      {"Summary_Page_Simple_Payback_Label", [&]() -> QString { return Label("PaybackLabel023"); }},
      {"Summary_Page_Total_Project_Cost_Label",
       [&]() -> QString { return Label("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"); }},
      {"Summary_Page_Total_Project_Cost_Label2",
       [&]() -> QString { return Label("lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"); }},
      {"Summary_Page_Utility_Label", [&]() -> QString { return F.UtilityName(); }},
      {"Summury_Page_Utility_Incentive_Label",
       [&]() -> QString { return Edit(92) + u' ' + Label("cboStp3_EditSyst_UtilMotrPowrRebt_Unit"); },
       ProjectSession().SystemCount() == 1},
  };
  for (const TFixedText& Fixed : Texts) {
    if (!View.IsNamed(QString::fromLatin1(Fixed.View))) continue;
    View.SetText({});
    if (Fixed.Condition) View.SetText(Fixed.Text());
    return;
  }
}

void TEnergyReport::FillPictureView(TReportView& View) {
  if (View.IsNamed(u"Company_Logo_Field"_s)) {
    LoadPicture(View, m_wizard.SetupSettings().LogoFileNameText);
  } else if (View.IsNamed(u"Summary_Page_Total_Payback_Chart"_s)) {
    LoadPicture(View, ChartPictureFile(1));
  } else if (View.IsNamed(u"fpvSummary_PaybackPerYear"_s)) {
    const QString File = ChartPictureFile(7);
    if (!m_projectChartSaved &&
        !(File.size() && m_wizard.ResultPresenter().SaveChartSvg(u"PaybackChart2"_s, File, ProjectChartSize)))
      return;
    m_projectChartSaved = true;
    LoadPicture(View, File);
  } else if (View.Name().startsWith(u"Energy_Picture"_s, Qt::CaseInsensitive)) {
    bool Ok = false;
    const int Number = View.Name().mid(14).toInt(&Ok);
    int Count = 0;
    const std::array<int, 6> Checked = m_sections.CheckedCharts(Count);
    if (Ok && Number >= 1 && Number <= Count)
      LoadPicture(View, ChartPictureFile(Checked[std::size_t(Number - 1)]));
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
  const auto Hide = [&Run](const char* Name) {
    if (TReportPageTemplate* Page = Run.FindPage(QString::fromLatin1(Name))) Page->SetVisible(false);
  };
  if (m_sections.SummaryOnly) {
    ReportSystemsLoaded = ProjectSession().SystemCount();
    for (const char* Name : {"Page2", "Page3", "Page4", "Page5"}) Hide(Name);
    return;
  }
  Hide("Page1");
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
