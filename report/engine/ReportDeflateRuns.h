#pragma once
// A zlib stream for data that its writer sees as literal bytes and repeats of the bytes
// just before: a picture row by row, where most of a row repeats what came before. A
// repeat costs a few bits however long it is, and the checksum of a run of zeros is worked
// out at once, so the time goes with the number of literals and repeats, not with the size
// of the picture. The stream is one deflate block with codes made for its own symbols.

#include <QByteArray>

#include <array>
#include <cstdint>
#include <vector>

class TDeflateRuns {
 public:
  static constexpr int MaxDistance = 256;

  TDeflateRuns() = default;

  void AddLiteral(std::uint8_t byte);
  // `count` bytes that repeat the last `distance` (1 to MaxDistance) bytes over and over;
  // at least `distance` bytes must have come before.
  void AddRepeat(std::int64_t count, int distance);
  // The stream: the zlib header, the data, the end of the block and the checksum.
  QByteArray Finish();

 private:
  void AddLiteralToken(std::uint8_t byte);
  void AddMatchToken(int length, int distance);
  void Remember(std::uint8_t byte);

  // Literals as their byte, matches as 1 << 31 | length << 16 | distance.
  std::vector<std::uint32_t> m_tokens;
  std::array<std::uint32_t, 286> m_symbolCounts{};  // literals, the end, lengths
  std::array<std::uint32_t, 30> m_distanceCounts{};
  std::array<std::uint8_t, MaxDistance> m_recent{};  // the last bytes, by position modulo 256
  std::int64_t m_written = 0;
  std::uint32_t m_adlerA = 1;
  std::uint32_t m_adlerB = 0;
};
