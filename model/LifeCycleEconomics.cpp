// The cash flows and the figures derived from them. Rates enter as percent at the inputs and as
// fractions everywhere else.
#include "model/LifeCycleEconomics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Tolerance = 1e-9;

double discountFactor(double Rate, std::size_t Year) {
  return 1.0 / std::pow(1.0 + Rate, static_cast<double>(Year));
}

double presentValue(const std::vector<double>& Stream, double Rate) {
  return NetPresentValue(Stream, Rate);
}

bool changesSign(const std::vector<double>& CashFlows) {
  const bool AnyNegative = std::any_of(CashFlows.begin(), CashFlows.end(), [](double V) { return V < 0; });
  const bool AnyPositive = std::any_of(CashFlows.begin(), CashFlows.end(), [](double V) { return V > 0; });
  return AnyNegative && AnyPositive;
}

// Candidate rates from -99 % up to 1,000,000 %: fine steps near the usual rates, wider ones
// further out, so that a bracket is found for any realistic project.
std::vector<double> bracketGrid() {
  std::vector<double> Rates;
  for (int Step = -99; Step <= 100; ++Step) Rates.push_back(Step / 100.0);
  for (double Rate = 1.1; Rate < 10000; Rate *= 1.1) Rates.push_back(Rate);
  return Rates;
}

}  // namespace

TLifeCycleInputs TLifeCycleInputs::clamped() const {
  TLifeCycleInputs Result = *this;
  Result.periodYears = std::clamp(periodYears, MinimumPeriodYears, MaximumPeriodYears);
  Result.discountPercent = std::clamp(discountPercent, MinimumDiscountPercent, MaximumDiscountPercent);
  Result.escalationPercent =
      std::clamp(escalationPercent, MinimumEscalationPercent, MaximumEscalationPercent);
  Result.thresholdYears = std::clamp(thresholdYears, MinimumThresholdYears, MaximumThresholdYears);
  return Result;
}

void TLifeCycleStreams::add(const TLifeCycleStreams& Other) {
  auto AddTo = [](std::vector<double>& Sum, const std::vector<double>& Part) {
    if (Sum.size() < Part.size()) Sum.resize(Part.size(), 0.0);
    for (std::size_t T = 0; T < Part.size(); ++T) Sum[T] += Part[T];
  };
  AddTo(cashFlows, Other.cashFlows);
  AddTo(keepCosts, Other.keepCosts);
  AddTo(replaceCosts, Other.replaceCosts);
}

TLifeCycleStreams LifeCycleStreams(const TLifeCycleAmounts& Amounts, const TLifeCycleInputs& Inputs) {
  const TLifeCycleInputs In = Inputs.clamped();
  const double Escalation = In.escalationPercent / 100.0;
  const auto Years = static_cast<std::size_t>(In.periodYears);
  TLifeCycleStreams Streams;
  Streams.cashFlows.assign(Years + 1, 0.0);
  Streams.keepCosts.assign(Years + 1, 0.0);
  Streams.replaceCosts.assign(Years + 1, 0.0);
  Streams.cashFlows[0] = -Amounts.investment;
  Streams.replaceCosts[0] = Amounts.investment;
  for (std::size_t T = 1; T <= Years; ++T) {
    const double Growth = std::pow(1.0 + Escalation, static_cast<double>(T - 1));
    Streams.cashFlows[T] = Amounts.yearlySavings * Growth + Amounts.yearlyRebates;
    Streams.keepCosts[T] = Amounts.keepCostPerYear * Growth;
    Streams.replaceCosts[T] = Amounts.replaceCostPerYear * Growth - Amounts.yearlyRebates;
  }
  return Streams;
}

TLifeCycleFigures LifeCycleFigures(const TLifeCycleStreams& Streams, const TLifeCycleInputs& Inputs) {
  const double Discount = Inputs.clamped().discountPercent / 100.0;
  TLifeCycleFigures Figures;
  Figures.cashFlows = Streams.cashFlows;
  Figures.cumulativeDiscounted = CumulativeDiscounted(Streams.cashFlows, Discount);
  Figures.netPresentValue = NetPresentValue(Streams.cashFlows, Discount);
  Figures.internalRateOfReturn = InternalRateOfReturn(Streams.cashFlows);
  Figures.discountedPaybackYears = DiscountedPayback(Figures.cumulativeDiscounted);
  if (!Streams.cashFlows.empty() && Streams.cashFlows[0] < 0) {
    const double Investment = -Streams.cashFlows[0];
    Figures.savingsToInvestmentRatio = (Figures.netPresentValue + Investment) / Investment;
  }
  Figures.lifeCycleCostKeep = presentValue(Streams.keepCosts, Discount);
  Figures.lifeCycleCostReplace = presentValue(Streams.replaceCosts, Discount);
  return Figures;
}

double NetPresentValue(const std::vector<double>& CashFlows, double Rate) {
  double Sum = 0;
  for (std::size_t T = 0; T < CashFlows.size(); ++T) Sum += CashFlows[T] * discountFactor(Rate, T);
  return Sum;
}

std::optional<double> InternalRateOfReturn(const std::vector<double>& CashFlows) {
  if (!changesSign(CashFlows)) return std::nullopt;
  const std::vector<double> Rates = bracketGrid();
  double Low = Rates.front();
  double LowValue = NetPresentValue(CashFlows, Low);
  if (LowValue == 0) return Low;
  for (std::size_t I = 1; I < Rates.size(); ++I) {
    const double High = Rates[I];
    const double HighValue = NetPresentValue(CashFlows, High);
    if (HighValue == 0) return High;
    if ((LowValue < 0) != (HighValue < 0)) {
      double A = Low, B = High, ValueA = LowValue;
      while (B - A > Tolerance) {
        const double Middle = A + (B - A) / 2;
        const double ValueMiddle = NetPresentValue(CashFlows, Middle);
        if (ValueMiddle == 0) return Middle;
        if ((ValueMiddle < 0) == (ValueA < 0)) {
          A = Middle;
          ValueA = ValueMiddle;
        } else {
          B = Middle;
        }
      }
      return A + (B - A) / 2;
    }
    Low = High;
    LowValue = HighValue;
  }
  return std::nullopt;
}

std::vector<double> CumulativeDiscounted(const std::vector<double>& CashFlows, double Rate) {
  std::vector<double> Cumulative(CashFlows.size(), 0.0);
  double Sum = 0;
  for (std::size_t T = 0; T < CashFlows.size(); ++T) {
    Sum += CashFlows[T] * discountFactor(Rate, T);
    Cumulative[T] = Sum;
  }
  return Cumulative;
}

std::optional<double> DiscountedPayback(const std::vector<double>& Cumulative) {
  for (std::size_t T = 0; T < Cumulative.size(); ++T) {
    if (Cumulative[T] < 0) continue;
    if (T == 0) return 0.0;
    const double Before = Cumulative[T - 1];
    return static_cast<double>(T - 1) + (-Before) / (Cumulative[T] - Before);
  }
  return std::nullopt;
}

double SimplePaybackYears(double Deficit, double YearlyGain) {
  if (YearlyGain <= 0) return std::numeric_limits<double>::infinity();
  if (Deficit <= 0) return 0;
  return Deficit / YearlyGain;
}

TLifeCycleVerdict LifeCycleVerdict(double ReplaceNowPaybackYears, double ReplaceAtFailurePaybackYears,
                                   double ThresholdYears) {
  if (ReplaceNowPaybackYears < ThresholdYears) return TLifeCycleVerdict::ReplaceNow;
  if (ReplaceAtFailurePaybackYears < ThresholdYears) return TLifeCycleVerdict::ReplaceAtFailure;
  return TLifeCycleVerdict::RewindAtFailure;
}

std::string LifeCycleVerdictText(TLifeCycleVerdict Verdict) {
  switch (Verdict) {
    case TLifeCycleVerdict::ReplaceNow:
      return "Replace now";
    case TLifeCycleVerdict::ReplaceAtFailure:
      return "Replace at failure";
    case TLifeCycleVerdict::RewindAtFailure:
      break;
  }
  return "Rewind at failure";
}

std::string LifeCycleVerdictKey(TLifeCycleVerdict Verdict) {
  switch (Verdict) {
    case TLifeCycleVerdict::ReplaceNow:
      return "replaceNow";
    case TLifeCycleVerdict::ReplaceAtFailure:
      return "replaceAtFailure";
    case TLifeCycleVerdict::RewindAtFailure:
      break;
  }
  return "rewindAtFailure";
}
