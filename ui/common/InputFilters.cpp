#include "ui/common/InputFilters.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The printable text a key press would type; empty for control keys.
QString TypedText(const QKeyEvent& key) {
  const QString text = key.text();
  if (text.isEmpty() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return {};
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) return {};
  }
  return text;
}

class TKeyFilter final : public QObject {
 public:
  TKeyFilter(QObject* parent, std::function<bool(QWidget*, const QString&)> reject)
      : QObject(parent), m_reject(std::move(reject)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const QString typed = TypedText(*static_cast<QKeyEvent*>(event));
    return !typed.isEmpty() && m_reject(static_cast<QWidget*>(watched), typed);
  }

 private:
  std::function<bool(QWidget*, const QString&)> m_reject;
};

// Length of the text after typing `typed` over the selection.
qsizetype LengthAfterTyping(QWidget* edit, const QString& typed) {
  if (auto* line = qobject_cast<QLineEdit*>(edit))
    return line->text().size() - line->selectedText().size() + typed.size();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(edit))
    return plain->toPlainText().size() - plain->textCursor().selectedText().size() + typed.size();
  return 0;
}

}  // namespace

void InstallTypingLimit(QWidget* edit, int maxLength) {
  edit->installEventFilter(new TKeyFilter(edit, [maxLength](QWidget* target, const QString& typed) {
    return LengthAfterTyping(target, typed) > maxLength;
  }));
}

void InstallKeyFilter(QWidget* edit, std::function<bool(QChar)> accept) {
  edit->installEventFilter(new TKeyFilter(edit, [accept = std::move(accept)](QWidget*, const QString& typed) {
    for (const QChar c : typed) {
      if (!accept(c)) return true;
    }
    return false;
  }));
}
