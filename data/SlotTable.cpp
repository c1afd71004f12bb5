/*
 * Holds the slot records and their edit fields in two global arrays indexed by slot number,
 * together with the default table the binding code copies from. SlotDefaults builds that table on
 * first use from the compiled values plus this edition's start-up overrides. Every accessor checks
 * the slot index and yields 0, an empty string or no action outside it. A slot's StepSize sets its
 * shown decimals. The edit helpers move values between SlotTable and the fields in the locale
 * format, and use the invariant format for files.
 */
#include "data/SlotTable.h"

#include "model/Shared.h"

#include <cmath>
#include <string>

using namespace Qt::StringLiterals;

// Indexed directly by slot number; SlotEdit starts all null and points at fields owned by their
// forms.
std::array<TSlotRecord, SlotTableSize> SlotTable;
std::array<TSlotEditField*, SlotTableSize> SlotEdit{};

namespace {

// A start-up override; one that stores the value already present says so on the
// diagnostic channel and stores anyway.
template <typename T>
void Override(T& field, const T& value, const char* what) {
  if (field == value) {
    // Appended rather than joined with +: GCC 12 sees a false out-of-bounds copy in the
    // joined form when the standard headers come precompiled.
    std::string text = "*** prm ";
    text.append(what).append(" was already set.");
    DebugOutput(text);
  }
  field = value;
}

void Fill(std::array<TSlotDefault, SlotTableSize>& t, int slot, float def, float min, float max, float step,
          const QString& title = {}) {
  // The fields are, in order, default, minimum, maximum, step size and title.
  t[slot] = {def, min, max, step, title};
}

// The ten slots of a flow list: the first point 100, the others 0.
void FillFlowList(std::array<TSlotDefault, SlotTableSize>& t, int first) {
  for (int i = 0; i < SlotPointCount; ++i) Fill(t, first + i, i == 0 ? 100 : 0, 0, 100, 1);
}

void FillCurve(std::array<TSlotDefault, SlotTableSize>& t, int first,
               const std::array<float, SlotPointCount>& values) {
  // Only the first slot of a block carries limits; the others take them at binding time.
  for (int i = 0; i < SlotPointCount; ++i) t[first + i] = {values[i], 0, 0, 0, {}};
  // StepSize 10000 gives four decimals in SlotDecimalsForStep, and the limits 0 to 1 cover every
  // curve value.
  t[first].RangeMinimum = 0;
  t[first].RangeMaximum = 1;
  t[first].StepSize = 10000;
}

std::array<TSlotDefault, SlotTableSize> CompiledSlotDefaults() {
  // Value-initialized, so any slot not filled below has zero limits and an empty title.
  std::array<TSlotDefault, SlotTableSize> t{};
  Fill(t, SlotHoursPerDay, 24, 1, 24, 1);
  Fill(t, SlotDaysPerWeek, 7, 1, 7, 1);
  Fill(t, SlotWeeksPerYear, 52, 1, 52, 1);
  // StepSize acts as a divisor for the decimals: 1000 gives three.
  Fill(t, SlotUtilityRate, 0.1f, 0, 10, 1000, u"Cost per kWh"_s);
  Fill(t, SlotAlternateRate, 0.1f, 0, 10, 1000);
  Fill(t, SlotDemandCharge, 0, 0, 100, 100);
  Fill(t, SlotUtilityRebate, 0, 0, 99999, 10, u"Utility Rebate"_s);
  // Step 10 gives one decimal, so motor power is shown in tenths between 0.2 and 5000.
  Fill(t, SlotMotorPower, 50, 0.2f, 5000, 10);
  Fill(t, SlotMotorFla, 4, 0, 2000, 10);
  Fill(t, SlotMotorEfficiency, 90, 50, 100, 10);
  Fill(t, SlotDriveEfficiency, 97, 50, 100, 10);
  Fill(t, SlotDrivePrice, 0, 0, 1000000, 1, u"Drive Price"_s);
  Fill(t, SlotDemandRebate, 0, 0, 100, 100, u"Utility Rebate"_s);
  Fill(t, SlotInstallationCost, 0, 0, 1000000, 1);
  Fill(t, SlotNumberOfSystems, 1, 1, 100, 1);
  FillFlowList(t, SlotFlowTimeFirst);
  FillFlowList(t, SlotFlowPercentFirst);
  Fill(t, SlotMinimumHead, 10, 0, 1000, 10);
  Fill(t, SlotHoursPerYear, 8760, 0, 8760, 1);
  Fill(t, SlotCarbonFactor, 1, 0, 2, 1000);
  Fill(t, SlotCarbonFactor1, 0.705f, 0, 2, 1000);
  Fill(t, SlotCarbonFactor2, 0.419f, 0, 2, 1000);
  Fill(t, SlotCarbonFactor3, 0.55f, 0, 2, 1000);
  const std::array<float, SlotPointCount> damper{1,       0.7683f, 0.5725f, 0.4098f, 0.2789f,
                                                 0.1767f, 0.1012f, 0.049f,  0.0179f, 0.0033f};
  const std::array<float, SlotPointCount> vane{1,     0.81f, 0.64f,  0.49f, 0.36f,
                                               0.25f, 0.16f, 0.091f, 0.04f, 0.01f};
  const std::array<float, SlotPointCount> flat{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  FillCurve(t, SlotOutletDamperCurveFirst, damper);
  FillCurve(t, SlotInletVaneCurveFirst, vane);
  // The throttling valve starts from the same ten values as the outlet damper.
  FillCurve(t, SlotThrottlingValveCurveFirst, damper);
  FillCurve(t, SlotCustom1CurveFirst, flat);
  FillCurve(t, SlotCustom2CurveFirst, flat);
  Fill(t, SlotMotorPowerRebate, 0, 0, 9999, 10, u"Utility Incentive"_s);
  Fill(t, SlotDriveMotorEfficiency, 0, 0, 1, 10, u"New Motor Eff."_s);
  Fill(t, SlotTimesRewound, 0, 0, 10, 1);
  Fill(t, SlotMotorPrice, 0, 0, 1000000, 1, u"Rewind Cost"_s);
  Fill(t, SlotMotorRpm, 0, 0, 3600, 1);
  Fill(t, SlotEfficiencyLostPerRewind, 0, 0, 5, 1);
  return t;
}

// The start-up overrides of this edition.
std::array<TSlotDefault, SlotTableSize> StartupSlotDefaults() {
  std::array<TSlotDefault, SlotTableSize> t = CompiledSlotDefaults();
  // Already compiled as 50, so this call reports "*** prm default was already set." and stores 50
  // again.
  Override(t[SlotMotorPower].DefaultValue, 50.0f, "default");
  Override(t[SlotMotorEfficiency].DefaultValue, 86.0f, "default");
  Override(t[SlotMotorEfficiency].Title, u"Old Motor Eff."_s, "title");
  Override(t[SlotDriveEfficiency].DefaultValue, 100.0f, "default");
  Override(t[SlotDrivePrice].DefaultValue, 5000.0f, "default");
  Override(t[SlotDrivePrice].Title, u"New Motor"_s, "title");
  Override(t[SlotDriveMotorEfficiency].DefaultValue, 95.0f, "default");
  // The compiled range 0 to 1 is widened to 50 to 100, so the default of 95 lies inside it when
  // BindSlot checks.
  Override(t[SlotDriveMotorEfficiency].RangeMinimum, 50.0f, "minimum");
  Override(t[SlotDriveMotorEfficiency].RangeMaximum, 100.0f, "maximum");
  Override(t[SlotEfficiencyLostPerRewind].DefaultValue, 1.0f, "default");
  // Step 10 gives this slot one decimal instead of none.
  Override(t[SlotEfficiencyLostPerRewind].StepSize, 10.0f, "divisor");
  return t;
}

std::int32_t RoundToInteger(float value) {
  // std::lround rounds halves away from zero: 2.5 gives 3, and -2.5 gives -3.
  return static_cast<std::int32_t>(std::lround(value));
}

}  // namespace

std::array<TSlotDefault, SlotTableSize>& SlotDefaults() {
  // Built once, on the first call, and returned by non-const reference, so changes made through it
  // last for the run and reach slots bound later.
  static std::array<TSlotDefault, SlotTableSize> defaults = StartupSlotDefaults();
  return defaults;
}

bool IsSlotIndex(int slot) {
  return slot >= SlotFirst && slot <= SlotLast;
}

int SlotDecimalsForStep(float stepSize) {
  // The thresholds are strict: step 1000 gives 3 and 10 gives 1, while a step of 1 or less gives
  // 0.
  if (stepSize > 1000) return 4;
  if (stepSize > 100) return 3;
  if (stepSize > 10) return 2;
  if (stepSize > 1) return 1;
  return 0;
}

float SlotValue(int slot) {
  return IsSlotIndex(slot) ? SlotTable[slot].Value_Index : 0;
}

std::int32_t SlotValueRounded(int slot) {
  return RoundToInteger(SlotValue(slot));
}

void SetSlotValue(int slot, bool show, float value) {
  if (!IsSlotIndex(slot)) return;
  // The value is stored even when the slot has no field; showing it is then skipped.
  SlotTable[slot].Value_Index = value;
  if (show) ShowSlotValue(slot, value);
}

void ShowSlotValue(int slot, float value) {
  if (IsSlotIndex(slot) && SlotEdit[slot]) SlotEdit[slot]->SetText(FormatSlotShown(slot, value));
}

float SlotMinimum(int slot) {
  return IsSlotIndex(slot) ? SlotTable[slot].Range_Step[0] : 0;
}
float SlotMaximum(int slot) {
  return IsSlotIndex(slot) ? SlotTable[slot].Range_Step[1] : 0;
}
std::int32_t SlotMinimumRounded(int slot) {
  return RoundToInteger(SlotMinimum(slot));
}
std::int32_t SlotMaximumRounded(int slot) {
  return RoundToInteger(SlotMaximum(slot));
}

int SlotDecimals(int slot) {
  return IsSlotIndex(slot) ? SlotDecimalsForStep(SlotTable[slot].Range_Step[2]) : 0;
}

QString SlotTitle(int slot) {
  return IsSlotIndex(slot) ? SlotTable[slot].Title : QString();
}
QString SlotDefaultText(int slot) {
  return IsSlotIndex(slot) ? SlotTable[slot].Default_Value_Text : QString();
}

QString FormatSlotValue(int slot, bool fileFormat, double value) {
  // fileFormat picks the invariant format for project files and the display locale otherwise; the
  // decimals always follow the slot's step.
  return QString::fromStdString(
      NumberToText(value, 0, SlotDecimals(slot), fileFormat ? NumberTextInvariant : NumberTextLocale));
}

QString FormatSlotShown(int slot, double value) {
  // A value with more decimals than the slot's (from an edited or imported file, 50.04 HP) is
  // shown with them, so that what is shown is what is calculated.
  const int decimals = SlotDecimals(slot);
  return QString::fromStdString(NumberToText(
      value, 0, DecimalsNeeded(value, decimals, decimals + MoreDecimalsShown), NumberTextLocale));
}

QString FormatSlotLeft(int slot, const QString& text, float value) {
  // Text equal to the current value as shown is kept as typed; anything else is replaced by value
  // at the slot's decimals.
  return text == FormatSlotCurrent(slot) ? text : FormatSlotValue(slot, false, value);
}

QString FormatSlotCurrent(int slot) {
  return FormatSlotShown(slot, SlotValue(slot));
}

double DisplayTextToNumber(const QString& text, double fallback) {
  return TextToReal(text.toStdString(), NumberTextLocale, fallback);
}

double FileTextToNumber(const QString& text, double fallback) {
  return TextToReal(text.toStdString(), NumberTextInvariant, fallback);
}

float ReadSlotEdit(int slot, float fallback) {
  if (!IsSlotIndex(slot) || !SlotEdit[slot]) return fallback;
  // Parses with the display locale; a slot without a field returns the fallback without reading
  // anything.
  return static_cast<float>(DisplayTextToNumber(SlotEdit[slot]->Text(), fallback));
}

QString ReadSlotEditText(int slot, const QString& fallbackText) {
  if (!IsSlotIndex(slot) || !SlotEdit[slot]) return fallbackText;
  return SlotEdit[slot]->Text();
}

void ShowSlotDefault(int slot) {
  if (IsSlotIndex(slot) && SlotEdit[slot]) SlotEdit[slot]->SetText(SlotTable[slot].Default_Value_Text);
}

void InitializeSlotEdit(int slot, TInitializeEditMode mode) {
  if (!IsSlotIndex(slot)) return;
  switch (mode) {
    case iemDefaultToEdit:
      ShowSlotDefault(slot);
      break;
    case iemEditToSlot:
      // A field that still shows the slot's value, rounded to the slot's decimals, leaves
      // the value whole: showing an opened project's values must not round them.
      if (SlotEdit[slot] && SlotEdit[slot]->Text() != FormatSlotCurrent(slot))
        SlotTable[slot].Value_Index = ReadSlotEdit(slot, 0);
      break;
    case iemSlotToEdit:
      if (SlotEdit[slot]) {
        SlotEdit[slot]->SetEnabled(true);
        ShowSlotValue(slot, SlotTable[slot].Value_Index);
      }
      break;
  }
}

bool ApplySlotEditRange(int slot) {
  if (!IsSlotIndex(slot) || !SlotEdit[slot]) return false;
  const float fallback = static_cast<float>(
      DisplayTextToNumber(SlotTable[slot].Default_Value_Text, SlotTable[slot].Default_Value));
  float value = ReadSlotEdit(slot, fallback);
  bool clamped = false;
  // Example: hours per day allows 1 to 24, so 30 becomes 24 and 0 becomes 1, and either returns
  // true.
  if (value > SlotMaximum(slot)) {
    value = SlotMaximum(slot);
    clamped = true;
  } else if (value < SlotMinimum(slot)) {
    value = SlotMinimum(slot);
    clamped = true;
  }
  // In-range text that still matches the current value is left alone; otherwise the value is
  // rewritten at the slot's decimals.
  SlotEdit[slot]->SetText(FormatSlotLeft(slot, SlotEdit[slot]->Text(), value));
  return clamped;
}
