#pragma once
// A single-line edit field bound to a parameter slot. It tells when the person enters
// and leaves it, so the editor can remember the value on entry and range-check it on
// exit.

#include "data/SlotEditField.h"

#include <QLineEdit>

#include <functional>

class TWizardSlotEdit final : public QLineEdit, public TSlotEditField {
  Q_OBJECT
 public:
  // `slot`: the number of the slot the field shows; its component name is "A1" followed
  // by the slot number with at least two digits.
  TWizardSlotEdit(int slot, QWidget* parent);

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  int Tag() const override { return m_intTag; }
  void SetTag(int tag) override { m_intTag = tag; }

  static QString ComponentName(int slot);
  // Where the tooltip comes from when it is about to be shown (a range that follows the
  // unit in force).
  void SetToolTipSource(std::function<QString()> source) { m_ToolTipSource = std::move(source); }

 signals:
  void entered();
  void left();

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int m_intTag = 0;
  std::function<QString()> m_ToolTipSource;
};
