// The calculation rules of one system, one function per result group: operating time, duty
// cycle, curve lookup, shaft and electrical power, cost, energy, savings, demand and CO2.
// A rule first makes sure the groups it depends on are valid (Need), then works on the stored
// arrays. Inside, alternatives and points are counted from 0: A = FlowControlIndex - 1,
// P = point - 1.
#include <cmath>

#include "model/SystemAnalysis.h"
#include "model/UnitConversion.h"

namespace {

using TAnalysis = TSystemAnalysis;
using TFlowControl = TSystemAnalysisFlowControl;

constexpr std::size_t Drive = 0;        // alternative 1, the baseline of every saving
constexpr std::size_t FullFlow = 1;     // alternative 2
constexpr std::size_t FirstSaving = 1;  // savings exist for alternatives 2..7
constexpr std::size_t Alternatives = FlowControlCount;
constexpr std::size_t Points = FlowPercentCount;
constexpr std::int32_t HoursOfAFullYear = 8760;
constexpr std::int32_t HoursOfFiftyTwoWeeks = 24 * 7 * 52;
constexpr double NoSavedPowerYet = 1000000000.0;

std::int32_t PointNumber(std::size_t P) {
  return static_cast<std::int32_t>(P) + 1;
}

}  // namespace

bool TAnalysis::IsFullFlow(std::int32_t FlowControlIndex) const {
  if (FlowControlIndex == static_cast<std::int32_t>(FullFlow) + 1) return true;
  return FlowControlIndex > static_cast<std::int32_t>(FullFlow) + 1 && Flow_IsAcrossTheLine();
}

// A point is billed at the alternate rate when it is a peak point; for a full-flow alternative
// every point is, when the first point at exactly 100 % flow is a peak point.
bool TAnalysis::IsAlternateRatePoint(std::int32_t FlowControlIndex, TFlowPercentRange Point) const {
  if (Flow_IsPeak(Point)) return true;
  if (!IsFullFlow(FlowControlIndex)) return false;
  for (TFlowPercentRange Other = FlowPercentLow; Other <= FlowPercentHigh; ++Other)
    if (Flow_Percent(Other) == 100) return Flow_IsPeak(Other);
  return false;
}

// The curve value at a flow. bcmCorvane takes the first 10 % step at or above the flow.
// bcmVeltrak interpolates between neighbouring 10 % steps; below 10 % it extends the line
// through the 10 % and 20 % values (not below 0), above 100 % it takes the 100 % value.
double TAnalysis::CurveValue(std::int32_t FlowControlIndex, double FlowPercent) const {
  const TFlowPercentDoubles& Curve = m_bepParameters.Settings.Efficiency[FlowControlIndex - 1];
  auto E = [&Curve](std::int32_t CurvePoint) { return Curve[static_cast<std::size_t>(CurvePoint - 1)]; };
  if (m_bepParameters.Settings.CompatibilityMode == bcmCorvane) {
    double Step = std::ceil(FlowPercent / 10);
    Step = Step < 1 ? 1 : (Step > 10 ? 10 : Step);
    return E(11 - static_cast<std::int32_t>(Step));
  }
  if (FlowPercent >= 100) return E(1);
  if (FlowPercent < 10) {
    const double Value = E(10) + (E(9) - E(10)) / 10 * (FlowPercent - 10);
    return Value < 0 ? 0 : Value;
  }
  const auto Step = static_cast<std::int32_t>(std::floor(FlowPercent / 10));
  const std::int32_t K = 11 - Step;
  return E(K) + (E(K - 1) - E(K)) / 10 * (FlowPercent - 10.0 * Step);
}

void TAnalysis::CalculateOperatingTimePerYear() const {
  std::int32_t Hours = 0;
  if (HoursSelect() == 1) {
    Hours = Hours_PerYear();
  } else {
    // Computed wide and wrapped to 32 bits, so that absurd inputs cannot overflow.
    Hours = static_cast<std::int32_t>(std::int64_t{Hours_PerDay()} * Days_PerWeek() * Weeks_PerYear());
    if (Hours == HoursOfFiftyTwoWeeks) Hours = HoursOfAFullYear;
  }
  m_bepParameters.OperatingTimePerYear = Hours;
}

void TAnalysis::CalculateFlowTime() const {
  auto& Results = m_bepParameters.FlowControl;
  for (std::size_t A = 0; A < Alternatives; ++A)
    for (std::size_t P = 0; P < Points; ++P)
      Results[A].FlowPercent_FlowTime[P] = A == FullFlow ? (P == 0 ? 100 : 0) : Flow_Time(PointNumber(P));
}

void TAnalysis::CalculateFlowOperatingTime() const {
  const double Hours = OperatingTimePerYear();
  auto& Results = Need(savFlowPercent_FlowTime);
  for (TFlowControl& Alternative : Results)
    for (std::size_t P = 0; P < Points; ++P)
      Alternative.FlowPercent_OperatingTimePerYear[P] = Alternative.FlowPercent_FlowTime[P] / 100 * Hours;
}

void TAnalysis::CalculateFlowPercent() const {
  auto& Results = m_bepParameters.FlowControl;
  for (std::size_t A = 0; A < Alternatives; ++A) {
    const bool Full = IsFullFlow(static_cast<std::int32_t>(A) + 1);
    for (std::size_t P = 0; P < Points; ++P)
      Results[A].FlowPercent_FlowPercent[P] = Full ? 100.0 : Flow_Percent(PointNumber(P));
  }
}

// The curve value that applies at each point, for the rules that need it.
double TAnalysis::PointEfficiency(std::size_t A, std::size_t P) const {
  return CurveValue(static_cast<std::int32_t>(A) + 1,
                    m_bepParameters.FlowControl[A].FlowPercent_FlowPercent[P]);
}

// Shaft power in HP, of a motor that runs at its load at 100 % flow (a share of its rating).
// bcmVeltrak: the curve is a fraction of that power. bcmCorvane: cube law of fans and pumps,
// divided by the present-control curve (the drive has no divisor); a zero divisor leaves the
// point at 0.
void TAnalysis::CalculateShaftPower() const {
  const double Horsepower = Mtr_Hp() * (static_cast<double>(Motor_LoadPercent()) / 100);
  const bool Corvane = m_bepParameters.Settings.CompatibilityMode == bcmCorvane;
  auto& Results = Need(savFlowPercent_FlowPercent);
  for (std::size_t A = 0; A < Alternatives; ++A)
    for (std::size_t P = 0; P < Points; ++P) {
      double Power = 0;
      if (!Corvane) {
        Power = Horsepower * PointEfficiency(A, P);
      } else {
        const double Fraction = Results[A].FlowPercent_FlowPercent[P] / 100;
        const double CubeLaw = Fraction * Fraction * Fraction;
        const double Divisor = A == Drive ? 1 : PointEfficiency(A, P);
        if (Divisor != 0) Power = Horsepower / Divisor * CubeLaw;
      }
      Results[A].FlowPercent_ShaftPower[P] = Power;
    }
}

// Electrical power in kW: shaft power in kW divided by the motor efficiency at the point's load,
// after rewind losses. Under bcmCorvane the drive alternative uses the new motor's efficiency
// (when given) times the drive curve in percent. A zero efficiency leaves the point at 0.
void TAnalysis::CalculateOperatingPowerRequired() const {
  const bool Corvane = m_bepParameters.Settings.CompatibilityMode == bcmCorvane;
  const std::int32_t Precision = Corvane ? 4 : 3;
  const TMotorEfficiency Old = OldMotor();
  const TMotorEfficiency New = NewMotor();
  // Nameplate efficiencies hold at every load: worked out once.
  const double OldAtEveryLoad = OldMotorEfficiency(Old, 1);
  auto& Results = Need(savFlowPercent_ShaftPower);
  for (std::size_t A = 0; A < Alternatives; ++A) {
    const bool NewMotorRuns = RunsNewMotor(A);
    const TMotorEfficiency& Motor = NewMotorRuns ? New : Old;
    for (std::size_t P = 0; P < Points; ++P) {
      const double Kilowatts = HorsepowerToKilowatts(Results[A].FlowPercent_ShaftPower[P], Precision);
      double Efficiency = NewMotorRuns ? Motor.Nameplate : OldAtEveryLoad;
      if (Motor.Basis != ebNameplate) {
        const double Load = LoadFraction(A, P);
        Efficiency = NewMotorRuns ? Motor.At(Load) : OldMotorEfficiency(Motor, Load);
      }
      if (Corvane && A == Drive) Efficiency = Efficiency * PointEfficiency(Drive, P) / 100;
      Results[A].FlowPercent_OperatingPowerRequired[P] = Efficiency != 0 ? Kilowatts / Efficiency : 0;
    }
  }
}

void TAnalysis::CalculateOperatingCostPerHour() const {
  auto& Results = Need(savFlowPercent_OperatingPowerRequired);
  for (std::size_t A = 0; A < Alternatives; ++A)
    for (std::size_t P = 0; P < Points; ++P) {
      const bool Alternate = IsAlternateRatePoint(static_cast<std::int32_t>(A) + 1, PointNumber(P));
      const double Rate = Alternate ? Alternate_Rate() : Utility_Rate();
      Results[A].FlowPercent_OperatingCostPerHour[P] =
          Rate * Results[A].FlowPercent_OperatingPowerRequired[P];
    }
}

// Per point, a value per hour times the point's operating hours.
void TAnalysis::CalculatePointPerYear(TPointDoubles Result, TSystemAnalysisValue PerHourGroup,
                                      TPointDoubles PerHour) const {
  Need(PerHourGroup);
  auto& Results = Need(savFlowPercent_OperatingTimePerYear);
  for (TFlowControl& Alternative : Results)
    for (std::size_t P = 0; P < Points; ++P)
      (Alternative.*Result)[P] = (Alternative.*PerHour)[P] * Alternative.FlowPercent_OperatingTimePerYear[P];
}

void TAnalysis::CalculatePointSum(TAlternativeDouble Result, TSystemAnalysisValue PointGroup,
                                  TPointDoubles PointValue) const {
  for (TFlowControl& Alternative : Need(PointGroup)) {
    double Sum = 0;
    for (std::size_t P = 0; P < Points; ++P) Sum += (Alternative.*PointValue)[P];
    Alternative.*Result = Sum;
  }
}

void TAnalysis::CalculateSavedAgainstDrive(TAlternativeDouble Result, TSystemAnalysisValue ValueGroup,
                                           TAlternativeDouble Value) const {
  auto& Results = Need(ValueGroup);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].*Result = Results[A].*Value - Results[Drive].*Value;
}

void TAnalysis::CalculateSavedPointPower() const {
  auto& Results = Need(savFlowPercent_OperatingPowerPerYear);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    for (std::size_t P = 0; P < Points; ++P)
      Results[A].FlowPercent_SavedOperatingPowerPerYear[P] =
          Results[A].FlowPercent_OperatingPowerPerYear[P] -
          Results[Drive].FlowPercent_OperatingPowerPerYear[P];
}

// The demand reduction that holds at every operating point (points with less than 1 % of the
// time are ignored); 0 when the alternative needs less power than the drive everywhere.
void TAnalysis::CalculateSavedPowerRequiredMinimum() const {
  Need(savFlowPercent_FlowTime);
  auto& Results = Need(savFlowPercent_OperatingPowerRequired);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    double Minimum = NoSavedPowerYet;
    bool Found = false;
    for (std::size_t P = 0; P < Points; ++P) {
      if (Results[A].FlowPercent_FlowTime[P] < 1) continue;
      const double Saved = Results[A].FlowPercent_OperatingPowerRequired[P] -
                           Results[Drive].FlowPercent_OperatingPowerRequired[P];
      if (Saved > 0 && Saved < Minimum) {
        Minimum = Saved;
        Found = true;
      }
    }
    Results[A].FlowControl_SavedPowerRequiredMinimum = Found ? Minimum : 0;
  }
}

// The reduced demand in kW, or in kVA when the demand is billed per kVA.
double TAnalysis::DemandReduction(std::size_t A) const {
  double Demand = m_bepParameters.FlowControl[A].FlowControl_SavedPowerRequiredMinimum;
  if (Kw_Kva() > 0) Demand = SafeDivide(Demand, m_bepParameters.Settings.Kva_Conversion);
  return Demand;
}

void TAnalysis::CalculateSavedDemandCharge() const {
  auto& Results = Need(savFlowControl_SavedPowerRequiredMinimum);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].FlowControl_SavedUtilityDemandChargePerYear = DemandReduction(A) * 12 * Demand_Charge();
}

void TAnalysis::CalculateEarnedDemandChargeRebate() const {
  auto& Results = Need(savFlowControl_SavedPowerRequiredMinimum);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].FlowControl_EarnedUtilityDemandChargeRebate = DemandReduction(A) * Demand_Rebate();
}

void TAnalysis::CalculateSavedCost() const {
  Need(savFlowControl_SavedOperatingCostPerYear);
  auto& Results = Need(savFlowControl_SavedUtilityDemandChargePerYear);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].FlowControl_SavedCostPerYear = Results[A].FlowControl_SavedOperatingCostPerYear +
                                              Results[A].FlowControl_SavedUtilityDemandChargePerYear;
}

void TAnalysis::CalculateEquipmentCost() const {
  m_bepParameters.EquipmentCost =
      static_cast<double>(Drive_Sell_Price()) - static_cast<double>(Motor_Price());
}

void TAnalysis::CalculateInstallationCost() const {
  m_bepParameters.InstallationCost = Installation_Cost();
}

// Per unit of motor power (in the unit the project shows) or per system.
void TAnalysis::CalculateUtilityMotorPowerRebate() const {
  double Rebate = Utility_MotorPowerRebate();
  if (Utility_MotorPowerRebatePer() == 0) {
    const float Power = m_bepParameters.Settings.Power_Kw_Selected ? Mtr_Kw() : Mtr_Hp();
    Rebate = Rebate * static_cast<double>(Power);
  }
  m_bepParameters.UtilityMotorPowerRebate = Rebate;
}

void TAnalysis::CalculateCo2WeightPerPower() const {
  const TSystemAnalysisSettings& Settings = m_bepParameters.Settings;
  switch (Settings.Carbon_Foot_Print_Selection) {
    case 1:
      m_bepParameters.Co2WeightPerPower = Settings.Cfp_Lbs2;
      break;
    case 2:
      m_bepParameters.Co2WeightPerPower = Settings.Cfp_Lbs3;
      break;
    case 3:
      m_bepParameters.Co2WeightPerPower = Settings.Cfp_Lbs;
      break;
    default:
      m_bepParameters.Co2WeightPerPower = Settings.Cfp_Lbs1;
  }
}

void TAnalysis::CalculateCo2WeightPerYear() const {
  const double Weight = Co2WeightPerPower();
  for (TFlowControl& Alternative : Need(savFlowControl_OperatingPowerPerYear))
    Alternative.FlowControl_Co2WeightPerYear = Weight * Alternative.FlowControl_OperatingPowerPerYear;
}

void TAnalysis::CalculatePointCo2WeightPerYear() const {
  const double Weight = Co2WeightPerPower();
  for (TFlowControl& Alternative : Need(savFlowPercent_OperatingPowerPerYear))
    for (std::size_t P = 0; P < Points; ++P)
      Alternative.FlowPercent_Co2WeightPerYear[P] = Weight * Alternative.FlowPercent_OperatingPowerPerYear[P];
}

// bcmCorvane: difference of the CO2 weights; bcmVeltrak: CO2 factor times the saved energy.
void TAnalysis::CalculateSavedCo2WeightPerYear() const {
  if (m_bepParameters.Settings.CompatibilityMode == bcmCorvane) {
    CalculateSavedAgainstDrive(&TFlowControl::FlowControl_SavedCo2WeightPerYear,
                               savFlowControl_Co2WeightPerYear, &TFlowControl::FlowControl_Co2WeightPerYear);
    return;
  }
  const double Weight = Co2WeightPerPower();
  auto& Results = Need(savFlowControl_SavedOperatingPowerPerYear);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].FlowControl_SavedCo2WeightPerYear = Weight * Results[A].FlowControl_SavedOperatingPowerPerYear;
}
