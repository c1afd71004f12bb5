#pragma once
// The class helper beside an efficiency field of the system editor: a menu of the efficiency
// classes (IE1 to IE4 at 50 Hz, NEMA Premium open and enclosed at 60 Hz) for the rated power
// in the editor's power field; choosing one fills its minimum full-load efficiency in.

#include <QList>
#include <QString>
#include <QToolButton>

struct TEfficiencyClassChoice {
  QString Text;  // e.g. "IE3 (50 Hz): 93.9 %"
  double Percent = 0;
};

// The choices for a rated power in the project's power unit; empty when no table lists it.
QList<TEfficiencyClassChoice> EfficiencyClassChoices(double ProjectPower, bool PowerInKilowatts);

class TEfficiencyClassButton final : public QToolButton {
  Q_OBJECT
 public:
  // `EfficiencySlot` is the slot of the efficiency field to fill, `PowerSlot` that of the rated
  // power.
  TEfficiencyClassButton(int EfficiencySlot, int PowerSlot, const QString& Name, QWidget* Parent = nullptr);

  // Puts a choice's value into the efficiency field, as if typed.
  void Choose(const TEfficiencyClassChoice& Choice);

 private:
  void FillMenu();

  int m_intEfficiencySlot;
  int m_intPowerSlot;
};
