#include "report/engine/ReportBandCache.h"

#include <QHash>

#include <cstring>

namespace {

qsizetype RowBytes(const QImage& image) {
  return qsizetype(image.width()) * 4;
}

// Hashes of bands offered once that are remembered, for each band kept.
constexpr std::size_t OfferedPerKept = 16;

}  // namespace

TReportBandCache::TReportBandCache(std::size_t capacity) : m_capacity(capacity) {}

// A band's rows, one at a time: the image's rows may be padded beyond their pixels.
TReportBandCache::TBand TReportBandCache::Band(const QImage& image, int top, int rows) {
  std::size_t hash = qHashMulti(0, image.width(), rows);
  for (int row = top; row < top + rows; ++row)
    hash = qHashBits(image.constScanLine(row), std::size_t(RowBytes(image)), hash);
  return TBand{&image, top, rows, hash};
}

bool TReportBandCache::SamePixels(const TBand& band, const TEntry& entry) {
  const QImage& image = *band.Image;
  if (entry.Width != image.width() || entry.Rows != band.Rows) return false;
  const qsizetype rowBytes = RowBytes(image);
  for (int row = 0; row < band.Rows; ++row)
    if (std::memcmp(image.constScanLine(band.Top + row), entry.Pixels.constData() + row * rowBytes,
                    std::size_t(rowBytes)) != 0)
      return false;
  return true;
}

std::optional<QByteArray> TReportBandCache::Find(const TBand& band) {
  std::shared_ptr<const TEntry> entry;
  {
    const std::lock_guard lock(m_mutex);
    const auto found = m_byHash.find(band.Hash);
    if (found == m_byHash.end()) return std::nullopt;
    m_recent.splice(m_recent.begin(), m_recent, found->second);
    entry = found->second->second;
  }
  // The pixels are compared outside the lock; the entry lives on while this holds it.
  if (!SamePixels(band, *entry)) return std::nullopt;
  return entry->Encoded;
}

// A hash offered a second time leaves its place in the order behind; dropped from there
// later, it only forgets a record, which costs at most one band kept late.
bool TReportBandCache::OfferedBefore(std::size_t hash) {
  if (m_offered.erase(hash) > 0) return true;
  m_offered.insert(hash);
  m_offeredOrder.push_back(hash);
  if (m_offeredOrder.size() > m_capacity * OfferedPerKept) {
    m_offered.erase(m_offeredOrder.front());
    m_offeredOrder.pop_front();
  }
  return false;
}

void TReportBandCache::Offer(const TBand& band, const QByteArray& encoded) {
  if (m_capacity == 0) return;
  {
    const std::lock_guard lock(m_mutex);
    if (!OfferedBefore(band.Hash)) return;
  }
  auto entry = std::make_shared<TEntry>();
  const QImage& image = *band.Image;
  const qsizetype rowBytes = RowBytes(image);
  entry->Width = image.width();
  entry->Rows = band.Rows;
  entry->Pixels.resize(rowBytes * band.Rows);
  for (int row = 0; row < band.Rows; ++row)
    std::memcpy(entry->Pixels.data() + row * rowBytes, image.constScanLine(band.Top + row),
                std::size_t(rowBytes));
  entry->Encoded = encoded;

  const std::lock_guard lock(m_mutex);
  // Another band of the same hash gives way to the newer one.
  if (const auto found = m_byHash.find(band.Hash); found != m_byHash.end()) {
    m_recent.erase(found->second);
    m_byHash.erase(found);
  }
  m_recent.emplace_front(band.Hash, std::move(entry));
  m_byHash.emplace(band.Hash, m_recent.begin());
  if (m_recent.size() > m_capacity) {
    m_byHash.erase(m_recent.back().first);
    m_recent.pop_back();
  }
}
