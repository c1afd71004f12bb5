#pragma once
// The numbered parameter slots 1..97: every numeric input that a person types into an
// edit field, with its default, range, precision and title, the current value and the
// edit field that shows it. Index 0 of every table is unused.

#include "data/Slot.h"
#include "data/SlotEditField.h"

#include <QString>

#include <array>
#include <cstdint>

inline constexpr int SlotFirst = SlotHoursPerDay;
inline constexpr int SlotLast = SlotEfficiencyLostPerRewind;
inline constexpr int SlotTableSize = SlotLast + 1;

// The efficiency curves, named "Old Motor" (vetNone) and "New Motor"
// (vetVariableSpeedDrive) in this edition.
enum TVarg5EfficiencyType : std::int32_t {
  vetCustom1,
  vetCustom2,
  vetInletVane,
  vetNone,
  vetOutletDamper,
  vetThrottlingValve,
  vetVariableSpeedDrive,
};

struct TSlotDefault {
  float DefaultValue = 0;
  float RangeMinimum = 0;
  float RangeMaximum = 0;
  float StepSize = 0;  // display divisor: fixes the number of decimals
  QString Title;
};

// The compiled-in slot defaults with the start-up overrides applied.
std::array<TSlotDefault, SlotTableSize>& SlotDefaults();

struct TSlotRecord {
  float Default_Value = 0;
  QString Default_Value_Text;  // default in display format, from binding time
  QChar Menu;
  QChar Menu_Sub;
  std::uint8_t Num = 0;
  std::uint8_t SlotNum = 0;
  std::array<float, 3> Range_Step{};  // minimum, maximum, step size
  QString Title;
  float Value_Index = 0;  // the current value
};

extern std::array<TSlotRecord, SlotTableSize> SlotTable;
extern std::array<TSlotEditField*, SlotTableSize> SlotEdit;

bool IsSlotIndex(int slot);
// 4 above 1000, 3 above 100, 2 above 10, 1 above 1, else 0.
int SlotDecimalsForStep(float stepSize);

// Slot access; a slot number outside 1..97 reads as 0 or empty and writes nothing.
float SlotValue(int slot);
std::int32_t SlotValueRounded(int slot);
void SetSlotValue(int slot, bool show, float value);
void ShowSlotValue(int slot, float value);
float SlotMinimum(int slot);
float SlotMaximum(int slot);
std::int32_t SlotMinimumRounded(int slot);
std::int32_t SlotMaximumRounded(int slot);
int SlotDecimals(int slot);
QString SlotTitle(int slot);
QString SlotDefaultText(int slot);
// The value with the slot's decimals: file format ("." and no grouping) when
// `fileFormat`, else display format (the separators in force, grouped).
QString FormatSlotValue(int slot, bool fileFormat, double value);
// How a slot-bound field shows a value: display format with the slot's decimals, or with up
// to MoreDecimalsShown more when the value holds them.
inline constexpr int MoreDecimalsShown = 2;
QString FormatSlotShown(int slot, double value);
// The slot's current value as its field shows it.
QString FormatSlotCurrent(int slot);
// What a field shows when it is left with `text`, read as `value`: the slot's current value,
// shown and not edited, stays as it is shown; a typed value gets the slot's decimals.
QString FormatSlotLeft(int slot, const QString& text, float value);
// The number in the bound edit (display format); `fallback` when no edit or no number.
float ReadSlotEdit(int slot, float fallback);
QString ReadSlotEditText(int slot, const QString& fallbackText);
void ShowSlotDefault(int slot);

// Display text to number and back, as every slot-bound field uses them.
double DisplayTextToNumber(const QString& text, double fallback);
double FileTextToNumber(const QString& text, double fallback);

// Direction of a copy between slot-bound edit fields and their slots.
enum TInitializeEditMode : std::int32_t { iemDefaultToEdit, iemEditToSlot, iemSlotToEdit };
void InitializeSlotEdit(int slot, TInitializeEditMode mode);

// The range rule of a bound field when a person leaves it: the number in the field
// (display format; the default text's value when it holds none) clamped to the slot's
// range and shown again. Returns true when it had to be clamped (the caller beeps).
// The slot's value is not changed.
bool ApplySlotEditRange(int slot);
