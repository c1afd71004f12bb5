// The result routine: every result of one system and of the project, in a fixed order, as
// finished text into the result slots.
#include "report/results/ResultPresenter.h"

#include "data/IncompleteSystems.h"
#include "model/EfficiencyClasses.h"
#include "model/EnergyGlobals.h"
#include "report/results/ResultAlternatives.h"
#include "report/results/ResultCaptions.h"
#include "report/results/ResultFormat.h"
#include "report/results/ResultInputs.h"
#include "report/results/ResultSlots.h"

using namespace Qt::StringLiterals;

namespace {

// The result pages compare the present installation (the old motor) with the new motor.
// Payback columns: 2..6 are years 1 to 5, 7 the five-year total.
constexpr TPaybackYearRange Year1 = 2;
constexpr TPaybackYearRange FiveYearTotal = 7;

QString FromModel(const std::string& Text) {
  return QString::fromStdString(Text);
}

QString ApplicationTypeName(std::int32_t ApplicationType) {
  switch (ApplicationType) {
    case 0:
      return u"System"_s;
    case 1:
      return u"Pump System"_s;
    case 2:
      return u"Cooling Tower System"_s;
    default:
      return u"N/A"_s;
  }
}

QString FlowControlName(const TResultSettings& Settings, std::int32_t ApplicationType,
                        std::int32_t FlowControl) {
  if (ApplicationType != 0 && ApplicationType != 1) return u"Bypass"_s;
  const auto& Items = ApplicationType == 0 ? Settings.FanFlowControls : Settings.PumpFlowControls;
  for (const TFlowControlItem& Item : Items)
    if (Item.Number == FlowControl) return Item.Caption;
  return {};
}

QString Co2SourceName(const TResultSettings& Settings, std::int32_t Selection) {
  switch (Selection) {
    case 1:
      return Settings.Co2SourceNames[1];
    case 2:
      return Settings.Co2SourceNames[2];
    case 3:
      return Settings.Co2UserDescription.isEmpty() ? Settings.Co2SourceNames[3] : Settings.Co2UserDescription;
    default:
      return Settings.Co2SourceNames[0];
  }
}

}  // namespace

void TResultPresenter::SetText(const QString& Name, const QString& Text, std::optional<QColor> Colour) {
  m_Texts.Set(Name, Text);
  if (Colour) m_Texts.SetColour(Name, *Colour);
  m_lblLabels.Show(Name, Text, Colour);
}

void TResultPresenter::SetResultLabel(int Slot, const QString& Text, std::optional<QColor> Colour) {
  for (const QString& Name : ResultSlotLabelNames(Slot)) SetText(Name, Text, Colour);
}

void TResultPresenter::ResetResultLabels() {
  for (int Slot = 0; Slot < ResultSlotCount; ++Slot) SetResultLabel(Slot, u"N/A"_s);
  for (const char* Name : {OldMotorClassLabel, NewMotorClassLabel}) SetText(QString::fromLatin1(Name), {});
}

QString TResultPresenter::ResultText(int Slot) const {
  const QStringList Names = ResultSlotLabelNames(Slot);
  return Names.isEmpty() ? QString() : m_Texts.Text(Names.constFirst());
}

void TResultPresenter::WriteCaptions() {
  for (const TResultCaption& Caption : ResultCaptions()) SetText(Caption.Name, Caption.Text);
}

void TResultPresenter::WriteEchoedInputs(const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  for (const auto& [Name, Text] :
       EchoedInputs(System, Project, m_setSettings.CurrencySymbol, PowerWord(Project)))
    m_Texts.Set(Name, Text);
}

QString TResultPresenter::PowerWord(const TProjectAnalysis& Project) const {
  return Project.Power_Kw_Selected() ? m_setSettings.PowerWordKw : m_setSettings.PowerWordHp;
}

void TResultPresenter::DisplaySystemResults(bool& Success, const TProjectAnalysisSettings& Settings,
                                            std::int32_t FlowControlIndex) {
  Success = false;
  TProjectAnalysis* Project = ProjectAnalysis();
  if (Project == nullptr || !Project->IsValidSystemIndex(Settings.SystemIndex)) return;
  if (FlowControlIndex < 2 || FlowControlIndex > 6) return;
  bool Initialized = false;
  Project->Initialize(Initialized, Settings);
  const TSystemAnalysis* System = Project->SystemAnalysis(Settings.SystemIndex);
  if (!Initialized || System == nullptr) return;
  if (m_setSettings.DebugDump) m_setSettings.DebugDump(Settings.SystemIndex);

  SetResultLabel(3, Co2Sentence(Co2SourceName(m_setSettings, Project->Carbon_Foot_Print_Selection()),
                                System->Co2WeightPerPower(), m_setSettings.WeightWord()));
  SetResultLabel(99, u"Weight Units: "_s + (m_setSettings.MetricUnits ? u"Metric"_s : u"English"_s));

  WriteCaptions();
  WriteEchoedInputs(*System, *Project);
  WriteIdentification(*System, Settings.SystemIndex);

  SetResultLabel(52,
                 Project->CumulativePayback()
                     ? u"Cumulative (Zero-crossing indicates break-even point)"_s
                     : u"Non-Cumulative (Break-even point is total cost divided by the savings per year)"_s);
  const TPaybackText SystemPayback = PaybackText(System->FlowControl_PaybackTime(AlternativePresentSystem));
  SetResultLabel(20, SystemPayback.Text, SystemPayback.Colour);
  const TPaybackText ProjectPayback = PaybackText(Project->FlowControl_PaybackTime(AlternativePresentSystem));
  SetResultLabel(21, ProjectPayback.Text, ProjectPayback.Colour);

  WriteSystemInputs(*System, *Project);
  WriteDutyCycle(*System);
  WriteEnergy(*System, *Project);
  WriteWeight(*System, *Project);
  WriteMoney(*System, *Project);
  if (System->IsIncomplete()) WriteIncompleteMarks();

  DisplayCharts(Settings, FlowControlIndex);
  Success = true;
}

void TResultPresenter::WriteIncompleteMarks() {
  // Every figure the system's own results give; its inputs and the project's totals stay.
  static constexpr int SystemFigureSlots[] = {
      8,  9,  10, 12, 14, 15, 16, 18, 20, 22, 23, 25, 26, 28, 29, 30, 31, 33, 34, 46, 47, 53, 55, 56, 57, 58,
      60, 62, 63, 64, 65, 66, 67, 68, 69, 70, 72, 73, 74, 75, 76, 78, 80, 81, 82, 83, 84, 86, 87, 88, 89, 90};
  for (const int Slot : SystemFigureSlots) SetResultLabel(Slot, IncompleteMark());
}

void TResultPresenter::WriteIdentification(const TSystemAnalysis& System, std::int32_t SystemIndex) {
  QString Title;
  if (m_setSettings.SystemTitle) {
    Title = m_setSettings.SystemTitle(SystemIndex);
  } else {
    Title = FromModel(System.Application_Description());
    if (Title.isEmpty()) Title = u"System "_s + QString::number(SystemIndex);
  }
  SetResultLabel(91, Title);
  SetResultLabel(92, ApplicationTypeName(System.Application_Type()));
  const QString FlowName = FlowControlName(m_setSettings, System.Application_Type(), System.Flow_Control());
  SetResultLabel(36, FlowName);
  SetResultLabel(35, FlowName.isEmpty() ? QString() : m_setSettings.FlowControlCaption);
}

void TResultPresenter::WriteSystemInputs(const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  const QString Percent = u"%"_s;
  const QString& Currency = m_setSettings.CurrencySymbol;
  SetResultLabel(7, FormatN(System.Head(), {}, m_setSettings.PressureWord()));
  SetResultLabel(41, FormatN(System.MotorPowerIn(Project.Power_Kw_Selected()), {}, PowerWord(Project)));
  const std::int32_t Voltage = System.Voltage();
  SetResultLabel(44, Voltage >= 0 && Voltage < m_setSettings.Voltages.size()
                         ? FormatN(m_setSettings.Voltages[Voltage], {}, u"V"_s)
                         : u"N/A"_s);
  SetResultLabel(39, FormatN(System.Fla(), {}, u"A"_s));
  SetResultLabel(37, FormatN(System.Mtr_Eff(), {}, Percent));
  SetResultLabel(38, FormatN(System.Motor_EfficiencyLostPerRewind(), {}, Percent));
  SetResultLabel(40, FormatN(System.Motor_NumberOfTimesRewound()));
  SetResultLabel(43, FormatN(System.Motor_Rpm()));
  SetResultLabel(5, FormatN(System.Drive_MotorEfficiency(), {}, Percent));
  const double Kilowatts = System.Mtr_Kw();
  SetText(QString::fromLatin1(OldMotorClassLabel),
          QString::fromStdString(EfficiencyClassText(System.Mtr_Eff(), Kilowatts)));
  SetText(QString::fromLatin1(NewMotorClassLabel),
          QString::fromStdString(EfficiencyClassText(System.Drive_MotorEfficiency(), Kilowatts)));
  SetResultLabel(45, FormatN(System.Systems()));
  const QString Catalog = FromModel(System.Catalog_Number());
  SetResultLabel(2, Catalog.isEmpty() ? u"N/A"_s : Catalog);
  SetResultLabel(
      96, UtilityRebateText(Currency, Project.Utility_Rebate(), Project.Utility_IncentiveRebateInterval()));
  SetResultLabel(97, MotorPowerRebateText(Currency, System.Utility_MotorPowerRebate(),
                                          System.Utility_MotorPowerRebatePer(), PowerWord(Project),
                                          System.Utility_MotorPowerRebateInterval()));
}

void TResultPresenter::WriteDutyCycle(const TSystemAnalysis& System) {
  for (int Point = FlowPercentLow; Point <= FlowPercentHigh; ++Point) {
    SetText(DutyCycleLabelName(dcrUtilRateType, Point),
            System.Flow_IsPeak(Point) ? u"Off-Peak/Alternate"_s : u"Normal"_s);
    SetText(DutyCycleLabelName(dcrFlowPercent, Point), FormatNumber(System.Flow_Percent(Point), 0));
    SetText(DutyCycleLabelName(dcrFlowPercentLabel, Point), FromModel(System.Flow_PercentLabel(Point)));
    SetText(DutyCycleLabelName(dcrFlowTime, Point), FormatNumber(System.Flow_Time(Point), 0));
  }
  const bool PerYear = System.HoursSelect() == 1;
  SetResultLabel(49, PerYear ? u"Hours per Year:"_s : u"Hours per Day:"_s);
  SetResultLabel(50, FormatN(PerYear ? System.Hours_PerYear() : System.Hours_PerDay(), {}, u"Hours"_s));
  SetResultLabel(48, FormatN(System.Days_PerWeek(), {}, u"Days"_s));
  SetResultLabel(51, FormatN(System.Weeks_PerYear(), {}, u"Weeks"_s));
  SetResultLabel(46, FormatHours(System.OperatingTimePerYear()));
  SetResultLabel(47, FormatHours(System.OperatingTimePerYearTotal()));
}

void TResultPresenter::WriteUnitGroup(TUnitFormat Format, const TUnitChoice& Unit,
                                      std::initializer_list<std::pair<int, double>> Values) {
  for (const auto& [Slot, Value] : Values) SetResultLabel(Slot, Format(Value, Unit));
}

void TResultPresenter::WriteEnergy(const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  const bool Auto = m_setSettings.AutoPowerUnit;
  const double SystemPresent = System.FlowControl_OperatingPowerPerYear(AlternativePresentSystem);
  WriteUnitGroup(FormatEnergy, EnergyUnit(SystemPresent, Auto),
                 {{14, SystemPresent},
                  {16, System.FlowControl_OperatingPowerPerYearTotal(AlternativePresentSystem)},
                  {15, System.FlowControl_OperatingPowerPerYear(AlternativeNewMotor)},
                  {18, System.FlowControl_OperatingPowerPerYearTotal(AlternativeNewMotor)},
                  {30, System.FlowControl_SavedOperatingPowerPerYear(AlternativePresentSystem)},
                  {31, System.FlowControl_SavedOperatingPowerPerYearTotal(AlternativePresentSystem)}});
  const double ProjectPresent = Project.FlowControl_OperatingPowerPerYearTotal(AlternativePresentSystem);
  WriteUnitGroup(FormatEnergy, EnergyUnit(ProjectPresent, Auto),
                 {{17, ProjectPresent},
                  {19, Project.FlowControl_OperatingPowerPerYearTotal(AlternativeNewMotor)},
                  {32, Project.FlowControl_SavedOperatingPowerPerYearTotal(AlternativePresentSystem)}});
}

void TResultPresenter::WriteWeight(const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  const double Threshold = m_setSettings.TonThreshold();
  const QString& Weight = m_setSettings.WeightWord();
  const QString& Ton = m_setSettings.TonWord;
  const double SystemPresent = System.FlowControl_Co2WeightPerYear(AlternativePresentSystem);
  WriteUnitGroup(FormatWeight, WeightUnit(SystemPresent, Threshold, Weight, Ton),
                 {{8, SystemPresent},
                  {10, System.FlowControl_Co2WeightPerYearTotal(AlternativePresentSystem)},
                  {9, System.FlowControl_Co2WeightPerYear(AlternativeNewMotor)},
                  {12, System.FlowControl_Co2WeightPerYearTotal(AlternativeNewMotor)},
                  {22, System.FlowControl_SavedCo2WeightPerYear(AlternativePresentSystem)},
                  {23, System.FlowControl_SavedCo2WeightPerYearTotal(AlternativePresentSystem)}});
  const double ProjectPresent = Project.FlowControl_Co2WeightPerYearTotal(AlternativePresentSystem);
  WriteUnitGroup(FormatWeight, WeightUnit(ProjectPresent, Threshold, Weight, Ton),
                 {{11, ProjectPresent},
                  {13, Project.FlowControl_Co2WeightPerYearTotal(AlternativeNewMotor)},
                  {24, Project.FlowControl_SavedCo2WeightPerYearTotal(AlternativePresentSystem)}});
}

void TResultPresenter::WriteMoney(const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  const QString& Currency = m_setSettings.CurrencySymbol;
  const auto Money = [&](int Slot, double Value) { SetResultLabel(Slot, FormatMoney(Value, Currency)); };
  const auto Money2 = [&](int Slot, double Value) { SetResultLabel(Slot, FormatMoney2(Value, Currency)); };
  // A payback row of the system: years 1..5 into the five year slots, then the total.
  using TColumnRead = double (TSystemAnalysis::*)(std::int32_t, TPaybackYearRange) const;
  const auto YearRow = [&](TColumnRead Read, std::array<int, 5> YearSlots, int TotalSlot) {
    for (int Year = 0; Year < 5; ++Year)
      Money(YearSlots[static_cast<std::size_t>(Year)],
            (System.*Read)(AlternativePresentSystem, Year1 + Year));
    Money(TotalSlot, (System.*Read)(AlternativePresentSystem, FiveYearTotal));
  };

  Money(4, System.Installation_Cost());
  Money(6, System.Drive_Sell_Price());
  Money(42, System.Motor_Price());
  Money2(93, System.Alternate_Rate());
  Money2(94, System.Demand_Charge());
  Money2(95, System.Demand_Rebate());
  Money2(98, System.Utility_Rate());

  Money(28, System.FlowControl_SavedOperatingCostPerYear(AlternativePresentSystem));
  Money(29, System.FlowControl_SavedOperatingCostPerYearTotal(AlternativePresentSystem));
  Money(25, System.FlowControl_SavedCostPerYear(AlternativePresentSystem));
  Money(26, System.FlowControl_SavedCostPerYearTotal(AlternativePresentSystem));
  Money(33, System.FlowControl_SavedUtilityDemandChargePerYear(AlternativePresentSystem));
  Money(34, System.FlowControl_SavedUtilityDemandChargePerYearTotal(AlternativePresentSystem));

  YearRow(&TSystemAnalysis::PaybackPerYear_PaybackTotal, {64, 65, 66, 67, 68}, 63);
  YearRow(&TSystemAnalysis::PaybackPerYear_SavedOperatingCostTotal, {70, 72, 73, 74, 75}, 69);
  YearRow(&TSystemAnalysis::PaybackPerYear_SavedUtilityDemandChargeTotal, {78, 80, 81, 82, 83}, 76);
  YearRow(&TSystemAnalysis::PaybackPerYear_UtilityRebateTotal, {86, 87, 88, 89, 90}, 84);

  Money(62, System.PaybackPerYear_InstallationCostTotal(AlternativePresentSystem, Year1));
  Money(60, System.PaybackPerYear_InstallationCostTotal(AlternativePresentSystem, FiveYearTotal));
  Money(55, System.PaybackPerYear_EquipmentCostTotal(AlternativePresentSystem, Year1));
  Money(53, System.PaybackPerYear_EquipmentCostTotal(AlternativePresentSystem, FiveYearTotal));
  Money(56, System.PaybackPerYear_Expenses(AlternativePresentSystem, Year1));
  Money(57, System.PaybackPerYear_ExpensesTotal(AlternativePresentSystem, FiveYearTotal));
  Money(58, System.PaybackPerYear_ExpensesTotal(AlternativePresentSystem, Year1));

  Money(54, Project.PaybackPerYear_EquipmentCostTotal(AlternativePresentSystem, FiveYearTotal));
  Money(61, Project.PaybackPerYear_InstallationCostTotal(AlternativePresentSystem, FiveYearTotal));
  Money(59, Project.PaybackPerYear_ExpensesTotal(AlternativePresentSystem, FiveYearTotal));
  Money(85, Project.PaybackPerYear_UtilityRebateTotal(AlternativePresentSystem, FiveYearTotal));
  Money(71, Project.PaybackPerYear_SavedOperatingCostTotal(AlternativePresentSystem, Year1));
  Money(77, Project.PaybackPerYear_SavedUtilityDemandChargeTotal(AlternativePresentSystem, FiveYearTotal));
  Money(79, Project.PaybackPerYear_SavedUtilityDemandChargeTotal(AlternativePresentSystem, Year1));
  Money(27, Project.FlowControl_SavedCostPerYearTotal(AlternativePresentSystem));
}
