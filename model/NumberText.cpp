// Number <-> text in the file (invariant) and display (locale) forms.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "model/Shared.h"

namespace {

struct TSeparators {
  std::string Decimal = ".";
  std::string Thousand = ",";
};

TSeparators& SeparatorsInForce() {
  static TSeparators Separators;
  return Separators;
}

bool IsInvariant(std::uint8_t Options) {
  return (Options & NumberTextInvariant) != 0;
}

// Digits of |Value| rounded half away from zero to Decimals decimals: integer digits, then the
// decimal digits. The exact binary value decides, like the classic Format routines: 0.125 is a
// tie and becomes 0.13, 2.675 (stored as 2.67499...) becomes 2.67.
void RoundedDigits(double Magnitude, int Decimals, std::string& IntegerDigits, std::string& DecimalDigits) {
  // Forty extra digits lie far below the spacing of doubles at any magnitude that can round to a
  // non-zero value, so the first extra digit tells the rounding direction exactly.
  const int Extra = 40;
  // At most 309 integer digits, the point and 30 + 40 decimals.
  std::array<char, 400> Buffer{};
  const int Length = std::snprintf(Buffer.data(), Buffer.size(), "%.*f", Decimals + Extra, Magnitude);
  const std::string Text(Buffer.data(), static_cast<std::size_t>(Length));
  const std::size_t Point = Text.find('.');
  std::string Digits = Text.substr(0, Point) + Text.substr(Point + 1, static_cast<std::size_t>(Decimals));
  const bool RoundUp = Text[Point + 1 + static_cast<std::size_t>(Decimals)] >= '5';
  if (RoundUp) {
    std::size_t Index = Digits.size();
    while (Index > 0) {
      --Index;
      if (Digits[Index] == '9') {
        Digits[Index] = '0';
      } else {
        ++Digits[Index];
        break;
      }
      if (Index == 0) Digits.insert(Digits.begin(), '1');
    }
  }
  IntegerDigits = Digits.substr(0, Digits.size() - static_cast<std::size_t>(Decimals));
  DecimalDigits = Digits.substr(Digits.size() - static_cast<std::size_t>(Decimals));
}

std::string GroupThousands(const std::string& IntegerDigits, const std::string& Separator) {
  std::string Grouped;
  const std::size_t Count = IntegerDigits.size();
  for (std::size_t Index = 0; Index < Count; ++Index) {
    if (Index > 0 && (Count - Index) % 3 == 0) Grouped += Separator;
    Grouped += IntegerDigits[Index];
  }
  return Grouped;
}

bool IsAllZero(const std::string& Digits) {
  return Digits.find_first_not_of('0') == std::string::npos;
}

std::size_t CharacterCount(const std::string& Text) {
  std::size_t Count = 0;
  for (unsigned char C : Text)
    if ((C & 0xC0) != 0x80) ++Count;
  return Count;
}

std::string PadLeft(std::string Text, std::int32_t Width) {
  const std::size_t Characters = CharacterCount(Text);
  if (Width > 0 && Characters < static_cast<std::size_t>(Width))
    Text.insert(0, static_cast<std::size_t>(Width) - Characters, ' ');
  return Text;
}

std::string JoinNumber(bool Negative, const std::string& IntegerDigits, const std::string& DecimalDigits,
                       std::uint8_t Options) {
  const bool Invariant = IsInvariant(Options);
  std::string Text = Negative && !(IsAllZero(IntegerDigits) && IsAllZero(DecimalDigits)) ? "-" : "";
  Text += Invariant ? IntegerDigits : GroupThousands(IntegerDigits, ThousandSeparator());
  if (!DecimalDigits.empty()) Text += (Invariant ? std::string(".") : DecimalSeparator()) + DecimalDigits;
  return Text;
}

std::string RealToText(double Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options) {
  if (std::isnan(Value)) return PadLeft("NAN", Width);
  if (std::isinf(Value)) return PadLeft(Value < 0 ? "-INF" : "INF", Width);
  const int Places = Decimals < 0 ? 0 : (Decimals > 30 ? 30 : Decimals);
  std::string IntegerDigits;
  std::string DecimalDigits;
  RoundedDigits(std::fabs(Value), Places, IntegerDigits, DecimalDigits);
  return PadLeft(JoinNumber(std::signbit(Value), IntegerDigits, DecimalDigits, Options), Width);
}

std::string WholeToText(std::int64_t Value, std::int32_t Width, std::uint8_t Options) {
  const std::string Digits = std::to_string(Value < 0 ? -static_cast<std::uint64_t>(Value) : Value);
  return PadLeft(JoinNumber(Value < 0, Digits, "", Options), Width);
}

bool IsBlank(char C) {
  return static_cast<unsigned char>(C) <= ' ';
}

std::string_view TrimBlanks(std::string_view Text) {
  while (!Text.empty() && IsBlank(Text.front())) Text.remove_prefix(1);
  while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
  return Text;
}

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

std::string_view TakeDigits(std::string_view& Text) {
  std::size_t Count = 0;
  while (Count < Text.size() && IsDigit(Text[Count])) ++Count;
  std::string_view Digits = Text.substr(0, Count);
  Text.remove_prefix(Count);
  return Digits;
}

std::string TakeSign(std::string_view& Text) {
  if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
    const std::string Sign = Text.front() == '-' ? "-" : "";
    Text.remove_prefix(1);
    return Sign;
  }
  return "";
}

// A plain number: [sign] digits [separator digits] [e [sign] digits], at least one digit in the
// mantissa, surrounding blanks allowed.
std::optional<double> ParseReal(std::string_view Text, std::string_view Decimal) {
  Text = TrimBlanks(Text);
  std::string Normal = TakeSign(Text);
  const std::string_view Whole = TakeDigits(Text);
  std::string_view Fraction;
  if (!Decimal.empty() && Text.substr(0, Decimal.size()) == Decimal) {
    Text.remove_prefix(Decimal.size());
    Fraction = TakeDigits(Text);
  }
  if (Whole.empty() && Fraction.empty()) return std::nullopt;
  Normal.append(Whole.empty() ? "0" : Whole).append(".").append(Fraction.empty() ? "0" : Fraction);
  if (!Text.empty() && (Text.front() == 'e' || Text.front() == 'E')) {
    Text.remove_prefix(1);
    const std::string ExponentSign = TakeSign(Text);
    const std::string_view Exponent = TakeDigits(Text);
    if (Exponent.empty()) return std::nullopt;
    Normal.append("e").append(ExponentSign).append(Exponent);
  }
  if (!Text.empty()) return std::nullopt;
  double Value = 0;
  const auto Result = std::from_chars(Normal.data(), Normal.data() + Normal.size(), Value);
  if (Result.ec != std::errc() || Result.ptr != Normal.data() + Normal.size()) return std::nullopt;
  return Value;
}

std::optional<std::int64_t> ParseWhole(std::string_view Text) {
  Text = TrimBlanks(Text);
  const std::string Sign = TakeSign(Text);
  const std::string_view Digits = TakeDigits(Text);
  if (Digits.empty() || !Text.empty()) return std::nullopt;
  const std::string Normal = Sign + std::string(Digits);
  std::int64_t Value = 0;
  const auto Result = std::from_chars(Normal.data(), Normal.data() + Normal.size(), Value);
  if (Result.ec != std::errc()) return std::nullopt;
  return Value;
}

std::optional<double> ReadReal(std::string_view Text, std::uint8_t Options) {
  if (IsInvariant(Options)) return ParseReal(Text, ".");
  return ParseReal(RemoveThousandSeparators(Text), DecimalSeparator());
}

std::optional<std::int64_t> ReadWhole(std::string_view Text, std::uint8_t Options) {
  if (IsInvariant(Options)) return ParseWhole(Text);
  return ParseWhole(RemoveThousandSeparators(Text));
}

template <typename T>
T ReadWholeInRange(std::string_view Text, T Default, std::uint8_t Options) {
  const std::optional<std::int64_t> Value = ReadWhole(Text, Options);
  if (!Value || *Value < std::numeric_limits<T>::min() || *Value > std::numeric_limits<T>::max())
    return Default;
  return static_cast<T>(*Value);
}

}  // namespace

const std::string& DecimalSeparator() {
  return SeparatorsInForce().Decimal;
}
const std::string& ThousandSeparator() {
  return SeparatorsInForce().Thousand;
}

void SetNumberSeparators(const std::string& Decimal, const std::string& Thousand) {
  SeparatorsInForce().Decimal = Decimal;
  SeparatorsInForce().Thousand = Thousand;
}

std::string NumberToText(std::uint8_t Value, std::int32_t Width, std::int32_t, std::uint8_t Options) {
  return WholeToText(Value, Width, Options);
}
std::string NumberToText(std::int32_t Value, std::int32_t Width, std::int32_t, std::uint8_t Options) {
  return WholeToText(Value, Width, Options);
}
std::string NumberToText(std::uint16_t Value, std::int32_t Width, std::int32_t, std::uint8_t Options) {
  return WholeToText(Value, Width, Options);
}
std::string NumberToText(float Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options) {
  return RealToText(Value, Width, Decimals, Options);
}
std::string NumberToText(double Value, std::int32_t Width, std::int32_t Decimals, std::uint8_t Options) {
  return RealToText(Value, Width, Decimals, Options);
}

std::int32_t DecimalsNeeded(double Value, std::int32_t Minimum, std::int32_t Maximum) {
  const auto Stored = static_cast<float>(Value);
  if (!std::isfinite(Stored)) return Minimum;
  for (std::int32_t Decimals = Minimum; Decimals < Maximum; ++Decimals) {
    const std::string Text = RealToText(Value, 0, Decimals, NumberTextInvariant);
    if (TextToReal(Text, NumberTextInvariant, 0.0f) == Stored) return Decimals;
  }
  return Maximum;
}

double TextToReal(std::string_view Text, std::uint8_t Options, double Default) {
  return ReadReal(Text, Options).value_or(Default);
}

float TextToReal(std::string_view Text, std::uint8_t Options, float Default) {
  const std::optional<double> Value = ReadReal(Text, Options);
  if (!Value || std::fabs(*Value) > std::numeric_limits<float>::max()) return Default;
  return static_cast<float>(*Value);
}

std::int32_t TextToInteger(std::string_view Text, std::int32_t Default, std::uint8_t Options) {
  return ReadWholeInRange<std::int32_t>(Text, Default, Options);
}
std::int64_t TextToInt64(std::string_view Text, std::int64_t Default, std::uint8_t Options) {
  return ReadWhole(Text, Options).value_or(Default);
}
std::uint16_t TextToWord(std::string_view Text, std::uint16_t Default, std::uint8_t Options) {
  return ReadWholeInRange<std::uint16_t>(Text, Default, Options);
}

std::string RemoveThousandSeparators(std::string_view Text) {
  const std::string& Separator = ThousandSeparator();
  std::string Result(Text);
  if (Separator.empty()) return Result;
  for (std::size_t Found = Result.find(Separator); Found != std::string::npos;
       Found = Result.find(Separator, Found))
    Result.erase(Found, Separator.size());
  return Result;
}

std::string ToInvariantNumberText(std::string_view Text) {
  std::string Result = RemoveThousandSeparators(Text);
  const std::string& Separator = DecimalSeparator();
  if (Separator.empty() || Separator == ".") return Result;
  for (std::size_t Found = Result.find(Separator); Found != std::string::npos;
       Found = Result.find(Separator, Found + 1))
    Result.replace(Found, Separator.size(), ".");
  return Result;
}
