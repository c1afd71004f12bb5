// The stored section selection of the report (section PRG of the settings store).
#include "report/energy/EnergyReportWizard.h"

#include "data/SettingsStore.h"

using namespace Qt::StringLiterals;

namespace {
const QString Section = u"PRG"_s;
QString ChartKey(int Choice) {
  return u"G%1"_s.arg(Choice);
}
}  // namespace

TEnergyReportSections TEnergyReportSections::Load(const TSettingsStore& Store) {
  TEnergyReportSections S;
  for (int Choice : {1, 3, 4, 5, 6})
    S.Charts[std::size_t(Choice)] = Store.ReadBoolean(Section, ChartKey(Choice), true);
  S.Charts[EfficiencyChartChoice] = Store.ReadBoolean(Section, ChartKey(EfficiencyChartChoice), false);
  S.SummaryOnly = Store.ReadBoolean(Section, u"PR1"_s, false);
  // PR2 is the other radio choice: the full report unless the summary page is chosen.
  if (!Store.ReadBoolean(Section, u"PR2"_s, true)) S.SummaryOnly = true;
  S.SystemData = Store.ReadBoolean(Section, u"PR2B"_s, true);
  S.ChartPages = Store.ReadBoolean(Section, u"PR2C"_s, true);
  S.SummaryFirst = Store.ReadBoolean(Section, u"PR2S"_s, true);
  return S;
}

void TEnergyReportSections::Store(TSettingsStore& Store) const {
  for (int Choice = 1; Choice <= EfficiencyChartChoice; ++Choice)
    Store.WriteBoolean(Section, ChartKey(Choice), Charts[std::size_t(Choice)]);
  Store.WriteBoolean(Section, u"PR1"_s, SummaryOnly);
  Store.WriteBoolean(Section, u"PR2"_s, !SummaryOnly);
  Store.WriteBoolean(Section, u"PR2B"_s, SystemData);
  Store.WriteBoolean(Section, u"PR2C"_s, ChartPages);
  Store.WriteBoolean(Section, u"PR2S"_s, SummaryFirst);
}

std::array<int, 6> TEnergyReportSections::CheckedCharts(int& Count) const {
  std::array<int, 6> Checked{};
  Count = 0;
  for (int Choice = 1; Choice <= EfficiencyChartChoice; ++Choice)
    if (Choice != 2 && Charts[std::size_t(Choice)]) Checked[std::size_t(Count++)] = Choice;
  return Checked;
}
