#include "report/results/LifeCycleTexts.h"

#include <cmath>

#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int YearDecimals = 2;
constexpr int PercentDecimals = 2;
constexpr int RatioDecimals = 2;
constexpr int RateDecimals = 1;

QString NotApplicable() {
  return u"n/a"_s;
}

}  // namespace

QString LifeCycleYearsText(double Years) {
  if (std::isinf(Years)) return u"Never"_s;
  return FormatNumber(Years, YearDecimals) + u" years"_s;
}

QString LifeCycleRateText(const std::optional<double>& Rate) {
  if (!Rate) return NotApplicable();
  return FormatNumber(*Rate * 100, RateDecimals) + u" %"_s;
}

QString LifeCycleVerdictName(TLifeCycleVerdict Verdict) {
  return QString::fromStdString(LifeCycleVerdictText(Verdict));
}

QList<TLifeCycleTextRow> LifeCycleFigureRows(const TLifeCycleFigures& Figures, const TLifeCycleInputs& Inputs,
                                             const QString& Currency) {
  const TLifeCycleInputs In = Inputs.clamped();
  const QString Payback = Figures.discountedPaybackYears
                              ? LifeCycleYearsText(*Figures.discountedPaybackYears)
                              : u"> "_s + QString::number(In.periodYears) + u" years"_s;
  const QString Ratio = Figures.savingsToInvestmentRatio
                            ? FormatNumber(*Figures.savingsToInvestmentRatio, RatioDecimals)
                            : NotApplicable();
  return {
      {u"Analysis period:"_s, QString::number(In.periodYears) + u" years"_s},
      {u"Discount rate / energy price escalation:"_s,
       FormatNumber(In.discountPercent, PercentDecimals) + u" % / "_s +
           FormatNumber(In.escalationPercent, PercentDecimals) + u" %"_s},
      {u"Net present value:"_s, FormatMoney(Figures.netPresentValue, Currency)},
      {u"Internal rate of return:"_s, LifeCycleRateText(Figures.internalRateOfReturn)},
      {u"Discounted payback:"_s, Payback},
      {u"Savings-to-investment ratio:"_s, Ratio},
      {u"Life-cycle cost, keep the old motor:"_s, FormatMoney(Figures.lifeCycleCostKeep, Currency)},
      {u"Life-cycle cost, replace it:"_s, FormatMoney(Figures.lifeCycleCostReplace, Currency)},
  };
}

QList<TLifeCycleTextRow> LifeCycleVerdictRows(const TLifeCycleVerdictResult& Verdict) {
  return {
      {u"Verdict:"_s, LifeCycleVerdictName(Verdict.verdict)},
      {u"Payback, replace now:"_s, LifeCycleYearsText(Verdict.replaceNowPaybackYears)},
      {u"Payback, replace at failure:"_s, LifeCycleYearsText(Verdict.replaceAtFailurePaybackYears)},
  };
}

QString LifeCycleVerdictCountsText(const TProjectLifeCycle& Project) {
  return LifeCycleVerdictName(TLifeCycleVerdict::ReplaceNow) + u": "_s +
         QString::number(Project.replaceNowCount) + u", "_s +
         LifeCycleVerdictName(TLifeCycleVerdict::ReplaceAtFailure) + u": "_s +
         QString::number(Project.replaceAtFailureCount) + u", "_s +
         LifeCycleVerdictName(TLifeCycleVerdict::RewindAtFailure) + u": "_s +
         QString::number(Project.rewindAtFailureCount);
}
