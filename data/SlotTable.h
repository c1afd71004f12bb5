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
int Slot_Decimals_For_Step(float stepSize);

// Slot access; a slot number outside 1..97 reads as 0 or empty and writes nothing.
float Slot_Value(int slot);
std::int32_t Slot_Value_Rounded(int slot);
void Set_Slot_Value(int slot, bool show, float value);
void Show_Slot_Value(int slot, float value);
float Slot_Minimum(int slot);
float Slot_Maximum(int slot);
std::int32_t Slot_Minimum_Rounded(int slot);
std::int32_t Slot_Maximum_Rounded(int slot);
int Slot_Decimals(int slot);
QString Slot_Title(int slot);
QString Slot_Default_Text(int slot);
// The value with the slot's decimals: file format ("." and no grouping) when
// `fileFormat`, else display format (the separators in force, grouped).
QString Format_Slot_Value(int slot, bool fileFormat, double value);
// How a slot-bound field shows a value: display format with the slot's decimals, or with up
// to MoreDecimalsShown more when the value holds them.
inline constexpr int MoreDecimalsShown = 2;
QString Format_Slot_Shown(int slot, double value);
// The slot's current value as its field shows it.
QString Format_Slot_Current(int slot);
// What a field shows when it is left with `text`, read as `value`: the slot's current value,
// shown and not edited, stays as it is shown; a typed value gets the slot's decimals.
QString Format_Slot_Left(int slot, const QString& text, float value);
// The number in the bound edit (display format); `fallback` when no edit or no number.
float Read_Slot_Edit(int slot, float fallback);
QString Read_Slot_Edit_Text(int slot, const QString& fallbackText);
void Show_Slot_Default(int slot);

// Display text to number and back, as every slot-bound field uses them.
double Display_Text_To_Number(const QString& text, double fallback);
double File_Text_To_Number(const QString& text, double fallback);

// Direction of a copy between slot-bound edit fields and their slots.
enum TInitializeEditMode : std::int32_t { iemDefaultToEdit, iemEditToSlot, iemSlotToEdit };
void Initialize_Slot_Edit(int slot, TInitializeEditMode mode);

// The range rule of a bound field when a person leaves it: the number in the field
// (display format; the default text's value when it holds none) clamped to the slot's
// range and shown again. Returns true when it had to be clamped (the caller beeps).
// The slot's value is not changed.
bool Apply_Slot_Edit_Range(int slot);
