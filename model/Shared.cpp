// Text splitting and the small array, text and bit utilities.
#include "model/Shared.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <utility>

namespace {

bool IsBlank(char C) {
  return static_cast<unsigned char>(C) <= ' ';
}

void TrimLeft(std::string& Text) {
  std::size_t Count = 0;
  while (Count < Text.size() && IsBlank(Text[Count])) ++Count;
  Text.erase(0, Count);
}

void TrimRight(std::string& Text) {
  while (!Text.empty() && IsBlank(Text.back())) Text.pop_back();
}

// Trims the text unless a delimiter made of blanks sits at that end.
void TrimAroundDelimiter(std::string& Text, std::string_view Delimiter) {
  if (!Text.starts_with(Delimiter)) TrimLeft(Text);
  if (!Text.ends_with(Delimiter)) TrimRight(Text);
}

template <typename T>
bool IsWithinArray(const std::vector<T>& Values, std::int32_t Index) {
  return Index >= 0 && static_cast<std::size_t>(Index) < Values.size();
}

template <typename T>
void ReverseElements(std::vector<T>& Values, std::int32_t HighIndex) {
  if (HighIndex < 1 || !IsWithinArray(Values, HighIndex)) return;
  std::reverse(Values.begin(), Values.begin() + HighIndex + 1);
}

template <typename T>
void SwapElements(std::vector<T>& Values, std::int32_t HighIndex, std::int32_t IndexA, std::int32_t IndexB) {
  auto IsValid = [&](std::int32_t Index) {
    return Index >= 0 && Index <= HighIndex && IsWithinArray(Values, Index);
  };
  if (IndexA == IndexB || !IsValid(IndexA) || !IsValid(IndexB)) return;
  std::swap(Values[static_cast<std::size_t>(IndexA)], Values[static_cast<std::size_t>(IndexB)]);
}

void DefaultDebugOutput(std::string_view Text) {
  static const bool Enabled = [] {
    const char* Setting = std::getenv("WATTLORE_DEBUG");
    return Setting != nullptr && *Setting != '\0';
  }();
  if (Enabled) std::cerr << Text << '\n';
}

TDebugOutputSink& DebugOutputSink() {
  static TDebugOutputSink Sink;
  return Sink;
}

std::int32_t ClampToInteger(std::int64_t Value) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(Value, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t Magnitude(std::int32_t Value) {
  return Value < 0 ? -static_cast<std::int64_t>(Value) : Value;
}

// Windows-1252 codes 0x80..0x9F and the characters they stand for (0 = unassigned).
constexpr std::array<char32_t, 32> Windows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char ToWindows1252(char32_t CodePoint) {
  if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF)) return static_cast<char>(CodePoint);
  for (std::size_t Index = 0; Index < Windows1252High.size(); ++Index)
    if (Windows1252High[Index] != 0 && Windows1252High[Index] == CodePoint)
      return static_cast<char>(0x80 + Index);
  return '?';
}

// Decodes one UTF-8 character at Index and advances past it; malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view Text, std::size_t& Index) {
  const auto Lead = static_cast<unsigned char>(Text[Index++]);
  if (Lead < 0x80) return Lead;
  const int Follow = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : -1;
  if (Follow < 0) return 0xFFFD;
  char32_t CodePoint = Lead & (0x3F >> Follow);
  for (int Count = 0; Count < Follow; ++Count) {
    if (Index >= Text.size() || (static_cast<unsigned char>(Text[Index]) & 0xC0) != 0x80) return 0xFFFD;
    CodePoint = (CodePoint << 6) | (static_cast<unsigned char>(Text[Index++]) & 0x3F);
  }
  return CodePoint;
}

}  // namespace

std::uint16_t BooleanToWord(bool Value) {
  return Value ? 1 : 0;
}
bool WordToBoolean(std::uint16_t Value) {
  return Value != 0;
}
bool IsInByteSet(std::uint16_t Value, const TByteSet& Set) {
  return Value <= 255 && Set.test(Value);
}

void SplitAt(std::string& Text, std::int32_t Count, std::string& Head) {
  Head.clear();
  if (Text.empty() || Count <= 0) return;
  std::size_t Index = 0;
  for (std::int32_t Taken = 0; Taken < Count && Index < Text.size(); ++Taken) NextCodePoint(Text, Index);
  Head = Text.substr(0, Index);
  Text.erase(0, Index);
}

bool SplitText(std::string_view Delimiter, std::string& Text, TStringArray& Items, std::uint8_t Options) {
  const bool Trim = (Options & SplitTrim) != 0;
  const bool SkipEmpty = (Options & SplitSkipEmpty) != 0;
  Items.clear();
  while (!Text.empty()) {
    if (Trim) TrimAroundDelimiter(Text, Delimiter);
    const std::size_t Found = Delimiter.empty() ? std::string::npos : Text.find(Delimiter);
    if (Found == std::string::npos) break;
    std::string Item = Text.substr(0, Found);
    if (Trim) {
      TrimLeft(Item);
      TrimRight(Item);
    }
    Text.erase(0, Found + Delimiter.size());
    if (Trim) TrimAroundDelimiter(Text, Delimiter);
    if (!(Item.empty() && SkipEmpty)) Items.push_back(std::move(Item));
  }
  if ((Options & SplitKeepRemainder) != 0 && !(Text.empty() && SkipEmpty)) Items.push_back(Text);
  return !Items.empty();
}

void ReverseBytes(std::vector<std::uint8_t>& Values, std::int32_t HighIndex) {
  ReverseElements(Values, HighIndex);
}
void ReverseIntegers(std::vector<std::int32_t>& Values, std::int32_t HighIndex) {
  ReverseElements(Values, HighIndex);
}
void ReverseStrings(TStringArray& Values, std::int32_t HighIndex) {
  ReverseElements(Values, HighIndex);
}

void SwapBytes(std::vector<std::uint8_t>& Values, std::int32_t HighIndex, std::int32_t IndexA,
               std::int32_t IndexB) {
  SwapElements(Values, HighIndex, IndexA, IndexB);
}
void SwapIntegers(std::vector<std::int32_t>& Values, std::int32_t HighIndex, std::int32_t IndexA,
                  std::int32_t IndexB) {
  SwapElements(Values, HighIndex, IndexA, IndexB);
}
void SwapStrings(TStringArray& Values, std::int32_t HighIndex, std::int32_t IndexA, std::int32_t IndexB) {
  SwapElements(Values, HighIndex, IndexA, IndexB);
}

void DebugOutput(std::string_view Text) {
  if (Text.empty()) return;
  if (DebugOutputSink())
    DebugOutputSink()(Text);
  else
    DefaultDebugOutput(Text);
}

TDebugOutputSink SetDebugOutputSink(TDebugOutputSink Sink) {
  TDebugOutputSink Previous = std::move(DebugOutputSink());
  DebugOutputSink() = std::move(Sink);
  return Previous;
}

void AppendWithSeparator(std::string& Text, std::string_view Item, std::string_view Separator) {
  if (!Text.empty()) Text += Separator;
  Text += Item;
}

std::string RemoveFileExtension(std::string_view FileName) {
  const std::size_t NameStart = FileName.find_last_of('/');
  const std::size_t Dot = FileName.find_last_of('.');
  if (Dot == std::string_view::npos || (NameStart != std::string_view::npos && Dot < NameStart))
    return std::string(FileName);
  return std::string(FileName.substr(0, Dot));
}

std::int32_t RoundUpToMultiple(std::int32_t Value, std::uint8_t Step, std::int32_t Limit) {
  std::int64_t Result = Magnitude(Value);
  if (Step > 0) Result = (Result + Step - 1) / Step * Step;
  return ClampToInteger(std::min(Result, Magnitude(Limit)));
}

std::int32_t RoundDownToMultiple(std::int32_t Value, std::uint8_t Step, std::int32_t Floor) {
  std::int64_t Result = Magnitude(Value);
  if (Step > 0) Result = Result / Step * Step;
  return ClampToInteger(std::max(Result, Magnitude(Floor)));
}

bool HasCommonBits(std::int64_t A, std::int64_t B) {
  return (A & B) != 0;
}

std::unique_ptr<char[]> ToAnsiBuffer(std::string_view Text) {
  std::string Converted;
  for (std::size_t Index = 0; Index < Text.size();) Converted += ToWindows1252(NextCodePoint(Text, Index));
  auto Buffer = std::make_unique<char[]>(Converted.size() + 1);
  std::copy(Converted.begin(), Converted.end(), Buffer.get());
  Buffer[Converted.size()] = '\0';
  return Buffer;
}
