// A fresh energy model per test, and the example system used across the analysis tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "VornEnergy.h"
#include "VornEnergyHelper.h"
#include "VornShared.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNumberSeparators(".", ",");
    bool Success = false;
    SetupEnergyModel(Success);
    ASSERT_TRUE(Success);
    Project = ProjectAnalysis();
    // The edition's new-motor curve: 100 % at every point, for every application.
    for (std::int32_t Application = 1; Application <= VornApplicationCount; ++Application)
      for (std::int32_t Point = 1; Point <= 10; ++Point) Project->SetEfficiency(Application, 1, Point, 100);
  }
  void TearDown() override { ReleaseEnergyModel(); }

  // Adds a system at the end of the project, filled as the example project's only system:
  // 50 HP, old motor 86.0 % with 2 rewinds of 1.0 % each, new motor 95.4 % for 5000 less a
  // rewind cost of 1500, installation 1200, 24 h x 7 d x 52 weeks, 0.100 per kWh.
  TVornEnergySystemAnalysis& AddExampleSystem() {
    Project->SetSystemCount(Project->SystemCount() + 1);
    TVornEnergySystemAnalysis& System = *Project->SystemAnalysis(Project->SystemCount());
    System.SetApplication_Description("Supply fan 1");
    System.SetMtr_Hp(50);
    System.SetMtr_Eff(86);
    System.SetMotor_NumberOfTimesRewound(2);
    System.SetMotor_EfficiencyLostPerRewind(1);
    System.SetDrive_MotorEfficiency(95.4f);
    System.SetDrive_Sell_Price(5000);
    System.SetMotor_Price(1500);
    System.SetInstallation_Cost(1200);
    System.SetHours_PerDay(24);
    System.SetDays_PerWeek(7);
    System.SetWeeks_PerYear(52);
    System.SetHours_PerYear(8760);
    System.SetUtility_Rate(0.1f);
    System.SetAlternate_Rate(0.1f);
    InitializeSystem(Project->SystemCount());
    return System;
  }

  void InitializeSystem(std::int32_t SystemIndex) {
    TVornEnergyProjectAnalysisSettings Settings;
    Settings.SystemIndex = SystemIndex;
    bool Success = false;
    Project->Initialize(Success, Settings);
    ASSERT_TRUE(Success);
  }

  TVornEnergyProjectAnalysis* Project = nullptr;
};

// Relative closeness for hand-checked figures.
inline ::testing::AssertionResult IsNearRelative(double Actual, double Expected, double Tolerance = 1e-9) {
  if (Actual == Expected) return ::testing::AssertionSuccess();
  const double Scale = std::max(1.0, std::abs(Expected));
  if (std::abs(Actual - Expected) <= Tolerance * Scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Actual << " is not " << Expected;
}
