#include "calc/NumberFieldFilter.h"

#include "calc/CalcNumberText.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

TNumberFieldFilter::TNumberFieldFilter(QLineEdit* Field, int MaxLength, std::function<void()> OnLeave)
    : QObject(Field), m_field(Field), m_intMaxLength(MaxLength), m_evtOnLeave(std::move(OnLeave)) {
  Field->installEventFilter(this);
}

bool TNumberFieldFilter::AcceptsKey(const QString& typed) const {
  // Keys without text (arrows, Delete, Home) and control characters (backspace,
  // tab, return, editing shortcuts) are the field's own business.
  if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7f) return true;
  const QChar key = typed.at(0);
  const TCalcSeparators separators = CalcSeparators();
  const bool allowed =
      (key >= u'0' && key <= u'9') || key == separators.Decimal || key == separators.Thousand;
  if (!allowed) return false;
  const qsizetype remaining = m_field->text().size() - m_field->selectedText().size();
  return remaining < m_intMaxLength;
}

bool TNumberFieldFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_field) return false;
  if (event->type() == QEvent::KeyPress) return !AcceptsKey(static_cast<QKeyEvent*>(event)->text());
  if (event->type() == QEvent::FocusOut && m_evtOnLeave) {
    // Only a move to another control counts; the window losing the focus (another
    // window or a message box in front) does not.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) m_evtOnLeave();
  }
  return false;
}
