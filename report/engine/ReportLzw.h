#pragma once
// LZW compression of 8-bit symbols as GIF and TIFF store it: codes of 9 up to 12 bits
// after a clear code, a string table that starts over when it is full, and an end code.
// The two differ only in how codes become bytes and when a code widens, which the code
// packer says (TGifCodePacker, TTiffCodePacker).
//
// One symbol is "common" (white paper, or an unchanged pixel after TIFF's predictor): its
// strings are found without hashing, and a run of it is walked a known string at a time,
// which is where a mostly empty page costs nearly nothing.

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>

// GIF: codes least significant bit first, in sub-blocks of at most 255 bytes each led by
// its length; a code widens once the table holds a code of the current width.
class TGifCodePacker {
 public:
  static constexpr int EarlyChange = 0;
  static constexpr int LastCode = 4095;
  static constexpr bool ClearWhenLastCodeFillsTable = false;

  explicit TGifCodePacker(QByteArray& out) : m_out(out) {}

  void Put(int code, int width) {
    m_bits |= static_cast<quint32>(code) << m_bitCount;
    m_bitCount += width;
    while (m_bitCount >= 8) {
      m_block[m_blockSize++] = static_cast<char>(m_bits & 0xFF);
      m_bits >>= 8;
      m_bitCount -= 8;
      if (m_blockSize == 255) FlushBlock();
    }
  }

  // The last bits, padded, and the sub-block under way (not the terminating empty block).
  void Flush() {
    if (m_bitCount > 0) m_block[m_blockSize++] = static_cast<char>(m_bits & 0xFF);
    m_bits = 0;
    m_bitCount = 0;
    FlushBlock();
  }

 private:
  void FlushBlock() {
    if (m_blockSize == 0) return;
    m_out.append(static_cast<char>(m_blockSize));
    m_out.append(m_block, m_blockSize);
    m_blockSize = 0;
  }

  QByteArray& m_out;
  quint32 m_bits = 0;
  int m_bitCount = 0;
  char m_block[255] = {};
  int m_blockSize = 0;
};

// TIFF: codes most significant bit first; a code widens one table entry early, and the
// table starts over before it holds 4094 entries, as TIFF readers expect.
class TTiffCodePacker {
 public:
  static constexpr int EarlyChange = 1;
  static constexpr int LastCode = 4093;
  static constexpr bool ClearWhenLastCodeFillsTable = true;

  explicit TTiffCodePacker(QByteArray& out) : m_out(out) {}

  void Put(int code, int width) {
    m_bits = (m_bits << width) | static_cast<quint32>(code);
    m_bitCount += width;
    while (m_bitCount >= 8) {
      m_bitCount -= 8;
      m_out.append(static_cast<char>((m_bits >> m_bitCount) & 0xFF));
    }
    m_bits &= (1u << m_bitCount) - 1;
  }

  void Flush() {
    if (m_bitCount > 0) m_out.append(static_cast<char>((m_bits << (8 - m_bitCount)) & 0xFF));
    m_bits = 0;
    m_bitCount = 0;
  }

 private:
  QByteArray& m_out;
  quint32 m_bits = 0;
  int m_bitCount = 0;
};

template <class TPacker>
class TLzwEncoder {
 public:
  // Symbols have `rootBits` bits (at most 8); the clear code follows them. Writes the
  // clear code that starts every stream.
  TLzwEncoder(TPacker& packer, int rootBits, quint8 common)
      : m_packer(packer), m_rootBits(rootBits), m_clear(1 << rootBits), m_common(common) {
    Reset();
    Put(m_clear);
  }

  void Add(quint8 symbol) {
    if (m_current < 0) {
      Start(symbol);
      return;
    }
    if (symbol == m_common) {
      // Strings ending in the common symbol are looked up directly.
      const qint16 child = m_commonChild[static_cast<std::size_t>(m_current)];
      if (child >= 0) {
        m_current = child;
        m_run = m_run > 0 ? m_run + 1 : 0;
        return;
      }
      AddCode(m_commonChild[static_cast<std::size_t>(m_current)]);
      if (m_run > 0) m_runCode[static_cast<std::size_t>(++m_longestRun)] = static_cast<qint16>(m_last);
      Restart(symbol);
      return;
    }
    const quint32 key = (static_cast<quint32>(m_current) << 8) | symbol;
    std::size_t slot = (key * 2654435761u) >> 19;  // 13 bits
    while (m_keys[slot] != 0) {
      if (m_keys[slot] == key + 1) {
        m_current = m_codes[slot];
        m_run = 0;
        return;
      }
      slot = (slot + 1) & (TableSize - 1);
    }
    m_keys[slot] = key + 1;
    AddCode(m_codes[slot]);
    Restart(symbol);
  }

  // `count` common symbols. Within a run of it, the strings of the symbol repeated are all
  // known: the run is walked a known string at a time instead of a symbol at a time.
  void AddCommonRun(int count) {
    while (count > 0) {
      if (m_run > 0 && m_run < m_longestRun) {
        const int step = std::min(count, m_longestRun - m_run);
        m_run += step;
        m_current = m_runCode[static_cast<std::size_t>(m_run)];
        count -= step;
        continue;
      }
      Add(m_common);
      --count;
    }
  }

  // The last string's code and the end code; the packer's last bits stay for its Flush().
  void Finish() {
    if (m_current >= 0) {
      Put(m_current);
      // The reader adds a table entry for that code, which may fill the table or widen the
      // next code.
      const int added = m_last + 1;
      if (TPacker::ClearWhenLastCodeFillsTable && added == TPacker::LastCode) {
        Put(m_clear);
        m_codeSize = m_rootBits + 1;
      } else if (added + TPacker::EarlyChange >= (1 << m_codeSize) && m_codeSize < MaxCodeSize) {
        ++m_codeSize;
      }
    }
    Put(m_clear + 1);
  }

 private:
  static constexpr std::size_t TableSize = 1 << 13;
  static constexpr int MaxCodeSize = 12;

  void Start(quint8 symbol) {
    m_current = symbol;
    m_run = symbol == m_common ? 1 : 0;
  }

  // Writes the current string's code and gives the string extended by the next symbol the
  // next code (stored into `entry`).
  void AddCode(qint16& entry) {
    Put(m_current);
    entry = static_cast<qint16>(++m_last);
    if (m_last + TPacker::EarlyChange >= (1 << m_codeSize) && m_codeSize < MaxCodeSize) ++m_codeSize;
  }

  // Continues with a string of the one symbol; starts the table over when it is full.
  void Restart(quint8 symbol) {
    if (m_last == TPacker::LastCode) {
      Put(m_clear);
      Reset();
    }
    Start(symbol);
  }

  void Reset() {
    std::fill(m_keys.begin(), m_keys.end(), 0u);
    m_commonChild.fill(-1);
    m_runCode[1] = m_common;
    m_longestRun = 1;
    m_codeSize = m_rootBits + 1;
    m_last = m_clear + 1;
  }

  void Put(int code) { m_packer.Put(code, m_codeSize); }

  TPacker& m_packer;
  int m_rootBits;
  int m_clear;
  quint8 m_common;
  std::array<qint16, 4096> m_commonChild{};  // the code of (code, common symbol)
  std::array<qint16, 4097> m_runCode{};      // the code of the common symbol n times
  int m_longestRun = 1;
  int m_run = 0;  // the current string is the common symbol this often (0: it is not)
  int m_codeSize = 0;
  int m_last = 0;
  int m_current = -1;
  std::array<quint32, TableSize> m_keys{};  // (prefix << 8 | symbol) + 1; 0 is free
  std::array<qint16, TableSize> m_codes{};
};
