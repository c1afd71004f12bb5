#pragma once
// Shared helpers of the update tests: an in-memory settings section, a feed document
// builder and a capture of log lines.

#include "tests/support/PrintQString.h"
#include "ui/update/UpdateSettings.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <ostream>

// Readable failure messages for the bytes the tests compare.
inline void PrintTo(const QByteArray& data, std::ostream* out) {
  *out << '"' << data.left(200).toStdString() << (data.size() > 200 ? "...\"" : "\"");
}

class TMemoryValueStore final : public TUpdateValueStore {
 public:
  QString ReadString(const QString& name, const QString& defaultValue) const override {
    return m_values.value(name, defaultValue);
  }
  void WriteString(const QString& name, const QString& value) override { m_values[name] = value; }
  QHash<QString, QString> m_values;
};

inline QString Sha256Hex(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

inline QByteArray FeedJson(const QString& version, const QString& download, const QString& sha256,
                           const QString& notes = QStringLiteral("Faster reports.")) {
  QJsonObject feed;
  feed.insert(QStringLiteral("version"), version);
  feed.insert(QStringLiteral("notes"), notes);
  feed.insert(QStringLiteral("download"), download);
  feed.insert(QStringLiteral("sha256"), sha256);
  return QJsonDocument(feed).toJson();
}

// Collects the log lines written while it exists.
class TLogCapture {
 public:
  TLogCapture();
  ~TLogCapture();
  TLogCapture(const TLogCapture&) = delete;
  TLogCapture& operator=(const TLogCapture&) = delete;
  QStringList Lines() const;
};
