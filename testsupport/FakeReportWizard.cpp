#include "testsupport/FakeReportWizard.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultFormat.h"
#include "report/results/ResultSlots.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Caption labels of the project-management items and of the wizard's other captions.
const std::pair<const char*, const char*> Captions[] = {
    {"lblStp3_ProjMgmt_CataNumb", "Catalog #:"},
    {"lblStp3_ProjMgmt_DrivInstCost", "Install Cost:"},
    {"lblStp3_ProjMgmt_DrivMotrEffc", "New Motor Eff.:"},
    {"lblStp3_ProjMgmt_DrivPric", "New Motor:"},
    {"lblStp3_ProjMgmt_MotrEffc", "Old Motor Eff.:"},
    {"lblStp3_ProjMgmt_MotrEffcLostPerRwnd", "Eff. Lost/Rewind:"},
    {"lblStp3_ProjMgmt_MotrFla", "FLA:"},
    {"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd", "Times Rewound:"},
    {"lblStp3_ProjMgmt_MotrPowr", "Power:"},
    {"lblStp3_ProjMgmt_MotrPric", "Rewind Cost:"},
    {"lblStp3_ProjMgmt_MotrRpm", "RPM:"},
    {"lblStp3_ProjMgmt_MotrVltg", "Voltage:"},
    {"lblStp3_ProjMgmt_NumbOfSyst", "# Systems:"},
    {"lblStp3_ProjMgmt_UtilAltrRate", "Alternate Rate:"},
    {"lblStp3_ProjMgmt_UtilDmndChrg", "Demand Charge:"},
    {"lblStp3_ProjMgmt_UtilDmndChrgRebt", "Utility Rebate:"},
    {"lblStp3_ProjMgmt_UtilInctRebt", "Utility Rebate:"},
    {"lblStp3_ProjMgmt_UtilMotrPowrRebt", "Utility Incentive:"},
    {"lblStp3_ProjMgmt_UtilRate", "Cost per kWh:"},
    {"lblStp3_ProjMgmt_FlowMiniHead", "Minimum Head:"},
    {"lblStp3_ProjMgmt_DaysPerWeek", "Days per Week:"},
    {"lblStp3_ProjMgmt_WeekPerYear", "Weeks per Year:"},
    {"lblStp3_ProjMgmt_FlowPercLabl", "Flow"},
    {"lblStp3_EditSyst_DrivData", "Cost Data"},
    {"lblStp3_EditSyst_DrivSele", "Motor Selection"},
    {"lblStp4_Over_CrbnFtpr_VariSpedDriv", "New Motor:"},
    {"lblStp4_Over_CrbnFtpr_FlowCtrl", "Old Motor:"},
};

constexpr int EditSlots[] = {1,  2,  3,  6,  7,  16, 17, 18, 19, 20, 21, 22, 23, 24,
                             25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 92};

QString Whole(double Value) {
  return FormatNumber(Value, 0);
}

}  // namespace

TFakeReportWizard::TFakeReportWizard() : m_form(std::make_unique<QWidget>()) {
  auto* Layout = new QVBoxLayout(m_form.get());
  for (const TResultSlot& Slot : ResultSlots())
    for (const QString& Name : ResultSlotLabelNames(Slot.Slot)) AddLabel(Name);
  for (int Row = 0; Row < DutyCycleRowCount; ++Row)
    for (int Point = 1; Point <= 10; ++Point)
      AddLabel(DutyCycleLabelName(static_cast<TDutyCycleRow>(Row), Point));
  for (const auto& [Name, Text] : Captions) AddLabel(QString::fromLatin1(Name), QString::fromLatin1(Text));
  for (int Slot : EditSlots) {
    auto* Edit = new QLineEdit(m_form.get());
    Edit->setObjectName(u"A1%1"_s.arg(Slot, 2, 10, QChar(u'0')));
  }
  for (int Percent = 100; Percent >= 10; Percent -= 10)
    (new QCheckBox(m_form.get()))->setObjectName(u"Peak%1"_s.arg(Percent));
  (new QRadioButton(m_form.get()))->setObjectName(u"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly"_s);
  auto* Unit = new QComboBox(m_form.get());
  Unit->setObjectName(u"cboStp3_EditSyst_UtilMotrPowrRebt_Unit"_s);
  Unit->addItems({u"per HP"_s, u"per system"_s});
  auto* RebatePanel = new QWidget(m_form.get());
  RebatePanel->setObjectName(QString::fromLatin1(UtilityRebatePanelName));
  auto* StepPages = new QWidget(m_form.get());
  Layout->addWidget(CreateSystemGraphPanel(m_form.get()));
  Layout->addWidget(CreateProjectGraphPanel(m_form.get()));
  Layout->addWidget(StepPages);
  m_presenter.Bind(m_form.get());
  m_presenter.SetStepViewWidgets({StepPages});
  TResultSettings Settings;
  Settings.ProjectName = ProjectSession().Customer.Project;
  Settings.SystemTitle = [](std::int32_t Index) {
    const TEnergySystem* System = ProjectAnalysis()->SystemAnalysis(Index);
    return System ? QString::fromStdString(System->Application_Description()) : QString();
  };
  m_presenter.SetSettings(Settings);
}

TFakeReportWizard::~TFakeReportWizard() = default;

void TFakeReportWizard::AddLabel(const QString& Name, const QString& Text) {
  auto* Label = new QLabel(Text, m_form.get());
  Label->setObjectName(Name);
}

void TFakeReportWizard::SetEdit(int Slot, const QString& Text) {
  if (auto* Edit = m_form->findChild<QLineEdit*>(u"A1%1"_s.arg(Slot, 2, 10, QChar(u'0'))))
    Edit->setText(Text);
}

QString TFakeReportWizard::Text(const QString& Name) const {
  QWidget* Widget = m_form->findChild<QWidget*>(Name);
  return Widget ? Widget->property("text").toString() : QString();
}

bool TFakeReportWizard::LoadReportSystem(std::int32_t SystemIndex) {
  const TEnergySystem* System = ProjectAnalysis()->SystemAnalysis(SystemIndex);
  if (!System) return false;
  LoadedSystems << SystemIndex;
  SetEdit(1, Whole(System->Hours_PerDay()));
  SetEdit(2, Whole(System->Days_PerWeek()));
  SetEdit(3, Whole(System->Weeks_PerYear()));
  SetEdit(37, Whole(System->Hours_PerYear()));
  SetEdit(92, FormatNumber(System->Utility_MotorPowerRebate(), 1));
  for (int Point = 1; Point <= 10; ++Point) {
    SetEdit(15 + Point, Whole(System->Flow_Time(Point)));
    SetEdit(25 + Point, Whole(System->Flow_Percent(Point)));
  }
  m_form->findChild<QRadioButton*>(u"rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly"_s)
      ->setChecked(System->Utility_MotorPowerRebateInterval() == 0);
  TProjectAnalysisSettings Settings;
  Settings.SystemIndex = SystemIndex;
  bool Success = false;
  m_presenter.DisplaySystemResults(Success, Settings, 3);
  return Success;
}

void TFakeReportWizard::CollectSystemOrder() {
  if (ProjectSession().SystemOrder.size() == ProjectSession().SystemCount()) return;
  ProjectSession().SystemOrder.clear();
  for (int Index = 1; Index <= ProjectSession().SystemCount(); ++Index) ProjectSession().SystemOrder << Index;
}

void StartReportTestProject() {
  InitializeProjectData();
  ProgramSettings().Load_Opt2();
  ProjectSession().SetFileName(QString());
}

void DefineTestProject(int Count) {
  StartReportTestProject();
  TProjectAnalysis* Project = ProjectAnalysis();
  Project->SetSystemCount(Count);
  for (int Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 1, Point, 100);
  Project->SetCfp_Lbs1(0.705);
  ProjectSession().Customer.Project = u"Riverside Paper Mill, North Plant Ventilation and Pumping Upgrade"_s;
  ProjectSession().Customer.Company = u"Riverside Paper Mill"_s;
  ProjectSession().Customer.Contact = u"Dana Whitfield"_s;
  ProjectSession().Customer.Address = u"1200 Mill Road"_s;
  ProjectSession().Customer.City = u"Springfield"_s;
  ProjectSession().Customer.State = u"OR"_s;
  ProjectSession().Customer.Zip = u"97477"_s;
  ProjectSession().Customer.Utility_Name = u"Cascade Valley Electric Cooperative"_s;
  ProjectSession().Customer.E_Mail = u"dana@example.com"_s;
  ProjectSession().SystemOrder.clear();
  for (int Index = 1; Index <= Count; ++Index) {
    TEnergySystem& System = *Project->SystemAnalysis(Index);
    // 45 characters: "System 001 - Induced draft fan, boiler hall B"
    System.SetApplication_Description(
        u"System %1 - Induced draft fan, boiler hall %2"_s.arg(Index, 3, 10, QChar(u'0'))
            .arg(QChar(char16_t(u'A' + Index % 26)))
            .toStdString());
    System.SetMtr_Hp(float(50 + 97 * (Index % 40)));
    System.SetMtr_Eff(float(84 + Index % 5));
    System.SetMotor_NumberOfTimesRewound(std::uint16_t(Index % 4));
    System.SetMotor_EfficiencyLostPerRewind(1.0f);
    System.SetDrive_MotorEfficiency(95.4f);
    System.SetHoursSelect(Index % 3 == 0 ? 1 : 0);
    System.SetHours_PerDay(24);
    System.SetDays_PerWeek(7);
    System.SetWeeks_PerYear(52);
    System.SetHours_PerYear(std::uint16_t(6000 + Index));
    System.SetUtility_Rate(0.1f + 0.01f * float(Index % 7));
    System.SetDrive_Sell_Price(float(5000 + 250000 * (Index % 5)));
    System.SetMotor_Price(0);
    System.SetInstallation_Cost(1000);
    System.SetSystems(std::uint16_t(1 + Index % 12));
    System.SetUtility_MotorPowerRebate(Index % 2 == 0 ? 12.5f : 0.0f);
    System.SetUtility_MotorPowerRebateInterval(Index % 2 == 0 ? 0 : 1);
    ProjectSession().SystemOrder << Index;
  }
  ProjectSession().SetActive(true);
}

bool OpenTestProject(const QString& FileName) {
  StartReportTestProject();
  const bool Ok =
      Read_Project_File(FileName, ProjectReadCheck) && Read_Project_File(FileName, ProjectReadLoad);
  if (Ok) {
    ProjectSession().SystemOrder.clear();
    for (int Index = 1; Index <= ProjectSession().SystemCount(); ++Index)
      ProjectSession().SystemOrder << Index;
    ProjectSession().SetActive(true);
  }
  return Ok;
}
