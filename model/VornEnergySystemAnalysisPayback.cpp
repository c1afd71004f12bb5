// The five-year payback table and the payback time of one system. Column 1 is the start
// (year 0), columns 2..6 the years 1 to 5, column 7 the five-year total; only alternatives
// 2..7 (compared with the drive, alternative 1) have a table.
#include <cmath>
#include <limits>

#include "VornEnergySystemAnalysis.h"

namespace {

using TAnalysis = TVornEnergySystemAnalysis;

constexpr std::int32_t DriveIndex = 1;
constexpr std::int32_t FirstSavingIndex = 2;
constexpr std::size_t Start = 0;       // column 1
constexpr std::size_t FirstYear = 1;   // column 2
constexpr std::size_t LastYear = 5;    // column 6
constexpr std::size_t FiveYears = 6;   // column 7
constexpr double YearsInTable = 5;
constexpr double BeyondTable = 6;

double SumOfYears(const TVornPaybackYearDoubles& Row) {
  double Sum = 0;
  for (std::size_t Column = FirstYear; Column <= LastYear; ++Column) Sum += Row[Column];
  return Sum;
}

}  // namespace

// The investment is entered at the start and again in year 1, and once in the total.
void TAnalysis::CalculateInvestmentRow(TColumnDoubles Row, TSingleRead Investment) const {
  const double Amount = (this->*Investment)();
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[I - 1].*Row;
    Values.fill(0);
    Values[Start] = Amount;
    Values[FirstYear] = Amount;
    Values[FiveYears] = Amount;
  }
}

void TAnalysis::CalculateYearlyRow(TColumnDoubles Row, TAlternativeRead Yearly) const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[I - 1].*Row;
    Values[Start] = 0;
    for (std::size_t Column = FirstYear; Column <= LastYear; ++Column) Values[Column] = (this->*Yearly)(I);
    Values[FiveYears] = SumOfYears(Values);
  }
}

// A one-time motor-power rebate is entered at the start and in year 1, a yearly one in every
// year; the demand-charge rebate is earned once, in year 1.
void TAnalysis::CalculateUtilityRebateRow() const {
  const double Rebate = UtilityMotorPowerRebate();
  const bool OneTime = Utility_MotorPowerRebateInterval() == 1;
  const bool Yearly = Utility_MotorPowerRebateInterval() == 0;
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[I - 1].PaybackPerYear_UtilityRebate;
    Values[Start] = OneTime ? Rebate : 0;
    Values[FirstYear] = FlowControl_EarnedUtilityDemandChargeRebate(I) + Values[Start] + (Yearly ? Rebate : 0);
    for (std::size_t Column = FirstYear + 1; Column <= LastYear; ++Column) Values[Column] = Yearly ? Rebate : 0;
    Values[FiveYears] = SumOfYears(Values);
  }
}

void TAnalysis::CalculateSumRow(TColumnDoubles Row, TPointRead First, TPointRead Second) const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[I - 1].*Row;
    for (std::size_t Column = Start; Column <= LastYear; ++Column) {
      const auto C = static_cast<std::int32_t>(Column) + 1;
      Values[Column] = (this->*First)(I, C) + (this->*Second)(I, C);
    }
    Values[FiveYears] = SumOfYears(Values);
  }
}

// Savings less expenses per column. When accumulated, each of years 2..5 adds the value of the
// year before (the start column is never added); the total is the sum of the columns' own
// values either way.
void TAnalysis::CalculatePaybackRow(TColumnDoubles Row, bool Accumulate) const {
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I) {
    TVornPaybackYearDoubles& Values = m_bepParameters.FlowControl[I - 1].*Row;
    double Total = 0;
    for (std::size_t Column = Start; Column <= LastYear; ++Column) {
      const auto C = static_cast<std::int32_t>(Column) + 1;
      const double Own = PaybackPerYear_Savings(I, C) - PaybackPerYear_Expenses(I, C);
      Values[Column] = Accumulate && Column > FirstYear ? Own + Values[Column - 1] : Own;
      if (Column >= FirstYear) Total += Own;
    }
    Values[FiveYears] = Total;
  }
}

// Years until the investment is paid back: infinite without a saving, 0 when paid back at once,
// 6 when not within five years, else the start deficit over the average yearly gain.
double VornPaybackTime(double SavedCostPerYear, double StartCumulative, double FifthYearCumulative) {
  if (SavedCostPerYear <= 0) return std::numeric_limits<double>::infinity();
  if (StartCumulative >= 0) return 0;
  if (FifthYearCumulative < 0) return BeyondTable;
  return std::fabs(StartCumulative) / ((FifthYearCumulative - StartCumulative) / YearsInTable);
}

void TAnalysis::CalculatePaybackTime() const {
  m_bepParameters.FlowControl[DriveIndex - 1].FlowControl_PaybackTime = std::numeric_limits<double>::infinity();
  for (std::int32_t I = FirstSavingIndex; I <= FlowControlHigh; ++I)
    m_bepParameters.FlowControl[I - 1].FlowControl_PaybackTime =
        VornPaybackTime(FlowControl_SavedCostPerYearTotal(I), PaybackPerYear_CumulativePaybackTotal(I, 1),
                        PaybackPerYear_CumulativePaybackTotal(I, 6));
}
