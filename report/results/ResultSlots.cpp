// The result slot table.
#include "report/results/ResultSlots.h"

using enum TResultFormat;

namespace {

constexpr std::array<TResultSlot, ResultSlotCount> Slots{{
    {0, {"lblApplTypeAggr_NumbOfSyst_Valu"}, N},
    {1, {"lblApplTypeAggr_TotlPowr_Valu"}, N},
    {2, {"lblStp3_ProjMgmt_CataNumb_Valu"}, Text},
    {3, {"Co2LabelMain"}, Text},
    {4, {"lblStp3_ProjMgmt_DrivInstCost_Valu"}, M},
    {5, {"lblStp3_ProjMgmt_DrivMotrEffc_Valu"}, N},
    {6, {"lblStp3_ProjMgmt_DrivPric_Valu"}, M},
    {7, {"lblStp3_ProjMgmt_FlowMiniHead_Valu"}, N},
    {8, {"Present_Co2"}, W},
    {9, {"Co2_System"}, W},
    {10, {"Tot_Present_Co2"}, W},
    {11, {"Tot_Present_Co23"}, WP},
    {12, {"Tot_Co2_System"}, W},
    {13, {"Tot_Co2_System3"}, WP},
    {14, {"Present_Kw"}, E},
    {15, {"Kw_System"}, E},
    {16, {"Tot_Present_Kw"}, E},
    {17, {"Tot_Present_Kw3"}, EP},
    {18, {"Tot_Kw_System"}, E},
    {19, {"Tot_Kw_System3"}, EP},
    {20, {"PaybackLabel02"}, P},
    {21, {"PaybackLabel023"}, P},
    {22, {"Co2_Saved"}, W},
    {23, {"Tot_Co2_Saved"}, W},
    {24, {"Tot_Co2_Saved3"}, WP},
    {25, {"Tot_Single"}, M},
    {26, {"Tot_Multi"}, M},
    {27, {"Tot_Multi3"}, M},
    {28, {"Energy_Saved"}, M},
    {29, {"Tot_Energy_Saved"}, M},
    {30, {"Kw_Saved"}, E},
    {31, {"Tot_Kw_Saved"}, E},
    {32, {"Tot_Kw_Saved3"}, EP},
    {33, {"Demand_Saved"}, M},
    {34, {"Tot_Demand_Saved"}, M},
    {35, {"FlowControlLabel2"}, Text},
    {36, {"FlowType", "lblStp3_ProjMgmt_FlowType_Valu"}, Text},
    {37, {"lblStp3_ProjMgmt_MotrEffc_Valu"}, N},
    {38, {"lblStp3_ProjMgmt_MotrEffcLostPerRwnd_Valu"}, N},
    {39, {"lblStp3_ProjMgmt_MotrFla_Valu"}, N},
    {40, {"lblStp3_ProjMgmt_MotrNumbOfTimeRwnd_Valu"}, N},
    {41, {"lblStp3_ProjMgmt_MotrPowr_Valu"}, N},
    {42, {"lblStp3_ProjMgmt_MotrPric_Valu"}, M},
    {43, {"lblStp3_ProjMgmt_MotrRpm_Valu"}, N},
    {44, {"lblStp3_ProjMgmt_MotrVltg_Valu"}, N},
    {45, {"lblStp3_ProjMgmt_NumbOfSyst_Valu"}, N},
    {46, {"Opr_Hours"}, H},
    {47, {"Tot_Opr_Hours"}, H},
    {48, {"lblStp3_ProjMgmt_DaysPerWeek_Valu"}, N},
    {49, {"lblStp3_ProjMgmt_HorsPerDayOrYear"}, Text},
    {50, {"lblStp3_ProjMgmt_HorsPerDayOrYear_Valu"}, N},
    {51, {"lblStp3_ProjMgmt_WeekPerYear_Valu"}, N},
    {52, {"CmLabel", "CmLabel2"}, Text},
    {53, {"Tot_Equipment_Cost_5Years"}, M},
    {54, {"Tot_Equipment_Cost3"}, M},
    {55, {"Tot_Equipment_Cost"}, M},
    {56, {"lblStp5_PaybPerYear_Expn_FlowCtrl_Year1"}, M},
    {57, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum"}, M},
    {58, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_Year1"}, M},
    {59, {"lblStp5_PaybPerYear_ExpnTotl_FlowCtrl_5YearSum_Proj"}, M},
    {60, {"Tot_Install_Cost_5Years"}, M},
    {61, {"Tot_Install_Cost3"}, M},
    {62, {"Tot_Install_Cost"}, M},
    {63, {"Net_Cash_Flow_Total_5Year"}, M},
    {64, {"Net_Cash_Flow_Year1"}, M},
    {65, {"Net_Cash_Flow_Year2"}, M},
    {66, {"Net_Cash_Flow_Year3"}, M},
    {67, {"Net_Cash_Flow_Year4"}, M},
    {68, {"Net_Cash_Flow_Year5"}, M},
    {69, {"Tot_Energy_Saved_After_5Years"}, M},
    {70, {"Tot_Energy_Saved_Year1"}, M},
    {71, {"Tot_Energy_Saved3"}, M},
    {72, {"Tot_Energy_Saved_Year2"}, M},
    {73, {"Tot_Energy_Saved_Year3"}, M},
    {74, {"Tot_Energy_Saved_Year4"}, M},
    {75, {"Tot_Energy_Saved_Year5"}, M},
    {76, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Totl"}, M},
    {77, {"lblStp4_Over_ProjCostAndRebt_SavdUtilDmndChrgTotl_Valu"}, M},
    {78, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer1"}, M},
    {79, {"Tot_Demand_Saved3"}, M},
    {80, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer2"}, M},
    {81, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer3"}, M},
    {82, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer4"}, M},
    {83, {"lblStp4_SystCalc_PaybAnly_SavdUtilDmndChrg_Yer5"}, M},
    {84, {"Tot_Util_Rebate_5Years"}, M},
    {85, {"Tot_Util_Rebate3"}, M},
    {86, {"Tot_Util_Rebate"}, M},
    {87, {"Tot_Util_Rebate_Year2"}, M},
    {88, {"Tot_Util_Rebate_Year3"}, M},
    {89, {"Tot_Util_Rebate_Year4"}, M},
    {90, {"Tot_Util_Rebate_Year5"}, M},
    {91, {"SystemIdLabel", "lblStp3_ProjMgmt_SystIden_Valu"}, Text},
    {92, {"SystemType", "lblStp3_ProjMgmt_ApplType_Valu"}, Text},
    {93, {"lblStp3_ProjMgmt_UtilAltrRate_Valu"}, M2},
    {94, {"lblStp3_ProjMgmt_UtilDmndChrg_Valu"}, M2},
    {95, {"lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu"}, M2},
    {96, {"lblStp3_ProjMgmt_UtilInctRebt_Valu"}, N},
    {97, {"lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu"}, N},
    {98, {"lblStp3_ProjMgmt_UtilRate_Valu"}, M2},
    {99, {"WeightLabelMain"}, Text},
}};

constexpr bool SlotsAreInOrder() {
  for (int Index = 0; Index < ResultSlotCount; ++Index)
    if (Slots[static_cast<std::size_t>(Index)].Slot != Index) return false;
  return true;
}
static_assert(SlotsAreInOrder(), "element i of the slot table must be slot i");

bool IsSlot(int Slot) {
  return Slot >= 0 && Slot < ResultSlotCount;
}

}  // namespace

const std::array<TResultSlot, ResultSlotCount>& ResultSlots() {
  return Slots;
}

QStringList ResultSlotLabelNames(int Slot) {
  QStringList Names;
  if (!IsSlot(Slot)) return Names;
  for (const char* Name : Slots[static_cast<std::size_t>(Slot)].LabelNames)
    if (Name != nullptr) Names << QString::fromLatin1(Name);
  return Names;
}

TResultFormat ResultSlotFormat(int Slot) {
  return IsSlot(Slot) ? Slots[static_cast<std::size_t>(Slot)].Format : TResultFormat::Text;
}

QString DutyCycleLabelName(TDutyCycleRow Row, int Point) {
  static constexpr std::array<const char*, DutyCycleRowCount> Patterns{
      "lblStp3_ProjMgmt_UtilRateType%1_Valu", "lblStp3_ProjMgmt_FlowPerc%1_Valu",
      "lblStp3_ProjMgmt_FlowPercLabl%1_Valu", "lblStp3_ProjMgmt_FlowTime%1_Valu"};
  return QString::fromLatin1(Patterns[Row]).arg(Point);
}
