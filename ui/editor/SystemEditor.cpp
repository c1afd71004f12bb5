#include "ui/editor/SystemEditor.h"

#include "ui/common/FieldRange.h"
#include "ui/editor/LoadEfficiencyGroup.h"
#include "ui/editor/WizardSlotEdit.h"

#include "data/PowerUnitSwitch.h"
#include "data/ProjectSession.h"
#include "data/SystemInputRanges.h"
#include "data/SystemSlotField.h"
#include "model/EnergyGlobals.h"
#include "model/EnergyHelper.h"
#include "model/ProjectAnalysis.h"
#include "seam/DialogSeam.h"
#include "seam/ProgramErrors.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

TSystemAnalysis* SystemOf(int SystemIndex) {
  TProjectAnalysis* project = ProjectAnalysis();
  return project != nullptr ? project->SystemAnalysis(SystemIndex) : nullptr;
}

// The motor power is shown and stored in the unit in force (see StorePower); every other
// system field goes between its slot and the system as the field table says.
bool IsSlotMappedField(const TSystemSlotField& field) {
  return field.Slot != SlotMotorPower;
}

std::uint16_t RoundedCount(int slot) {
  return static_cast<std::uint16_t>(RoundedSlotValue(slot, TSlotRounding::Count));
}

void SelectItemByNumber(QComboBox* combo, int number) {
  const int index = combo->findData(number);
  if (index >= 0) combo->setCurrentIndex(index);
}

int SelectedNumber(const QComboBox* combo, int none) {
  return combo->currentIndex() >= 0 ? combo->currentData().toInt() : none;
}

}  // namespace

TSystemEditor::TSystemEditor(QWidget* form, QWidget* page, const TProjectWideControls& projectControls)
    : QObject(page), m_frmForm(form), m_pnlPage(page) {
  BuildPage(projectControls);
}

bool TSystemEditor::IsWizardEdit(const TSlotEditField* edit) const {
  const auto* widget = dynamic_cast<const TWizardSlotEdit*>(edit);
  return widget != nullptr && m_frmForm->isAncestorOf(widget);
}

void TSystemEditor::Initialize_Edit(TSlotEditField* Sender, TInitializeEditMode Mode) {
  if (Sender == nullptr) return;
  if (Sender->Tag() == 0) {
    ReportProgramError(u"List Tag Number = 0"_s);
    return;
  }
  InitializeSlotEdit(Sender->Tag(), Mode);
}

void TSystemEditor::Initialize_Edit_ByIndex(int Slot, TInitializeEditMode Mode) {
  if (IsSlotIndex(Slot) && IsWizardEdit(SlotEdit[static_cast<std::size_t>(Slot)]))
    Initialize_Edit(SlotEdit[static_cast<std::size_t>(Slot)], Mode);
}

void TSystemEditor::Set_Fields(TInitializeEditMode Mode) {
  // A number is taken from its field only after the field's range check: the field that
  // still has the cursor is left first (a button or a tab that takes no focus, a shortcut).
  if (Mode == iemEditToSlot) LeaveFocusedField();
  for (int slot = SlotFirst; slot <= SlotLast; ++slot) Initialize_Edit_ByIndex(slot, Mode);
  if (Mode != iemEditToSlot) return;
  const std::string utility = m_ProjectControls.UtilityName->text().toStdString();
  for (int i = 1; i <= ProjectSession().SystemCount(); ++i) SystemOf(i)->SetUtility_Name(utility);
}

void TSystemEditor::Set_Application_Type(int Application_Type_Setting) {
  SelectItemByNumber(cboApplicationType, Application_Type_Setting);
  // The flow-control controls of the type are not offered in this edition.
}

bool TSystemEditor::HoursPerYearSelected() const {
  return rdoHoursPerYear->isChecked();
}

void TSystemEditor::SelectHoursPerYear(bool perYear) {
  (perYear ? rdoHoursPerYear : rdoHoursPerDay)->setChecked(true);
  ShowHoursFields();
}

void TSystemEditor::ShowHoursFields() {
  const bool perYear = rdoHoursPerYear->isChecked();
  pnlHoursPerDay->setVisible(!perYear);
  pnlDaysPerWeek->setVisible(!perYear);
  pnlWeeksPerYear->setVisible(!perYear);
  pnlHoursPerYear->setVisible(perYear);
}

float TSystemEditor::RangedValue(const TWizardSlotEdit* Sender, bool& corrected) const {
  const TInputRange range = SlotRange(Sender->Tag());
  const auto value = static_cast<float>(DisplayTextToNumber(Sender->text(), 0));
  corrected = value > range.Maximum || value < range.Minimum;
  if (value > range.Maximum) return range.Maximum;
  if (value < range.Minimum) return range.Minimum;
  return value;
}

bool TSystemEditor::CheckRange(TWizardSlotEdit* Sender) {
  const int slot = Sender->Tag();
  if (slot == 0) {
    ReportProgramError(u"List Tag Number = 0"_s);
    return false;
  }
  const QString typed = Sender->text();
  bool corrected = false;
  const float value = RangedValue(Sender, corrected);
  Sender->setText(FormatSlotLeft(slot, typed, value));
  if (corrected) {
    Dialogs().Beep();
    const bool above = DisplayTextToNumber(typed, 0) > SlotRange(slot).Maximum;
    emit rangeCorrected(RangeCorrectionText(Sender, typed, Sender->text(), above));
  }
  return corrected;
}

TInputRange TSystemEditor::SlotRange(int slot) const {
  return SystemSlotRange(slot, ProjectAnalysis() != nullptr && ProjectAnalysis()->Power_Kw_Selected(),
                         SelectedNumber(cboRebateUnit, 0) == 0);
}

QString TSystemEditor::RangeTip(const TWizardSlotEdit* edit) const {
  const TInputRange range = SlotRange(edit->Tag());
  return RangeTipText(edit, FormatSlotValue(edit->Tag(), false, range.Minimum),
                      FormatSlotValue(edit->Tag(), false, range.Maximum));
}

void TSystemEditor::LeaveFocusedField() {
  auto* edit = dynamic_cast<TWizardSlotEdit*>(m_frmForm->focusWidget());
  if (edit != nullptr && IsWizardEdit(edit)) emit edit->left();
}

void TSystemEditor::WatchField(TWizardSlotEdit* edit, bool setsFlag) {
  m_WatchedFields[edit] = setsFlag;
}

void TSystemEditor::FieldEntered(TWizardSlotEdit* edit) {
  m_EnteredText[edit] = edit->text();
}

void TSystemEditor::FieldLeft(TWizardSlotEdit* edit) {
  CheckRange(edit);
  const auto watched = m_WatchedFields.find(edit);
  if (watched == m_WatchedFields.end()) return;
  const auto entered = m_EnteredText.find(edit);
  const double before = entered != m_EnteredText.end() ? DisplayTextToNumber(entered->second, 0) : 0;
  if (DisplayTextToNumber(edit->text(), 0) != before) m_blnSearchChangedFlag = watched->second;
  m_EnteredText[edit] = edit->text();
}

void TSystemEditor::RebateUnitChanged() {
  auto* rebate = m_pnlPage->findChild<TWizardSlotEdit*>(TWizardSlotEdit::ComponentName(SlotMotorPowerRebate));
  if (rebate != nullptr && rebate->Tag() != 0) FieldLeft(rebate);
}

void TSystemEditor::Transfer_Record_To_System(int RecNum) {
  Set_Fields(iemEditToSlot);
  TSystemAnalysis* system = SystemOf(RecNum);
  TProjectAnalysis* project = ProjectAnalysis();
  if (system == nullptr) return;

  Set_Application_Type(system->Application_Type());
  chkAutoSearch->setChecked(system->AutoSearchDrive());
  edtCatalogNumber->setText(QString::fromStdString(system->Catalog_Number()));
  if (system->Application_Type() == 0 || system->Application_Type() == 1) {
    SelectItemByNumber(cboFlowControl, system->Flow_Control());
  } else if (system->Application_Type() == 2) {
    system->SetFlow_Control(4);
  }
  for (int point = 1; point <= 10; ++point) {
    const auto i = static_cast<std::size_t>(point - 1);
    m_ccbStp3_EditSyst_FlowPercLabl[i]->setCurrentText(
        QString::fromStdString(system->Flow_PercentLabel(point)));
    m_chkPeakSelect[i]->setChecked(system->Flow_IsPeak(point));
  }

  const bool oneTime = project->Utility_IncentiveRebateInterval() != 0;
  (oneTime ? m_ProjectControls.IncentiveOneTime : m_ProjectControls.IncentiveYearly)->setChecked(true);
  (system->Utility_MotorPowerRebateInterval() != 0 ? rdoRebateOneTime : rdoRebateYearly)->setChecked(true);
  {
    const QSignalBlocker blocker(cboRebateUnit);
    SelectItemByNumber(cboRebateUnit, system->Utility_MotorPowerRebatePer());
  }
  m_ProjectControls.DemandUnit->setCurrentIndex(system->Kw_Kva());
  edtName->setText(QString::fromStdString(system->Application_Description()));
  m_ProjectControls.UtilityName->setText(QString::fromStdString(system->Utility_Name()));
  cboVoltage->setCurrentIndex(system->Voltage());
  SelectHoursPerYear(system->HoursSelect() == 1);

  for (const TSystemSlotField& field : SystemSlotFields())
    if (IsSlotMappedField(field) && field.Read)
      SetSlotValue(field.Slot, false, static_cast<float>(field.Read(*system)));
  SetSlotValue(SlotUtilityRebate, false, project->Utility_Rebate());
  SetSlotValue(SlotMotorPower, false, system->MotorPowerIn(ProjectPowerKwSelected()));
  RememberShownPower(system->Mtr_Hp(), system->Mtr_Kw());
  for (int point = 1; point <= SlotPointCount; ++point) {
    SetSlotValue(SlotFlowPercentFirst + point - 1, false, system->Flow_Percent(point));
    SetSlotValue(SlotFlowTimeFirst + point - 1, false, system->Flow_Time(point));
  }
  m_blnSearchChangedFlag = system->AutoSearchChanged();
  m_grpLoadEfficiency->SetValue(system->LoadAndEfficiency());
}

void TSystemEditor::Update_Record_System(int RecNo) {
  Set_Fields(iemEditToSlot);
  TProjectAnalysis* project = ProjectAnalysis();
  TSystemAnalysis* system = SystemOf(RecNo);
  TEnergySystem* edit = EditSystem();
  if (project == nullptr || system == nullptr || edit == nullptr) return;
  project->SetUtility_IncentiveRebateInterval(m_ProjectControls.IncentiveOneTime->isChecked() ? 1 : 0);
  project->SetUtility_Rebate(SlotValue(SlotUtilityRebate));

  edit->SetApplication_Description(edtName->text().toStdString());
  for (const TSystemSlotField& field : SystemSlotFields())
    if (IsSlotMappedField(field) && field.Write)
      field.Write(*edit, RoundedSlotValue(field.Slot, field.Rounding));
  StorePower(edit);
  edit->SetUtility_MotorPowerRebateInterval(rdoRebateOneTime->isChecked() ? 1 : 0);
  edit->SetUtility_MotorPowerRebatePer(SelectedNumber(cboRebateUnit, 0));
  edit->SetHoursSelect(rdoHoursPerYear->isChecked() ? 1 : 0);
  edit->SetUtility_Name(m_ProjectControls.UtilityName->text().toStdString());
  edit->SetKw_Kva(std::max(0, m_ProjectControls.DemandUnit->currentIndex()));

  edit->SetApplication_Type(SelectedNumber(cboApplicationType, 0));
  edit->SetFlow_Control(SelectedNumber(cboFlowControl, 3));
  edit->SetFlow_IsAcrossTheLine(edit->Flow_Control() == 4);
  edit->SetAutoSearchDrive(chkAutoSearch->isChecked());
  edit->SetBypass_Required(chkBypass->isChecked() ? 1 : 0);
  edit->SetCatalog_Number(edtCatalogNumber->text().toStdString());
  edit->SetAutoSearchChanged(m_blnSearchChangedFlag);
  edit->SetLoadAndEfficiency(m_grpLoadEfficiency->Value());
  for (int point = 1; point <= SlotPointCount; ++point) {
    const auto i = static_cast<std::size_t>(point - 1);
    edit->SetFlow_Percent(point, RoundedCount(SlotFlowPercentFirst + point - 1));
    edit->SetFlow_Time(point, RoundedCount(SlotFlowTimeFirst + point - 1));
    edit->SetFlow_PercentLabel(point, m_ccbStp3_EditSyst_FlowPercLabl[i]->currentText().toStdString());
    edit->SetFlow_IsPeak(point, m_chkPeakSelect[i]->isChecked());
  }

  MarkStored();
  bool ok = false;
  const bool equal = system->IsEqual(ok, edit);
  if (ok && equal) return;
  system->Clone(ok, edit);
  if (ok) ProjectSession().SetModified(true);
}

QStringList TSystemEditor::FieldState() const {
  QStringList state;
  for (const QLineEdit* edit : m_pnlPage->findChildren<QLineEdit*>()) {
    const auto* number = qobject_cast<const TWizardSlotEdit*>(edit);
    bool corrected = false;
    state << (number != nullptr && number->Tag() != 0
                  ? FormatSlotValue(number->Tag(), false, RangedValue(number, corrected))
                  : edit->text());
  }
  // The texts of fixed lists follow the unit captions; only a typed text is an input.
  for (const QComboBox* list : m_pnlPage->findChildren<QComboBox*>())
    state << QString::number(list->currentIndex()) + u':' +
                 (list->isEditable() ? list->currentText() : QString());
  for (const QAbstractButton* check : m_pnlPage->findChildren<QAbstractButton*>())
    if (check->isCheckable()) state << (check->isChecked() ? u"1"_s : u"0"_s);
  return state;
}

void TSystemEditor::RememberShownPower(float hp, float kw) {
  m_ShownPower = {hp, kw, ProjectPowerKwSelected()};
}

void TSystemEditor::RememberShownPower(float inUnitInForce) {
  const bool inKw = ProjectPowerKwSelected();
  RememberShownPower(inKw ? static_cast<float>(KilowattsToHorsepower(inUnitInForce)) : inUnitInForce,
                     inKw ? inUnitInForce : static_cast<float>(HorsepowerToKilowatts(inUnitInForce)));
}

bool TSystemEditor::PowerFieldShowsRemembered() const {
  const float remembered = m_ShownPower.InKw ? m_ShownPower.Kw : m_ShownPower.Hp;
  const auto shown = static_cast<float>(DisplayTextToNumber(m_edtPower->text(), -1));
  return FormatSlotShown(SlotMotorPower, shown) == FormatSlotShown(SlotMotorPower, remembered);
}

void TSystemEditor::StorePower(TEnergySystem* edit) {
  if (m_ShownPower.InKw == ProjectPowerKwSelected() && PowerFieldShowsRemembered()) {
    // The same pair the system holds: HP first, then a kW value that differs from the
    // converted one wins, as copying a system does.
    edit->SetMtr_Hp(0);
    edit->SetMtr_Hp(m_ShownPower.Hp);
    edit->SetMtr_Kw(m_ShownPower.Kw);
    return;
  }
  edit->SetMotorPowerIn(ProjectPowerKwSelected(), SlotValue(SlotMotorPower));
  RememberShownPower(edit->Mtr_Hp(), edit->Mtr_Kw());
}

void TSystemEditor::ShowPowerInUnitInForce() {
  const bool inKw = ProjectPowerKwSelected();
  if (m_ShownPower.InKw == inKw) return;
  const bool pending = HasPendingEdit();
  if (!PowerFieldShowsRemembered()) {
    const auto typed = static_cast<float>(DisplayTextToNumber(m_edtPower->text(), SlotValue(SlotMotorPower)));
    m_ShownPower.Hp = m_ShownPower.InKw ? static_cast<float>(KilowattsToHorsepower(typed)) : typed;
    m_ShownPower.Kw = m_ShownPower.InKw ? typed : static_cast<float>(HorsepowerToKilowatts(typed));
  }
  m_ShownPower.InKw = inKw;
  SetSlotValue(SlotMotorPower, true, inKw ? m_ShownPower.Kw : m_ShownPower.Hp);
  // A rebate per power unit is the same money per motor in the other unit.
  if (SelectedNumber(cboRebateUnit, 0) == 0) {
    const int rebate = SlotMotorPowerRebate;
    const QString shown = ReadSlotEditText(rebate, FormatSlotCurrent(rebate));
    const double rate =
        shown == FormatSlotCurrent(rebate) ? SlotValue(rebate) : DisplayTextToNumber(shown, 0);
    SetSlotValue(rebate, true, static_cast<float>(PerPowerRateInUnit(rate, inKw)));
  }
  // A conversion is no edit: what was stored before is still stored.
  if (!pending) MarkStored();
}

void TSystemEditor::ResetToDefaults() {
  edtName->setText(QString());
  edtCatalogNumber->setText(QString());
  chkAutoSearch->setChecked(false);
  chkBypass->setChecked(false);
  for (QComboBox* list : {cboApplicationType, cboFlowControl, cboVoltage})
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
  {
    const QSignalBlocker blocker(cboRebateUnit);
    cboRebateUnit->setCurrentIndex(0);
  }
  rdoRebateOneTime->setChecked(true);
  SelectHoursPerYear(false);
  for (std::size_t i = 0; i < m_chkPeakSelect.size(); ++i) {
    m_chkPeakSelect[i]->setChecked(false);
    m_ccbStp3_EditSyst_FlowPercLabl[i]->setCurrentIndex(m_ccbStp3_EditSyst_FlowPercLabl[i]->count() > 0 ? 0
                                                                                                        : -1);
  }
  for (int slot = SlotFirst; slot <= SlotLast; ++slot) {
    if (IsWizardEdit(SlotEdit[static_cast<std::size_t>(slot)]))
      SetSlotValue(slot, true, SlotTable[static_cast<std::size_t>(slot)].Default_Value);
  }
  m_blnSearchChangedFlag = false;
  m_EnteredText.clear();
  RememberShownPower(SlotValue(SlotMotorPower));
  MarkStored();
}

void TSystemEditor::AdoptPowerUnitInForce() {
  if (m_ShownPower.InKw != ProjectPowerKwSelected()) RememberShownPower(SlotValue(SlotMotorPower));
}
