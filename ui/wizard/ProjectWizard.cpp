#include "ui/wizard/ProjectWizard.h"

#include "ui/editor/SystemEditor.h"
#include "ui/editor/WizardSlotEdit.h"
#include "ui/tree/SystemsTree.h"
#include "ui/wizard/CustomerStep.h"
#include "ui/wizard/LifeCycleInputsGroup.h"
#include "ui/wizard/ProjectWizardReport.h"
#include "ui/wizard/StepScrollArea.h"
#include "ui/wizard/SystemsStep.h"
#include "ui/wizard/UtilityStep.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "data/SlotBinding.h"
#include "model/EnergyGlobals.h"
#include "model/ProjectAnalysis.h"
#include "report/energy/EmailReport.h"
#include "report/energy/EnergyReportOutput.h"
#include "seam/DialogSeam.h"
#include "seam/ProgramErrors.h"
#include "ui/common/AppIdentity.h"
#include "ui/common/ModalForms.h"
#include "widgets/NamedChildren.h"
#include "widgets/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int Step3Page = 2;
}  // namespace

TProjectWizard::TProjectWizard(QWidget* parent)
    : QDialog(parent),
      m_ReportWizard(std::make_unique<TProjectWizardReport>(*this)),
      m_ReportOutput(std::make_unique<TEnergyReportOutput>(*m_ReportWizard)) {
  setObjectName(u"FanForm"_s);
  setWindowTitle(AppTitle());
  KeepWindowPlace(*this, u"Wizard"_s, QSize(1180, 760));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  BuildMenuBar(*layout);
  BuildIntroduction();
  pnlMainPage = new QWidget(this);
  pnlMainPage->setObjectName(u"pnlMainPage"_s);
  auto* main = new QVBoxLayout(pnlMainPage);
  main->setContentsMargins(8, 8, 8, 8);
  pnlSteps = new QWidget(pnlMainPage);
  pnlSteps->setObjectName(u"pnlSteps"_s);
  auto* steps = new QVBoxLayout(pnlSteps);
  steps->setContentsMargins(0, 0, 0, 0);
  m_StepPages = new QTabWidget(pnlSteps);
  m_StepPages->setObjectName(u"PageControl1"_s);
  steps->addWidget(m_StepPages, 1);
  main->addWidget(pnlSteps, 1);
  BuildStep1();
  BuildStep2();
  BuildStep3();
  BuildStep4();
  BuildStep5();
  BuildBottomArea();
  main->addWidget(pnlButtons);
  layout->addWidget(pnlIntroduction, 1);
  layout->addWidget(pnlMainPage, 1);
  stbWizard = new QStatusBar(this);
  stbWizard->setObjectName(u"stbWizard"_s);
  layout->addWidget(stbWizard);

  m_vmForm.AddMember(fmIntroduction, pnlIntroduction);
  m_vmForm.AddMember(fmMainPage, pnlMainPage);
  m_Results.Bind(this);
  m_Results.SetGraphPanelMaker([this, main] { return BuildGraphPanels(*main); });
  m_Results.SetStepViewWidgets({pnlSteps, pnlButtons});
  m_vmBottomBar.AddMember(bbAdd, bibAddSystem);
  m_vmBottomBar.AddMember(bbAdd, bibAddSystemGoBack);
  m_vmBottomBar.AddMember(bbStandard, bibGoBack);
  m_vmBottomBar.AddMember(bbUpdate, bibUpdateSystem);
  m_vmBottomBar.AddMember(bbUpdate, bibUpdateGoBack);

  // Construction steps: slots bound to their edits (which also sets the tags), the
  // control arrays checked, fixed captions, first items of every list.
  // Dozens of edits are looked up by name: from one walk of the form instead of one each.
  const TNamedChildren controls(*this);
  m_ControlsWhileBinding = &controls;
  Bind_Slot_Edits(this, &ProgramSettings());
  m_ControlsWhileBinding = nullptr;
  InitializeControlArrays(controls);
  ApplyFixedCaptions();
  // Selecting the first items is no user's choice: their handlers stay silent (the
  // payback charts' "X-axis Max:" lists would otherwise cut the axes to one year).
  for (QComboBox* combo : findChildren<QComboBox*>()) {
    const QSignalBlocker blocker(combo);
    if (combo->count() > 0 && combo != m_EstimationStep->DefinedSystemsList()) combo->setCurrentIndex(0);
  }
  Set_Application_Type(0);
  m_vmForm.Set(fmMainPage);
  SetGraphView(mpSteps);
  SetBottomBar(bbStandard);
  SetStep3DefaultView();
  SetStep4OverviewForProject();
  SetStepCaptions();
  UpdateUnitCaptions();
  connect(m_StepPages, &QTabWidget::currentChanged, this, [this](int index) { StepTabChosen(index); });
  m_EmailReport = std::make_unique<TEmailReport>(*m_ReportOutput, this);
  NoButtonPressedByEnter(*this);
  // A range correction is said in the status line, not only by a beep; each slot-bound number
  // field's tooltip names its range in the unit in force.
  connect(&Editor(), &TSystemEditor::rangeCorrected, this, &TProjectWizard::ShowStatusMessage);
  if (auto* lifeCycle = findChild<TLifeCycleInputsGroup*>())
    connect(lifeCycle, &TLifeCycleInputsGroup::rangeCorrected, this, &TProjectWizard::ShowStatusMessage);
  for (TWizardSlotEdit* edit : findChildren<TWizardSlotEdit*>())
    edit->SetToolTipSource([this, edit] { return Editor().RangeTip(edit); });
  // A switched power unit shows the same motor in the new unit.
  ProgramSettings().OnPowerChanged = [this] {
    Editor().ShowPowerInUnitInForce();
    UpdateUnitCaptions();
  };
  // What the editor shows now is no one's edit.
  Editor().MarkStored();
}

// Enter in a field must never press a button (the first one after the field would become
// the dialog's default and, on Step 1, wipe the customer).
void TProjectWizard::NoButtonPressedByEnter(QWidget& area) {
  for (QPushButton* button : area.findChildren<QPushButton*>())
    if (button->window() == this) button->setAutoDefault(false);
}

TSystemsTree& TProjectWizard::SystemsTree() const {
  return m_SystemsStep->Tree();
}

TSystemEditor& TProjectWizard::Editor() const {
  return m_SystemsStep->Editor();
}

TProjectWizard::~TProjectWizard() {
  // Every widget posts itself a request to be polished when it is created. Without an
  // event loop (wattlore-cli, the tests) the requests of the wizard's thousand widgets are
  // still queued here, and Qt takes each dying widget's requests out of the queue by
  // scanning all of it. The requests go in one pass instead: the widgets that ask are gone
  // in a moment, and any other widget is polished when it is shown, as every widget is.
  QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
  ProgramSettings().OnPowerChanged = nullptr;
  // The slots must not keep pointers to the fields of a form that is gone.
  for (int slot = SlotFirst; slot <= SlotLast; ++slot) {
    auto*& edit = SlotEdit[static_cast<std::size_t>(slot)];
    if (dynamic_cast<TWizardSlotEdit*>(edit) != nullptr && isAncestorOf(dynamic_cast<TWizardSlotEdit*>(edit)))
      edit = nullptr;
  }
}

void TProjectWizard::ForgetProject() {
  m_CustomerStep->Forget();
  m_UtilityStep->Forget();
  Editor().ResetToDefaults();
  SystemsTree().BuildSystemsTree();
  ProjectSession().CurrentSystem = -1;
  ResetResultLabels();
  m_Results.ClearCharts();
  m_EstimationStep->ShowProjectName(QString());
  EDIT_SYSTEM = false;
  ReturnToEstimation = false;
  SetGraphView(mpSteps);
  SetStep3DefaultView();
  Update_System_Counter();
}

void TProjectWizard::ShowStatusMessage(const QString& text) {
  stbWizard->showMessage(text);
}

void TProjectWizard::AddStepPage(QWidget* page, const QString& caption) {
  m_StepPages->addTab(new TStepScrollArea(page), caption);
}

void TProjectWizard::InitializeControlArrays(const TNamedChildren& controls) {
  bool ok = true;
  auto require = [&controls, &ok](auto* typeTag, const QString& name) {
    using TControl = std::remove_pointer_t<decltype(typeTag)>;
    if (controls.Find<TControl>(name) == nullptr) ok = false;
  };
  for (int flow = 100; flow >= 10; flow -= 10)
    require(static_cast<QCheckBox*>(nullptr), u"Peak%1"_s.arg(flow));
  for (int i = 1; i <= 6; ++i) require(static_cast<QCheckBox*>(nullptr), u"G%1"_s.arg(i));
  for (int i = 1; i <= 10; ++i) {
    const QString n = QString::number(i);
    require(static_cast<QWidget*>(nullptr), u"pnlStp3_EditSyst_FlowPercAndFlowTime"_s + n);
    require(static_cast<QComboBox*>(nullptr), u"ccbStp3_EditSyst_FlowPercLabl"_s + n);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_EditSyst_WetBulbTemp"_s + n);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_ProjMgmt_DutyCycl"_s + n);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_ProjMgmt_FlowPerc"_s + n + u"_Valu"_s);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_ProjMgmt_FlowPercLabl"_s + n + u"_Valu"_s);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_ProjMgmt_FlowTime"_s + n + u"_Valu"_s);
    require(static_cast<QWidget*>(nullptr), u"pnlStp3_ProjMgmt_FlowPercAndFlowTime"_s + n);
    require(static_cast<QLabel*>(nullptr), u"lblStp3_ProjMgmt_UtilRateType"_s + n + u"_Valu"_s);
  }
  if (!ok) ReportProgramError(u"FanForm.FormCreate(): InitializeControlArrays() Failed"_s);
}

bool TProjectWizard::IsMultiSystemProject() const {
  return ProjectSession().Customer.Project_Type == 1;
}

QPushButton* TProjectWizard::RightButton() const {
  return m_intRightButton == rbClose ? bibClose : bibContinue;
}

// The right button belongs to the standard bar: it shows only while that bar does.
void TProjectWizard::SetRightButton(int mode) {
  m_intRightButton = mode;
  const bool standard = m_vmBottomBar.Current() == bbStandard;
  bibContinue->setVisible(standard && mode == rbContinue);
  bibClose->setVisible(standard && mode == rbClose);
}

void TProjectWizard::SetBottomBar(int bar) {
  m_vmBottomBar.Set(bar);
  SetRightButton(m_intRightButton);
}

void TProjectWizard::SetStep4OverviewForProject() {
  m_EstimationStep->SetMode(IsMultiSystemProject() ? s4MultiOverview : s4SingleOverview);
}

void TProjectWizard::SetStep3DefaultView() {
  m_SystemsStep->SetMode(IsMultiSystemProject() ? s3ProjectOverview : s3SystemEditor);
  SetBottomBar(bbStandard);
  SetRightButton(m_StepPages->currentIndex() == m_StepPages->count() - 1 ? rbClose : rbContinue);
}

void TProjectWizard::SetGraphView(int View) {
  m_Results.SetGraphView(View);
}

void TProjectWizard::ShowWizard() {
  FormShow();
  if (m_Executing) return;
  m_Executing = true;
  ExecModal(*this);
  m_Executing = false;
  FormClose();
}

void TProjectWizard::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
}

void TProjectWizard::keyPressEvent(QKeyEvent* event) {
  // Esc on a chart panel closes that panel only.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && MainPageMode() != mpSteps) {
    CloseChartPanel();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TProjectWizard::HasPendingSystemEdit() const {
  if (IsMultiSystemProject() && m_SystemsStep->Mode() != s3SystemEditor) return false;
  return Editor().HasPendingEdit();
}

bool TProjectWizard::SettlePendingSystemEdit(TEditorLeave way) {
  if (way == TEditorLeave::StepChange && !IsMultiSystemProject()) return true;
  if (!HasPendingSystemEdit()) return true;
  const TMsgResult answer = Dialogs().ShowChoice(
      u"The system has changes that were not applied. Apply them?"_s, TMsgKind::Confirmation,
      {{mbYes, u"Apply"_s}, {mbNo, u"Discard"_s}, {mbCancel, u"Cancel"_s}});
  if (answer == TMsgResult::mrYes) {
    if (!IsMultiSystemProject()) {
      PrepareCalculation();
    } else if (m_vmBottomBar.Current() == bbAdd) {
      StoreNewSystem();
    } else {
      StoreEditedSystem();
    }
    // A system that could not be stored (the project is full) keeps the editor open.
    return !HasPendingSystemEdit();
  }
  if (answer != TMsgResult::mrNo) return false;
  const int system = IsMultiSystemProject() ? ProjectSession().CurrentSystem : 1;
  if (m_vmBottomBar.Current() != bbAdd && system >= 1 && system <= ProjectSession().SystemCount()) {
    LoadSystemIntoEditor(system);
  } else {
    Editor().MarkStored();
  }
  return true;
}

void TProjectWizard::done(int result) {
  if (SettlePendingSystemEdit()) QDialog::done(result);
}

void TProjectWizard::StepTabChosen(int index) {
  if (!WizardShown) return;
  if (index != Step3Page && !SettlePendingSystemEdit(TEditorLeave::StepChange)) {
    ActivatePage(Step3Page);
    return;
  }
  RefreshShownStep();
}

void TProjectWizard::changeEvent(QEvent* event) {
  // A dialog opened over the wizard: what is typed so far goes into the slots.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
    Set_Fields(iemEditToSlot);
  QDialog::changeEvent(event);
}

TSlotEditForm::TFindResult TProjectWizard::FindSlotEdit(const QString& name, TSlotEditField*& edit) {
  QWidget* widget =
      m_ControlsWhileBinding ? m_ControlsWhileBinding->Find<QWidget>(name) : findChild<QWidget*>(name);
  if (widget == nullptr) return TFindResult::Missing;
  auto* field = qobject_cast<TWizardSlotEdit*>(widget);
  if (field == nullptr) return TFindResult::NotAnEdit;
  edit = field;
  return TFindResult::Found;
}

QString TProjectWizard::ProjectName() const {
  return m_CustomerStep->ProjectName();
}
QString TProjectWizard::ContactFor() const {
  return m_CustomerStep->Contact();
}
QString TProjectWizard::CompanyFor() const {
  return m_CustomerStep->Company();
}
QString TProjectWizard::TitleFor() const {
  return m_CustomerStep->Title();
}
QString TProjectWizard::AddressFor() const {
  return m_CustomerStep->Address();
}
QString TProjectWizard::CityFor() const {
  return m_CustomerStep->City();
}
QString TProjectWizard::StateFor() const {
  return m_CustomerStep->State();
}
QString TProjectWizard::ZipFor() const {
  return m_CustomerStep->Zip();
}
QString TProjectWizard::CountryFor() const {
  return m_CustomerStep->Country();
}
QString TProjectWizard::AreaCodeFor() const {
  return m_CustomerStep->AreaCode();
}
QString TProjectWizard::TelFor() const {
  return m_CustomerStep->Telephone();
}
QString TProjectWizard::FaxFor() const {
  return m_CustomerStep->Fax();
}
QString TProjectWizard::EmailFor() const {
  return m_CustomerStep->Email();
}
QString TProjectWizard::UtilityName() const {
  return m_UtilityStep->UtilityName();
}
QString TProjectWizard::UtilityRateText() const {
  return ReadSlotEditText(SlotUtilityRate, FormatSlotCurrent(SlotUtilityRate));
}
QString TProjectWizard::AlternateRateText() const {
  return ReadSlotEditText(SlotAlternateRate, FormatSlotCurrent(SlotAlternateRate));
}
QString TProjectWizard::DemandChargeText() const {
  return ReadSlotEditText(SlotDemandCharge, FormatSlotCurrent(SlotDemandCharge));
}
QString TProjectWizard::UtilityRebateText() const {
  return ReadSlotEditText(SlotUtilityRebate, FormatSlotCurrent(SlotUtilityRebate));
}
std::int32_t TProjectWizard::KvaKwIndex() const {
  return m_UtilityStep->DemandUnitIndex();
}
bool TProjectWizard::IncentiveYearly() const {
  return m_UtilityStep->IncentiveYearly();
}
void TProjectWizard::RebuildSystemOrder() {
  SystemsTree().CollectSystemOrder();
}

QString TProjectWizard::ProjectNameText() const {
  return m_CustomerStep->ProjectName();
}

QString TProjectWizard::PowerUnitText() const {
  return ProjectAnalysis() != nullptr && ProjectAnalysis()->Power_Kw_Selected() ? u"kW"_s : u"HP"_s;
}

void TProjectWizard::UpdateUnitCaptions() {
  for (QLabel* label : Editor().CurrencyLabels()) label->setText(ProjectSession().Settings.CurrencySymbol);
  m_UtilityStep->SetCurrencySymbol(ProjectSession().Settings.CurrencySymbol);
  Editor().PowerUnitLabel()->setText(PowerUnitText());
  Editor().SetRebateUnitCaptions(ProjectSession().Settings.CurrencySymbol, PowerUnitText());
}

void TProjectWizard::Set_Fields(TInitializeEditMode Mode) {
  Editor().Set_Fields(Mode);
}

void TProjectWizard::Transfer_Record_To_System(int RecNum) {
  Editor().Transfer_Record_To_System(RecNum);
}

void TProjectWizard::Set_Application_Type(int ApplicationType) {
  Editor().Set_Application_Type(ApplicationType);
}

void TProjectWizard::LoadSystemIntoEditor(int SystemIndex) {
  Editor().Transfer_Record_To_System(SystemIndex);
  Editor().Set_Fields(iemSlotToEdit);
  Editor().MarkStored();
}

void TProjectWizard::Update_Record_System(int SystemIndex) {
  Editor().Update_Record_System(SystemIndex);
}

void TProjectWizard::Update_System_Counter() {
  m_SystemsStep->ShowSystemCount(ProjectSession().SystemCount());
}

QComboBox* TProjectWizard::DefinedSystemsList() {
  return m_EstimationStep->DefinedSystemsList();
}

void TProjectWizard::SetDefinedSystemsListVisible(bool Visible) {
  m_EstimationStep->DefinedSystemsList()->setVisible(Visible);
}
