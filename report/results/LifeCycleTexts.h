// The texts of the life-cycle economics, produced once here for the wizard's panel, the systems
// tree and the report page: money in the result format, rates in percent, years with two
// decimals, "n/a" where a figure does not apply and "> N years" for a payback not reached.
#pragma once

#include <QList>
#include <QString>

#include "model/LifeCycleEconomics.h"
#include "model/SystemLifeCycle.h"

struct TLifeCycleTextRow {
  QString Caption;
  QString Value;
};

// "1.50 years"; "Never" when infinite.
QString LifeCycleYearsText(double Years);
// "45.3 %"; "n/a" when empty.
QString LifeCycleRateText(const std::optional<double>& Rate);
// The figures' rows: period, rates, net present value, IRR, discounted payback, SIR and the two
// life-cycle costs.
QList<TLifeCycleTextRow> LifeCycleFigureRows(const TLifeCycleFigures& Figures, const TLifeCycleInputs& Inputs,
                                             const QString& Currency);
// The verdict and the two paybacks it compared.
QList<TLifeCycleTextRow> LifeCycleVerdictRows(const TLifeCycleVerdictResult& Verdict);
// "Replace now: 1, Replace at failure: 2, Rewind at failure: 0".
QString LifeCycleVerdictCountsText(const TProjectLifeCycle& Project);
QString LifeCycleVerdictName(TLifeCycleVerdict Verdict);
