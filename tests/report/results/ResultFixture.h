// A stand-in wizard form for the result tests: every result label of the slot table and of the
// duty-cycle rows, the utility-rebate panel and both graph panels, bound to a presenter; and the
// example system (50 HP, old motor 86.0 % rewound twice at 1.0 % each, new motor 95.4 %,
// 8760 hours, 0.100 per kWh, new motor 5,000 plus 1,000 installation).
#pragma once

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultPresenter.h"
#include "report/results/ResultSlots.h"

class TResultFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    bool Success = false;
    SetupEnergyModel(Success);
    ASSERT_TRUE(Success);
    Project = ProjectAnalysis();
    Project->SetSystemCount(1);
    for (int Point = 1; Point <= 10; ++Point) Project->SetEfficiency(1, 1, Point, 100);
    Project->SetCfp_Lbs1(0.705);
    DefineExampleSystem(*Project->SystemAnalysis(1));

    Form = std::make_unique<QWidget>();
    auto* Layout = new QVBoxLayout(Form.get());
    for (const TResultSlot& Slot : ResultSlots())
      for (const QString& Name : ResultSlotLabelNames(Slot.Slot)) AddLabel(Name);
    for (int Row = 0; Row < DutyCycleRowCount; ++Row)
      for (int Point = 1; Point <= 10; ++Point)
        AddLabel(DutyCycleLabelName(static_cast<TDutyCycleRow>(Row), Point));
    StepPages = new QWidget(Form.get());
    Layout->addWidget(CreateSystemGraphPanel(Form.get()));
    Layout->addWidget(CreateProjectGraphPanel(Form.get()));
    Layout->addWidget(StepPages);
    Helper.Bind(Form.get());
    Helper.SetStepViewWidgets({StepPages});
    TResultSettings Settings;
    Settings.ProjectName = QStringLiteral("Plant A");
    Settings.SystemTitle = [](std::int32_t Index) {
      return QStringLiteral("<No Name>: %1").arg(Index, 3, 10, QChar(u'0'));
    };
    Helper.SetSettings(Settings);
  }
  void TearDown() override { ReleaseEnergyModel(); }

  static void DefineExampleSystem(TEnergySystem& System) {
    System.SetMtr_Hp(50);
    System.SetMtr_Eff(86.0f);
    System.SetMotor_NumberOfTimesRewound(2);
    System.SetMotor_EfficiencyLostPerRewind(1.0f);
    System.SetDrive_MotorEfficiency(95.4f);
    System.SetHoursSelect(0);
    System.SetHours_PerDay(24);
    System.SetDays_PerWeek(7);
    System.SetWeeks_PerYear(52);
    System.SetUtility_Rate(0.1f);
    System.SetDrive_Sell_Price(5000);
    System.SetMotor_Price(0);
    System.SetInstallation_Cost(1000);
    System.SetSystems(1);
    System.SetUtility_MotorPowerRebateInterval(1);
  }

  bool Display(std::int32_t SystemIndex = 1, std::int32_t FlowControlIndex = 3) {
    TProjectAnalysisSettings Settings;
    Settings.SystemIndex = SystemIndex;
    bool Success = false;
    Helper.DisplaySystemResults(Success, Settings, FlowControlIndex);
    return Success;
  }

  QLabel* Label(const QString& Name) const { return Form->findChild<QLabel*>(Name); }
  QString LabelText(int Slot, int Which = 0) const {
    return Label(ResultSlotLabelNames(Slot).at(Which))->text();
  }

  TProjectAnalysis* Project = nullptr;
  std::unique_ptr<QWidget> Form;
  QWidget* StepPages = nullptr;
  TResultPresenter Helper;

 private:
  void AddLabel(const QString& Name) {
    auto* Label = new QLabel(Form.get());
    Label->setObjectName(Name);
  }
};
