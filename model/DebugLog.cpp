/*
 * Implements TDebugLog. Create binds a file name and moves the log to Initialized. Each LogValue
 * overload turns its value into text and passes it to WriteLine, which builds the line with
 * LineText, then opens, writes and closes the file for that one line. With Append set, lines go on
 * the end of an existing file; without it, each line truncates the file, so the file ends up
 * holding only the last line.
 */
#include "model/DebugLog.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "model/Shared.h"

void TDebugLog::Create(bool& Success, const TDebugLogSettings& Settings) {
  Success = false;
  // An empty name returns before any state changes, so a log created earlier keeps its file and
  // state.
  if (Settings.FileName.empty()) return;
  // Building the path may throw; the state then falls back to Uninitialized and Success stays
  // false.
  m_bcsClassState = Initializing;
  try {
    m_txfLog = std::filesystem::path(Settings.FileName);
  } catch (...) {
    m_bcsClassState = Uninitialized;
    return;
  }
  m_bcsClassState = Initialized;
  m_blnAppend = Settings.Append;
  m_strFileName = Settings.FileName;
  Success = true;
}

void TDebugLog::LogValue(bool Value, std::string_view Description, std::int32_t Index1, std::int32_t Index2) {
  if (m_bcsClassState != Initialized) return;
  WriteLine(Value ? "True" : "False", Description, Index1, Index2);
}

void TDebugLog::LogValue(std::int32_t Value, std::string_view Description, std::int32_t Index1,
                         std::int32_t Index2) {
  if (m_bcsClassState != Initialized) return;
  // Integers use the locale form, so the same value can be written differently on different
  // machines.
  WriteLine(NumberToText(Value, 0, 0, NumberTextLocale), Description, Index1, Index2);
}

void TDebugLog::LogValue(double Value, std::string_view Description, std::int32_t Index1,
                         std::int32_t Index2) {
  if (m_bcsClassState != Initialized) return;
  // An infinite payback time or a NaN is written as "INF" or "NAN" without the padding.
  const std::int32_t Width = std::isfinite(Value) ? 10 : 0;
  WriteLine(NumberToText(Value, Width, 10, NumberTextInvariant), Description, Index1, Index2);
}

void TDebugLog::LogValue(std::string_view Value, std::string_view Description, std::int32_t Index1,
                         std::int32_t Index2) {
  if (m_bcsClassState != Initialized) return;
  WriteLine(Value, Description, Index1, Index2);
}

std::string TDebugLog::LineText(std::string_view ValueText, std::string_view Description, std::int32_t Index1,
                                std::int32_t Index2) {
  if (Description.empty()) return std::string(ValueText);
  std::string Line(Description);
  // Index2 is written only inside an Index1 bracket. Example: ("Flow", 2, 5, "1.5") gives "Flow[2,
  // 5]: 1.5", while Index1 -1 with Index2 3 gives "Flow: 1.5".
  if (Index1 >= 0) {
    Line += "[" + NumberToText(Index1, 0, 0, NumberTextInvariant);
    if (Index2 >= 0) Line += ", " + NumberToText(Index2, 0, 0, NumberTextInvariant);
    Line += "]";
  }
  Line += ": ";
  Line += ValueText;
  return Line;
}

void TDebugLog::WriteLine(std::string_view ValueText, std::string_view Description, std::int32_t Index1,
                          std::int32_t Index2) const {
  try {
    std::error_code Error;
    // If the existence check fails, Error is set and Extend is false, so the file is truncated
    // just as for a new file.
    const bool Extend = m_blnAppend && std::filesystem::exists(m_txfLog, Error);
    std::ofstream File(m_txfLog, Extend ? std::ios::out | std::ios::app : std::ios::out | std::ios::trunc);
    // A file that cannot be opened drops the line without any report.
    if (!File) return;
    File << LineText(ValueText, Description, Index1, Index2) << '\n';
  } catch (...) {
    // The line is lost; the developer log never disturbs the program.
  }
}
