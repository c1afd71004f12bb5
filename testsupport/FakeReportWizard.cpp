/*
 * Builds the report-side wizard for report tests and the helpers that prepare its project data.
 * The constructor lays out both graph panels over an empty step page and binds a real result
 * presenter to that form. LoadReportSystem then runs the presenter's system result routine for one
 * index and records each index that has a system. The free functions reset the shared session and
 * model: DefineTestProject fills it with generated systems, and OpenTestProject reads a file in
 * check, then load mode. Both leave the project active with SystemOrder 1..N. Define the project
 * before constructing the wizard, because the project name is read only once, at construction.
 */
#include "testsupport/FakeReportWizard.h"

#include "data/ProjectDataStartup.h"
#include "data/ProjectFileReader.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/results/GraphPanel.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TFakeReportWizard::TFakeReportWizard() : m_form(std::make_unique<QWidget>()) {
  auto* Layout = new QVBoxLayout(m_form.get());
  auto* StepPages = new QWidget(m_form.get());
  Layout->addWidget(CreateSystemGraphPanel(m_form.get()));
  Layout->addWidget(CreateProjectGraphPanel(m_form.get()));
  Layout->addWidget(StepPages);
  m_presenter.Bind(m_form.get());
  m_presenter.SetStepViewWidgets({StepPages});
  TResultSettings Settings;
  // Copied once here, so a later change to Customer.Project does not reach the presenter; system
  // titles below are instead looked up at each call.
  Settings.ProjectName = ProjectSession().Customer.Project;
  Settings.SystemTitle = [](std::int32_t Index) {
    const TEnergySystem* System = ProjectAnalysis()->SystemAnalysis(Index);
    // An index without a system gives an empty title instead of failing.
    return System ? QString::fromStdString(System->Application_Description()) : QString();
  };
  m_presenter.SetSettings(Settings);
}

TFakeReportWizard::~TFakeReportWizard() = default;

bool TFakeReportWizard::LoadReportSystem(std::int32_t SystemIndex) {
  const TEnergySystem* System = ProjectAnalysis()->SystemAnalysis(SystemIndex);
  // A missing system is neither recorded nor loaded.
  if (!System) return false;
  // Recorded before the routine runs, so LoadedSystems also lists systems whose display did not
  // succeed.
  LoadedSystems << SystemIndex;
  TProjectAnalysisSettings Settings;
  Settings.SystemIndex = SystemIndex;
  bool Success = false;
  m_presenter.DisplaySystemResults(Success, Settings, 3);
  return Success;
}

void TFakeReportWizard::CollectSystemOrder() {
  // A list of the right length is left as it is, even if reordered; otherwise the order is rebuilt
  // as 1..SystemCount.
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
    // Each field varies with the index so neighbouring systems differ: system 4 gets 50 + 97 × 4 =
    // 438 HP, efficiency 84 + 4 = 88 and 4 % 4 = 0 rewinds.
    System.SetMtr_Hp(float(50 + 97 * (Index % 40)));
    System.SetMtr_Eff(float(84 + Index % 5));
    System.SetMotor_NumberOfTimesRewound(std::uint16_t(Index % 4));
    System.SetMotor_EfficiencyLostPerRewind(1.0f);
    System.SetDrive_MotorEfficiency(95.4f);
    // Every third system (3, 6, 9, ...) takes hours selection 1, the rest 0.
    System.SetHoursSelect(Index % 3 == 0 ? 1 : 0);
    System.SetHours_PerDay(24);
    System.SetDays_PerWeek(7);
    System.SetWeeks_PerYear(52);
    // System 1 gets 6001 hours a year, system 2 6002, so no two systems share a value.
    System.SetHours_PerYear(std::uint16_t(6000 + Index));
    System.SetUtility_Rate(0.1f + 0.01f * float(Index % 7));
    // Reaches the seven-digit maximum when Index % 5 is 4: 5000 + 250000 × 4 = 1,005,000.
    System.SetDrive_Sell_Price(float(5000 + 250000 * (Index % 5)));
    System.SetMotor_Price(0);
    System.SetInstallation_Cost(1000);
    System.SetSystems(std::uint16_t(1 + Index % 12));
    // Even systems get a rebate of 12.5 with interval 0; odd ones get none with interval 1.
    System.SetUtility_MotorPowerRebate(Index % 2 == 0 ? 12.5f : 0.0f);
    System.SetUtility_MotorPowerRebateInterval(Index % 2 == 0 ? 0 : 1);
    ProjectSession().SystemOrder << Index;
  }
  ProjectSession().SetActive(true);
}

bool OpenTestProject(const QString& FileName) {
  StartReportTestProject();
  // The && skips the load pass when the check pass rejects the file.
  const bool Ok =
      Read_Project_File(FileName, ProjectReadCheck) && Read_Project_File(FileName, ProjectReadLoad);
  // On failure neither SystemOrder nor the active flag is touched here.
  if (Ok) {
    ProjectSession().SystemOrder.clear();
    for (int Index = 1; Index <= ProjectSession().SystemCount(); ++Index)
      ProjectSession().SystemOrder << Index;
    ProjectSession().SetActive(true);
  }
  return Ok;
}
