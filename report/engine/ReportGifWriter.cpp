#include "report/engine/ReportGifWriter.h"

#include "report/engine/ReportLzw.h"
#include "report/engine/ReportPixelRuns.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int MaxColors = 256;

// The 15-bit cell (5 bits a channel) a colour falls into.
int CellOf(QRgb rgb) {
  return static_cast<int>(((rgb >> 9) & 0x7C00u) | ((rgb >> 6) & 0x03E0u) | ((rgb >> 3) & 0x001Fu));
}

struct TPalette;

// A run of one pixel value in a row.
struct TRun {
  QRgb Pixel;
  int Length;
};

// The page's colours: counted exactly while there are at most 256, and always per cell,
// with the sum of each cell's colours so a palette entry can be their mean. The runs are
// kept for the encoder, which then reads them instead of the pixels again.
struct TColorCount {
  struct TCell {
    quint64 Pixels = 0;
    quint64 Red = 0, Green = 0, Blue = 0;
  };
  std::vector<TCell> Cells = std::vector<TCell>(1 << 15);
  std::vector<int> Used;               // the cells with pixels, in the order first met
  std::vector<QRgb> Exact;             // up to 257 distinct colours; more means "too many"
  std::vector<quint64> ExactPixels;    // how many pixels each exact colour has
  std::array<quint32, 1024> Seen{};    // the exact colours with bit 24 set; 0 is free
  std::array<quint16, 1024> SeenAt{};  // where in Exact they are

  // Empty again, for the next picture; only the cells used are cleared.
  void Clear() {
    for (const int c : Used) Cells[static_cast<std::size_t>(c)] = {};
    Used.clear();
    Exact.clear();
    ExactPixels.clear();
    Seen.fill(0);
  }

  // Runs of one colour, the bulk of a page, are counted at once.
  void Count(const QImage& image, std::vector<TRun>& runs) {
    for (int y = 0, height = image.height(), width = image.width(); y < height; ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < width;) {
        const int end = PixelRunEnd(line, x + 1, width, line[x]);
        runs.push_back({line[x], end - x});
        const QRgb rgb = line[x] & 0xFFFFFFu;
        const auto run = static_cast<quint64>(end - x);
        x = end;
        const int c = CellOf(rgb);
        TCell& cell = Cells[static_cast<std::size_t>(c)];
        if (cell.Pixels == 0) Used.push_back(c);
        cell.Pixels += run;
        cell.Red += run * qRed(rgb);
        cell.Green += run * qGreen(rgb);
        cell.Blue += run * qBlue(rgb);
        if (Exact.size() <= MaxColors) AddExact(rgb, run);
      }
    }
  }

  void AddExact(QRgb rgb, quint64 pixels) {
    std::size_t slot = ((rgb * 2654435761u) >> 22) & 1023u;
    while (Seen[slot] != 0) {
      if (Seen[slot] == (rgb | 0x1000000u)) {
        ExactPixels[SeenAt[slot]] += pixels;
        return;
      }
      slot = (slot + 1) & 1023u;
    }
    Seen[slot] = rgb | 0x1000000u;
    SeenAt[slot] = static_cast<quint16>(Exact.size());
    Exact.push_back(rgb);
    ExactPixels.push_back(pixels);
  }

  // The palette entry most pixels will have.
  int CommonIndex(const TPalette& palette) const;
};

// What encoding a picture needs besides the picture, kept for the next one.
struct TGifScratch {
  TColorCount Count;
  std::vector<TRun> Runs;
  TLzwEncoder<TGifCodePacker> Lzw;
};

// A palette and the way from a pixel to its entry.
struct TPalette {
  std::vector<QRgb> Colors;
  bool Exact = false;
  std::array<quint8, 1 << 15> IndexOfCell{};  // quantised palettes
  // Exact palettes: an open-addressed table from colour to entry.
  std::array<QRgb, 1024> Keys{};
  std::array<qint16, 1024> Indexes{};

  static std::size_t Slot(QRgb rgb) { return ((rgb * 2654435761u) >> 22) & 1023u; }

  void AddExact(QRgb rgb, int index) {
    std::size_t slot = Slot(rgb);
    while (Indexes[slot] >= 0) slot = (slot + 1) & 1023u;
    Keys[slot] = rgb;
    Indexes[slot] = static_cast<qint16>(index);
  }

  quint8 IndexOf(QRgb rgb) const {
    rgb &= 0xFFFFFFu;
    if (!Exact) return IndexOfCell[static_cast<std::size_t>(CellOf(rgb))];
    std::size_t slot = Slot(rgb);
    while (Keys[slot] != rgb) slot = (slot + 1) & 1023u;
    return static_cast<quint8>(Indexes[slot]);
  }
};

int TColorCount::CommonIndex(const TPalette& palette) const {
  if (palette.Exact)
    return static_cast<int>(std::max_element(ExactPixels.begin(), ExactPixels.end()) - ExactPixels.begin());
  // The cell with most pixels; of equals, the first in cell order.
  int most = Used.front();
  for (const int c : Used) {
    const quint64 pixels = Cells[static_cast<std::size_t>(c)].Pixels,
                  best = Cells[static_cast<std::size_t>(most)].Pixels;
    if (pixels > best || (pixels == best && c < most)) most = c;
  }
  return palette.IndexOfCell[static_cast<std::size_t>(most)];
}

void MakeExactPalette(const TColorCount& count, TPalette& palette) {
  palette.Exact = true;
  palette.Colors = count.Exact;
  palette.Indexes.fill(-1);
  for (std::size_t i = 0; i < palette.Colors.size(); ++i)
    palette.AddExact(palette.Colors[i], static_cast<int>(i));
}

// Median cut over the cells: the box with the widest channel is split where half its
// pixels lie on either side, until there are 256 boxes; each entry is the mean colour of
// the pixels in its box.
void MakeQuantisedPalette(const TColorCount& count, TPalette& palette) {
  std::vector<int> cells = count.Used;
  std::sort(cells.begin(), cells.end());
  const auto channel = [](int cell, int axis) { return (cell >> (10 - 5 * axis)) & 31; };
  struct TBox {
    std::size_t Begin, End;
  };
  std::vector<TBox> boxes{{0, cells.size()}};
  while (boxes.size() < MaxColors) {
    int best = -1, bestAxis = 0, bestRange = 0;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      if (boxes[b].End - boxes[b].Begin < 2) continue;
      for (int axis = 0; axis < 3; ++axis) {
        int low = 31, high = 0;
        for (std::size_t i = boxes[b].Begin; i < boxes[b].End; ++i) {
          low = std::min(low, channel(cells[i], axis));
          high = std::max(high, channel(cells[i], axis));
        }
        if (high - low > bestRange) {
          bestRange = high - low;
          best = static_cast<int>(b);
          bestAxis = axis;
        }
      }
    }
    if (best < 0) break;
    TBox& box = boxes[static_cast<std::size_t>(best)];
    const auto first = cells.begin() + static_cast<std::ptrdiff_t>(box.Begin);
    const auto last = cells.begin() + static_cast<std::ptrdiff_t>(box.End);
    std::sort(first, last, [&](int a, int b) { return channel(a, bestAxis) < channel(b, bestAxis); });
    quint64 total = 0;
    for (auto it = first; it != last; ++it) total += count.Cells[static_cast<std::size_t>(*it)].Pixels;
    // The split goes between two values of the axis (the box spans more than one), as
    // near as can be to where half the box's pixels lie below.
    quint64 below = 0;
    std::size_t middle = box.Begin;
    while (middle + 1 < box.End &&
           below + count.Cells[static_cast<std::size_t>(cells[middle])].Pixels <= total / 2)
      below += count.Cells[static_cast<std::size_t>(cells[middle++])].Pixels;
    middle = std::clamp(middle, box.Begin + 1, box.End - 1);
    const auto isBoundary = [&](std::size_t at) {
      return channel(cells[at], bestAxis) != channel(cells[at - 1], bestAxis);
    };
    std::size_t up = middle, down = middle;
    while (up < box.End - 1 && !isBoundary(up)) ++up;
    while (down > box.Begin + 1 && !isBoundary(down)) --down;
    const bool upFound = isBoundary(up), downFound = isBoundary(down);
    const std::size_t split = upFound && (!downFound || up - middle <= middle - down) ? up : down;
    const TBox upper{split, box.End};
    box.End = split;
    boxes.push_back(upper);
  }
  palette.Exact = false;
  for (const TBox& box : boxes) {
    quint64 pixels = 0, red = 0, green = 0, blue = 0;
    for (std::size_t i = box.Begin; i < box.End; ++i) {
      const TColorCount::TCell& cell = count.Cells[static_cast<std::size_t>(cells[i])];
      pixels += cell.Pixels;
      red += cell.Red;
      green += cell.Green;
      blue += cell.Blue;
      palette.IndexOfCell[static_cast<std::size_t>(cells[i])] = static_cast<quint8>(palette.Colors.size());
    }
    const auto mean = [pixels](quint64 sum) { return static_cast<int>((sum + pixels / 2) / pixels); };
    palette.Colors.push_back(qRgb(mean(red), mean(green), mean(blue)));
  }
}

void AppendLittleEndian16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

}  // namespace

QByteArray GifImageData(const QImage& source, QString& error) {
  if (source.isNull() || source.width() > 0xFFFF || source.height() > 0xFFFF) {
    error = u"The page is too large for a GIF image."_s;
    return {};
  }
  const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
  // The counts, runs and code tables of a page run to megabytes: each thread keeps its own
  // from page to page instead of asking the system for fresh memory every time.
  thread_local TGifScratch scratch;
  TColorCount& count = scratch.Count;
  std::vector<TRun>& runs = scratch.Runs;
  count.Clear();
  runs.clear();
  count.Count(image, runs);
  auto palette = std::make_unique<TPalette>();
  if (count.Exact.size() <= MaxColors)
    MakeExactPalette(count, *palette);
  else
    MakeQuantisedPalette(count, *palette);
  const auto common = static_cast<quint8>(count.CommonIndex(*palette));
  // GIF palettes have a power-of-two size of at least two entries.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(palette->Colors.size())) ++bits;

  QByteArray out("GIF89a");
  AppendLittleEndian16(out, image.width());
  AppendLittleEndian16(out, image.height());
  out.append(static_cast<char>(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global palette
  out.append('\0');                                                      // background entry
  out.append('\0');                                                      // square pixels
  for (int c = 0; c < (1 << bits); ++c) {
    const QRgb rgb =
        c < static_cast<int>(palette->Colors.size()) ? palette->Colors[static_cast<std::size_t>(c)] : 0;
    out.append(static_cast<char>(qRed(rgb)));
    out.append(static_cast<char>(qGreen(rgb)));
    out.append(static_cast<char>(qBlue(rgb)));
  }
  out.append(',');
  AppendLittleEndian16(out, 0);
  AppendLittleEndian16(out, 0);
  AppendLittleEndian16(out, image.width());
  AppendLittleEndian16(out, image.height());
  out.append('\0');  // no local palette, not interlaced
  const int minCodeSize = std::max(bits, 2);
  out.append(static_cast<char>(minCodeSize));
  TGifCodePacker packer(out);
  TLzwEncoder<TGifCodePacker>& lzw = scratch.Lzw;
  lzw.Configure(packer, minCodeSize, common);
  lzw.BeginStream();
  for (const TRun& run : runs) lzw.AddRun(palette->IndexOf(run.Pixel), run.Length);
  lzw.Finish();
  packer.Flush();
  out.append('\0');  // the empty sub-block that ends the image data
  out.append(';');
  return out;
}

bool WriteGifImage(const QImage& image, QIODevice& device, QString& error) {
  const QByteArray data = GifImageData(image, error);
  if (data.isEmpty()) return false;
  if (device.write(data) != data.size()) {
    error = device.errorString();
    return false;
  }
  return true;
}
