/*
 * Parses dotted version text into one to four numbers and compares them number by number. Any
 * malformed text yields an empty list, which IsValidVersion reports as invalid.
 */
#include "ui/update/UpdateVersion.h"

#include <QList>

#include <algorithm>

namespace {

constexpr int kMaxParts = 4;
// With at most nine digits each part stays below 10^9, so toUInt always fits in quint32.
constexpr qsizetype kMaxDigits = 9;

// The numeric parts of a valid version; empty when the text is not one.
QList<quint32> VersionParts(const QString& version) {
  const QStringList texts = version.split(u'.');
  // Five or more parts, such as "1.2.3.4.5", are rejected before any part is read.
  if (texts.size() > kMaxParts) return {};
  QList<quint32> parts;
  for (const QString& text : texts) {
    if (text.isEmpty() || text.size() > kMaxDigits) return {};
    // Only ASCII digits are accepted, so "+1", " 2" and "1e3" are rejected even though toUInt
    // might read some of them.
    if (!std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) return {};
    parts.append(text.toUInt());
  }
  return parts;
}

}  // namespace

QString ProgramVersion() {
  return QStringLiteral(WATTLORE_PROGRAM_VERSION);
}

bool IsValidVersion(const QString& version) {
  return !VersionParts(version).isEmpty();
}

int CompareVersions(const QString& a, const QString& b) {
  const QList<quint32> left = VersionParts(a);
  const QList<quint32> right = VersionParts(b);
  const qsizetype count = std::max(left.size(), right.size());
  for (qsizetype i = 0; i < count; ++i) {
    const quint32 l = i < left.size() ? left[i] : 0;
    const quint32 r = i < right.size() ? right[i] : 0;
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}
