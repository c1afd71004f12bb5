#include "report/energy/EnergyReportLoadRows.h"

#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/engine/ReportTemplate.h"
#include "report/results/ResultFormat.h"

using namespace Qt::StringLiterals;

namespace {

QString BasisName(TEfficiencyBasis Basis) {
  switch (Basis) {
    case ebPartLoadModel:
      return u"Part-load model"_s;
    case ebMeasuredPoints:
      return u"Measured points"_s;
    default:
      return u"Nameplate"_s;
  }
}

// The part-load model's constant loss share belongs to the basis text when it is not 36 %.
QString BasisText(const TEnergySystem& System, TEfficiencyBasis Basis) {
  QString Text = BasisName(Basis);
  if (Basis == ebPartLoadModel && System.Motor_ConstantLossShare() != DefaultConstantLossShare)
    Text += u" ("_s + FormatN(System.Motor_ConstantLossShare(), {}, u"%"_s) + u')';
  return Text;
}

constexpr TEnergyReportLoadRow LoadRows[] = {
    {"MotrLoad", "Load:", [](const TEnergySystem& S) { return S.Motor_LoadPercent() != DefaultLoadPercent; },
     [](const TEnergySystem& S) { return FormatN(S.Motor_LoadPercent(), {}, u"%"_s); }},
    {"MotrEffcBase",
     "Old Motor Basis:", [](const TEnergySystem& S) { return S.Motor_EfficiencyBasis() != ebNameplate; },
     [](const TEnergySystem& S) { return BasisText(S, S.Motor_EfficiencyBasis()); }},
    {"DrivMotrEffcBase",
     "New Motor Basis:", [](const TEnergySystem& S) { return S.Drive_MotorEfficiencyBasis() != ebNameplate; },
     [](const TEnergySystem& S) { return BasisText(S, S.Drive_MotorEfficiencyBasis()); }},
};

bool AnySystemShows(const TEnergyReportLoadRow& Row) {
  const TProjectAnalysis* Project = ProjectAnalysis();
  if (Project == nullptr) return false;
  for (std::int32_t Index = 1; Index <= Project->SystemCount(); ++Index)
    if (const TEnergySystem* System = Project->SystemAnalysis(Index); System && Row.Shown(*System))
      return true;
  return false;
}

}  // namespace

std::span<const TEnergyReportLoadRow> EnergyReportLoadRows() {
  return LoadRows;
}

void ShowEnergyReportLoadRows(TReportTemplate& Run) {
  for (const TEnergyReportLoadRow& Row : LoadRows) {
    const bool Shown = AnySystemShows(Row);
    for (const QString& Kind : {u"Row1_Label_"_s, u"Row1_Field_"_s})
      if (TReportView* View = Run.FindView(Kind + QString::fromLatin1(Row.Item))) View->SetVisible(Shown);
  }
}

void ShowEnergyReportLoadRowFor(TReportView& View, const TEnergySystem* System) {
  for (const TEnergyReportLoadRow& Row : LoadRows) {
    const QString Item = QString::fromLatin1(Row.Item);
    if (!View.IsNamed(u"Row1_Label_"_s + Item) && !View.IsNamed(u"Row1_Field_"_s + Item)) continue;
    if (AnySystemShows(Row)) View.SetVisible(System != nullptr && Row.Shown(*System));
  }
}
