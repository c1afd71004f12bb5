#pragma once
// What the parameter slots need from the edit fields that show them. The windows
// implement these two interfaces; this folder never sees a widget.

#include <QString>

// One single-line edit field bound to a slot.
class TSlotEditField {
 public:
  virtual ~TSlotEditField() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The slot number, so that shared handlers find the slot of the field that fired.
  virtual int Tag() const = 0;
  virtual void SetTag(int tag) = 0;
};

// A form on which slot-bound edit fields are found by their component name.
class TSlotEditForm {
 public:
  enum class TFindResult { Missing, NotAnEdit, Found };
  virtual ~TSlotEditForm() = default;
  // Found: `edit` points to the field (owned by the form).
  virtual TFindResult FindSlotEdit(const QString& name, TSlotEditField*& edit) = 0;
};
