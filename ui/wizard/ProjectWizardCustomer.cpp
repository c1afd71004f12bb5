// Step 1 (customer information) and Step 2 (utility information).
#include "ui/wizard/ProjectWizard.h"

#include "ui/editor/FieldFilters.h"
#include "ui/editor/SystemEditor.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/FormParts.h"
#include "ui/wizard/LifeCycleInputsGroup.h"

#include "data/CustomerInfo.h"
#include "data/ProjectSession.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum TFieldFilter { ffText, ffDigits, ffAny };

constexpr int TextLength = 45;

void InstallFilter(QLineEdit* edit, int filter, int maxLength) {
  switch (filter) {
    case ffText:
      InstallProjectTextFilter(edit, maxLength);
      break;
    case ffDigits:
      InstallDigitsFilter(edit, maxLength);
      break;
    default:
      InstallLengthFilter(edit, maxLength);
      break;
  }
}

QLineEdit* MakeField(QWidget* parent, const QString& name, int maxLength, int filter) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  InstallFilter(edit, filter, maxLength);
  return edit;
}

QWidget* Explanation(QWidget* parent, const QString& text) {
  QLabel* label = MakeLabel(parent, text);
  label->setWordWrap(true);
  label->setMargin(10);
  label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  label->setFrameShape(QFrame::StyledPanel);
  return label;
}

}  // namespace

QLineEdit* TProjectWizard::AddCustomerField(QGridLayout* grid, int row, const QString& caption,
                                            const QString& name, int maxLength, int filter) {
  QLineEdit* edit = MakeField(grid->parentWidget(), name, maxLength, filter);
  grid->addWidget(MakeLabel(grid->parentWidget(), caption), row, 0);
  grid->addWidget(edit, row, 1, 1, 5);
  return edit;
}

void TProjectWizard::BuildStep1() {
  auto* page = new QWidget;
  page->setObjectName(u"TabSheet1"_s);
  auto* columns = new QHBoxLayout(page);
  auto* box = new QGroupBox(u"Customer"_s, page);
  box->setObjectName(u"pnlStp1_Cust"_s);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(6);
  edtProject = AddCustomerField(grid, 0, u"Project:"_s, u"edtStp1_Proj"_s, TextLength, ffText);
  edtContact = AddCustomerField(grid, 1, u"Contact:"_s, u"edtStp1_Cont"_s, TextLength, ffText);
  edtTitle = AddCustomerField(grid, 2, u"Title:"_s, u"edtStp1_Titl"_s, 25, ffText);
  edtCompany = AddCustomerField(grid, 3, u"Company:"_s, u"edtStp1_Comp"_s, TextLength, ffText);
  edtAddress = AddCustomerField(grid, 4, u"Address:"_s, u"edtStp1_Addr"_s, TextLength, ffText);
  grid->addWidget(MakeLabel(box, u"City, State:"_s), 5, 0);
  edtCity = MakeField(box, u"edtStp1_City"_s, TextLength, ffText);
  edtState = MakeField(box, u"edtStp1_Stat"_s, 2, ffText);
  edtState->setFixedWidth(40);
  auto* cityLine = new QHBoxLayout;
  cityLine->addWidget(edtCity, 1);
  cityLine->addWidget(MakeLabel(box, u","_s));
  cityLine->addWidget(edtState);
  grid->addLayout(cityLine, 5, 1, 1, 5);
  grid->addWidget(MakeLabel(box, u"Zip:"_s), 6, 0);
  edtZip = MakeField(box, u"edtStp1_Zip"_s, 5, ffDigits);
  edtZip->setFixedWidth(70);
  grid->addWidget(edtZip, 6, 1);
  edtCountry = AddCustomerField(grid, 7, u"Country:"_s, u"edtStp1_Cntr"_s, TextLength, ffText);
  grid->addWidget(MakeLabel(box, u"Telephone:"_s), 8, 0);
  auto* phone = new QHBoxLayout;
  edtTelArea = MakeField(box, u"edtStp1_TelArea"_s, 3, ffAny);
  edtTelArea->setFixedWidth(45);
  edtTelNum = MakeField(box, u"edtStp1_TelNumb"_s, 25, ffAny);
  phone->addWidget(MakeLabel(box, u"("_s));
  phone->addWidget(edtTelArea);
  phone->addWidget(MakeLabel(box, u")"_s));
  phone->addWidget(edtTelNum, 1);
  grid->addLayout(phone, 8, 1, 1, 5);
  edtFax = AddCustomerField(grid, 9, u"Fax:"_s, u"edtStp1_Fax"_s, 25, ffAny);
  edtEmail = AddCustomerField(grid, 10, u"E-mail:"_s, u"edtStp1_Mail"_s, TextLength, ffText);
  auto* buttons = new QHBoxLayout;
  QPushButton* clear = MakeButton(box, u"Clear"_s, u"ClearInfo"_s);
  QPushButton* contact = MakeButton(box, u"Edit contact information"_s, u"BitBtn10"_s);
  buttons->addWidget(clear);
  buttons->addStretch(1);
  buttons->addWidget(contact);
  grid->addLayout(buttons, 11, 0, 1, 6);
  grid->setRowStretch(12, 1);
  columns->addWidget(box, 3);
  columns->addWidget(Explanation(page,
                                 u"Please enter customer information on the left hand side of this screen. "
                                 u"This information will be displayed together with the estimation results "
                                 u"on the final report."_s),
                     2);
  AddStepPage(page, QString());

  for (QLineEdit* edit : {edtProject, edtContact, edtTitle, edtCompany, edtAddress, edtCity, edtState, edtZip,
                          edtCountry, edtTelArea, edtTelNum, edtFax, edtEmail}) {
    connect(edit, &QLineEdit::textEdited, this, [] { ProjectSession().SetModified(true); });
  }
  connect(edtProject, &QLineEdit::textChanged, this, [this] {
    if (m_Hooks.UpdateStatus) m_Hooks.UpdateStatus();
  });
  connect(edtProject, &QLineEdit::editingFinished, this, [this] {
    if (m_Tree) m_Tree->UpdateProjectNode();
  });
  connect(clear, &QPushButton::clicked, this, [this] {
    // Emptying the customer is an edit like typing.
    for (const QLineEdit* edit : {edtProject, edtContact, edtTitle, edtCompany, edtAddress, edtCity, edtState,
                                  edtZip, edtCountry, edtTelArea, edtTelNum, edtFax, edtEmail}) {
      if (!edit->text().isEmpty()) ProjectSession().SetModified(true);
    }
    ClearCustomer();
  });
  connect(contact, &QPushButton::clicked, this, [this] { ShowReportLayoutSetup(); });
}

void TProjectWizard::BuildStep2() {
  auto* page = new QWidget;
  page->setObjectName(u"TabSheet2"_s);
  auto* columns = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  columns->addLayout(left, 3);
  QVBoxLayout* utility = AddGroup(left, u"pnlStp2_Util"_s, u"Utility"_s);
  edtUtilityName = MakeField(page, u"edtStp2_UtilName"_s, TextLength, ffText);
  TInputRow name = AddInputRow(utility, u"pnlStp2_UtilName"_s, u"Utility:"_s, edtUtilityName);
  edtUtilityName->setFixedWidth(260);
  utility->addWidget(MakeLabel(page, u"Name of the utility."_s));
  (void)name;
  auto* rate = new TWizardSlotEdit(SlotUtilityRate, page);
  InstallNumericFilter(rate, 6);
  TInputRow rateRow = AddInputRow(utility, u"pnlStp2_UtilRate"_s, TitleCaption(Slot_Title(SlotUtilityRate)),
                                  rate, u"$"_s, u"lblStp2_UtilRateUnit"_s);
  lblUtilityRateUnit = rateRow.Unit;
  utility->addWidget(MakeLabel(page, u"Rate the utility company charges for your electricity."_s));
  connect(rate, &TWizardSlotEdit::left, this, [this, rate] { m_Editor->CheckRange(rate); });

  // Utility inputs this edition does not offer; they keep their values.
  QGroupBox* hiddenBox = nullptr;
  QVBoxLayout* hidden = AddGroup(left, u"pnlStp2_NotOffered"_s, QString(), &hiddenBox);
  hiddenBox->hide();
  for (int slot : {SlotAlternateRate, SlotDemandCharge, SlotDemandRebate, SlotUtilityRebate}) {
    auto* edit = new TWizardSlotEdit(slot, page);
    InstallNumericFilter(edit, 7);
    connect(edit, &TWizardSlotEdit::left, this, [this, edit] { m_Editor->CheckRange(edit); });
    AddInputRow(hidden, u"pnlStp2_Slot%1"_s.arg(slot), TitleCaption(Slot_Title(slot)), edit);
  }
  cboDemandUnit = new QComboBox(page);
  cboDemandUnit->setObjectName(u"cboStp2_DmndUnit"_s);
  cboDemandUnit->addItems({u"kW"_s, u"kVA"_s});
  AddInputRow(hidden, u"pnlStp2_DmndUnit"_s, QString(), cboDemandUnit);
  auto* incentive = new QWidget;
  incentive->setObjectName(u"pnlStp2_Inct"_s);
  auto* incentiveLine = new QHBoxLayout(incentive);
  rdoIncentiveOneTime = new QRadioButton(u"One-time"_s, incentive);
  rdoIncentiveOneTime->setObjectName(u"Incentive01"_s);
  rdoIncentiveYearly = new QRadioButton(u"Yearly"_s, incentive);
  rdoIncentiveYearly->setObjectName(u"Incentive02"_s);
  incentiveLine->addWidget(rdoIncentiveOneTime);
  incentiveLine->addWidget(rdoIncentiveYearly);
  rdoIncentiveOneTime->setChecked(true);
  hidden->addWidget(incentive);

  m_LifeCycleInputs = new LifeCycleInputsGroup(page, left);

  auto* buttons = new QHBoxLayout;
  QPushButton* restore = MakeButton(page, u"Restore"_s, u"bibStp2_Rstr"_s);
  buttons->addStretch(1);
  buttons->addWidget(restore);
  left->addLayout(buttons);
  left->addStretch(1);
  columns->addWidget(Explanation(page,
                                 u"Enter the name of the utility company and the rate it charges for "
                                 u"electricity. The rate applies to every system of the project."_s),
                     2);
  AddStepPage(page, u"Step 2. Utility Information"_s);
  connect(edtUtilityName, &QLineEdit::textEdited, this, [] { ProjectSession().SetModified(true); });
  connect(restore, &QPushButton::clicked, this, [this] { RestoreUtilityDefaults(); });
}

void TProjectWizard::ClearCustomer() {
  for (QLineEdit* edit : {edtProject, edtContact, edtTitle, edtCompany, edtAddress, edtCity, edtState, edtZip,
                          edtCountry, edtTelArea, edtTelNum, edtFax, edtEmail}) {
    edit->clear();
  }
}

void TProjectWizard::RestoreUtilityDefaults() {
  rdoIncentiveOneTime->setChecked(true);
  cboDemandUnit->setCurrentIndex(0);
  edtUtilityName->clear();
  for (int slot : {SlotAlternateRate, SlotDemandCharge, SlotDemandRebate, SlotUtilityRebate, SlotUtilityRate})
    Show_Slot_Default(slot);
}

void TProjectWizard::LoadCustomerInfoToForm() {
  const TCustomerInfo& info = ProjectSession().Customer;
  edtAddress->setText(info.Address);
  edtTelArea->setText(info.Tel_Area);
  edtCity->setText(info.City);
  edtCompany->setText(info.Company);
  edtContact->setText(info.Contact);
  edtCountry->setText(info.Country);
  edtEmail->setText(info.E_Mail);
  edtFax->setText(info.Fax_Num);
  edtProject->setText(info.Project);
  edtState->setText(info.State);
  edtTelNum->setText(info.Tel_Num);
  edtTitle->setText(info.Title);
  edtUtilityName->setText(info.Utility_Name);
  edtZip->setText(info.Zip);
  m_LifeCycleInputs->Load();
  cboDemandUnit->setCurrentIndex(info.Kw_Kva == 0 ? 0 : 1);
  (info.Utility_IncentiveRebateInterval != 0 ? rdoIncentiveOneTime : rdoIncentiveYearly)->setChecked(true);
  Editor().RebateOneTime()->setChecked(info.Utility_MotorPowerRebateInterval != 0);
  if (info.Utility_MotorPowerRebateInterval == 0)
    findChild<QRadioButton*>(u"rdoStp3_EditSyst_RebtYerl"_s)->setChecked(true);
  {
    QComboBox* unit = Editor().RebateUnitList();
    const QSignalBlocker blocker(unit);
    const int index = unit->findData(info.Utility_MotorPowerRebatePer);
    if (index >= 0) unit->setCurrentIndex(index);
  }
  Set_Slot_Value(SlotAlternateRate, true, info.Alternate_Rate);
  Set_Slot_Value(SlotDemandCharge, true, info.Demand_Charge);
  Set_Slot_Value(SlotDemandRebate, true, info.Demand_Rebate);
  Set_Slot_Value(SlotUtilityRebate, true, info.Utility_Rebate);
  Set_Slot_Value(SlotMotorPowerRebate, true, info.Utility_MotorPowerRebate);
  Set_Slot_Value(SlotUtilityRate, true, info.Utility_Rate);
  ProjectSession().SetModified(false);
  // The project kind travels in the record itself (CustomerInfo_Rec.Project_Type).
}
