#include "ui/editor/WizardSlotEdit.h"

#include <QFocusEvent>

TWizardSlotEdit::TWizardSlotEdit(int slot, QWidget* parent) : QLineEdit(parent) {
  setObjectName(ComponentName(slot));
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QString TWizardSlotEdit::ComponentName(int slot) {
  return QStringLiteral("A1%1").arg(slot, 2, 10, QLatin1Char('0'));
}

bool TWizardSlotEdit::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && m_ToolTipSource) setToolTip(m_ToolTipSource());
  return QLineEdit::event(event);
}

void TWizardSlotEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit entered();
}

void TWizardSlotEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A pop-up menu of the field itself is no leaving.
  if (event->reason() != Qt::PopupFocusReason) emit left();
}
