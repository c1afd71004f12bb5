#include "model/FieldLoad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/MotorEfficiency.h"

namespace {

constexpr double Sqrt3 = 1.7320508075688772;
constexpr double HalfLoad = 0.5;
constexpr double ModelRangeLoad = 0.25;
constexpr double MaximumCurrentRatio = 3;          // line current over full-load current
constexpr double DisagreementLimit = 0.15;         // methods further apart than 15 points of load
constexpr double VoltageUnbalanceLimit = 1;        // percent
constexpr double SynchronousSpeedTolerance = 0.5;  // rpm between the given and the computed value

std::uint32_t Bit(TFieldReading Field) {
  return 1U << static_cast<std::uint32_t>(Field);
}

TFieldReading PhaseField(TFieldReading First, std::size_t Phase) {
  return static_cast<TFieldReading>(static_cast<std::int32_t>(First) + static_cast<std::int32_t>(Phase));
}

// Collects the impossible readings: each gets a warning and blocks the methods that need it.
class TReadingCheck {
 public:
  explicit TReadingCheck(std::vector<TFieldLoadWarning>& Warnings) : m_Warnings(Warnings) {}

  void Report(TFieldLoadWarningKind Kind, TFieldReading Field, double Value = 0, double Limit = 0) {
    m_Warnings.push_back({Kind, Field, Value, Limit, {}});
    m_Bad |= Bit(Field);
  }
  // A value that must be above 0; gives it back only when it is entered and valid.
  std::optional<double> Positive(const std::optional<double>& Value, TFieldReading Field) {
    if (!Value) return std::nullopt;
    if (!(*Value > 0)) {
      Report(TFieldLoadWarningKind::NotPositive, Field, *Value);
      return std::nullopt;
    }
    return Value;
  }
  bool IsBad(TFieldReading Field) const { return (m_Bad & Bit(Field)) != 0; }
  bool AnyBad(std::uint32_t Fields) const { return (m_Bad & Fields) != 0; }

 private:
  std::vector<TFieldLoadWarning>& m_Warnings;
  std::uint32_t m_Bad = 0;
};

// The three readings of one kind: their average when every entered one is valid, and the
// unbalance when all three are.
struct TPhaseSummary {
  std::optional<double> Average;
  std::optional<double> Unbalance;
  std::uint32_t Fields = 0;  // the fields of the readings
};

TPhaseSummary SummarizePhases(const TPhaseReadings& Readings, TFieldReading First, TReadingCheck& Check,
                              std::optional<double> Limit = std::nullopt) {
  TPhaseSummary Summary;
  std::array<double, LinePhaseCount> Values{};
  int Entered = 0;
  bool Valid = true;
  for (std::size_t Phase = 0; Phase < Readings.size(); ++Phase) {
    const TFieldReading Field = PhaseField(First, Phase);
    Summary.Fields |= Bit(Field);
    const std::optional<double> Value = Check.Positive(Readings[Phase], Field);
    if (!Readings[Phase]) continue;
    if (!Value) {
      Valid = false;
      continue;
    }
    if (Limit && *Value > *Limit) {
      Check.Report(TFieldLoadWarningKind::CurrentAboveLimit, Field, *Value, *Limit);
      Valid = false;
      continue;
    }
    Values[static_cast<std::size_t>(Entered++)] = *Value;
  }
  if (!Valid || Entered == 0) return Summary;
  double Sum = 0;
  for (int I = 0; I < Entered; ++I) Sum += Values[static_cast<std::size_t>(I)];
  Summary.Average = Sum / Entered;
  if (Entered == LinePhaseCount) Summary.Unbalance = UnbalancePercent(Values);
  return Summary;
}

// The nameplate and rating values after their checks.
struct TCheckedInputs {
  std::optional<double> RatedKilowatts;
  std::optional<double> FullLoadEfficiency;
  double LoadLimit = 1;
  std::optional<double> InputKilowatts;
  std::optional<double> PowerFactor;
  std::optional<double> MeasuredSpeed;
  std::optional<double> NameplateVoltage;
  std::optional<double> FullLoadCurrent;
  std::optional<double> FullLoadSpeed;
  std::optional<double> SynchronousSpeed;
  TPhaseSummary Voltages;
  TPhaseSummary Currents;
  bool SupplySideOfDrive = false;
};

std::optional<double> CheckedSynchronousSpeed(const TFieldMeasurements& Readings, TReadingCheck& Check) {
  const std::optional<double> Frequency =
      Check.Positive(Readings.LineFrequency, TFieldReading::LineFrequency);
  std::optional<double> FromPoles;
  if (Readings.Poles) {
    const double Poles = *Readings.Poles;
    if (!(Poles >= 2) || std::fmod(Poles, 2) != 0)
      Check.Report(TFieldLoadWarningKind::PolesNotEven, TFieldReading::Poles, Poles);
    else if (Frequency)
      FromPoles = 120 * *Frequency / Poles;
  }
  const std::optional<double> Given =
      Check.Positive(Readings.SynchronousSpeed, TFieldReading::SynchronousSpeed);
  if (Given && FromPoles && std::abs(*Given - *FromPoles) > SynchronousSpeedTolerance) {
    Check.Report(TFieldLoadWarningKind::SynchronousSpeedMismatch, TFieldReading::SynchronousSpeed, *Given,
                 *FromPoles);
    return std::nullopt;
  }
  return Given ? Given : FromPoles;
}

TCheckedInputs CheckInputs(const TFieldMeasurements& Readings, const TRatedMotor& Motor,
                           TReadingCheck& Check) {
  TCheckedInputs In;
  if (Motor.RatedKilowatts > 0) In.RatedKilowatts = Motor.RatedKilowatts;
  if (Motor.FullLoadEfficiency > 0) {
    if (Motor.FullLoadEfficiency < 1)
      In.FullLoadEfficiency = Motor.FullLoadEfficiency;
    else
      Check.Report(TFieldLoadWarningKind::EfficiencyOutOfRange, TFieldReading::FullLoadEfficiency,
                   Motor.FullLoadEfficiency);
  }
  if (Motor.ServiceFactor) {
    if (*Motor.ServiceFactor >= 1)
      In.LoadLimit = *Motor.ServiceFactor;
    else
      Check.Report(TFieldLoadWarningKind::ServiceFactorBelowOne, TFieldReading::ServiceFactor,
                   *Motor.ServiceFactor);
  }
  In.NameplateVoltage = Check.Positive(Readings.NameplateVoltage, TFieldReading::NameplateVoltage);
  In.FullLoadCurrent = Check.Positive(Readings.FullLoadCurrent, TFieldReading::FullLoadCurrent);
  In.Voltages = SummarizePhases(Readings.LineVoltages, TFieldReading::VoltageL1L2, Check);
  std::optional<double> CurrentLimit;
  if (In.FullLoadCurrent) CurrentLimit = MaximumCurrentRatio * *In.FullLoadCurrent;
  In.Currents = SummarizePhases(Readings.LineCurrents, TFieldReading::CurrentL1, Check, CurrentLimit);
  In.InputKilowatts = Check.Positive(Readings.InputKilowatts, TFieldReading::InputKilowatts);
  if (Readings.PowerFactor) {
    if (*Readings.PowerFactor > 0 && *Readings.PowerFactor <= 1)
      In.PowerFactor = Readings.PowerFactor;
    else
      Check.Report(TFieldLoadWarningKind::PowerFactorOutOfRange, TFieldReading::PowerFactor,
                   *Readings.PowerFactor);
  }
  In.SynchronousSpeed = CheckedSynchronousSpeed(Readings, Check);
  In.MeasuredSpeed = Check.Positive(Readings.MeasuredSpeed, TFieldReading::MeasuredSpeed);
  In.FullLoadSpeed = Check.Positive(Readings.FullLoadSpeed, TFieldReading::FullLoadSpeed);
  if (In.SynchronousSpeed) {
    if (In.MeasuredSpeed && *In.MeasuredSpeed > *In.SynchronousSpeed) {
      Check.Report(TFieldLoadWarningKind::SpeedAboveSynchronous, TFieldReading::MeasuredSpeed,
                   *In.MeasuredSpeed, *In.SynchronousSpeed);
      In.MeasuredSpeed.reset();
    }
    if (In.FullLoadSpeed && *In.FullLoadSpeed >= *In.SynchronousSpeed) {
      Check.Report(TFieldLoadWarningKind::FullLoadSpeedNotBelowSynchronous, TFieldReading::FullLoadSpeed,
                   *In.FullLoadSpeed, *In.SynchronousSpeed);
      In.FullLoadSpeed.reset();
    }
  }
  In.SupplySideOfDrive = Readings.SupplySideOfDrive.value_or(false);
  return In;
}

// The values a method needs: the bits of those not at hand, and whether one of them is impossible.
struct TNeeds {
  std::uint32_t Missing = 0;
  bool Impossible = false;
  void Need(bool Present, std::uint32_t Fields, const TReadingCheck& Check) {
    if (Present) return;
    if (Check.AnyBad(Fields))
      Impossible = true;
    else
      Missing |= Fields;
  }
  // Sets the status when the method cannot run; true when it can.
  bool CanRun(TLoadMethodResult& Result) const {
    Result.Missing = Missing;
    if (Impossible) {
      Result.Status = TLoadMethodStatus::ImpossibleReading;
      return false;
    }
    if (Missing != 0) {
      Result.Status = TLoadMethodStatus::NeedsReadings;
      return false;
    }
    return true;
  }
};

// The voltage ratio V / V_r, when both are at hand.
std::optional<double> VoltageRatio(const TCheckedInputs& In) {
  if (!In.Voltages.Average || !In.NameplateVoltage) return std::nullopt;
  return *In.Voltages.Average / *In.NameplateVoltage;
}

// Current and slip follow the motor only where they were read between the drive and the motor.
bool ReadAtTheMotor(const TCheckedInputs& In, TLoadMethodResult& Result) {
  if (!In.SupplySideOfDrive) return true;
  Result.Status = TLoadMethodStatus::SupplySideOfDrive;
  return false;
}

TLoadMethodResult InputPowerMethod(const TCheckedInputs& In, const TRatedMotor& Motor,
                                   const TReadingCheck& Check) {
  TLoadMethodResult Result;
  Result.Method = TLoadMethod::InputPower;
  TNeeds Needs;
  Needs.Need(In.RatedKilowatts.has_value(), Bit(TFieldReading::RatedPower), Check);
  Needs.Need(In.FullLoadEfficiency.has_value(), Bit(TFieldReading::FullLoadEfficiency), Check);
  if (!In.InputKilowatts) {
    if (Check.IsBad(TFieldReading::InputKilowatts)) {
      Needs.Impossible = true;
    } else {
      // Without the meter's kW: volts, amps and power factor.
      Needs.Need(In.Voltages.Average.has_value(), In.Voltages.Fields, Check);
      Needs.Need(In.Currents.Average.has_value(), In.Currents.Fields, Check);
      Needs.Need(In.PowerFactor.has_value(), Bit(TFieldReading::PowerFactor), Check);
      if (Needs.Missing != 0) Needs.Missing |= Bit(TFieldReading::InputKilowatts);
    }
  }
  if (!Needs.CanRun(Result)) return Result;
  Result.FromMeter = In.InputKilowatts.has_value();
  Result.InputKilowatts = Result.FromMeter
                              ? *In.InputKilowatts
                              : Sqrt3 * *In.Voltages.Average * *In.Currents.Average * *In.PowerFactor / 1000;
  const double Load = LoadFromInputPower(Result.InputKilowatts, *In.RatedKilowatts, *In.FullLoadEfficiency,
                                         Motor.ConstantLossShare);
  if (!(Load > 0)) {
    Result.Status = TLoadMethodStatus::BelowNoLoadLosses;
    return Result;
  }
  Result.Status = TLoadMethodStatus::Ran;
  Result.Load = Load;
  return Result;
}

TLoadMethodResult LineCurrentMethod(const TCheckedInputs& In, const TReadingCheck& Check) {
  TLoadMethodResult Result;
  Result.Method = TLoadMethod::LineCurrent;
  TNeeds Needs;
  Needs.Need(In.Currents.Average.has_value(), In.Currents.Fields, Check);
  Needs.Need(In.FullLoadCurrent.has_value(), Bit(TFieldReading::FullLoadCurrent), Check);
  if (!Needs.CanRun(Result) || !ReadAtTheMotor(In, Result)) return Result;
  const std::optional<double> Ratio = VoltageRatio(In);
  Result.VoltageCorrected = Ratio.has_value();
  Result.Load = *In.Currents.Average / *In.FullLoadCurrent * Ratio.value_or(1);
  Result.Reliable = *Result.Load >= HalfLoad;
  Result.Status = TLoadMethodStatus::Ran;
  return Result;
}

TLoadMethodResult SlipMethod(const TCheckedInputs& In, const TReadingCheck& Check) {
  TLoadMethodResult Result;
  Result.Method = TLoadMethod::Slip;
  TNeeds Needs;
  Needs.Need(In.MeasuredSpeed.has_value(), Bit(TFieldReading::MeasuredSpeed), Check);
  Needs.Need(In.FullLoadSpeed.has_value(), Bit(TFieldReading::FullLoadSpeed), Check);
  Needs.Need(
      In.SynchronousSpeed.has_value(),
      Bit(TFieldReading::SynchronousSpeed) | Bit(TFieldReading::LineFrequency) | Bit(TFieldReading::Poles),
      Check);
  if (!Needs.CanRun(Result) || !ReadAtTheMotor(In, Result)) return Result;
  // The slip at full load shrinks with the square of the voltage: x = (Ns - N) / ((Ns - Nfl) (Vr / V)^2).
  const std::optional<double> Ratio = VoltageRatio(In);
  Result.VoltageCorrected = Ratio.has_value();
  const double Correction = Ratio ? 1 / (*Ratio * *Ratio) : 1;
  const double FullLoadSlip = (*In.SynchronousSpeed - *In.FullLoadSpeed) * Correction;
  Result.Load = (*In.SynchronousSpeed - *In.MeasuredSpeed) / FullLoadSlip;
  Result.PointsPerRpm = 100 / FullLoadSlip;
  Result.Status = TLoadMethodStatus::Ran;
  return Result;
}

void ChooseMethod(TFieldLoadEstimate& Estimate) {
  const TLoadMethodResult& Power = Estimate.Method(TLoadMethod::InputPower);
  const TLoadMethodResult& Current = Estimate.Method(TLoadMethod::LineCurrent);
  const TLoadMethodResult& Slip = Estimate.Method(TLoadMethod::Slip);
  if (Power.Load) {
    Estimate.Choice =
        Power.FromMeter ? TLoadChoice::InputPowerMeasured : TLoadChoice::InputPowerFromVoltsAmps;
    Estimate.Load = Power.Load;
  } else if (Current.Load && Current.Reliable) {
    Estimate.Choice = TLoadChoice::LineCurrent;
    Estimate.Load = Current.Load;
  } else if (Slip.Load) {
    Estimate.Choice = TLoadChoice::Slip;
    Estimate.Load = Slip.Load;
  } else if (Current.Load) {
    Estimate.Choice = TLoadChoice::LineCurrentUnreliable;
    Estimate.Load = Current.Load;
  }
}

// Reliable methods more than 15 points of load apart.
void CheckAgreement(TFieldLoadEstimate& Estimate) {
  const TLoadMethodResult* Lowest = nullptr;
  const TLoadMethodResult* Highest = nullptr;
  for (const TLoadMethodResult& Result : Estimate.Methods) {
    if (!Result.Load || !Result.Reliable) continue;
    if (!Lowest || *Result.Load < *Lowest->Load) Lowest = &Result;
    if (!Highest || *Result.Load > *Highest->Load) Highest = &Result;
  }
  if (!Lowest || Lowest == Highest) return;
  const double Spread = *Highest->Load - *Lowest->Load;
  if (Spread > DisagreementLimit)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::MethodsDisagree,
                                 std::nullopt,
                                 Spread * 100,
                                 0,
                                 {Lowest->Method, Highest->Method}});
}

// Shaft power, efficiency, input power and power factor at the chosen load, and the load warnings.
void DescribeLoad(TFieldLoadEstimate& Estimate, const TCheckedInputs& In, const TRatedMotor& Motor) {
  if (!Estimate.Load) return;
  const double Load = *Estimate.Load;
  if (In.RatedKilowatts) Estimate.ShaftKilowatts = Load * *In.RatedKilowatts;
  if (In.FullLoadEfficiency)
    Estimate.Efficiency = PartLoadModelEfficiency(*In.FullLoadEfficiency, Load, Motor.ConstantLossShare);
  const TLoadMethodResult& Power = Estimate.Method(TLoadMethod::InputPower);
  if (Estimate.Method(TLoadMethod::InputPower).Load)
    Estimate.InputKilowatts = Power.InputKilowatts;
  else if (Estimate.ShaftKilowatts && Estimate.Efficiency && *Estimate.Efficiency > 0)
    Estimate.InputKilowatts = *Estimate.ShaftKilowatts / *Estimate.Efficiency;
  if (In.PowerFactor) {
    Estimate.PowerFactor = In.PowerFactor;
  } else if (Estimate.InputKilowatts && In.Voltages.Average && In.Currents.Average) {
    const double Apparent = Sqrt3 * *In.Voltages.Average * *In.Currents.Average / 1000;
    if (*Estimate.InputKilowatts <= Apparent) {
      Estimate.PowerFactor = *Estimate.InputKilowatts / Apparent;
    } else {
      std::optional<TFieldReading> Field;
      if (In.InputKilowatts) Field = TFieldReading::InputKilowatts;
      Estimate.Warnings.push_back(
          {TFieldLoadWarningKind::PowerAboveVoltsAmps, Field, *Estimate.InputKilowatts, Apparent, {}});
    }
  }
  if (Load < HalfLoad)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::LightLoad, std::nullopt, Load * 100, 50, {}});
  if (Load < ModelRangeLoad)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::BelowModelRange, std::nullopt, Load * 100, 25, {}});
  if (Load > In.LoadLimit)
    Estimate.Warnings.push_back(
        {TFieldLoadWarningKind::Overload, std::nullopt, Load * 100, In.LoadLimit * 100, {}});
  if (Estimate.Choice == TLoadChoice::Slip)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::SlipUncertain,
                                 std::nullopt,
                                 Estimate.Method(TLoadMethod::Slip).PointsPerRpm,
                                 0,
                                 {}});
}

}  // namespace

bool TFieldLoadWarning::IsImpossibleReading() const {
  switch (Kind) {
    case TFieldLoadWarningKind::NotPositive:
    case TFieldLoadWarningKind::PowerFactorOutOfRange:
    case TFieldLoadWarningKind::EfficiencyOutOfRange:
    case TFieldLoadWarningKind::ServiceFactorBelowOne:
    case TFieldLoadWarningKind::PolesNotEven:
    case TFieldLoadWarningKind::CurrentAboveLimit:
    case TFieldLoadWarningKind::SpeedAboveSynchronous:
    case TFieldLoadWarningKind::FullLoadSpeedNotBelowSynchronous:
    case TFieldLoadWarningKind::SynchronousSpeedMismatch:
      return true;
    default:
      return false;
  }
}

std::optional<TLoadMethod> TFieldLoadEstimate::ChosenMethod() const {
  switch (Choice) {
    case TLoadChoice::InputPowerMeasured:
    case TLoadChoice::InputPowerFromVoltsAmps:
      return TLoadMethod::InputPower;
    case TLoadChoice::LineCurrent:
    case TLoadChoice::LineCurrentUnreliable:
      return TLoadMethod::LineCurrent;
    case TLoadChoice::Slip:
      return TLoadMethod::Slip;
    default:
      return std::nullopt;
  }
}

bool TFieldLoadEstimate::HasImpossibleReadings() const {
  return std::any_of(Warnings.begin(), Warnings.end(),
                     [](const TFieldLoadWarning& Warning) { return Warning.IsImpossibleReading(); });
}

double UnbalancePercent(const std::array<double, LinePhaseCount>& Readings) {
  double Sum = 0;
  for (double Value : Readings) Sum += Value;
  const double Average = Sum / LinePhaseCount;
  if (Average == 0) return 0;
  double Deviation = 0;
  for (double Value : Readings) Deviation = std::max(Deviation, std::abs(Value - Average));
  return 100 * Deviation / Average;
}

double LoadFromInputPower(double InputKilowatts, double RatedKilowatts, double FullLoadEfficiency,
                          double ConstantLossShare) {
  const double Losses = RatedKilowatts * (1 / FullLoadEfficiency - 1);
  const double A = (1 - ConstantLossShare) * Losses;
  const double B = RatedKilowatts;
  const double C = ConstantLossShare * Losses - InputKilowatts;
  if (A <= 0) return -C / B;
  // The positive root, written so that it keeps its precision when A is small.
  return 2 * -C / (B + std::sqrt(B * B - 4 * A * C));
}

TFieldLoadEstimate EstimateFieldLoad(const TFieldMeasurements& Readings, const TRatedMotor& Motor) {
  TFieldLoadEstimate Estimate;
  TReadingCheck Check(Estimate.Warnings);
  const TCheckedInputs In = CheckInputs(Readings, Motor, Check);
  Estimate.AverageVoltage = In.Voltages.Average;
  Estimate.AverageCurrent = In.Currents.Average;
  Estimate.VoltageUnbalancePercent = In.Voltages.Unbalance;
  Estimate.CurrentUnbalancePercent = In.Currents.Unbalance;
  Estimate.SynchronousSpeed = In.SynchronousSpeed;
  Estimate.Methods = {InputPowerMethod(In, Motor, Check), LineCurrentMethod(In, Check),
                      SlipMethod(In, Check)};
  if (In.SupplySideOfDrive)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::SupplySideOfDrive, std::nullopt, 0, 0, {}});
  if (In.Voltages.Unbalance && *In.Voltages.Unbalance > VoltageUnbalanceLimit)
    Estimate.Warnings.push_back({TFieldLoadWarningKind::VoltageUnbalance,
                                 std::nullopt,
                                 *In.Voltages.Unbalance,
                                 VoltageUnbalanceLimit,
                                 {}});
  ChooseMethod(Estimate);
  CheckAgreement(Estimate);
  DescribeLoad(Estimate, In, Motor);
  return Estimate;
}
