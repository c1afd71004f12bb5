#include "report/energy/EnergyReportLifeCycle.h"

#include "data/IncompleteSystems.h"
#include "data/ProjectLifeCycleInputs.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/SystemLifeCycle.h"
#include "report/energy/EnergyReportChartPicture.h"
#include "report/engine/ReportTemplate.h"
#include "report/results/ChartRender.h"
#include "report/results/LifeCycleChart.h"
#include "report/results/LifeCycleTexts.h"

#include <QSize>

using namespace Qt::StringLiterals;

namespace {

const QString SystemPrefix = u"fmvLifeCycl_"_s;
const QString ProjectPrefix = u"fmvLifeCyclProj_"_s;
const QString SystemChartView = u"fpvLifeCycl_Chart"_s;
const QString ProjectChartView = u"fpvLifeCyclProj_Chart"_s;
// The proportions of the pages' chart views (192 x 114 mm), as the other chart pages.
const QSize ChartSize(960, 570);

const TSystemAnalysis* SystemOf(std::int32_t System) {
  return ProjectAnalysis() ? ProjectAnalysis()->SystemAnalysis(System) : nullptr;
}

// The value of "<prefix>Capt<n>" or "<prefix>Valu<n>" from the rows.
QString RowText(const QString& Field, const QList<TLifeCycleTextRow>& Rows) {
  const bool Caption = Field.startsWith(u"Capt"_s);
  bool Ok = false;
  const int Row = Field.mid(4).toInt(&Ok);
  if (!Ok || Row < 1 || Row > Rows.size()) return {};
  return Caption ? Rows[Row - 1].Caption : Rows[Row - 1].Value;
}

bool LoadChart(TReportView& View, TLifeCycleChart& Chart, const TLifeCycleFigures& Figures,
               const QString& Title) {
  FillLifeCycleChart(Chart, Figures, ProjectSession().Settings.CurrencySymbol, Title);
  View.SetPicture(ChartReportPicture(Chart, ChartSize));
  View.SetVisible(View.Picture() != nullptr);
  return true;
}

}  // namespace

TEnergyReportLifeCycle::TEnergyReportLifeCycle() = default;
TEnergyReportLifeCycle::~TEnergyReportLifeCycle() = default;

TLifeCycleChart& TEnergyReportLifeCycle::Chart() {
  if (!m_chart) m_chart = std::make_unique<TLifeCycleChart>(u"LifeCycleReportChart"_s);
  return *m_chart;
}

bool TEnergyReportLifeCycle::FillText(TReportView& View, std::int32_t System, const QString& ProjectName) {
  const QString& Name = View.Name();
  const TLifeCycleInputs& Inputs = ProjectLifeCycleInputs();
  if (Name.startsWith(ProjectPrefix, Qt::CaseInsensitive)) {
    const QString Field = Name.mid(ProjectPrefix.size());
    if (Field.compare(u"Head"_s, Qt::CaseInsensitive) == 0) {
      View.SetText(u"Project: "_s + ProjectName);
      return true;
    }
    if (!ProjectAnalysis()) return true;
    const TProjectLifeCycle Project = ProjectLifeCycle(*ProjectAnalysis(), Inputs);
    QList<TLifeCycleTextRow> Rows =
        LifeCycleFigureRows(Project.figures, Inputs, ProjectSession().Settings.CurrencySymbol);
    Rows << TLifeCycleTextRow{u"Systems per verdict:"_s, LifeCycleVerdictCountsText(Project)};
    View.SetText(RowText(Field, Rows));
    return true;
  }
  if (!Name.startsWith(SystemPrefix, Qt::CaseInsensitive)) return false;
  const TSystemAnalysis* Analysis = SystemOf(System);
  if (Analysis == nullptr) {
    View.SetText({});
    return true;
  }
  const TSystemLifeCycle Life = SystemLifeCycle(*Analysis, Inputs);
  QList<TLifeCycleTextRow> Rows =
      LifeCycleFigureRows(Life.figures, Inputs, ProjectSession().Settings.CurrencySymbol) +
      LifeCycleVerdictRows(Life.verdict);
  // An incomplete system has no figures; the first two rows are the project's inputs.
  if (Analysis->IsIncomplete())
    for (qsizetype Row = 2; Row < Rows.size(); ++Row) Rows[Row].Value = IncompleteMark();
  View.SetText(RowText(Name.mid(SystemPrefix.size()), Rows));
  return true;
}

bool TEnergyReportLifeCycle::FillPicture(TReportView& View, std::int32_t System) {
  if (View.IsNamed(SystemChartView)) {
    const TSystemAnalysis* Analysis = SystemOf(System);
    if (Analysis == nullptr || Analysis->IsIncomplete()) {
      View.SetVisible(false);
      return true;
    }
    return LoadChart(View, Chart(), SystemLifeCycle(*Analysis, ProjectLifeCycleInputs()).figures,
                     u"Cumulative discounted cash flow, system"_s);
  }
  if (!View.IsNamed(ProjectChartView)) return false;
  if (!ProjectAnalysis()) return true;
  return LoadChart(View, Chart(), ProjectLifeCycle(*ProjectAnalysis(), ProjectLifeCycleInputs()).figures,
                   u"Cumulative discounted cash flow, project"_s);
}
