#include "data/ProgramSettings.h"
#include "data/PowerUnitSwitch.h"

#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "model/Shared.h"
#include "model/UnitConversion.h"
#include "seam/ProgramErrors.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kProgram = u"PROGRAM"_s;
const QString kCarbon = u"CARBONFP"_s;
const QString kEff = u"EFF"_s;
const QString kUser = u"USER"_s;
const QString kCustomRep = u"CUSTOMREP"_s;

// The CO2 factor slots with their field names and stored value names.
struct TFactor {
  int Slot;
  const char16_t* FieldName;
  const char16_t* KeyName;
};
constexpr TFactor kFactors[] = {{SlotCarbonFactor, u"CfpLbs", u"CBFPCONV"},
                                {SlotCarbonFactor1, u"CfpLbs1", u"CBFPCONV1"},
                                {SlotCarbonFactor2, u"CfpLbs2", u"CBFPCONV2"},
                                {SlotCarbonFactor3, u"CfpLbs3", u"CBFPCONV3"}};

constexpr TVarg5EfficiencyType kCurveTypes[] = {vetCustom1,      vetCustom2,         vetInletVane,
                                                vetOutletDamper, vetThrottlingValve, vetVariableSpeedDrive};

int FlowPercentOfPoint(int point) {
  return 100 - 10 * (point - 1);
}

// Field names of a curve point on Program Setup.
QString CurveFieldName(TVarg5EfficiencyType type, int point) {
  const QString flow = QString::number(FlowPercentOfPoint(point));
  switch (type) {
    case vetOutletDamper:
      return u"DE"_s + flow;
    case vetInletVane:
      return u"IvE"_s + flow;
    case vetThrottlingValve:
      return u"VaE"_s + flow;
    case vetCustom1:
      return u"C1E"_s + flow;
    case vetCustom2:
      return u"C2E"_s + flow;
    default:
      return u"VfdE100"_s;  // the drive curve is one slot at every point
  }
}

double ProjectFactor(int slot) {
  const TProjectAnalysis* project = ProjectAnalysis();
  if (!project) return 0;
  switch (slot) {
    case SlotCarbonFactor:
      return project->Cfp_Lbs();
    case SlotCarbonFactor1:
      return project->Cfp_Lbs1();
    case SlotCarbonFactor2:
      return project->Cfp_Lbs2();
    default:
      return project->Cfp_Lbs3();
  }
}

void SetProjectFactor(int slot, double value) {
  TProjectAnalysis* project = ProjectAnalysis();
  if (!project) return;
  switch (slot) {
    case SlotCarbonFactor:
      project->SetCfp_Lbs(value);
      break;
    case SlotCarbonFactor1:
      project->SetCfp_Lbs1(value);
      break;
    case SlotCarbonFactor2:
      project->SetCfp_Lbs2(value);
      break;
    default:
      project->SetCfp_Lbs3(value);
      break;
  }
}

QString InvariantText(const QString& displayText) {
  return QString::fromStdString(ToInvariantNumberText(displayText.toStdString()));
}

}  // namespace

bool GetEfficiencySettings(TVarg5EfficiencyType type, TMultEfficiencySettings& settings) {
  settings = TMultEfficiencySettings();
  int first = 0;
  switch (type) {
    case vetCustom1:
      settings = {1, 2, 0, {}, 5, {}, u"C1E"_s};
      first = SlotCustom1CurveFirst;
      break;
    case vetCustom2:
      settings = {1, 2, 0, {}, 6, {}, u"C2E"_s};
      first = SlotCustom2CurveFirst;
      break;
    case vetInletVane:
      settings = {1, 0, 0, {}, 3, {}, u"IVE"_s};
      first = SlotInletVaneCurveFirst;
      break;
    case vetOutletDamper:
      settings = {1, 0, 0, {}, 4, {}, u"DE"_s};
      first = SlotOutletDamperCurveFirst;
      break;
    case vetThrottlingValve:
      settings = {2, 0, 0, {}, 3, {}, u"VAE"_s};
      first = SlotThrottlingValveCurveFirst;
      break;
    case vetVariableSpeedDrive:
      settings = {1, 2, 3, {}, 1, {}, u"VFDE"_s};
      break;
    default:
      return false;
  }
  for (int i = 0; i < SlotPointCount; ++i) {
    const int slot = first == 0 ? SlotDriveEfficiency : first + i;
    settings.SlotIndex[i] = static_cast<std::uint8_t>(slot);
    settings.DefaultEditText[i] = SlotDefaultText(slot);
  }
  return true;
}

TProgramSettings::TProgramSettings() {
  Store.SetPath(QString::fromUtf16(SetupRegistryPath));
  for (const TFactor& factor : kFactors) m_fields[QString::fromUtf16(factor.FieldName)];
  for (const TVarg5EfficiencyType type : kCurveTypes)
    for (int point = 1; point <= 10; ++point) m_fields[CurveFieldName(type, point)];
}

TProgramSettings& ProgramSettings() {
  static TProgramSettings settings;
  return settings;
}

TSettingsTextField* TProgramSettings::Field(const QString& name) {
  const auto it = m_fields.find(name);
  return it == m_fields.end() ? nullptr : &it->second;
}

TSettingsTextField* TProgramSettings::FactorField(int slot) {
  for (const TFactor& factor : kFactors)
    if (factor.Slot == slot) return Field(QString::fromUtf16(factor.FieldName));
  return nullptr;
}

TSlotEditForm::TFindResult TProgramSettings::FindSlotEdit(const QString& name, TSlotEditField*& edit) {
  edit = Field(name);
  return edit ? TFindResult::Found : TFindResult::Missing;
}

// A stored number: the stored text read with the invariant rule. Missing: the slot's
// default text. Not a number, or exactly -1: the default text, which is also written back.
double TProgramSettings::ReadStoredNumber(const QString& section, const QString& name, int slot) {
  const QString defaultText = InvariantText(SlotDefaultText(slot));
  const double defaultValue = TextToReal(defaultText.toStdString(), NumberTextInvariant, 0.0);
  if (!Store.ValueExists(section, name)) return defaultValue;
  const double value = TextToReal(Store.ReadString(section, name, defaultText).toStdString(),
                                  NumberTextInvariant, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(value) || value == -1) {
    Store.WriteString(section, name, defaultText);
    return defaultValue;
  }
  return value;
}

void TProgramSettings::StoreNumberText(const QString& section, const QString& name,
                                       const QString& fieldText) {
  Store.WriteString(section, name, InvariantText(fieldText));
}

void TProgramSettings::LoadPreferences() {
  WelcomeMessageCheck = Store.ReadBoolean(kProgram, u"L1"_s, true);
  IntroScreenCheck = Store.ReadBoolean(kProgram, u"L2"_s, true);
  PaybackCumulativeCheck = Store.ReadBoolean(kProgram, u"L3"_s, true);
  AutoPowerUnitCheck = Store.ReadBoolean(kProgram, u"L4"_s, false);
  ProjectSession().Settings.WelcomeMessage = WelcomeMessageCheck;
  ProjectSession().Settings.IntroScreenShown = IntroScreenCheck;
  if (ProjectAnalysis()) ProjectAnalysis()->SetCumulativePayback(PaybackCumulativeCheck);
  ProjectSession().Settings.AutoPowerUnit = AutoPowerUnitCheck;
}

void TProgramSettings::LoadReport() {
  PreparedByText = Store.ReadString(kUser, u"PREP"_s, {});
  CompanyInfoText = Store.ReadString(kUser, u"CPINFO"_s, {});
  ProjectSession().Settings.LogoFileName = Store.ReadString(kCustomRep, u"LOGOFN"_s, {});
  LogoFileNameText = ProjectSession().Settings.LogoFileName;
}

void TProgramSettings::LoadCo2() {
  for (const TFactor& factor : kFactors) {
    const double value = ReadStoredNumber(kCarbon, QString::fromUtf16(factor.KeyName), factor.Slot);
    SetProjectFactor(factor.Slot, value);
    SetSlotValue(factor.Slot, false, static_cast<float>(value));
    FactorField(factor.Slot)->SetText(FormatSlotValue(factor.Slot, false, value));
  }
  std::int32_t source = Store.ReadInteger(kCarbon, u"CFP"_s, 0);
  if (source < 0 || source > 3) source = 0;
  Co2SourceChoice = source;
  if (ProjectAnalysis()) ProjectAnalysis()->SetCarbon_Foot_Print_Selection(source);
  ProjectSession().Settings.CfpTitle = Store.ReadString(kCarbon, u"CFPDES"_s, {});
  CfpTitleText = ProjectSession().Settings.CfpTitle;
}

void TProgramSettings::LoadCurrency() {
  ProjectSession().Settings.CustomCurrency = Store.ReadString(kProgram, u"CC"_s, u"-"_s);
  CustomCurrencyText = ProjectSession().Settings.CustomCurrency;
  std::int32_t mode = Store.ReadInteger(kProgram, u"CS"_s, 1);
  if (mode < 0 || mode > 3) mode = 1;
  ProjectSession().Settings.CurrencyMode = mode;
  CurrencyChoice = mode;
  UpdateCurrency();
}

void TProgramSettings::PutCurveIntoForce(const TMultEfficiencySettings& curve,
                                         const std::array<double, 10>& values) {
  TProjectAnalysis* project = ProjectAnalysis();
  if (!project) return;
  for (int point = 1; point <= 10; ++point)
    project->SetEfficiency(curve.ApplicationIndex1, curve.FlowControlIndex, point, values[point - 1]);
  bool success = false;
  for (const std::int32_t other : {curve.ApplicationIndex2, curve.ApplicationIndex3})
    if (other != 0) project->CloneEfficiency(success, other, curve.ApplicationIndex1, curve.FlowControlIndex);
}

void TProgramSettings::LoadEfficiency() {
  for (const TVarg5EfficiencyType type : kCurveTypes) {
    TMultEfficiencySettings curve;
    GetEfficiencySettings(type, curve);
    std::array<double, 10> values{};
    for (int point = 1; point <= 10; ++point) {
      const int slot = curve.SlotIndex[point - 1];
      values[point - 1] =
          ReadStoredNumber(kEff, curve.RegistryKeyBase + QString::number(FlowPercentOfPoint(point)), slot);
      // The drive curve has one slot and one field: its 100 % value.
      if (type != vetVariableSpeedDrive || point == 1) {
        SetSlotValue(slot, false, static_cast<float>(values[point - 1]));
        Field(CurveFieldName(type, point))->SetText(FormatSlotValue(slot, false, values[point - 1]));
      }
    }
    PutCurveIntoForce(curve, values);
  }
  ProjectSession().Settings.Custom1Selected = Custom1Check = Store.ReadBoolean(kEff, u"CUSTOM1"_s, false);
  ProjectSession().Settings.Custom2Selected = Custom2Check = Store.ReadBoolean(kEff, u"CUSTOM2"_s, false);
  ProjectSession().Settings.DamperSelected = DamperCheck = Store.ReadBoolean(kEff, u"DAMPER"_s, true);
  ProjectSession().Settings.InletVaneSelected = InletVaneCheck =
      Store.ReadBoolean(kEff, u"INLETVANE"_s, true);
  ProjectSession().Settings.ValveSelected = ValveCheck = Store.ReadBoolean(kEff, u"VALVE"_s, true);
  ProjectSession().Settings.Custom1Title = Custom1TitleText =
      Store.ReadString(kEff, u"CUSTOM1TITLE"_s, u"Custom 1"_s);
  ProjectSession().Settings.Custom2Title = Custom2TitleText =
      Store.ReadString(kEff, u"CUSTOM2TITLE"_s, u"Custom 2"_s);
}

void TProgramSettings::LoadPower() {
  PowerKwChecked = Store.ReadBoolean(kProgram, u"PS"_s, false);
  if (ProjectAnalysis()) ProjectAnalysis()->SetPower_Kw_Selected(PowerKwChecked);
}

void TProgramSettings::LoadUnits() {
  MetricChecked = Store.ReadBoolean(kProgram, u"DS"_s, false);
  ProjectSession().Settings.MetricUnits = MetricChecked;
  // Setting the units from the store converts nothing: the stored factors are in the
  // unit that was displayed when they were saved.
  m_factorsMetric = MetricChecked;
  UpdateUnits();
}

void TProgramSettings::Load_Opt() {
  Store.Open();
  Store.BeginUpdate();
  LoadPreferences();
  LoadReport();
  if (!ProjectSession().ProjectSettingsInForce) {
    LoadCo2();
    LoadCurrency();
    LoadEfficiency();
    LoadPower();
    LoadUnits();
  }
  Store.EndUpdate();
  Store.Close();
}

void TProgramSettings::Load_Opt2() {
  ProjectSession().ProjectSettingsInForce = false;
  Load_Opt();
}

bool TProgramSettings::Save_Opt() {
  TProjectAnalysis* project = ProjectAnalysis();
  const bool storeProject = !ProjectSession().ProjectSettingsInForce;
  Store.BeginUpdate();

  // 1. What a change of a project setting is measured against.
  const std::int32_t oldSource = project ? project->Carbon_Foot_Print_Selection() : 0;
  std::array<double, 4> oldFactors{};
  for (int i = 0; i < 4; ++i) oldFactors[i] = ProjectFactor(38 + i);
  const QString oldSymbol = ProjectSession().Settings.CurrencySymbol;
  const QString oldCfpTitle = ProjectSession().Settings.CfpTitle;
  const QString oldCustomCurrency = ProjectSession().Settings.CustomCurrency;
  const bool oldMetric = ProjectSession().Settings.MetricUnits;
  const bool oldPowerKw = project && project->Power_Kw_Selected();

  // 2. CO2.
  for (const TFactor& factor : kFactors) {
    const QString text = FactorField(factor.Slot)->Text();
    const double value = DisplayTextToNumber(text, ProjectFactor(factor.Slot));
    SetProjectFactor(factor.Slot, value);
    SetSlotValue(factor.Slot, false, static_cast<float>(value));
    if (storeProject) StoreNumberText(kCarbon, QString::fromUtf16(factor.KeyName), text);
  }
  const std::int32_t source = Co2SourceChoice < 0 || Co2SourceChoice > 3 ? 0 : Co2SourceChoice;
  if (project) project->SetCarbon_Foot_Print_Selection(source);
  if (storeProject) Store.WriteInteger(kCarbon, u"CFP"_s, source);
  ProjectSession().Settings.CfpTitle = CfpTitleText;
  if (storeProject) Store.WriteString(kCarbon, u"CFPDES"_s, ProjectSession().Settings.CfpTitle);

  // 3. Currency.
  ProjectSession().Settings.CustomCurrency = CustomCurrencyText;
  if (storeProject) Store.WriteString(kProgram, u"CC"_s, ProjectSession().Settings.CustomCurrency);
  ProjectSession().Settings.CurrencyMode = CurrencyChoice < 0 || CurrencyChoice > 3 ? 1 : CurrencyChoice;
  if (storeProject) Store.WriteInteger(kProgram, u"CS"_s, ProjectSession().Settings.CurrencyMode);
  UpdateCurrency();

  // 4. Curves, their selection and titles.
  for (const TVarg5EfficiencyType type : kCurveTypes) {
    TMultEfficiencySettings curve;
    GetEfficiencySettings(type, curve);
    std::array<double, 10> values{};
    for (int point = 1; point <= 10; ++point) {
      const QString text = Field(CurveFieldName(type, point))->Text();
      values[point - 1] = DisplayTextToNumber(text, 0);
      SetSlotValue(curve.SlotIndex[point - 1], false, static_cast<float>(values[point - 1]));
      if (storeProject)
        StoreNumberText(kEff, curve.RegistryKeyBase + QString::number(FlowPercentOfPoint(point)), text);
    }
    PutCurveIntoForce(curve, values);
  }
  ProjectSession().Settings.Custom1Selected = Custom1Check;
  ProjectSession().Settings.Custom2Selected = Custom2Check;
  ProjectSession().Settings.DamperSelected = DamperCheck;
  ProjectSession().Settings.InletVaneSelected = InletVaneCheck;
  ProjectSession().Settings.ValveSelected = ValveCheck;
  ProjectSession().Settings.Custom1Title = Custom1TitleText;
  ProjectSession().Settings.Custom2Title = Custom2TitleText;
  if (storeProject) {
    Store.WriteBoolean(kEff, u"CUSTOM1"_s, ProjectSession().Settings.Custom1Selected);
    Store.WriteBoolean(kEff, u"CUSTOM2"_s, ProjectSession().Settings.Custom2Selected);
    Store.WriteBoolean(kEff, u"DAMPER"_s, ProjectSession().Settings.DamperSelected);
    Store.WriteBoolean(kEff, u"INLETVANE"_s, ProjectSession().Settings.InletVaneSelected);
    Store.WriteBoolean(kEff, u"VALVE"_s, ProjectSession().Settings.ValveSelected);
    Store.WriteString(kEff, u"CUSTOM1TITLE"_s, ProjectSession().Settings.Custom1Title);
    Store.WriteString(kEff, u"CUSTOM2TITLE"_s, ProjectSession().Settings.Custom2Title);
  }

  // 5. Preferences, stored also while a project's settings are in force.
  ProjectSession().Settings.WelcomeMessage = WelcomeMessageCheck;
  ProjectSession().Settings.IntroScreenShown = IntroScreenCheck;
  if (project) project->SetCumulativePayback(PaybackCumulativeCheck);
  ProjectSession().Settings.AutoPowerUnit = AutoPowerUnitCheck;
  Store.WriteBoolean(kProgram, u"L1"_s, ProjectSession().Settings.WelcomeMessage);
  Store.WriteBoolean(kProgram, u"L2"_s, ProjectSession().Settings.IntroScreenShown);
  Store.WriteBoolean(kProgram, u"L3"_s, PaybackCumulativeCheck);
  Store.WriteBoolean(kProgram, u"L4"_s, ProjectSession().Settings.AutoPowerUnit);

  // 6. Power unit, with the rebates paid per power unit converted.
  if (project) SwitchProjectPowerUnit(*project, ProjectSession().Customer, PowerKwChecked);
  if (storeProject) Store.WriteBoolean(kProgram, u"PS"_s, PowerKwChecked);
  UpdatePower();

  // 7. Report texts, stored also while a project's settings are in force.
  Store.WriteString(kUser, u"PREP"_s, PreparedByText);
  Store.WriteString(kUser, u"CPINFO"_s, CompanyInfoText);
  Store.WriteString(kCustomRep, u"LOGOFN"_s, LogoFileNameText);
  ProjectSession().Settings.LogoFileName = LogoFileNameText;

  // 8. Units.
  ProjectSession().Settings.MetricUnits = MetricChecked;
  if (storeProject) Store.WriteBoolean(kProgram, u"DS"_s, ProjectSession().Settings.MetricUnits);
  UpdateUnits();

  // 9.
  bool changed = oldSource != source || oldSymbol != ProjectSession().Settings.CurrencySymbol ||
                 oldCfpTitle != ProjectSession().Settings.CfpTitle ||
                 oldCustomCurrency != ProjectSession().Settings.CustomCurrency ||
                 oldMetric != ProjectSession().Settings.MetricUnits ||
                 oldPowerKw != (project && project->Power_Kw_Selected());
  for (int i = 0; i < 4; ++i) changed = changed || oldFactors[i] != ProjectFactor(38 + i);
  if (changed) ProjectSession().SetModified(true);
  Store.EndUpdate();
  return true;
}

void TProgramSettings::UpdateCurrency() {
  switch (ProjectSession().Settings.CurrencyMode) {
    case 0:
      ProjectSession().Settings.CurrencySymbol = u"€"_s;
      ProjectSession().Settings.CurrencyMinorUnit = u"Cents"_s;
      break;
    case 2:
      ProjectSession().Settings.CurrencySymbol = u"£"_s;
      ProjectSession().Settings.CurrencyMinorUnit = u"Pence"_s;
      break;
    case 3:
      ProjectSession().Settings.CurrencySymbol = ProjectSession().Settings.CustomCurrency;
      ProjectSession().Settings.CurrencyMinorUnit = ProjectSession().Settings.CustomCurrency + u"/100"_s;
      break;
    default:
      ProjectSession().Settings.CurrencySymbol = u"$"_s;
      ProjectSession().Settings.CurrencyMinorUnit = u"Cents"_s;
      break;
  }
  if (OnCurrencyChanged) OnCurrencyChanged();
}

void TProgramSettings::UpdatePower() {
  if (OnPowerChanged) OnPowerChanged();
}

void TProgramSettings::UpdateUnits() {
  if (OnUnitsChanged) OnUnitsChanged();
}

QString TProgramSettings::GetEfficiencyName(TVarg5EfficiencyType type, int applicationType) const {
  if (applicationType < 1 || applicationType > 3) return {};
  switch (type) {
    case vetInletVane:
      return u"Inlet Vane"_s;
    case vetOutletDamper:
      return u"Outlet Damper"_s;
    case vetThrottlingValve:
      return u"Throttling Valve"_s;
    case vetNone:
      return u"Old Motor"_s;
    case vetVariableSpeedDrive:
      return u"New Motor"_s;
    case vetCustom1:
      return Custom1TitleText.isEmpty() ? u"Custom 1"_s : Custom1TitleText;
    case vetCustom2:
      return Custom2TitleText.isEmpty() ? u"Custom 2"_s : Custom2TitleText;
  }
  return {};
}

void TProgramSettings::ChooseMetricUnits(bool metric) {
  MetricChecked = metric;
  if (metric == m_factorsMetric) return;
  m_factorsMetric = metric;
  for (const TFactor& factor : kFactors) {
    TSettingsTextField* field = FactorField(factor.Slot);
    const double value = DisplayTextToNumber(field->Text(), std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value)) continue;
    const double converted = metric ? PoundsToKilograms(value) : KilogramsToPounds(value);
    field->SetText(FormatSlotValue(factor.Slot, false, converted));
  }
}

void TProgramSettings::ResetFactors() {
  for (const TFactor& factor : kFactors) FactorField(factor.Slot)->SetText(SlotDefaultText(factor.Slot));
}

bool TProgramSettings::LeaveFactorField(int slot) {
  if (slot == 0) {
    // Every bound field carries its slot number; one without is a wiring fault.
    ReportProgramError(u"Mult: List Tag Number = 0"_s);
    return false;
  }
  if (!FactorField(slot)) return false;
  const bool corrected = ApplySlotEditRange(slot);
  ProjectSession().SetModified(true);
  return corrected;
}

void TProgramSettings::CopyFactorFieldsToSlots() {
  for (const TFactor& factor : kFactors) InitializeSlotEdit(factor.Slot, iemEditToSlot);
}
