// The system record: properties, notifications, Clear, Clone, IsEqual and the defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/ModelTestSupport.h"

namespace {

struct TRecorder {
  std::vector<TEnergySystemValue> Values;
  void Changed(TEnergySystem&, TEnergySystemValue Value) { Values.push_back(Value); }
  TEnergySystemChangeEvent Handler() { return TEnergySystemChangeEvent::Of<&TRecorder::Changed>(this); }
};

class EnergySystemTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    bool Success = false;
    System.Create(Success);
    ASSERT_TRUE(Success);
    System.AddChangeEventHandler(Success, Recorder.Handler());
    ASSERT_TRUE(Success);
  }
  TEnergySystem System;
  TRecorder Recorder;
};

TEST_F(EnergySystemTest, HorsepowerSetsKilowattsAndNotifiesOnce) {
  System.SetMtr_Hp(10);
  EXPECT_EQ(System.Mtr_Kw(), 7.457f);
  System.SetMtr_Hp(10);
  EXPECT_EQ(Recorder.Values, std::vector<TEnergySystemValue>{esvMotor_PowerHp});

  System.SetMtr_Kw(15);
  EXPECT_EQ(System.Mtr_Hp(), static_cast<float>(15 / 0.7457));
  EXPECT_EQ(Recorder.Values.back(), esvMotor_PowerKw);
}

TEST_F(EnergySystemTest, MotorPowerInTheUnitAsked) {
  System.SetMotorPowerIn(true, 15);
  EXPECT_EQ(System.Mtr_Kw(), 15.0f);
  EXPECT_EQ(System.Mtr_Hp(), static_cast<float>(15 / 0.7457));
  EXPECT_EQ(System.MotorPowerIn(true), 15.0f);
  EXPECT_EQ(System.MotorPowerIn(false), System.Mtr_Hp());
}

struct TAmountProperty {
  const char* Name;
  void (TEnergySystem::*Set)(float);
  float (TEnergySystem::*Get)() const;
  TEnergySystemValue Value;
};

TEST_F(EnergySystemTest, AmountsRefuseNegativeValuesAndNotifyChanges) {
  const TAmountProperty Amounts[] = {
      {"Alternate_Rate", &TEnergySystem::SetAlternate_Rate, &TEnergySystem::Alternate_Rate,
       esvUtility_AlternateRate},
      {"Demand_Charge", &TEnergySystem::SetDemand_Charge, &TEnergySystem::Demand_Charge,
       esvUtility_DemandCharge},
      {"Demand_Rebate", &TEnergySystem::SetDemand_Rebate, &TEnergySystem::Demand_Rebate,
       esvUtility_DemandChargeRebate},
      {"Drive_MotorEfficiency", &TEnergySystem::SetDrive_MotorEfficiency,
       &TEnergySystem::Drive_MotorEfficiency, esvDrive_MotorEfficiency},
      {"Drive_Sell_Price", &TEnergySystem::SetDrive_Sell_Price, &TEnergySystem::Drive_Sell_Price,
       esvDrive_Price},
      {"Installation_Cost", &TEnergySystem::SetInstallation_Cost, &TEnergySystem::Installation_Cost,
       esvDrive_InstallationCost},
      {"Motor_EfficiencyLostPerRewind", &TEnergySystem::SetMotor_EfficiencyLostPerRewind,
       &TEnergySystem::Motor_EfficiencyLostPerRewind, esvMotor_EfficiencyLostPerRewind},
      {"Motor_NumberOfTimesRewound", &TEnergySystem::SetMotor_NumberOfTimesRewound,
       &TEnergySystem::Motor_NumberOfTimesRewound, esvMotor_NumberOfTimesRewound},
      {"Motor_Price", &TEnergySystem::SetMotor_Price, &TEnergySystem::Motor_Price, esvMotor_Price},
      {"Mtr_Eff", &TEnergySystem::SetMtr_Eff, &TEnergySystem::Mtr_Eff, esvMotor_Efficiency},
      {"Mtr_Hp", &TEnergySystem::SetMtr_Hp, &TEnergySystem::Mtr_Hp, esvMotor_PowerHp},
      {"Mtr_Kw", &TEnergySystem::SetMtr_Kw, &TEnergySystem::Mtr_Kw, esvMotor_PowerKw},
      {"Utility_MotorPowerRebate", &TEnergySystem::SetUtility_MotorPowerRebate,
       &TEnergySystem::Utility_MotorPowerRebate, esvUtility_MotorPowerRebate},
      {"Utility_Rate", &TEnergySystem::SetUtility_Rate, &TEnergySystem::Utility_Rate, esvUtility_Rate},
  };
  for (const TAmountProperty& Amount : Amounts) {
    Recorder.Values.clear();
    (System.*Amount.Set)(2.5f);
    (System.*Amount.Set)(-1);
    (System.*Amount.Set)(2.5f);
    EXPECT_EQ((System.*Amount.Get)(), 2.5f) << Amount.Name;
    EXPECT_EQ(Recorder.Values, std::vector<TEnergySystemValue>{Amount.Value}) << Amount.Name;
  }
  Recorder.Values.clear();
  System.SetMotor_Rpm(-1);
  System.SetSystems(0);  // 0 is a valid count, and the record already holds it
  EXPECT_TRUE(Recorder.Values.empty());
}

TEST_F(EnergySystemTest, InformationalValuesStoreWithoutNotifying) {
  System.SetApplication_Description("Supply fan");
  System.SetCatalog_Number("X-1");
  System.SetUtility_Name("City Power");
  System.SetFla(4);
  System.SetHead(10);
  System.SetVoltage(3);
  System.SetAutoSearchDrive(true);
  System.SetAutoSearchChanged(true);
  EXPECT_TRUE(Recorder.Values.empty());
  EXPECT_EQ(System.Utility_Name(), "City Power");
  System.SetMotor_Rpm(1780);  // informational, but announced
  EXPECT_EQ(Recorder.Values, std::vector<TEnergySystemValue>{esvMotor_Rpm});
}

TEST_F(EnergySystemTest, PointsOutsideOneToTenReadNeutralAndIgnoreWrites) {
  for (TFlowPercentRange Point : {0, 11}) {
    System.SetFlow_Percent(Point, 50);
    System.SetFlow_Time(Point, 50);
    System.SetFlow_PercentLabel(Point, "x");
    System.SetFlow_IsPeak(Point, true);
    EXPECT_EQ(System.Flow_Percent(Point), 0);
    EXPECT_EQ(System.Flow_Time(Point), 0);
    EXPECT_EQ(System.Flow_PercentLabel(Point), "");
    EXPECT_FALSE(System.Flow_IsPeak(Point));
  }
  EXPECT_TRUE(Recorder.Values.empty());
  System.SetFlow_Percent(10, 50);
  System.SetFlow_PercentLabel(10, "Low");
  EXPECT_EQ(Recorder.Values, (std::vector<TEnergySystemValue>{esvFlow_Percent, esvFlow_PercentLabel}));
  TFlowPercentArray_Single Values{};
  System.Flow_Percent_AsArray(Values);
  EXPECT_EQ(Values[9], 50.0f);
}

TEST_F(EnergySystemTest, RecordThatWasNeverCreatedRefusesCheckedWrites) {
  TEnergySystem Uncreated;
  Uncreated.SetUtility_Rate(0.1f);
  Uncreated.SetSystems(3);
  Uncreated.SetFlow_Percent(1, 100);
  Uncreated.SetUtility_Name("stored anyway");
  EXPECT_EQ(Uncreated.Utility_Rate(), 0.0f);
  EXPECT_EQ(Uncreated.Systems(), 0);
  EXPECT_EQ(Uncreated.Utility_Name(), "stored anyway");
  bool Success = true;
  Uncreated.Clear(Success);
  EXPECT_FALSE(Success);
  Uncreated.AddChangeEventHandler(Success, Recorder.Handler());
  EXPECT_FALSE(Success);
}

TEST_F(EnergySystemTest, ListenersAreKeptOncePerPairAndCalledInOrder) {
  TRecorder Second;
  bool Success = false;
  System.AddChangeEventHandler(Success, Recorder.Handler());  // already there
  EXPECT_TRUE(Success);
  System.AddChangeEventHandler(Success, Second.Handler());
  System.SetSystems(2);
  EXPECT_EQ(Recorder.Values.size(), 1u);
  EXPECT_EQ(Second.Values.size(), 1u);

  TRecorder NotRegistered;
  System.RemoveChangeEventHandler(Success, NotRegistered.Handler());
  EXPECT_TRUE(Success);
  System.RemoveChangeEventHandler(Success, TEnergySystemChangeEvent());
  EXPECT_FALSE(Success);
  System.AddChangeEventHandler(Success, TEnergySystemChangeEvent());
  EXPECT_FALSE(Success);
  System.RemoveChangeEventHandler(Success, Recorder.Handler());
  System.SetSystems(3);
  EXPECT_EQ(Recorder.Values.size(), 1u);
  EXPECT_EQ(Second.Values.size(), 2u);
}

TEST_F(EnergySystemTest, ClearNotifiesOnlyWhatChanges) {
  bool Success = false;
  System.Clear(Success);
  EXPECT_TRUE(Success);
  EXPECT_TRUE(Recorder.Values.empty());

  System.SetUtility_Rate(0.1f);
  System.SetFlow_Time(3, 40);
  System.SetUtility_Name("City Power");
  Recorder.Values.clear();
  System.Clear(Success);
  EXPECT_EQ(Recorder.Values, (std::vector<TEnergySystemValue>{esvUtility_Rate, esvFlow_Time}));
  EXPECT_EQ(System.Utility_Name(), "");
}

TEST_F(EnergySystemTest, CloneCopiesEveryInputIncludingAnIndependentKilowattValue) {
  TEnergySystem Source;
  bool Success = false;
  Source.Create(Success);
  ResetSystemToDefaults(&Source);
  Source.SetMtr_Hp(10);
  Source.SetMtr_Kw(7.5f);  // the kW value no longer matches the HP value by conversion
  Source.SetApplication_Description("Supply fan 1");
  Source.SetFlow_PercentLabel(4, "Night");
  Source.SetFlow_IsPeak(4, true);
  Source.SetUtility_MotorPowerRebatePer(1);
  Source.SetWeeks_PerYear(51);

  EXPECT_FALSE(System.IsEqual(Success, &Source));
  EXPECT_TRUE(Success);
  System.Clone(Success, &Source);
  EXPECT_TRUE(Success);
  EXPECT_TRUE(System.IsEqual(Success, &Source));
  EXPECT_EQ(System.Mtr_Kw(), 7.5f);

  // Labels are compared with regard to case.
  Source.SetFlow_PercentLabel(4, "NIGHT");
  EXPECT_FALSE(System.IsEqual(Success, &Source));

  System.Clone(Success, nullptr);
  EXPECT_FALSE(Success);
  EXPECT_FALSE(System.IsEqual(Success, nullptr));
  EXPECT_FALSE(Success);
}

TEST_F(EnergySystemTest, NewSystemDefaultsHaveOneFullFlowPoint) {
  System.SetFlow_Percent(5, 40);
  System.SetMtr_Hp(20);
  ResetSystemToDefaults(&System);
  ResetSystemToDefaults(nullptr);
  EXPECT_EQ(System.Mtr_Hp(), 0.0f);
  EXPECT_EQ(System.Flow_Control(), 4);
  EXPECT_TRUE(System.Flow_IsAcrossTheLine());
  EXPECT_EQ(System.Systems(), 1);
  EXPECT_EQ(System.Utility_MotorPowerRebateInterval(), 1);
  EXPECT_EQ(System.Utility_MotorPowerRebatePer(), 0);
  EXPECT_EQ(System.Flow_Percent(1), 100);
  EXPECT_EQ(System.Flow_Time(1), 100);
  for (TFlowPercentRange Point = 2; Point <= 10; ++Point) {
    EXPECT_EQ(System.Flow_Percent(Point), 0);
    EXPECT_EQ(System.Flow_Time(Point), 0);
  }
}

}  // namespace
