// A fresh energy model per test, and the example system used across the analysis tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/Energy.h"
#include "model/EnergyHelper.h"
#include "model/Shared.h"
#include "testsupport/ExampleSystem.h"

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetNumberSeparators(".", ",");
    bool Success = false;
    SetupEnergyModel(Success);
    ASSERT_TRUE(Success);
    Project = ProjectAnalysis();
    // The edition's new-motor curve: 100 % at every point, for every application.
    for (std::int32_t Application = 1; Application <= ApplicationCount; ++Application)
      for (std::int32_t Point = 1; Point <= 10; ++Point) Project->SetEfficiency(Application, 1, Point, 100);
  }
  void TearDown() override { ReleaseEnergyModel(); }

  // Adds a system at the end of the project, filled as the example project's only system.
  TSystemAnalysis& AddExampleSystem() {
    Project->SetSystemCount(Project->SystemCount() + 1);
    TSystemAnalysis& System = *Project->SystemAnalysis(Project->SystemCount());
    FillExampleSystem(System);
    InitializeSystem(Project->SystemCount());
    return System;
  }

  void InitializeSystem(std::int32_t SystemIndex) {
    TProjectAnalysisSettings Settings;
    Settings.SystemIndex = SystemIndex;
    bool Success = false;
    Project->Initialize(Success, Settings);
    ASSERT_TRUE(Success);
  }

  TProjectAnalysis* Project = nullptr;
};

// Relative closeness for hand-checked figures.
inline ::testing::AssertionResult IsNearRelative(double Actual, double Expected, double Tolerance = 1e-9) {
  if (Actual == Expected) return ::testing::AssertionSuccess();
  const double Scale = std::max(1.0, std::abs(Expected));
  if (std::abs(Actual - Expected) <= Tolerance * Scale) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Actual << " is not " << Expected;
}
