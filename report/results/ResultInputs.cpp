#include "report/results/ResultInputs.h"

#include "data/SlotTable.h"
#include "model/ProjectAnalysis.h"

using namespace Qt::StringLiterals;

namespace {

// Slots of the hours, the duty cycle (time 16..25, flow 26..35 of points 1..10), the demand charge,
// the utility incentive and the motor power rebate.
constexpr int HoursPerDay = 1;
constexpr int DaysPerWeek = 2;
constexpr int WeeksPerYear = 3;
constexpr int DemandCharge = 6;
constexpr int UtilityIncentive = 7;
constexpr int FirstFlowTime = 16;
constexpr int FirstFlowPercent = 26;
constexpr int HoursPerYear = 37;
constexpr int MotorPowerRebate = 92;

QList<int> EchoedSlots() {
  QList<int> Echoed{HoursPerDay, DaysPerWeek, WeeksPerYear, DemandCharge, UtilityIncentive};
  for (int Point = 0; Point < 10; ++Point) Echoed << FirstFlowTime + Point;
  for (int Point = 0; Point < 10; ++Point) Echoed << FirstFlowPercent + Point;
  Echoed << HoursPerYear << MotorPowerRebate;
  return Echoed;
}

// The value a slot holds after the system was loaded into the editor.
float SlotValueOf(int Slot, const TSystemAnalysis& System, const TProjectAnalysis& Project) {
  if (Slot >= FirstFlowTime && Slot < FirstFlowTime + 10) return System.Flow_Time(Slot - FirstFlowTime + 1);
  if (Slot >= FirstFlowPercent && Slot < FirstFlowPercent + 10)
    return System.Flow_Percent(Slot - FirstFlowPercent + 1);
  switch (Slot) {
    case HoursPerDay:
      return System.Hours_PerDay();
    case DaysPerWeek:
      return System.Days_PerWeek();
    case WeeksPerYear:
      return System.Weeks_PerYear();
    case DemandCharge:
      return System.Demand_Charge();
    case UtilityIncentive:
      return Project.Utility_Rebate();
    case HoursPerYear:
      return System.Hours_PerYear();
    case MotorPowerRebate:
      return System.Utility_MotorPowerRebate();
    default:
      return 0;
  }
}

}  // namespace

QString SlotEditName(int Slot) {
  return u"A1%1"_s.arg(Slot, 2, 10, QChar(u'0'));
}

QStringList EchoedInputNames() {
  QStringList Names;
  for (int Slot : EchoedSlots()) Names << SlotEditName(Slot);
  Names << QString::fromLatin1(RebateUnitListName);
  return Names;
}

QList<std::pair<QString, QString>> EchoedInputs(const TSystemAnalysis& System,
                                                const TProjectAnalysis& Project, const QString& Currency,
                                                const QString& PowerWord) {
  QList<std::pair<QString, QString>> Inputs;
  for (int Slot : EchoedSlots())
    Inputs.append({SlotEditName(Slot), FormatSlotShown(Slot, SlotValueOf(Slot, System, Project))});
  const bool PerPower = System.Utility_MotorPowerRebatePer() == 0;
  Inputs.append({QString::fromLatin1(RebateUnitListName),
                 Currency + (PerPower ? QString(u"/"_s + PowerWord) : u"/system"_s)});
  return Inputs;
}
