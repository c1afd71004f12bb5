// A motor's load from field readings, against hand calculations and published examples:
// - Input power from volts, amps and power factor: the three-phase example of "Power in =
//   sqrt(3) x VL x IL x cos(phi)" (a 40 kW, 415 V motor taking 70 A at power factor 0.88 takes
//   44.278 kW and so runs at 90.3 % efficiency; slideshare.net "9.1.8", checked), and the load as
//   measured input over rated input of the US DOE fact sheet "Determining Electric Motor Load and
//   Efficiency" (its Equations 1 and 3, checked); here solved against the part-load loss model,
//   which gives exactly full load at the rated input.
// - Slip: "a 1 rpm difference represents roughly 7 % load on a motor with 14 rpm slip"
//   (industrialmonitordirect.com, "Motor Load Calculation: Slip Method vs Input Power Method",
//   checked).
// Every other figure is worked by hand in the comments beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/FieldLoad.h"
#include "model/Shared.h"

namespace {

constexpr double Sqrt3 = 1.7320508075688772;

// A standard 10 hp motor: 7.457 kW, 86.8 % at full load, 36 % of its losses constant. Its full-load
// losses are 7.457 x (1 / 0.868 - 1) = 1.13401 kW, its no-load losses 0.36 x 1.13401 = 0.40824 kW.
TRatedMotor TenHorsepower() {
  return {7.457, 0.868, 0.36, std::nullopt};
}

// Its nameplate: 460 V, 12.5 A, 1750 rpm at 60 Hz with 4 poles (1800 rpm synchronous).
TFieldMeasurements Nameplate() {
  TFieldMeasurements Readings;
  Readings.NameplateVoltage = 460;
  Readings.FullLoadCurrent = 12.5;
  Readings.FullLoadSpeed = 1750;
  Readings.LineFrequency = 60;
  Readings.Poles = 4;
  return Readings;
}

void SetPhases(TPhaseReadings& Phases, double A, double B, double C) {
  Phases = {A, B, C};
}

std::vector<TFieldLoadWarningKind> KindsOf(const TFieldLoadEstimate& Estimate) {
  std::vector<TFieldLoadWarningKind> Kinds;
  for (const TFieldLoadWarning& Warning : Estimate.Warnings) Kinds.push_back(Warning.Kind);
  return Kinds;
}

class FieldLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { SetNumberSeparators(".", ","); }
};

TEST_F(FieldLoadTest, InputPowerIsSolvedAgainstThePartLoadLosses) {
  // The published example: sqrt(3) x 415 x 70 x 0.88 / 1000 = 44.278 kW into a 40 kW motor whose
  // full-load efficiency is 40 / 44.278 = 90.34 %: exactly full load, and the power factor back.
  const double Published = Sqrt3 * 415 * 70 * 0.88 / 1000;
  TFieldMeasurements Readings;
  SetPhases(Readings.LineVoltages, 415, 415, 415);
  SetPhases(Readings.LineCurrents, 70, 70, 70);
  Readings.PowerFactor = 0.88;
  const TFieldLoadEstimate Full = EstimateFieldLoad(Readings, {40, 40 / Published, 0.36, std::nullopt});
  EXPECT_NEAR(Published, 44.278, 5e-4);
  EXPECT_EQ(Full.Choice, TLoadChoice::InputPowerFromVoltsAmps);
  EXPECT_NEAR(*Full.Load, 1.0, 1e-12);
  EXPECT_NEAR(*Full.InputKilowatts, Published, 1e-12);
  EXPECT_NEAR(*Full.ShaftKilowatts, 40, 1e-9);
  EXPECT_NEAR(*Full.Efficiency * 100, 90.34, 5e-3);
  EXPECT_NEAR(*Full.PowerFactor, 0.88, 1e-12);

  // The 10 hp motor on a power meter. At half load it takes 0.5 x 7.457 + 1.13401 x (0.36 + 0.64 x
  // 0.25) = 4.31819 kW, at quarter load 1.86425 + 1.13401 x 0.40 = 2.31786 kW; the efficiencies are
  // the model's published check values 86.3 % and 80.4 %. The simple form P_in x eta_fl / P_r would
  // say 50.3 % and 27.0 %: it overstates light loads.
  struct TCase {
    double Kilowatts, Load, EfficiencyPercent, SimpleForm;
  };
  for (const TCase& Case : {TCase{4.318187, 0.5, 86.3, 0.5026}, TCase{2.317856, 0.25, 80.4, 0.2698}}) {
    TFieldMeasurements Meter;
    Meter.InputKilowatts = Case.Kilowatts;
    const TFieldLoadEstimate Estimate = EstimateFieldLoad(Meter, TenHorsepower());
    EXPECT_EQ(Estimate.Choice, TLoadChoice::InputPowerMeasured);
    EXPECT_NEAR(*Estimate.Load, Case.Load, 1e-6) << Case.Kilowatts;
    EXPECT_NEAR(std::round(*Estimate.Efficiency * 1000) / 10, Case.EfficiencyPercent, 1e-9) << Case.Kilowatts;
    EXPECT_NEAR(*Estimate.ShaftKilowatts, Case.Load * 7.457, 1e-5);
    EXPECT_NEAR(Case.Kilowatts * 0.868 / 7.457, Case.SimpleForm, 1e-4);
    EXPECT_FALSE(Estimate.PowerFactor) << "no volts and amps, no power factor";
  }

  // The same function alone: with no copper share the load is linear in the input.
  EXPECT_NEAR(LoadFromInputPower(4.318187, 7.457, 0.868, 0.36), 0.5, 1e-6);
  EXPECT_NEAR(LoadFromInputPower(7.457 / 0.868, 7.457, 0.868, 1.0), 0.5 + 0.5, 1e-12);
  EXPECT_LT(LoadFromInputPower(0.3, 7.457, 0.868, 0.36), 0) << "below the 0.408 kW no-load losses";
}

TEST_F(FieldLoadTest, CurrentAndSlipWithTheVoltageCorrection) {
  struct TCase {
    const char* Name;
    std::function<void(TFieldMeasurements&)> Enter;
    TLoadMethod Method;
    double Load;
    bool Reliable, Corrected;
  };
  const TCase Cases[] = {
      // 9.375 A of 12.5 A at 470 V of 460 V: 0.75 x 470 / 460 = 76.63 %.
      {"current, corrected",
       [](TFieldMeasurements& R) {
         SetPhases(R.LineVoltages, 470, 470, 470);
         SetPhases(R.LineCurrents, 9.375, 9.375, 9.375);
       },
       TLoadMethod::LineCurrent, 0.766304, true, true},
      // No voltmeter: the current ratio alone.
      {"current, no voltage", [](TFieldMeasurements& R) { SetPhases(R.LineCurrents, 9.375, 9.375, 9.375); },
       TLoadMethod::LineCurrent, 0.75, true, false},
      // 5 A: 0.4 x 470 / 460 = 40.87 %, below 50 %: the magnetising current dominates.
      {"current below half load",
       [](TFieldMeasurements& R) {
         SetPhases(R.LineVoltages, 470, 470, 470);
         SetPhases(R.LineCurrents, 5, 5, 5);
       },
       TLoadMethod::LineCurrent, 0.408696, false, true},
      // Exactly half load still counts.
      {"current at half load", [](TFieldMeasurements& R) { SetPhases(R.LineCurrents, 6.25, 6.25, 6.25); },
       TLoadMethod::LineCurrent, 0.5, true, false},
      // 1770 rpm: (1800 - 1770) / (1800 - 1750) = 60 %.
      {"slip", [](TFieldMeasurements& R) { R.MeasuredSpeed = 1770; }, TLoadMethod::Slip, 0.6, true, false},
      // At 440 V the full-load slip grows by (460 / 440)^2: 0.6 x (440 / 460)^2 = 54.90 %.
      {"slip, corrected",
       [](TFieldMeasurements& R) {
         R.MeasuredSpeed = 1770;
         SetPhases(R.LineVoltages, 440, 440, 440);
       },
       TLoadMethod::Slip, 0.548960, true, true},
      // The synchronous speed given directly instead of frequency and poles.
      {"slip, synchronous speed given",
       [](TFieldMeasurements& R) {
         R.LineFrequency.reset();
         R.Poles.reset();
         R.SynchronousSpeed = 1800;
         R.MeasuredSpeed = 1775;
       },
       TLoadMethod::Slip, 0.5, true, false},
  };
  for (const TCase& Case : Cases) {
    TFieldMeasurements Readings = Nameplate();
    Case.Enter(Readings);
    const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings, TenHorsepower());
    const TLoadMethodResult& Result = Estimate.Method(Case.Method);
    ASSERT_TRUE(Result.Load) << Case.Name;
    EXPECT_NEAR(*Result.Load, Case.Load, 1e-6) << Case.Name;
    EXPECT_EQ(Result.Reliable, Case.Reliable) << Case.Name;
    EXPECT_EQ(Result.VoltageCorrected, Case.Corrected) << Case.Name;
  }

  // The published sensitivity: 14 rpm of slip (1786 rpm nameplate), 1 rpm is 7.1 points of load.
  TFieldMeasurements Sensitive = Nameplate();
  Sensitive.FullLoadSpeed = 1786;
  Sensitive.MeasuredSpeed = 1793;
  const TLoadMethodResult Slip = EstimateFieldLoad(Sensitive, TenHorsepower()).Method(TLoadMethod::Slip);
  EXPECT_NEAR(Slip.PointsPerRpm, 7.14, 5e-3);
  EXPECT_EQ(LoadMethodNote(Slip), "Without voltage correction; 1 rpm of reading error moves it 7.1 points");
}

TEST_F(FieldLoadTest, ChoiceFollowsPowerThenCurrentThenSlipAndSaysWhy) {
  struct TCase {
    const char* Name;
    std::function<void(TFieldMeasurements&)> Enter;
    TLoadChoice Choice;
    double Load;
    const char* Reason;
  };
  const auto Speed = [](TFieldMeasurements& R) { R.MeasuredSpeed = 1770; };  // slip: 60 %
  const TCase Cases[] = {
      {"every method",
       [&](TFieldMeasurements& R) {
         R.InputKilowatts = 4.318187;                     // 50 %
         SetPhases(R.LineCurrents, 6.875, 6.875, 6.875);  // 55 %
         Speed(R);
       },
       TLoadChoice::InputPowerMeasured, 0.5, "Input power from the meter's kW: the most direct method."},
      {"volts, amps and power factor",
       [&](TFieldMeasurements& R) {
         // sqrt(3) x 460 x 6.875 x 0.7883 / 1000 = 4.3182 kW: 50 %.
         SetPhases(R.LineVoltages, 460, 460, 460);
         SetPhases(R.LineCurrents, 6.875, 6.875, 6.875);
         R.PowerFactor = 4.318187 * 1000 / (Sqrt3 * 460 * 6.875);
         Speed(R);
       },
       TLoadChoice::InputPowerFromVoltsAmps, 0.5,
       "Input power from volts, amps and power factor: the most direct method."},
      {"current at 55 % before slip",
       [&](TFieldMeasurements& R) {
         SetPhases(R.LineCurrents, 6.875, 6.875, 6.875);
         Speed(R);
       },
       TLoadChoice::LineCurrent, 0.55,
       "Line current: no input power was measured, and the current gives 50 % load or more."},
      {"slip before a current at 40 %",
       [&](TFieldMeasurements& R) {
         SetPhases(R.LineCurrents, 5, 5, 5);
         Speed(R);
       },
       TLoadChoice::Slip, 0.6,
       "Slip: no input power was measured, and the line current is missing or gives under 50 % load."},
      {"a current at 40 % alone", [](TFieldMeasurements& R) { SetPhases(R.LineCurrents, 5, 5, 5); },
       TLoadChoice::LineCurrentUnreliable, 0.4,
       "Line current below 50 % load: no other method could run, so take it as a rough figure."},
  };
  for (const TCase& Case : Cases) {
    TFieldMeasurements Readings = Nameplate();
    Case.Enter(Readings);
    const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings, TenHorsepower());
    EXPECT_EQ(Estimate.Choice, Case.Choice) << Case.Name;
    ASSERT_TRUE(Estimate.Load) << Case.Name;
    EXPECT_NEAR(*Estimate.Load, Case.Load, 1e-6) << Case.Name;
    EXPECT_EQ(LoadChoiceText(Estimate.Choice), Case.Reason) << Case.Name;
  }

  const TFieldLoadEstimate Nothing = EstimateFieldLoad(Nameplate(), TenHorsepower());
  EXPECT_EQ(Nothing.Choice, TLoadChoice::None);
  EXPECT_FALSE(Nothing.Load);
  EXPECT_FALSE(Nothing.ShaftKilowatts);
  EXPECT_TRUE(Nothing.Warnings.empty());
  EXPECT_EQ(LoadMethodNote(Nothing.Method(TLoadMethod::InputPower)),
            "Needs Input power (or volts, amps and power factor)");
  EXPECT_EQ(LoadMethodNote(Nothing.Method(TLoadMethod::LineCurrent)), "Needs Line currents");
  EXPECT_EQ(LoadMethodNote(Nothing.Method(TLoadMethod::Slip)), "Needs Measured speed");
  const TFieldLoadEstimate NoNameplate = EstimateFieldLoad(TFieldMeasurements{}, TRatedMotor{});
  EXPECT_EQ(LoadMethodNote(NoNameplate.Method(TLoadMethod::InputPower)),
            "Needs Rated power, Full-load efficiency, Input power (or volts, amps and power factor)");
  EXPECT_EQ(LoadMethodNote(NoNameplate.Method(TLoadMethod::LineCurrent)),
            "Needs Line currents, Full-load current");
  EXPECT_EQ(LoadMethodNote(NoNameplate.Method(TLoadMethod::Slip)),
            "Needs Measured speed, Full-load speed, Synchronous speed (or Line frequency and Poles)");
}

TEST_F(FieldLoadTest, AveragesUnbalancesAndPowerFactorAtTheLoad) {
  // 460 / 470 / 450 V: average 460 V, largest deviation 10 V, 2.17 %; 9 / 9.5 / 9.25 A: average
  // 9.25 A, deviation 0.25 A, 2.70 %. Current: 9.25 / 12.5 x 460 / 460 = 74 %. With no kW the input
  // power at that load is the shaft power over the model's efficiency, and the power factor follows.
  TFieldMeasurements Readings = Nameplate();
  SetPhases(Readings.LineVoltages, 460, 470, 450);
  SetPhases(Readings.LineCurrents, 9, 9.5, 9.25);
  const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings, TenHorsepower());
  EXPECT_NEAR(*Estimate.AverageVoltage, 460, 1e-9);
  EXPECT_NEAR(*Estimate.AverageCurrent, 9.25, 1e-9);
  EXPECT_NEAR(*Estimate.VoltageUnbalancePercent, 2.1739, 1e-4);
  EXPECT_NEAR(*Estimate.CurrentUnbalancePercent, 2.7027, 1e-4);
  EXPECT_NEAR(*Estimate.Load, 0.74, 1e-9);
  // 0.74 x 7.457 = 5.51818 kW shaft; losses 1.13401 x (0.36 + 0.64 x 0.5476) = 0.80567 kW; input
  // 6.32385 kW; power factor 6.32385 / (sqrt(3) x 460 x 9.25 / 1000 = 7.36987 kVA) = 0.8581.
  EXPECT_NEAR(*Estimate.ShaftKilowatts, 5.51818, 1e-5);
  EXPECT_NEAR(*Estimate.InputKilowatts, 6.32385, 1e-4);
  EXPECT_NEAR(*Estimate.Efficiency, 5.51818 / 6.32385, 1e-5);
  EXPECT_NEAR(*Estimate.PowerFactor, 0.8581, 1e-4);

  // Two readings average without an unbalance; a measured power factor is the power factor.
  TFieldMeasurements Two = Nameplate();
  Two.LineVoltages = {460, std::nullopt, 470};
  Two.LineCurrents = {9, 9.5, std::nullopt};
  Two.PowerFactor = 0.8;
  const TFieldLoadEstimate Partial = EstimateFieldLoad(Two, TenHorsepower());
  EXPECT_NEAR(*Partial.AverageVoltage, 465, 1e-9);
  EXPECT_FALSE(Partial.VoltageUnbalancePercent);
  EXPECT_FALSE(Partial.CurrentUnbalancePercent);
  EXPECT_EQ(*Partial.PowerFactor, 0.8);
  EXPECT_NEAR(UnbalancePercent({100, 100, 100}), 0, 1e-12);
  EXPECT_NEAR(UnbalancePercent({0, 0, 0}), 0, 1e-12);
}

// Each warning from readings that raise it, with its text.
TEST_F(FieldLoadTest, EveryWarningWithItsText) {
  struct TCase {
    const char* Name;
    std::function<void(TFieldMeasurements&, TRatedMotor&)> Enter;
    TFieldLoadWarningKind Kind;
    const char* Text;
  };
  const TCase Cases[] = {
      {"light load", [](TFieldMeasurements& R, TRatedMotor&) { R.InputKilowatts = 3.5; },
       TFieldLoadWarningKind::LightLoad,
       "Load of 40 % is under 50 %: the motor is oversized and runs at low efficiency and power factor."},
      {"below the model's range", [](TFieldMeasurements& R, TRatedMotor&) { R.InputKilowatts = 1.5; },
       TFieldLoadWarningKind::BelowModelRange,
       "Load of 14 % is under 25 %: real motors lose efficiency faster there than the part-load model "
       "shows."},
      // 9.1 kW: 1.13401 x 0.64 x^2 + 7.457 x + 0.40824 - 9.1 = 0 gives x = 1.0569.
      {"overload", [](TFieldMeasurements& R, TRatedMotor&) { R.InputKilowatts = 9.1; },
       TFieldLoadWarningKind::Overload,
       "Load of 106 % is above 100 % of the rating: the motor is overloaded."},
      {"over the service factor",
       [](TFieldMeasurements& R, TRatedMotor& M) {
         R.InputKilowatts = 10.5;
         M.ServiceFactor = 1.15;
       },
       TFieldLoadWarningKind::Overload,
       "Load of 121 % is above 115 % (the service factor): the motor is overloaded."},
      {"voltage unbalance",
       [](TFieldMeasurements& R, TRatedMotor&) { SetPhases(R.LineVoltages, 460, 470, 450); },
       TFieldLoadWarningKind::VoltageUnbalance,
       "Voltage unbalance of 2.2 % is over 1 %: it raises the motor's losses and heating (about 9 % more "
       "heating)."},
      // Power 50 % against slip 76 %: 26 points apart.
      {"methods disagree",
       [](TFieldMeasurements& R, TRatedMotor&) {
         R.InputKilowatts = 4.318187;
         R.MeasuredSpeed = 1762;
       },
       TFieldLoadWarningKind::MethodsDisagree,
       "The methods disagree by 26 points of load (Input power against Slip): check the readings."},
      {"supply side of a drive",
       [](TFieldMeasurements& R, TRatedMotor&) {
         R.InputKilowatts = 4.318187;
         R.SupplySideOfDrive = true;
       },
       TFieldLoadWarningKind::SupplySideOfDrive,
       "The readings were taken on the supply side of a drive: the line current and slip methods do not "
       "apply "
       "there, and the input power includes the drive's losses."},
      {"slip alone", [](TFieldMeasurements& R, TRatedMotor&) { R.MeasuredSpeed = 1770; },
       TFieldLoadWarningKind::SlipUncertain,
       "The load comes from the slip alone: the nameplate full-load speed may be off by up to a fifth of the "
       "slip and is rounded to 5 rpm, and each rpm of reading error moves the load 2.0 points."},
      // sqrt(3) x 460 x 5 = 3.98 kVA cannot carry 4.32 kW.
      {"more power than volts and amps allow",
       [](TFieldMeasurements& R, TRatedMotor&) {
         R.InputKilowatts = 4.318187;
         SetPhases(R.LineVoltages, 460, 460, 460);
         SetPhases(R.LineCurrents, 5, 5, 5);
       },
       TFieldLoadWarningKind::PowerAboveVoltsAmps,
       "Input power of 4.32 kW is more than volts and amps allow (3.98 kVA): the readings contradict each "
       "other."},
      // Impossible readings, each named.
      {"power factor above 1", [](TFieldMeasurements& R, TRatedMotor&) { R.PowerFactor = 1.2; },
       TFieldLoadWarningKind::PowerFactorOutOfRange,
       "Power factor must be above 0 and at most 1 (entered: 1.20)."},
      {"negative power factor", [](TFieldMeasurements& R, TRatedMotor&) { R.PowerFactor = -0.5; },
       TFieldLoadWarningKind::PowerFactorOutOfRange,
       "Power factor must be above 0 and at most 1 (entered: -0.50)."},
      {"speed above synchronous", [](TFieldMeasurements& R, TRatedMotor&) { R.MeasuredSpeed = 1810; },
       TFieldLoadWarningKind::SpeedAboveSynchronous,
       "Measured speed of 1,810 rpm is above the synchronous speed of 1,800 rpm: an induction motor runs "
       "below it; check the reading, the poles and the frequency."},
      {"current above 3 x full load",
       [](TFieldMeasurements& R, TRatedMotor&) { SetPhases(R.LineCurrents, 9, 40, 9); },
       TFieldLoadWarningKind::CurrentAboveLimit,
       "Current L2 of 40.0 A is more than 3 x the full-load current (37.5 A): check the reading and the "
       "nameplate."},
      {"a voltage of 0", [](TFieldMeasurements& R, TRatedMotor&) { SetPhases(R.LineVoltages, 460, 460, 0); },
       TFieldLoadWarningKind::NotPositive, "Voltage L3-L1 must be above 0 (entered: 0.00)."},
      {"odd poles", [](TFieldMeasurements& R, TRatedMotor&) { R.Poles = 3; },
       TFieldLoadWarningKind::PolesNotEven, "Poles must be an even number of 2 or more (entered: 3)."},
      {"poles not whole", [](TFieldMeasurements& R, TRatedMotor&) { R.Poles = 4.5; },
       TFieldLoadWarningKind::PolesNotEven, "Poles must be an even number of 2 or more (entered: 4.50)."},
      {"synchronous speed against frequency and poles",
       [](TFieldMeasurements& R, TRatedMotor&) {
         R.LineFrequency = 50;
         R.SynchronousSpeed = 1800;
       },
       TFieldLoadWarningKind::SynchronousSpeedMismatch,
       "Synchronous speed of 1,800 rpm does not match 120 x frequency / poles = 1,500 rpm."},
      {"full-load speed at synchronous", [](TFieldMeasurements& R, TRatedMotor&) { R.FullLoadSpeed = 1800; },
       TFieldLoadWarningKind::FullLoadSpeedNotBelowSynchronous,
       "Full-load speed of 1,800 rpm must be below the synchronous speed of 1,800 rpm."},
      {"efficiency of 100 %", [](TFieldMeasurements&, TRatedMotor& M) { M.FullLoadEfficiency = 1; },
       TFieldLoadWarningKind::EfficiencyOutOfRange,
       "Full-load efficiency must be below 100 % (entered: 100.0 %)."},
      {"service factor below 1", [](TFieldMeasurements&, TRatedMotor& M) { M.ServiceFactor = 0.9; },
       TFieldLoadWarningKind::ServiceFactorBelowOne, "Service factor must be 1 or more (entered: 0.90)."},
  };
  for (const TCase& Case : Cases) {
    TFieldMeasurements Readings = Nameplate();
    TRatedMotor Motor = TenHorsepower();
    Case.Enter(Readings, Motor);
    const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings, Motor);
    const std::vector<TFieldLoadWarningKind> Kinds = KindsOf(Estimate);
    const auto Found = std::find(Kinds.begin(), Kinds.end(), Case.Kind);
    ASSERT_NE(Found, Kinds.end()) << Case.Name;
    const TFieldLoadWarning& Warning = Estimate.Warnings[static_cast<std::size_t>(Found - Kinds.begin())];
    EXPECT_EQ(FieldLoadWarningText(Warning), Case.Text) << Case.Name;
    EXPECT_EQ(Estimate.HasImpossibleReadings(), Warning.IsImpossibleReading()) << Case.Name;
  }

  // Quiet at a healthy load: balanced supply, power and current agreeing, within the rating.
  TFieldMeasurements Healthy = Nameplate();
  SetPhases(Healthy.LineVoltages, 460, 461, 459);
  SetPhases(Healthy.LineCurrents, 9.25, 9.25, 9.25);
  Healthy.InputKilowatts = 6.32385;
  EXPECT_TRUE(EstimateFieldLoad(Healthy, TenHorsepower()).Warnings.empty());
  // A current below 50 % is no witness against the other methods: no disagreement.
  TFieldMeasurements Light = Nameplate();
  Light.InputKilowatts = 1.5;              // 14 %
  SetPhases(Light.LineCurrents, 5, 5, 5);  // 40 %, unreliable: 26 points above
  EXPECT_EQ(KindsOf(EstimateFieldLoad(Light, TenHorsepower())),
            (std::vector{TFieldLoadWarningKind::LightLoad, TFieldLoadWarningKind::BelowModelRange}));
}

// An impossible reading is never clamped: the methods that need it do not run, the others do.
TEST_F(FieldLoadTest, ImpossibleReadingsStopOnlyTheMethodsThatNeedThem) {
  struct TCase {
    const char* Name;
    std::function<void(TFieldMeasurements&)> Enter;
    TLoadMethodStatus Power, Current, Slip;
  };
  const auto Healthy = [](TFieldMeasurements& R) {
    SetPhases(R.LineVoltages, 460, 460, 460);
    SetPhases(R.LineCurrents, 9.25, 9.25, 9.25);
    R.PowerFactor = 0.85;
    R.MeasuredSpeed = 1765;
  };
  using enum TLoadMethodStatus;
  const TCase Cases[] = {
      {"healthy", Healthy, Ran, Ran, Ran},
      {"power factor 1.2",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.PowerFactor = 1.2;
       },
       ImpossibleReading, Ran, Ran},
      {"speed above synchronous",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.MeasuredSpeed = 1801;
       },
       Ran, Ran, ImpossibleReading},
      {"one current too high",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.LineCurrents[0] = 38;
       },
       ImpossibleReading, ImpossibleReading, Ran},
      {"a bad meter reading stops the power method though volts, amps and power factor are there",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.InputKilowatts = -3;
       },
       ImpossibleReading, Ran, Ran},
      {"odd poles",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.Poles = 5;
       },
       Ran, Ran, ImpossibleReading},
      {"supply side of a drive",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.SupplySideOfDrive = true;
       },
       Ran, SupplySideOfDrive, SupplySideOfDrive},
      {"input under the no-load losses",
       [&](TFieldMeasurements& R) {
         Healthy(R);
         R.InputKilowatts = 0.3;
       },
       BelowNoLoadLosses, Ran, Ran},
  };
  for (const TCase& Case : Cases) {
    TFieldMeasurements Readings = Nameplate();
    Case.Enter(Readings);
    const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings, TenHorsepower());
    EXPECT_EQ(Estimate.Method(TLoadMethod::InputPower).Status, Case.Power) << Case.Name;
    EXPECT_EQ(Estimate.Method(TLoadMethod::LineCurrent).Status, Case.Current) << Case.Name;
    EXPECT_EQ(Estimate.Method(TLoadMethod::Slip).Status, Case.Slip) << Case.Name;
    for (const TLoadMethodResult& Result : Estimate.Methods)
      EXPECT_EQ(Result.Load.has_value(), Result.Status == Ran) << Case.Name;
  }
  TFieldMeasurements Bad = Nameplate();
  Bad.PowerFactor = 1.2;
  SetPhases(Bad.LineVoltages, 460, 460, 460);
  SetPhases(Bad.LineCurrents, 9.25, 9.25, 9.25);
  const TFieldLoadEstimate Estimate = EstimateFieldLoad(Bad, TenHorsepower());
  EXPECT_EQ(LoadMethodNote(Estimate.Method(TLoadMethod::InputPower)),
            "A value it needs is impossible (see the warnings)");
  EXPECT_EQ(Estimate.Choice, TLoadChoice::LineCurrent);
  // The motor's power factor comes from the current's load, not from the impossible reading.
  ASSERT_TRUE(Estimate.PowerFactor);
  EXPECT_LT(*Estimate.PowerFactor, 1);
}

}  // namespace
