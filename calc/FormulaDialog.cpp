#include "calc/FormulaDialog.h"

#include "calc/CalcNumberText.h"
#include "calc/NumberFieldFilter.h"
#include "seam/DialogSeam.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

using F = TFormulaField;
using C = TFormulaCalculator;

constexpr double kLowestFraction = 0.1;
constexpr double kHighestFraction = 1.0;

QString ErrorText(TFormulaCalculator calculator) {
  return calculator == C::ThreePhase ? u" Error!"_s : u"Error!"_s;
}

// The power calculators keep their last result when a new one cannot be computed.
bool KeepsLabelOnError(TFormulaCalculator calculator) {
  return calculator == C::Fan || calculator == C::Pump || calculator == C::Rotating ||
         calculator == C::Linear;
}

QString AcUnit(TAcSelection selection) {
  switch (selection) {
    case TAcSelection::Amperes:
      return u"A"_s;
    case TAcSelection::HorsePower:
      return u"HP"_s;
    case TAcSelection::Kilowatts:
      return u"kW"_s;
    case TAcSelection::VoltAmperes:
      return u"kVA"_s;
    case TAcSelection::Efficiency:
    case TAcSelection::PowerFactor:
      return {};
  }
  return {};
}

}  // namespace

TFormulaDialog::TFormulaDialog(const TFormulaDialogTexts& Texts, TFormulaUnitSystem Units,
                               TFormulaMemory& Memory, QWidget* parent)
    : QDialog(parent),
      m_units(std::move(Units)),
      m_memory(Memory),
      m_widgets(BuildFormulaDialog(*this, Texts)) {
  ConnectControls();
}

TFormulaDialog::~TFormulaDialog() {
  // Destroying the fields may move the focus; no calculator may run from then on.
  for (TNumberFieldFilter* filter : m_lstFieldFilters) delete filter;
}

void TFormulaDialog::ConnectControls() {
  for (std::size_t i = 0; i < kFormulaFieldCount; ++i) {
    const auto field = static_cast<TFormulaField>(i);
    m_lstFieldFilters.push_back(new TNumberFieldFilter(m_widgets.Fields[i], FormulaFieldInfo(field).MaxLength,
                                                       [this, field] { LeaveField(field); }));
  }
  for (std::size_t i = 0; i < kFormulaCalculatorCount; ++i) {
    const auto calculator = static_cast<TFormulaCalculator>(i);
    connect(m_widgets.CalculateButtons[i], &QPushButton::clicked, this,
            [this, calculator] { Calculate(calculator); });
  }
  connect(m_widgets.FanPressureUnits, &QComboBox::currentIndexChanged, this, [this](int index) {
    m_memory.FanPressureUnit = index;
    Calculate(C::Fan);
  });
  connect(m_widgets.PumpPressureUnits, &QComboBox::currentIndexChanged, this, [this](int index) {
    m_memory.PumpPressureUnit = index;
    Calculate(C::Pump);
  });
  connect(m_widgets.AcSelection, &QComboBox::currentIndexChanged, this, [this](int index) {
    m_memory.AcSelection = index;
    EnableAcFields();
  });
  connect(m_widgets.Help, &QPushButton::clicked, this, [this] { emit helpRequested(u"FORMULAS"_s); });
  connect(m_widgets.NextPage, &QPushButton::clicked, this, [this] {
    const int page = m_widgets.Pages->currentIndex();
    if (page + 1 < m_widgets.Pages->count()) m_widgets.Pages->setCurrentIndex(page + 1);
  });
  connect(m_widgets.GoBack, &QPushButton::clicked, this, [this] {
    const int page = m_widgets.Pages->currentIndex();
    if (page > 0) m_widgets.Pages->setCurrentIndex(page - 1);
  });
  connect(m_widgets.Close, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormulaDialog::ExecOnFirstPage() {
  m_widgets.Pages->setCurrentIndex(0);
  exec();
}

void TFormulaDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TFormulaDialog::FormShow() {
  {
    const QSignalBlocker fanBlocker(m_widgets.FanPressureUnits);
    const QSignalBlocker pumpBlocker(m_widgets.PumpPressureUnits);
    const QSignalBlocker acBlocker(m_widgets.AcSelection);
    m_widgets.FanPressureUnits->setCurrentIndex(m_memory.FanPressureUnit);
    m_widgets.PumpPressureUnits->setCurrentIndex(m_memory.PumpPressureUnit);
    m_widgets.AcSelection->setCurrentIndex(m_memory.AcSelection);
  }
  ShowValues();
  for (const TFormulaCalculator calculator : FormulaShowOrder()) Calculate(calculator);
  EnableAcFields();
}

void TFormulaDialog::ReadInputs(TFormulaCalculator Calculator) {
  for (std::size_t i = 0; i < kFormulaFieldCount; ++i) {
    const auto field = static_cast<TFormulaField>(i);
    if (FormulaFieldInfo(field).Calculator == Calculator)
      m_memory[field] = ReadCalcNumber(m_widgets.Fields[i]->text());
  }
}

void TFormulaDialog::ShowField(TFormulaField Field) {
  m_widgets.Fields[Index(Field)]->setText(
      FormatCalcNumber(m_memory[Field], FormulaFieldInfo(Field).Decimals));
}

void TFormulaDialog::ShowValues() {
  for (std::size_t i = 0; i < kFormulaFieldCount; ++i) ShowField(static_cast<TFormulaField>(i));
}

void TFormulaDialog::Publish(TFormulaCalculator Calculator, const TFormulaResult& Result,
                             const QString& Unit) {
  QLabel* label = m_widgets.Results[Index(Calculator)];
  if (Result)
    label->setText(Unit.isEmpty() ? FormatCalcNumber(*Result, 2)
                                  : FormatCalcNumber(*Result, 2) + u' ' + Unit);
  else if (!KeepsLabelOnError(Calculator))
    label->setText(ErrorText(Calculator));
}

void TFormulaDialog::Calculate(TFormulaCalculator Calculator) {
  ReadInputs(Calculator);
  switch (Calculator) {
    case C::Fan:
      Publish(Calculator,
              m_units.FanPower(Value(F::F1), Value(F::FANPRESS), m_memory.FanPressureUnit, Value(F::FANEFF1)),
              m_units.PowerUnit);
      break;
    case C::Pump:
      Publish(Calculator,
              m_units.PumpPower(Value(F::GPM), Value(F::PUMPPRES), m_memory.PumpPressureUnit,
                                Value(F::GRAVITY1), Value(F::PUMPEFF1)),
              m_units.PowerUnit);
      break;
    case C::Rotating:
      Publish(Calculator, m_units.RotatingPower(Value(F::TRQ1), Value(F::SPEED1)), m_units.PowerUnit);
      break;
    case C::Linear:
      Publish(Calculator, m_units.LinearPower(Value(F::TRQ2), Value(F::VELO)), m_units.PowerUnit);
      break;
    case C::TorqueFromPower:
      Publish(Calculator, m_units.TorqueOfPower(Value(F::HP1), Value(F::SPEED2)), m_units.TorqueUnit);
      break;
    case C::TorqueFromForce:
      Publish(Calculator, m_units.TorqueOfForce(Value(F::FORCE1), Value(F::RAD)), m_units.TorqueUnit);
      break;
    case C::AverageTorque:
      Publish(Calculator, AverageAccelerationTorque(Value(F::FLT), Value(F::BDT), Value(F::LRT)),
              m_units.TorqueUnit);
      break;
    case C::SynchronousSpeed:
      RunSynchronousSpeed();
      break;
    case C::Slip:
      RunSlip();
      break;
    case C::Resistance:
      Publish(Calculator, Resistance(Value(F::VOLTS), Value(F::AMPS)), u"Ohm(s)"_s);
      break;
    case C::Current:
      Publish(Calculator, Current(Value(F::VOLTS2), Value(F::RES1)), u"Amp(s)"_s);
      break;
    case C::Voltage:
      Publish(Calculator, Voltage(Value(F::AMPS2), Value(F::RES2)), u"Volt(s)"_s);
      break;
    case C::ThreePhase:
      RunThreePhase();
      break;
  }
  ShowValues();
}

void TFormulaDialog::RunSynchronousSpeed() {
  m_memory[F::POLES] = CorrectedPoles(Value(F::POLES));
  Publish(C::SynchronousSpeed, SynchronousSpeed(Value(F::FREQ), Value(F::POLES)), u"RPM"_s);
}

void TFormulaDialog::RunSlip() {
  if (!SlipSpeedsValid(Value(F::SYNCSPEED), Value(F::FULLSPEED))) {
    Publish(C::Slip, std::nullopt, {});
    Dialogs().ShowMessage(u"Synchronous Speed must to be greater or equal to Full Load RPM."_s,
                          TMsgKind::Warning, mbOK);
    return;
  }
  Publish(C::Slip, SlipPercent(Value(F::SYNCSPEED), Value(F::FULLSPEED)), u"%"_s);
}

void TFormulaDialog::RunThreePhase() {
  const TAcSelection selection = AcSelection();
  Publish(
      C::ThreePhase,
      ThreePhaseAc(selection, Value(F::VOLT5), Value(F::CURR5), Value(F::HP5), Value(F::PF5), Value(F::EFF5)),
      AcUnit(selection));
}

void TFormulaDialog::LeaveField(TFormulaField Field) {
  const TFormulaCalculator calculator = FormulaFieldInfo(Field).Calculator;
  QLineEdit* edit = m_widgets.Fields[Index(Field)];
  const double value = ReadCalcNumber(edit->text());
  double corrected = value;
  if (IsFractionField(Field))
    corrected = value < kLowestFraction    ? kLowestFraction
                : value > kHighestFraction ? kHighestFraction
                                           : value;
  if (Field == F::SPEED2 && value <= 0.0) corrected = 1.0;
  if (corrected != value) {
    Dialogs().Beep();
    edit->setText(FormatCalcNumber(corrected, FormulaFieldInfo(Field).Decimals));
  }
  Calculate(calculator);
}

TAcSelection TFormulaDialog::AcSelection() const {
  const int index = m_widgets.AcSelection->currentIndex();
  return index < 0 ? TAcSelection::Amperes : static_cast<TAcSelection>(index);
}

void TFormulaDialog::EnableAcFields() {
  const TAcSelection selection = AcSelection();
  const bool needsFactors = selection != TAcSelection::VoltAmperes;
  auto enable = [this](TFormulaField field, bool on) { m_widgets.Fields[Index(field)]->setEnabled(on); };
  enable(F::VOLT5, true);
  enable(F::CURR5, selection != TAcSelection::Amperes);
  enable(F::HP5, selection == TAcSelection::Amperes || selection == TAcSelection::Efficiency ||
                     selection == TAcSelection::PowerFactor);
  enable(F::PF5, selection != TAcSelection::PowerFactor && needsFactors);
  enable(F::EFF5, selection != TAcSelection::Efficiency && needsFactors);
}
