#pragma once
// What the file-based property tests share: a number from the environment, and whole files
// read and written.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The environment variable `name` as a number; `fallback` when it is unset or no number.
inline int EnvironmentNumber(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

inline QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& fileName, const QByteArray& content) {
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
