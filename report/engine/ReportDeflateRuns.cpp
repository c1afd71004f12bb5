#include "report/engine/ReportDeflateRuns.h"

#include <algorithm>
#include <bit>
#include <queue>

namespace {

constexpr std::uint32_t AdlerModulus = 65521;
constexpr int MaxMatch = 258;
constexpr int EndOfBlock = 256;
constexpr std::uint32_t MatchFlag = 1u << 31;

// A symbol with the extra bits that follow it.
struct TSymbol {
  int Symbol = 0;
  int ExtraLength = 0;
  std::uint32_t Extra = 0;
};

// Lengths 3-258 and distances 1-256 as deflate's symbols and extra bits: each symbol
// covers a range twice as wide as two symbols before it.
TSymbol LengthSymbol(int length) {
  if (length == MaxMatch) return {285, 0, 0};
  const auto value = static_cast<std::uint32_t>(length - 3);
  if (value < 8) return {257 + static_cast<int>(value), 0, 0};
  const int extra = std::bit_width(value) - 3;
  return {257 + 4 * (extra + 1) + static_cast<int>((value >> extra) & 3u), extra,
          value & ((1u << extra) - 1)};
}

TSymbol DistanceSymbol(int distance) {
  const auto value = static_cast<std::uint32_t>(distance - 1);
  if (value < 4) return {static_cast<int>(value), 0, 0};
  const int extra = std::bit_width(value) - 2;
  return {2 * (extra + 1) + static_cast<int>((value >> extra) & 1u), extra, value & ((1u << extra) - 1)};
}

// Huffman code lengths for the counts (0 for an unused symbol), none longer than `limit`:
// while the tree is too deep, the counts are halved, which evens them out.
std::vector<int> CodeLengths(std::vector<std::uint64_t> counts, int limit) {
  // Deflate readers want at least two codes in a tree.
  for (std::size_t i = 0; std::count_if(counts.begin(), counts.end(), [](auto c) { return c > 0; }) < 2; ++i)
    counts[i] = std::max<std::uint64_t>(counts[i], 1);
  for (;;) {
    // Nodes: the symbols, then the joined pairs; each knows its parent.
    std::vector<int> parent(counts.size(), -1);
    using TNode = std::pair<std::uint64_t, int>;
    std::priority_queue<TNode, std::vector<TNode>, std::greater<>> smallest;
    for (std::size_t s = 0; s < counts.size(); ++s)
      if (counts[s] > 0) smallest.emplace(counts[s], static_cast<int>(s));
    while (smallest.size() > 1) {
      const TNode a = smallest.top();
      smallest.pop();
      const TNode b = smallest.top();
      smallest.pop();
      const int joined = static_cast<int>(parent.size());
      parent.push_back(-1);
      parent[static_cast<std::size_t>(a.second)] = joined;
      parent[static_cast<std::size_t>(b.second)] = joined;
      smallest.emplace(a.first + b.first, joined);
    }
    std::vector<int> lengths(counts.size(), 0);
    int deepest = 0;
    for (std::size_t s = 0; s < counts.size(); ++s) {
      if (counts[s] == 0) continue;
      for (int node = parent[s]; node >= 0; node = parent[static_cast<std::size_t>(node)]) ++lengths[s];
      deepest = std::max(deepest, lengths[s]);
    }
    if (deepest <= limit) return lengths;
    for (std::uint64_t& count : counts)
      if (count > 0) count = (count + 1) / 2;
  }
}

// The canonical code of each symbol from the lengths, reversed: deflate's codes go into
// the stream from their first bit on, the other fields from their lowest bit on.
std::vector<std::uint32_t> CanonicalCodes(const std::vector<int>& lengths) {
  std::array<std::uint32_t, 16> lengthCount{};
  for (const int length : lengths) ++lengthCount[static_cast<std::size_t>(length)];
  lengthCount[0] = 0;
  std::array<std::uint32_t, 16> next{};
  std::uint32_t code = 0;
  for (std::size_t bits = 1; bits < 16; ++bits) {
    code = (code + lengthCount[bits - 1]) << 1;
    next[bits] = code;
  }
  std::vector<std::uint32_t> codes(lengths.size(), 0);
  for (std::size_t s = 0; s < lengths.size(); ++s) {
    const int length = lengths[s];
    if (length == 0) continue;
    const std::uint32_t plain = next[static_cast<std::size_t>(length)]++;
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((plain >> i) & 1u) << (length - 1 - i);
    codes[s] = reversed;
  }
  return codes;
}

// Bits least significant first, as deflate packs them.
class TBitWriter {
 public:
  explicit TBitWriter(QByteArray& out) : m_out(out) {}

  void Put(std::uint32_t bits, int length) {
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

  void Flush() {
    for (; m_bitCount > 0; m_bitCount -= 8) {
      m_out.append(static_cast<char>(m_bits & 0xFF));
      m_bits >>= 8;
    }
    m_bitCount = 0;
  }

 private:
  QByteArray& m_out;
  std::uint64_t m_bits = 0;
  int m_bitCount = 0;
};

// One alphabet's code: lengths and reversed codes.
struct TTree {
  std::vector<int> Lengths;
  std::vector<std::uint32_t> Codes;

  TTree(const std::vector<std::uint64_t>& counts, int limit)
      : Lengths(CodeLengths(counts, limit)), Codes(CanonicalCodes(Lengths)) {}

  void Put(TBitWriter& bits, int symbol) const {
    bits.Put(Codes[static_cast<std::size_t>(symbol)], Lengths[static_cast<std::size_t>(symbol)]);
  }
};

// The block's header: the sizes of the two alphabets and their code lengths, themselves
// coded with a code of their own (lengths 0-15 as they are), sent in deflate's order.
void PutTrees(TBitWriter& bits, const TTree& symbols, const TTree& distances) {
  std::size_t symbolCount = symbols.Lengths.size();
  while (symbolCount > 257 && symbols.Lengths[symbolCount - 1] == 0) --symbolCount;
  std::size_t distanceCount = distances.Lengths.size();
  while (distanceCount > 1 && distances.Lengths[distanceCount - 1] == 0) --distanceCount;
  std::vector<int> lengths(symbols.Lengths.begin(),
                           symbols.Lengths.begin() + static_cast<std::ptrdiff_t>(symbolCount));
  lengths.insert(lengths.end(), distances.Lengths.begin(),
                 distances.Lengths.begin() + static_cast<std::ptrdiff_t>(distanceCount));
  std::vector<std::uint64_t> lengthCounts(19, 0);
  for (const int length : lengths) ++lengthCounts[static_cast<std::size_t>(length)];
  const TTree lengthTree(lengthCounts, 7);
  constexpr std::array<int, 19> Order = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
  std::size_t orderCount = Order.size();
  while (orderCount > 4 && lengthTree.Lengths[static_cast<std::size_t>(Order[orderCount - 1])] == 0)
    --orderCount;
  bits.Put(static_cast<std::uint32_t>(symbolCount - 257), 5);
  bits.Put(static_cast<std::uint32_t>(distanceCount - 1), 5);
  bits.Put(static_cast<std::uint32_t>(orderCount - 4), 4);
  for (std::size_t i = 0; i < orderCount; ++i)
    bits.Put(static_cast<std::uint32_t>(lengthTree.Lengths[static_cast<std::size_t>(Order[i])]), 3);
  for (const int length : lengths) lengthTree.Put(bits, length);
}

}  // namespace

void TDeflateRuns::AddLiteral(std::uint8_t byte) {
  AddLiteralToken(byte);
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
    AddMatchToken(length, distance);
    count -= length;
  }
  for (std::int64_t i = count; i > 0; --i)
    AddLiteralToken(m_recent[static_cast<std::size_t>((m_written - i) & (MaxDistance - 1))]);
}

QByteArray TDeflateRuns::Finish() {
  ++m_symbolCounts[EndOfBlock];
  const TTree symbols(std::vector<std::uint64_t>(m_symbolCounts.begin(), m_symbolCounts.end()), 15);
  const TTree distances(std::vector<std::uint64_t>(m_distanceCounts.begin(), m_distanceCounts.end()), 15);
  QByteArray out("\x78\x01", 2);  // deflate, 32 KB window, fastest
  out.reserve(static_cast<qsizetype>(m_tokens.size()) + 64);
  TBitWriter bits(out);
  bits.Put(1, 1);  // the last block
  bits.Put(2, 2);  // with codes of its own
  PutTrees(bits, symbols, distances);
  for (const std::uint32_t token : m_tokens) {
    if ((token & MatchFlag) == 0) {
      symbols.Put(bits, static_cast<int>(token));
      continue;
    }
    const TSymbol length = LengthSymbol(static_cast<int>((token >> 16) & 0x1FF));
    symbols.Put(bits, length.Symbol);
    bits.Put(length.Extra, length.ExtraLength);
    const TSymbol distance = DistanceSymbol(static_cast<int>(token & 0xFFFF));
    distances.Put(bits, distance.Symbol);
    bits.Put(distance.Extra, distance.ExtraLength);
  }
  symbols.Put(bits, EndOfBlock);
  bits.Flush();
  const std::uint32_t adler = (m_adlerB << 16) | m_adlerA;
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>((adler >> shift) & 0xFF));
  return out;
}

void TDeflateRuns::AddLiteralToken(std::uint8_t byte) {
  m_tokens.push_back(byte);
  ++m_symbolCounts[byte];
}

void TDeflateRuns::AddMatchToken(int length, int distance) {
  m_tokens.push_back(MatchFlag | static_cast<std::uint32_t>(length) << 16 |
                     static_cast<std::uint32_t>(distance));
  ++m_symbolCounts[static_cast<std::size_t>(LengthSymbol(length).Symbol)];
  ++m_distanceCounts[static_cast<std::size_t>(DistanceSymbol(distance).Symbol)];
}

void TDeflateRuns::Remember(std::uint8_t byte) {
  m_recent[static_cast<std::size_t>(m_written & (MaxDistance - 1))] = byte;
  ++m_written;
}
