#include "ui/wizard/UtilityStep.h"

#include "ui/common/FormParts.h"
#include "ui/editor/FieldFilters.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/wizard/LifeCycleInputsGroup.h"

#include "data/CustomerInfo.h"
#include "data/ProjectSession.h"
#include "data/SlotTable.h"
#include "seam/DialogSeam.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int TextLength = 45;

}  // namespace

TUtilityStep::TUtilityStep(QWidget* parent) : QWidget(parent) {
  setObjectName(u"TabSheet2"_s);
  auto* columns = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 3);
  QVBoxLayout* utility = AddGroup(left, u"pnlStp2_Util"_s, u"Utility"_s);
  m_edtUtilityName = new QLineEdit(this);
  m_edtUtilityName->setObjectName(u"edtStp2_UtilName"_s);
  InstallProjectTextFilter(m_edtUtilityName, TextLength);
  AddInputRow(utility, u"pnlStp2_UtilName"_s, u"Utility:"_s, m_edtUtilityName);
  m_edtUtilityName->setFixedWidth(260);
  utility->addWidget(MakeLabel(this, u"Name of the utility."_s));
  auto* rate = new TWizardSlotEdit(SlotUtilityRate, this);
  InstallNumericFilter(rate, 6);
  TInputRow rateRow = AddInputRow(utility, u"pnlStp2_UtilRate"_s, TitleCaption(SlotTitle(SlotUtilityRate)),
                                  rate, u"$"_s, u"lblStp2_UtilRateUnit"_s);
  m_lblUtilityRateUnit = rateRow.Unit;
  utility->addWidget(MakeLabel(this, u"Rate the utility company charges for your electricity."_s));
  WatchSlotEdit(rate);
  // "Restore" sits with the two inputs it restores.
  auto* restoreLine = new QHBoxLayout;
  QPushButton* restore = MakeButton(this, u"Restore"_s, u"bibStp2_Rstr"_s,
                                    u"The utility name and rate back to their defaults"_s);
  restoreLine->addStretch(1);
  restoreLine->addWidget(restore);
  utility->addLayout(restoreLine);

  // Utility inputs this edition does not offer; they keep their values.
  QGroupBox* hiddenBox = nullptr;
  QVBoxLayout* hidden = AddGroup(left, u"pnlStp2_NotOffered"_s, QString(), &hiddenBox);
  hiddenBox->hide();
  for (int slot : {SlotAlternateRate, SlotDemandCharge, SlotDemandRebate, SlotUtilityRebate}) {
    auto* edit = new TWizardSlotEdit(slot, this);
    InstallNumericFilter(edit, 7);
    WatchSlotEdit(edit);
    AddInputRow(hidden, u"pnlStp2_Slot%1"_s.arg(slot), TitleCaption(SlotTitle(slot)), edit);
  }
  m_cboDemandUnit = new QComboBox(this);
  m_cboDemandUnit->setObjectName(u"cboStp2_DmndUnit"_s);
  m_cboDemandUnit->addItems({u"kW"_s, u"kVA"_s});
  AddInputRow(hidden, u"pnlStp2_DmndUnit"_s, QString(), m_cboDemandUnit);
  auto* incentive = new QWidget;
  incentive->setObjectName(u"pnlStp2_Inct"_s);
  auto* incentiveLine = new QHBoxLayout(incentive);
  m_rdoIncentiveOneTime = new QRadioButton(u"One-time"_s, incentive);
  m_rdoIncentiveOneTime->setObjectName(u"Incentive01"_s);
  m_rdoIncentiveYearly = new QRadioButton(u"Yearly"_s, incentive);
  m_rdoIncentiveYearly->setObjectName(u"Incentive02"_s);
  incentiveLine->addWidget(m_rdoIncentiveOneTime);
  incentiveLine->addWidget(m_rdoIncentiveYearly);
  m_rdoIncentiveOneTime->setChecked(true);
  hidden->addWidget(incentive);

  m_LifeCycleInputs = new TLifeCycleInputsGroup(this, left);
  left->addStretch(1);
  columns->addWidget(MakeExplanation(this,
                                     u"Enter the name of the utility company and the rate it charges for "
                                     u"electricity. The rate applies to every system of the project."_s),
                     2);
  connect(m_edtUtilityName, &QLineEdit::textEdited, this, [] { ProjectSession().SetModified(true); });
  connect(restore, &QPushButton::clicked, this, [this] { AskToRestoreDefaults(); });
}

void TUtilityStep::WatchSlotEdit(TWizardSlotEdit* edit) {
  connect(edit, &TWizardSlotEdit::left, this, [this, edit] {
    if (m_RangeCheck) m_RangeCheck(edit);
  });
}

QString TUtilityStep::UtilityName() const {
  return m_edtUtilityName->text();
}

bool TUtilityStep::IncentiveOneTime() const {
  return m_rdoIncentiveOneTime->isChecked();
}

bool TUtilityStep::IncentiveYearly() const {
  return m_rdoIncentiveYearly->isChecked();
}

int TUtilityStep::DemandUnitIndex() const {
  return std::max(0, m_cboDemandUnit->currentIndex());
}

TProjectWideControls TUtilityStep::ProjectWideControls() const {
  return {m_edtUtilityName, m_rdoIncentiveOneTime, m_rdoIncentiveYearly, m_cboDemandUnit};
}

void TUtilityStep::SetCurrencySymbol(const QString& symbol) {
  m_lblUtilityRateUnit->setText(symbol);
}

void TUtilityStep::Load(const TCustomerInfo& info) {
  m_edtUtilityName->setText(info.Utility_Name);
  m_LifeCycleInputs->Load();
  m_cboDemandUnit->setCurrentIndex(info.Kw_Kva == 0 ? 0 : 1);
  (info.Utility_IncentiveRebateInterval != 0 ? m_rdoIncentiveOneTime : m_rdoIncentiveYearly)
      ->setChecked(true);
}

void TUtilityStep::LoadLifeCycleInputs() {
  m_LifeCycleInputs->Load();
}

namespace {
constexpr int RestoredSlots[] = {SlotAlternateRate, SlotDemandCharge, SlotDemandRebate, SlotUtilityRebate,
                                 SlotUtilityRate};
}  // namespace

bool TUtilityStep::ShowsDefaults() const {
  bool defaults = m_edtUtilityName->text().isEmpty() && m_rdoIncentiveOneTime->isChecked() &&
                  m_cboDemandUnit->currentIndex() == 0;
  for (int slot : RestoredSlots)
    defaults = defaults && ReadSlotEditText(slot, SlotDefaultText(slot)) == SlotDefaultText(slot);
  return defaults;
}

void TUtilityStep::AskToRestoreDefaults() {
  if (!ShowsDefaults()) {
    const QString question =
        u"Restore the utility's defaults? The utility name is emptied and the rate is set to %1 %2."_s.arg(
            m_lblUtilityRateUnit->text(), SlotDefaultText(SlotUtilityRate));
    if (Dialogs().ShowChoice(question, TMsgKind::Confirmation,
                             {{mbOK, u"Restore"_s}, {mbCancel, u"Cancel"_s}}) != TMsgResult::mrOk)
      return;
  }
  RestoreDefaults();
}

void TUtilityStep::RestoreDefaults() {
  m_rdoIncentiveOneTime->setChecked(true);
  m_cboDemandUnit->setCurrentIndex(0);
  m_edtUtilityName->clear();
  for (int slot : RestoredSlots) ShowSlotDefault(slot);
}

void TUtilityStep::Forget() {
  m_edtUtilityName->setText(QString());
  m_rdoIncentiveOneTime->setChecked(true);
  m_cboDemandUnit->setCurrentIndex(0);
}

void TUtilityStep::ChooseOneTimeIncentive() {
  m_rdoIncentiveOneTime->setChecked(true);
}
