// The template's layout rules: hidden views leave no gaps.
#include "report/energy/EnergyReport.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr double MinimumGap = 1.0;  // mm
constexpr double GroupGap = 6.0;    // mm

double Bottom(const TReportView& View) {
  return View.Top() + View.Height();
}

// A row: a caption view and its value view, moved together.
struct TRow {
  TReportView* Label = nullptr;
  TReportView* Value = nullptr;
  bool Valid() const { return Label && Value; }
  bool Visible() const { return Label->Visible(); }
  void SetTop(double Top) {
    Label->SetTop(Top);
    Value->SetTop(Top);
  }
};

TRow FindRow(TReportPageTemplate& Page, const QString& Label, const QString& Value) {
  return {Page.FindView(Label), Page.FindView(Value)};
}

// Each row 1 mm below the previous one when that one is visible, at its top otherwise.
void StackRows(std::vector<TRow>& Rows) {
  for (std::size_t I = 1; I < Rows.size(); ++I) {
    const TRow& Prev = Rows[I - 1];
    Rows[I].SetTop(Prev.Visible() ? Bottom(*Prev.Label) + MinimumGap : Prev.Label->Top());
  }
}

// A group heading 6 mm below `Above` (5 mm below its top when it is hidden).
double BelowGroup(const TRow& Above) {
  return Above.Visible() ? Bottom(*Above.Label) + GroupGap : Above.Label->Top() + GroupGap - MinimumGap;
}

std::vector<TRow> Rows(TReportPageTemplate& Page, const QString& Prefix,
                       std::initializer_list<const char*> Items) {
  std::vector<TRow> Result;
  for (const char* Item : Items) {
    const QString Name = QString::fromLatin1(Item);
    TRow Row = FindRow(Page, Prefix + u"Label_"_s + Name, Prefix + u"Field_"_s + Name);
    if (Row.Valid()) Result.push_back(Row);
  }
  return Result;
}

void LayoutCompanyBlock(TReportPageTemplate& Page) {
  TReportView* Logo = Page.FindView(u"Company_Logo_Field"_s);
  TReportView* Company = Page.FindView(u"Company_Info_Field"_s);
  TReportView* Customer = Page.FindView(u"Customer_Info_Field"_s);
  if (!Logo || !Company || !Customer || !Logo->Visible()) return;
  Company->SetTop(Bottom(*Logo) + MinimumGap);
  Company->SetHeight(std::max(0.0, Customer->Top() - MinimumGap - Company->Top()));
}

void LayoutUtilityRow(TReportPageTemplate& Page) {
  std::vector<TRow> Pairs;
  for (const auto& [Label, Value] : {std::pair{"Pge1_Label_UtilDmndChrg", "fmvPge1_UtilDmndChrg_Valu"},
                                     std::pair{"Pge1_Label_UtilInctRebt", "fmvPge1_UtilInctRebt_Value"},
                                     std::pair{"Pge1_Label_UtilAltrRate", "fmvPge1_UtilAltrRate_Valu"},
                                     std::pair{"Pge1_Label_UtilRate", "fmvPge1_UtilRate_Valu"}}) {
    TRow Row = FindRow(Page, QString::fromLatin1(Label), QString::fromLatin1(Value));
    if (!Row.Valid()) return;
    Pairs.push_back(Row);
  }
  for (std::size_t I = 1; I < Pairs.size(); ++I) {
    const TRow& Prev = Pairs[I - 1];
    if (Prev.Visible()) continue;
    Pairs[I].Label->SetLeft(Prev.Label->Left());
    Pairs[I].Value->SetLeft(Prev.Value->Left());
    Pairs[I].SetTop(Prev.Label->Top());
  }
}

void LayoutFirstColumn(TReportPageTemplate& Page) {
  std::vector<TRow> Motor =
      Rows(Page, u"Row1_"_s,
           {"MotrEffc", "DrivMotrEffc", "MotrPowr", "MotrVltg", "MotrFla", "MotrRpm", "MotrNumbOfTimeRwnd",
            "MotrEffcLostPerRwnd", "MotrLoad", "MotrEffcBase", "DrivMotrEffcBase"});
  TReportView* Hours = Page.FindView(u"Hours_Head"_s);
  if (Motor.empty() || !Hours) return;
  StackRows(Motor);
  Hours->SetTop(BelowGroup(Motor.back()));
  double Top = Bottom(*Hours) + MinimumGap;
  for (const auto& [Label, Value] : {std::pair{"Field_OPR_LABEL1", "Field_Operation01"},
                                     std::pair{"Field_OPR_LABEL2", "Field_Operation02"},
                                     std::pair{"Field_OPR_LABEL3", "Field_Operation03"},
                                     std::pair{"Field_TOTHOURS_LABEL", "Field_TotalHours"}}) {
    TRow Row =
        FindRow(Page, u"Hours_"_s + QString::fromLatin1(Label), u"Hours_"_s + QString::fromLatin1(Value));
    if (!Row.Valid()) return;
    Row.SetTop(Top);
    Top = Bottom(*Row.Label) + MinimumGap;
  }
}

// The views of the second column, for the width rule.
std::vector<TReportView*> LayoutSecondColumn(TReportPageTemplate& Page) {
  std::vector<TRow> Drive =
      Rows(Page, u"Row2_"_s, {"DrivPric", "DrivInstCost", "UtilDmndChrgRebt", "NumbOfSyst", "MotrPric"});
  TReportView* Heading = Page.FindView(u"Row2_Label_DrivData"_s);
  TReportView* Incentive = Page.FindView(u"Incentive_Head"_s);
  TRow Rebate = FindRow(Page, u"Row2_Label_UtilMotrPowrRebt"_s, u"Row2_Field_UtilMotrPowrRebt"_s);
  TReportView* Selection = Page.FindView(u"Row2_Label_DrivSele"_s);
  TRow Catalog = FindRow(Page, u"Row2_Label_CataNumb"_s, u"Row2_Field_CataNumb"_s);
  if (Drive.empty() || !Heading || !Incentive || !Rebate.Valid() || !Selection || !Catalog.Valid()) return {};
  StackRows(Drive);
  Incentive->SetTop(BelowGroup(Drive.back()));
  Rebate.SetTop(Bottom(*Incentive) + MinimumGap);
  Selection->SetTop(Rebate.Visible() ? Bottom(*Rebate.Label) + GroupGap : Rebate.Label->Top());
  Catalog.SetTop(Bottom(*Selection) + MinimumGap);
  std::vector<TReportView*> Column{Heading,   Incentive,     Rebate.Label, Rebate.Value,
                                   Selection, Catalog.Label, Catalog.Value};
  for (const TRow& Row : Drive) Column.insert(Column.end(), {Row.Label, Row.Value});
  return Column;
}

void ApplyWidthRule(TReportPageTemplate& Page, const std::vector<TReportView*>& SecondColumn) {
  TReportView* Main = Page.FindView(u"Main_Data_Frame"_s);
  TReportView* Duty = Page.FindView(u"Duty_Cycle_Frame"_s);
  TReportView* DutyHead = Page.FindView(u"Duty_Cycle_Head"_s);
  if (!Main || !Duty || !DutyHead) return;
  double Shift = Duty->Width();
  if (Duty->Visible()) {
    Shift = 0;
    for (const char* Column : {"FlowPercentLabel_Col_Head", "Rate_Col_Head"})
      if (TReportView* Head = Page.FindView(QString::fromLatin1(Column)); Head && !Head->Visible())
        Shift += Head->Width();
    for (TReportView* View : {Duty, DutyHead}) {
      View->SetLeft(View->Left() + Shift);
      View->SetWidth(View->Width() - Shift);
    }
  }
  Main->SetWidth(Main->Width() + Shift);
  for (TReportView* View : SecondColumn) View->SetLeft(View->Left() + Shift);
}

}  // namespace

void ApplyEnergyReportLayout(TReportTemplate& Run) {
  if (TReportPageTemplate* Page = Run.FindPage(u"Page1"_s)) {
    LayoutCompanyBlock(*Page);
    LayoutUtilityRow(*Page);
  }
  if (TReportPageTemplate* Page = Run.FindPage(u"Page2"_s)) {
    LayoutFirstColumn(*Page);
    ApplyWidthRule(*Page, LayoutSecondColumn(*Page));
  }
}
