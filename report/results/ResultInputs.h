// The inputs of the shown system as the wizard's fields echo them after loading it: the numbers of
// the slot-bound edits the energy report prints (hours, duty cycle, demand charge, incentive and
// motor power rebate), in the slot's display format, and the unit of the motor power rebate as its
// list shows it. Names are the objectNames of those fields.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class TProjectAnalysis;
class TSystemAnalysis;

// The objectName of the list of the motor power rebate's unit.
inline constexpr const char* RebateUnitListName = "cboStp3_EditSyst_UtilMotrPowrRebtPer";
// The objectName of the edit bound to a slot: "A1" and the slot number in two digits ("A106").
QString SlotEditName(int Slot);
// Every name EchoedInputs() writes.
QStringList EchoedInputNames();
// Name and text of every echoed input of System. Currency and PowerWord are the captions in force.
QList<std::pair<QString, QString>> EchoedInputs(const TSystemAnalysis& System,
                                                const TProjectAnalysis& Project, const QString& Currency,
                                                const QString& PowerWord);
