// The five-year payback table and the payback time of one system. Column 1 is the start
// (year 0), columns 2..6 the years 1 to 5, column 7 the five-year total; only alternatives
// 2..7 (compared with the drive, alternative 1) have a table. Inside, alternatives and columns
// are counted from 0.
#include <cmath>
#include <limits>

#include "model/SystemAnalysis.h"

namespace {

using TAnalysis = TSystemAnalysis;
using TFlowControl = TSystemAnalysisFlowControl;

constexpr std::size_t Drive = 0;
constexpr std::size_t FirstSaving = 1;
constexpr std::size_t Alternatives = FlowControlCount;
constexpr std::size_t Start = 0;      // column 1
constexpr std::size_t FirstYear = 1;  // column 2
constexpr std::size_t LastYear = 5;   // column 6
constexpr std::size_t FiveYears = 6;  // column 7
constexpr double YearsInTable = 5;
constexpr double BeyondTable = 6;

double SumOfYears(const TPaybackYearDoubles& Row) {
  double Sum = 0;
  for (std::size_t Column = FirstYear; Column <= LastYear; ++Column) Sum += Row[Column];
  return Sum;
}

}  // namespace

// The investment is entered at the start and again in year 1, and once in the total.
void TAnalysis::CalculateInvestmentRow(TColumnDoubles Row, TSingleRead Investment) const {
  const double Amount = (this->*Investment)();
  auto& Results = m_bepParameters.FlowControl;
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    TPaybackYearDoubles& Values = Results[A].*Row;
    Values.fill(0);
    Values[Start] = Amount;
    Values[FirstYear] = Amount;
    Values[FiveYears] = Amount;
  }
}

void TAnalysis::CalculateYearlyRow(TColumnDoubles Row, TSystemAnalysisValue YearlyGroup,
                                   TAlternativeDouble Yearly) const {
  auto& Results = Need(YearlyGroup);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    TPaybackYearDoubles& Values = Results[A].*Row;
    Values[Start] = 0;
    for (std::size_t Column = FirstYear; Column <= LastYear; ++Column) Values[Column] = Results[A].*Yearly;
    Values[FiveYears] = SumOfYears(Values);
  }
}

// A one-time motor-power rebate is entered at the start and in year 1, a yearly one in every
// year; the demand-charge rebate is earned once, in year 1.
void TAnalysis::CalculateUtilityRebateRow() const {
  const double Rebate = UtilityMotorPowerRebate();
  const bool OneTime = Utility_MotorPowerRebateInterval() == 1;
  const bool Yearly = Utility_MotorPowerRebateInterval() == 0;
  auto& Results = Need(savFlowControl_EarnedUtilityDemandChargeRebate);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    TPaybackYearDoubles& Values = Results[A].PaybackPerYear_UtilityRebate;
    Values[Start] = OneTime ? Rebate : 0;
    Values[FirstYear] =
        Results[A].FlowControl_EarnedUtilityDemandChargeRebate + Values[Start] + (Yearly ? Rebate : 0);
    for (std::size_t Column = FirstYear + 1; Column <= LastYear; ++Column)
      Values[Column] = Yearly ? Rebate : 0;
    Values[FiveYears] = SumOfYears(Values);
  }
}

void TAnalysis::CalculateSumRow(TColumnDoubles Row, TSystemAnalysisValue FirstGroup, TColumnDoubles First,
                                TSystemAnalysisValue SecondGroup, TColumnDoubles Second) const {
  Need(FirstGroup);
  auto& Results = Need(SecondGroup);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    TPaybackYearDoubles& Values = Results[A].*Row;
    for (std::size_t Column = Start; Column <= LastYear; ++Column)
      Values[Column] = (Results[A].*First)[Column] + (Results[A].*Second)[Column];
    Values[FiveYears] = SumOfYears(Values);
  }
}

// Savings less expenses per column. When accumulated, each of years 2..5 adds the value of the
// year before (the start column is never added); the total is the sum of the columns' own
// values either way.
void TAnalysis::CalculatePaybackRow(TColumnDoubles Row, bool Accumulate) const {
  Need(savPaybackPerYear_Savings);
  auto& Results = Need(savPaybackPerYear_Expenses);
  for (std::size_t A = FirstSaving; A < Alternatives; ++A) {
    TPaybackYearDoubles& Values = Results[A].*Row;
    double Total = 0;
    for (std::size_t Column = Start; Column <= LastYear; ++Column) {
      const double Own =
          Results[A].PaybackPerYear_Savings[Column] - Results[A].PaybackPerYear_Expenses[Column];
      Values[Column] = Accumulate && Column > FirstYear ? Own + Values[Column - 1] : Own;
      if (Column >= FirstYear) Total += Own;
    }
    Values[FiveYears] = Total;
  }
}

double PaybackYears(double SavedCostPerYear, double StartCumulative, double FifthYearCumulative) {
  if (SavedCostPerYear > 0 && StartCumulative < 0 && FifthYearCumulative < 0) return BeyondTable;
  return SimplePaybackYears(SavedCostPerYear, StartCumulative, FifthYearCumulative);
}

double SimplePaybackYears(double SavedCostPerYear, double StartCumulative, double FifthYearCumulative) {
  const double YearlyGain = (FifthYearCumulative - StartCumulative) / YearsInTable;
  if (SavedCostPerYear <= 0 || (StartCumulative < 0 && YearlyGain <= 0))
    return std::numeric_limits<double>::infinity();
  if (StartCumulative >= 0) return 0;
  return std::fabs(StartCumulative) / YearlyGain;
}

double TAnalysis::FlowControl_SimplePaybackYears(std::int32_t FlowControlIndex) const {
  const double Count = Systems();
  return SimplePaybackYears(FlowControl_SavedCostPerYear(FlowControlIndex) * Count,
                            PaybackPerYear_CumulativePayback(FlowControlIndex, PaybackYearLow) * Count,
                            PaybackPerYear_CumulativePayback(FlowControlIndex, PaybackYearHigh - 1) * Count);
}

// From the totals over the identical systems, so that 0 systems never pay back.
void TAnalysis::CalculatePaybackTime() const {
  const double Count = Systems();
  Need(savFlowControl_SavedCostPerYear);
  auto& Results = Need(savPaybackPerYear_CumulativePayback);
  Results[Drive].FlowControl_PaybackTime = std::numeric_limits<double>::infinity();
  for (std::size_t A = FirstSaving; A < Alternatives; ++A)
    Results[A].FlowControl_PaybackTime =
        PaybackYears(Results[A].FlowControl_SavedCostPerYear * Count,
                     Results[A].PaybackPerYear_CumulativePayback[Start] * Count,
                     Results[A].PaybackPerYear_CumulativePayback[LastYear] * Count);
}
