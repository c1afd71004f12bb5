#pragma once
// Reads a whole file, but never more than a limit, and only a regular file: a file beyond
// the limit is refused instead of filling the memory, and a device or pipe is refused
// without being read (a pipe with no writer would block forever, /dev/zero never ends).

#include <QByteArray>
#include <QString>

#include <optional>

// The content, or nullopt when the file is neither a regular file nor a resource of the
// program (":/..."), cannot be opened or read, or exceeds `limit` bytes.
std::optional<QByteArray> ReadFileUpTo(const QString& fileName, qint64 limit);
