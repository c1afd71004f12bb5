#include "cli/CliLifeCycleJson.h"
#include "cli/CliJsonNumber.h"

#include "model/EnergyGlobals.h"
#include "model/LifeCycleEconomics.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemLifeCycle.h"

#include <QJsonArray>

#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// null where the figure does not apply ("n/a", "> N years").
QJsonValue Optional(const std::optional<double>& value) {
  return value ? JsonNumber(*value) : QJsonValue();
}

QJsonArray Numbers(const std::vector<double>& values) {
  QJsonArray array;
  for (const double value : values) array.append(JsonNumber(value));
  return array;
}

QJsonObject Figures(const TLifeCycleFigures& figures) {
  return QJsonObject{
      {u"cashFlows"_s, Numbers(figures.cashFlows)},
      {u"cumulativeDiscountedCashFlows"_s, Numbers(figures.cumulativeDiscounted)},
      {u"netPresentValue"_s, JsonNumber(figures.netPresentValue)},
      {u"internalRateOfReturnPercent"_s,
       figures.internalRateOfReturn ? JsonNumber(*figures.internalRateOfReturn * 100) : QJsonValue()},
      {u"discountedPaybackYears"_s, Optional(figures.discountedPaybackYears)},
      {u"savingsToInvestmentRatio"_s, Optional(figures.savingsToInvestmentRatio)},
      {u"lifeCycleCostKeep"_s, JsonNumber(figures.lifeCycleCostKeep)},
      {u"lifeCycleCostReplace"_s, JsonNumber(figures.lifeCycleCostReplace)},
  };
}

}  // namespace

QJsonObject SystemLifeCycleJson(int systemIndex, const TLifeCycleInputs& inputs) {
  const TSystemAnalysis* system = ProjectAnalysis()->SystemAnalysis(systemIndex);
  if (!system) return {};
  const TSystemLifeCycle life = SystemLifeCycle(*system, inputs);
  QJsonObject result = Figures(life.figures);
  result.insert(u"verdict"_s, QString::fromStdString(LifeCycleVerdictText(life.verdict.verdict)));
  result.insert(u"replaceNowPaybackYears"_s, JsonNumber(life.verdict.replaceNowPaybackYears));
  result.insert(u"replaceAtFailurePaybackYears"_s, JsonNumber(life.verdict.replaceAtFailurePaybackYears));
  return result;
}

QJsonObject ProjectLifeCycleJson(const TLifeCycleInputs& inputs) {
  const TProjectLifeCycle life = ProjectLifeCycle(*ProjectAnalysis(), inputs);
  QJsonObject result = Figures(life.figures);
  const TLifeCycleInputs used = inputs.clamped();
  result.insert(u"periodYears"_s, used.periodYears);
  result.insert(u"discountPercent"_s, used.discountPercent);
  result.insert(u"escalationPercent"_s, used.escalationPercent);
  result.insert(u"thresholdYears"_s, used.thresholdYears);
  result.insert(u"verdictCounts"_s, QJsonObject{{u"Replace now"_s, life.replaceNowCount},
                                                {u"Replace at failure"_s, life.replaceAtFailureCount},
                                                {u"Rewind at failure"_s, life.rewindAtFailureCount}});
  return result;
}
