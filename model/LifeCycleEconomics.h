// Life-cycle economics of a motor replacement: discounted cash flows over an analysis period,
// net present value, internal rate of return, discounted payback, savings-to-investment ratio,
// life-cycle cost of keeping the old motor and of replacing it, and the replace / rewind verdict.
// Pure functions on plain numbers; TSystemLifeCycle.h feeds them from a system analysis.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The four project-wide inputs, with their defaults and limits.
struct TLifeCycleInputs {
  static constexpr int DefaultPeriodYears = 10;
  static constexpr double DefaultDiscountPercent = 7;
  static constexpr double DefaultEscalationPercent = 2;
  static constexpr double DefaultThresholdYears = 2;
  static constexpr int MinimumPeriodYears = 1;
  static constexpr int MaximumPeriodYears = 30;
  static constexpr double MinimumDiscountPercent = 0;
  static constexpr double MaximumDiscountPercent = 50;
  static constexpr double MinimumEscalationPercent = -20;
  static constexpr double MaximumEscalationPercent = 50;
  static constexpr double MinimumThresholdYears = 0;
  static constexpr double MaximumThresholdYears = 30;

  int periodYears = DefaultPeriodYears;
  double discountPercent = DefaultDiscountPercent;
  double escalationPercent = DefaultEscalationPercent;
  double thresholdYears = DefaultThresholdYears;

  bool operator==(const TLifeCycleInputs&) const = default;
  // The same inputs with each value limited to its range.
  TLifeCycleInputs clamped() const;
  bool isDefault() const { return *this == TLifeCycleInputs{}; }
};

// What one system (times its identical systems) brings into the cash flows, at year-1 prices.
struct TLifeCycleAmounts {
  double investment = 0;          // equipment + installation - one-time rebates (year 0)
  double yearlySavings = 0;       // energy + demand savings in year 1, escalated afterwards
  double yearlyRebates = 0;       // rebates paid every year, not escalated
  double keepCostPerYear = 0;     // energy + demand cost of the old motor in year 1
  double replaceCostPerYear = 0;  // energy + demand cost of the new motor in year 1
};

// Year-by-year streams over t = 0..N; project streams are the element-wise sums of the systems'.
struct TLifeCycleStreams {
  std::vector<double> cashFlows;     // CF0 = -investment, CFt = savings x (1+e)^(t-1) + rebates
  std::vector<double> keepCosts;     // cost of keeping the old motor in year t (0 in year 0)
  std::vector<double> replaceCosts;  // cost of replacing: investment in year 0, then cost - rebates

  // Adds another stream of the same length element by element.
  void add(const TLifeCycleStreams& Other);
};

struct TLifeCycleFigures {
  std::vector<double> cashFlows;             // t = 0..N
  std::vector<double> cumulativeDiscounted;  // sum of CFk / (1+d)^k for k = 0..t
  double netPresentValue = 0;
  std::optional<double> internalRateOfReturn;      // fraction per year; empty: no sign change
  std::optional<double> discountedPaybackYears;    // empty: not reached within N years
  std::optional<double> savingsToInvestmentRatio;  // empty: no investment
  double lifeCycleCostKeep = 0;
  double lifeCycleCostReplace = 0;
};

enum class TLifeCycleVerdict { ReplaceNow, ReplaceAtFailure, RewindAtFailure };

// The verdict with the two paybacks it compared (years; infinity when never paid back).
struct TLifeCycleVerdictResult {
  TLifeCycleVerdict verdict = TLifeCycleVerdict::RewindAtFailure;
  double replaceNowPaybackYears = 0;
  double replaceAtFailurePaybackYears = 0;
};

TLifeCycleStreams LifeCycleStreams(const TLifeCycleAmounts& Amounts, const TLifeCycleInputs& Inputs);
TLifeCycleFigures LifeCycleFigures(const TLifeCycleStreams& Streams, const TLifeCycleInputs& Inputs);

// Sum of CFt / (1 + Rate)^t for t = 0..N.
double NetPresentValue(const std::vector<double>& CashFlows, double Rate);
// The rate where the net present value is 0: bracketed on a grid of rates above -100 %, then
// bisected to 1e-9. Empty when the cash flows do not change sign or no bracket is found.
std::optional<double> InternalRateOfReturn(const std::vector<double>& CashFlows);
std::vector<double> CumulativeDiscounted(const std::vector<double>& CashFlows, double Rate);
// The first time the cumulative discounted cash flow reaches 0, interpolated linearly within the
// year; 0 when year 0 already is not negative; empty when it is not reached.
std::optional<double> DiscountedPayback(const std::vector<double>& Cumulative);

// Years until a start deficit is earned back by a yearly gain: 0 without deficit, infinity
// without gain.
double SimplePaybackYears(double Deficit, double YearlyGain);
// "Replace now" below the threshold, else "Replace at failure" below it, else "Rewind at failure".
TLifeCycleVerdict LifeCycleVerdict(double ReplaceNowPaybackYears, double ReplaceAtFailurePaybackYears,
                                   double ThresholdYears);
// "Replace now", "Replace at failure", "Rewind at failure".
std::string LifeCycleVerdictText(TLifeCycleVerdict Verdict);
// A short key for files and JSON: "replaceNow", "replaceAtFailure", "rewindAtFailure".
std::string LifeCycleVerdictKey(TLifeCycleVerdict Verdict);
