#include "FieldFilters.h"

#include "ProjectGlobals.h"
#include "common/InputFilters.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

bool IsProjectFileDelimiter(QChar c) { return c == u'=' || c == u'[' || c == u']'; }

// Removes the delimiters from whatever reaches the field, typed or pasted.
class TProjectTextValidator final : public QValidator {
public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
      if (!IsProjectFileDelimiter(input.at(i))) continue;
      input.remove(i, 1);
      if (i < pos) --pos;
    }
    return Acceptable;
  }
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
    return c.isDigit() || c == u'-' || c == ListDecimalSeparator || c == ListThousandSeparator;
  });
  InstallTypingLimit(edit, maxLength);
}

void InstallDigitsFilter(QLineEdit* edit, int maxLength) {
  InstallKeyFilter(edit, [](QChar c) { return c >= u'0' && c <= u'9'; });
  InstallTypingLimit(edit, maxLength);
}

void InstallLengthFilter(QLineEdit* edit, int maxLength) { InstallTypingLimit(edit, maxLength); }

void InstallComboLock(QComboBox* combo) { combo->installEventFilter(new TComboLock(combo)); }
