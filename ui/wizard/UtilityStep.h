#pragma once
// Step 2 of the wizard, utility information: the utility's name and rate, the utility
// inputs this edition keeps without offering them with their "Restore", and the life-cycle
// inputs group. A typed edit of the name marks the project modified.

#include "ui/editor/SystemEditor.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TWizardSlotEdit;
class TLifeCycleInputsGroup;
struct TCustomerInfo;

class TUtilityStep final : public QWidget {
  Q_OBJECT
 public:
  explicit TUtilityStep(QWidget* parent = nullptr);

  QString UtilityName() const;
  bool IncentiveOneTime() const;
  bool IncentiveYearly() const;
  // 0 kW, 1 kVA.
  int DemandUnitIndex() const;
  // The controls the system editor reads and fills too.
  TProjectWideControls ProjectWideControls() const;
  // The currency beside the rate.
  void SetCurrencySymbol(const QString& symbol);
  // What leaving a slot-bound field of the step runs (the editor's range check).
  void SetRangeCheck(std::function<void(TWizardSlotEdit*)> check) { m_RangeCheck = std::move(check); }

  // The utility name, demand unit, incentive interval and life-cycle inputs of the record.
  void Load(const TCustomerInfo& info);
  void LoadLifeCycleInputs();
  // "Restore": asks first when the step shows anything but the defaults, then puts its
  // utility inputs back to their defaults (the life-cycle inputs keep theirs).
  void AskToRestoreDefaults();
  void RestoreDefaults();
  // A closed project: no utility name, a one-time incentive, demand in kW.
  void Forget();
  void ChooseOneTimeIncentive();

 private:
  void WatchSlotEdit(TWizardSlotEdit* edit);
  bool ShowsDefaults() const;

  QLineEdit* m_edtUtilityName = nullptr;
  QRadioButton* m_rdoIncentiveOneTime = nullptr;
  QRadioButton* m_rdoIncentiveYearly = nullptr;
  QComboBox* m_cboDemandUnit = nullptr;
  QLabel* m_lblUtilityRateUnit = nullptr;
  TLifeCycleInputsGroup* m_LifeCycleInputs = nullptr;
  std::function<void(TWizardSlotEdit*)> m_RangeCheck;
};
