#pragma once
// A single-line edit field that a parameter slot can be bound to: the slot table reads
// and writes it through TSlotEditField and finds its slot number in Tag().

#include "data/SlotEditField.h"

#include <QLineEdit>

class TSlotLineEdit final : public QLineEdit, public TSlotEditField {
  Q_OBJECT
 public:
  explicit TSlotLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  QString Text() const override { return text(); }
  void SetText(const QString& value) override { setText(value); }
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  int Tag() const override { return m_intTag; }
  void SetTag(int tag) override { m_intTag = tag; }

 private:
  int m_intTag = 0;
};
