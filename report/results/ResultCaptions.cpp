#include "report/results/ResultCaptions.h"

#include "data/SlotTable.h"

namespace {

// A fixed caption, or the title of a slot followed by a colon (nothing for an untitled slot).
struct TCaptionSource {
  const char* Name;
  const char* Fixed;
  int Slot;
};

constexpr TCaptionSource Sources[] = {
    {"lblStp3_ProjMgmt_MotrPowr", "Motor Power:", 0},
    {"lblStp3_ProjMgmt_MotrEffc", nullptr, 10},
    {"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd", "Times Rewound:", 0},
    {"lblStp3_ProjMgmt_MotrEffcLostPerRwnd", "Eff. Lost/Rewind:", 0},
    {"lblStp3_ProjMgmt_DrivMotrEffc", nullptr, 93},
    {"lblStp3_ProjMgmt_DrivPric", nullptr, 12},
    {"lblStp3_ProjMgmt_DrivInstCost", "Install Cost:", 0},
    {"lblStp3_ProjMgmt_MotrPric", nullptr, 95},
    {"lblStp3_ProjMgmt_NumbOfSyst", "# Systems:", 0},
    {"lblStp3_ProjMgmt_UtilMotrPowrRebt", nullptr, 92},
    {"lblStp3_ProjMgmt_UtilRate", nullptr, 4},
    {"lblStp3_ProjMgmt_DaysPerWeek", "Days per Week:", 0},
    {"lblStp3_ProjMgmt_WeekPerYear", "Weeks per Year:", 0},
    // Inputs this edition does not offer; the report still prints their captions.
    {"lblStp3_ProjMgmt_CataNumb", "Catalog Number:", 0},
    {"lblStp3_ProjMgmt_FlowMiniHead", "Minimum Head:", 0},
    {"lblStp3_ProjMgmt_MotrFla", "Full Load Amps:", 0},
    {"lblStp3_ProjMgmt_MotrRpm", "Motor Speed (RPM):", 0},
    {"lblStp3_ProjMgmt_MotrVltg", "Voltage:", 0},
    {"lblStp3_ProjMgmt_UtilAltrRate", "Alternate Rate:", 0},
    {"lblStp3_ProjMgmt_UtilDmndChrg", "Demand Charge:", 0},
    {"lblStp3_ProjMgmt_UtilDmndChrgRebt", "Demand Charge Rebate:", 0},
    {"lblStp3_ProjMgmt_UtilInctRebt", "Utility Incentive:", 0},
    // Headings of the report's cost and motor blocks and of its CO2 rows.
    {"lblStp3_EditSyst_DrivData", "Cost Data", 0},
    {"lblStp3_EditSyst_DrivSele", "Motor Selection", 0},
    {"lblStp4_Over_CrbnFtpr_VariSpedDriv", "New Motor:", 0},
    {"lblStp4_Over_CrbnFtpr_FlowCtrl", "Old Motor:", 0},
};

QString CaptionText(const TCaptionSource& Source) {
  if (Source.Fixed != nullptr) return QString::fromLatin1(Source.Fixed);
  const QString Title = SlotTitle(Source.Slot);
  return Title.isEmpty() ? QString() : Title + u':';
}

}  // namespace

QList<TResultCaption> ResultCaptions() {
  QList<TResultCaption> Captions;
  for (const TCaptionSource& Source : Sources)
    Captions.append({QString::fromLatin1(Source.Name), CaptionText(Source)});
  return Captions;
}
