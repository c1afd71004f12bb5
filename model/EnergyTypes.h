// The vocabulary every model class shares: life states, the calculation variant, the index
// ranges of the duty cycle and of the payback table and their fixed-size array types.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

// Life state of every model object. Operations do their work only in Initialized.
enum TClassState : std::int32_t { Uninitialized = 0, Initializing = 1, Initialized = 2 };

// The two calculation variants a project can select (ordinals are stored in files).
enum TCompatibilityMode : std::int32_t { bcmCorvane = 0, bcmVeltrak = 1 };

// Points of a duty cycle and of an efficiency curve: 1..10.
using TFlowPercentRange = std::int32_t;
inline constexpr TFlowPercentRange FlowPercentLow = 1;
inline constexpr TFlowPercentRange FlowPercentHigh = 10;
inline constexpr int FlowPercentCount = 10;

// Columns of a payback table: 1 = start (year 0), 2..6 = years 1 to 5, 7 = five-year total.
using TPaybackYearRange = std::int32_t;
inline constexpr TPaybackYearRange PaybackYearLow = 1;
inline constexpr TPaybackYearRange PaybackYearHigh = 7;
inline constexpr int PaybackYearCount = 7;

// Alternatives of a system's calculation: 1 = proposed drive (the new motor), 2 = full flow all
// year, 3 = the present system (the old motor), 4..7 = spare.
inline constexpr std::int32_t FlowControlLow = 1;
inline constexpr std::int32_t FlowControlHigh = 7;
inline constexpr int FlowControlCount = 7;

inline constexpr bool IsFlowPercentIndex(std::int32_t Point) {
  return Point >= FlowPercentLow && Point <= FlowPercentHigh;
}
inline constexpr bool IsPaybackYearIndex(std::int32_t Column) {
  return Column >= PaybackYearLow && Column <= PaybackYearHigh;
}
inline constexpr bool IsFlowControlIndex(std::int32_t FlowControlIndex) {
  return FlowControlIndex >= FlowControlLow && FlowControlIndex <= FlowControlHigh;
}

// Fixed-size arrays indexed from the lower bound of their range: element [0] belongs to point
// (or column) 1.
using TFlowPercentArray_Boolean = std::array<bool, FlowPercentCount>;
using TFlowPercentArray_Single = std::array<float, FlowPercentCount>;
using TFlowPercentArray_String = std::array<std::string, FlowPercentCount>;
using TFlowPercentArray_Word = std::array<std::uint16_t, FlowPercentCount>;
using TPaybackYearArray_Single = std::array<float, PaybackYearCount>;

// Result of SplitText and list arguments; 0-based.
using TStringArray = std::vector<std::string>;

// A set of byte values for character-class tests.
using TByteSet = std::bitset<256>;
