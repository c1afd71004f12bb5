#include "report/engine/ReportDeflateRuns.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint32_t AdlerModulus = 65521;
constexpr int MaxMatch = 258;
constexpr int EndOfBlock = 256;

// Deflate's Huffman codes go into the stream from their first bit on, the other fields
// from their lowest bit on: codes are stored reversed.
constexpr std::uint32_t Reversed(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  return reversed;
}

struct TCode {
  std::uint32_t Bits = 0;
  int Length = 0;
};

// The fixed literal/length codes: 8 bits for 0-143, 9 for 144-255, 7 for 256-279, 8 for
// 280-287.
constexpr std::array<TCode, 288> FixedCodes = [] {
  std::array<TCode, 288> codes{};
  for (int s = 0; s < 288; ++s) {
    const auto symbol = static_cast<std::uint32_t>(s);
    TCode& code = codes[static_cast<std::size_t>(s)];
    if (s < 144)
      code = {Reversed(0x30 + symbol, 8), 8};
    else if (s < 256)
      code = {Reversed(0x190 + symbol - 144, 9), 9};
    else if (s < 280)
      code = {Reversed(symbol - 256, 7), 7};
    else
      code = {Reversed(0xC0 + symbol - 280, 8), 8};
  }
  return codes;
}();

}  // namespace

TDeflateRuns::TDeflateRuns() {
  m_out.append("\x78\x01", 2);  // deflate, 32 KB window, fastest
  Put(1, 1);                    // the last block
  Put(1, 2);                    // with the fixed codes
}

void TDeflateRuns::AddLiteral(std::uint8_t byte) {
  PutSymbol(byte);
  m_adlerA = (m_adlerA + byte) % AdlerModulus;
  m_adlerB = (m_adlerB + m_adlerA) % AdlerModulus;
  Remember(byte);
}

void TDeflateRuns::AddRepeat(std::int64_t count, int distance) {
  // The checksum: a run of zeros adds nothing to the sum of bytes and that sum `count`
  // times to the sum of sums; other bytes are summed one by one.
  bool zeros = true;
  for (int i = 1; i <= distance; ++i)
    zeros = zeros && m_recent[static_cast<std::size_t>((m_written - i) & (MaxDistance - 1))] == 0;
  if (zeros) {
    const auto times = static_cast<std::uint64_t>(count) % AdlerModulus;
    m_adlerB = static_cast<std::uint32_t>((m_adlerB + times * m_adlerA) % AdlerModulus);
    if (count >= MaxDistance) {
      m_recent.fill(0);
      m_written += count;
    } else {
      for (std::int64_t i = 0; i < count; ++i) Remember(0);
    }
  } else {
    for (std::int64_t i = 0; i < count; ++i) {
      const std::uint8_t byte =
          m_recent[static_cast<std::size_t>((m_written - distance) & (MaxDistance - 1))];
      m_adlerA = (m_adlerA + byte) % AdlerModulus;
      m_adlerB = (m_adlerB + m_adlerA) % AdlerModulus;
      Remember(byte);
    }
  }
  // The stream: matches of at most 258 bytes, none shorter than 3; a last one or two
  // bytes go as literals.
  while (count >= 3) {
    auto length = static_cast<int>(std::min<std::int64_t>(count, MaxMatch));
    if (count - length == 1 || count - length == 2) length = static_cast<int>(count - 3);
    PutMatch(length, distance);
    count -= length;
  }
  for (std::int64_t i = count; i > 0; --i)
    PutSymbol(m_recent[static_cast<std::size_t>((m_written - i) & (MaxDistance - 1))]);
}

QByteArray TDeflateRuns::Finish() {
  PutSymbol(EndOfBlock);
  while (m_bitCount > 0) {
    m_out.append(static_cast<char>(m_bits & 0xFF));
    m_bits >>= 8;
    m_bitCount = std::max(0, m_bitCount - 8);
  }
  const std::uint32_t adler = (m_adlerB << 16) | m_adlerA;
  for (int shift = 24; shift >= 0; shift -= 8) m_out.append(static_cast<char>((adler >> shift) & 0xFF));
  return m_out;
}

void TDeflateRuns::Put(std::uint32_t bits, int length) {
  m_bits |= static_cast<std::uint64_t>(bits) << m_bitCount;
  m_bitCount += length;
  if (m_bitCount >= 32) {
    const auto word = static_cast<std::uint32_t>(m_bits);
    const char bytes[4] = {static_cast<char>(word & 0xFF), static_cast<char>((word >> 8) & 0xFF),
                           static_cast<char>((word >> 16) & 0xFF), static_cast<char>(word >> 24)};
    m_out.append(bytes, 4);
    m_bits >>= 32;
    m_bitCount -= 32;
  }
}

void TDeflateRuns::PutSymbol(int symbol) {
  const TCode& code = FixedCodes[static_cast<std::size_t>(symbol)];
  Put(code.Bits, code.Length);
}

// Lengths 3-258 and distances 1-256 as deflate's symbols and extra bits: each symbol
// covers a range twice as wide as two symbols before it.
void TDeflateRuns::PutMatch(int length, int distance) {
  if (length == MaxMatch) {
    PutSymbol(285);
  } else {
    const auto value = static_cast<std::uint32_t>(length - 3);
    if (value < 8) {
      PutSymbol(257 + static_cast<int>(value));
    } else {
      const int extra = std::bit_width(value) - 3;
      PutSymbol(257 + 4 * (extra + 1) + static_cast<int>((value >> extra) & 3u));
      Put(value & ((1u << extra) - 1), extra);
    }
  }
  const auto value = static_cast<std::uint32_t>(distance - 1);
  if (value < 4) {
    Put(Reversed(value, 5), 5);
  } else {
    const int extra = std::bit_width(value) - 2;
    Put(Reversed(2 * static_cast<std::uint32_t>(extra + 1) + ((value >> extra) & 1u), 5), 5);
    Put(value & ((1u << extra) - 1), extra);
  }
}

void TDeflateRuns::Remember(std::uint8_t byte) {
  m_recent[static_cast<std::size_t>(m_written & (MaxDistance - 1))] = byte;
  ++m_written;
}
