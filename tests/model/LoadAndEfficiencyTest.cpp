// A system whose motor runs at part load: shaft power, the motors' efficiency bases, energy,
// savings and payback against hand calculations; the new inputs as record values.
#include <gtest/gtest.h>

#include "tests/model/ModelTestSupport.h"

namespace {

using LoadAndEfficiencyTest = ModelTest;

constexpr std::int32_t NewMotor = 1;  // the drive alternative runs the new motor
constexpr std::int32_t OldMotor = 3;  // the present system runs the old motor

// The example system (50 HP, old motor 86 % less 2 rewinds of 1 point, new motor 95.4 %,
// 8760 h at 0.100, investment 5000 - 1500 + 1200) runs at full flow all year. The record holds
// 95.4 as a float, hence the hand calculations' tolerance of 1e-6.
TEST_F(LoadAndEfficiencyTest, SixtyPercentLoadWithNameplateEfficiencies) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetMotor_LoadPercent(60);
  // Shaft power 50 HP x 0.6 = 30 HP = 22.371 kW.
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_ShaftPower(OldMotor, 1), 30));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_LoadPercent(OldMotor, 1), 60));
  const double Kilowatts = 30 * 0.7457;
  const double OldPower = Kilowatts / 0.84;   // 26.632 kW
  const double NewPower = Kilowatts / 0.954;  // 23.450 kW
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(OldMotor, 1), OldPower));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_OperatingPowerRequired(NewMotor, 1), NewPower, 1e-6));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_OperatingPowerPerYear(OldMotor), OldPower * 8760));
  const double SavedCost = (OldPower - NewPower) * 8760 * 0.1;  // 2787.83 per year
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCostPerYear(OldMotor), SavedCost, 1e-6));
  // Paid back when the yearly saving has repaid the investment of 4700: 1.686 years.
  EXPECT_TRUE(IsNearRelative(System.FlowControl_PaybackTime(OldMotor), 4700 / SavedCost, 1e-6));
  EXPECT_NEAR(System.FlowControl_PaybackTime(OldMotor), 1.686, 0.001);

  // The same system at full load saves 1 / 0.6 times as much.
  System.SetMotor_LoadPercent(100);
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCostPerYear(OldMotor), SavedCost / 0.6, 1e-6));
}

TEST_F(LoadAndEfficiencyTest, SixtyPercentLoadWithThePartLoadModel) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetMotor_LoadPercent(60);
  System.SetMotor_EfficiencyBasis(ebPartLoadModel);
  System.SetDrive_MotorEfficiencyBasis(ebPartLoadModel);
  // Losses per unit of rating at full load: 1/0.86 - 1 and 1/0.954 - 1; at 60 % load the
  // constant 36 % stays and the rest shrinks to 0.36 of itself: factor 0.36 + 0.64 x 0.36.
  const double Factor = 0.36 + 0.64 * 0.6 * 0.6;
  const double OldEfficiency = 0.6 / (0.6 + (1 / 0.86 - 1) * Factor) - 0.02;  // 84.19 % after rewinds
  const double NewEfficiency = 0.6 / (0.6 + (1 / 0.954 - 1) * Factor);        // 95.47 %
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_MotorEfficiency(OldMotor, 1), OldEfficiency * 100));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_MotorEfficiency(NewMotor, 1), NewEfficiency * 100, 1e-6));
  const double Kilowatts = 30 * 0.7457;
  const double SavedCost = (Kilowatts / OldEfficiency - Kilowatts / NewEfficiency) * 8760 * 0.1;  // 2749.45
  EXPECT_TRUE(IsNearRelative(System.FlowControl_SavedCostPerYear(OldMotor), SavedCost, 1e-6));
  EXPECT_TRUE(IsNearRelative(System.FlowControl_PaybackTime(OldMotor), 4700 / SavedCost, 1e-6));
  // The curves the chart draws pass through the points' values.
  EXPECT_TRUE(IsNearRelative(System.OldMotorEfficiencyAt(60), OldEfficiency * 100));
  EXPECT_TRUE(IsNearRelative(System.NewMotorEfficiencyAt(60), NewEfficiency * 100, 1e-6));
}

TEST_F(LoadAndEfficiencyTest, MeasuredPointsAndWhichMotorRunsTheDrive) {
  TSystemAnalysis& System = AddExampleSystem();
  System.SetMotor_LoadPercent(60);
  System.SetMotor_EfficiencyBasis(ebMeasuredPoints);
  System.SetMotor_EfficiencyPoints({78, 84, 86, 86});
  System.SetDrive_MotorEfficiencyBasis(ebMeasuredPoints);
  System.SetDrive_MotorEfficiencyPoints({90, 94, 95.5f, 95.4f});
  // 60 % lies 0.4 of the way from 50 % to 75 %; the old motor loses its 2 rewind points.
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_MotorEfficiency(OldMotor, 1), 84 + 0.4 * 2 - 2, 1e-6));
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_MotorEfficiency(NewMotor, 1), 94 + 0.4 * 1.5, 1e-6));
  // Measured points make the new motor given even without a nameplate value.
  System.SetDrive_MotorEfficiency(0);
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_MotorEfficiency(NewMotor, 1), 94 + 0.4 * 1.5, 1e-6));
  // Without measured points and nameplate value the drive runs the old motor, as before.
  System.SetDrive_MotorEfficiencyBasis(ebPartLoadModel);
  EXPECT_EQ(System.FlowPercent_MotorEfficiency(NewMotor, 1), System.FlowPercent_MotorEfficiency(OldMotor, 1));
  // bcmVeltrak runs every alternative on the old motor; the load scales its shaft power too.
  Project->SetCompatibilityMode(bcmVeltrak);
  InitializeSystem(1);
  System.SetDrive_MotorEfficiency(95.4f);
  EXPECT_TRUE(IsNearRelative(System.FlowPercent_ShaftPower(OldMotor, 1), 30));
  EXPECT_EQ(System.NewMotorEfficiencyAt(60), System.OldMotorEfficiencyAt(60));
}

TEST_F(LoadAndEfficiencyTest, InputsAreRecordValuesWithDefaults) {
  TSystemAnalysis& System = AddExampleSystem();
  EXPECT_TRUE(System.HasDefaultLoadAndEfficiency());
  EXPECT_EQ(System.Motor_LoadPercent(), 100.0f);
  EXPECT_EQ(System.Motor_ConstantLossShare(), 36.0f);
  const double FullLoadSaving = System.FlowControl_SavedCostPerYear(OldMotor);

  // Every new input discards the results; a basis outside 0..2 and negative values are refused.
  const std::uint64_t Generation = System.ResultsGeneration();
  System.SetMotor_EfficiencyBasis(3);
  System.SetMotor_LoadPercent(-5);
  System.SetMotor_EfficiencyPoints({-1, 80, 85, 86});
  EXPECT_EQ(System.ResultsGeneration(), Generation);
  EXPECT_TRUE(System.HasDefaultLoadAndEfficiency());
  System.SetMotor_ConstantLossShare(30);
  System.SetDrive_MotorEfficiencyPoints({90, 94, 95, 95});
  EXPECT_EQ(System.ResultsGeneration(), Generation + 2);
  EXPECT_FALSE(System.HasDefaultLoadAndEfficiency());

  // Clone and IsEqual carry every new input; Clear gives back the defaults.
  TEnergySystem Scratch;
  bool Success = false;
  Scratch.Create(Success);
  System.SetMotor_LoadPercent(70);
  System.SetMotor_EfficiencyBasis(ebPartLoadModel);
  System.SetDrive_MotorEfficiencyBasis(ebMeasuredPoints);
  System.SetMotor_EfficiencyPoints({70, 80, 85, 86});
  Scratch.Clone(Success, &System);
  EXPECT_TRUE(Scratch.IsEqual(Success, &System));
  for (auto Change : {+[](TEnergySystem& S) { S.SetMotor_LoadPercent(71); },
                      +[](TEnergySystem& S) { S.SetMotor_EfficiencyBasis(ebNameplate); },
                      +[](TEnergySystem& S) { S.SetDrive_MotorEfficiencyBasis(ebNameplate); },
                      +[](TEnergySystem& S) {
                        S.SetMotor_EfficiencyPoints({70, 80, 85, 87});
                      },
                      +[](TEnergySystem& S) { S.SetDrive_MotorEfficiencyPoints({}); },
                      +[](TEnergySystem& S) { S.SetMotor_ConstantLossShare(36); }}) {
    Scratch.Clone(Success, &System);
    Change(Scratch);
    EXPECT_FALSE(Scratch.IsEqual(Success, &System));
  }
  Scratch.Clear(Success);
  EXPECT_TRUE(Scratch.HasDefaultLoadAndEfficiency());
  // Back at the defaults the system computes exactly what it did before.
  System.SetLoadAndEfficiency({});
  EXPECT_EQ(System.FlowControl_SavedCostPerYear(OldMotor), FullLoadSaving);
}

}  // namespace
