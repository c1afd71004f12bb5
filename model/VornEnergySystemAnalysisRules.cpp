// The calculation rules of one system, one function per result group: operating time, duty
// cycle, curve lookup, shaft and electrical power, cost, energy, savings, demand and CO2.
#include <cmath>

#include "VornEnergySystemAnalysis.h"
#include "VornUnitConversion.h"

namespace {

using TAnalysis = TVornEnergySystemAnalysis;
using TFlowControl = TVornEnergySystemAnalysisFlowControl;

constexpr std::int32_t DriveIndex = 1;
constexpr std::int32_t FullFlowIndex = 2;
constexpr std::int32_t FirstSavingIndex = 2;
constexpr std::int32_t HoursOfAFullYear = 8760;
constexpr std::int32_t HoursOfFiftyTwoWeeks = 24 * 7 * 52;
constexpr double NoSavedPowerYet = 1000000000.0;

}  // namespace

bool TAnalysis::IsFullFlow(std::int32_t FlowControlIndex) const {
  if (FlowControlIndex == FullFlowIndex) return true;
  return FlowControlIndex > FullFlowIndex && Flow_IsAcrossTheLine();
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
  const TVornFlowPercentDoubles& Curve = m_bepParameters.Settings.Efficiency[FlowControlIndex - 1];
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
    Hours = std::int32_t{Hours_PerDay()} * Days_PerWeek() * Weeks_PerYear();
    if (Hours == HoursOfFiftyTwoWeeks) Hours = HoursOfAFullYear;
  }
  m_bepParameters.OperatingTimePerYear = Hours;
}

void TAnalysis::CalculateFlowTime() const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) {
      double Time = Flow_Time(J);
      if (I == FullFlowIndex) Time = J == 1 ? 100 : 0;
      m_bepParameters.FlowControl[I - 1].FlowPercent_FlowTime[J - 1] = Time;
    }
}

void TAnalysis::CalculateFlowOperatingTime() const {
  const double Hours = OperatingTimePerYear();
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J)
      m_bepParameters.FlowControl[I - 1].FlowPercent_OperatingTimePerYear[J - 1] =
          FlowPercent_FlowTime(I, J) / 100 * Hours;
}

void TAnalysis::CalculateFlowPercent() const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J)
      m_bepParameters.FlowControl[I - 1].FlowPercent_FlowPercent[J - 1] = IsFullFlow(I) ? 100.0 : Flow_Percent(J);
}

// Shaft power in HP. bcmVeltrak: the curve is a fraction of full motor power. bcmCorvane: cube
// law of fans and pumps, divided by the present-control curve (the drive has no divisor); a zero
// divisor leaves the point at 0.
void TAnalysis::CalculateShaftPower() const {
  const double Horsepower = Mtr_Hp();
  const bool Corvane = m_bepParameters.Settings.CompatibilityMode == bcmCorvane;
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) {
      double Power = 0;
      if (!Corvane) {
        Power = Horsepower * FlowPercent_Efficiency(I, J);
      } else {
        const double Fraction = FlowPercent_FlowPercent(I, J) / 100;
        const double CubeLaw = Fraction * Fraction * Fraction;
        const double Divisor = I == DriveIndex ? 1 : FlowPercent_Efficiency(I, J);
        if (Divisor != 0) Power = Horsepower / Divisor * CubeLaw;
      }
      m_bepParameters.FlowControl[I - 1].FlowPercent_ShaftPower[J - 1] = Power;
    }
}

// Electrical power in kW: shaft power in kW divided by the motor efficiency after rewind
// losses. Under bcmCorvane the drive alternative uses the drive motor's efficiency (when given)
// times the drive curve in percent. A zero efficiency leaves the point at 0.
void TAnalysis::CalculateOperatingPowerRequired() const {
  const std::int32_t Precision = m_bepParameters.Settings.CompatibilityMode == bcmVeltrak ? 3 : 4;
  const bool Corvane = m_bepParameters.Settings.CompatibilityMode == bcmCorvane;
  double MotorEfficiency = static_cast<double>(Mtr_Eff()) / 100;
  if (Motor_NumberOfTimesRewound() > 0)
    MotorEfficiency = MotorEfficiency - static_cast<double>(Motor_NumberOfTimesRewound()) *
                                            static_cast<double>(Motor_EfficiencyLostPerRewind()) / 100;
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) {
      const double Kilowatts = HorsepowerToKilowatts(FlowPercent_ShaftPower(I, J), Precision);
      double Efficiency = MotorEfficiency;
      if (Corvane && I == DriveIndex) {
        if (Drive_MotorEfficiency() != 0) Efficiency = static_cast<double>(Drive_MotorEfficiency()) / 100;
        Efficiency = Efficiency * FlowPercent_Efficiency(DriveIndex, J) / 100;
      }
      m_bepParameters.FlowControl[I - 1].FlowPercent_OperatingPowerRequired[J - 1] =
          Efficiency != 0 ? Kilowatts / Efficiency : 0;
    }
}

void TAnalysis::CalculateOperatingCostPerHour() const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) {
      const double Rate = IsAlternateRatePoint(I, J) ? Alternate_Rate() : Utility_Rate();
      m_bepParameters.FlowControl[I - 1].FlowPercent_OperatingCostPerHour[J - 1] =
          Rate * FlowPercent_OperatingPowerRequired(I, J);
    }
}

void TAnalysis::CalculatePointProduct(TPointDoubles Result, TPointRead Factor, TPointRead Time) const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J)
      (m_bepParameters.FlowControl[I - 1].*Result)[J - 1] = (this->*Factor)(I, J) * (this->*Time)(I, J);
}

void TAnalysis::CalculatePointSum(TAlternativeDouble Result, TPointRead PointValue) const {
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I) {
    double Sum = 0;
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) Sum += (this->*PointValue)(I, J);
    m_bepParameters.FlowControl[I - 1].*Result = Sum;
  }
}

void TAnalysis::CalculateSavedAgainstDrive(TAlternativeDouble Result, TAlternativeRead Value) const {
  const double Drive = (this->*Value)(DriveIndex);
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].*Result = (this->*Value)(I) - Drive;
}

void TAnalysis::CalculateSavedPointPower() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J)
      m_bepParameters.FlowControl[I - 1].FlowPercent_SavedOperatingPowerPerYear[J - 1] =
          FlowPercent_OperatingPowerPerYear(I, J) - FlowPercent_OperatingPowerPerYear(DriveIndex, J);
}

// The demand reduction that holds at every operating point (points with less than 1 % of the
// time are ignored); 0 when the alternative needs less power than the drive everywhere.
void TAnalysis::CalculateSavedPowerRequiredMinimum() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    double Minimum = NoSavedPowerYet;
    bool Found = false;
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J) {
      if (FlowPercent_FlowTime(I, J) < 1) continue;
      const double Saved =
          FlowPercent_OperatingPowerRequired(I, J) - FlowPercent_OperatingPowerRequired(DriveIndex, J);
      if (Saved > 0 && Saved < Minimum) {
        Minimum = Saved;
        Found = true;
      }
    }
    m_bepParameters.FlowControl[I - 1].FlowControl_SavedPowerRequiredMinimum = Found ? Minimum : 0;
  }
}

// The reduced demand in kW, or in kVA when the demand is billed per kVA.
double TAnalysis::DemandReduction(std::int32_t FlowControlIndex) const {
  double Demand = FlowControl_SavedPowerRequiredMinimum(FlowControlIndex);
  if (Kw_Kva() > 0) Demand = SafeDivide(Demand, m_bepParameters.Settings.Kva_Conversion);
  return Demand;
}

void TAnalysis::CalculateSavedDemandCharge() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_SavedUtilityDemandChargePerYear =
        DemandReduction(I) * 12 * Demand_Charge();
}

void TAnalysis::CalculateEarnedDemandChargeRebate() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_EarnedUtilityDemandChargeRebate = DemandReduction(I) * Demand_Rebate();
}

void TAnalysis::CalculateSavedCost() const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_SavedCostPerYear =
        FlowControl_SavedOperatingCostPerYear(I) + FlowControl_SavedUtilityDemandChargePerYear(I);
}

void TAnalysis::CalculateEquipmentCost() const {
  m_bepParameters.EquipmentCost = static_cast<double>(Drive_Sell_Price()) - static_cast<double>(Motor_Price());
}

void TAnalysis::CalculateInstallationCost() const { m_bepParameters.InstallationCost = Installation_Cost(); }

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
  const TVornEnergySystemAnalysisSettings& Settings = m_bepParameters.Settings;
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
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_Co2WeightPerYear = Weight * FlowControl_OperatingPowerPerYear(I);
}

void TAnalysis::CalculatePointCo2WeightPerYear() const {
  const double Weight = Co2WeightPerPower();
  for (std::int32_t I = FlowControlLow; I <= FlowControlHigh; ++I)
    for (TFlowPercentRange J = FlowPercentLow; J <= FlowPercentHigh; ++J)
      m_bepParameters.FlowControl[I - 1].FlowPercent_Co2WeightPerYear[J - 1] =
          Weight * FlowPercent_OperatingPowerPerYear(I, J);
}

// bcmCorvane: difference of the CO2 weights; bcmVeltrak: CO2 factor times the saved energy.
void TAnalysis::CalculateSavedCo2WeightPerYear() const {
  if (m_bepParameters.Settings.CompatibilityMode == bcmCorvane) {
    CalculateSavedAgainstDrive(&TFlowControl::FlowControl_SavedCo2WeightPerYear,
                               &TAnalysis::FlowControl_Co2WeightPerYear);
    return;
  }
  const double Weight = Co2WeightPerPower();
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_SavedCo2WeightPerYear =
        Weight * FlowControl_SavedOperatingPowerPerYear(I);
}
