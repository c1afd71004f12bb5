#pragma once
// The choices this edition offers for a system's kinds, which the system editor keeps in
// hidden lists: the file holds them, the screen does not offer them.

#include <array>
#include <cstdint>

// The present installation: the old motor across the line (flow-control number 4).
inline constexpr std::int32_t OldMotorFlowControl = 4;
inline constexpr const char16_t* OldMotorFlowControlCaption = u"Old Motor";
// The motor voltages; a system's Voltage is an index into this list.
inline constexpr std::array<int, 4> MotorVoltages{208, 230, 460, 575};
// The motor power rebate is per power unit (0) or per system (1).
inline constexpr std::int32_t RebatePerChoiceCount = 2;
