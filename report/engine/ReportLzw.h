#pragma once
// LZW compression of 8-bit symbols as GIF and TIFF store it: codes of 9 up to 12 bits
// after a clear code, a string table that starts over when it is full, and an end code.
// The two differ only in how codes become bytes and when a code widens, which the code
// packer says (TGifCodePacker, TTiffCodePacker).
//
// One symbol is "common" (white paper, or an unchanged pixel after TIFF's predictor): its
// strings are found without hashing. A run of any symbol (white paper, a bar of a chart)
// is walked a known string at a time, which is where a mostly empty page costs nearly
// nothing.

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

// GIF: codes least significant bit first, in sub-blocks of at most 255 bytes each led by
// its length; a code widens once the table holds a code of the current width.
class TGifCodePacker {
 public:
  static constexpr int EarlyChange = 0;
  static constexpr int LastCode = 4095;
  static constexpr bool ClearWhenLastCodeFillsTable = false;
  // Pictures of a palette have runs of many colours (a chart's bars).
  static constexpr bool RunsOfEverySymbol = true;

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
// table starts over before it holds 4094 entries, as TIFF readers expect. Bytes go out
// four at a time into room made ahead in the output; Flush() trims the output to them.
class TTiffCodePacker {
 public:
  static constexpr int EarlyChange = 1;
  static constexpr int LastCode = 4093;
  static constexpr bool ClearWhenLastCodeFillsTable = true;
  // After the predictor, a run of any one colour is a run of zeros.
  static constexpr bool RunsOfEverySymbol = false;

  explicit TTiffCodePacker(QByteArray& out) : m_out(&out), m_size(out.size()) {}

  void Put(int code, int width) {
    m_bits = (m_bits << width) | static_cast<quint32>(code);
    m_bitCount += width;
    if (m_bitCount < 32) return;
    m_bitCount -= 32;
    const auto word = static_cast<quint32>(m_bits >> m_bitCount);
    m_bits &= (quint64{1} << m_bitCount) - 1;
    if (m_room < 4) MakeRoom();
    char* at = m_out->data() + m_size;
    at[0] = static_cast<char>(word >> 24);
    at[1] = static_cast<char>(word >> 16);
    at[2] = static_cast<char>(word >> 8);
    at[3] = static_cast<char>(word);
    m_size += 4;
    m_room -= 4;
  }

  // The last bits, padded to a whole byte.
  void Flush() {
    m_out->resize(m_size);
    while (m_bitCount >= 8) {
      m_bitCount -= 8;
      m_out->append(static_cast<char>((m_bits >> m_bitCount) & 0xFF));
    }
    if (m_bitCount > 0) m_out->append(static_cast<char>((m_bits << (8 - m_bitCount)) & 0xFF));
    m_size = m_out->size();
    m_room = 0;
    m_bits = 0;
    m_bitCount = 0;
  }

 private:
  void MakeRoom() {
    const qsizetype grown = std::max<qsizetype>(m_size + 4, std::max<qsizetype>(4096, 2 * m_size));
    m_out->resize(grown);
    m_room = grown - m_size;
  }

  QByteArray* m_out;
  qsizetype m_size;      // bytes written to the output
  qsizetype m_room = 0;  // bytes made ready after them
  quint64 m_bits = 0;
  int m_bitCount = 0;
};

template <class TPacker>
class TLzwEncoder {
 public:
  // An encoder is kept from picture to picture (its tables are large, and the runs it has
  // met are made room for once): Configure() sets it up for each picture.
  TLzwEncoder() = default;
  TLzwEncoder(const TLzwEncoder&) = delete;
  TLzwEncoder& operator=(const TLzwEncoder&) = delete;

  // Codes go to `packer`; symbols have `rootBits` bits (at most 8), and the clear code
  // follows them. BeginStream() then starts the first stream.
  void Configure(TPacker& packer, int rootBits, quint8 common) {
    m_packer = &packer;
    m_rootBits = rootBits;
    m_clear = 1 << rootBits;
    m_common = common;
  }

  // Starts a stream with its clear code: the first, or another after Finish() (and the
  // packer's Flush()).
  void BeginStream() {
    Reset();
    m_current = -1;
    m_run = 0;
    Put(m_clear);
  }

  // Extending the current string by a symbol, the common case, is done here; a string
  // the table does not hold yet is written and added out of line.
  void Add(quint8 symbol) {
    if (m_current < 0) {
      Start(symbol);
      return;
    }
    if (symbol == m_common) {
      // Strings ending in the common symbol are looked up directly.
      const qint16 child = m_commonChild[static_cast<std::size_t>(m_current)];
      if (child >= 0) {
        Extend(child, symbol);
        return;
      }
      AddCommonString();
      return;
    }
    const quint32 key = ((static_cast<quint32>(m_current) << 8) | symbol) + 1;
    std::size_t slot = Slot(key);
    for (quint32 entry = m_entries[slot]; entry != 0; entry = m_entries[slot]) {
      if ((entry >> CodeBits) == key) {
        Extend(static_cast<int>(entry & CodeMask), symbol);
        return;
      }
      slot = (slot + 1) & (TableSize - 1);
    }
    AddString(slot, key, symbol);
  }

  // `count` times the symbol. Within a run, the strings of the symbol repeated that the
  // table holds are known in order: the run is walked a known string at a time instead of
  // a symbol at a time.
  void AddRun(quint8 symbol, int count) {
    while (count > 0) {
      const TRunChain& chain = m_chains[symbol];
      if (m_run > 0 && m_runSymbol == symbol && m_run < chain.Length) {
        const int step = std::min(count, chain.Length - m_run);
        m_run += step;
        m_current = chain.Codes[static_cast<std::size_t>(m_run)];
        count -= step;
        continue;
      }
      Add(symbol);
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
  static constexpr int CodeBits = 12;
  static constexpr int MaxCodes = 1 << MaxCodeSize;
  static constexpr quint32 CodeMask = (1u << CodeBits) - 1;

  static std::size_t Slot(quint32 key) { return (key * 2654435761u) >> 19; }  // 13 bits

  void Start(quint8 symbol) {
    m_current = symbol;
    m_runSymbol = symbol;
    m_run = TPacker::RunsOfEverySymbol || symbol == m_common ? 1 : 0;
  }

  // The current string followed by `symbol` is the known string `code`. Where only the
  // common symbol runs, a run goes on with it alone.
  void Extend(int code, quint8 symbol) {
    m_current = code;
    const bool runGoesOn = TPacker::RunsOfEverySymbol ? symbol == m_runSymbol : symbol == m_common;
    m_run = m_run > 0 && runGoesOn ? m_run + 1 : 0;
  }

  // The string just added (code m_last) is the current string followed by `symbol`: when
  // the current string is a run of that symbol, the new one is the next of its run.
  void RecordRun(quint8 symbol) {
    if (m_run == 0 || symbol != m_runSymbol) return;
    TRunChain& chain = m_chains[symbol];
    if (chain.Codes.empty()) {
      chain.Codes.resize(MaxCodes + 1);
      chain.Codes[1] = symbol;
    }
    chain.Codes[static_cast<std::size_t>(++chain.Length)] = static_cast<qint16>(m_last);
  }

  // The current string followed by the common symbol is new.
  [[gnu::noinline]] void AddCommonString() {
    AddCode(m_commonChild[static_cast<std::size_t>(m_current)]);
    RecordRun(m_common);
    ContinueWith(m_common);
  }

  // The current string followed by `symbol` (`key`) is new; `slot` is free for it.
  [[gnu::noinline]] void AddString(std::size_t slot, quint32 key, quint8 symbol) {
    Put(m_current);
    m_entries[slot] = (key << CodeBits) | static_cast<quint32>(NextCode());
    RecordRun(symbol);
    ContinueWith(symbol);
  }

  // Writes the current string's code and gives the string extended by the next symbol the
  // next code (stored into `entry`).
  void AddCode(qint16& entry) {
    Put(m_current);
    entry = static_cast<qint16>(NextCode());
  }

  int NextCode() {
    ++m_last;
    if (m_last + TPacker::EarlyChange >= (1 << m_codeSize) && m_codeSize < MaxCodeSize) ++m_codeSize;
    return m_last;
  }

  // Continues with a string of the one symbol; starts the table over when it is full.
  void ContinueWith(quint8 symbol) {
    if (m_last == TPacker::LastCode) {
      Put(m_clear);
      Reset();
    }
    Start(symbol);
  }

  void Reset() {
    m_entries.fill(0u);
    m_commonChild.fill(-1);
    for (TRunChain& chain : m_chains) chain.Length = 1;
    m_codeSize = m_rootBits + 1;
    m_last = m_clear + 1;
  }

  void Put(int code) { m_packer->Put(code, m_codeSize); }

  TPacker* m_packer = nullptr;
  int m_rootBits = 8;
  int m_clear = 256;
  quint8 m_common = 0;
  std::array<qint16, MaxCodes> m_commonChild{};  // the code of (code, common symbol)
  // Each symbol's run: Codes[n] is the code of the symbol n times, for n up to Length.
  // The codes are made room for when the symbol first runs.
  struct TRunChain {
    std::vector<qint16> Codes;
    int Length = 1;
  };
  std::array<TRunChain, 256> m_chains;
  int m_runSymbol = 0;
  int m_run = 0;  // the current string is m_runSymbol this often (0: it is not a run)
  int m_codeSize = 0;
  int m_last = 0;
  int m_current = -1;
  // The strings not ending in the common symbol, open addressed: ((prefix << 8 | symbol) + 1)
  // above the string's 12-bit code; 0 is free.
  std::array<quint32, TableSize> m_entries{};
};
