// The motors' load and efficiency at each point. With the defaults (full load at 100 % flow,
// nameplate efficiencies) every point uses the nameplate values, so the results equal those of
// a motor that always runs at its rating.
#include "model/SystemAnalysis.h"

namespace {
constexpr std::size_t Drive = 0;
}  // namespace

TMotorEfficiency TSystemAnalysis::OldMotor() const {
  return {Motor_EfficiencyBasis(), static_cast<double>(Mtr_Eff()) / 100, Motor_EfficiencyPoints(),
          static_cast<double>(Motor_ConstantLossShare()) / 100};
}

TMotorEfficiency TSystemAnalysis::NewMotor() const {
  return {Drive_MotorEfficiencyBasis(), static_cast<double>(Drive_MotorEfficiency()) / 100,
          Drive_MotorEfficiencyPoints(), static_cast<double>(Motor_ConstantLossShare()) / 100};
}

// Only bcmCorvane runs the drive alternative on a motor of its own, and only when that motor is
// given: by its efficiency, or by measured points.
bool TSystemAnalysis::RunsNewMotor(std::size_t Alternative) const {
  return m_bepParameters.Settings.CompatibilityMode == bcmCorvane && Alternative == Drive &&
         (Drive_MotorEfficiency() != 0 || Drive_MotorEfficiencyBasis() == ebMeasuredPoints);
}

// Shaft power over rated power; a motor without a rating has no load.
double TSystemAnalysis::LoadFraction(std::size_t Alternative, std::size_t Point) const {
  const double Horsepower = Mtr_Hp();
  if (Horsepower <= 0) return 0;
  return Need(savFlowPercent_ShaftPower)[Alternative].FlowPercent_ShaftPower[Point] / Horsepower;
}

// The rewind losses come off the old motor's efficiency at every load.
double TSystemAnalysis::OldMotorEfficiency(const TMotorEfficiency& Motor, double Load) const {
  double Efficiency = Motor.At(Load);
  if (Motor_NumberOfTimesRewound() > 0)
    Efficiency = Efficiency - static_cast<double>(Motor_NumberOfTimesRewound()) *
                                  static_cast<double>(Motor_EfficiencyLostPerRewind()) / 100;
  return Efficiency;
}

double TSystemAnalysis::FlowPercent_LoadPercent(std::int32_t FlowControlIndex,
                                                TFlowPercentRange Point) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsFlowPercentIndex(Point)) return 0;
  return LoadFraction(static_cast<std::size_t>(FlowControlIndex - 1), static_cast<std::size_t>(Point - 1)) *
         100;
}

double TSystemAnalysis::FlowPercent_MotorEfficiency(std::int32_t FlowControlIndex,
                                                    TFlowPercentRange Point) const {
  if (!IsReadable() || !IsFlowControlIndex(FlowControlIndex) || !IsFlowPercentIndex(Point)) return 0;
  const auto A = static_cast<std::size_t>(FlowControlIndex - 1);
  const double Load = LoadFraction(A, static_cast<std::size_t>(Point - 1));
  return (RunsNewMotor(A) ? NewMotor().At(Load) : OldMotorEfficiency(OldMotor(), Load)) * 100;
}

double TSystemAnalysis::OldMotorEfficiencyAt(double LoadPercent) const {
  if (!IsReadable()) return 0;
  return OldMotorEfficiency(OldMotor(), LoadPercent / 100) * 100;
}

double TSystemAnalysis::NewMotorEfficiencyAt(double LoadPercent) const {
  if (!IsReadable()) return 0;
  if (!RunsNewMotor(Drive)) return OldMotorEfficiencyAt(LoadPercent);
  return NewMotor().At(LoadPercent / 100) * 100;
}
