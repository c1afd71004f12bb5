// Refilling the result charts of one system and of the project.
#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QXYSeries>

#include "model/EnergyGlobals.h"
#include "report/results/EfficiencyChart.h"
#include "report/results/GraphPanel.h"
#include "report/results/ResultAlternatives.h"
#include "report/results/ResultCharts.h"
#include "report/results/ResultPresenter.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double LargeUnitThreshold = 1000;

struct TDutyCycle {
  TFlowPercentArray_Single FlowPercent{};
  TFlowPercentArray_Single FlowTime{};
};

using TArrayRead = void (TSystemAnalysis::*)(std::int32_t, TFlowPercentArray_Single&) const;

TFlowPercentArray_Single ReadArray(const TSystemAnalysis& System, TArrayRead Read, std::int32_t Index) {
  TFlowPercentArray_Single Values{};
  (System.*Read)(Index, Values);
  return Values;
}

// The unit of a yearly energy axis.
QString EnergyPerYearUnit(bool Large) {
  return Large ? u"MWh per year"_s : u"kWh per year"_s;
}

}  // namespace

void TResultPresenter::DisplayCharts(const TProjectAnalysisSettings& Settings,
                                     std::int32_t FlowControlIndex) {
  (void)FlowControlIndex;  // the charts compare the old motor (3) with the new motor (1)
  m_optChartSystem = Settings.SystemIndex;
  FillCharts();
}

void TResultPresenter::FillCharts() {
  const TProjectAnalysis* Project = ProjectAnalysis();
  if (Project == nullptr || !m_optChartSystem) return;
  if (const TSystemAnalysis* System = Project->SystemAnalysis(*m_optChartSystem)) FillSystemCharts(*System);
  FillProjectChart(*Project);
}

void TResultPresenter::ClearCharts() {
  m_optChartSystem.reset();
  for (TGraphPanel* Panel : {m_pnlSystemGraph.data(), m_pnlProjectGraph.data()}) {
    if (Panel == nullptr) continue;
    for (const QString& Name : Panel->ChartNames()) {
      TMarkedChart* Chart = Panel->Chart(Name);
      if (Chart == nullptr) continue;
      Chart->setTitle(QString());
      for (QAbstractSeries* Series : Chart->series()) {
        if (auto* Line = qobject_cast<QXYSeries*>(Series)) Line->clear();
        if (auto* Bars = qobject_cast<QBarSeries*>(Series))
          for (QBarSet* Set : Bars->barSets()) Set->remove(0, Set->count());
      }
      const auto Marks = Chart->MarkSets();
      for (auto Mark = Marks.cbegin(); Mark != Marks.cend(); ++Mark)
        Chart->SetMarks(Mark.key(), Mark->Series, {}, {});
    }
  }
}

void TResultPresenter::FillSystemCharts(const TSystemAnalysis& System) {
  TGraphPanel* Panel = m_pnlSystemGraph;
  if (Panel == nullptr) return;
  const QString Title = ResultText(91);
  const QString PresentName = (ResultText(36).isEmpty() ? ResultText(92) : ResultText(36)) + u' ';
  TDutyCycle Duty;
  System.Flow_Percent_AsArray(Duty.FlowPercent);
  System.Flow_Time_AsArray(Duty.FlowTime);

  if (auto* Payback =
          dynamic_cast<TPaybackChart*>(Panel->Chart(QString::fromLatin1(ResultChartNames::PaybackChart1)))) {
    TPaybackYearArray_Single Values{};
    System.PaybackPerYear_PaybackTotal_AsArray(AlternativePresentSystem, Values);
    FillPaybackSeries(Payback, Payback->Line(), Payback->ZeroLine(), Values, m_setSettings.CurrencySymbol);
    SetChartTitle(*Payback, u"Simple Payback: "_s + Title, ResultText(52));
  }

  const bool Auto = m_setSettings.AutoPowerUnit;
  // A two-series chart: the old motor (present name) and the new motor side by side.
  const auto FillCompare = [&](const char* Name, TArrayRead Read, double Divisor, const QString& Unit,
                               const QString& ChartTitle, const QString& AxisTitle) {
    auto* Chart = dynamic_cast<TFlowBarChart*>(Panel->Chart(QString::fromLatin1(Name)));
    if (Chart == nullptr) return;
    const TFlowPercentArray_Single PresentValues = ReadArray(System, Read, AlternativePresentSystem);
    const TFlowPercentArray_Single NewValues = ReadArray(System, Read, AlternativeNewMotor);
    Chart->Set(0)->setLabel(PresentName);
    Chart->Set(1)->setLabel(u"New Motor"_s);
    FillFlowBarSeries(Chart, Chart->Set(0), Duty.FlowPercent, Divisor, PresentValues, Duty.FlowTime, true);
    FillFlowBarSeries(Chart, Chart->Set(1), Duty.FlowPercent, Divisor, NewValues, Duty.FlowTime);
    SetChartTitle(*Chart, ChartTitle + Title);
    Chart->SetLeftAxisTitle(AxisTitle + Unit + u')');
    FillShowValuesCombo(Panel->ShowValuesList(Chart->objectName()), PresentName);
  };
  // The unit of a chart: large when the option allows it and a drawn value of either array
  // exceeds the threshold.
  const auto Exceeds = [&](TArrayRead Read, double Threshold) {
    const TFlowPercentArray_Single PresentValues = ReadArray(System, Read, AlternativePresentSystem);
    const TFlowPercentArray_Single NewValues = ReadArray(System, Read, AlternativeNewMotor);
    return ExceedsAtDrawnPoints(Duty.FlowPercent, Duty.FlowTime, {&PresentValues, &NewValues}, Threshold);
  };

  const TArrayRead PowerRead = &TSystemAnalysis::FlowPercent_OperatingPowerRequiredTotal_AsArray;
  const bool LargePower = Auto && Exceeds(PowerRead, LargeUnitThreshold);
  FillCompare(ResultChartNames::PowerChart1, PowerRead, LargePower ? 1000 : 1, LargePower ? u"MW"_s : u"kW"_s,
              u"Power Required: "_s, u"Power ("_s);

  const TArrayRead EnergyRead = &TSystemAnalysis::FlowPercent_OperatingPowerPerYearTotal_AsArray;
  const bool LargeEnergy = Auto && Exceeds(EnergyRead, LargeUnitThreshold);
  FillCompare(ResultChartNames::PowerChart2, EnergyRead, LargeEnergy ? 1000 : 1,
              EnergyPerYearUnit(LargeEnergy), u"Annual Energy Usage: "_s, u"Energy ("_s);

  const TArrayRead Co2Read = &TSystemAnalysis::FlowPercent_Co2WeightPerYearTotal_AsArray;
  const double Threshold = m_setSettings.TonThreshold();
  const bool Tons = Exceeds(Co2Read, Threshold);
  const QString Co2Unit =
      Tons ? (m_setSettings.MetricUnits ? u"metric tons"_s : u"tons"_s) : m_setSettings.WeightWord();
  FillCompare(ResultChartNames::Co2Chart, Co2Read, Tons ? Threshold : 1, Co2Unit + u" per year"_s,
              u"CO2 Emissions: "_s, u"CO2 ("_s);

  if (auto* Savings =
          dynamic_cast<TFlowBarChart*>(Panel->Chart(QString::fromLatin1(ResultChartNames::SaveChart)))) {
    const TFlowPercentArray_Single Values =
        ReadArray(System, &TSystemAnalysis::FlowPercent_SavedOperatingPowerPerYearTotal_AsArray,
                  AlternativePresentSystem);
    const bool Large =
        Auto && ExceedsAtDrawnPoints(Duty.FlowPercent, Duty.FlowTime, {&Values}, LargeUnitThreshold);
    FillFlowBarSeries(Savings, Savings->Set(0), Duty.FlowPercent, Large ? 1000 : 1, Values, Duty.FlowTime);
    SetChartTitle(*Savings, u"Annual Energy Savings: "_s + Title);
    Savings->SetLeftAxisTitle(u"Energy ("_s + EnergyPerYearUnit(Large) + u')');
  }

  if (auto* Efficiency = dynamic_cast<TEfficiencyChart*>(
          Panel->Chart(QString::fromLatin1(ResultChartNames::EfficiencyChart))))
    FillEfficiencyChart(*Efficiency, System, PresentName, Title);
}

void TResultPresenter::FillProjectChart(const TProjectAnalysis& Project) {
  if (m_pnlProjectGraph == nullptr) return;
  auto* Payback = dynamic_cast<TPaybackChart*>(
      m_pnlProjectGraph->Chart(QString::fromLatin1(ResultChartNames::PaybackChart2)));
  if (Payback == nullptr) return;
  TPaybackYearArray_Single Values{};
  Project.PaybackPerYear_PaybackTotal_AsArray(AlternativePresentSystem, Values);
  FillPaybackSeries(Payback, Payback->Line(), Payback->ZeroLine(), Values, m_setSettings.CurrencySymbol);
  SetChartTitle(*Payback, u"Simple Payback: "_s + m_setSettings.ProjectName, ResultText(52));
}
