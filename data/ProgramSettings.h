#pragma once
// The stored settings behind the Program Setup dialog: the state of its controls, how
// they are loaded from the settings store and put into force on the project and the
// project session's settings in force, and how they are stored again. The dialog only
// shows and edits this state; the factor and curve fields are the slot-bound edit fields of Program Setup
// (Bind_Slot_Edits finds them here by name: "CfpLbs", "CfpLbs1".."CfpLbs3", "VfdE100",
// "DE100".."DE10", "IvE100".., "VaE100".., "C1E100".., "C2E100"..).
//
// The settings that travel with a project (power unit, units, currency, CO2 and curves)
// are read from and written to the store only while no project's settings are in force
// (ProjectSettingsInForce false).

#include "data/SettingsStore.h"
#include "data/SlotEditField.h"
#include "data/SlotTable.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>

inline constexpr char16_t SetupRegistryPath[] = u"SOFTWARE\\CORVANE\\KTRV32M_US\\SETUP";

// The description of one efficiency curve.
struct TMultEfficiencySettings {
  std::int32_t ApplicationIndex1 = 0;  // application types filled, 0 = none
  std::int32_t ApplicationIndex2 = 0;
  std::int32_t ApplicationIndex3 = 0;
  std::array<QString, 10> DefaultEditText;  // the slots' Default_Value_Text
  std::int32_t FlowControlIndex = 0;
  std::array<std::uint8_t, 10> SlotIndex{};  // slot of each flow point 100 % .. 10 %
  QString RegistryKeyBase;                   // "DE" -> "DE100", "DE90", ...
};

// False (and an empty description) for vetNone, which has no curve.
bool GetEfficiencySettings(TVarg5EfficiencyType type, TMultEfficiencySettings& settings);

// A text field without a window: holds what the dialog's field shows.
class TSettingsTextField final : public TSlotEditField {
 public:
  QString Text() const override { return m_text; }
  void SetText(const QString& text) override { m_text = text; }
  bool Enabled() const override { return m_enabled; }
  void SetEnabled(bool enabled) override { m_enabled = enabled; }
  int Tag() const override { return m_tag; }
  void SetTag(int tag) override { m_tag = tag; }

 private:
  QString m_text;
  bool m_enabled = true;
  int m_tag = 0;
};

class TProgramSettings final : public TSlotEditForm {
 public:
  TProgramSettings();

  // Preferences page.
  bool WelcomeMessageCheck = true;     // L1 (no visible check box)
  bool IntroScreenCheck = true;        // L2 "Project introduction screen"
  bool PaybackCumulativeCheck = true;  // L3 "Display payback values per year cumulative"
  bool AutoPowerUnitCheck = false;     // L4 "Automatic power unit selection kW / MW"
  bool PowerKwChecked = false;         // "kW" (else "HP")
  bool MetricChecked = false;          // "Metric Units ..." (else English)
  std::int32_t CurrencyChoice = 1;     // 0..3, -1 when no button is checked
  QString CustomCurrencyText = QStringLiteral("-");

  // Carbon Footprint page (the four factor fields are Field(u"CfpLbs"), ...).
  std::int32_t Co2SourceChoice = 0;  // 0 coal, 1 natural gas, 2 oil, 3 user defined; -1 none
  QString CfpTitleText;

  // Curves (hidden in this edition; the fields are the curve slots' edit fields).
  bool Custom1Check = false;
  bool Custom2Check = false;
  bool DamperCheck = true;
  bool InletVaneCheck = true;
  bool ValveCheck = true;
  QString Custom1TitleText = QStringLiteral("Custom 1");
  QString Custom2TitleText = QStringLiteral("Custom 2");

  // Report Layout page.
  QString PreparedByText;   // PREP, several lines
  QString CompanyInfoText;  // CPINFO, several lines
  QString LogoFileNameText;

  // A slot-bound field by its component name; null when there is none of that name.
  TSettingsTextField* Field(const QString& name);
  TSettingsTextField* FactorField(int slot);  // slots 38..41
  TSlotEditForm::TFindResult FindSlotEdit(const QString& name, TSlotEditField*& edit) override;

  // Reload for the dialog: preferences and report texts always, the project settings
  // only while no project's settings are in force.
  void Load_Opt();
  // Reload everything: clears ProjectSettingsInForce first.
  void Load_Opt2();
  // Puts the controls into force, stores them (project settings only while no project's
  // settings are in force) and marks the project modified when a project setting changed.
  bool Save_Opt();

  // CurrencySymbol and CurrencyMinorUnit from CurrencyMode, then OnCurrencyChanged.
  void UpdateCurrency();
  void UpdatePower();
  void UpdateUnits();

  // The name shown for a flow-control method; empty for application types outside 1..3.
  QString GetEfficiencyName(TVarg5EfficiencyType type, int applicationType) const;

  // A person's choice of units: the displayed factors are converted between pounds and
  // kilograms only when the displayed unit really changes.
  void ChooseMetricUnits(bool metric);
  bool FactorsShownMetric() const { return m_factorsMetric; }
  // Units put into the radio buttons from a file or the store: nothing is converted.
  void ShowMetricUnits(bool metric) { MetricChecked = m_factorsMetric = metric; }
  // "&Reset": the four factor fields show the slot defaults; the source stays.
  void ResetFactors();
  // Leaving a factor field (`slot` is the field's tag): the range rule (0..2, three
  // decimals), the project marked modified. True when the value had to be corrected (the dialog
  // beeps). A tag of 0 is reported as the programming error "Mult: List Tag Number = 0".
  bool LeaveFactorField(int slot);
  // The dialog lost the focus: the four factor fields are copied into their slots.
  void CopyFactorFieldsToSlots();

  // Told when the derived texts change, so the windows can show them.
  std::function<void()> OnCurrencyChanged;
  std::function<void()> OnPowerChanged;
  std::function<void()> OnUnitsChanged;

  TSettingsStore Store;

 private:
  void LoadPreferences();
  void LoadReport();
  void LoadCo2();
  void LoadCurrency();
  void LoadEfficiency();
  void LoadPower();
  void LoadUnits();
  // The number rule of stored values (see the .cpp).
  double ReadStoredNumber(const QString& section, const QString& name, int slot);
  void StoreNumberText(const QString& section, const QString& name, const QString& fieldText);
  void PutCurveIntoForce(const TMultEfficiencySettings& curve, const std::array<double, 10>& values);

  std::map<QString, TSettingsTextField> m_fields;
  bool m_factorsMetric = false;
};

// The one instance of the program.
TProgramSettings& ProgramSettings();
