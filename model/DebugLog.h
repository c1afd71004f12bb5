// TDebugLog: appends named values, one per line, to a developer text file. The file is
// reopened for every line and every input/output error is swallowed, so logging can never
// disturb the calculation or the user interface.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/EnergyTypes.h"

struct TDebugLogSettings {
  bool Append = false;  // add lines to an existing file; otherwise every line starts the file anew
  std::string FileName;
};

class TDebugLog {
 public:
  // Empty FileName: Success false and the log stays Uninitialized. Otherwise binds the file name
  // and becomes Initialized.
  void Create(bool& Success, const TDebugLogSettings& Settings);
  TClassState ClassState() const { return m_bcsClassState; }
  bool Append() const { return m_blnAppend; }
  const std::string& FileName() const { return m_strFileName; }

  // Each writes one line "Description[Index1, Index2]: value" (see LineText) and does nothing
  // unless the log is Initialized. Booleans as "True"/"False", integers in the locale form with
  // thousands separators, Doubles in the invariant form with ten decimals, texts as they are.
  void LogValue(bool Value, std::string_view Description, std::int32_t Index1 = -1, std::int32_t Index2 = -1);
  void LogValue(std::int32_t Value, std::string_view Description, std::int32_t Index1 = -1,
                std::int32_t Index2 = -1);
  void LogValue(double Value, std::string_view Description, std::int32_t Index1 = -1,
                std::int32_t Index2 = -1);
  void LogValue(std::string_view Value, std::string_view Description, std::int32_t Index1 = -1,
                std::int32_t Index2 = -1);
  // A string literal is a text, not a Boolean.
  void LogValue(const char* Value, std::string_view Description, std::int32_t Index1 = -1,
                std::int32_t Index2 = -1) {
    LogValue(std::string_view(Value), Description, Index1, Index2);
  }

  // The line for a value already turned into text: the value alone when Description is empty;
  // otherwise Description, "[Index1]" or "[Index1, Index2]" when Index1 >= 0 (Index2 only when
  // it is >= 0 too), ": " and the value.
  static std::string LineText(std::string_view ValueText, std::string_view Description, std::int32_t Index1,
                              std::int32_t Index2);

 private:
  void WriteLine(std::string_view ValueText, std::string_view Description, std::int32_t Index1,
                 std::int32_t Index2) const;

  TClassState m_bcsClassState = Uninitialized;
  bool m_blnAppend = false;
  std::string m_strFileName;
  std::filesystem::path m_txfLog;  // the bound file, opened for each line
};
