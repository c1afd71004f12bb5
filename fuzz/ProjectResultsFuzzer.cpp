// Opens arbitrary bytes as a project; when they open, calculates every system as the
// result pages do and formats the figures they show. No figure may be NaN or infinite
// (a payback time of +infinity is the word "Never"), and no result text may show one.
#include "fuzz/FuzzProjectData.h"

#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemAnalysis.h"
#include "report/results/ResultFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Writes the figure's name and position to stderr and aborts, so the fuzzer records the input as a
// failure. System is the 1-based system index; alternative and index are 0 for figures that take
// none.
void Check(bool finite, const char* figure, int system, int alternative, int index) {
  if (finite) return;
  std::fprintf(stderr, "%s is not finite (system %d, alternative %d, index %d)\n", figure, system,
               alternative, index);
  std::abort();
}

// Searches the whole text for "nan" or "inf" in any case. Any word or unit containing either
// sequence fails as well; "Never", the text for an infinite payback, contains neither and passes.
void CheckText(const QString& text, const char* figure, int system) {
  if (!text.contains(u"nan"_s, Qt::CaseInsensitive) && !text.contains(u"inf"_s, Qt::CaseInsensitive)) return;
  std::fprintf(stderr, "%s shows \"%s\" (system %d)\n", figure, qPrintable(text), system);
  std::abort();
}

// #Name turns the method name into the message text, so each failure names the figure that was not
// finite.
#define CHECK_VALUE(Object, Name, System) Check(std::isfinite(Object.Name()), #Name, System, 0, 0)
// Covers every alternative from FlowControlLow to FlowControlHigh inclusive. The Check call is the
// unbraced body of the loop, so the semicolon after a use of the macro ends it.
#define CHECK_ALTERNATIVE(Object, Name, System)           \
  for (int a = FlowControlLow; a <= FlowControlHigh; ++a) \
  Check(std::isfinite(Object.Name(a)), #Name, System, a, 0)
// Point indices run from 1 to Count inclusive, so Count is the number of 1-based points or years,
// not a highest 0-based index.
#define CHECK_INDEXED(Object, Name, System, Count)        \
  for (int a = FlowControlLow; a <= FlowControlHigh; ++a) \
    for (int i = 1; i <= Count; ++i) Check(std::isfinite(Object.Name(a, i)), #Name, System, a, i)
// Only +infinity is accepted besides finite values; NaN and -infinity still fail. The formatted
// text is checked for both cases, so PaybackText must turn +infinity into a word rather than
// printing it.
#define CHECK_PAYBACK(Object, Name, System)                                \
  for (int a = FlowControlLow; a <= FlowControlHigh; ++a) {                \
    const double years = Object.Name(a);                                   \
    Check(std::isfinite(years) || years == INFINITY, #Name, System, a, 0); \
    CheckText(PaybackText(years).Text, #Name, System);                     \
  }

// n is used only in failure messages. Scalars are checked first, then each per-alternative figure,
// then each figure per alternative and point.
void CheckSystem(const TSystemAnalysis& s, int n) {
  CHECK_VALUE(s, OperatingTimePerYear, n);
  CHECK_VALUE(s, OperatingTimePerYearTotal, n);
  CHECK_VALUE(s, EquipmentCost, n);
  CHECK_VALUE(s, InstallationCost, n);
  CHECK_VALUE(s, UtilityMotorPowerRebate, n);
  CHECK_VALUE(s, Co2WeightPerPower, n);
  CHECK_VALUE(s, Mtr_Hp, n);
  CHECK_VALUE(s, Mtr_Kw, n);
  CHECK_ALTERNATIVE(s, FlowControl_Co2WeightPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_Co2WeightPerYearTotal, n);
  CHECK_ALTERNATIVE(s, FlowControl_EarnedUtilityDemandChargeRebate, n);
  CHECK_ALTERNATIVE(s, FlowControl_OperatingCostPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_OperatingPowerPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_OperatingPowerPerYearTotal, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedCo2WeightPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedCo2WeightPerYearTotal, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedCostPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedOperatingCostPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedOperatingPowerPerYear, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedOperatingPowerPerYearTotal, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedPowerRequiredMinimum, n);
  CHECK_ALTERNATIVE(s, FlowControl_SavedUtilityDemandChargePerYear, n);
  CHECK_PAYBACK(s, FlowControl_PaybackTime, n);
  CHECK_INDEXED(s, FlowPercent_Co2WeightPerYear, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_FlowPercent, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_FlowTime, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_OperatingCostPerHour, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_OperatingCostPerYear, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_OperatingPowerPerYear, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_OperatingPowerRequired, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_OperatingTimePerYear, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_SavedOperatingPowerPerYear, n, FlowPercentCount);
  CHECK_INDEXED(s, FlowPercent_ShaftPower, n, FlowPercentCount);
  CHECK_INDEXED(s, PaybackPerYear_CumulativePayback, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_EquipmentCost, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_Expenses, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_InstallationCost, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_Payback, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_SavedCost, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_SavedOperatingCost, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_SavedUtilityDemandCharge, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_Savings, n, PaybackYearCount);
  CHECK_INDEXED(s, PaybackPerYear_UtilityRebate, n, PaybackYearCount);

  // The texts of the result page's energy, weight and money figures of the present motor.
  constexpr int Present = 3;
  // Only alternative Present is checked here, as text. The unit is chosen from the value itself,
  // so the unit choice for a huge value is exercised along with the formatting.
  const double energy = s.FlowControl_OperatingPowerPerYear(Present);
  CheckText(FormatEnergy(energy, EnergyUnit(energy, true)), "energy text", n);
  const double weight = s.FlowControl_Co2WeightPerYear(Present);
  CheckText(FormatWeight(weight, WeightUnit(weight, 2000, u"lbs"_s, u"tons"_s)), "weight text", n);
  CheckText(FormatMoney(s.FlowControl_SavedCostPerYear(Present), u"$"_s), "money text", n);
  // The efficiency is checked only through its formatted text, not with CHECK_VALUE.
  CheckText(FormatN(s.Mtr_Eff(), {}, u"%"_s), "efficiency text", n);
}

// The totals are read after the project was initialised for system n, so they are checked once per
// initialised system rather than once per project.
void CheckProject(const TProjectAnalysis& p, int n) {
  CHECK_ALTERNATIVE(p, FlowControl_Co2WeightPerYearTotal, n);
  CHECK_ALTERNATIVE(p, FlowControl_OperatingPowerPerYearTotal, n);
  CHECK_ALTERNATIVE(p, FlowControl_SavedCo2WeightPerYearTotal, n);
  CHECK_ALTERNATIVE(p, FlowControl_SavedCostPerYearTotal, n);
  CHECK_ALTERNATIVE(p, FlowControl_SavedOperatingCostPerYearTotal, n);
  CHECK_ALTERNATIVE(p, FlowControl_SavedOperatingPowerPerYearTotal, n);
  CHECK_PAYBACK(p, FlowControl_PaybackTime, n);
  CHECK_INDEXED(p, PaybackPerYear_CumulativePaybackTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_EquipmentCostTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_ExpensesTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_InstallationCostTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_PaybackTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_SavedCostTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_SavedOperatingCostTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_SavedUtilityDemandChargeTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_UtilityIncentiveTotal, n, PaybackYearCount);
  CHECK_INDEXED(p, PaybackPerYear_UtilityRebateTotal, n, PaybackYearCount);
}

}  // namespace

// Entry point of the fuzzer: called once for each input and must return 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The static local is initialised on the first call only, so the configuration folder and the
  // project data are set up once per process. The comma expression lets a void call initialise it.
  static const bool ready = (StartFuzzProjectData(), true);
  (void)ready;
  // Inputs that fail the check or the load are expected and end the run without a failure.
  if (!OpenFuzzProject(QByteArrayView(data, static_cast<qsizetype>(size)))) return 0;
  // The same project analysis object serves every system and every input.
  TProjectAnalysis* project = ProjectAnalysis();
  // As the result pages do for each system: initialise the project for it, then read.
  for (int index = 1; index <= ProjectSession().SystemCount(); ++index) {
    // Fresh settings for each system; Clear fills them in before SystemIndex is set, so no choice
    // from the previous system carries over.
    TProjectAnalysisSettings settings;
    bool success = false;
    TProjectAnalysis::Clear(success, settings);
    settings.SystemIndex = index;
    project->Initialize(success, settings);
    // A system that does not initialise is skipped; only figures of systems that initialise must
    // be finite.
    if (!success) continue;
    // The system analysis is read only after Initialize succeeded for the same index.
    CheckSystem(*project->SystemAnalysis(index), index);
    CheckProject(*project, index);
  }
  return 0;
}
