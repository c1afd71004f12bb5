#pragma once
// Watches one numeric input field: lets only digits and the locale's decimal and
// thousands separators be typed, up to a number of characters (text put into the
// field by the program may be longer and is never cut), and reports when the user
// moves the focus from the field to another control of the window.

#include <QObject>

#include <functional>

class QLineEdit;

class TNumberFieldFilter final : public QObject {
 public:
  // Installs itself on `Field` and becomes its child.
  TNumberFieldFilter(QLineEdit* Field, int MaxLength, std::function<void()> OnLeave);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool AcceptsKey(const QString& typed) const;

  QLineEdit* m_field;
  int m_intMaxLength;
  std::function<void()> m_evtOnLeave;
};
