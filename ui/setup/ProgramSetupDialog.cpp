#include "ui/setup/ProgramSetupDialog.h"

#include "ui/common/Branding.h"
#include "ui/common/InputFilters.h"
#include "ui/help/LinkLabel.h"
#include "ui/setup/CompanyLogoDialog.h"
#include "ui/setup/ReportLayoutPicture.h"
#include "ui/update/UpdateController.h"

#include "data/ProgramSettings.h"
#include "data/ProjectSession.h"
#include "seam/DialogSeam.h"
#include "widgets/ScrollingPage.h"
#include "widgets/WindowPlacement.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFirstFactorSlot = 38;

void SetTextKeepingCursor(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

// Checks button `id` of an exclusive group, or none for an id outside the group.
void CheckButton(QButtonGroup* group, int id) {
  if (QAbstractButton* button = group->button(id)) {
    button->setChecked(true);
    return;
  }
  group->setExclusive(false);
  for (QAbstractButton* each : group->buttons()) each->setChecked(false);
  group->setExclusive(true);
}

QGroupBox* Group(QWidget* parent, const QString& name, const QString& title) {
  auto* group = new QGroupBox(title, parent);
  group->setObjectName(name);
  return group;
}

}  // namespace

TProgramSetupDialog::TProgramSetupDialog(QWidget* parent)
    : QDialog(parent),
      m_tpcPages(new QTabWidget(this)),
      m_lblActiveProjectSettings(new QLabel(u"Active Project Settings"_s, this)),
      m_CLg(new TCompanyLogoDialog(this)) {
  setObjectName(u"Multip"_s);
  setWindowTitle(u"Program Setup"_s);
  setWindowIcon(ProgramIcon());

  m_tpcPages->setObjectName(u"tpcPages"_s);
  // Each page scrolls on a screen too small for it, so that OK and Cancel stay in reach.
  m_tpcPages->addTab(new TScrollingPage(CreatePreferencesPage()), u"Preferences"_s);
  m_tpcPages->addTab(new TScrollingPage(CreateCarbonFootprintPage()), u"Carbon Footprint"_s);
  m_tpcPages->addTab(new TScrollingPage(CreateReportLayoutPage()), u"Report Layout"_s);

  m_lblActiveProjectSettings->setObjectName(u"lblActiveProjectSettings"_s);
  m_lblActiveProjectSettings->setStyleSheet(u"color: red; font-weight: bold;"_s);

  auto* back = new QPushButton(u"&Go Back"_s, this);
  back->setObjectName(u"btnGoBack"_s);
  auto* next = new QPushButton(u"&Next Page"_s, this);
  next->setObjectName(u"btnNextPage"_s);
  auto* ok = new QPushButton(u"&OK"_s, this);
  ok->setObjectName(u"btnOK"_s);
  ok->setDefault(true);
  auto* cancel = new QPushButton(u"&Cancel"_s, this);
  cancel->setObjectName(u"btnCancel"_s);
  connect(back, &QPushButton::clicked, this, &TProgramSetupDialog::GoBackClick);
  connect(next, &QPushButton::clicked, this, &TProgramSetupDialog::NextPageClick);
  connect(ok, &QPushButton::clicked, this, &TProgramSetupDialog::OKClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_lblActiveProjectSettings);
  buttons->addStretch(1);
  buttons->addWidget(back);
  buttons->addWidget(next);
  buttons->addSpacing(12);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->setSpacing(12);
  layout->addWidget(m_tpcPages, 1);
  layout->addLayout(buttons);
  KeepWindowPlace(*this, u"ProgramSetup"_s, QSize(720, 470));
  ShowSettings();
}

QWidget* TProgramSetupDialog::CreatePreferencesPage() {
  auto* page = new QWidget;
  page->setObjectName(u"tbsPreferences"_s);
  TProgramSettings& model = ProgramSettings();

  auto* general = Group(page, u"grpGeneral"_s, u"General"_s);
  m_chkIntroScreen = new QCheckBox(u"Project introduction screen"_s, general);
  m_chkAutoPowerUnit = new QCheckBox(u"Automatic power unit selection kW / MW"_s, general);
  m_chkPaybackCumulative = new QCheckBox(u"Display payback values per year cumulative"_s, general);
  m_chkPaybackCumulative->setChecked(true);
  m_chkCheckForUpdates = new QCheckBox(u"Check for updates"_s, general);
  m_chkIntroScreen->setObjectName(u"chkIntroScreen"_s);
  m_chkAutoPowerUnit->setObjectName(u"chkAutoPowerUnit"_s);
  m_chkPaybackCumulative->setObjectName(u"chkPaybackCumulative"_s);
  m_chkCheckForUpdates->setObjectName(u"chkCheckForUpdates"_s);
  auto* proxy = new TLinkLabel(u"Use Proxy Server"_s, general);
  proxy->setObjectName(u"lnkProxy"_s);
  proxy->SetHoverColor(QColor(255, 128, 64));
  connect(proxy, &TLinkLabel::clicked, this, [this] {
    if (m_Update) m_Update->ShowProxySettings();
  });
  connect(m_chkIntroScreen, &QCheckBox::toggled, this, [&model](bool on) { model.IntroScreenCheck = on; });
  connect(m_chkAutoPowerUnit, &QCheckBox::toggled, this,
          [&model](bool on) { model.AutoPowerUnitCheck = on; });
  connect(m_chkPaybackCumulative, &QCheckBox::toggled, this,
          [&model](bool on) { model.PaybackCumulativeCheck = on; });
  auto* generalLayout = new QVBoxLayout(general);
  generalLayout->addWidget(m_chkIntroScreen);
  generalLayout->addWidget(m_chkAutoPowerUnit);
  generalLayout->addWidget(m_chkPaybackCumulative);
  auto* updates = new QHBoxLayout;
  updates->addWidget(m_chkCheckForUpdates);
  updates->addSpacing(12);
  updates->addWidget(proxy);
  updates->addStretch(1);
  generalLayout->addLayout(updates);

  auto* power = Group(page, u"grpPowerUnits"_s, u"Power Units"_s);
  m_rdoKw = new QRadioButton(u"kW"_s, power);
  m_rdoHp = new QRadioButton(u"HP"_s, power);
  m_rdoKw->setObjectName(u"rdoKw"_s);
  m_rdoHp->setObjectName(u"rdoHp"_s);
  connect(m_rdoKw, &QRadioButton::toggled, this, [&model](bool on) { model.PowerKwChecked = on; });
  auto* powerLayout = new QVBoxLayout(power);
  powerLayout->addWidget(m_rdoKw);
  powerLayout->addWidget(m_rdoHp);
  powerLayout->addStretch(1);

  auto* units = Group(page, u"grpUnits"_s, u"Measurement / Weight / Pressure Units"_s);
  m_rdoMetric = new QRadioButton(u"Metric Units (cm, m, kg, ton, Pa)"_s, units);
  m_rdoEnglish = new QRadioButton(u"Imperial / English Units (inch, ft, lb, ton, in.wg)"_s, units);
  m_rdoMetric->setObjectName(u"rdoMetric"_s);
  m_rdoEnglish->setObjectName(u"rdoEnglish"_s);
  // Only a person's click converts the displayed CO2 factors.
  connect(m_rdoMetric, &QRadioButton::clicked, this, [this] { UnitsClicked(true); });
  connect(m_rdoEnglish, &QRadioButton::clicked, this, [this] { UnitsClicked(false); });
  auto* unitsLayout = new QVBoxLayout(units);
  unitsLayout->addWidget(m_rdoMetric);
  unitsLayout->addWidget(m_rdoEnglish);

  auto* currency = Group(page, u"grpCurrency"_s, u"Currency"_s);
  m_grpCurrency = new QButtonGroup(currency);
  const QStringList currencies = {u"€, Euro"_s, u"$, Dollar"_s, u"£, Pound Sterling"_s,
                                  u"User defined currency:"_s};
  auto* currencyLayout = new QGridLayout(currency);
  for (int i = 0; i < currencies.size(); ++i) {
    auto* button = new QRadioButton(currencies.at(i), currency);
    button->setObjectName(u"rdoCurrency%1"_s.arg(i));
    m_grpCurrency->addButton(button, i);
    currencyLayout->addWidget(button, i, 0);
  }
  m_edtCustomCurrency = new QLineEdit(currency);
  m_edtCustomCurrency->setObjectName(u"edtCustomCurrency"_s);
  m_edtCustomCurrency->setFixedWidth(60);
  InstallTypingLimit(m_edtCustomCurrency, 3);
  auto* max3 = new QLabel(u"(Max 3)"_s, currency);
  auto* custom = new QHBoxLayout;
  custom->addWidget(m_edtCustomCurrency);
  custom->addWidget(max3);
  custom->addStretch(1);
  currencyLayout->addLayout(custom, 3, 1);
  connect(m_grpCurrency, &QButtonGroup::idToggled, this, [&model](int id, bool on) {
    if (on) model.CurrencyChoice = id;
  });
  connect(m_edtCustomCurrency, &QLineEdit::textChanged, this,
          [&model](const QString& text) { model.CustomCurrencyText = text; });

  m_ProjectGroups = {power, units, currency, nullptr};

  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(12);
  // The units group's long captions span both columns, so the page stays narrow enough for
  // a small screen.
  grid->addWidget(general, 0, 0, 1, 2);
  grid->addWidget(power, 1, 0);
  grid->addWidget(currency, 1, 1);
  grid->addWidget(units, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QLineEdit* TProgramSetupDialog::CreateFactorField(QWidget* parent, const QString& name, int slot,
                                                  bool keyFilter) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFixedWidth(90);
  edit->setAlignment(Qt::AlignRight);
  if (keyFilter) {
    InstallKeyFilter(edit, [](QChar c) {
      return c.isDigit() || c == ProjectSession().Program.ListDecimalSeparator ||
             c == ProjectSession().Program.ListThousandSeparator;
    });
  }
  connect(edit, &QLineEdit::textEdited, this, [slot](const QString& text) {
    if (TSettingsTextField* field = ProgramSettings().FactorField(slot)) field->SetText(text);
  });
  connect(edit, &QLineEdit::editingFinished, this, [this, slot] { FactorFieldLeft(slot); });
  m_edtFactors.at(slot - kFirstFactorSlot) = edit;
  return edit;
}

QWidget* TProgramSetupDialog::CreateCarbonFootprintPage() {
  auto* page = new QWidget;
  page->setObjectName(u"tbsCarbonFootprint"_s);
  TProgramSettings& model = ProgramSettings();

  auto* emissions = Group(page, u"grpCarbonEmissions"_s, u"Carbon Emissions"_s);
  m_ProjectGroups[3] = emissions;
  m_grpCo2Source = new QButtonGroup(emissions);
  auto* grid = new QGridLayout(emissions);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(10);
  struct TSource {
    const char16_t* Caption;
    const char16_t* FieldName;
    int Slot;
    bool KeyFilter;
  };
  // The coal field has never had the key filter of the other three.
  const TSource sources[] = {{u"Coal", u"CfpLbs1", 39, false},
                             {u"Natural Gas", u"CfpLbs2", 40, true},
                             {u"Oil", u"CfpLbs3", 41, true},
                             {u"User Defined", u"CfpLbs", 38, true}};
  for (int i = 0; i < 4; ++i) {
    const TSource& source = sources[i];
    auto* button = new QRadioButton(QString::fromUtf16(source.Caption), emissions);
    button->setObjectName(u"rdoCo2Source%1"_s.arg(i));
    m_grpCo2Source->addButton(button, i);
    grid->addWidget(button, i, 0);
    grid->addWidget(
        CreateFactorField(emissions, QString::fromUtf16(source.FieldName), source.Slot, source.KeyFilter), i,
        1);
  }
  m_edtCfpTitle = new QLineEdit(emissions);
  m_edtCfpTitle->setObjectName(u"edtCfpTitle"_s);
  m_edtCfpTitle->setPlaceholderText(u"Title"_s);
  m_edtCfpTitle->setFixedWidth(130);
  InstallTypingLimit(m_edtCfpTitle, 12);
  grid->addWidget(m_edtCfpTitle, 3, 2);
  m_lblWeightUnit = new QLabel(emissions);
  m_lblWeightUnit->setObjectName(u"lblWeightUnit"_s);
  grid->addWidget(m_lblWeightUnit, 0, 2, 3, 1, Qt::AlignLeft | Qt::AlignVCenter);
  grid->setColumnStretch(3, 1);
  connect(m_grpCo2Source, &QButtonGroup::idToggled, this, [&model](int id, bool on) {
    if (on) model.Co2SourceChoice = id;
  });
  connect(m_edtCfpTitle, &QLineEdit::textChanged, this,
          [&model](const QString& text) { model.CfpTitleText = text; });

  auto* reset = new QPushButton(u"&Reset"_s, page);
  reset->setObjectName(u"btnReset"_s);
  connect(reset, &QPushButton::clicked, this, [this] {
    ProgramSettings().ResetFactors();
    ShowFactorFields();
  });
  auto* note = new QLabel(
      u"The CO2 factor of the selected source turns the energy used and saved into the CO2 "
      "emitted and saved."_s,
      page);
  note->setWordWrap(true);

  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  layout->addWidget(emissions);
  auto* row = new QHBoxLayout;
  row->addWidget(note, 1);
  row->addWidget(reset);
  layout->addLayout(row);
  layout->addStretch(1);
  return page;
}

QWidget* TProgramSetupDialog::CreateReportLayoutPage() {
  auto* page = new QWidget;
  page->setObjectName(u"tbsReportLayout"_s);
  TProgramSettings& model = ProgramSettings();

  m_memCompanyInfo = new QPlainTextEdit(page);
  m_memCompanyInfo->setObjectName(u"memCompanyInfo"_s);
  InstallTypingLimit(m_memCompanyInfo, 240);
  m_memPreparedBy = new QPlainTextEdit(page);
  m_memPreparedBy->setObjectName(u"memPreparedBy"_s);
  InstallTypingLimit(m_memPreparedBy, 240);
  connect(m_memCompanyInfo, &QPlainTextEdit::textChanged, this,
          [this, &model] { model.CompanyInfoText = m_memCompanyInfo->toPlainText(); });
  connect(m_memPreparedBy, &QPlainTextEdit::textChanged, this,
          [this, &model] { model.PreparedByText = m_memPreparedBy->toPlainText(); });

  m_edtLogoFileName = new QLineEdit(page);
  m_edtLogoFileName->setObjectName(u"edtLogoFileName"_s);
  m_edtLogoFileName->setReadOnly(true);
  auto* select = new QPushButton(u"&View / Select Company Logo"_s, page);
  select->setObjectName(u"btnSelectLogo"_s);
  auto* clear = new QPushButton(u"C&lear"_s, page);
  clear->setObjectName(u"btnClearLogo"_s);
  connect(select, &QPushButton::clicked, this, &TProgramSetupDialog::SelectLogoClick);
  connect(clear, &QPushButton::clicked, this, &TProgramSetupDialog::ClearLogoClick);

  auto* texts = new QVBoxLayout;
  texts->setSpacing(6);
  texts->addWidget(new QLabel(u"Company Address Information:"_s, page));
  texts->addWidget(m_memCompanyInfo, 1);
  texts->addWidget(new QLabel(u"Prepared By:"_s, page));
  texts->addWidget(m_memPreparedBy, 1);
  texts->addWidget(new QLabel(u"Company Logo:"_s, page));
  auto* logoRow = new QHBoxLayout;
  logoRow->addWidget(m_edtLogoFileName, 1);
  logoRow->addWidget(select);
  logoRow->addWidget(clear);
  texts->addLayout(logoRow);

  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(16);
  layout->addWidget(new TReportLayoutPicture(page), 0, Qt::AlignTop);
  layout->addLayout(texts, 1);
  return page;
}

void TProgramSetupDialog::ShowSettings() {
  const TProgramSettings& model = ProgramSettings();
  const QSignalBlocker blockers[] = {QSignalBlocker(m_chkIntroScreen),
                                     QSignalBlocker(m_chkAutoPowerUnit),
                                     QSignalBlocker(m_chkPaybackCumulative),
                                     QSignalBlocker(m_rdoKw),
                                     QSignalBlocker(m_rdoHp),
                                     QSignalBlocker(m_grpCurrency),
                                     QSignalBlocker(m_edtCustomCurrency),
                                     QSignalBlocker(m_grpCo2Source),
                                     QSignalBlocker(m_edtCfpTitle),
                                     QSignalBlocker(m_memCompanyInfo),
                                     QSignalBlocker(m_memPreparedBy)};
  (void)blockers;
  m_chkIntroScreen->setChecked(model.IntroScreenCheck);
  m_chkAutoPowerUnit->setChecked(model.AutoPowerUnitCheck);
  m_chkPaybackCumulative->setChecked(model.PaybackCumulativeCheck);
  m_chkCheckForUpdates->setChecked(m_Update && m_Update->CheckForUpdates());
  (model.PowerKwChecked ? m_rdoKw : m_rdoHp)->setChecked(true);
  (model.MetricChecked ? m_rdoMetric : m_rdoEnglish)->setChecked(true);
  CheckButton(m_grpCurrency, model.CurrencyChoice);
  SetTextKeepingCursor(m_edtCustomCurrency, model.CustomCurrencyText);
  CheckButton(m_grpCo2Source, model.Co2SourceChoice);
  SetTextKeepingCursor(m_edtCfpTitle, model.CfpTitleText);
  if (m_memCompanyInfo->toPlainText() != model.CompanyInfoText)
    m_memCompanyInfo->setPlainText(model.CompanyInfoText);
  if (m_memPreparedBy->toPlainText() != model.PreparedByText)
    m_memPreparedBy->setPlainText(model.PreparedByText);
  ShowFactorFields();
  ShowLogoField();
  ShowProjectSettingsColour();
}

void TProgramSetupDialog::ShowFactorFields() {
  for (int i = 0; i < 4; ++i) {
    if (const TSettingsTextField* field = ProgramSettings().FactorField(kFirstFactorSlot + i))
      SetTextKeepingCursor(m_edtFactors.at(i), field->Text());
  }
  m_lblWeightUnit->setText((ProgramSettings().MetricChecked ? u"kg"_s : u"lbs"_s) +
                           u" of CO2 produced per kWh"_s);
}

void TProgramSetupDialog::ShowLogoField() {
  const QString& name = ProgramSettings().LogoFileNameText;
  m_edtLogoFileName->setText(name);
  m_edtLogoFileName->setToolTip(name);
}

void TProgramSetupDialog::ShowProjectSettingsColour() {
  m_lblActiveProjectSettings->setVisible(ProjectSession().ProjectSettingsInForce);
  for (QGroupBox* group : m_ProjectGroups) {
    group->setStyleSheet(ProjectSession().ProjectSettingsInForce ? u"QGroupBox::title { color: red; }"_s
                                                                 : QString());
  }
}

void TProgramSetupDialog::FactorFieldLeft(int slot) {
  if (ProgramSettings().LeaveFactorField(slot)) Dialogs().Beep();
  ShowFactorFields();
}

void TProgramSetupDialog::UnitsClicked(bool metric) {
  ProgramSettings().ChooseMetricUnits(metric);
  ShowFactorFields();
}

void TProgramSetupDialog::SelectLogoClick() {
  // The logo dialog works on LogoFileName, starting from the name in the field.
  ProjectSession().Settings.LogoFileName = ProgramSettings().LogoFileNameText;
  if (m_CLg->Execute()) {
    ProgramSettings().LogoFileNameText = ProjectSession().Settings.LogoFileName;
    ShowLogoField();
  }
}

void TProgramSetupDialog::ClearLogoClick() {
  ProjectSession().Settings.LogoFileName.clear();
  ProgramSettings().LogoFileNameText.clear();
  ShowLogoField();
}

void TProgramSetupDialog::SelectPreferencesPage() {
  m_tpcPages->setCurrentIndex(0);
}
void TProgramSetupDialog::SelectCarbonFootprintPage() {
  m_tpcPages->setCurrentIndex(1);
}
void TProgramSetupDialog::SelectReportLayoutPage() {
  m_tpcPages->setCurrentIndex(2);
}

void TProgramSetupDialog::NextPageClick() {
  for (int i = m_tpcPages->currentIndex() + 1; i < m_tpcPages->count(); ++i) {
    if (m_tpcPages->isTabVisible(i)) {
      m_tpcPages->setCurrentIndex(i);
      return;
    }
  }
}

void TProgramSetupDialog::GoBackClick() {
  for (int i = m_tpcPages->currentIndex() - 1; i >= 0; --i) {
    if (m_tpcPages->isTabVisible(i)) {
      m_tpcPages->setCurrentIndex(i);
      return;
    }
  }
}

void TProgramSetupDialog::SetUpdateController(TUpdateController* controller) {
  m_Update = controller;
  m_chkCheckForUpdates->setChecked(m_Update && m_Update->CheckForUpdates());
}

void TProgramSetupDialog::OKClick() {
  ProgramSettings().CopyFactorFieldsToSlots();
  ProgramSettings().Save_Opt();
  if (m_Update) m_Update->SetCheckForUpdates(m_chkCheckForUpdates->isChecked());
  accept();
}

bool TProgramSetupDialog::event(QEvent* event) {
  // Losing the focus to another window: the factor fields go into their slots.
  if (event->type() == QEvent::WindowDeactivate) ProgramSettings().CopyFactorFieldsToSlots();
  return QDialog::event(event);
}

void TProgramSetupDialog::done(int result) {
  ProgramSettings().CopyFactorFieldsToSlots();
  QDialog::done(result);
}
