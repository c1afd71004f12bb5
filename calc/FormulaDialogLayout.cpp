#include "calc/FormulaDialogLayout.h"

#include "widgets/ScrollingPage.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using C = TFormulaCalculator;
using F = TFormulaField;

constexpr int kFieldWidth = 90;
constexpr int kResultWidth = 160;

// The groups of each page, as rows of up to two groups side by side.
struct TPageLayout {
  std::vector<std::vector<TFormulaCalculator>> Rows;
};

std::array<TPageLayout, 5> PageLayouts() {
  return {{
      {{{C::Fan, C::Pump}, {C::Rotating, C::Linear}}},
      {{{C::TorqueFromPower, C::TorqueFromForce}, {C::AverageTorque}}},
      {{{C::SynchronousSpeed, C::Slip}}},
      {{{C::Resistance, C::Current}, {C::Voltage}}},
      {{{C::ThreePhase}}},
  }};
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QString& name) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);  // the Return key in a field must not close the dialog
  return button;
}

QComboBox* MakeList(QWidget* parent, const QString& name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->addItems(items);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

QLabel* MakeCaption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setBuddy(buddy);
  return label;
}

class TGroupBuilder {
 public:
  TGroupBuilder(TFormulaWidgets& widgets, const TFormulaDialogTexts& texts)
      : m_widgets(widgets), m_texts(texts) {}

  QGroupBox* Build(TFormulaCalculator calculator, QWidget* parent) {
    const TFormulaCalculatorInfo& info = FormulaCalculatorInfo(calculator);
    auto* group = new QGroupBox(info.GroupCaption.toString(), parent);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(3, 1);
    int row = 0;
    for (std::size_t i = 0; i < kFormulaFieldCount; ++i) {
      const auto field = static_cast<TFormulaField>(i);
      if (FormulaFieldInfo(field).Calculator == calculator) AddField(*grid, row++, field, group);
    }
    if (calculator == C::ThreePhase) {
      m_widgets.AcSelection = MakeList(group, u"SELAC"_s, AcSelectionTexts());
      grid->addWidget(MakeCaption(u"Solve for:"_s, m_widgets.AcSelection, group), row, 0);
      grid->addWidget(m_widgets.AcSelection, row++, 1, 1, 2, Qt::AlignLeft);
    }
    grid->setRowStretch(row++, 1);
    AddResult(*grid, row, calculator, info, group);
    return group;
  }

 private:
  void AddField(QGridLayout& grid, int row, TFormulaField field, QWidget* group) {
    const TFormulaFieldInfo& info = FormulaFieldInfo(field);
    auto* edit = new QLineEdit(group);
    edit->setObjectName(info.Name.toString());
    edit->setFixedWidth(kFieldWidth);
    edit->setAlignment(Qt::AlignRight);
    m_widgets.Fields[Index(field)] = edit;
    grid.addWidget(MakeCaption(info.Caption.toString(), edit, group), row, 0);
    grid.addWidget(edit, row, 1);
    if (field == F::FANPRESS) {
      m_widgets.FanPressureUnits = MakeList(group, u"PRESSURE1"_s, m_texts.FanPressureUnits);
      grid.addWidget(m_widgets.FanPressureUnits, row, 2, Qt::AlignLeft);
    } else if (field == F::PUMPPRES) {
      m_widgets.PumpPressureUnits = MakeList(group, u"PRESSURE2"_s, m_texts.PumpPressureUnits);
      grid.addWidget(m_widgets.PumpPressureUnits, row, 2, Qt::AlignLeft);
    } else {
      grid.addWidget(new QLabel(m_texts.FieldUnits[Index(field)], group), row, 2);
    }
  }

  void AddResult(QGridLayout& grid, int row, TFormulaCalculator calculator,
                 const TFormulaCalculatorInfo& info, QWidget* group) {
    auto* button = MakeButton(group, u"Calculate"_s, u"Calc_"_s + info.ResultName.toString());
    auto* result = new QLabel(group);
    result->setObjectName(info.ResultName.toString());
    result->setFrameShape(QFrame::StyledPanel);
    result->setFrameShadow(QFrame::Sunken);
    result->setFixedWidth(kResultWidth);
    QFont bold = result->font();
    bold.setBold(true);
    result->setFont(bold);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_widgets.CalculateButtons[Index(calculator)] = button;
    m_widgets.Results[Index(calculator)] = result;
    grid.addWidget(button, row, 0, Qt::AlignRight);
    grid.addWidget(result, row, 1, 1, 2, Qt::AlignLeft);
  }

  TFormulaWidgets& m_widgets;
  const TFormulaDialogTexts& m_texts;
};

QWidget* BuildPage(const TPageLayout& layout, TGroupBuilder& groups, QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* grid = new QGridLayout(page);
  // Narrow margins: two calculators side by side fit a small screen.
  grid->setContentsMargins(4, 4, 4, 4);
  int row = 0;
  for (const std::vector<TFormulaCalculator>& calculators : layout.Rows) {
    int column = 0;
    for (const TFormulaCalculator calculator : calculators)
      grid->addWidget(groups.Build(calculator, page), row, column++);
    ++row;
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

}  // namespace

TFormulaDialogTexts TextsWithSharedUnits() {
  TFormulaDialogTexts texts;
  auto unit = [&texts](F field, const QString& text) { texts.FieldUnits[Index(field)] = text; };
  for (F field : {F::SPEED1, F::SPEED2, F::SYNCSPEED, F::FULLSPEED}) unit(field, u"RPM"_s);
  unit(F::FREQ, u"Hz"_s);
  for (F field : {F::VOLTS, F::VOLTS2, F::VOLT5}) unit(field, u"V"_s);
  for (F field : {F::AMPS, F::AMPS2, F::CURR5}) unit(field, u"A"_s);
  for (F field : {F::RES1, F::RES2}) unit(field, u"Ohms"_s);
  unit(F::HP5, u"kW"_s);
  return texts;
}

QStringList AcSelectionTexts() {
  return {u"Amperes"_s, u"Efficiency"_s, u"Power Factor"_s, u"Horse Power"_s, u"kW"_s, u"Volt-Amperes"_s};
}

TFormulaWidgets BuildFormulaDialog(QDialog& Dialog, const TFormulaDialogTexts& Texts) {
  TFormulaWidgets widgets;
  Dialog.setWindowTitle(Texts.Caption);

  widgets.Pages = new QTabWidget(&Dialog);
  widgets.Pages->setObjectName(u"PageControl1"_s);
  TGroupBuilder groups(widgets, Texts);
  const QStringList pageCaptions{Texts.PowerPageCaption, u"Torque"_s, u"AC Motor"_s, u"Ohms Law"_s,
                                 u"Power AC"_s};
  const std::array<TPageLayout, 5> layouts = PageLayouts();
  for (std::size_t i = 0; i < layouts.size(); ++i)
    widgets.Pages->addTab(new TScrollingPage(BuildPage(layouts[i], groups, widgets.Pages)),
                          pageCaptions.at(static_cast<qsizetype>(i)));

  widgets.Help = MakeButton(&Dialog, u"&Help"_s, u"HelpBtn"_s);
  widgets.GoBack = MakeButton(&Dialog, u"&Go Back"_s, u"BackBtn"_s);
  widgets.NextPage = MakeButton(&Dialog, u"&Next Page"_s, u"NextBtn"_s);
  widgets.Close = MakeButton(&Dialog, u"&Close"_s, u"CloseBtn"_s);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(widgets.Help);
  buttons->addStretch(1);
  buttons->addWidget(widgets.GoBack);
  buttons->addWidget(widgets.NextPage);
  buttons->addWidget(widgets.Close);

  auto* main = new QVBoxLayout(&Dialog);
  main->addWidget(widgets.Pages);
  main->addLayout(buttons);
  return widgets;
}
