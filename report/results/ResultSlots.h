// The result slots: 100 numbered places on the project wizard where finished result texts are
// written. Each slot names one to three labels (their objectName) and the format of its text.
// This table is the one list of those names: the wizard creates its labels with exactly these
// names, the presenter writes into them and the report reads them back.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int ResultSlotCount = 100;
inline constexpr int ResultSlotMaxLabels = 3;

// How a slot's text is produced (see VornResultFormat.h):
// N  number with one decimal when it has a fraction, optional prefix and unit;
// M  money without decimals; M2 money with two decimals strictly between 0 and 1;
// E / EP energy of the system / of the project with the group's kWh or MWh choice;
// W / WP weight of the system / of the project with the group's weight or ton choice;
// H  whole hours; P payback words; Text finished text.
enum class TResultFormat : std::uint8_t { N, M, M2, E, EP, W, WP, H, P, Text };

struct TResultSlot {
  int Slot;
  std::array<const char*, ResultSlotMaxLabels> LabelNames;  // unused entries are nullptr
  TResultFormat Format;
};

// All 100 slots, element i is slot i.
const std::array<TResultSlot, ResultSlotCount>& ResultSlots();
// The objectNames of a slot's labels; empty for a slot outside 0..99.
QStringList ResultSlotLabelNames(int Slot);
TResultFormat ResultSlotFormat(int Slot);

// The four duty-cycle label rows (ten labels each, one per flow point 1..10), hidden on the
// wizard in this edition but read by the report.
enum TDutyCycleRow : std::uint8_t {
  dcrUtilRateType,  // "Normal" or "Off-Peak/Alternate"
  dcrFlowPercent,   // flow percentage, whole number
  dcrFlowPercentLabel,
  dcrFlowTime,  // time percentage, whole number
};
inline constexpr int DutyCycleRowCount = 4;
// objectName of a duty-cycle label, for example "lblStp3_ProjMgmt_FlowPerc3_Valu" (point 1..10).
QString DutyCycleLabelName(TDutyCycleRow Row, int Point);

// The overview labels naming the efficiency class each motor's nameplate value meets.
inline constexpr const char* OldMotorClassLabel = "lblStp3_ProjMgmt_MotrEffcClas_Valu";
inline constexpr const char* NewMotorClassLabel = "lblStp3_ProjMgmt_DrivMotrEffcClas_Valu";
