#pragma once
// The system editor: the "System Information" page of Step 3. Its numbers are slot-bound
// edit fields; it range-checks a field when the person leaves it, notices which watched
// fields really changed, and moves values between a system of the project, the slots and
// its controls.

#include "data/SlotTable.h"
#include "data/SystemInputRanges.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <map>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TLoadEfficiencyGroup;
class TEnergySystem;
class TWizardSlotEdit;

// The project-wide controls of Step 2 that the editor reads and fills too.
struct TProjectWideControls {
  QLineEdit* UtilityName = nullptr;
  QRadioButton* IncentiveOneTime = nullptr;  // "One-time"
  QRadioButton* IncentiveYearly = nullptr;   // "Yearly"
  QComboBox* DemandUnit = nullptr;           // 0 kW, 1 kVA
};

class TSystemEditor final : public QObject {
  Q_OBJECT
 public:
  // Builds the page as a child of `page`. `form` is the wizard whose slot-bound edits
  // Set_Fields moves.
  TSystemEditor(QWidget* form, QWidget* page, const TProjectWideControls& projectControls);

  QWidget* Page() const { return m_pnlPage; }

  void Set_Fields(TInitializeEditMode Mode);
  void Initialize_Edit(TSlotEditField* Sender, TInitializeEditMode Mode);
  void Initialize_Edit_ByIndex(int Slot, TInitializeEditMode Mode);
  void Transfer_Record_To_System(int RecNum);
  void Update_Record_System(int RecNo);
  void Set_Application_Type(int Application_Type_Setting);
  // Every field, list and check of the page and every slot of the wizard back to what a
  // program that never had a project shows.
  void ResetToDefaults();

  // Pending edits: what the page shows is compared with what it showed when it last
  // matched the stored system (after loading or storing it, or opening the page for a
  // new one). A number counts as the value its field stores when it is left, so "75" in a
  // field that showed "75.0" is no edit.
  void MarkStored() { m_StoredState = FieldState(); }
  bool HasPendingEdit() const { return FieldState() != m_StoredState; }
  // The power unit in force changed: the power field shows the same motor in the new
  // unit (a pending typed power is converted too).
  void ShowPowerInUnitInForce();
  // The power field's number is taken as being in the unit in force (a project read from
  // a file brought its own unit while the field showed no system of it).
  void AdoptPowerUnitInForce();

  // The range check of a numeric field when it is left; true when it corrected the value
  // (with a beep and rangeCorrected's words for the status line).
  bool CheckRange(TWizardSlotEdit* Sender);
  // The range of a slot-bound field in the power unit and rebate basis in force, and as its
  // tooltip says it.
  TInputRange SlotRange(int slot) const;
  QString RangeTip(const TWizardSlotEdit* edit) const;
  bool SearchChangedFlag() const { return m_blnSearchChangedFlag; }

  // Hours entered per day, week and year (false) or per year (true).
  bool HoursPerYearSelected() const;
  void SelectHoursPerYear(bool perYear);

  // Controls reached by the wizard (currency and power captions, new-project choices).
  QComboBox* RebateUnitList() const { return cboRebateUnit; }
  QRadioButton* RebateOneTime() const { return rdoRebateOneTime; }
  QComboBox* ApplicationTypeList() const { return cboApplicationType; }
  QComboBox* FlowControlList() const { return cboFlowControl; }
  QComboBox* VoltageList() const { return cboVoltage; }
  QCheckBox* BypassCheck() const { return chkBypass; }
  QCheckBox* AutoSearchCheck() const { return chkAutoSearch; }
  QLineEdit* NameField() const { return edtName; }
  QLabel* PowerUnitLabel() const { return lblPowerUnit; }
  QLabel* NoteLabel() const { return lblNote; }
  TLoadEfficiencyGroup* LoadEfficiencyGroup() const { return m_grpLoadEfficiency; }
  // The labels that show the currency symbol.
  const std::array<QLabel*, 3>& CurrencyLabels() const { return m_lblCurrency; }
  // Sets the two rebate unit items: currency "/" power unit, and currency "/system".
  void SetRebateUnitCaptions(const QString& currency, const QString& powerUnit);

  // The duty-cycle rows (hidden in this edition): row labels and peak boxes.
  std::array<QComboBox*, 10> m_ccbStp3_EditSyst_FlowPercLabl{};
  std::array<QCheckBox*, 10> m_chkPeakSelect{};
  std::array<QWidget*, 10> m_pnlStp3_EditSyst_FlowPercAndFlowTime{};
  std::array<QLabel*, 10> m_lblStp3_EditSyst_WetBulbTemp{};

 signals:
  // A typed value was set to the nearer limit: "Power: 9,999 is above 5,000; set to 5,000."
  void rangeCorrected(const QString& text);

 private:
  void BuildPage(const TProjectWideControls& projectControls);
  void BuildHiddenInputs(class QVBoxLayout* stack);
  TWizardSlotEdit* AddSlotEdit(int slot, int maxLength);
  void WatchField(TWizardSlotEdit* edit, bool setsFlag);
  void FieldEntered(TWizardSlotEdit* edit);
  void FieldLeft(TWizardSlotEdit* edit);
  void LeaveFocusedField();
  // The value a numeric field stores when it is left: its number within the field's range.
  float RangedValue(const TWizardSlotEdit* Sender, bool& corrected) const;
  void RebateUnitChanged();
  void ShowHoursFields();
  bool IsWizardEdit(const TSlotEditField* edit) const;
  QStringList FieldState() const;
  // The power of the system the page shows, kept in both units with the unit it is shown
  // in: while the field still shows it, storing keeps the system's own values, so a unit
  // switched back and forth never rounds the motor to the field's decimals.
  void RememberShownPower(float hp, float kw);
  void RememberShownPower(float inUnitInForce);
  bool PowerFieldShowsRemembered() const;
  void StorePower(TEnergySystem* edit);

  QWidget* m_frmForm;
  QWidget* m_pnlPage;
  TProjectWideControls m_ProjectControls;
  bool m_blnSearchChangedFlag = false;
  // Watched fields: true when a change sets the search flag, false when it clears it.
  std::map<TWizardSlotEdit*, bool> m_WatchedFields;
  std::map<TWizardSlotEdit*, QString> m_EnteredText;
  QStringList m_StoredState;
  struct TShownPower {
    float Hp = 0;
    float Kw = 0;
    bool InKw = false;
  };
  TShownPower m_ShownPower;
  TWizardSlotEdit* m_edtPower = nullptr;

  QLineEdit* edtName = nullptr;
  QLineEdit* edtCatalogNumber = nullptr;
  QCheckBox* chkAutoSearch = nullptr;
  QCheckBox* chkBypass = nullptr;
  QComboBox* cboApplicationType = nullptr;
  QComboBox* cboFlowControl = nullptr;
  QComboBox* cboVoltage = nullptr;
  QComboBox* cboRebateUnit = nullptr;
  QRadioButton* rdoRebateOneTime = nullptr;
  QRadioButton* rdoRebateYearly = nullptr;
  QRadioButton* rdoHoursPerDay = nullptr;
  QRadioButton* rdoHoursPerYear = nullptr;
  QWidget* pnlHoursPerDay = nullptr;
  QWidget* pnlDaysPerWeek = nullptr;
  QWidget* pnlWeeksPerYear = nullptr;
  QWidget* pnlHoursPerYear = nullptr;
  QLabel* lblPowerUnit = nullptr;
  QLabel* lblNote = nullptr;
  std::array<QLabel*, 3> m_lblCurrency{};
  TLoadEfficiencyGroup* m_grpLoadEfficiency = nullptr;
};
