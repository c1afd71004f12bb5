// Construction of the system editor's page: the offered inputs in their groups, and the
// hidden inputs of this edition, which keep their values and are still stored.
#include "ui/editor/SystemEditor.h"

#include "ui/common/FormParts.h"
#include "ui/editor/EfficiencyClassButton.h"
#include "ui/editor/FieldFilters.h"
#include "ui/editor/LoadEfficiencyGroup.h"
#include "ui/editor/WizardSlotEdit.h"

#include "data/SystemChoices.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int NameLength = 45;

QRadioButton* MakeRadio(QWidget* parent, const QString& caption, const QString& name,
                        const QString& hint = {}) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(name);
  if (!hint.isEmpty()) radio->setToolTip(hint);
  return radio;
}

// The class helper after the unit of an efficiency row.
void AddClassButton(const TInputRow& row, QToolButton* button) {
  button->setParent(row.Panel);
  static_cast<QHBoxLayout*>(row.Panel->layout())->insertWidget(3, button);
}

}  // namespace

TWizardSlotEdit* TSystemEditor::AddSlotEdit(int slot, int maxLength) {
  auto* edit = new TWizardSlotEdit(slot, m_pnlPage);
  InstallNumericFilter(edit, maxLength);
  connect(edit, &TWizardSlotEdit::entered, this, [this, edit] { FieldEntered(edit); });
  connect(edit, &TWizardSlotEdit::left, this, [this, edit] { FieldLeft(edit); });
  return edit;
}

void TSystemEditor::BuildPage(const TProjectWideControls& projectControls) {
  m_ProjectControls = projectControls;
  auto* columns = new QHBoxLayout(m_pnlPage);
  columns->setContentsMargins(8, 8, 8, 8);
  columns->setSpacing(16);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  left->setSpacing(8);
  right->setSpacing(8);
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);

  // System Data
  QVBoxLayout* system = AddGroup(left, u"grpStp3_EditSyst_SystData"_s, u"System Data"_s);
  edtName = new QLineEdit;
  edtName->setObjectName(u"edtStp3_EditSyst_SystName"_s);
  InstallProjectTextFilter(edtName, NameLength);
  AddInputRow(system, u"pnlStp3_EditSyst_SystName"_s, u"Name:"_s, edtName);
  edtName->setFixedWidth(240);

  // Motor Data
  QVBoxLayout* motor = AddGroup(left, u"grpStp3_EditSyst_MotrData"_s, u"Motor Data"_s);
  TWizardSlotEdit* newEff = AddSlotEdit(SlotDriveMotorEfficiency, 6);
  WatchField(newEff, true);
  AddClassButton(AddInputRow(motor, u"pnlStp3_EditSyst_DrivMotrEffc"_s,
                             TitleCaption(SlotTitle(SlotDriveMotorEfficiency)), newEff, u"%"_s),
                 new TEfficiencyClassButton(SlotDriveMotorEfficiency, SlotMotorPower,
                                            u"btnStp3_EditSyst_DrivMotrEffcClas"_s));
  TWizardSlotEdit* power = AddSlotEdit(SlotMotorPower, 6);
  m_edtPower = power;
  WatchField(power, false);
  lblPowerUnit = AddInputRow(motor, u"pnlStp3_EditSyst_MotrPowr"_s, u"Power:"_s, power, u"HP"_s,
                             u"lblStp3_EditSyst_MotrPowrUnit"_s)
                     .Unit;
  TWizardSlotEdit* oldEff = AddSlotEdit(SlotMotorEfficiency, 6);
  WatchField(oldEff, true);
  AddClassButton(
      AddInputRow(motor, u"pnlStp3_EditSyst_MotrEffc"_s, TitleCaption(SlotTitle(SlotMotorEfficiency)), oldEff,
                  u"%"_s),
      new TEfficiencyClassButton(SlotMotorEfficiency, SlotMotorPower, u"btnStp3_EditSyst_MotrEffcClas"_s));
  TWizardSlotEdit* rewound = AddSlotEdit(SlotTimesRewound, 6);
  WatchField(rewound, false);
  AddInputRow(motor, u"pnlStp3_EditSyst_MotrNumbOfTimeRwnd"_s, u"Times Rewound:"_s, rewound);
  TWizardSlotEdit* lost = AddSlotEdit(SlotEfficiencyLostPerRewind, 6);
  WatchField(lost, false);
  AddInputRow(motor, u"pnlStp3_EditSyst_MotrEffcLostPerRwnd"_s, u"Eff. Lost/Rewind:"_s, lost, u"%"_s);

  m_grpLoadEfficiency = new TLoadEfficiencyGroup(left, m_pnlPage);

  // Cost Data
  QVBoxLayout* cost = AddGroup(left, u"grpStp3_EditSyst_CostData"_s, u"Cost Data"_s);
  TWizardSlotEdit* price = AddSlotEdit(SlotDrivePrice, 7);
  WatchField(price, true);
  m_lblCurrency[0] =
      AddInputRow(cost, u"pnlStp3_EditSyst_DrivPric"_s, TitleCaption(SlotTitle(SlotDrivePrice)), price,
                  u"$"_s, u"lblStp3_EditSyst_DrivPricUnit"_s)
          .Unit;
  m_lblCurrency[1] =
      AddInputRow(cost, u"pnlStp3_EditSyst_DrivInstCost"_s, u"Install Cost:"_s,
                  AddSlotEdit(SlotInstallationCost, 7), u"$"_s, u"lblStp3_EditSyst_DrivInstCostUnit"_s)
          .Unit;
  AddInputRow(cost, u"pnlStp3_EditSyst_NumbOfSyst"_s, u"# Systems:"_s, AddSlotEdit(SlotNumberOfSystems, 6));
  TWizardSlotEdit* rewindCost = AddSlotEdit(SlotMotorPrice, 6);
  WatchField(rewindCost, true);
  m_lblCurrency[2] =
      AddInputRow(cost, u"pnlStp3_EditSyst_MotrPric"_s, TitleCaption(SlotTitle(SlotMotorPrice)), rewindCost,
                  u"$"_s, u"lblStp3_EditSyst_MotrPricUnit"_s)
          .Unit;

  // Incentive
  QVBoxLayout* incentive = AddGroup(right, u"grpStp3_EditSyst_Inct"_s, u"Incentive"_s);
  TWizardSlotEdit* rebate = AddSlotEdit(SlotMotorPowerRebate, 6);
  WatchField(rebate, true);
  cboRebateUnit = new QComboBox(m_pnlPage);
  cboRebateUnit->setObjectName(u"cboStp3_EditSyst_UtilMotrPowrRebtPer"_s);
  cboRebateUnit->addItem(u"$/HP"_s, 0);
  cboRebateUnit->addItem(u"$/system"_s, 1);
  InstallComboLock(cboRebateUnit);
  TInputRow rebateRow = AddInputRow(incentive, u"pnlStp3_EditSyst_UtilMotrPowrRebt"_s,
                                    TitleCaption(SlotTitle(SlotMotorPowerRebate)), rebate);
  static_cast<QHBoxLayout*>(rebateRow.Panel->layout())->insertWidget(2, cboRebateUnit);
  connect(cboRebateUnit, &QComboBox::currentIndexChanged, this, [this] { RebateUnitChanged(); });
  auto* interval = new QWidget;
  interval->setObjectName(u"pnlStp3_EditSyst_UtilMotrPowrRebtIntv"_s);
  auto* intervalLine = new QHBoxLayout(interval);
  intervalLine->setContentsMargins(RowCaptionWidth + 6, 0, 0, 0);
  rdoRebateOneTime = MakeRadio(interval, u"One-time"_s, u"rdoStp3_EditSyst_RebtOneTime"_s);
  rdoRebateYearly = MakeRadio(interval, u"Yearly"_s, u"rdoStp3_EditSyst_RebtYerl"_s);
  intervalLine->addWidget(rdoRebateOneTime);
  intervalLine->addWidget(rdoRebateYearly);
  intervalLine->addStretch(1);
  rdoRebateOneTime->setChecked(true);
  incentive->addWidget(interval);

  // Hours of Operation
  QVBoxLayout* hours = AddGroup(right, u"grpStp3_EditSyst_HorsOfOper"_s, u"Hours of Operation"_s);
  auto* choice = new QWidget;
  choice->setObjectName(u"pnlStp3_EditSyst_HorsSelc"_s);
  // One choice under the other: their captions would widen the column beside each other.
  auto* choiceLine = new QVBoxLayout(choice);
  choiceLine->setContentsMargins(0, 0, 0, 0);
  rdoHoursPerDay = MakeRadio(choice, u"Hours, days, weeks"_s, u"rdoStp3_EditSyst_HorsSelc1"_s,
                             u"Enter operation time in hours, days and weeks"_s);
  rdoHoursPerYear = MakeRadio(choice, u"Hours per year"_s, u"rdoStp3_EditSyst_HorsSelc2"_s,
                              u"Enter operation time in total yearly hours"_s);
  auto* hoursGroup = new QButtonGroup(choice);
  hoursGroup->addButton(rdoHoursPerDay);
  hoursGroup->addButton(rdoHoursPerYear);
  choiceLine->addWidget(rdoHoursPerDay);
  choiceLine->addWidget(rdoHoursPerYear);
  rdoHoursPerDay->setChecked(true);
  hours->addWidget(choice);
  pnlHoursPerDay = AddInputRow(hours, u"pnlStp3_EditSyst_HorsPerDay"_s, u"Hours per Day:"_s,
                               AddSlotEdit(SlotHoursPerDay, 6), u"Hours"_s)
                       .Panel;
  pnlDaysPerWeek = AddInputRow(hours, u"pnlStp3_EditSyst_DaysPerWeek"_s, u"Days per Week:"_s,
                               AddSlotEdit(SlotDaysPerWeek, 6), u"Days"_s)
                       .Panel;
  pnlWeeksPerYear = AddInputRow(hours, u"pnlStp3_EditSyst_WeekPerYear"_s, u"Weeks per Year:"_s,
                                AddSlotEdit(SlotWeeksPerYear, 6), u"Weeks"_s)
                        .Panel;
  pnlHoursPerYear = AddInputRow(hours, u"pnlStp3_EditSyst_HorsPerYear"_s, u"Hours per Year:"_s,
                                AddSlotEdit(SlotHoursPerYear, 6), u"Hours"_s)
                        .Panel;
  connect(rdoHoursPerDay, &QRadioButton::toggled, this, [this] { ShowHoursFields(); });
  ShowHoursFields();

  lblNote = MakeLabel(m_pnlPage, {}, u"lblStp3_EditSyst_Note"_s);
  lblNote->hide();
  right->addWidget(lblNote);
  BuildHiddenInputs(right);
  left->addStretch(1);
  right->addStretch(1);
}

// The inputs this edition does not offer: they exist so that loaded values survive and
// are stored again, but their panels stay hidden.
void TSystemEditor::BuildHiddenInputs(QVBoxLayout* stack) {
  QGroupBox* group = nullptr;
  QVBoxLayout* hidden = AddGroup(stack, u"grpStp3_EditSyst_NotOffered"_s, QString(), &group);
  group->hide();
  cboApplicationType = new QComboBox;
  cboApplicationType->setObjectName(u"cboStp3_EditSyst_ApplType"_s);
  cboApplicationType->addItem(QString(), 0);
  AddInputRow(hidden, u"pnlStp3_EditSyst_ApplType"_s, QString(), cboApplicationType);
  cboFlowControl = new QComboBox;
  cboFlowControl->setObjectName(u"cboStp3_EditSyst_FlowCtrl"_s);
  cboFlowControl->addItem(QString::fromUtf16(OldMotorFlowControlCaption), OldMotorFlowControl);
  AddInputRow(hidden, u"pnlStp3_EditSyst_FlowCtrl"_s, QString(), cboFlowControl);
  cboVoltage = new QComboBox;
  cboVoltage->setObjectName(u"cboStp3_EditSyst_MotrVltg"_s);
  for (const int volts : MotorVoltages) cboVoltage->addItem(QString::number(volts));
  AddInputRow(hidden, u"pnlStp3_EditSyst_MotrVltg"_s, QString(), cboVoltage);
  for (QComboBox* combo : {cboApplicationType, cboFlowControl, cboVoltage}) InstallComboLock(combo);
  chkBypass = new QCheckBox(u"Bypass"_s);
  chkBypass->setObjectName(u"chkStp3_EditSyst_Bypa"_s);
  hidden->addWidget(chkBypass);
  chkAutoSearch = new QCheckBox(u"Search"_s);
  chkAutoSearch->setObjectName(u"chkStp3_EditSyst_AutoSrch"_s);
  hidden->addWidget(chkAutoSearch);
  edtCatalogNumber = new QLineEdit;
  edtCatalogNumber->setObjectName(u"edtStp3_EditSyst_CataNumb"_s);
  InstallProjectTextFilter(edtCatalogNumber, 45);
  AddInputRow(hidden, u"pnlStp3_EditSyst_CataNumb"_s, QString(), edtCatalogNumber);
  TWizardSlotEdit* fla = AddSlotEdit(SlotMotorFla, 6);
  WatchField(fla, false);
  AddInputRow(hidden, u"pnlStp3_EditSyst_MotrFla"_s, QString(), fla);
  TWizardSlotEdit* rpm = AddSlotEdit(SlotMotorRpm, 6);
  WatchField(rpm, false);
  AddInputRow(hidden, u"pnlStp3_EditSyst_MotrRpm"_s, QString(), rpm);
  AddInputRow(hidden, u"pnlStp3_EditSyst_FlowMiniHead"_s, QString(), AddSlotEdit(SlotMinimumHead, 6));
  // An editable combo box builds a completer of its own unless its line edit has one; the
  // hidden holders of the points' captions never complete anything, so they share one.
  auto* captionCompleter = new QCompleter(group);
  for (int point = 1; point <= 10; ++point) {
    const auto i = static_cast<std::size_t>(point - 1);
    auto* row = new QWidget;
    row->setObjectName(u"pnlStp3_EditSyst_FlowPercAndFlowTime"_s + QString::number(point));
    auto* line = new QHBoxLayout(row);
    line->addWidget(AddSlotEdit(SlotFlowPercentFirst + point - 1, 3));
    line->addWidget(AddSlotEdit(SlotFlowTimeFirst + point - 1, 3));
    auto* label = new QComboBox(row);
    label->setObjectName(u"ccbStp3_EditSyst_FlowPercLabl"_s + QString::number(point));
    // Editable through a line edit of its own: setEditable would also build the drop-down
    // list's popup, which this hidden holder of the point's caption never opens.
    auto* captionEdit = new QLineEdit(label);
    captionEdit->setCompleter(captionCompleter);
    label->setLineEdit(captionEdit);
    line->addWidget(label);
    auto* peak = new QCheckBox(row);
    peak->setObjectName(u"Peak"_s + QString::number(110 - 10 * point));
    line->addWidget(peak);
    auto* wetBulb = MakeLabel(row, {}, u"lblStp3_EditSyst_WetBulbTemp"_s + QString::number(point));
    line->addWidget(wetBulb);
    hidden->addWidget(row);
    m_pnlStp3_EditSyst_FlowPercAndFlowTime[i] = row;
    m_ccbStp3_EditSyst_FlowPercLabl[i] = label;
    m_chkPeakSelect[i] = peak;
    m_lblStp3_EditSyst_WetBulbTemp[i] = wetBulb;
    if (point > 1) row->hide();
  }
  m_ccbStp3_EditSyst_FlowPercLabl[0]->addItem(u"100%"_s);
}

void TSystemEditor::SetRebateUnitCaptions(const QString& currency, const QString& powerUnit) {
  cboRebateUnit->setItemText(0, currency + u'/' + powerUnit);
  cboRebateUnit->setItemText(1, currency + u"/system"_s);
}
