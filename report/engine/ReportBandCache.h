#pragma once
// Encoded bands of page rows, found again by their pixels. The pages of a report repeat
// whole bands: white margins, and the fixed texts and lines of a page's layout, which
// recur on every page of its kind. An encoder whose bands are independent of each other
// (a JPEG row of blocks after a restart marker, a TIFF strip) keeps the bytes of each band
// it encodes here and takes them again for a band of the same pixels, byte for byte.
//
// The threads of one export share one cache. It holds the bands used most recently, up to
// a fixed count, each with a copy of its pixels: a band is only taken for pixels equal to
// those it was encoded from, never on a matching hash alone. A band is kept the second
// time it is offered: most bands that hold a page's own values never come again, and
// copying their pixels would cost more than the cache saves.

#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class TReportBandCache {
 public:
  // `capacity` bands at most; a band of a page 1275 pixels wide and 16 rows high holds
  // 80 KB of pixels.
  explicit TReportBandCache(std::size_t capacity);

  // `Rows` rows of a 32-bit image from `Top`, with the hash of their pixels.
  struct TBand {
    const QImage* Image = nullptr;
    int Top = 0;
    int Rows = 0;
    std::size_t Hash = 0;
  };
  static TBand Band(const QImage& image, int top, int rows);

  // The bytes kept for a band of the same pixels, if there are any.
  std::optional<QByteArray> Find(const TBand& band);
  // Keeps the band's bytes if a band of the same hash was offered before.
  void Offer(const TBand& band, const QByteArray& encoded);

 private:
  struct TEntry {
    int Width = 0;
    int Rows = 0;
    QByteArray Pixels;
    QByteArray Encoded;
  };
  using TRecent = std::list<std::pair<std::size_t, std::shared_ptr<const TEntry>>>;

  static bool SamePixels(const TBand& band, const TEntry& entry);
  bool OfferedBefore(std::size_t hash);

  std::size_t m_capacity;
  std::mutex m_mutex;
  TRecent m_recent;  // most recently used first
  std::unordered_map<std::size_t, TRecent::iterator> m_byHash;
  // The hashes of bands offered once, oldest first, and the same as a set.
  std::deque<std::size_t> m_offeredOrder;
  std::unordered_set<std::size_t> m_offered;
};
