#include "ui/editor/FieldFilters.h"

#include "data/ProjectSession.h"
#include "ui/common/InputFilters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

bool IsProjectFileDelimiter(QChar c) {
  return c == u'=' || c == u'[' || c == u']';
}

// Removes the delimiters from what a person puts into the field, typed, pasted or
// dropped. A text the program sets (one read from a project file) is kept as it is: the
// writer keeps such texts readable.
class TProjectTextValidator final : public QValidator {
 public:
  explicit TProjectTextValidator(QLineEdit* edit) : QValidator(edit), m_edit(edit) {}
  State validate(QString& input, int& pos) const override {
    // setText() leaves the field unmodified; an edit of a person marks it modified.
    if (m_edit->isModified()) RemoveInsertedDelimiters(input, pos);
    m_accepted = input;
    return Acceptable;
  }

 private:
  // Only the part that differs from the text accepted last is new; delimiters of the text
  // around it came from a file and stay.
  void RemoveInsertedDelimiters(QString& input, int& pos) const {
    qsizetype prefix = 0;
    const qsizetype common = std::min(input.size(), m_accepted.size());
    while (prefix < common && input[prefix] == m_accepted[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix &&
           input[input.size() - 1 - suffix] == m_accepted[m_accepted.size() - 1 - suffix])
      ++suffix;
    for (qsizetype i = input.size() - suffix - 1; i >= prefix; --i) {
      if (!IsProjectFileDelimiter(input.at(i))) continue;
      input.remove(i, 1);
      if (i < pos) --pos;
    }
  }

  QLineEdit* m_edit;
  mutable QString m_accepted;
};

class TComboLock final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace)
      return true;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void InstallProjectTextFilter(QLineEdit* edit, int maxLength) {
  edit->setValidator(new TProjectTextValidator(edit));
  InstallKeyFilter(edit, [](QChar c) { return !IsProjectFileDelimiter(c); });
  InstallTypingLimit(edit, maxLength);
}

void InstallNumericFilter(QLineEdit* edit, int maxLength) {
  InstallKeyFilter(edit, [](QChar c) {
    return c.isDigit() || c == u'-' || c == ProjectSession().Program.ListDecimalSeparator ||
           c == ProjectSession().Program.ListThousandSeparator;
  });
  InstallTypingLimit(edit, maxLength);
}

void InstallDigitsFilter(QLineEdit* edit, int maxLength) {
  InstallKeyFilter(edit, [](QChar c) { return c >= u'0' && c <= u'9'; });
  InstallTypingLimit(edit, maxLength);
}

void InstallLengthFilter(QLineEdit* edit, int maxLength) {
  InstallTypingLimit(edit, maxLength);
}

void InstallComboLock(QComboBox* combo) {
  combo->installEventFilter(new TComboLock(combo));
}
