#pragma once
// The one mapping between a system's numeric inputs, the slots that the system editor shows
// them in and the items of a project file's system block. The system editor fills the slots
// from a system and stores them back through it, the project-file writer takes each item's
// key and value from it, and the reader applies an item through it.

#include "data/Slot.h"

#include <QStringView>

#include <span>

class TEnergySystem;

// How the system editor turns a slot's value into the system's field.
enum class TSlotRounding {
  None,     // the value as it is
  Whole,    // to the nearest whole number, halves to the even neighbour
  Count,    // the same, held in 0..65535; written to the file as a whole number
  AsShown,  // to the slot's own decimals, as it was typed and shown
};

struct TSystemSlotField {
  TSlot Slot;
  const char16_t* Key;  // the item's key in a system block
  // The system's value; null for a value that a system does not hold (the project's).
  double (*Read)(const TEnergySystem& system);
  // Stores a value into the system; null for a value that is never stored from a slot.
  void (*Write)(TEnergySystem& system, float value);
  TSlotRounding Rounding;
  // Whether reading a project file applies the item; false: it is only validated.
  bool AppliedWhenRead;
};

// Every field, in the order of the items in a system block.
std::span<const TSystemSlotField> SystemSlotFields();
// The field of an item key (exact, upper case); null for a key without slot.
const TSystemSlotField* FindSystemSlotField(QStringView key);
const TSystemSlotField& SystemSlotField(TSlot slot);

// `value` rounded as `rounding` says, with the slot's decimals for AsShown.
float RoundedForSlot(int slot, float value, TSlotRounding rounding);
// The slot's current value rounded as `rounding` says.
float RoundedSlotValue(int slot, TSlotRounding rounding);
