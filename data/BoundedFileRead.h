#pragma once
// Reads a whole file, but never more than a limit: a file (or a device posing as one)
// beyond the limit is refused instead of filling the memory.

#include <QByteArray>
#include <QString>

#include <optional>

// The content, or nullopt when the file cannot be opened or read or exceeds `limit` bytes.
std::optional<QByteArray> ReadFileUpTo(const QString& fileName, qint64 limit);
