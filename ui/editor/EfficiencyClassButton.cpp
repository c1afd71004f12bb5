#include "ui/editor/EfficiencyClassButton.h"

#include "data/SlotTable.h"
#include "model/EfficiencyClasses.h"
#include "model/EnergyHelper.h"
#include "model/Shared.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

QString LimitText(const QString& name, const QString& frequency, double percent) {
  return name + u" ("_s + frequency + u"): "_s +
         QString::fromStdString(NumberToText(percent, 0, 1, NumberTextLocale)) + u" %"_s;
}

}  // namespace

QList<TEfficiencyClassChoice> EfficiencyClassChoices(double ProjectPower, bool PowerInKilowatts) {
  const double kilowatts = PowerInKilowatts ? ProjectPower : HorsepowerToKilowatts(ProjectPower);
  const double horsepower = PowerInKilowatts ? KilowattsToHorsepower(ProjectPower) : ProjectPower;
  QList<TEfficiencyClassChoice> choices;
  for (const TClassLimit& limit : EfficiencyClassLimits(TEfficiencyClassTable::Iec50Hz, kilowatts))
    choices.append({LimitText(QString::fromStdString(limit.Name), u"50 Hz"_s, limit.Percent), limit.Percent});
  for (const auto& [table, kind] : {std::pair{TEfficiencyClassTable::NemaPremiumOpen60Hz, u"open"_s},
                                    std::pair{TEfficiencyClassTable::NemaPremiumEnclosed60Hz, u"enclosed"_s}})
    for (const TClassLimit& limit : EfficiencyClassLimits(table, horsepower))
      choices.append({LimitText(QString::fromStdString(limit.Name) + u' ' + kind, u"60 Hz"_s, limit.Percent),
                      limit.Percent});
  return choices;
}

TEfficiencyClassButton::TEfficiencyClassButton(int EfficiencySlot, int PowerSlot, const QString& Name,
                                               QWidget* Parent)
    : QToolButton(Parent), m_intEfficiencySlot(EfficiencySlot), m_intPowerSlot(PowerSlot) {
  setObjectName(Name);
  setText(u"Class"_s);
  setToolTip(u"Minimum efficiency of the efficiency classes for the rated power"_s);
  setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(this);
  setMenu(menu);
  connect(menu, &QMenu::aboutToShow, this, [this] { FillMenu(); });
}

void TEfficiencyClassButton::FillMenu() {
  QMenu* list = menu();
  list->clear();
  const double power = ReadSlotEdit(m_intPowerSlot, SlotValue(m_intPowerSlot));
  const QList<TEfficiencyClassChoice> choices = EfficiencyClassChoices(power, ProjectPowerKwSelected());
  if (choices.isEmpty()) {
    list->addAction(u"No class table lists this rated power"_s)->setEnabled(false);
    return;
  }
  for (const TEfficiencyClassChoice& choice : choices)
    connect(list->addAction(choice.Text), &QAction::triggered, this, [this, choice] { Choose(choice); });
}

void TEfficiencyClassButton::Choose(const TEfficiencyClassChoice& Choice) {
  SetSlotValue(m_intEfficiencySlot, true, static_cast<float>(Choice.Percent));
}
