#pragma once
// Step 2's group "Life-cycle economics": the four project-wide inputs of the life-cycle
// figures. Leaving a field range-checks it like the slot-bound fields (a value outside its
// limits is set to the nearer limit, with a beep and rangeCorrected's words for the status
// line) and puts it into the project; a changed value marks the project modified. Each field's
// tooltip names its range.

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QVBoxLayout;
class QWidget;

class TLifeCycleInputsGroup final : public QObject {
  Q_OBJECT
 public:
  // Adds the group to `column` of `page`.
  TLifeCycleInputsGroup(QWidget* page, QVBoxLayout* column);

  // Shows the project's values.
  void Load();
  // Called after a value of the project changed.
  void SetChanged(std::function<void()> changed) { m_changed = std::move(changed); }

 signals:
  // A typed value was set to the nearer limit: "Analysis period: 99 is above 30; set to 30."
  void rangeCorrected(const QString& text);

 private:
  struct TFieldLimits {
    double Minimum;
    double Maximum;
    int Decimals;
  };
  TFieldLimits Limits(const QLineEdit* field) const;
  static QString LimitText(double limit, const TFieldLimits& limits);
  void FieldLeft(QLineEdit* field);

  QLineEdit* m_edtPeriod = nullptr;
  QLineEdit* m_edtDiscount = nullptr;
  QLineEdit* m_edtEscalation = nullptr;
  QLineEdit* m_edtThreshold = nullptr;
  std::function<void()> m_changed;
};
