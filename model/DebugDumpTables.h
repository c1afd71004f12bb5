// Helpers of the two developer dumps: write a list of named per-alternative values, or of
// values per alternative and point (or payback column), in the dump's order: each value for
// every alternative and, within it, for every point or column.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>

#include "model/DebugLog.h"
#include "model/EnergyTypes.h"

// The dumps cover the alternatives the edition uses: 1 new motor, 2 full flow, 3 old motor.
inline constexpr std::int32_t DebugDumpAlternativeHigh = 3;

template <typename TObject>
struct TDumpAlternativeValue {
  const char* Name;
  double (TObject::*Read)(std::int32_t FlowControlIndex) const;
};

template <typename TObject>
struct TDumpIndexedValue {
  const char* Name;
  double (TObject::*Read)(std::int32_t FlowControlIndex, std::int32_t Index) const;
};

template <typename TObject>
void LogAlternatives(TDebugLog& Log, const TObject& Object,
                     std::initializer_list<TDumpAlternativeValue<std::type_identity_t<TObject>>> Values) {
  for (const auto& Value : Values)
    for (std::int32_t Alternative = FlowControlLow; Alternative <= DebugDumpAlternativeHigh; ++Alternative)
      Log.LogValue((Object.*Value.Read)(Alternative), Value.Name, Alternative);
}

// IndexHigh: FlowPercentHigh for per-point values, PaybackYearHigh for payback columns.
template <typename TObject>
void LogAlternativeRows(TDebugLog& Log, const TObject& Object, std::int32_t IndexHigh,
                        std::initializer_list<TDumpIndexedValue<std::type_identity_t<TObject>>> Values) {
  for (const auto& Value : Values)
    for (std::int32_t Alternative = FlowControlLow; Alternative <= DebugDumpAlternativeHigh; ++Alternative)
      for (std::int32_t Index = 1; Index <= IndexHigh; ++Index)
        Log.LogValue((Object.*Value.Read)(Alternative, Index), Value.Name, Alternative, Index);
}

// Creates the appending log of a dump; the dump writes nothing when this fails.
inline bool CreateDumpLog(TDebugLog& Log, const std::string& FileName) {
  TDebugLogSettings Settings;
  Settings.Append = true;
  Settings.FileName = FileName;
  bool Success = false;
  Log.Create(Success, Settings);
  return Success;
}

inline constexpr const char* DumpStartMarker = "---sta---";
inline constexpr const char* DumpStopMarker = "---stp---";
