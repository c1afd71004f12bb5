#pragma once
// The two alternatives of a system's calculation that the results compare: the new motor
// (the proposed drive, alternative 1) and the present system with its old motor (3).

#include <cstdint>

inline constexpr std::int32_t AlternativeNewMotor = 1;
inline constexpr std::int32_t AlternativePresentSystem = 3;
