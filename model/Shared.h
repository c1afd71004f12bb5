// Number <-> text conversions in the file (invariant) and display (locale) forms, the number
// separators in force, text splitting and a few small array and text utilities.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/EnergyTypes.h"

// Bit 0 of every conversion's Options: set = invariant (file) form, clear = locale (display) form.
inline constexpr std::uint8_t NumberTextInvariant = 1;
inline constexpr std::uint8_t NumberTextLocale = 0;

// Options of SplitText.
inline constexpr std::uint8_t SplitKeepRemainder = 1;
inline constexpr std::uint8_t SplitSkipEmpty = 2;
inline constexpr std::uint8_t SplitTrim = 4;

// The separators in force for every locale-form conversion. Each is one character, held as its
// UTF-8 text. Initially "." and ",".
const std::string& DecimalSeparator();
const std::string& ThousandSeparator();
void SetNumberSeparators(const std::string& Decimal, const std::string& Thousand);

// Number to text. Invariant: fixed-point with exactly Decimals decimals, "." as decimal
// separator, no grouping. Locale: the separators in force with thousands grouping. Both pad on
// the left with blanks to Width characters, round half away from zero and never show "-0".
// The whole-number overloads ignore Decimals and write none.
std::string NumberToText(std::uint8_t Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options);
std::string NumberToText(std::int32_t Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options);
std::string NumberToText(std::uint16_t Value, std::int32_t Width, std::int32_t Decimals,
                         std::uint8_t Options);
std::string NumberToText(float Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options);
std::string NumberToText(double Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options);

// The fewest decimals from Minimum to Maximum with which Value, written invariant and read
// back, is the same 32-bit value (the precision of every input); Maximum when none is enough.
// A value typed or stored as 50.04 needs 2; a whole number needs Minimum.
std::int32_t DecimalsNeeded(double Value, std::int32_t Minimum, std::int32_t Maximum);

// Text to number; any malformed text gives Default. Invariant: "." as decimal separator, no
// grouping, surrounding blanks and an exponent accepted. Locale: every thousands separator in
// force is removed first, then the text is read with the decimal separator in force.
double TextToReal(std::string_view Text, std::uint8_t Options, double Default);
float TextToReal(std::string_view Text, std::uint8_t Options, float Default);
std::int32_t TextToInteger(std::string_view Text, std::int32_t Default, std::uint8_t Options);
std::int64_t TextToInt64(std::string_view Text, std::int64_t Default, std::uint8_t Options);
std::uint16_t TextToWord(std::string_view Text, std::uint16_t Default, std::uint8_t Options);

// Every occurrence of the thousands separator in force removed.
std::string RemoveThousandSeparators(std::string_view Text);
// Thousands separators removed and the decimal separator in force turned into ".".
std::string ToInvariantNumberText(std::string_view Text);

std::uint16_t BooleanToWord(bool Value);
bool WordToBoolean(std::uint16_t Value);
// Values above 255 are never members.
bool IsInByteSet(std::uint16_t Value, const TByteSet& Set);

// Head is cleared; when Text is not empty and Count > 0, Head receives the first Count
// characters (UTF-8 code points) and Text keeps the rest.
void SplitAt(std::string& Text, std::int32_t Count, std::string& Head);

// Consumes Text from the left, collecting the items between occurrences of Delimiter.
// Options: SplitKeepRemainder, SplitSkipEmpty, SplitTrim. True when at least one
// item was collected.
bool SplitText(std::string_view Delimiter, std::string& Text, TStringArray& Items, std::uint8_t Options);

// Reverse elements 0..HighIndex in place; nothing when fewer than two elements or HighIndex
// lies beyond the array.
void ReverseBytes(std::vector<std::uint8_t>& Values, std::int32_t HighIndex);
void ReverseIntegers(std::vector<std::int32_t>& Values, std::int32_t HighIndex);
void ReverseStrings(TStringArray& Values, std::int32_t HighIndex);
// Exchange two elements when both indexes lie in 0..HighIndex (and in the array) and differ.
void SwapBytes(std::vector<std::uint8_t>& Values, std::int32_t HighIndex, std::int32_t IndexA,
               std::int32_t IndexB);
void SwapIntegers(std::vector<std::int32_t>& Values, std::int32_t HighIndex, std::int32_t IndexA,
                  std::int32_t IndexB);
void SwapStrings(TStringArray& Values, std::int32_t HighIndex, std::int32_t IndexA, std::int32_t IndexB);

// Sends a non-empty text to the diagnostic sink; empty text is ignored. The default sink writes
// a line to standard error when the environment variable WATTLORE_DEBUG is set.
void DebugOutput(std::string_view Text);
using TDebugOutputSink = std::function<void(std::string_view Text)>;
// Installs another sink; an empty function restores the default. Returns the previous sink.
TDebugOutputSink SetDebugOutputSink(TDebugOutputSink Sink);

// Appends Separator (only when Text is not empty) and then Item.
void AppendWithSeparator(std::string& Text, std::string_view Item, std::string_view Separator);
// The file name without its extension (from the last dot of the name part).
std::string RemoveFileExtension(std::string_view FileName);
// |Value| rounded up to a multiple of Step (Step 0: not rounded), but not above |Limit|.
std::int32_t RoundUpToMultiple(std::int32_t Value, std::uint8_t Step, std::int32_t Limit);
// |Value| rounded down to a multiple of Step (Step 0: not rounded), but not below |Floor|.
std::int32_t RoundDownToMultiple(std::int32_t Value, std::uint8_t Step, std::int32_t Floor);
bool HasCommonBits(std::int64_t A, std::int64_t B);
// A zero-terminated Windows-1252 copy of the UTF-8 text; characters without a code in that
// page become "?".
std::unique_ptr<char[]> ToAnsiBuffer(std::string_view Text);
