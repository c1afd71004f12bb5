#include "calc/FieldLoadDialog.h"

#include "calc/CalcNumberText.h"
#include "calc/NumberFieldFilter.h"
#include "model/SmallerMotor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double KilowattsPerHorsepower = 0.7457;
constexpr int kFieldLength = 8;
constexpr int kFieldWidth = 90;

// The input fields in the order they are made.
enum TInput : std::size_t {
  inRatedPower,
  inFullLoadEfficiency,
  inServiceFactor,
  inNameplateVoltage,
  inFullLoadCurrent,
  inFullLoadSpeed,
  inLineFrequency,
  inPoles,
  inSynchronousSpeed,
  inVoltage1,
  inVoltage2,
  inVoltage3,
  inCurrent1,
  inCurrent2,
  inCurrent3,
  inInputKilowatts,
  inPowerFactor,
  inMeasuredSpeed,
  InputCount
};

struct TInputField {
  const char16_t* Name;
  const char16_t* Caption;
};

constexpr std::array<TInputField, InputCount> Inputs = {{
    {u"edtRatedPower", u"Rated power:"},
    {u"edtFullLoadEfficiency", u"Full-load efficiency (%):"},
    {u"edtServiceFactor", u"Service factor:"},
    {u"edtNameplateVoltage", u"Nameplate voltage (V):"},
    {u"edtFullLoadCurrent", u"Full-load current (A):"},
    {u"edtFullLoadSpeed", u"Full-load speed (rpm):"},
    {u"edtLineFrequency", u"Line frequency (Hz):"},
    {u"edtPoles", u"Poles:"},
    {u"edtSynchronousSpeed", u"Synchronous speed (rpm):"},
    {u"edtVoltageL1L2", u"Voltage L1-L2 (V):"},
    {u"edtVoltageL2L3", u"Voltage L2-L3 (V):"},
    {u"edtVoltageL3L1", u"Voltage L3-L1 (V):"},
    {u"edtCurrentL1", u"Current L1 (A):"},
    {u"edtCurrentL2", u"Current L2 (A):"},
    {u"edtCurrentL3", u"Current L3 (A):"},
    {u"edtInputPower", u"Input power (kW):"},
    {u"edtPowerFactor", u"Power factor:"},
    {u"edtMeasuredSpeed", u"Measured speed (rpm):"},
}};

QString Text(const std::string& Value) {
  return QString::fromStdString(Value);
}

QString Percent(double Fraction) {
  return FormatCalcNumber(Fraction * 100, 1) + u" %"_s;
}

QLabel* MakeResult(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

TFieldLoadDialog::TFieldLoadDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(u"FieldLoadDialog"_s);
  setWindowTitle(u"Motor Load from Field Readings"_s);

  auto* nameplate = new QGroupBox(u"Motor nameplate"_s, this);
  auto* nameplateForm = new QFormLayout(nameplate);
  auto* readings = new QGroupBox(u"Field readings"_s, this);
  auto* readingsForm = new QFormLayout(readings);
  for (std::size_t index = 0; index < InputCount; ++index) {
    QFormLayout* form = index < inVoltage1 ? nameplateForm : readingsForm;
    QLineEdit* field =
        AddField(QString::fromUtf16(Inputs[index].Name), QString::fromUtf16(Inputs[index].Caption));
    if (index == inRatedPower) {
      m_cboPowerUnit = new QComboBox(this);
      m_cboPowerUnit->setObjectName(u"cboPowerUnit"_s);
      m_cboPowerUnit->addItems({u"HP"_s, u"kW"_s});
      auto* row = new QHBoxLayout;
      row->addWidget(field);
      row->addWidget(m_cboPowerUnit);
      form->addRow(QString::fromUtf16(Inputs[index].Caption), row);
      connect(m_cboPowerUnit, &QComboBox::currentIndexChanged, this, &TFieldLoadDialog::Recalculate);
    } else {
      form->addRow(QString::fromUtf16(Inputs[index].Caption), field);
    }
  }
  m_chkSupplySide = new QCheckBox(u"Taken on the supply side of a drive"_s, this);
  m_chkSupplySide->setObjectName(u"chkSupplySideOfDrive"_s);
  readingsForm->addRow(m_chkSupplySide);
  connect(m_chkSupplySide, &QCheckBox::toggled, this, &TFieldLoadDialog::Recalculate);

  auto* results = new QGroupBox(u"Load"_s, this);
  auto* resultsLayout = new QVBoxLayout(results);
  m_tblMethods = new QTableWidget(LoadMethodCount, 3, results);
  m_tblMethods->setObjectName(u"tblMethods"_s);
  m_tblMethods->setHorizontalHeaderLabels({u"Method"_s, u"Load"_s, u"Note"_s});
  m_tblMethods->verticalHeader()->hide();
  m_tblMethods->horizontalHeader()->setStretchLastSection(true);
  m_tblMethods->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tblMethods->setWordWrap(true);
  m_tblMethods->setMinimumWidth(520);
  m_tblMethods->setFixedHeight(m_tblMethods->horizontalHeader()->sizeHint().height() + 3 * 48 + 4);
  m_tblMethods->setFocusPolicy(Qt::NoFocus);
  m_lblChosenLoad = MakeResult(u"lblChosenLoad"_s, results);
  QFont bold = m_lblChosenLoad->font();
  bold.setBold(true);
  m_lblChosenLoad->setFont(bold);
  m_lblReason = MakeResult(u"lblReason"_s, results);
  m_lblReadings = MakeResult(u"lblReadings"_s, results);
  m_lblAtLoad = MakeResult(u"lblAtLoad"_s, results);
  m_lblSmallerMotor = MakeResult(u"lblSmallerMotor"_s, results);
  m_lstWarnings = new QListWidget(results);
  m_lstWarnings->setObjectName(u"lstWarnings"_s);
  m_lstWarnings->setWordWrap(true);
  m_lstWarnings->setFocusPolicy(Qt::NoFocus);
  resultsLayout->addWidget(m_tblMethods);
  for (QLabel* label : {m_lblChosenLoad, m_lblReason, m_lblReadings, m_lblAtLoad, m_lblSmallerMotor})
    resultsLayout->addWidget(label);
  resultsLayout->addWidget(new QLabel(u"Warnings:"_s, results));
  resultsLayout->addWidget(m_lstWarnings, 1);

  auto* inputs = new QVBoxLayout;
  inputs->addWidget(nameplate);
  inputs->addWidget(readings);
  inputs->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(inputs);
  columns->addWidget(results, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setObjectName(u"btnClose"_s);
  buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(buttons);
  Recalculate();
}

QLineEdit* TFieldLoadDialog::AddField(const QString& name, const QString& caption) {
  auto* field = new QLineEdit(this);
  field->setObjectName(name);
  field->setAccessibleName(caption);
  field->setFixedWidth(kFieldWidth);
  field->setAlignment(Qt::AlignRight);
  new TNumberFieldFilter(field, kFieldLength, [] {});
  connect(field, &QLineEdit::textChanged, this, &TFieldLoadDialog::Recalculate);
  m_lstFields.push_back(field);
  return field;
}

std::optional<double> TFieldLoadDialog::Number(const QLineEdit* Field) const {
  if (Field->text().trimmed().isEmpty()) return std::nullopt;
  return ReadCalcNumber(Field->text());
}

bool TFieldLoadDialog::PowerInHorsepower() const {
  return m_cboPowerUnit->currentIndex() == 0;
}

TFieldMeasurements TFieldLoadDialog::Readings() const {
  auto value = [this](TInput input) { return Number(m_lstFields[input]); };
  TFieldMeasurements Readings;
  Readings.LineVoltages = {value(inVoltage1), value(inVoltage2), value(inVoltage3)};
  Readings.LineCurrents = {value(inCurrent1), value(inCurrent2), value(inCurrent3)};
  Readings.InputKilowatts = value(inInputKilowatts);
  Readings.PowerFactor = value(inPowerFactor);
  Readings.MeasuredSpeed = value(inMeasuredSpeed);
  Readings.NameplateVoltage = value(inNameplateVoltage);
  Readings.FullLoadCurrent = value(inFullLoadCurrent);
  Readings.FullLoadSpeed = value(inFullLoadSpeed);
  Readings.LineFrequency = value(inLineFrequency);
  Readings.Poles = value(inPoles);
  Readings.SynchronousSpeed = value(inSynchronousSpeed);
  if (m_chkSupplySide->isChecked()) Readings.SupplySideOfDrive = true;
  return Readings;
}

TRatedMotor TFieldLoadDialog::Motor() const {
  TRatedMotor Motor;
  const double Rated = Number(m_lstFields[inRatedPower]).value_or(0);
  Motor.RatedKilowatts = PowerInHorsepower() ? Rated * KilowattsPerHorsepower : Rated;
  Motor.FullLoadEfficiency = Number(m_lstFields[inFullLoadEfficiency]).value_or(0) / 100;
  Motor.ServiceFactor = Number(m_lstFields[inServiceFactor]);
  return Motor;
}

void TFieldLoadDialog::Recalculate() {
  if (!m_lstWarnings) return;  // still building the dialog
  const TFieldLoadEstimate Estimate = EstimateFieldLoad(Readings(), Motor());
  ShowMethods(Estimate);
  ShowLoad(Estimate);
  ShowSmallerSize(Estimate);
  m_lstWarnings->clear();
  for (const TFieldLoadWarning& Warning : Estimate.Warnings)
    m_lstWarnings->addItem(Text(FieldLoadWarningText(Warning)));
}

void TFieldLoadDialog::ShowMethods(const TFieldLoadEstimate& Estimate) {
  const std::optional<TLoadMethod> Chosen = Estimate.ChosenMethod();
  for (int row = 0; row < LoadMethodCount; ++row) {
    const TLoadMethodResult& Result = Estimate.Methods[static_cast<std::size_t>(row)];
    const QString cells[] = {Text(LoadMethodName(Result.Method)),
                             Result.Load ? Percent(*Result.Load) : u"-"_s, Text(LoadMethodNote(Result))};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      if (column == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (Chosen == Result.Method) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
      }
      m_tblMethods->setItem(row, column, item);
    }
  }
  m_tblMethods->resizeColumnToContents(0);
  m_tblMethods->resizeRowsToContents();
}

void TFieldLoadDialog::ShowLoad(const TFieldLoadEstimate& Estimate) {
  m_lblChosenLoad->setText(
      Estimate.Load
          ? u"Load: %1 (%2)"_s.arg(Percent(*Estimate.Load), Text(LoadMethodName(*Estimate.ChosenMethod())))
          : u"Load: no estimate"_s);
  m_lblReason->setText(Text(LoadChoiceText(Estimate.Choice)));

  QStringList readings;
  if (Estimate.AverageVoltage) {
    QString part = u"Average voltage %1 V"_s.arg(FormatCalcNumber(*Estimate.AverageVoltage, 1));
    if (Estimate.VoltageUnbalancePercent)
      part += u", unbalance %1 %"_s.arg(FormatCalcNumber(*Estimate.VoltageUnbalancePercent, 1));
    readings << part;
  }
  if (Estimate.AverageCurrent) {
    QString part = u"average current %1 A"_s.arg(FormatCalcNumber(*Estimate.AverageCurrent, 2));
    if (Estimate.CurrentUnbalancePercent)
      part += u", unbalance %1 %"_s.arg(FormatCalcNumber(*Estimate.CurrentUnbalancePercent, 1));
    readings << part;
  }
  if (Estimate.SynchronousSpeed)
    readings << u"synchronous speed %1 rpm"_s.arg(FormatCalcNumber(*Estimate.SynchronousSpeed, 0));
  if (!readings.isEmpty()) readings.front()[0] = readings.front()[0].toUpper();
  m_lblReadings->setText(readings.join(u"; "_s));

  QStringList atLoad;
  if (Estimate.ShaftKilowatts) {
    QString shaft = u"Shaft power %1 kW"_s.arg(FormatCalcNumber(*Estimate.ShaftKilowatts, 2));
    if (PowerInHorsepower())
      shaft += u" (%1 HP)"_s.arg(FormatCalcNumber(*Estimate.ShaftKilowatts / KilowattsPerHorsepower, 2));
    atLoad << shaft;
  }
  if (Estimate.InputKilowatts)
    atLoad << u"input power %1 kW"_s.arg(FormatCalcNumber(*Estimate.InputKilowatts, 2));
  if (Estimate.Efficiency) atLoad << u"efficiency %1"_s.arg(Percent(*Estimate.Efficiency));
  if (Estimate.PowerFactor) atLoad << u"power factor %1"_s.arg(FormatCalcNumber(*Estimate.PowerFactor, 2));
  if (!atLoad.isEmpty()) atLoad.front()[0] = atLoad.front()[0].toUpper();
  m_lblAtLoad->setText(atLoad.join(u", "_s));
}

void TFieldLoadDialog::ShowSmallerSize(const TFieldLoadEstimate& Estimate) {
  m_lblSmallerMotor->clear();
  const std::optional<double> Rated = Number(m_lstFields[inRatedPower]);
  if (!Estimate.ShaftKilowatts || !Rated) return;
  const TMotorSizeSeries Series =
      PowerInHorsepower() ? TMotorSizeSeries::NemaHorsepower : TMotorSizeSeries::IecKilowatts;
  const double Needed = *Estimate.ShaftKilowatts / SeriesKilowatts(Series, 1);
  const std::optional<double> Size = SmallestStandardSize(Series, Needed);
  if (!Size || *Size >= *Rated) return;
  const QString unit = PowerInHorsepower() ? u"HP"_s : u"kW"_s;
  m_lblSmallerMotor->setText(
      u"A smaller standard motor of %1 %2 would carry this shaft power at %3 of its rating."_s.arg(
          FormatCalcNumber(*Size, std::floor(*Size) == *Size ? 0 : 2), unit, Percent(Needed / *Size)));
}

void ShowFieldLoadCalculator(QWidget* Parent) {
  TFieldLoadDialog dialog(Parent);
  dialog.exec();
}
