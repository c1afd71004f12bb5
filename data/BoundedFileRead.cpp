/*
 * Reads the file in 64 KiB chunks and checks the running total after each one. A file whose
 * reported size is wrong, or that grows while it is read, still stops once past the limit.
 */
#include "BoundedFileRead.h"

#include <QFile>

std::optional<QByteArray> ReadFileUpTo(const QString& fileName, qint64 limit) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly) || file.size() > limit) return std::nullopt;
  QByteArray content;
  content.reserve(file.size());
  constexpr qint64 kChunk = 64 * 1024;
  while (true) {
    const QByteArray chunk = file.read(kChunk);
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    if (chunk.isEmpty()) break;
    content += chunk;
    if (content.size() > limit) return std::nullopt;
  }
  return content;
}
